/*
 * Runs one teecard-cli command line. Every command registers itself by building a static
 * CliCommand, so the parser learns all option and flag names from the registry before parsing.
 * runCli hides lone negative numbers from the parser and picks the longest registered command that
 * the words start with. It then checks the words and options against that command and runs its
 * check before anything touches the data folder. Only after that does it open a Session (lock,
 * then data files) and run the command. Errors travel as UsageError (exit 2, with the command's
 * usage lines when known) or Refusal (exit 1).
 */
#include "cli/cli.hpp"

#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <set>

#include "cli/cli_common.hpp"
#include "core/data/competition_name.hpp"
#include "core/data/conv.hpp"
#include "core/models/competition_file.hpp"
#include "core/models/round_close.hpp"
#include "core/results/report_title.hpp"

namespace teecard {

namespace {
// Options whose text goes into a data file or names one.
const QString kTextOptions[] = {QStringLiteral("name"), QStringLiteral("competition")};

// A function-local static is built on first use, so static CliCommand objects in any file can
// register during static initialisation whatever their order. It holds pointers only, so each
// command must outlive it.
std::vector<const CliCommand*>& registry() {
    static std::vector<const CliCommand*> commands;
    return commands;
}

constexpr const char* kSynopsis = "teecard-cli [--data-folder DIR] COMMAND [OPTIONS]";

std::string usageText() {
    std::string text = "Usage: " + std::string(kSynopsis) +
                       "\n\n"
                       "Works on the same data files as the Teecard program, with the same rules.\n\n"
                       "Commands:\n";
    // A copy of the pointers is sorted, so the registry keeps its registration order; the sort
    // compares the command words, so "course add" lists before "score".
    std::vector<const CliCommand*> sorted = registry();
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->words < b->words; });
    // Only the first line of each usage gets the two-space indent; its description lines keep
    // their own indentation.
    for (const CliCommand* c : sorted) text += "  " + str(c->usage) + "\n";
    text +=
        "\nOptions:\n"
        "  --data-folder DIR   the folder holding Courses.fpl, Settings.fpl and the\n"
        "                      competition files (default: the program's folder)\n"
        "  --help              show this text\n"
        "  --version           show the version\n"
        "Lists of values are comma-separated; options may stand anywhere, as\n"
        "--opt value or --opt=value. Exit codes: 0 done, 1 refused, 2 usage error.\n";
    return text;
}

// The usage lines of a command, each of its forms on one line: a line of its
// help that starts at the margin opens a form, a deeper one continues it, and
// the description (indented six) ends them.
std::string commandUsage(const CliCommand& command) {
    // A line at the margin pushes a new form, and a line indented eight or more spaces is appended
    // to the last form. The first other line, such as a description indented six, stops the loop.
    std::vector<std::string> forms;
    for (const QString& line : command.usage.split('\n')) {
        const QString text = line.trimmed();
        if (!line.startsWith(' '))
            forms.push_back(str(text));
        else if (line.startsWith(QLatin1String("        ")) && !forms.empty())
            forms.back() += " " + str(text);
        else
            break;
    }
    // The first form is prefixed "usage:", the later ones "   or:", so the commands line up under
    // each other.
    std::string out;
    for (std::size_t i = 0; i < forms.size(); ++i)
        out += (i ? "   or: teecard-cli " : "usage: teecard-cli ") + forms[i] + "\n";
    return out;
}

// The longest registered command the words start with; `used` gets its
// number of words.
const CliCommand* commandOf(const QStringList& words, int& used) {
    // The longest match wins. With "course" and "course add" registered, the words "course add x"
    // pick "course add" with used = 2. On equal length the first registered command is kept, since
    // the test is >. Fewer words than the command has never match.
    const CliCommand* command = nullptr;
    used = 0;
    for (const CliCommand* c : registry()) {
        QStringList cw = c->words.split(' ');
        if (cw.size() > used && words.mid(0, cw.size()) == cw) {
            command = c;
            used = static_cast<int>(cw.size());
        }
    }
    return command;
}
}  // namespace

CliCommand::CliCommand(QString w, std::vector<QString> o, Run r, QString u, std::vector<QString> f, int n,
                       Check c)
    : words(std::move(w)),
      operands(n),
      options(std::move(o)),
      flags(std::move(f)),
      run(std::move(r)),
      usage(std::move(u)),
      check(std::move(c)) {
    // Registers the object itself, not a copy, which is why commands are static objects.
    registry().push_back(this);
}

const std::vector<const CliCommand*>& cliCommands() { return registry(); }

// The text is trimmed and both bounds are inclusive. Empty text, non-digits or an int overflow
// leave ok false. For example, parseNumber(" 7 ", "record", 1, 5) throws "--record: expected a
// whole number from 1 to 5, got " 7 "".
int parseNumber(const QString& text, const QString& what, int low, int high) {
    bool ok = false;
    int v = text.trimmed().toInt(&ok);
    if (!ok || v < low || v > high)
        throw UsageError{"--" + str(what) + ": expected a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", got \"" + str(text) + "\""};
    return v;
}

