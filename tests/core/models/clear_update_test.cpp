/*
 * Tests ClearUpdate, which closes the round on Continue. With updateSeason it stores each card
 * into the next season slot and raises GamesCount. With clearScores it empties the cards. With
 * clearSeason it wipes the season. With handicaps on, it enters played rounds into the histories.
 * League writes a sample league into a temp folder and drives a fresh ClearUpdate through open(),
 * then the three flags, then cont(), with answers queued on ScriptedDialogs. Each test checks the
 * outcome, the shown messages, the beeps and the folder bytes against a snapshot.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "core/data/conv.hpp"
#include "core/data/file_io.hpp"
#include "core/data/workspace.hpp"
#include "core/models/clear_update.hpp"
#include "core/models/dialogs.hpp"
#include "support/folder_files.hpp"
#include "support/must.hpp"
#include "support/sample_league.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

namespace {

using Answer = Dialogs::Answer;
using Outcome = ClearUpdate::Outcome;

// The sample league with Adams's 78 entered and `games` games in the season.
struct League {
    // The workspace is opened on the empty temp folder first, so the sample round, its game count
    // and its handicap setting are written through it.
    explicit League(int games = 0, char calcHandicaps = 'N') {
        must(ws.openfiles(data.path()));
        writeSampleCloseRound(ws, games, calcHandicaps);
    }
    FolderFiles files() const { return folderFiles(data.path()); }
    // A failed read fails the test but still returns an empty player, so the remaining checks can
    // run.
    PlayerRecord stored(int n) {
        const Result<PlayerRecord> p = ws.playerRecord(n);
        EXPECT_TRUE(p) << n;
        return p ? *p : emptyPlayer();
    }
    // A second Workspace reads Settings from disk, so the count proves the close saved it rather
    // than only changing memory.
    int storedGames() {
        Workspace other;
        must(other.openfiles(data.path()));
        return other.settings().GamesCount;
    }
    // open() runs before the flags are set because it resets all three flags. Answers are queued
    // before cont() can ask. updateSeason is read back afterwards because a close can leave it
    // unchecked.
    Done<Outcome> cont(bool update, bool clear, bool season, std::vector<Answer> answers = {}) {
        ClearUpdate c(ws, dialogs);
        c.open();
        c.updateSeason = update;
        c.clearScores = clear;
        c.clearSeason = season;
        dialogs.answers.assign(answers.begin(), answers.end());
        Done<Outcome> done = c.cont();
        updateLeftChecked = c.updateSeason;
        return done;
    }
    // Message texts in the order they were shown, to compare whole conversations against a row.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& m : dialogs.messages) out.push_back(m.text);
        return out;
    }

    TempFolder data;
    Workspace ws;
    ScriptedDialogs dialogs;
    bool updateLeftChecked = false;
};

}  // namespace

// open() checks the update and the clearing of scores and unchecks the season clear, whatever
// values were set before it.
TEST(ClearUpdate, OpensWithTheUpdateAndTheClearingOfScoresChecked) {
    League l;
    ClearUpdate c(l.ws, l.dialogs);
    c.clearScores = c.clearSeason = true;
    c.updateSeason = false;
    c.open();
    EXPECT_TRUE(c.updateSeason);
    EXPECT_TRUE(c.clearScores);
    EXPECT_FALSE(c.clearSeason);
}

// Every way "&Continue" ends without touching a file.
TEST(ClearUpdate, RefusalsAndDeclinedQuestionsChangeNothing) {
    // Each question is shown after a summary line of what the close would do, so an expected text
    // is a summary plus a question.
    const std::string sure = kClearScoresQuestion, season = kClearSeasonQuestion, full = kSeasonFull;
    // With no games stored the close would make game 1, and the cards are cleared because
    // clearScores is checked.
    const std::string game1 = "Close LEAGUE.REC as game 1: 1 card, handicaps not updated, cards cleared.\n";
    const std::string newSeason3 =
        "Close LEAGUE.REC and clear its season (3 games): 1 card, handicaps not updated, cards kept.\n";
    const std::string newSeason0 =
        "Close LEAGUE.REC and clear its season (no games): 1 card, handicaps not updated, cards cleared.\n";
    struct Row {
        const char* name;
        bool update, clear, clearSeason;
        int games;
        std::vector<Answer> answers;
        Outcome outcome;
        std::vector<std::string> messages;
        int beeps;
        bool updateAfter;
    };
    // With no update and no score clearing, cont() beeps once and returns Nothing, even when the
    // season clear is checked. Whenever the season clear is checked, updateAfter is false,
    // including when the clear is declined. A full season of 26 or more games is refused with a
    // warning before any question.
    const Row rows[] = {
        {"nothing checked", false, false, false, 0, {}, Outcome::Nothing, {}, 1, false},
        {"only the season clear", false, false, true, 0, {}, Outcome::Nothing, {}, 1, false},
        {"No to clearing scores",
         true,
         true,
         false,
         0,
         {Answer::No},
         Outcome::Declined,
         {game1 + sure},
         0,
         true},
        {"No to clearing the season",
         true,
         false,
         true,
         3,
         {Answer::No},
         Outcome::Declined,
         {newSeason3 + season},
         0,
         false},
        {"Yes, then No",
         false,
         true,
         true,
         0,
         {Answer::Yes, Answer::No},
         Outcome::Declined,
         {newSeason0 + sure, season},
         0,
         false},
        {"season full", true, false, false, 26, {}, Outcome::SeasonFull, {full}, 0, true},
        // A full season asks nothing before it refuses.
        {"season full, clearing scores", true, true, false, 30, {}, Outcome::SeasonFull, {full}, 0, true},
    };
    // Each row gets its own League and temp folder, so no row sees files another row wrote.
    for (const Row& r : rows) {
        League l(r.games);
        const FolderFiles before = l.files();
        const Done<Outcome> done = l.cont(r.update, r.clear, r.clearSeason, r.answers);
        EXPECT_EQ(done.result, r.outcome) << r.name;
        EXPECT_TRUE(done.failures.empty()) << r.name;
        EXPECT_EQ(l.texts(), r.messages) << r.name;
        EXPECT_EQ(l.dialogs.beeps, r.beeps) << r.name;
        EXPECT_EQ(l.updateLeftChecked, r.updateAfter) << r.name;
        // A byte-for-byte folder compare proves that no file was touched, not even rewritten with
        // the same content.
        EXPECT_TRUE(l.files() == before) << r.name << ":" << differences(l.files(), before);
        EXPECT_EQ(l.ws.settings().GamesCount, r.games) << r.name;
        for (const auto& m : l.dialogs.messages) {
            EXPECT_EQ(m.title, "Attention") << r.name;
            // kSeasonFull is the only message in these rows that is not a question.
            const bool question = m.text != full;
            // The first question says what the close would do.
            EXPECT_EQ(m.icon, question ? Dialogs::Icon::Question : Dialogs::Icon::Warning) << r.name;
            // Both questions throw something away: Enter answers No.
            if (question) {
                EXPECT_EQ(m.defaultButton, Dialogs::Default::Decline) << r.name;
            }
        }
    }
}

// With 25 games stored, this close fills season index 25, the 26th and last slot, and GamesCount
// becomes 26. The next close is refused with kSeasonFull, and the folder stays byte-equal.
TEST(ClearUpdate, TheLastGameFillsSlot25ThenTheSeasonIsFull) {
    League l(25);
    ASSERT_EQ(l.cont(true, false, false).result, Outcome::Closed);
    EXPECT_TRUE(l.dialogs.messages.empty());
    EXPECT_EQ(l.storedGames(), 26);
    const PlayerRecord adams = l.stored(1);
    EXPECT_EQ(adams.SeasonGross[25], 78);
    EXPECT_EQ(adams.SeasonGrossTotal, 78);
    EXPECT_EQ(adams.SeasonPutts[25], 31);
    EXPECT_EQ(adams.HoleScores[0], 5);  // the round stays when it is not cleared

    const FolderFiles full = l.files();
    EXPECT_EQ(l.cont(true, false, false).result, Outcome::SeasonFull);
    EXPECT_EQ(l.texts(), std::vector<std::string>{kSeasonFull});
    EXPECT_TRUE(l.files() == full);
}

// With 2 games stored, the round goes into index 2 as game 3. Answering Yes also empties the
// cards, and the summary counts two cards with a score.
TEST(ClearUpdate, UpdateAndClearPutTheRoundIntoTheSeasonThenEmptyIt) {
    League l(2);
    // 86 strokes with the tie-break fraction.
    PlayerRecord baker = l.stored(2);
    baker.Gross = 86.04;
    baker.Net = 74.04;
    must(l.ws.writePlayerRecord(2, baker));
    ASSERT_EQ(l.cont(true, true, false, {Answer::Yes}).result, Outcome::Closed);
    EXPECT_EQ(l.texts(),
              std::vector<std::string>{"Close LEAGUE.REC as game 3: 2 cards, handicaps not updated, "
                                       "cards cleared.\nAre you Sure?"});
    EXPECT_EQ(l.storedGames(), 3);
    EXPECT_EQ(l.ws.settings().GamesCount, 3);
    const PlayerRecord adams = l.stored(1);
    EXPECT_EQ(adams.SeasonGross[2], 78);
    EXPECT_EQ(adams.SeasonPutts[2], 31);
    EXPECT_EQ(adams.Gross, 0);
    EXPECT_EQ(adams.Net, 0);
    EXPECT_EQ(adams.HoleScores, (std::array<std::int16_t, 18>{}));
    EXPECT_EQ(adams.NetHoles, (std::array<std::int16_t, 18>{}));
    EXPECT_EQ(adams.Putts, 31);  // no history took them
    EXPECT_EQ(adams.Games, 0);
    // Baker's 86.04 and 74.04 reach the season as 86 and 74.
    EXPECT_EQ(l.stored(2).SeasonGross[2], 86);
    EXPECT_EQ(l.stored(2).SeasonNet[2], 74);
    EXPECT_EQ(l.stored(3).SeasonGross[2], 0);
}

// Two plain closes store 78 twice, giving a total of 156 over 2 games. The third close clears the
// season, so GamesCount goes back to 0 instead of 3, and the update is left unchecked.
TEST(ClearUpdate, ClearingTheSeasonWithTheUpdateCheckedAddsNoGame) {
    League l;
    ASSERT_EQ(l.cont(true, false, false).result, Outcome::Closed);
    ASSERT_EQ(l.cont(true, false, false).result, Outcome::Closed);
    ASSERT_EQ(l.stored(1).SeasonGrossTotal, 156);
    ASSERT_EQ(l.storedGames(), 2);
    ASSERT_EQ(l.cont(true, false, true, {Answer::Yes}).result, Outcome::Closed);
    EXPECT_FALSE(l.updateLeftChecked);
    EXPECT_EQ(l.storedGames(), 0);
    const PlayerRecord adams = l.stored(1);
    EXPECT_EQ(adams.SeasonGross, (std::array<double, 26>{}));
    EXPECT_EQ(adams.SeasonGrossTotal, 0);
    EXPECT_EQ(adams.SeasonPuttsTotal, 0);
    EXPECT_EQ(adams.HoleScores[0], 5);  // the round itself stays
}

// With handicaps on, Adams's round enters history slot 0 with today's date in 8-character text and
// his 31 putts, and his Games becomes 1. The card's putts end at 0.
TEST(ClearUpdate, WithHandicapsOnlyAPlayerWithAScoreEntersTheHistory) {
    League l(0, 'Y');
    ASSERT_EQ(l.cont(true, true, false, {Answer::Yes}).result, Outcome::Closed);
    const std::string day = dateText8(today());
    const PlayerRecord adams = l.stored(1), baker = l.stored(2);
    EXPECT_EQ(adams.HistScores[0], 78);
    EXPECT_EQ(trimmed(adams.HistDates[0]), day);
    EXPECT_EQ(adams.HistPutts[0], 31);
    EXPECT_EQ(adams.Games, 1);
    EXPECT_EQ(adams.SeasonGross[0], 78);
    EXPECT_EQ(adams.SeasonPutts[0], 31);  // the season took them before the history emptied them
    EXPECT_EQ(adams.Putts, 0);
    // Baker did not play: zeros in the season, nothing in the history and
    // no game played.
    EXPECT_EQ(baker.Games, 0);
    EXPECT_EQ(baker.HistScores[0], 0);
    EXPECT_EQ(trimmed(baker.HistDates[0]), "");
    EXPECT_EQ(baker.SeasonGross[0], 0);
    EXPECT_EQ(baker.SeasonNet[0], 0);
    // Baker's HcIndex reads 12.0 after a close in which he had no score.
    EXPECT_EQ(baker.HcIndex, 12.0f);
}

// Clearing scores alone leaves Settings.fpl byte-equal, so GamesCount is not rewritten. Adams's
// card is emptied and nothing enters the season.
TEST(ClearUpdate, OnlyClearingScoresLeavesTheSeasonAndItsCount) {
    League l(4);
    const std::string settings = l.files().at("Settings.fpl");
    ASSERT_EQ(l.cont(false, true, false, {Answer::Yes}).result, Outcome::Closed);
    EXPECT_EQ(l.files().at("Settings.fpl"), settings);
    EXPECT_EQ(l.stored(1).SeasonGrossTotal, 0);
    EXPECT_EQ(l.stored(1).Gross, 0);
}

TEST(ClearUpdate, AFailedCloseHandsTheFailureBackAndChangesNothing) {
    League l(1);
    const FolderFiles before = l.files();
    // The first write fails with ENOSPC. clearFaults runs straight after cont(), before any ASSERT
    // could return early and leave the fault armed for later tests.
    fileio::failNth(fileio::Op::Write, 1, ENOSPC);
    const Done<Outcome> done = l.cont(true, true, false, {Answer::Yes});
    fileio::clearFaults();
    // The single failure carries the system's text for the error. Neither the folder nor the
    // in-memory GamesCount changes.
    EXPECT_EQ(done.result, Outcome::Failed);
    ASSERT_EQ(done.failures.list().size(), 1u);
    EXPECT_NE(done.failures.list()[0].message.find("No space left"), std::string::npos)
        << done.failures.list()[0].message;
    EXPECT_TRUE(l.files() == before);
    EXPECT_EQ(l.ws.settings().GamesCount, 1);
}

// A close that would add a game or enter rounds into the histories while no
// card holds a score asks first (the window) or is refused (the command
// line without --empty); a season clear alone asks nothing new.
TEST(ClearUpdate, ARoundWithNoScoresAsksBeforeItIsClosed) {
    using Empty = ClearUpdate::EmptyRound;
    const std::string none = kNoScoresQuestion;
    struct Row {
        const char* name;
        bool update, clearSeason;
        char calcHandicaps;
        Empty empty;
        std::vector<Answer> answers;
        Outcome outcome;
        bool asked;  // the no-scores question came first
    };
    // With no score on any card: Ask shows kNoScoresQuestion first with No as the default, Refuse
    // returns NoScores without asking, and Close goes ahead. With the update unchecked but
    // handicaps on, the close would still fill the histories, so it is refused. With the season
    // clear checked, the close is not asked about or refused for the missing scores.
    const Row rows[] = {
        {.name = "No",
         .update = true,
         .clearSeason = false,
         .calcHandicaps = 'N',
         .empty = Empty::Ask,
         .answers = {Answer::No},
         .outcome = Outcome::Declined,
         .asked = true},
        {.name = "Yes",
         .update = true,
         .clearSeason = false,
         .calcHandicaps = 'N',
         .empty = Empty::Ask,
         .answers = {},
         .outcome = Outcome::Closed,
         .asked = true},
        {.name = "refused",
         .update = true,
         .clearSeason = false,
         .calcHandicaps = 'N',
         .empty = Empty::Refuse,
         .answers = {},
         .outcome = Outcome::NoScores,
         .asked = false},
        {.name = "--empty",
         .update = true,
         .clearSeason = false,
         .calcHandicaps = 'N',
         .empty = Empty::Close,
         .answers = {},
         .outcome = Outcome::Closed,
         .asked = false},
        {.name = "histories",
         .update = false,
         .clearSeason = false,
         .calcHandicaps = 'Y',
         .empty = Empty::Refuse,
         .answers = {},
         .outcome = Outcome::NoScores,
         .asked = false},
        {.name = "season clear alone",
         .update = true,
         .clearSeason = true,
         .calcHandicaps = 'N',
         .empty = Empty::Refuse,
         .answers = {},
         .outcome = Outcome::Closed,
         .asked = false},
        {.name = "season clear alone, handicaps on",
         .update = true,
         .clearSeason = true,
         .calcHandicaps = 'Y',
         .empty = Empty::Refuse,
         .answers = {},
         .outcome = Outcome::Closed,
         .asked = false},
    };
    for (const Row& r : rows) {
        // The League has 4 games, and Adams's card is emptied, so no card holds a score.
        League l(4, r.calcHandicaps);
        PlayerRecord adams = l.stored(1);
        adams.HoleScores.fill(0);
        adams.Gross = adams.Net = 0;
        must(l.ws.writePlayerRecord(1, adams));
        const FolderFiles before = l.files();
        ClearUpdate c(l.ws, l.dialogs);
        c.open();
        c.updateSeason = r.update;
        c.clearSeason = r.clearSeason;
        c.emptyRound = r.empty;
        l.dialogs.answers.assign(r.answers.begin(), r.answers.end());
        EXPECT_EQ(c.cont().result, r.outcome) << r.name;
        const std::vector<std::string> texts = l.texts();
        EXPECT_EQ(!texts.empty() && texts[0] == none, r.asked) << r.name;
        if (r.asked) {
            EXPECT_EQ(l.dialogs.messages[0].defaultButton, Dialogs::Default::Decline) << r.name;
        }
        // The folder changes exactly when the outcome is Closed.
        EXPECT_EQ(l.files() == before, r.outcome != Outcome::Closed) << r.name;
    }
}
