// Runs the built teecard-cli as a script would.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>

#include "core/data/workspace.hpp"
#include "support/cli_run.hpp"
#include "support/file_bytes.hpp"
#include "support/league.hpp"
#include "support/must.hpp"
#include "support/temp_folder.hpp"

// The version line must be exactly the program name, then the TEECARD_VERSION value, then a
// newline.
TEST(Cli, VersionAndHelp) {
    CliRun v = cli({"--version"});
    EXPECT_EQ(v.code, 0);
    EXPECT_EQ(v.out, "teecard-cli " TEECARD_VERSION "\n");
    CliRun h = cli({"--help"});
    EXPECT_EQ(h.code, 0);
    EXPECT_NE(h.out.find("Usage: teecard-cli"), std::string::npos);
    EXPECT_NE(h.out.find("--data-folder"), std::string::npos);
}

// The four cases are: no command, an unknown command, an unknown option, and an extra word after
// status. Each must exit 2 with something on stderr.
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
    // Usage errors are caught before the folder is touched: no data files and no lock file may
    // appear.
    EXPECT_TRUE(filesIn(dir.path()).isEmpty());
}

// A usage error says what is wrong in one line, then how the command goes
// (each of its forms on one line), not the whole help.
TEST(Cli, UsageErrorsSayWhatIsWrongAndHowTheCommandGoes) {
    TempFolder dir;
    // The report and general usage texts are shared by several cases, so each expected message is
    // the one-line problem followed by these lines.
    const std::string report =
        "usage: teecard-cli report --competition F --format "
        "standard|callaway|skins|quota|hidden|bestball|match"
        " [--sort gross|net] [--group individual|totals|within|season] [--to screen|print|csv|html|pdf]"
        " [--output PATH]\n";
    const std::string general =
        "usage: teecard-cli [--data-folder DIR] COMMAND [OPTIONS] (--help lists the commands)\n";
    struct Case {
        QStringList args;
        std::string err;
    } cases[] = {
        {{"report", "--competition", "L.REC", "--format", "standard", "--to", "pdf"},
         "--to pdf needs --output PATH\n" + report},
        {{"report", "--competition", "L.REC"}, "report needs --format\n" + report},
        {{"status", "extra"}, "Too many words for status: extra\nusage: teecard-cli status\n"},
        {{"--bogus", "status"}, "Unknown option 'bogus'.\nusage: teecard-cli status\n"},
        {{"score", "--competition", "L.REC", "--record", "1"},
         "score takes either --holes or --total\n"
         "usage: teecard-cli score --competition F --record N (--holes H1,...,H18 | --total T)"
         " [--fairways N] [--sand-saves N] [--greens N] [--putts N]\n"},
        {{"history", "--competition", "L.REC", "--record", "1", "--score", "70"},
         "--score and --putts go with --edit\n"
         "usage: teecard-cli history --competition F --record N"
         " [--edit ROW [--score S] [--putts P] | --delete ROW]\n"
         "   or: teecard-cli history --competition F [--record N] --print\n"},
        {{"settings", "set", "canadian"},
         "settings set takes KEY VALUE pairs\nusage: teecard-cli settings set KEY VALUE [KEY VALUE ...]\n"},
        {{"frobnicate"}, "Unknown command: frobnicate\n" + general},
        {{}, "No command given.\n" + general},
    };
    // Every case runs against the same folder; stdout must stay empty and stderr must match byte
    // for byte.
    for (const Case& c : cases) {
        const CliRun r = cliIn(dir.path(), c.args);
        const std::string what = c.args.join(' ').toStdString();
        EXPECT_EQ(r.code, 2) << what;
        EXPECT_EQ(r.out, "") << what;
        EXPECT_EQ(r.err, c.err) << what;
    }
    EXPECT_TRUE(filesIn(dir.path()).isEmpty());
}

// Besides opening the folder, status creates Settings.fpl (511 bytes, 'Y' at offset 315) and an
// empty Courses.fpl, the same files the desktop program makes on first start.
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

// Only the two .REC names count, whatever their letter case; notes.txt is left out. The expected
// order puts cup.rec before LEAGUE.REC, so the list is sorted without regard to case.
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

