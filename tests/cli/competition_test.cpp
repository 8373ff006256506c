// new-competition and attach, run as a script would.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "core/data/workspace.hpp"
#include "support/cli_run.hpp"
#include "support/file_bytes.hpp"
#include "support/league.hpp"
#include "support/must.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

namespace {

// A data folder with course settings PINE (slope 123) and OAK (slope 130);
// with `players`, LEAGUE.REC holds ADAMS (index 10.0, CH 11) and BAKER (no
// index, CH 7) on course 1.
void writeFolder(const std::filesystem::path& dir, bool players) {
    league::writeFolder(dir,
                        {{.name = "PINE", .slopes = {0, 0, 123}}, {.name = "OAK", .slopes = {0, 0, 130}}},
                        players ? std::vector<league::Player>{{"ADAMS", 1, 10.0f, 11}, {"BAKER", 1, 0.0f, 7}}
                                : std::vector<league::Player>{});
}

PlayerRecord stored(const std::filesystem::path& dir, int n) { return league::storedPlayer(dir, n); }

}  // namespace

// Each case pairs a typed name with the file it must make: letters are upper-cased, a base longer
// than eight is cut to eight (LONGNAME12 gives LONGNAME.REC), a trailing dot is dropped, and any
// extension becomes .REC.
TEST(CliNewCompetition, NamesFollowTheNamingRules) {
    const std::pair<const char*, const char*> cases[] = {
        {"league", "LEAGUE.REC"}, {"LONGNAME12", "LONGNAME.REC"}, {"CLUB.", "CLUB.REC"},
        {"CUP.TXT", "CUP.REC"},   {"cup.rec", "CUP.REC"},
    };
    for (const auto& [typed, made] : cases) {
        // A fresh folder for each case, so the file made by one case cannot turn the next into a
        // "Filename In Use" refusal.
        TempFolder dir;
        writeFolder(dir.path(), false);
        CliRun r = cli({"--data-folder", q(dir.path()), "new-competition", typed});
        EXPECT_EQ(r.code, 0) << typed << ": " << r.err;
        // The made name is the only output, one line, so a script can capture it.
        EXPECT_EQ(r.out, std::string(made) + "\n");
        EXPECT_EQ(r.err, "");
        QStringList want{"Courses.fpl", QString::fromLatin1(made), "Settings.fpl"};
        want.sort();
        // Only the new competition file is added beside the two settings files; the list is sorted
        // so the expectation does not depend on where the made name falls.
        EXPECT_EQ(filesIn(dir.path()), want);
        // A new competition holds no player records yet.
        EXPECT_EQ(std::filesystem::file_size(dir.path() / made), 0u);
    }
}