void requireStorableText(const QString& text, const std::string& what) {
    // Only the first character without a Windows-1252 code is named; it is shown as UTF-8.
    const std::optional<char32_t> c = firstWithoutCp1252Code(str(text));
    if (!c) return;
    throw UsageError{what + ": \"" + str(text) + "\" holds \"" + codePointsToUtf8(std::u32string(1, *c)) +
                     "\", a character the data files cannot hold (they keep Windows-1252 text)"};
}

std::string competitionName(const QString& option) {
    const std::string name = str(option.trimmed());
    // The checks run in order: an empty name is a usage error (exit 2), and a path leaving the
    // data folder or a non-competition name is a refusal (exit 1). The trimmed name is what is
    // returned.
    if (name.empty()) throw UsageError{"--competition is required"};
    // A path answers as the competition file screen answers it.
    if (leavesDataFolder(name)) throw Refusal{kBadFileNameMessage};
    if (!isCompetitionFileName(name))
        throw Refusal{name +
                      " is not a competition file: --competition takes the name of a *.REC file of the "
                      "data folder"};
    return name;
}

int CliArgs::number(const QString& name, int low, int high) const {
    if (!isSet(name)) throw UsageError{"--" + str(name) + " is required"};
    return parseNumber(value(name), name, low, high);
}

std::optional<int> CliArgs::optionalNumber(const QString& name, int low, int high) const {
    if (!isSet(name)) return std::nullopt;
    return parseNumber(value(name), name, low, high);
}

double CliArgs::decimal(const QString& name) const {
    bool ok = false;
    double v = value(name).trimmed().toDouble(&ok);
    if (!ok) throw UsageError{"--" + str(name) + ": expected a number, got \"" + str(value(name)) + "\""};
    return v;
}

std::vector<int> CliArgs::numberList(const QString& name, int count, int low, int high) const {
    // A count mismatch is reported before any value is checked; each part is trimmed by
    // parseNumber. For "4, 5,3" with count 3 the result is {4,5,3}; "4,,3" fails on the empty
    // part.
    QStringList parts = value(name).split(',');
    if (parts.size() != count)
        throw UsageError{"--" + str(name) + ": expected " + std::to_string(count) + " values"};
    std::vector<int> out;
    for (const QString& p : parts) out.push_back(parseNumber(p, name, low, high));
    return out;
}

Session::Session(const QString& folder, const CliStartUp& startUp, std::ostream& err)
    : dialogs(err), m_err(err) {
    // The lock is taken before the files are opened, so no other program works on the folder
    // meanwhile. A throw here means no Session exists and the command's run is never called.
    Status locked = startUp.lockFolder(folder);
    if (!locked) throw Refusal{locked.message};
    Status opened = ws.openfiles(str(folder));
    if (!opened) throw Refusal{opened.message};
    // The report title is built from the settings just read, so openfiles must come first.
    reptitle(ws.settings());
}

void Session::noteCut(const std::string& what, const std::string& stored, std::size_t length) {
    // stored is single-byte Windows-1252, so its byte size equals its character count. With length
    // 20 and 25 stored characters, the note shows the first 20 converted to UTF-8.
    if (stored.size() <= length) return;
    note(what + " cut to " + std::to_string(length) + " characters: \"" +
         cp1252ToUtf8(stored.substr(0, length)) + "\"");
}

void Session::openCompetition(const QString& option) {
    const std::string name = competitionName(option);
    const std::string onDisk = findCompetitionFile(ws.dataFolder(), name);
    if (onDisk.empty()) throw Refusal{"No competition file " + name + " in the data folder"};
    Status s = ws.loadCompetition(onDisk);
    // The season count is adopted only after a successful load, and the loaded flag is set only
    // when both steps succeed.
    if (s) s = adoptSeasonCount(ws);
    if (!s) throw Refusal{s.message};
    ws.setCompetitionLoaded(true);
}

int Session::record(const CliArgs& args) {
    // Any 16-bit value is accepted as a number, so --record 0 or one past playercount is a refusal
    // naming the file rather than a usage error.
    int n = args.number("record", -32768, 32767);
    if (n < 1 || n > ws.playercount())
        throw Refusal{"No record " + std::to_string(n) + " in " + ws.competitionFileName()};
    return n;
}

