/*
 * Parses one teecard-cli command line with QCommandLineParser, checks that every option given
 * belongs to the chosen command, then opens a Session on the data folder and runs that command
 * against it. The Session takes the single-instance lock and opens the data files before any
 * command runs. The score and clear-score commands open a competition file and drive ScoreEntry as
 * a user would on its window, with CliDialogs answering the questions. Mistakes on the command
 * line are thrown as UsageError and turned into exit code 2 with the usage text; anything the data
 * refuses is thrown as Refusal and becomes exit code 1.
 */
#include "app/cli.hpp"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <map>
#include <optional>
#include <ostream>
#include <set>

#include "app/startup.hpp"
#include "data/conv.hpp"
#include "data/workspace.hpp"
#include "results/report_title.hpp"
#include "scoring/score_entry.hpp"
#include "ui/dialogs.hpp"

namespace teecard {

namespace {

constexpr int kExitOk = 0;
constexpr int kExitRefused = 1;
constexpr int kExitUsage = 2;

// Printed for --help and again after every usage error.
const char* kUsage = R"(Usage: teecard-cli [--data-folder DIR] COMMAND [OPTIONS]

Works on the same data files as the Teecard program, with the same rules.

Commands:
  status
      open the data folder as the program does at start-up and show what
      it holds
  score --competition F --record N (--holes H1,...,H18 | --total T)
        [--fairways N] [--sand-saves N] [--greens N] [--putts N]
      enter a player's round as on the Score Entry window and save it
      (a hole of 0 is an empty box)
  clear-score --competition F --record N
      clear a player's current round

Options:
  --data-folder DIR   the folder holding Courses.fpl, Settings.fpl and the
                      competition files (default: the program's folder)
  --help              show this text
  --version           show the version
)";

std::string str(const QString& s) { return s.toStdString(); }

// Answers every question with Yes, as a user who goes on would, and writes
// each message on stderr.
class CliDialogs : public Dialogs {
public:
    explicit CliDialogs(std::ostream& err) : m_err(err) {}
    // Only a message whose sole button is Ok is written to err. A Yes/No question is answered Yes
    // without being shown, and any other set of buttons gets Ok.
    Answer message(const std::string& text, Icon, Buttons buttons, const std::string&) override {
        if (buttons == Buttons::Ok) m_err << text << "\n";
        return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
    void beep() override {}
    void busy(bool) override {}

private:
    std::ostream& m_err;
};

// UsageError ends in exit code 2 with the usage text; Refusal ends in exit code 1 with its message
// alone.
struct UsageError {
    std::string message;
};
struct Refusal {
    std::string message;
};

// byName keeps each option object by its name for isSet and value. at() throws for a name never
// passed to add, so only added names may be asked for.
struct Options {
    QCommandLineParser parser;
    std::map<QString, QCommandLineOption> byName;

    void add(const QString& name, const QString& valueName = {}) {
        QCommandLineOption o(name, QString(), valueName);
        parser.addOption(o);
        byName.emplace(name, o);
    }
    bool isSet(const QString& name) const { return parser.isSet(byName.at(name)); }
    QString value(const QString& name) const { return parser.value(byName.at(name)); }
};

// A whole number in [low, high], or a usage error naming the option.
int number(const QString& text, const QString& option, int low, int high) {
    bool ok = false;
    int v = text.trimmed().toInt(&ok);
    if (!ok || v < low || v > high)
        throw UsageError{"--" + str(option) + ": expected a whole number from " + std::to_string(low) +
                         " to " + std::to_string(high) + ", got \"" + str(text) + "\""};
    return v;
}

// Returns nullopt when the option is absent, so an absent statistic is left untouched rather than
// typed as 0.
std::optional<int> optionalNumber(const Options& o, const QString& name, int low, int high) {
    if (!o.isSet(name)) return std::nullopt;
    return number(o.value(name), name, low, high);
}

// What every command does first, as the program does at start-up: take the
// single-instance lock, open (and create) the data files, normalise ShowTips
// and build the report title into TitleBuf.
class Session {
public:
    // The lock is taken before any file is opened, so a second running copy is refused without
    // touching the data. Status calls reptitle again to print the title.
    Session(const QString& folder, std::ostream& err) : m_lock(folder), dialogs(err) {
        if (!m_lock.acquire()) throw Refusal{kAlreadyActivated};
        Status opened = ws.openfiles(str(folder));
        if (!opened) throw Refusal{opened.message};
        reptitle(ws.settings);
    }

