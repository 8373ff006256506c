#pragma once
// The command line's half of a GUI/CLI parity test: a second data folder
// that the built teecard-cli works on, held up against the folder a window
// changed, file by file and byte for byte.

#include <QStringList>
#include <QTest>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

#include "core/data/workspace.hpp"
#include "support/cli_run.hpp"
#include "support/file_bytes.hpp"
#include "support/must.hpp"
#include "support/temp_folder.hpp"

class CliTwin {
public:
    // An empty folder: the first command makes the data files.
    CliTwin() = default;
    // A folder that starts as the window's did, from the same builder.
    explicit CliTwin(const std::function<void(teecard::Workspace&)>& league) {
        teecard::Workspace ws;
        must(ws.openfiles(m_folder.path()));
        league(ws);
    }

    const std::filesystem::path& path() const { return m_folder.path(); }

    // Runs teecard-cli over this folder: "" when it ended with exit 0 and
    // nothing on stderr, else what it did instead.
    std::string run(const QStringList& args) const {
        const CliRun r = cliIn(m_folder.path(), args);
        if (r.code == 0 && r.err.empty()) return {};
        return "teecard-cli " + args.join(' ').toStdString() + ": exit " + std::to_string(r.code) + ", " +
               r.err;
    }

    // "" when each file is in both folders with the same bytes (and holds
    // some, unless `mayBeEmpty`), else the names of those that are not.
    std::string sameFiles(const std::filesystem::path& window, std::initializer_list<const char*> files,
                          bool mayBeEmpty = false) const {
        std::string out;
        for (const char* file : files) {
            const bool both =
                std::filesystem::exists(window / file) && std::filesystem::exists(m_folder.path() / file);
            const std::string a = fileBytes(window / file);
            if (!both || a != fileBytes(m_folder.path() / file) || (!mayBeEmpty && a.empty()))
                out += " " + std::string(file);
        }
        return out.empty() ? out : "differ from the command line's:" + out;
    }

private:
    TempFolder m_folder;
};

// Fails the test with the reason a parity step gave.
#define QVERIFY_PARITY(step)                  \
    do {                                      \
        const std::string why_ = (step);      \
        QVERIFY2(why_.empty(), why_.c_str()); \
    } while (false)
