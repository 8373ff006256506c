// player add, edit, delete and list, run as a script would.

#include <gtest/gtest.h>

#include "core/data/conv.hpp"
#include "core/data/workspace.hpp"
#include "support/cli_run.hpp"
#include "support/file_bytes.hpp"
#include "support/league.hpp"
#include "support/must.hpp"
#include "support/temp_folder.hpp"

namespace {

// A course of total slope 123 as course 1, and a league whose one player
// carries it.
void writeLeague(const std::filesystem::path& dir) {
    // One course whose third slope figure, 123, is the one the course handicaps below go by. One
    // player, ADAMS, has a first history score of 80, so an edit can be shown to keep it.
    league::writeFolder(dir,
                        {{.name = "PINE",
                          .pars = league::kAllFours,
                          .hcpHoles = league::kRatedInOrder,
                          .slopes = {120, 125, 123}}},
                        {{"ADAMS JOHN", 1, 8.0f, 9, 1, 'Y'}},
                        [](teecard::PlayerRecord& p) { p.HistScores[0] = 80; });
}

struct League {
    League() { writeLeague(dir.path()); }
    CliRun run(const QStringList& args) {
        return cli(args + QStringList{"--data-folder", q(dir.path()), "--competition", "league.rec"});
    }
    teecard::PlayerRecord player(int n) { return league::storedPlayer(dir.path(), n); }
    int count() {
        // The file holds fixed-size records back to back, so its length divided by the record size
        // is the player count.
        return static_cast<int>(fileBytes(dir.path() / "LEAGUE.REC").size() / teecard::PlayerRecord::Size);
    }
    std::string file() { return fileBytes(dir.path() / "LEAGUE.REC"); }
    TempFolder dir;
};

}  // namespace

