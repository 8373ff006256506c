// The scores editor's rules without its window: the rows a history shows,
// what Edit changes or deletes and which round it addresses, Sort, and the
// questions of Print.

#include "core/models/scores_editor.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/data/workspace.hpp"
#include "core/models/dialogs.hpp"
#include "support/file_bytes.hpp"
#include "support/league.hpp"
#include "support/must.hpp"
#include "support/no_failures.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

namespace {

// One recorded round: score, differential, date, putts.
struct Round {
    std::int16_t score;
    float diff;
    const char* date;
    std::int16_t putts = 0;
};

void putHistory(PlayerRecord& p, const std::vector<Round>& rounds) {
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        p.HistScores[i] = rounds[i].score;
        p.HistDiffs[i] = rounds[i].diff;
        setText(p.HistDates[i], rounds[i].date);
        p.HistPutts[i] = rounds[i].putts;
        p.HistGreens[i] = static_cast<std::int16_t>(i + 1);  // follows its round when rounds move
    }
}

// A course rated 72.0 over slope 113, and LEAGUE.REC with one player whose
// history is given; the editor is open on him.
struct Editor {
    explicit Editor(const std::vector<Round>& rounds, std::int16_t games = 5, float index = 11.0f) {
        league::writeFolder(dir.path(),
                            {{.name = "FLAT",
                              .pars = league::kAllFours,
                              .hcpHoles = league::kRatedInOrder,
                              .ratings = {36, 36, 72},
                              .slopes = {113, 113, 113}}},
                            {{"ADAMS JOHN", 1, index, 11, 1, 'Y'}}, [&](PlayerRecord& p) {
                                putHistory(p, rounds);
                                p.Games = games;
                                p.EscLimit = 5;
                            });
        must(ws.openfiles(dir.path()));
        must(ws.loadCompetition("LEAGUE.REC"));
        must(editor.open());
        must(editor.choosePlayer(1));
    }
    PlayerRecord stored() { return league::storedPlayer(dir.path(), 1); }
    std::string file() { return fileBytes(dir.path() / "LEAGUE.REC"); }
    std::vector<std::string> column(std::string ScoresEditor::Row::*cell) {
        std::vector<std::string> out;
        for (const auto& r : editor.rows) out.push_back(r.*cell);
        return out;
    }
    void edit(int row, const std::string& score, const std::string& putts = "") {
        editor.clickRow(row);
        editor.scoreBox = score;
        editor.puttsBox = putts;
    }

    TempFolder dir;
    Workspace ws;
    ScriptedDialogs dialogs;
    ScoresEditor editor{ws, dialogs};
};

const std::vector<Round> kFive = {
    {85, 13.0f, "07-01-26", 31}, {88, 16.0f, "06-24-26", 33}, {80, 8.0f, "06-17-26", 30},
    {90, 18.0f, "06-10-26", 34}, {84, 12.0f, "06-03-26", 32},
};

// Eight rounds, one of them a 72 on the 72.0 / 113 course: a real round
// whose differential of 0.0 keeps it out of the sorted rows.
const std::vector<Round> kEightWithAScratchRound = {
    {85, 13.0f, "07-01-26", 31}, {88, 16.0f, "06-24-26", 33}, {72, 0.0f, "06-17-26", 28},
    {90, 18.0f, "06-10-26", 34}, {84, 12.0f, "06-03-26", 32}, {86, 14.0f, "05-27-26", 30},
    {83, 11.0f, "05-20-26", 31}, {87, 15.0f, "05-13-26", 33},
};

std::vector<std::int16_t> scores(const PlayerRecord& p) { return {p.HistScores.begin(), p.HistScores.end()}; }

}  // namespace

TEST(ScoresEditor, ShowsTheRoundsInTheirRowsWithTheAverages) {
    // Entries 0, 1 and 3 hold rounds; entry 2 is a missed one.
    Editor e({{85, 13.0f, "07-01-26", 31},
              {88, 16.0f, "06-24-26", 0},
              {0, -72.0f, "06-17-26"},
              {90, 18.3f, "06-10-26", 34}});
    const std::vector<ScoresEditor::Row> want = {{"07-01-26", " 13", "85", "31"},
                                                 {"06-24-26", " 16", "88", "0"},
                                                 {},
                                                 {"06-10-26", " 18.3", "90", "34"}};
    EXPECT_EQ(std::vector<ScoresEditor::Row>(e.editor.rows.begin(), e.editor.rows.begin() + 4), want);
    EXPECT_EQ(e.editor.rows[4], ScoresEditor::Row{});
    EXPECT_EQ(e.editor.avgScore, "88");  // 263 / 3 over the shown rounds
    EXPECT_EQ(e.editor.avgPutts, "32");  // 32.5 to even: putts of 0 do not count
    EXPECT_EQ(e.editor.games, "5");
    // A row click copies its cells into the boxes.
    e.editor.clickRow(4);
    EXPECT_EQ(e.editor.scoreBox, "90");
    EXPECT_EQ(e.editor.puttsBox, "34");
    // The players are listed by name, each with its record.
    ASSERT_EQ(e.editor.players.size(), 1u);
    EXPECT_EQ(e.editor.players[0].record, 1);
}

