#pragma once
// What every teecard-cli command shares: the start-up session, option
// access, the two ways a command fails, and the command registry. Each
// app/cli_<area>.cpp registers its commands with a static CliCommand.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli.hpp"
#include "core/data/workspace.hpp"
#include "core/models/dialogs.hpp"

namespace teecard {

inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

// Wrong words on the command line: exit 2 with what is wrong and the
// command's usage lines.
struct UsageError {
    std::string message;
};
// What the program would refuse or fail with: its message on stderr, exit 1.
struct Refusal {
    std::string message;
};

inline std::string str(const QString& s) { return s.toStdString(); }

// Answers every question with Yes, as a user who goes on would, and writes
// every other message on stderr.
class CliDialogs : public Dialogs {
public:
    explicit CliDialogs(std::ostream& err) : m_err(err) {}
    Answer message(const std::string& text, Icon, Buttons buttons, const std::string&, Default) override {
        if (buttons == Buttons::YesNo) return Answer::Yes;
        if (buttons == Buttons::OkCancel) return Answer::Ok;
        m_err << text << "\n";
        return Answer::Ok;
    }
    void beep() override {}
    void busy(bool) override {}

private:
    std::ostream& m_err;
};

// The parsed command line.
class CliArgs {
public:
    CliArgs(const QCommandLineParser& parser, QStringList operands, QString dataFolder)
        : m_parser(parser), m_operands(std::move(operands)), m_dataFolder(std::move(dataFolder)) {}
    bool isSet(const QString& name) const { return m_parser.isSet(name); }
    QString value(const QString& name) const { return m_parser.value(name); }
    // Words after the command's own words (`new-competition NAME`).
    const QStringList& operands() const { return m_operands; }
    // The data folder the command works on (--data-folder, else the default).
    const QString& dataFolder() const { return m_dataFolder; }

    // A whole number in [low, high], or a usage error naming the option.
    int number(const QString& name, int low, int high) const;
    std::optional<int> optionalNumber(const QString& name, int low, int high) const;
    // A number with a decimal fraction (`--index 12.4`).
    double decimal(const QString& name) const;
    // A comma-separated list of `count` whole numbers in [low, high].
    std::vector<int> numberList(const QString& name, int count, int low, int high) const;

private:
    const QCommandLineParser& m_parser;
    QStringList m_operands;
    QString m_dataFolder;
};

// A whole number in [low, high] from a text, or a usage error naming `what`.
int parseNumber(const QString& text, const QString& what, int low, int high);

// A usage error naming `what` (an option, an operand) when the text holds a
// character the data files cannot hold (no Windows-1252 code).
void requireStorableText(const QString& text, const std::string& what);
// A competition file name from --competition: a usage error when it is
// missing, a refusal when it names no competition file.
std::string competitionName(const QString& option);

// What every command does first, as the program does at start-up: take the
// single-instance lock, open (and create) the data files, normalise ShowTips
// and build the report title into TitleBuf.
class Session {
public:
    Session(const QString& folder, const CliStartUp& startUp, std::ostream& err);

    // Says on stderr what the command did besides its work (a name cut to
    // its field).
    void note(const std::string& text) { m_err << text << "\n"; }
    // Notes that `what` was cut when the Windows-1252 text `stored` is longer
    // than its field of `length` characters.
    void noteCut(const std::string& what, const std::string& stored, std::size_t length);

    // Opens a competition file of the data folder (any case) as the
    // competition file screen does: the course is record 1's, none when it
    // names no setting. Refuses a name that is no competition file name (a
    // path, another data file), or a missing file.
    void openCompetition(const QString& name);
    // The record number given with --record, refused when out of range.
    int record(const CliArgs& args);

    Workspace ws;
    CliDialogs dialogs;
    // Set once a failure was said on the way: the command fails even when
    // it went on with the rest of its work.
    bool failedOnTheWay = false;

private:
    std::ostream& m_err;
};

struct CliCommand {
    using Run = std::function<int(Session&, const CliArgs&, std::ostream& out)>;
    using Check = std::function<void(const CliArgs&)>;
    // `words`: "score", or "course add"; `options`: the names it takes
    // (besides --data-folder), each with a value unless it is in `flags`.
    // `operands`: how many words may follow the command's own. `check`
    // throws the usage errors found without the data files; it runs before
    // the start-up step, so that they change nothing.
    CliCommand(QString words, std::vector<QString> options, Run run, QString usage,
               std::vector<QString> flags = {}, int operands = 0, Check check = {});

    QString words;
    int operands = 0;
    std::vector<QString> options;
    std::vector<QString> flags;
    Run run;
    QString usage;
    Check check;
};

const std::vector<const CliCommand*>& cliCommands();

// Failures that end the command: the last is the refusal (exit 1), any
// before it are said first; without one the command still exits 1.
inline int refused(Session& s, const Failures& failures) {
    const std::vector<Status>& list = failures.list();
    if (list.empty()) return kExitRefused;
    for (std::size_t i = 0; i + 1 < list.size(); ++i) s.dialogs.failure(list[i].message);
    throw Refusal{list.back().message};
}
// Failures a model handed back on the way: on stderr, as a screen shows
// them; the command goes on and exits 1 at its end.
inline void say(Session& s, const Failures& failures) {
    if (failures.empty()) return;
    s.dialogs.failure(failures);
    s.failedOnTheWay = true;
}
// The same before the command's work: a failed read ends it there, since
// nothing may be written after one.
inline void sayBeforeWork(Session& s, const Failures& failures) {
    for (const Status& f : failures.list())
        if (f.isReadFailure()) (void)refused(s, failures);
    say(s, failures);
}

}  // namespace teecard
