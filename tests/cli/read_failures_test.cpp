// Every command, run with its Nth data read failing as a failing device
// would make it fail (EIO), for every N it reaches: it says so on stderr and
// exits 1, and nothing is written after the failed read: every file is as
// before the run, or, when the read came after the command's change was
// whole (the files read again after a saved score), as the change left it.

#include <gtest/gtest.h>

#include <algorithm>

#include <QProcessEnvironment>
#include <filesystem>
#include <string>

#include "support/cli_league.hpp"
#include "support/cli_run.hpp"
#include "support/folder_files.hpp"
#include "support/temp_folder.hpp"

namespace fs = std::filesystem;

namespace {

using Files = FolderFiles;

// The command over `dir` (its Nth read failing when n > 0), with the
// folder's name taken out of what it says, so that runs over two copies
// compare.
CliRun run(const QStringList& command, const fs::path& dir, long n = 0) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (n > 0) env.insert(QStringLiteral("TEECARD_FAIL_READ"), QString::number(n));
    CliRun r = cli(command + QStringList{"--data-folder", q(dir)}, env);
    for (std::string* text : {&r.out, &r.err})
        for (std::size_t at; (at = text->find(dir.string())) != std::string::npos;)
            text->replace(at, dir.string().size(), "DIR");
    return r;
}

}  // namespace

TEST(CliReadFailures, EveryFailedReadExitsOneAndChangesNoFile) {
    const QString holes = QStringLiteral("5,4,3,6,4,5,3,4,5,4,3,5,6,4,5,3,4,5");
    const QString pars = QStringLiteral("4,4,3,5,4,4,3,4,5,4,3,4,5,4,4,3,4,5");
    const QStringList commands[] = {
        {"status"},
        {"settings", "show"},
        {"course", "list"},
        {"player", "list", "--competition", "LEAGUE.REC"},
        {"report", "--competition", "LEAGUE.REC", "--format", "standard", "--to", "screen"},
        {"report", "--competition", "LEAGUE.REC", "--format", "callaway", "--sort", "net"},
        {"report", "--competition", "LEAGUE.REC", "--format", "hidden", "--group", "totals"},
        {"report", "--competition", "LEAGUE.REC", "--format", "standard", "--to", "html"},
        {"report", "--competition", "LEAGUE.REC", "--format", "skins", "--group", "within", "--to", "print"},
        {"report", "--competition", "LEAGUE.REC", "--format", "quota", "--sort", "net"},
        {"report", "--competition", "LEAGUE.REC", "--format", "match", "--group", "within"},
        {"score", "--competition", "LEAGUE.REC", "--record", "10", "--holes", holes, "--putts", "30"},
        {"clear-score", "--competition", "LEAGUE.REC", "--record", "1"},
        {"close-round", "--competition", "LEAGUE.REC", "--clear-scores"},
        {"close-round", "--competition", "LEAGUE.REC", "--undo"},
        {"player", "add", "--competition", "CUP.REC", "--name", "FOX AL", "--index", "9.1"},
        {"player", "edit", "--competition", "LEAGUE.REC", "--record", "3", "--index", "5.5"},
        {"player", "delete", "--competition", "LEAGUE.REC", "--record", "2"},
        {"course", "add", "--name", "OAK HILL", "--pars", pars, "--front", "35.1/118"},
        {"course", "edit", "1", "--pars", pars},
        {"course", "delete", "1"},
        {"attach", "--competition", "LEAGUE.REC", "--course", "2"},
        {"new-competition", "TOUR"},
        {"settings", "set", "skins-wager", "5"},
    };
    const Files before = folderFiles(cliLeague());
    for (const QStringList& command : commands) {
        CliRun clean;
        Files after;
        {
            TempFolder dir;
            fs::copy(cliLeague(), dir.path(), fs::copy_options::recursive);
            clean = run(command, dir.path());
            ASSERT_EQ(clean.code, 0) << command.join(' ').toStdString() << ": " << clean.err;
            after = folderFiles(dir.path());
        }
        long struck = 0;
        for (long n = 1; n < 400; ++n) {
            TempFolder dir;
            fs::copy(cliLeague(), dir.path(), fs::copy_options::recursive);
            const CliRun r = run(command, dir.path(), n);
            const std::string where = command.join(' ').toStdString() + ", read #" + std::to_string(n);
            ASSERT_NE(r.code, -1) << where << ": crashed";
            // Past the command's last read the seam never strikes.
            if (r.code == 0 && r.err == clean.err && r.out == clean.out) break;
            ++struck;
            EXPECT_EQ(r.code, 1) << where << "\n" << r.err;
            EXPECT_NE(r.err.find("Cannot read "), std::string::npos) << where << ": " << r.err;
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << where << ": said once: " << r.err;
            const Files now = folderFiles(dir.path());
            EXPECT_TRUE(now == before || now == after)
                << where << ": neither before nor after:" << differences(now, before) << " /"
                << differences(now, after) << "\n"
                << r.err;
        }
        EXPECT_GT(struck, 0) << command.join(' ').toStdString() << " reads nothing";
    }
}
