// Text the data files cannot hold, names longer than their fields and text
// fields of damaged files, through the built teecard-cli.

#include <gtest/gtest.h>

#include "core/data/workspace.hpp"
#include "core/models/settings_form.hpp"
#include "support/cli_run.hpp"
#include "support/file_bytes.hpp"
#include "support/league.hpp"
#include "support/must.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

namespace {

// Course 1 PINE and LEAGUE.REC with ADAMS on it.
void writeLeague(const std::filesystem::path& dir) {
    // The folder holds course 1, PINE, with three slopes, and LEAGUE.REC with one player, ADAMS,
    // as record 1.
    league::writeFolder(dir, {{.name = "PINE", .slopes = {120, 126, 123}}}, {{"ADAMS", 1}});
}

// Members are built in declaration order, so the temporary folder exists before the constructor
// body writes the league into it; ws is destroyed before the folder.
struct Folder {
    Folder() { writeLeague(dir.path()); }
    // Unlike settings_test, this adds --data-folder after the command words, so commands are
    // parsed with the option at the end.
    CliRun run(const QStringList& args) { return cli(args + QStringList{"--data-folder", q(dir.path())}); }
    Workspace& open() {
        // must stops the test if opening fails, so callers may use the returned workspace
        // directly.
        must(ws.openfiles(dir.path()));
        must(ws.opencompetition("LEAGUE.REC"));
        return ws;
    }
    TempFolder dir;
    Workspace ws;
};

}  // namespace

// Each row puts characters with no Windows-1252 code, including one outside the 16-bit range, into
// a different option, and names the option the error must begin with.
TEST(CliText, CharactersWithoutAWindows1252CodeAreUsageErrors) {
    struct Row {
        QStringList args;
        std::string option;
    } rows[] = {
        {{"player", "add", "--competition", "LEAGUE.REC", "--name", "\u0416UKOV"}, "--name"},
        {{"player", "edit", "--competition", "LEAGUE.REC", "--record", "1", "--name", "LI \u674E"}, "--name"},
        {{"course", "add", "--name", "\u65E5\u672C COURSE"}, "--name"},
        {{"settings", "set", "title", "CLUB \u2603"}, "title"},
        {{"settings", "set", "show-tips", "N", "title", "\U0001F3CC CLUB"}, "title"},
        {{"new-competition", "\u65E5\u672C"}, "new-competition NAME"},
        {{"player", "list", "--competition", "\u041B\u0418\u0413\u0410.REC"}, "--competition"},
        {{"attach", "--competition", "\u041B\u0418\u0413\u0410.REC", "--course", "1"}, "--competition"},
    };
    for (const Row& row : rows) {
        // Refused before the start-up step: not even the data files are made.
        TempFolder empty;
        CliRun r = cli(row.args + QStringList{"--data-folder", q(empty.path())});
        const std::string what = row.args.join(' ').toStdString();
        EXPECT_EQ(r.code, 2) << what;
        // rfind with position 0 only matches at the start, so this checks that the error begins
        // with the option name and ": ".
        EXPECT_EQ(r.err.rfind(row.option + ": ", 0), 0u) << what << ": " << r.err;
        EXPECT_NE(r.err.find("cannot hold"), std::string::npos) << what;
        EXPECT_TRUE(filesIn(empty.path()).isEmpty()) << what;
    }
    // The same characters have nothing to do with a file left as it was.
    Folder f;
    const std::string league = fileBytes(f.dir.path() / "LEAGUE.REC");
    EXPECT_EQ(f.run({"player", "add", "--competition", "LEAGUE.REC", "--name", "\u0416UKOV"}).code, 2);
    EXPECT_EQ(fileBytes(f.dir.path() / "LEAGUE.REC"), league);
}