TEST(ScoresEditor, AnAverageWithNothingToAverageKeepsItsText) {
    Editor e(kFive);
    ASSERT_EQ(e.editor.avgScore, "85");
    for (int row = 1; row <= 5; ++row) {
        e.edit(row, "0");
        ASSERT_EQ(must(e.editor.edit()), ScoresEditor::EditResult::Changed);
    }
    EXPECT_EQ(e.editor.rows[0], ScoresEditor::Row{});
    // What the last redraw with a round showed: the 84 and 32 of row 5.
    EXPECT_EQ(e.editor.avgScore, "84");
    EXPECT_EQ(e.editor.avgPutts, "32");
}

// Each case: the history, the events, and the scores, differentials, games
// and index stored afterwards (or the file unchanged, with a beep).
struct EditCase {
    const char* name;
    std::vector<Round> rounds;
    std::int16_t games;
    std::function<void(Editor&)> before;  // Sort, or nothing
    int row;
    const char* score;
    const char* putts;
    ScoresEditor::EditResult result;
    std::vector<std::int16_t> scores;  // the first six stored scores
    std::vector<float> diffs;          // the first six stored differentials
    std::int16_t games_after;
};

class ScoresEditorEdit : public testing::TestWithParam<EditCase> {};

TEST_P(ScoresEditorEdit, StoresWhatTheRowAddresses) {
    const EditCase& c = GetParam();
    Editor e(c.rounds, c.games);
    if (c.before) c.before(e);
    const std::string before = e.file();
    e.edit(c.row, c.score, c.putts);
    const ScoresEditor::EditResult result = must(e.editor.edit());
    EXPECT_EQ(result, c.result);
    const bool changes =
        result == ScoresEditor::EditResult::Changed || result == ScoresEditor::EditResult::Deleted;
    EXPECT_EQ(e.dialogs.beeps, changes ? 0 : 1);
    // Only a delete asks, and only when there is a round to delete.
    EXPECT_EQ(e.dialogs.messages.size(), result == ScoresEditor::EditResult::Deleted ? 1u : 0u);
    if (!changes) {
        EXPECT_EQ(e.file(), before);
        return;
    }
    const PlayerRecord p = e.stored();
    EXPECT_EQ(std::vector<std::int16_t>(p.HistScores.begin(), p.HistScores.begin() + 6), c.scores);
    EXPECT_EQ(std::vector<float>(p.HistDiffs.begin(), p.HistDiffs.begin() + 6), c.diffs);
    EXPECT_EQ(p.Games, c.games_after);
    // The grid shows the record again, in history order.
    EXPECT_FALSE(e.editor.sorted());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(e.editor.rows[std::size_t(i)].score,
                  p.HistScores[i] > 0 ? std::to_string(p.HistScores[i]) : "")
            << "row " << i + 1;
}

const auto kSort = [](Editor& e) { must(e.editor.sort()); };

