#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <optional>
#include <string>

#include "core/data/file_io.hpp"
#include "core/data/workspace.hpp"
#include "core/models/clear_update.hpp"
#include "core/models/dialogs.hpp"
#include "core/models/round_close.hpp"
#include "core/results/callaway.hpp"
#include "core/results/player_snapshot.hpp"
#include "core/results/quota.hpp"
#include "core/results/ranking.hpp"
#include "core/results/report_choice.hpp"
#include "support/folder_files.hpp"
#include "support/must.hpp"
#include "support/sample_league.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

namespace {

using Outcome = ClearUpdate::Outcome;

// The sample league (LEAGUE.REC, Adams's 78 entered) beside a second file,
// SENIORS.REC, whose two players have a round of 95 and none.
struct TwoFiles {
    TwoFiles() {
        must(ws.openfiles(dir.path()));
        writeSampleCloseRound(ws, 13, 'N');
        league::writePlayers(ws, "SENIORS.REC",
                             {{"EVANS BOB", 1, 20.0f, 21, 1, 'Y'}, {"FOSTER JIM", 1, 24.0f, 25, 1, 'Y'}},
                             [](PlayerRecord& p) {
                                 if (trimmed(p.Name) != "EVANS BOB") return;
                                 for (int h = 0; h < 18; ++h) p.HoleScores[std::size_t(h)] = kSampleRound[h];
                                 p.HoleScores[0] += 17;
                                 p.Gross = 95;
                                 p.Net = 74;
                             });
        open("LEAGUE.REC");
    }
    void open(const std::string& file) {
        must(ws.loadCompetition(file));
        ws.setCurrentCourseNo(1);
        must(ws.readcourse(1));
        must(adoptSeasonCount(ws));
    }
    Outcome close(bool update = true, bool clearSeason = false) {
        ClearUpdate c(ws, dialogs);
        c.open();
        c.updateSeason = update;
        c.clearScores = false;
        c.clearSeason = clearSeason;
        c.emptyRound = ClearUpdate::EmptyRound::Close;
        return c.cont().result;
    }
    PlayerRecord stored(const std::string& file, int n) { return league::storedPlayer(dir.path(), n, file); }
    int settingsCount() {
        Workspace other;
        must(other.openfiles(dir.path()));
        return other.settings().GamesCount;
    }

    TempFolder dir;
    Workspace ws;
    ScriptedDialogs dialogs;
};

}  // namespace

// One round of SENIORS.REC took the men's slot 14, and clearing its season
// reset the men's count so that their next game overwrote game 1.
TEST(RoundClose, EachCompetitionFileCountsItsOwnSeason) {
    TwoFiles f;
    ASSERT_EQ(f.close(), Outcome::Closed);  // LEAGUE game 14
    EXPECT_EQ(f.stored("LEAGUE.REC", 1).SeasonGross[13], 78);

    f.open("SENIORS.REC");
    EXPECT_EQ(f.settingsCount(), 14);       // the new file carries no count yet
    ASSERT_EQ(f.close(), Outcome::Closed);  // but its empty season starts at game 1
    const PlayerRecord evans = f.stored("SENIORS.REC", 1);
    EXPECT_EQ(evans.SeasonGross[0], 95);
    EXPECT_EQ(evans.SeasonGross[14], 0);
    EXPECT_EQ(evans.SeasonGames, 2);
    EXPECT_EQ(f.stored("SENIORS.REC", 2).SeasonGames, 2);
    EXPECT_EQ(f.settingsCount(), 1);

    // The seniors' season clear leaves the men's count alone.
    ASSERT_EQ(f.close(true, true), Outcome::Closed);
    EXPECT_EQ(f.stored("SENIORS.REC", 1).SeasonGames, 1);
    f.open("LEAGUE.REC");
    EXPECT_EQ(f.settingsCount(), 14);
    ASSERT_EQ(f.close(), Outcome::Closed);
    const PlayerRecord adams = f.stored("LEAGUE.REC", 1);
    EXPECT_EQ(adams.SeasonGross[0], 0);
    EXPECT_EQ(adams.SeasonGross[14], 78);
    EXPECT_EQ(adams.SeasonGrossTotal, 156);  // the total is the sum of the slots
    EXPECT_EQ(f.settingsCount(), 15);
}