    // Opens a competition file of the data folder as the competition file
    // screen does: the course is record 1's, none when it names no setting.
    void openCompetition(const QString& name) {
        if (name.isEmpty()) throw UsageError{"--competition is required"};
        // Only a bare file name inside the data folder is accepted; separators or ".." are refused
        // before any path is built.
        if (name.contains('/') || name.contains('\\') || name.contains(QLatin1String("..")))
            throw Refusal{"Bad Filename!"};
        std::filesystem::path path = ws.dataFile(str(name));
        if (!std::filesystem::is_regular_file(path))
            throw Refusal{"No competition file " + str(name) + " in the data folder"};
        Status s = ws.opencompetition(path.filename().string());
        if (!s) throw Refusal{s.message};
        // The course is cleared before the lookup. A first record whose CourseNo is 0, negative,
        // past coursecount or unreadable therefore leaves no course selected: with two course
        // settings, CourseNo 3 leaves currentCourseNo at 0.
        ws.course = CourseRecord{};
        ws.currentCourseNo = 0;
        if (ws.playercount() > 0 && ws.readplayer(1)) {
            std::int16_t no = ws.player.CourseNo;
            if (no > 0 && no <= ws.coursecount() && ws.readcourse(no)) ws.currentCourseNo = no;
        }
        ws.competitionLoaded = true;
    }

    int record(const Options& o) {
        if (!o.isSet("record")) throw UsageError{"--record is required"};
        // Any 16-bit value passes the parse, so a number outside the file is refused with the file
        // named. For example, --record 0 gives "No record 0 in …", while 40000 is a usage error.
        int n = number(o.value("record"), "record", -32768, 32767);
        if (n < 1 || n > ws.playercount())
            throw Refusal{"No record " + std::to_string(n) + " in " + ws.CompetitionFileName};
        return n;
    }

