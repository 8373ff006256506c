#include "app/cli.hpp"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <ostream>

#include "app/startup.hpp"
#include "data/conv.hpp"
#include "data/workspace.hpp"
#include "results/report_title.hpp"

namespace teecard {

namespace {

constexpr int kExitOk = 0;
constexpr int kExitRefused = 1;
constexpr int kExitUsage = 2;

const char* kUsage = R"(Usage: teecard-cli [--data-folder DIR] COMMAND [OPTIONS]

Works on the same data files as the Teecard program, with the same rules.

Commands:
  status        open the data folder as the program does at start-up and
                show what it holds

Options:
  --data-folder DIR   the folder holding Courses.fpl, Settings.fpl and the
                      competition files (default: the program's folder)
  --help              show this text
  --version           show the version
)";

std::string str(const QString& s) { return s.toStdString(); }

// What every command does first, as the program does at start-up: take the
// single-instance lock, open (and create) the data files, normalise ShowTips
// and build the report title into TitleBuf.
struct Session {
    explicit Session(const QString& folder) : lock(folder) {}
    InstanceLock lock;
    Workspace ws;
};

int status(Session& s, std::ostream& out) {
    QDir dir(QString::fromStdString(s.ws.DataFolder.string()));
    QStringList competitions = dir.entryList({QStringLiteral("*.rec")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    out << "Data folder: " << s.ws.DataFolder.string() << "\n";
    out << "Title: " << cp1252ToUtf8(reptitle(s.ws.settings)) << "\n";
    out << "Course settings: " << s.ws.coursecount() << "\n";
    out << "Competition files: " << competitions.size() << "\n";
    for (const QString& name : competitions) out << "  " << str(name) << "\n";
    return kExitOk;
}

}  // namespace

int runCli(const QStringList& arguments, std::ostream& out, std::ostream& err) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    QCommandLineOption folderOption(QStringLiteral("data-folder"), QString(), QStringLiteral("DIR"));
    QCommandLineOption helpOption(QStringLiteral("help"));
    QCommandLineOption versionOption(QStringLiteral("version"));
    parser.addOptions({folderOption, helpOption, versionOption});
    parser.addPositionalArgument(QStringLiteral("command"), QString());

    if (!parser.parse(arguments)) {
        err << str(parser.errorText()) << "\n" << kUsage;
        return kExitUsage;
    }
    if (parser.isSet(helpOption)) {
        out << kUsage;
        return kExitOk;
    }
    if (parser.isSet(versionOption)) {
        out << "teecard-cli " << TEECARD_VERSION << "\n";
        return kExitOk;
    }
    QStringList words = parser.positionalArguments();
    if (words.isEmpty()) {
        err << "No command given.\n" << kUsage;
        return kExitUsage;
    }
    const QString command = words.takeFirst();
    if (command != QLatin1String("status") || !words.isEmpty()) {
        err << "Unknown command: " << str((QStringList{command} + words).join(' ')) << "\n" << kUsage;
        return kExitUsage;
    }

    QString folder = parser.isSet(folderOption) ? parser.value(folderOption) : defaultDataFolder();
    QFileInfo info(folder);
    if (!info.isDir()) {
        err << "No such folder: " << str(folder) << "\n";
        return kExitRefused;
    }
    Session session(info.absoluteFilePath());
    if (!session.lock.acquire()) {
        err << kAlreadyActivated << "\n";
        return kExitRefused;
    }
    Status opened = session.ws.openfiles(str(info.absoluteFilePath()));
    if (!opened) {
        err << opened.message << "\n";
        return kExitRefused;
    }
    reptitle(session.ws.settings);
    return status(session, out);
}

}  // namespace teecard