int runCli(const QStringList& arguments, std::ostream& out, std::ostream& err, const CliStartUp& startUp) {
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("data-folder"), QString(), QStringLiteral("DIR")});
    parser.addOption(QCommandLineOption(QStringLiteral("help")));
    parser.addOption(QCommandLineOption(QStringLiteral("version")));
    // known holds each option and flag name once, even when several commands share it. flags tells
    // which names take no value.
    std::set<QString> known;
    std::set<QString> flags;
    auto isFlag = [&flags](const QString& name) { return flags.count(name) > 0; };
    for (const CliCommand* c : registry()) {
        for (const QString& f : c->flags) flags.insert(f);
        for (const QString& o : c->options)
            if (known.insert(o).second) parser.addOption({o, QString(), QStringLiteral("VALUE")});
        for (const QString& f : c->flags)
            if (known.insert(f).second) parser.addOption(QCommandLineOption(f));
    }
    parser.addPositionalArgument(QStringLiteral("command"), QString());

    // A negative number standing as a word of its own ("skins-wager -10") is
    // not an option: hide it from the parser, then put it back.
    QStringList args = arguments;
    // For example, "skins-wager -10" with "-10" at index 2 becomes the token "\x01" followed by 2,
    // restored after parsing. After "--amount" (a known value option, no '=') the "-10" stays, so
    // the parser takes it as the value. "-.5" is hidden too; "-x" is not.
    std::map<QString, QString> negatives;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        bool afterValueOption = false;
        if (i > 1 && args[i - 1].startsWith(QLatin1String("--")) && !args[i - 1].contains('=')) {
            const QString name = args[i - 1].mid(2);
            afterValueOption = known.count(name) && !isFlag(name);
        }
        if (a.size() > 1 && a[0] == '-' && (a[1].isDigit() || a[1] == '.') && !afterValueOption) {
            const QString token = QStringLiteral("\x01%1").arg(i);
            negatives[token] = a;
            args[i] = token;
        }
    }

    // The command a usage error names the usage of, once the words show it.
    const CliCommand* command = nullptr;
    try {
        // A parse failure is thrown only after the command is found, so the usage error can show
        // that command's usage lines.
        const bool parsed = parser.parse(args);
        QStringList words = parser.positionalArguments();
        for (QString& w : words)
            if (auto it = negatives.find(w); it != negatives.end()) w = it->second;
        int used = 0;
        command = commandOf(words, used);
        if (!parsed) throw UsageError{str(parser.errorText())};
        // --help and --version win over a missing or unknown command, but not over a parse error.
        if (parser.isSet(QStringLiteral("help"))) {
            out << usageText();
            return kExitOk;
        }
        if (parser.isSet(QStringLiteral("version"))) {
            out << "teecard-cli " << TEECARD_VERSION << "\n";
            return kExitOk;
        }
        if (words.isEmpty()) throw UsageError{"No command given."};
        if (!command) throw UsageError{"Unknown command: " + str(words.join(' '))};
        if (words.size() - used > command->operands)
            throw UsageError{"Too many words for " + str(command->words) + ": " +
                             str(words.mid(used).join(' '))};
        // Any option set that this command does not declare is a usage error, even when another
        // command takes it.
        for (const QString& name : known) {
            bool mine =
                std::find(command->options.begin(), command->options.end(), name) != command->options.end() ||
                std::find(command->flags.begin(), command->flags.end(), name) != command->flags.end();
            if (!mine && parser.isSet(name))
                throw UsageError{"--" + str(name) + " does not go with " + str(command->words)};
        }

        const QString folder = parser.isSet(QStringLiteral("data-folder"))
                                   ? parser.value(QStringLiteral("data-folder"))
                                   : startUp.defaultFolder();
        // This CliArgs shadows the raw argument list. It keeps a reference to parser, which lives
        // until runCli returns.
        CliArgs args(parser, words.mid(used), folder);
        // Every value is checked, since an option may be given more than once.
        for (const QString& name : kTextOptions)
            if (parser.isSet(name))
                for (const QString& v : parser.values(name)) requireStorableText(v, "--" + str(name));
        // check runs before the folder is locked or opened, so its usage errors change nothing.
        if (command->check) command->check(args);

        QFileInfo info(folder);
        if (!info.isDir()) throw Refusal{"No such folder: " + str(folder)};
        Session session(info.absoluteFilePath(), startUp, err);
        // The exit code is settled in order: the command's own non-zero code first, then a failure
        // said on the way, then a read failure nobody reported, which is printed here.
        const int code = command->run(session, args, out);
        // A failure on the way fails the command, even where it went on
        // with what it had: one it said, or a read that failed unsaid.
        if (code != kExitOk) return code;
        if (session.failedOnTheWay) return kExitRefused;
        if (const Status& read = session.ws.readFailure(); !read) {
            err << read.message << "\n";
            return kExitRefused;
        }
        return kExitOk;
    } catch (const UsageError& e) {
        // What is wrong and how the command goes; --help has the rest.
        err << e.message << "\n";
        // Once the words named a command, its usage forms are shown; otherwise only the synopsis
        // is.
        if (command)
            err << commandUsage(*command);
        else
            err << "usage: " << kSynopsis << " (--help lists the commands)\n";
        return kExitUsage;
    } catch (const Refusal& e) {
        err << e.message << "\n";
        return kExitRefused;
    }
}

}  // namespace teecard