TEST(RoundClose, TheSeasonIsFullByTheFilesOwnCount) {
    TwoFiles f;
    f.open("SENIORS.REC");
    PlayerRecord evans = f.stored("SENIORS.REC", 1);
    evans.SeasonGames = 27;  // 26 games
    must(f.ws.writePlayerRecord(1, evans));
    f.open("SENIORS.REC");
    EXPECT_EQ(f.close(), Outcome::SeasonFull);
    f.open("LEAGUE.REC");
    EXPECT_EQ(f.close(), Outcome::Closed);
    EXPECT_EQ(f.stored("LEAGUE.REC", 1).SeasonGross[13], 78);
}

// A file that never carried a count, with a season in it, goes on from the
// count it shared.
TEST(RoundClose, AFileWithoutItsOwnCountGoesOnFromTheSettings) {
    TempFolder dir;
    Workspace ws;
    must(ws.openfiles(dir.path()));
    writeSampleLeague(ws, true);
    writeSampleSeason(ws);  // 15 games, no count in the records
    must(adoptSeasonCount(ws));
    EXPECT_EQ(ws.settings().GamesCount, 15);
    CloseRound how;
    must(closeRound(ws, how));
    EXPECT_EQ(must(ws.playerRecord(1)).SeasonGross[15], 78);
    EXPECT_EQ(must(ws.playerRecord(4)).SeasonGames, 17);
}

// Quota points run in week 1 only were credited again in week 2, the absent
// player's included: the close works the figures out from this round's card
// as the reports store them.
TEST(RoundClose, TheSeasonTakesThisRoundsFiguresNotTheLastReportsOnes) {
    TwoFiles f;
    for (int n : {1, 2}) {  // last week's figures left in the records
        PlayerRecord p = f.stored("LEAGUE.REC", n);
        p.CallawayNet = 61;
        p.HiddenHoleNet = 62;
        p.QuotaPointsGross = 40;
        p.QuotaPointsNet = 44;
        must(f.ws.writePlayerRecord(n, p));
    }
    // What the reports store for Adams's 78.
    PlayerSnapshot players;
    must(players.read(f.ws));
    RankingList ranking;
    callaway(players, f.ws.currentCourse().Pars, ranking);
    hiddenhole(players, f.ws.currentCourse().Pars, f.ws.settings(), ranking);
    quotapoints(players, f.ws.currentCourse().Pars, f.ws.settings().QuotaAllow, Sort::Gross, ranking);
    const PlayerRecord gross = players.record(1);
    quotapoints(players, f.ws.currentCourse().Pars, f.ws.settings().QuotaAllow, Sort::Net, ranking);
    const PlayerRecord net = players.record(1);
    ASSERT_NE(gross.QuotaPointsGross, 40);

    ASSERT_EQ(f.close(), Outcome::Closed);
    const PlayerRecord adams = f.stored("LEAGUE.REC", 1), baker = f.stored("LEAGUE.REC", 2);
    EXPECT_EQ(adams.SeasonCallaway[13], std::lround(gross.CallawayNet));
    EXPECT_EQ(adams.SeasonHiddenHole[13], std::lround(gross.HiddenHoleNet));
    EXPECT_EQ(adams.SeasonQuotaGross[13], gross.QuotaPointsGross);
    EXPECT_EQ(adams.SeasonQuotaNet[13], net.QuotaPointsNet);
    // Baker has no score this week: nothing.
    for (const auto* slots :
         {&baker.SeasonCallaway, &baker.SeasonHiddenHole, &baker.SeasonQuotaGross, &baker.SeasonQuotaNet})
        EXPECT_EQ((*slots)[13], 0);
    EXPECT_EQ(baker.SeasonCallawayTotal + baker.SeasonQuotaGrossTotal + baker.SeasonQuotaNetTotal, 0);
}

