/*
 * Tests for the season record. addSeasonGame rounds a player's current round values into a
 * numbered game slot and adds them to the running totals, and it rejects slots outside the range.
 * clearSeason zeroes the slots and the totals. closeRoundRecord copies one round into the history
 * and the season before it empties the round. closeRound does this across a workspace and raises
 * the games count, and an injected write fault shows that a failed close leaves the files and the
 * settings as they were.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "core/data/file_io.hpp"
#include "core/models/round_close.hpp"
#include "core/scoring/season.hpp"
#include "support/folder_files.hpp"
#include "support/sample_league.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

TEST(Season, AGameFillsItsSlotAndTheTotals) {
    PlayerRecord p = emptyPlayer();
    p.Gross = 86.04;  // 86 strokes with the tie-break fraction
    p.Net = 72.5;
    p.Putts = 31;
    p.CallawayNet = 74.5;
    p.HiddenHoleNet = 75.4;
    p.QuotaPointsGross = 20;
    p.QuotaPointsNet = 33;
    // Slot 0 is the first game slot, and a true return means the slot was filled.
    ASSERT_TRUE(addSeasonGame(p, 0));
    p.Gross = 80;
    p.Net = 70;
    ASSERT_TRUE(addSeasonGame(p, 25));
    // The fraction is dropped: 86.04 is stored as 86.
    EXPECT_EQ(p.SeasonGross[0], 86);
    EXPECT_EQ(p.SeasonNet[0], 72);  // halves to even
    EXPECT_EQ(p.SeasonPutts[0], 31);
    // 74.5 rounds to 74, halving to even as the net does.
    EXPECT_EQ(p.SeasonCallaway[0], 74);
    EXPECT_EQ(p.SeasonHiddenHole[0], 75);
    EXPECT_EQ(p.SeasonQuotaNet[0], 33);
    EXPECT_EQ(p.SeasonGross[25], 80);
    // Totals add the rounded values: 86 + 80 = 166, and 72 + 70 = 142 on the next line.
    EXPECT_EQ(p.SeasonGrossTotal, 166);
    EXPECT_EQ(p.SeasonNetTotal, 142);
    // Putts were not changed for the second game, so 31 + 31 = 62.
    EXPECT_EQ(p.SeasonPuttsTotal, 62);
    // QuotaPointsGross stayed 20 for both games, giving 40.
    EXPECT_EQ(p.SeasonQuotaGrossTotal, 40);
    EXPECT_FALSE(addSeasonGame(p, 26));
    EXPECT_FALSE(addSeasonGame(p, -1));
    EXPECT_EQ(p.SeasonGrossTotal, 166);
}

TEST(Season, ClearingEmptiesEverySlotAndTotal) {
    PlayerRecord p = emptyPlayer();
    p.Gross = 80;
    p.Putts = 30;
    // Fills every slot. The return values are ignored because each index is in range.
    for (int k = 0; k < kSeasonGames; ++k) addSeasonGame(p, k);
    clearSeason(p);
    // A reference player with the same round values, whose season arrays are the untouched ones
    // that the cleared player must match.
    PlayerRecord empty = emptyPlayer();
    empty.Gross = 80;
    empty.Putts = 30;
    EXPECT_EQ(p.SeasonGross, empty.SeasonGross);
    EXPECT_EQ(p.SeasonGrossTotal, 0);
    EXPECT_EQ(p.SeasonPutts, empty.SeasonPutts);
    EXPECT_EQ(p.SeasonPuttsTotal, 0);
    EXPECT_EQ(p.SeasonQuotaNetTotal, 0);
}

TEST(Season, ClosingARoundReadsTheRoundBeforeEmptyingIt) {
    CourseRecord course{};
    course.Ratings[2] = 72.0f;
    course.Slopes[2] = 113;
    for (int i = 0; i < 18; ++i) course.Pars[i] = 4;
    PlayerRecord p = emptyPlayer();
    for (int i = 0; i < 18; ++i) p.HoleScores[i] = 5;
    // 89.95 must round to 90 and 79.9 to 80 in both the history and the season slot.
    p.Gross = 89.95;
    p.Net = 79.9;
    p.Putts = 33;
    p.CourseHandicap = 10;
    p.EscLimit = 7;
    CloseRound how;
    how.calcHandicaps = true;
    how.clearScores = true;
    // Season slot 3 receives the round; the date becomes the history entry's text.
    how.slot = 3;
    how.day = {2026, 12, 13};
    closeRoundRecord(p, course, how);
    EXPECT_EQ(p.Games, 1);
    EXPECT_EQ(p.HistScores[0], 90);
    // The date is stored as month-day-two-digit-year text, padded, so it is trimmed before
    // comparing.
    EXPECT_EQ(trimmed(p.HistDates[0]), "12-13-26");
    EXPECT_EQ(p.HistPutts[0], 33);
    EXPECT_EQ(p.SeasonGross[3], 90);
    EXPECT_EQ(p.SeasonNet[3], 80);
    EXPECT_EQ(p.SeasonPutts[3], 33);  // the season took them before the history emptied them
    // clearScores empties the putts, the hole scores and the gross.
    EXPECT_EQ(p.Putts, 0);
    EXPECT_EQ(p.HoleScores[0], 0);
    EXPECT_EQ(p.Gross, 0);
}

// Closing a round closes every player's record and counts the game; a write
// that fails leaves both files as they were.
TEST(Season, ClosingARoundClosesEveryRecordAndCountsTheGame) {
    // The same setup runs twice: once clean, and once with the first write failing.
    for (bool failing : {false, true}) {
        TempFolder dir;
        Workspace ws;
        must(ws.openfiles(dir.path()));
        writeSampleLeague(ws, true);
        for (int n = 1; n <= 4; ++n) {  // the file counts 3 games
            PlayerRecord p = must(ws.playerRecord(n));
            // SeasonGames in each record starts at 4 while the settings count 3. After the close,
            // each has gone up by one on its own.
            p.SeasonGames = 4;
            must(ws.writePlayerRecord(n, p));
        }
        ws.settings().GamesCount = 3;
        must(ws.writesettings());
        // A snapshot of the folder's files, compared after the close to prove a failed close wrote
        // nothing.
        FolderFiles before;
        addFolderFiles(before, dir.path());
        CloseRound how;
        how.clearScores = true;
        // The first write operation fails with ENOSPC, so closeRound must stop before changing any
        // file.
        if (failing) fileio::failNth(fileio::Op::Write, 1, ENOSPC);
        const Status s = closeRound(ws, how);
        // The faults are cleared before reading back, so the checks' own file access works
        // normally.
        fileio::clearFaults();
        FolderFiles now;
        addFolderFiles(now, dir.path());
        if (failing) {
            EXPECT_FALSE(s.ok);
            EXPECT_TRUE(now == before);
            // On failure, the count held in memory also stays at 3.
            EXPECT_EQ(ws.settings().GamesCount, 3);
            continue;
        }
        ASSERT_TRUE(s.ok) << s.message;
        EXPECT_FALSE(now == before);
        EXPECT_EQ(ws.settings().GamesCount, 4);
        // Rereading the settings from disk confirms that the raised count was written, not only
        // set in memory.
        ASSERT_TRUE(ws.readsettings());
        EXPECT_EQ(ws.settings().GamesCount, 4);
        ASSERT_EQ(ws.playercount(), 4);
        for (int n = 1; n <= 4; ++n) {
            const Result<PlayerRecord> p = ws.playerRecord(n);
            ASSERT_TRUE(p) << n;
            EXPECT_EQ(p->Gross, 0) << n;
            EXPECT_EQ(p->HoleScores[0], 0) << n;
            EXPECT_EQ(p->SeasonGames, 5) << n;  // 4 games, carried in every record
        }
        // Adams's 78 went into game slot 3.
        EXPECT_EQ(ws.playerRecord(1)->SeasonGross[3], 78);
        // The total equals the one game just added, so Adams's season held no earlier scores.
        EXPECT_EQ(ws.playerRecord(1)->SeasonGrossTotal, 78);
    }
}