TEST(CliText, NamesLongerThanTheirFieldAreCutAndSaid) {
    Folder f;
    // Thirty characters: three more than a player name holds and five more than a course name.
    const QString thirty = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123");
    CliRun r = f.run({"player", "add", "--competition", "LEAGUE.REC", "--name", thirty});
    ASSERT_EQ(r.code, 0) << r.err;
    // Player names are stored in capitals, so the report shows the cut name uppercased.
    EXPECT_EQ(r.err, "Name cut to 27 characters: \"ABCDEFGHIJKLMNOPQRSTUVWXYZ0\"\n");
    // Blanks after the name are not counted, but the thirty characters before them still need
    // cutting, so the message appears again.
    r = f.run({"player", "edit", "--competition", "LEAGUE.REC", "--record", "1", "--name", thirty + "   "});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "Name cut to 27 characters: \"ABCDEFGHIJKLMNOPQRSTUVWXYZ0\"\n");
    // A name that fits, blanks after it included, says nothing.
    r = f.run({"player", "add", "--competition", "LEAGUE.REC", "--name", thirty.left(27) + "   "});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");

    // The course gets record 2 after PINE; é is uppercased to É and counts as one of the 25
    // characters.
    r = f.run({"course", "add", "--name", "\u00e9" + thirty});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "Name cut to 25 characters: \"\u00c9ABCDEFGHIJKLMNOPQRSTUVWX\"\n");

    const QString title = QStringLiteral("The Royal and Ancient Golf Club of St Andrews");
    r = f.run({"settings", "set", "title", title});
    ASSERT_EQ(r.code, 0) << r.err;
    // The title is not uppercased; its cut leaves 32 characters, the last of them a blank.
    EXPECT_EQ(r.err, "Title cut to 32 characters: \"The Royal and Ancient Golf Club \"\n");

    Workspace& ws = f.open();
    // Record 1 is ADAMS after the edit and records 2 and 3 are the two adds; all three hold the
    // same 27 bytes.
    ASSERT_EQ(ws.playercount(), 3);
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(ws.readplayer(n));
        EXPECT_EQ(raw(ws.currentPlayer().Name), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0") << n;
    }
    ASSERT_TRUE(ws.readcourse(2));
    EXPECT_EQ(raw(ws.currentCourse().CourseName),
              "\xC9"
              "ABCDEFGHIJKLMNOPQRSTUVWX");
    // titleText returns the stored title without the blank that ends the 32 characters.
    EXPECT_EQ(titleText(ws.settings().OwnerTitle), "The Royal and Ancient Golf Club");
}

TEST(CliText, ZeroBytesOfADamagedFileShowAsBlanks) {
    Folder f;
    {
        Workspace& ws = f.open();
        ws.currentCourse() = CourseRecord{};  // a setting never written: its name is all zero bytes
        must(ws.writecourse(2));
        must(ws.readplayer(1));
        // Player 1's name field is filled with zero bytes, and then a zero byte is placed inside
        // the name itself.
        ws.currentPlayer().Name.fill('\0');
        const std::string name("AD\0AMS", 6);
        std::copy(name.begin(), name.end(), ws.currentPlayer().Name.begin());
        must(ws.writeplayer(1));
        ws.closefiles();
    }
    CliRun courses = f.run({"course", "list"});
    ASSERT_EQ(courses.code, 0) << courses.err;
    // Each line is the name padded to 45 columns, then the record number; the all-zero name shows
    // as 45 blanks, and course 2 is listed before PINE.
    EXPECT_EQ(courses.out, std::string(45, ' ') + " 2\n" + "PINE" + std::string(41, ' ') + " 1\n");
    CliRun players = f.run({"player", "list", "--competition", "LEAGUE.REC"});
    ASSERT_EQ(players.code, 0) << players.err;
    // The zero byte inside the name shows as a blank, giving "AD AMS".
    EXPECT_EQ(players.out, "Record\tName\tHcIndex\tGroup\tInPlay\tCourseHandicap\n1\tAD AMS\t0\t0\tN\t0\n");
    CliRun status = f.run({"status"});
    ASSERT_EQ(status.code, 0) << status.err;
    // None of the three outputs, status included, contains a zero byte.
    for (const CliRun* r : {&courses, &players, &status})
        EXPECT_EQ(r->out.find('\0'), std::string::npos) << r->out;
}