TEST(CliNewCompetition, RefusalsMakeNothing) {
    TempFolder dir;
    writeFolder(dir.path(), true);
    // Kept so the end of the test can show that no refusal touched the existing competition.
    const std::string league = fileBytes(dir.path() / "LEAGUE.REC");
    struct Case {
        const char* typed;
        const char* err;  // nullptr: any short description
    };
    // "League" and "league.txt" both come out as LEAGUE.REC, so they collide with the file already
    // there. VERYLONGNAME.TXT is refused even though a long name without an extension is cut to
    // eight.
    const Case cases[] = {
        {"League", "Filename In Use\n"}, {"league.txt", "Filename In Use\n"},
        {"a/b", "Bad Filename!\n"},      {"VERYLONGNAME.TXT", "Bad Filename!\n"},
        {"CU?P", "Bad Filename!\n"},     {"C*P.REC", "Bad Filename!\n"},
        {"CUP?.TXT", "Bad Filename!\n"}, {"..", nullptr},  // not a name: the window only beeps
    };
    for (const Case& c : cases) {
        CliRun r = cli({"--data-folder", q(dir.path()), "new-competition", c.typed});
        // A refused name exits 1 with nothing on stdout; the wrong word counts below are usage
        // errors and exit 2.
        EXPECT_EQ(r.code, 1) << c.typed;
        EXPECT_EQ(r.out, "") << c.typed;
        if (c.err)
            EXPECT_EQ(r.err, c.err);
        else
            EXPECT_FALSE(r.err.empty());
    }
    // No case, accepted or refused, may leave a new file behind.
    EXPECT_EQ(filesIn(dir.path()), (QStringList{"Courses.fpl", "LEAGUE.REC", "Settings.fpl"}));
    EXPECT_EQ(fileBytes(dir.path() / "LEAGUE.REC"), league);

    EXPECT_EQ(cli({"--data-folder", q(dir.path()), "new-competition"}).code, 2);
    EXPECT_EQ(cli({"--data-folder", q(dir.path()), "new-competition", "a", "b"}).code, 2);

    // The window opens only when a course setting exists.
    TempFolder bare;
    // The checks show the two settings files are in the bare folder after the run, but no CUP.REC.
    CliRun r = cli({"--data-folder", q(bare.path()), "new-competition", "cup"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "Enter Course Rating First\n");
    EXPECT_EQ(filesIn(bare.path()), (QStringList{"Courses.fpl", "Settings.fpl"}));
}

TEST(CliAttach, WritesTheCourseIntoEveryRecord) {
    TempFolder dir;
    writeFolder(dir.path(), true);
    // The competition is named in lower case and still finds LEAGUE.REC; course 2 is OAK, slope
    // 130.
    CliRun r =
        cli({"--data-folder", q(dir.path()), "attach", "--competition", "league.rec", "--course", "2"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    // Every record moves to the new setting, and the handicap is worked out again from OAK's
    // slope.
    EXPECT_EQ(stored(dir.path(), 1).CourseNo, 2);
    EXPECT_EQ(stored(dir.path(), 1).CourseHandicap, 12);  // 130 × 10.0 / 113 = 11.5
    EXPECT_EQ(stored(dir.path(), 2).CourseNo, 2);
    EXPECT_EQ(stored(dir.path(), 2).CourseHandicap, 7);  // no index: kept
}

TEST(CliAttach, RefusalsChangeNothing) {
    TempFolder dir;
    writeFolder(dir.path(), true);
    const std::string league = fileBytes(dir.path() / "LEAGUE.REC");
    const QString folder = q(dir.path());
    // 0 and -1 are below the first setting, and 3 is past the two that exist.
    for (const char* course : {"0", "3", "-1"}) {
        CliRun r =
            cli({"--data-folder", folder, "attach", "--competition", "LEAGUE.REC", "--course", course});
        EXPECT_EQ(r.code, 1) << course;
        EXPECT_FALSE(r.err.empty());
    }
    // A well-formed name with no file behind it is "File Not Found!", while a name with a path
    // part is refused as a bad name before any lookup.
    CliRun missing = cli({"--data-folder", folder, "attach", "--competition", "CUP.REC", "--course", "1"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.err, "File Not Found!\n");
    CliRun path = cli({"--data-folder", folder, "attach", "--competition", "../LEAGUE.REC", "--course", "1"});
    EXPECT_EQ(path.code, 1);
    EXPECT_EQ(path.err, "Bad Filename!\n");
    // Either option missing is a usage error, exit 2.
    EXPECT_EQ(cli({"--data-folder", folder, "attach", "--competition", "LEAGUE.REC"}).code, 2);
    EXPECT_EQ(cli({"--data-folder", folder, "attach", "--course", "1"}).code, 2);
    // After every refusal the competition bytes and the folder listing are exactly as before.
    EXPECT_EQ(fileBytes(dir.path() / "LEAGUE.REC"), league);
    EXPECT_EQ(filesIn(dir.path()), (QStringList{"Courses.fpl", "LEAGUE.REC", "Settings.fpl"}));
}

// With no records there is nothing to change: attach still succeeds, and the file stays at zero
// bytes.
TEST(CliAttach, AnEmptyCompetitionFileKeepsNoCourse) {
    TempFolder dir;
    writeFolder(dir.path(), false);
    CliRun made = cli({"--data-folder", q(dir.path()), "new-competition", "cup"});
    ASSERT_EQ(made.code, 0) << made.err;
    CliRun r = cli({"--data-folder", q(dir.path()), "attach", "--competition", "CUP.REC", "--course", "1"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "CUP.REC"), 0u);
}

TEST(CliCompetitionOption, OnlyRecFilesOfTheDataFolderAreOpened) {
    TempFolder top;
    // The data folder sits inside top, so "../x.REC" names a real file just outside it.
    const std::filesystem::path dir = top.path() / "data";
    std::filesystem::create_directory(dir);
    writeFolder(dir, true);
    // Decoys a loose match might open: a .bak file, a .TXT with the LEAGUE base, and a file named
    // only ".REC".
    for (const auto& [name, bytes] :
         {std::pair{"scores.bak", "old league"}, std::pair{"LEAGUE.TXT", "notes"}, std::pair{".REC", "x"}})
        std::ofstream(dir / name, std::ios::binary) << bytes;
    std::ofstream(top.path() / "x.REC", std::ios::binary) << "";
    // Every regular file under top is snapshotted, including x.REC outside the data folder, so the
    // final comparison proves nothing anywhere was written.
    auto everything = [&] {
        std::map<std::string, std::string> files;
        for (const auto& e : std::filesystem::recursive_directory_iterator(top.path()))
            if (e.is_regular_file()) files[e.path().string()] = fileBytes(e.path());
        return files;
    };
    const auto before = everything();

    struct Case {
        const char* name;
        std::string err;
    };
    // ".teecard.lock" is never written here, yet it gets the same message as the files that exist,
    // so the name alone decides the refusal. "settings.FPL" shows that case does not help.
    const Case cases[] = {
        {"Courses.fpl", "Courses.fpl is not a competition file"},
        {"Settings.fpl", "Settings.fpl is not a competition file"},
        {"settings.FPL", "settings.FPL is not a competition file"},
        {".teecard.lock", ".teecard.lock is not a competition file"},
        {"scores.bak", "scores.bak is not a competition file"},
        {"LEAGUE.TXT", "LEAGUE.TXT is not a competition file"},
        {".REC", ".REC is not a competition file"},
        {"../x.REC", "Bad Filename!"},
    };
    // Four commands that each take --competition; every case is tried against each, 32 runs in
    // all.
    const QStringList commands[] = {
        {"player", "add", "--name", "SMITH"},
        {"player", "list"},
        {"score", "--record", "1", "--total", "80"},
        {"attach", "--course", "2"},
    };
    for (const Case& c : cases) {
        for (const QStringList& command : commands) {
            // The folder and competition options come after the command words.
            CliRun r = cli(command + QStringList{"--data-folder", q(dir), "--competition", c.name});
            const std::string what = command.join(' ').toStdString() + " " + c.name;
            EXPECT_EQ(r.code, 1) << what;
            // rfind at position 0 checks that stderr begins with the expected message.
            EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << what << ": " << r.err;
            // No player data from the real competition may be printed on a refused run.
            EXPECT_EQ(r.out.find("ADAMS"), std::string::npos) << what;
        }
    }
    EXPECT_EQ(everything(), before);

    // The competition file itself, in any case.
    for (const char* name : {"league.rec", "LEAGUE.REC"}) {
        CliRun r = cli({"player", "list", "--data-folder", q(dir), "--competition", name});
        EXPECT_EQ(r.code, 0) << name << ": " << r.err;
        EXPECT_NE(r.out.find("ADAMS"), std::string::npos);
    }
}
