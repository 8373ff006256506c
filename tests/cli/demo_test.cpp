// The sample league, and the command line's handling of negative numbers.

#include <gtest/gtest.h>

#include "core/data/workspace.hpp"
#include "support/cli_run.hpp"
#include "support/must.hpp"
#include "support/temp_folder.hpp"

TEST(CliDemo, WritesASampleLeagueIntoAnEmptyFolder) {
    TempFolder dir;
    CliRun r = cli({"demo", "--data-folder", q(dir.path())});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The last of its closes is kept, as every close is, to be undone.
    EXPECT_EQ(filesIn(dir.path()),
              (QStringList{".lastclose.bak", "Courses.fpl", "LEAGUE.REC", "Settings.fpl"}));

    teecard::Workspace ws;
    must(ws.openfiles(dir.path()));
    EXPECT_EQ(ws.coursecount(), 2);
    EXPECT_EQ(ws.settings().GamesCount, 8);
    EXPECT_EQ(ws.settings().CalcHandicaps, 'Y');
    must(ws.opencompetition("LEAGUE.REC"));
    ASSERT_EQ(ws.playercount(), 12);
    int groups[5] = {};
    for (int n = 1; n <= 12; ++n) {
        ASSERT_TRUE(ws.readplayer(n));
        ++groups[ws.currentPlayer().Group];
        EXPECT_GT(ws.currentPlayer().CourseNo, 0);
        EXPECT_GT(ws.currentPlayer().Games, 0);
        EXPECT_GT(ws.currentPlayer().SeasonGrossTotal, 0);
        EXPECT_EQ(ws.currentPlayer().Gross > 0, n <= 9) << n;  // nine cards of today's round are in
    }
    EXPECT_EQ(groups[1], 4);
    EXPECT_EQ(groups[2], 4);
    EXPECT_EQ(groups[3], 4);

    // A second run would mix two leagues: refused, nothing changed.
    CliRun again = cli({"demo", "--data-folder", q(dir.path())});
    EXPECT_EQ(again.code, 1);
    EXPECT_FALSE(again.err.empty());
}

TEST(CliDemo, NegativeNumbersAreValuesNotOptions) {
    TempFolder dir;
    CliRun r = cli({"settings", "set", "--data-folder", q(dir.path()), "hh-multiplier", "-2.5"});
    ASSERT_EQ(r.code, 0) << r.err;
    CliRun shown = cli({"settings", "show", "--data-folder", q(dir.path())});
    EXPECT_NE(shown.out.find("hh-multiplier -2.5\n"), std::string::npos) << shown.out;
    CliRun bad = cli({"status", "--data-folder", q(dir.path()), "-7"});
    EXPECT_EQ(bad.code, 2);
}
