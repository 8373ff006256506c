/*
 * Drives the ScoreEntry screen model the way the user does. It covers activation, selecting a
 * player, typing into the hole, total and statistics boxes, saving, clearing and leaving for
 * another screen. Each test builds a fresh League that opens a workspace in a temporary folder,
 * writes one course and two players, marks the competition loaded and activates the entry.
 * ScriptedDialogs records every message and beep and answers questions from its answers list, so a
 * test sets answers before the call that asks. Results are checked on the model's fields and on
 * the bytes of LEAGUE.REC read back from disk.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "core/data/file_io.hpp"
#include "core/data/workspace.hpp"
#include "core/models/dialogs.hpp"
#include "core/models/score_entry.hpp"
#include "support/file_bytes.hpp"
#include "support/league.hpp"
#include "support/must.hpp"
#include "support/no_failures.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

namespace {

// One course rated 1 to 18 over the course (odd holes out, even holes in),
// and a league of two players: ADAMS with course handicap 12, BAKER with 0.
struct League {
    // Files are opened before the course and players are written. Course number and competition
    // flag are set before activate runs. The list activate returns is kept in entries.
    League() {
        must(ws.openfiles(dir.path()));
        // hcpHoles gives each hole its rating: hole 1 is rated 1, hole 10 is rated 2, and so on.
        league::writeCourses(ws,
                             {{.name = "PINE VALLEY WHITE",
                               .pars = league::kPars,
                               .hcpHoles = {1, 3, 5, 7, 9, 11, 13, 15, 17, 2, 4, 6, 8, 10, 12, 14, 16, 18},
                               .ratings = {35.5f, 36.5f, 72.0f},
                               .slopes = {113, 113, 113}}});
        league::writePlayers(ws, "LEAGUE.REC",
                             {{"ADAMS", 1, 0.0f, 12, 1, 'Y'}, {"BAKER", 1, 0.0f, 0, 1, 'Y'}});
        ws.setCurrentCourseNo(1);
        ws.setCompetitionLoaded(true);
        entries = must(entry.activate());
    }

    // Types a round as the user does: each hole's text, then leaving it.
    void typeRound(const std::vector<int>& scores) {
        // A zero score types an empty box. Every hole gets a change followed by leaving it, the
        // pair that updates the running total and the nets.
        for (int i = 0; i < 18; ++i) {
            entry.holeChanged(i, scores[i] ? std::to_string(scores[i]) : "");
            entry.holeLeft(i);
        }
    }

    // Reads player n back from the file on disk, not from the workspace's memory.
    PlayerRecord stored(int n) { return league::storedPlayer(dir.path(), n); }

    // Raw file contents; comparing them before and after a call shows that nothing was written.
    std::string fileBytes() { return ::fileBytes(dir.path() / "LEAGUE.REC"); }

    TempFolder dir;
    Workspace ws;
    ScriptedDialogs dialogs;
    // Declared after ws and dialogs, so both are built before the entry that is given them.
    ScoreEntry entry{ws, dialogs};
    std::vector<ListEntry> entries;
};

// Front nine 39, back nine 39.
const std::vector<int> kRound = {5, 4, 3, 6, 4, 5, 3, 4, 5, 4, 3, 5, 6, 4, 5, 3, 4, 5};  // 78

}  // namespace

TEST(ScoreEntry, ActivationShowsFileCourseParsAndPlayers) {
    League l;
    // The file name is shown as firstUpperRestLower makes it.
    EXPECT_EQ(l.entry.fileName, "League.rec");
    EXPECT_EQ(l.entry.courseName, "Pine valley white");
    EXPECT_EQ(l.entry.banner, "Teecard ~ Personal Edition");
    EXPECT_EQ(l.entry.takeFocus(), ScoreEntry::kPlayerList);
    // The par row fills when a player is shown.
    EXPECT_EQ(l.entry.labels[0], "");
    must(l.entry.selectPlayer(1));
    // Labels 0 to 8 are the front-nine pars: 4 on hole 1, 5 on hole 9; label 18 is the course par
    // of 72.
    EXPECT_EQ(l.entry.labels[0], "4");
    EXPECT_EQ(l.entry.labels[8], "5");
    EXPECT_EQ(l.entry.labels[18], "72");
    EXPECT_TRUE(l.entry.statsVisible);
    EXPECT_FALSE(l.entry.scoresEditorAllowed);
    ASSERT_EQ(l.entries.size(), 2u);
    EXPECT_EQ(l.entries[1].record, 2);
    l.ws.settings().AllowStats = 'N';
    l.ws.settings().CalcHandicaps = 'Y';
    // Re-activation picks up the changed settings: AllowStats 'N' hides the statistics, and
    // CalcHandicaps 'Y' allows the scores editor.
    must(l.entry.activate());
    EXPECT_FALSE(l.entry.statsVisible);
    EXPECT_TRUE(l.entry.scoresEditorAllowed);
}

TEST(ScoreEntry, SelectingAPlayerShowsHimAndHisRound) {
    League l;
    // Writes a round into record 2 through the workspace first, so selectPlayer has stored values
    // to show.
    must(l.ws.readplayer(2));
    l.ws.currentPlayer().HoleScores[0] = 5;
    l.ws.currentPlayer().NetHoles[0] = 5;
    l.ws.currentPlayer().Gross = 79.987;
    l.ws.currentPlayer().Net = 80.5;
    l.ws.currentPlayer().Putts = 31;
    must(l.ws.writeback());
    must(l.entry.selectPlayer(2));
    EXPECT_EQ(l.entry.playerName, "BAKER");
    EXPECT_EQ(l.entry.group, "1");
    EXPECT_EQ(l.entry.courseHandicap, "0");
    EXPECT_EQ(l.entry.holes[0], "5");
    EXPECT_EQ(l.entry.holes[1], "");
    // Gross 79.987 shows as 80.
    EXPECT_EQ(l.entry.total, "80");
    EXPECT_EQ(l.entry.netDisplay, "80");  // 80.5 to even
    EXPECT_EQ(l.entry.stats[3], "31");
    EXPECT_EQ(l.entry.net[0], 5);
    EXPECT_FALSE(l.entry.unsaved);
    // Focus goes to the first hole box.
    EXPECT_EQ(l.entry.takeFocus(), 0);
}

TEST(ScoreEntry, TypingMovesTheFocusOn) {
    League l;
    must(l.entry.selectPlayer(1));
    // Discards the focus request left by selecting, so each row sees only its own typing.
    l.entry.takeFocus();
    struct Row {
        int hole;
        const char* text;
        int focus;
        int beeps;
    } rows[] = {
        {0, "1", ScoreEntry::kNoFocus, 0},  // a 1 waits for a second digit
        {0, "14", 1, 0},
        {3, "4", 4, 0},
        {8, "9", 9, 0},
        {4, "20", ScoreEntry::kNoFocus, 0},
        {17, "1", ScoreEntry::kNoFocus, 0},
        {17, "4", ScoreEntry::kSaveButton, 1},
    };
    // Beeps are counted per row as the change since before that row's typing.
    for (const auto& r : rows) {
        int before = l.dialogs.beeps;
        l.entry.holeChanged(r.hole, r.text);
        EXPECT_EQ(l.entry.takeFocus(), r.focus) << r.hole << " " << r.text;
        EXPECT_EQ(l.dialogs.beeps - before, r.beeps) << r.hole << " " << r.text;
        EXPECT_TRUE(l.entry.unsaved);
    }
}

TEST(ScoreEntry, LeavingHolesKeepsRunningTotalsAndNets) {
    League l;
    // Net is score less one stroke on each hole rated within the handicap.
    must(l.entry.selectPlayer(1));  // CH 12: holes rated 1 to 12 get a stroke
    l.typeRound(kRound);
    EXPECT_EQ(l.entry.total, "78");
    // Front nine rated 1,3,..,17: holes 1-6 (ratings 1-11) get one stroke.
    EXPECT_EQ(l.entry.net[0], 4);
    EXPECT_EQ(l.entry.net[6], 3);  // rated 13: none
    // Back nine rated 2,4,..,18: holes 10-15 (ratings 2-12) get one stroke.
    EXPECT_EQ(l.entry.net[9], 3);
    EXPECT_EQ(l.entry.net[15], 3);  // rated 14: none
    // 78 gross less 12 strokes.
    EXPECT_EQ(l.entry.netDisplay, "66");
}

// Fairways sit in statistics box 0 and putts in box 3. Save stores gross and net with a tie-break
// fraction taken from holes 2 to 18.
TEST(ScoreEntry, SavingAFullRoundStoresItWithTheTieBreakFraction) {
    League l;
    must(l.entry.selectPlayer(1));
    l.typeRound(kRound);
    l.entry.statChanged(0, "7");
    l.entry.statChanged(3, "30");
    EXPECT_EQ(l.entry.save().result, ScoreEntry::SaveResult::Saved);
    PlayerRecord p = l.stored(1);
    EXPECT_EQ(p.HoleScores[0], 5);
    EXPECT_EQ(p.HoleScores[17], 5);
    EXPECT_EQ(p.NetHoles[0], 4);
    EXPECT_EQ(p.Fairways, 7);
    EXPECT_EQ(p.Putts, 30);
    // Weights 0.012, 0.0036, ... from hole 18 back to hole 2.
    double g = 0, n = 0, w = 0.04;
    for (int h = 17; h >= 1; --h) {
        w *= 0.3;
        g += kRound[h] * w;
        n += p.NetHoles[h] * w;
    }
    EXPECT_DOUBLE_EQ(p.Gross, 78 + g);
    EXPECT_DOUBLE_EQ(p.Net, 66 + n);
    // The screen is empty for the next player.
    EXPECT_EQ(l.entry.playerName, "");
    EXPECT_EQ(l.entry.total, "");
    EXPECT_FALSE(l.entry.unsaved);
    EXPECT_EQ(l.ws.currentPlayer().Gross, 0);  // clrscore, in memory only
    EXPECT_EQ(l.entry.takeFocus(), ScoreEntry::kPlayerList);
}

// Only a total is typed, so there are no hole nets. Net is gross less the course handicap, and the
// stored values stay whole with no tie-break fraction.
TEST(ScoreEntry, TotalOnlyEntryNetsTheCourseHandicap) {
    struct Row {
        const char* typed;
        double gross, net;
        const char* shown;
    } rows[] = {{"85", 85, 73, "85"}, {"250", 200, 188, "200"}};
    for (const auto& r : rows) {
        League l;
        must(l.entry.selectPlayer(1));
        l.entry.totalChanged(r.typed);
        // Clears the focus request left by typing, so the later check sees only what leaving the
        // total box asks for.
        l.entry.takeFocus();
        l.entry.totalLeft();
        EXPECT_EQ(l.entry.total, r.shown);
        EXPECT_EQ(l.entry.takeFocus(), ScoreEntry::kSaveButton);
        EXPECT_EQ(l.entry.save().result, ScoreEntry::SaveResult::Saved);
        PlayerRecord p = l.stored(1);
        EXPECT_EQ(p.Gross, r.gross) << r.typed;
        EXPECT_EQ(p.Net, r.net) << r.typed;
    }
}

// Leaving the total box turns -5 into 0.
TEST(ScoreEntry, NegativeTotalBecomesZero) {
    League l;
    must(l.entry.selectPlayer(1));
    l.entry.totalChanged("-5");
    l.entry.totalLeft();
    EXPECT_EQ(l.entry.total, "0");
}

// With hole 5 empty the front nine is incomplete. The save is refused with one beep and focus on
// that hole, and neither the file nor the in-memory record changes.
TEST(ScoreEntry, IncompleteNineIsRefusedAtItsFirstEmptyHole) {
    League l;
    must(l.entry.selectPlayer(1));
    std::vector<int> round = kRound;
    round[4] = 0;  // hole 5
    l.typeRound(round);
    std::string before = l.fileBytes();
    int beeps = l.dialogs.beeps;
    EXPECT_EQ(l.entry.save().result, ScoreEntry::SaveResult::Incomplete);
    EXPECT_EQ(l.entry.refusedHole(), 4);
    EXPECT_EQ(l.entry.takeFocus(), 4);
    EXPECT_EQ(l.dialogs.beeps, beeps + 1);
    EXPECT_EQ(l.fileBytes(), before);
    EXPECT_EQ(l.ws.currentPlayer().HoleScores[0], 0);  // nothing half-stored in memory
    EXPECT_EQ(l.entry.playerName, "ADAMS");
}

// An all-empty front nine is not incomplete, so the back nine saves on its own.
TEST(ScoreEntry, BackNineAloneSaves) {
    League l;
    must(l.entry.selectPlayer(1));
    std::vector<int> round = kRound;
    for (int i = 0; i < 9; ++i) round[i] = 0;
    l.typeRound(round);
    EXPECT_EQ(l.entry.save().result, ScoreEntry::SaveResult::Saved);
    PlayerRecord p = l.stored(1);
    EXPECT_EQ(p.HoleScores[0], 0);
    EXPECT_EQ(p.HoleScores[9], 4);
    // 5 × 0.012 + 4 × 0.0036 + 3 × 0.00108 + ... from hole 18 back to hole 10 comes to about
    // 0.0799.
    EXPECT_NEAR(p.Gross, 39 + 0.0799, 0.0001);  // with the tie-break fraction
}

TEST(ScoreEntry, NothingIsSavedForNobody) {
    League l;
    std::string before = l.fileBytes();
    // With nothing typed, save reports Nothing, not NoPlayer.
    EXPECT_EQ(l.entry.save().result, ScoreEntry::SaveResult::Nothing);  // empty total box
    // Scores typed with no player shown: the record at hand is the last one
    // the list read, so the save is refused.
    l.entry.holeChanged(4, "5");
    l.entry.totalChanged("85");
    EXPECT_EQ(l.entry.save().result, ScoreEntry::SaveResult::NoPlayer);
    EXPECT_EQ(l.fileBytes(), before);
}

// The warning comes from changes to hole 1, and from hole 10 while hole 1 is empty. Such a change
// is not marked unsaved.
TEST(ScoreEntry, FirstHoleOfANineWithoutAPlayerAsksForOne) {
    League l;
    l.entry.holeChanged(0, "4");
    ASSERT_EQ(l.dialogs.messages.size(), 1u);
    EXPECT_EQ(l.dialogs.messages[0].text, "Select a Player");
    EXPECT_EQ(l.dialogs.messages[0].title, "Attention");
    EXPECT_EQ(l.dialogs.messages[0].icon, Dialogs::Icon::Warning);
    EXPECT_FALSE(l.entry.unsaved);
    l.entry.holeChanged(0, "");  // every change of hole 1 asks
    EXPECT_EQ(l.dialogs.messages.size(), 2u);
    l.entry.holeChanged(9, "4");  // hole 10 with hole 1 empty
    EXPECT_EQ(l.dialogs.messages.size(), 3u);
    l.entry.holeChanged(3, "4");  // other holes do not ask
    EXPECT_EQ(l.dialogs.messages.size(), 3u);
}

TEST(ScoreEntry, HoleWithoutRatingWarnsAndKeepsItsNet) {
    League l;
    // Rating 0 on hole 3 stands for a course without that hole's rating.
    l.ws.currentCourse().HcpHoles[2] = 0;
    must(l.entry.selectPlayer(1));
    // Preset so the check below shows that the net is left untouched.
    l.entry.net[2] = 9;
    l.entry.holeChanged(2, "3");
    l.entry.holeLeft(2);
    ASSERT_EQ(l.dialogs.messages.size(), 1u);
    EXPECT_EQ(l.dialogs.messages[0].text, "Enter Course Hole Pars/Ratings First!");
    EXPECT_EQ(l.entry.net[2], 9);
    l.entry.holeLeft(2);  // every time the box is left, even when empty
    EXPECT_EQ(l.dialogs.messages.size(), 2u);
}

// Saves a round and re-selects ADAMS, so the clear below has a stored round to remove from record
// 1.
TEST(ScoreEntry, ClearEmptiesTheShownPlayersRound) {
    League l;
    must(l.entry.selectPlayer(1));
    l.typeRound(kRound);
    ASSERT_EQ(l.entry.save().result, ScoreEntry::SaveResult::Saved);
    must(l.entry.selectPlayer(1));
    EXPECT_EQ(l.entry.total, "78");

    // The queued No answers the first question. The second clear below is answered Yes.
    l.dialogs.answers = {Dialogs::Answer::No};
    EXPECT_EQ(l.entry.clear().result, ScoreEntry::ClearResult::Declined);
    EXPECT_EQ(l.dialogs.messages.back().text, "Clear Score?");
    EXPECT_EQ(l.dialogs.messages.back().defaultButton, Dialogs::Default::Decline);
    EXPECT_EQ(l.stored(1).HoleScores[0], 5);
    EXPECT_EQ(l.entry.total, "78");

    // Typed just before the clear, to show that statistics text survives it.
    l.entry.statChanged(0, "7");
    EXPECT_EQ(l.entry.clear().result, ScoreEntry::ClearResult::Cleared);  // Yes
    PlayerRecord p = l.stored(1);
    EXPECT_EQ(p.HoleScores[0], 0);
    EXPECT_EQ(p.Gross, 0);
    EXPECT_EQ(p.Net, 0);
    EXPECT_EQ(l.entry.playerName, "ADAMS");
    EXPECT_EQ(l.entry.holes[0], "");
    EXPECT_EQ(l.entry.stats[0], "7");  // the statistics boxes keep their text
    EXPECT_EQ(l.entry.total, "");
}

// With no player shown, clear only beeps: no question, no write.
TEST(ScoreEntry, ClearWithoutAPlayerTouchesNobody) {
    League l;
    std::string before = l.fileBytes();
    int beeps = l.dialogs.beeps;
    EXPECT_EQ(l.entry.clear().result, ScoreEntry::ClearResult::NoPlayer);
    EXPECT_TRUE(l.dialogs.messages.empty());
    EXPECT_EQ(l.dialogs.beeps, beeps + 1);
    EXPECT_EQ(l.fileBytes(), before);
}

// Runs once for each answer. The question is asked, the new player is shown either way, and only
// Yes stores ADAMS's 85.
TEST(ScoreEntry, UnsavedRoundIsOfferedForSavingBeforeAnotherPlayer) {
    for (auto answer : {Dialogs::Answer::Yes, Dialogs::Answer::No}) {
        League l;
        must(l.entry.selectPlayer(1));
        l.entry.totalChanged("85");
        l.entry.totalLeft();
        l.dialogs.answers = {answer};
        must(l.entry.selectPlayer(2));
        ASSERT_EQ(l.dialogs.messages.size(), 1u);
        EXPECT_EQ(l.dialogs.messages[0].text, "Save Before Clearing?)");
        // Yes keeps the card, so Enter may answer it.
        EXPECT_EQ(l.dialogs.messages[0].defaultButton, Dialogs::Default::Accept);
        EXPECT_EQ(l.stored(1).Gross, answer == Dialogs::Answer::Yes ? 85 : 0);
        EXPECT_EQ(l.entry.playerName, "BAKER");
    }
}

// A save refused on the way to another player keeps the card and its player;
// a failed write is handed back, not shown: the model asks its own question only.
TEST(ScoreEntry, ARefusedSaveOnTheWayToAnotherPlayerKeepsTheCard) {
    // Covers two ways the save can fail on the way to BAKER: hole 5 left empty, or the first file
    // write failing with ENOSPC. clearFaults runs right after, so the mending save below writes
    // normally.
    for (const bool writeFails : {false, true}) {
        SCOPED_TRACE(writeFails ? "the write fails" : "hole 5 missing");
        League l;
        must(l.entry.selectPlayer(1));
        std::vector<int> round = kRound;
        if (!writeFails) round[4] = 0;
        l.typeRound(round);
        const std::string before = l.fileBytes();
        if (writeFails) fileio::failNth(fileio::Op::Write, 1, ENOSPC);
        const Failures failures = l.entry.selectPlayer(2);
        fileio::clearFaults();
        // Only the failed write comes back as a failure message; the incomplete card returns none.
        EXPECT_EQ(failures.messages(),
                  writeFails ? std::vector<std::string>{"Cannot write LEAGUE.REC: No space left on device"}
                             : std::vector<std::string>{});
        ASSERT_EQ(l.dialogs.messages.size(), 1u);
        EXPECT_EQ(l.dialogs.messages[0].text, "Save Before Clearing?)");
        EXPECT_EQ(l.fileBytes(), before);
        EXPECT_EQ(l.entry.playerName, "ADAMS");
        // The workspace still stands on record 1, so the card still belongs to ADAMS.
        EXPECT_EQ(l.ws.currentPosition(), 1);
        EXPECT_TRUE(l.entry.unsaved);
        EXPECT_EQ(l.entry.holes[3], "6");
        // Mended, the card saves into its own player's record.
        l.entry.holeChanged(4, "4");
        l.entry.holeLeft(4);
        EXPECT_EQ(l.entry.save().result, ScoreEntry::SaveResult::Saved);
        EXPECT_EQ(l.stored(1).HoleScores[3], 6);
        EXPECT_EQ(l.stored(2).Gross, 0);
    }
}

// Each case sets up a card, the answer to the save question, whether the screen may open, and
// whether record 1 ends up stored.
TEST(ScoreEntry, AnotherScreenOpensOnlyOnceTheCardIsSettled) {
    struct Case {
        const char* card;
        std::function<void(League&)> type;
        Dialogs::Answer answer;
        bool opens;
        bool saved;
    };
    auto full = [](League& l) {
        must(l.entry.selectPlayer(1));
        l.typeRound(kRound);
    };
    const Case cases[] = {
        {"nothing typed", [](League& l) { must(l.entry.selectPlayer(1)); }, Dialogs::Answer::Yes, true,
         false},
        {"a full card, Yes", full, Dialogs::Answer::Yes, true, true},
        {"a full card, No", full, Dialogs::Answer::No, true, false},
        {"hole 5 missing",
         [](League& l) {
             must(l.entry.selectPlayer(1));
             std::vector<int> round = kRound;
             round[4] = 0;
             l.typeRound(round);
         },
         Dialogs::Answer::Yes, false, false},
        {"the total box emptied",
         [full](League& l) {
             full(l);
             l.entry.totalChanged("");
         },
         Dialogs::Answer::Yes, false, false},
        {"no player shown",
         [](League& l) {
             l.entry.holeChanged(4, "5");
             l.entry.holeLeft(4);
         },
         Dialogs::Answer::Yes, false, false},
    };
    for (const Case& c : cases) {
        League l;
        c.type(l);
        // Taken before the call: the save question is expected only when something was typed.
        const bool typed = l.entry.unsaved;
        const std::string before = l.fileBytes();
        const int beeps = l.dialogs.beeps;
        l.dialogs.answers = {c.answer};
        EXPECT_EQ(l.entry.leaveForScreen().result, c.opens) << c.card;
        EXPECT_EQ(l.dialogs.messages.size(), typed ? 1u : 0u) << c.card;
        if (typed) {
            EXPECT_EQ(l.dialogs.messages[0].text, "Save Before Clearing?)") << c.card;
        }
        if (c.saved) {
            EXPECT_EQ(l.stored(1).HoleScores[17], kRound[17]) << c.card;
        } else {
            // Declining, refusing or having nothing typed all leave the file as it was.
            EXPECT_EQ(l.fileBytes(), before) << c.card;
        }
        if (!c.opens) {
            // Refused with a beep; the card stays to be mended.
            EXPECT_EQ(l.dialogs.beeps, beeps + 1) << c.card;
            EXPECT_TRUE(l.entry.unsaved) << c.card;
            // Only the hole 5 case leaves that box empty.
            EXPECT_EQ(l.entry.holes[4].empty(), std::string(c.card) == "hole 5 missing") << c.card;
        } else if (typed) {
            EXPECT_FALSE(l.entry.unsaved) << c.card;
            EXPECT_TRUE(l.entry.holes[0].empty()) << c.card;
            EXPECT_TRUE(l.entry.playerName.empty()) << c.card;
        }
    }
}

// Toggling before any player is shown switches the labels to hole ratings, where the total label
// is empty; toggling again restores the pars.
TEST(ScoreEntry, ToggleSwitchesParsAndRatings) {
    League l;
    l.entry.toggle();
    EXPECT_TRUE(l.entry.showHcp);
    EXPECT_EQ(l.entry.labels[0], "1");
    EXPECT_EQ(l.entry.labels[9], "2");
    EXPECT_EQ(l.entry.labels[18], "");
    l.entry.toggle();
    EXPECT_EQ(l.entry.labels[0], "4");
    EXPECT_EQ(l.entry.labels[18], "72");
}

TEST(ScoreEntry, FileAndCourseNamesShowFirstLetterUpper) {
    EXPECT_EQ(firstUpperRestLower("LEAGUE.REC"), "League.rec");
    // Works on a first letter outside ASCII, the accented capital E.
    EXPECT_EQ(firstUpperRestLower("\u00C9COLE"), "\u00C9cole");
    EXPECT_EQ(firstUpperRestLower(""), "");
}