    Workspace ws;

private:
    InstanceLock m_lock;

public:
    CliDialogs dialogs;
};

// Lists the *.rec files sorted by name regardless of case, and converts the title from CP1252 to
// UTF-8 for output.
int status(Session& s, std::ostream& out) {
    QDir dir(QString::fromStdString(s.ws.DataFolder.string()));
    QStringList competitions =
        dir.entryList({QStringLiteral("*.rec")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    out << "Data folder: " << s.ws.DataFolder.string() << "\n";
    out << "Title: " << cp1252ToUtf8(reptitle(s.ws.settings)) << "\n";
    out << "Course settings: " << s.ws.coursecount() << "\n";
    out << "Competition files: " << competitions.size() << "\n";
    for (const QString& name : competitions) out << "  " << str(name) << "\n";
    return kExitOk;
}

// The round as typed on the Score Entry window: each hole box in order, then
// the total, then Save.
int score(Session& s, const Options& o) {
    s.openCompetition(o.value("competition"));
    bool holes = o.isSet("holes"), total = o.isSet("total");
    if (holes == total) throw UsageError{"score takes either --holes or --total"};
    std::vector<int> values;
    if (holes) {
        QStringList parts = o.value("holes").split(',');
        // split keeps empty parts, so "4,,4" counts three values, and an empty part fails number.
        // Any count other than 18 is a usage error.
        if (parts.size() != 18) throw UsageError{"--holes: expected 18 values"};
        for (const QString& p : parts) values.push_back(number(p, "holes", 0, 99));
    }
    const int typedTotal = total ? number(o.value("total"), "total", 0, 999) : 0;
    const char* statNames[4] = {"fairways", "sand-saves", "greens", "putts"};
    std::optional<int> stats[4];
    for (int k = 0; k < 4; ++k) stats[k] = optionalNumber(o, statNames[k], 0, 999);

    int n = s.record(o);
    ScoreEntry entry(s.ws, s.dialogs);
    entry.activate();
    entry.selectPlayer(n);
    // Every box is typed and left in order, even with --total, so each goes through the window's
    // own change and leave handling. A 0 becomes an empty box.
    for (int i = 0; i < 18; ++i) {
        int v = holes ? values[i] : 0;
        entry.holeChanged(i, v ? std::to_string(v) : "");
        entry.holeLeft(i);
    }
    if (total) {
        entry.totalChanged(std::to_string(typedTotal));
        entry.totalLeft();
    }
    for (int k = 0; k < 4; ++k)
        if (stats[k]) entry.statChanged(k, *stats[k] ? std::to_string(*stats[k]) : "");
    switch (entry.save()) {
    case ScoreEntry::SaveResult::Saved:
        return kExitOk;
    case ScoreEntry::SaveResult::Incomplete:
        // refusedHole is zero-based, hence the +1 to give the hole number.
        throw Refusal{"incomplete nine at hole " + std::to_string(entry.refusedHole() + 1)};
    case ScoreEntry::SaveResult::Nothing:
        throw Refusal{"no score to save: the total is empty"};
    case ScoreEntry::SaveResult::NoPlayer:
        // Falls through to the "no player selected" refusal after the switch.
        break;
    }
    throw Refusal{"no player selected"};
}

int clearScore(Session& s, const Options& o) {
    s.openCompetition(o.value("competition"));
    int n = s.record(o);
    ScoreEntry entry(s.ws, s.dialogs);
    entry.activate();
    entry.selectPlayer(n);
    entry.clear();
    return kExitOk;
}

// run adapts a command to one common signature, and options lists the command options allowed with
// it. data-folder, help and version are allowed with every command.
struct Command {
    int (*run)(Session&, const Options&, std::ostream&);
    std::set<QString> options;
};

const std::map<QString, Command> kCommands = {
    {"status", {[](Session& s, const Options&, std::ostream& out) { return status(s, out); }, {}}},
    {"score",
     {[](Session& s, const Options& o, std::ostream&) { return score(s, o); },
      {"competition", "record", "holes", "total", "fairways", "sand-saves", "greens", "putts"}}},
    {"clear-score",
     {[](Session& s, const Options& o, std::ostream&) { return clearScore(s, o); }, {"competition", "record"}}},
};

}  // namespace

int runCli(const QStringList& arguments, std::ostream& out, std::ostream& err) {
    Options o;
    o.add("data-folder", "DIR");
    o.add("help");
    o.add("version");
    // Every command option is registered, so the parser accepts it with any command. Whether it
    // belongs to the chosen command is checked after parsing.
    for (const char* name : {"competition", "record", "holes", "total", "fairways", "sand-saves", "greens", "putts"})
        o.add(QString::fromLatin1(name), QStringLiteral("VALUE"));
    o.parser.addPositionalArgument(QStringLiteral("command"), QString());

    try {
        // parse, unlike process, returns on an error instead of exiting, so the error becomes a
        // UsageError with exit code 2.
        if (!o.parser.parse(arguments)) throw UsageError{str(o.parser.errorText())};
        // --help and --version are answered before the command is looked at, and before any folder
        // or lock is touched.
        if (o.isSet("help")) {
            out << kUsage;
            return kExitOk;
        }
        if (o.isSet("version")) {
            out << "teecard-cli " << TEECARD_VERSION << "\n";
            return kExitOk;
        }
        QStringList words = o.parser.positionalArguments();
        if (words.isEmpty()) throw UsageError{"No command given."};
        auto command = kCommands.find(words.first());
        // Exactly one positional word is allowed: "status extra" is reported as an unknown
        // command.
        if (command == kCommands.end() || words.size() > 1)
            throw UsageError{"Unknown command: " + str(words.join(' '))};
        for (const auto& [name, option] : o.byName) {
            bool general = name == "data-folder" || name == "help" || name == "version";
            if (!general && o.parser.isSet(option) && !command->second.options.count(name))
                throw UsageError{"--" + str(name) + " does not go with " + str(words.first())};
        }

        QString folder = o.isSet("data-folder") ? o.value("data-folder") : defaultDataFolder();
        QFileInfo info(folder);
        if (!info.isDir()) throw Refusal{"No such folder: " + str(folder)};
        // The Session is built only after all usage checks, so a usage error never takes the lock
        // or opens files. A refusal thrown while building it is caught below as well.
        Session session(info.absoluteFilePath(), err);
        return command->second.run(session, o, out);
    } catch (const UsageError& e) {
        err << e.message << "\n\n" << kUsage;
        return kExitUsage;
    } catch (const Refusal& e) {
        err << e.message << "\n";
        return kExitRefused;
    }
}

}  // namespace teecard