TEST(RoundClose, UndoPutsTheFileAndTheSettingsBackOnce) {
    TwoFiles f;
    const FolderFiles before = folderFiles(f.dir.path());
    ASSERT_EQ(f.close(), Outcome::Closed);
    Result<std::optional<LastClose>> last = lastClose(f.ws);
    ASSERT_TRUE(last && *last);
    EXPECT_EQ((*last)->file, "LEAGUE.REC");
    EXPECT_EQ((*last)->game, 14);
    EXPECT_FALSE((*last)->changedSince);
    EXPECT_EQ(undoQuestion(**last),
              "Undo the last close of LEAGUE.REC (game 14)? LEAGUE.REC and the settings go back to how they "
              "were before it.");
    EXPECT_TRUE(closeToUndo(f.ws));

    ASSERT_TRUE(undoLastClose(f.ws));
    FolderFiles after = folderFiles(f.dir.path());
    EXPECT_EQ(after.at(kLastCloseName), "");  // nothing more to undo
    after.erase(kLastCloseName);
    EXPECT_TRUE(after == before) << differences(after, before);
    EXPECT_EQ(f.ws.settings().GamesCount, 13);
    EXPECT_FALSE(closeToUndo(f.ws));
    const Status again = undoLastClose(f.ws);
    EXPECT_EQ(again.message, "Nothing to undo: no close of LEAGUE.REC is kept");
}

TEST(RoundClose, UndoIsRefusedForAnotherFileAndWarnsOfLaterChanges) {
    TwoFiles f;
    ASSERT_EQ(f.close(), Outcome::Closed);
    f.open("SENIORS.REC");
    EXPECT_FALSE(closeToUndo(f.ws));
    const FolderFiles before = folderFiles(f.dir.path());
    const Status refused = undoLastClose(f.ws);
    EXPECT_EQ(refused.message,
              "The last close was of LEAGUE.REC, not of SENIORS.REC: open LEAGUE.REC to undo it");
    EXPECT_TRUE(folderFiles(f.dir.path()) == before);

    // A score entered after the close would be lost.
    f.open("LEAGUE.REC");
    PlayerRecord baker = f.stored("LEAGUE.REC", 2);
    baker.Gross = 88;
    must(f.ws.writePlayerRecord(2, baker));
    Result<std::optional<LastClose>> last = lastClose(f.ws);
    ASSERT_TRUE(last && *last);
    EXPECT_TRUE((*last)->changedSince);
    EXPECT_NE(undoQuestion(**last).find("scores and changes entered after the close will be lost"),
              std::string::npos);
    // Answered No: nothing changes.
    const FolderFiles changed = folderFiles(f.dir.path());
    f.dialogs.answers = {Dialogs::Answer::No};
    const Done<bool> declined = undoClose(f.ws, f.dialogs);
    EXPECT_FALSE(declined.result);
    EXPECT_TRUE(declined.failures.empty());
    EXPECT_EQ(f.dialogs.messages.back().defaultButton, Dialogs::Default::Decline);
    EXPECT_TRUE(folderFiles(f.dir.path()) == changed);
}

// A close and an undo that fail half way leave every file as it was before
// or as it is after, never a mix.
TEST(RoundClose, FailuresLeaveTheFilesBeforeOrAfter) {
    for (int nth = 1; nth <= 4; ++nth) {
        for (bool undo : {false, true}) {
            TwoFiles f;
            if (undo) {
                ASSERT_EQ(f.close(), Outcome::Closed);
            }
            const FolderFiles before = folderFiles(f.dir.path());
            fileio::failNth(fileio::Op::Write, nth, ENOSPC);
            Status s = undo ? undoLastClose(f.ws) : closeRound(f.ws, CloseRound{});
            fileio::clearFaults();
            const FolderFiles now = folderFiles(f.dir.path());
            const std::string name = (undo ? "undo, write " : "close, write ") + std::to_string(nth);
            if (s) continue;  // fewer writes than nth
            EXPECT_FALSE(s.message.empty()) << name;
            EXPECT_TRUE(now == before) << name << ": " << differences(now, before);
        }
    }
}