// The test itself holds .teecard.lock, as a running program would. The CLI must exit 1, print the
// refusal, and create nothing beside the lock.
TEST(Cli, RefusedWhileTheProgramRuns) {
    TempFolder dir;
    QLockFile running(QDir(q(dir.path())).filePath(".teecard.lock"));
    ASSERT_TRUE(running.tryLock(0));
    CliRun r = cli({"--data-folder", q(dir.path()), "status"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "Program Already Activated!\n");
    EXPECT_EQ(filesIn(dir.path()), QStringList{".teecard.lock"});
}

// A missing data folder is reported and not created.
TEST(Cli, MissingFolderIsRefused) {
    TempFolder dir;
    CliRun r = cli({"--data-folder", q(dir.path() / "nowhere"), "status"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("No such folder"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "nowhere"));
}

namespace {

// Two players on a course rated 1 to 18; `rated` false leaves the ratings out.
void writeLeague(const std::filesystem::path& dir, bool rated = true) {
    // One course, LINKS, with slopes of 113 and two players, ADAMS and BAKER. With `rated` false
    // the hole ratings are all zero.
    league::writeFolder(dir,
                        {{.name = "LINKS",
                          .pars = league::kAllFours,
                          .hcpHoles = rated ? league::kRatedInOrder : std::array<std::int16_t, 18>{},
                          .slopes = {113, 113, 113}}},
                        {{"ADAMS", 1, 0.0f, 10}, {"BAKER", 1, 0.0f, 10}});
}

// Reads record n back from the folder's league file.
teecard::PlayerRecord player(const std::filesystem::path& dir, int n) { return league::storedPlayer(dir, n); }

// Both nines add to 39, so the gross is 78.
const QString kCard = "5,4,3,6,4,5,3,4,5,4,3,5,6,4,5,3,4,5";

}  // namespace

// The competition is named in lower case while the file is LEAGUE.REC, and --fairways uses the =
// form. Both must be accepted.
TEST(CliScore, SavesACardAndClearsIt) {
    TempFolder dir;
    writeLeague(dir.path());
    CliRun r = cli({"score", "--data-folder", q(dir.path()), "--competition", "league.rec", "--record", "2",
                    "--holes", kCard, "--fairways=8", "--putts", "30"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
    teecard::PlayerRecord p = player(dir.path(), 2);
    EXPECT_EQ(p.HoleScores[0], 5);
    // The front nine is rated 1 to 9 on its own (the 9 scale): every hole a
    // stroke and the hole rated 1 a second. The back nine, rated 10 to 18,
    // is on the 18 scale: only the hole rated 10 gets one.
    EXPECT_EQ(p.NetHoles[0], 3);
    EXPECT_EQ(p.NetHoles[1], 3);
    EXPECT_EQ(p.NetHoles[9], 3);
    EXPECT_EQ(p.NetHoles[10], 3);
    EXPECT_EQ(p.Fairways, 8);
    EXPECT_EQ(p.Putts, 30);
    // The 11 strokes (ten on the front nine, one on the back) take 78 down to 67.
    EXPECT_NEAR(p.Gross, 78, 0.1);
    EXPECT_NEAR(p.Net, 67, 0.1);
    // Record 1 must stay as it was.
    EXPECT_EQ(player(dir.path(), 1).Gross, 0);

    // clear-score zeroes the hole scores, the gross and the fairways of record 2.
    r = cli({"clear-score", "--data-folder", q(dir.path()), "--competition", "LEAGUE.REC", "--record", "2"});
    ASSERT_EQ(r.code, 0) << r.err;
    p = player(dir.path(), 2);
    EXPECT_EQ(p.HoleScores[0], 0);
    EXPECT_EQ(p.Gross, 0);
    EXPECT_EQ(p.Fairways, 0);
}

// The total of 250 is stored as 200, and the net of 190 is worked from 200, not from 250.
TEST(CliScore, TotalOnlyIsCappedBeforeItsNet) {
    TempFolder dir;
    writeLeague(dir.path());
    CliRun r = cli({"score", "--data-folder", q(dir.path()), "--competition", "LEAGUE.REC", "--record", "1",
                    "--total", "250"});
    ASSERT_EQ(r.code, 0) << r.err;
    teecard::PlayerRecord p = player(dir.path(), 1);
    EXPECT_EQ(p.Gross, 200);
    EXPECT_EQ(p.Net, 190);
}

// Each refusal must exit 1 with its exact message and leave LEAGUE.REC byte for byte as it was.
// The cases are: a nine with a blank hole, an all-zero card, a record past the two players, and a
// negative record.
TEST(CliScore, RefusalsExitOneAndWriteNothing) {
    TempFolder dir;
    writeLeague(dir.path());
    std::string before = fileBytes(dir.path() / "LEAGUE.REC");
    struct Row {
        QStringList args;
        std::string err;
    } rows[] = {
        {{"--record", "1", "--holes", "5,4,3,6,0,5,3,4,5,0,0,0,0,0,0,0,0,0"}, "incomplete nine at hole 5\n"},
        {{"--record", "1", "--holes", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
         "no score to save: the total is empty\n"},
        {{"--record", "3", "--total", "80"}, "No record 3 in LEAGUE.REC\n"},
        {{"--record", "-1", "--total", "80"}, "No record -1 in LEAGUE.REC\n"},
    };
    for (const auto& row : rows) {
        CliRun r = cli(QStringList{"score", "--data-folder", q(dir.path()), "--competition", "LEAGUE.REC"} +
                       row.args);
        EXPECT_EQ(r.code, 1) << row.args.join(' ').toStdString();
        EXPECT_EQ(r.err, row.err);
        EXPECT_EQ(fileBytes(dir.path() / "LEAGUE.REC"), before);
    }
    // A missing file, a parent-folder path and a subfolder path are all refused. None may create
    // CUP.REC.
    for (const char* name : {"CUP.REC", "../LEAGUE.REC", "sub/LEAGUE.REC"}) {
        CliRun r = cli({"score", "--data-folder", q(dir.path()), "--competition", name, "--record", "1",
                        "--total", "80"});
        EXPECT_EQ(r.code, 1) << name;
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "CUP.REC"));
    }
    // A name reaching outside the folder gets this message.
    CliRun bad = cli({"score", "--data-folder", q(dir.path()), "--competition", "../x.rec", "--record", "1",
                      "--total", "80"});
    EXPECT_EQ(bad.err, "Bad Filename!\n");
}

// Usage errors (exit 2) are: both --total and --holes, neither, too few holes, a negative hole, a
// total or record that is not a number, and no --record. clear-score given --total is one too.
TEST(CliScore, UsageErrorsExitTwo) {
    TempFolder dir;
    writeLeague(dir.path());
    std::string before = fileBytes(dir.path() / "LEAGUE.REC");
    for (const QStringList& extra :
         {QStringList{"--record", "1", "--total", "80", "--holes", kCard}, QStringList{"--record", "1"},
          QStringList{"--record", "1", "--holes", "5,4,3"},
          QStringList{"--record", "1", "--holes", "5,4,3,6,4,5,3,4,5,4,3,5,6,4,5,3,4,-5"},
          QStringList{"--record", "1", "--total", "eighty"}, QStringList{"--record", "x", "--total", "80"},
          QStringList{"--total", "80"}}) {
        CliRun r =
            cli(QStringList{"score", "--data-folder", q(dir.path()), "--competition", "LEAGUE.REC"} + extra);
        EXPECT_EQ(r.code, 2) << extra.join(' ').toStdString();
    }
    CliRun r = cli({"clear-score", "--data-folder", q(dir.path()), "--competition", "LEAGUE.REC", "--record",
                    "1", "--total", "80"});
    EXPECT_EQ(r.code, 2);
    // None of these usage errors may change the league file.
    EXPECT_EQ(fileBytes(dir.path() / "LEAGUE.REC"), before);
}

// With the ratings left out, the warning is printed once per hole, 18 times, on stderr alone. The
// score is still saved and the exit code is 0.
TEST(CliScore, WarningsGoToStderrAndTheCommandGoesOn) {
    TempFolder dir;
    writeLeague(dir.path(), false);
    CliRun r = cli({"score", "--data-folder", q(dir.path()), "--competition", "LEAGUE.REC", "--record", "1",
                    "--holes", kCard});
    EXPECT_EQ(r.code, 0);
    std::string line = "Enter Course Hole Pars/Ratings First!\n";
    std::string all;
    for (int i = 0; i < 18; ++i) all += line;
    EXPECT_EQ(r.err, all);
    EXPECT_EQ(player(dir.path(), 1).HoleScores[17], 5);
}

// The Qt application object exists before any test starts the CLI with QProcess or reads files
// with QDir.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