// The name is stored in capitals in Windows-1252, so é becomes É, byte 0xC9. The course handicap
// is the index x 123 / 113, rounded: 12.4 gives 13.497, stored as 13.
TEST(CliPlayer, AddEditListDelete) {
    League l;
    CliRun r = l.run(
        {"player", "add", "--name", "o'brién pat", "--index", "12.4", "--group", "3", "--in-play", "no"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
    teecard::PlayerRecord p = l.player(2);
    EXPECT_EQ(teecard::trimmed(p.Name), "O'BRI\xC9N PAT");  // capitals, Windows-1252
    EXPECT_EQ(p.HcIndex, 12.4f);
    EXPECT_EQ(p.CourseHandicap, 13);
    EXPECT_EQ(p.EscLimit, 7);
    EXPECT_EQ(p.Group, 3);
    EXPECT_EQ(p.InPlay, 'N');
    EXPECT_EQ(p.CourseNo, 1);  // the file's course

    // Only the given options change; the rest of the record stays.
    r = l.run({"player", "edit", "--record", "1", "--group=2"});
    ASSERT_EQ(r.code, 0) << r.err;
    p = l.player(1);
    EXPECT_EQ(teecard::trimmed(p.Name), "ADAMS JOHN");
    EXPECT_EQ(p.Group, 2);
    EXPECT_EQ(p.HcIndex, 8.0f);
    EXPECT_EQ(p.InPlay, 'Y');
    EXPECT_EQ(p.HistScores[0], 80);
    EXPECT_EQ(p.EscLimit, 0);  // the course handicap did not change
    // A new index recomputes the course handicap: 20 x 123 / 113 = 21.77, stored as 22.
    r = l.run({"player", "edit", "--record", "1", "--index", "20", "--name", "adams jack"});
    ASSERT_EQ(r.code, 0) << r.err;
    p = l.player(1);
    EXPECT_EQ(teecard::trimmed(p.Name), "ADAMS JACK");
    EXPECT_EQ(p.CourseHandicap, 22);
    EXPECT_EQ(p.EscLimit, 8);

    // The list prints the index in its shortest form, 20 or 12.4, and the name back in UTF-8.
    r = l.run({"player", "list"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "Record\tName\tHcIndex\tGroup\tInPlay\tCourseHandicap\n"
              "1\tADAMS JACK\t20\t2\tY\t22\n"
              "2\tO'BRIÉN PAT\t12.4\t3\tN\t13\n");

    // Deleting copies the file as it was to scores.bak and moves later records up, so the second
    // player becomes record 1.
    const std::string before = l.file();
    r = l.run({"player", "delete", "--record", "1"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(l.count(), 1);
    EXPECT_EQ(teecard::trimmed(l.player(1).Name), "O'BRI\xC9N PAT");
    EXPECT_EQ(fileBytes(l.dir.path() / "scores.bak"), before);
    // Deleting the last record leaves an empty file, whose listing is the heading row alone.
    r = l.run({"player", "delete", "--record", "1"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(l.count(), 0);
    EXPECT_EQ(l.run({"player", "list"}).out, "Record\tName\tHcIndex\tGroup\tInPlay\tCourseHandicap\n");
}

// ADAMS plus eleven added players make twelve. The thirteenth add exits 1 with this message and
// leaves the file byte for byte as it was.
TEST(CliPlayer, ThirteenthPlayerIsRefused) {
    League l;
    for (int n = 2; n <= 12; ++n)
        ASSERT_EQ(l.run({"player", "add", "--name", QStringLiteral("P%1").arg(n)}).code, 0);
    const std::string full = l.file();
    CliRun r = l.run({"player", "add", "--name", "P13"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "Maximum Players Reached\n");
    EXPECT_EQ(l.file(), full);
    EXPECT_EQ(l.count(), 12);
}

// Missing records, including 0 and -1, are refused with exit 1 and the same message. Names that
// are empty or start with a space, a digit or a dash are refused, as is an edit to a blank name.
// None of these writes the file or makes a scores.bak.
TEST(CliPlayer, RefusalsExitOneAndWriteNothing) {
    League l;
    const std::string before = l.file();
    struct Row {
        QStringList args;
        std::string err;
    } rows[] = {
        {{"player", "edit", "--record", "2", "--index", "5"}, "No record 2 in LEAGUE.REC\n"},
        {{"player", "edit", "--record", "0"}, "No record 0 in LEAGUE.REC\n"},
        {{"player", "delete", "--record", "2"}, "No record 2 in LEAGUE.REC\n"},
        {{"player", "delete", "--record", "-1"}, "No record -1 in LEAGUE.REC\n"},
    };
    for (const auto& row : rows) {
        CliRun r = l.run(row.args);
        EXPECT_EQ(r.code, 1) << row.args.join(' ').toStdString();
        EXPECT_EQ(r.err, row.err);
    }
    // Names the name box would not take as a player.
    for (const char* name : {"", " SMITH", "1", "-SMITH"}) {
        CliRun r = l.run({"player", "add", "--name", name});
        EXPECT_EQ(r.code, 1) << name;
        EXPECT_FALSE(r.err.empty());
    }
    CliRun r = l.run({"player", "edit", "--record", "1", "--name", " "});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(l.file(), before);
    EXPECT_FALSE(std::filesystem::exists(l.dir.path() / "scores.bak"));
}

// Each bad option exits 2 before anything is written. The cases are: no name; groups 0 and 5; an
// index that is a word, in exponent form, or outside -10 to 54 (54.1, -10.01 and far larger
// values); an in-play value other than yes or no; --record on add; edit without --record; and
// delete with --name.
TEST(CliPlayer, UsageErrorsExitTwo) {
    League l;
    const std::string before = l.file();
    for (const QStringList& args :
         {QStringList{"player", "add"}, QStringList{"player", "add", "--name", "X", "--group", "5"},
          QStringList{"player", "add", "--name", "X", "--group", "0"},
          QStringList{"player", "add", "--name", "X", "--index", "twelve"},
          QStringList{"player", "add", "--name", "X", "--index", "1e3"},
          QStringList{"player", "add", "--name", "X", "--index", "54.1"},
          QStringList{"player", "add", "--name", "X", "--index", "-10.01"},
          QStringList{"player", "add", "--name", "X", "--index", "99999"},
          QStringList{"player", "edit", "--record", "1", "--index", "-40000"},
          QStringList{"player", "add", "--name", "X", "--in-play", "maybe"},
          QStringList{"player", "add", "--name", "X", "--record", "1"},
          QStringList{"player", "edit", "--index", "5"},
          QStringList{"player", "delete", "--record", "1", "--name", "X"}}) {
        CliRun r = l.run(args);
        EXPECT_EQ(r.code, 2) << args.join(' ').toStdString();
    }
    EXPECT_EQ(l.file(), before);
}

// A competition created on an empty folder has no course. A new player gets course 0 and course
// handicap 0, while the index, negative here, is stored as given.
TEST(CliPlayer, AnEmptyLeagueHasNoCourseYet) {
    TempFolder dir;
    {
        teecard::Workspace ws;
        must(ws.openfiles(dir.path()));
        must(ws.opencompetition("CUP.REC"));
    }
    CliRun r = cli({"player", "add", "--data-folder", q(dir.path()), "--competition", "CUP.REC", "--name",
                    "x", "--index", "-1.5"});
    ASSERT_EQ(r.code, 0) << r.err;
    teecard::Workspace ws;
    ws.setDataFolder(dir.path());
    must(ws.opencompetition("CUP.REC"));
    ASSERT_TRUE(ws.readplayer(1));
    EXPECT_EQ(ws.currentPlayer().CourseNo, 0);
    EXPECT_EQ(ws.currentPlayer().CourseHandicap, 0);  // no slope to go by
    EXPECT_EQ(ws.currentPlayer().HcIndex, -1.5f);
    EXPECT_EQ(ws.currentPlayer().EscLimit, 2);
}

// A new player takes the course number from the record already in the file, here 5, though no
// course setting 5 exists. With no slope, its course handicap is 0.
TEST(CliPlayer, ANewPlayerCarriesTheFilesCourseEvenWhenItsSettingIsGone) {
    League l;
    {
        teecard::Workspace ws;
        must(ws.openfiles(l.dir.path()));
        must(ws.opencompetition("LEAGUE.REC"));
        must(ws.readplayer(1));
        ws.currentPlayer().CourseNo = 5;  // a setting deleted behind the file's back
        must(ws.writeback());
    }
    CliRun r = l.run({"player", "add", "--name", "baker sue", "--index", "10"});
    ASSERT_EQ(r.code, 0) << r.err;
    teecard::PlayerRecord p = l.player(2);
    EXPECT_EQ(p.CourseNo, 5);
    EXPECT_EQ(p.CourseHandicap, 0);  // no setting, no slope to go by
    // Scoring goes on against no pars, with the window's warning.
    r = l.run({"score", "--record", "2", "--total", "85"});
    // Scoring such a player still succeeds and stores the gross.
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(l.player(2).Gross, 85);
}

TEST(CliPlayer, IndexFromMinusTenToFiftyFour) {
    League l;
    for (const char* index : {"54", "-10", "54.0"}) {
        CliRun r = l.run({"player", "add", "--name", "EDGE", "--index", index});
        EXPECT_EQ(r.code, 0) << index << ": " << r.err;
    }
    EXPECT_EQ(l.player(2).HcIndex, 54.0f);
    EXPECT_EQ(l.player(2).CourseHandicap, 59);
    EXPECT_EQ(l.player(3).HcIndex, -10.0f);

    // An index out of range in the file must be put right before the player
    // can be changed, as on the roster.
    teecard::Workspace ws;
    ws.setDataFolder(l.dir.path());
    must(ws.opencompetition("LEAGUE.REC"));
    must(ws.readplayer(1));
    // An index of 60 is written straight through the workspace, past the command's range check.
    ws.currentPlayer().HcIndex = 60;
    must(ws.writeplayer(1));
    ws.closefiles();
    const std::string before = l.file();
    // An edit that keeps the bad index is refused whole, even for an unrelated field, and the file
    // stays as it was. The same edit with a valid index is accepted.
    CliRun r = l.run({"player", "edit", "--record", "1", "--group", "2"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "Handicap Index must be between -10.0 and 54.0\n");
    EXPECT_EQ(l.file(), before);
    r = l.run({"player", "edit", "--record", "1", "--group", "2", "--index", "6.5"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(l.player(1).HcIndex, 6.5f);
}
