// Runs the built teecard-cli as a script would.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>

#include "../temp_folder.hpp"

namespace {

struct CliRun {
    int code = -1;
    std::string out, err;
};

CliRun cli(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(TEECARD_CLI), args);
    CliRun r;
    if (!p.waitForFinished(20000)) return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

QString q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

QStringList filesIn(const std::filesystem::path& dir) {
    return QDir(q(dir)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

}  // namespace

TEST(Cli, VersionAndHelp) {
    CliRun v = cli({"--version"});
    EXPECT_EQ(v.code, 0);
    EXPECT_EQ(v.out, "teecard-cli " TEECARD_VERSION "\n");
    CliRun h = cli({"--help"});
    EXPECT_EQ(h.code, 0);
    EXPECT_NE(h.out.find("Usage: teecard-cli"), std::string::npos);
    EXPECT_NE(h.out.find("--data-folder"), std::string::npos);
}

TEST(Cli, UsageErrorsExitTwoAndTouchNothing) {
    TempFolder dir;
    for (const QStringList& args : {QStringList{"--data-folder", q(dir.path())},
                                    QStringList{"--data-folder", q(dir.path()), "frobnicate"},
                                    QStringList{"--data-folder", q(dir.path()), "--bogus", "status"},
                                    QStringList{"--data-folder", q(dir.path()), "status", "extra"}}) {
        CliRun r = cli(args);
        EXPECT_EQ(r.code, 2) << args.join(' ').toStdString();
        EXPECT_FALSE(r.err.empty());
    }
    EXPECT_TRUE(filesIn(dir.path()).isEmpty());
}

TEST(Cli, OpensTheDataFolderAsTheProgramDoes) {
    TempFolder dir;
    // The option may stand after the command, in either spelling.
    CliRun r = cli({"status", "--data-folder=" + q(dir.path())});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(filesIn(dir.path()), (QStringList{"Courses.fpl", "Settings.fpl"}));  // no lock left
    QFile settings(q(dir.path() / "Settings.fpl"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    QByteArray s = settings.readAll();
    ASSERT_EQ(s.size(), 511);
    EXPECT_EQ(s[315], 'Y');
    EXPECT_EQ(QFile(q(dir.path() / "Courses.fpl")).size(), 0);
    EXPECT_NE(r.out.find("Title: Teecard ~ Personal Edition"), std::string::npos);
    EXPECT_NE(r.out.find("Course settings: 0"), std::string::npos);
}

TEST(Cli, ListsCompetitionFilesInAnyCase) {
    TempFolder dir;
    for (const char* name : {"LEAGUE.REC", "cup.rec", "notes.txt"}) {
        QFile f(q(dir.path() / name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    CliRun r = cli({"--data-folder", q(dir.path()), "status"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("Competition files: 2\n  cup.rec\n  LEAGUE.REC\n"), std::string::npos) << r.out;
}

TEST(Cli, RefusedWhileTheProgramRuns) {
    TempFolder dir;
    QLockFile running(QDir(q(dir.path())).filePath(".teecard.lock"));
    ASSERT_TRUE(running.tryLock(0));
    CliRun r = cli({"--data-folder", q(dir.path()), "status"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "Program Already Activated!\n");
    EXPECT_EQ(filesIn(dir.path()), QStringList{".teecard.lock"});
}

TEST(Cli, MissingFolderIsRefused) {
    TempFolder dir;
    CliRun r = cli({"--data-folder", q(dir.path() / "nowhere"), "status"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("No such folder"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "nowhere"));
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