INSTANTIATE_TEST_SUITE_P(
    ScoresEditor, ScoresEditorEdit,
    testing::Values(
        // The later rounds move up, the fifth place empties: the index stays.
        EditCase{"DeleteRowTwoOfFive",
                 kFive,
                 5,
                 {},
                 2,
                 "",
                 "",
                 ScoresEditor::EditResult::Deleted,
                 {85, 80, 90, 84, 0, 0},
                 {13, 8, 18, 12, 0, 0},
                 4},
        EditCase{"DeleteWithOneBlank",
                 kFive,
                 5,
                 {},
                 5,
                 " ",
                 "",
                 ScoresEditor::EditResult::Deleted,
                 {85, 88, 80, 90, 0, 0},
                 {13, 16, 8, 18, 0, 0},
                 4},
        EditCase{"GamesNeverBelowZero",
                 kFive,
                 0,
                 {},
                 1,
                 "",
                 "",
                 ScoresEditor::EditResult::Deleted,
                 {88, 80, 90, 84, 0, 0},
                 {16, 8, 18, 12, 0, 0},
                 0},
        EditCase{"DeleteAnEmptyRow", kFive, 5, {}, 6, "", "", ScoresEditor::EditResult::NoEntry, {}, {}, 5},
        // 90 on 72.0 / 113: no stroke control on a typed score.
        EditCase{"ChangeTheScore",
                 kFive,
                 5,
                 {},
                 3,
                 "90",
                 "29",
                 ScoresEditor::EditResult::Changed,
                 {85, 88, 90, 90, 84, 0},
                 {13, 16, 18, 18, 12, 0},
                 5},
        EditCase{"AHalfGoesToEven",
                 kFive,
                 5,
                 {},
                 1,
                 "84.5",
                 "",
                 ScoresEditor::EditResult::Changed,
                 {84, 88, 80, 90, 84, 0},
                 {12, 16, 8, 18, 12, 0},
                 5},
        // Only a delete deletes: a score of 0 is stored.
        EditCase{"AScoreOfZero",
                 kFive,
                 5,
                 {},
                 2,
                 "0",
                 "",
                 ScoresEditor::EditResult::Changed,
                 {85, 0, 80, 90, 84, 0},
                 {13, -72, 8, 18, 12, 0},
                 5},
        EditCase{"AnEmptyRowIsWritten",
                 kFive,
                 5,
                 {},
                 6,
                 "95",
                 "",
                 ScoresEditor::EditResult::Changed,
                 {85, 88, 80, 90, 84, 95},
                 {13, 16, 8, 18, 12, 23},
                 5},
        // Sorted, row 1 shows the 8.0 of entry 2 and row 5 the 18.0 of entry 3.
        EditCase{"ChangeAfterSort",
                 kFive,
                 5,
                 kSort,
                 1,
                 "78",
                 "",
                 ScoresEditor::EditResult::Changed,
                 {85, 88, 78, 90, 84, 0},
                 {13, 16, 6, 18, 12, 0},
                 5},
        EditCase{"DeleteAfterSort",
                 kFive,
                 5,
                 kSort,
                 5,
                 "",
                 "",
                 ScoresEditor::EditResult::Deleted,
                 {85, 88, 80, 84, 0, 0},
                 {13, 16, 8, 12, 0, 0},
                 4},
        EditCase{"DeleteBelowTheSortedRows",
                 kFive,
                 5,
                 kSort,
                 6,
                 "",
                 "",
                 ScoresEditor::EditResult::NoEntry,
                 {},
                 {},
                 5},
        // Seven rounds sorted: row 8 shows nothing, so it must not reach the
        // hidden scratch round, whichever way Edit is pressed.
        EditCase{"DeleteBelowTheSortedRowsLeavesAHiddenRound",
                 kEightWithAScratchRound,
                 8,
                 kSort,
                 8,
                 "",
                 "",
                 ScoresEditor::EditResult::NoEntry,
                 {},
                 {},
                 8},
        EditCase{"ChangeBelowTheSortedRowsLeavesAHiddenRound",
                 kEightWithAScratchRound,
                 8,
                 kSort,
                 8,
                 "95",
                 "",
                 ScoresEditor::EditResult::NoEntry,
                 {},
                 {},
                 8},
        // Unsorted, the scratch round has its row like any other.
        EditCase{"DeleteAScratchRound",
                 kEightWithAScratchRound,
                 8,
                 {},
                 3,
                 "",
                 "",
                 ScoresEditor::EditResult::Deleted,
                 {85, 88, 90, 84, 86, 83},
                 {13, 16, 18, 12, 14, 11},
                 7}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST(ScoresEditor, DeletingMovesEveryHistoryColumnTogether) {
    Editor e(kFive);
    e.edit(2, "");
    ASSERT_EQ(must(e.editor.edit()), ScoresEditor::EditResult::Deleted);
    const PlayerRecord p = e.stored();
    EXPECT_EQ(trimmed(p.HistDates[1]), "06-17-26");
    EXPECT_EQ(p.HistPutts[1], 30);
    EXPECT_EQ(p.HistGreens[1], 3);  // entry 2's statistics came along
    EXPECT_EQ(raw(p.HistDates[4]), "        ");
    EXPECT_EQ(p.HistGreens[4], 0);
    EXPECT_EQ(p.HistGreens[19], 0);
    // Four rounds left: nothing is recomputed.
    EXPECT_FLOAT_EQ(p.HcIndex, 11.0f);
    EXPECT_EQ(p.EscLimit, 5);
}

TEST(ScoresEditor, EditWorksOutTheIndexAgainOnTheEighteenHoleLadder) {
    Editor e(kFive);
    EXPECT_EQ(e.editor.hcIndex, "11");
    EXPECT_EQ(e.editor.courseHandicap, "11");
    e.edit(3, "74");  // differential 2.0 becomes the lowest of five
    ASSERT_EQ(must(e.editor.edit()), ScoresEditor::EditResult::Changed);
    const PlayerRecord p = e.stored();
    EXPECT_FLOAT_EQ(p.HcIndex, 1.9f);  // Int(20 × 0.96) / 10
    EXPECT_EQ(p.CourseHandicap, 2);
    EXPECT_EQ(p.EscLimit, 2);  // the 18-hole column for course handicap 2
    EXPECT_EQ(e.editor.rows[2], (ScoresEditor::Row{"06-17-26", " 2", "74", "0"}));
    // The screen shows the new handicap at once.
    EXPECT_EQ(e.editor.hcIndex, "1.9");
    EXPECT_EQ(e.editor.courseHandicap, "2");
    // Four rounds left keep it; Sort shows it too.
    e.edit(1, "");
    ASSERT_EQ(must(e.editor.edit()), ScoresEditor::EditResult::Deleted);
    must(e.editor.sort());
    EXPECT_EQ(e.editor.hcIndex, "1.9");
    EXPECT_EQ(e.editor.courseHandicap, "2");
    // No player chosen, no handicap shown.
    must(e.editor.open());
    EXPECT_EQ(e.editor.hcIndex, "");
    EXPECT_EQ(e.editor.courseHandicap, "");
}

TEST(ScoresEditor, DeletingARoundAsksFirstAndNoKeepsIt) {
    const std::vector<Round> undated = {{85, 13.0f, "", 31}};
    struct Case {
        const char* name;
        const std::vector<Round>& rounds;
        Dialogs::Answer answer;
        ScoresEditor::EditResult want;
        const char* question;
    } cases[] = {
        {.name = "No",
         .rounds = kFive,
         .answer = Dialogs::Answer::No,
         .want = ScoresEditor::EditResult::Kept,
         .question = "Delete the round of 06-24-26 (score 88)?"},
        {.name = "Yes",
         .rounds = kFive,
         .answer = Dialogs::Answer::Yes,
         .want = ScoresEditor::EditResult::Deleted,
         .question = "Delete the round of 06-24-26 (score 88)?"},
        {.name = "a round without a date",
         .rounds = undated,
         .answer = Dialogs::Answer::No,
         .want = ScoresEditor::EditResult::Kept,
         .question = "Delete the round (score 85)?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor e(c.rounds);
        const std::string before = e.file();
        const ScoresEditor::Row shown = e.editor.rows[c.rounds.size() > 1 ? 1 : 0];
        e.dialogs.answers = {c.answer};
        e.edit(c.rounds.size() > 1 ? 2 : 1, "");
        EXPECT_EQ(must(e.editor.edit()), c.want);
        ASSERT_EQ(e.dialogs.messages.size(), 1u);
        const ScriptedDialogs::Message& m = e.dialogs.messages[0];
        EXPECT_EQ(m.text, c.question);
        EXPECT_EQ(m.icon, Dialogs::Icon::Question);
        EXPECT_EQ(m.buttons, Dialogs::Buttons::YesNo);
        EXPECT_EQ(m.defaultButton, Dialogs::Default::Decline);
        EXPECT_EQ(e.dialogs.beeps, 0);
        if (c.want == ScoresEditor::EditResult::Kept) {
            EXPECT_EQ(e.file(), before);
            EXPECT_EQ(e.editor.rows[c.rounds.size() > 1 ? 1 : 0], shown);
        } else {
            EXPECT_NE(e.file(), before);
        }
    }
}

TEST(ScoresEditor, SortShowsTheLowestDifferentialsFirstAndChangesNothing) {
    // Entry 2 is a missed round as the close stores it: no score, the
    // differential of a score of 0. It is no round to rank first.
    Editor e({{85, 12.1f, "07-01-26", 31},
              {82, 9.4f, "06-24-26", 0},
              {0, -63.7f, "06-17-26"},
              {88, 15.0f, "06-10-26", 34}});
    const std::string before = e.file();
    must(e.editor.sort());
    EXPECT_TRUE(e.editor.sorted());
    EXPECT_EQ(e.column(&ScoresEditor::Row::differ)[0], " 9.4");
    EXPECT_EQ(e.column(&ScoresEditor::Row::differ)[1], " 12.1");
    EXPECT_EQ(e.column(&ScoresEditor::Row::differ)[2], " 15");
    EXPECT_EQ(e.editor.rows[0], (ScoresEditor::Row{"06-24-26", " 9.4", "82", ""}));  // putts of 0 empty
    EXPECT_EQ(e.editor.rows[3], ScoresEditor::Row{});
    // The rows below the rounds address nothing.
    EXPECT_EQ((std::vector<int>{e.editor.entryOf(1), e.editor.entryOf(2), e.editor.entryOf(3),
                                e.editor.entryOf(4), e.editor.entryOf(20)}),
              (std::vector<int>{1, 0, 3, ScoresEditor::kNoEntry, ScoresEditor::kNoEntry}));
    EXPECT_EQ(e.file(), before);
    EXPECT_EQ(scores(e.stored())[0], 85);
    // Choosing the player again shows history order.
    must(e.editor.choosePlayer(1));
    EXPECT_FALSE(e.editor.sorted());
    EXPECT_EQ(e.editor.rows[0].differ, " 12.1");
}

TEST(ScoresEditor, EditWithoutARowOrAPlayerOnlyBeeps) {
    Editor e(kFive);
    const std::string before = e.file();
    EXPECT_EQ(must(e.editor.edit()), ScoresEditor::EditResult::NoRow);
    must(e.editor.open());
    e.editor.clickRow(1);
    EXPECT_EQ(must(e.editor.edit()), ScoresEditor::EditResult::NoPlayer);
    EXPECT_EQ(e.dialogs.beeps, 2);
    EXPECT_EQ(e.file(), before);
}

TEST(ScoresEditor, EditAddressesTheChosenPlayerWhateverWasReadSince) {
    Editor e(kFive);
    e.edit(1, "");
    e.ws.clrplayer();  // as the main window leaves it when it becomes active
    ASSERT_EQ(must(e.editor.edit()), ScoresEditor::EditResult::Deleted);
    EXPECT_EQ(scores(e.stored())[0], 88);
    EXPECT_EQ(trimmed(e.stored().Name), "ADAMS JOHN");
}

TEST(ScoresEditor, PrintAsksBeforePrintingEveryone) {
    struct Row {
        bool choose;
        std::deque<Dialogs::Answer> answers;
        ScoresEditor::PrintResult want;
        std::size_t questions;
    } rows[] = {
        {true, {}, ScoresEditor::PrintResult::Printed, 0},
        {false, {Dialogs::Answer::Yes}, ScoresEditor::PrintResult::Printed, 1},
        {false, {Dialogs::Answer::No}, ScoresEditor::PrintResult::Declined, 1},
    };
    for (const Row& r : rows) {
        Editor e(kFive);
        if (!r.choose) must(e.editor.open());
        e.dialogs.answers = r.answers;
        PrintedReport out;
        EXPECT_EQ(must(e.editor.print({2026, 7, 4}, out)), r.want);
        ASSERT_EQ(e.dialogs.messages.size(), r.questions);
        if (r.questions) {
            EXPECT_EQ(e.dialogs.messages[0].text, "Print all Players?");
            EXPECT_EQ(e.dialogs.messages[0].icon, Dialogs::Icon::Question);
            EXPECT_EQ(e.dialogs.messages[0].title, "Attention");
        }
        // Printed: the title line and the player's block.
        EXPECT_EQ(out.pages().front().lines.size(), r.want == ScoresEditor::PrintResult::Printed ? 16u : 0u);
    }
}

TEST(ScoresEditor, PrintWithoutPlayersOnlyBeeps) {
    TempFolder dir;
    Workspace ws;
    must(ws.openfiles(dir.path()));
    must(ws.opencompetition("EMPTY.REC"));
    ScriptedDialogs dialogs;
    ScoresEditor editor(ws, dialogs);
    must(editor.open());
    PrintedReport out;
    EXPECT_EQ(must(editor.print({2026, 7, 4}, out)), ScoresEditor::PrintResult::Nothing);
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_TRUE(dialogs.messages.empty());
}
