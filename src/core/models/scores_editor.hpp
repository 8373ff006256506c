#pragma once
// The scores and handicaps editor `hcpp` without its widgets: the player
// box, the twenty history rows as the grid shows them, the averages, and
// what a row click, "&Edit", "&Sort" and "&Print" do. The window mirrors
// this state; teecard-cli drives the same object, so both leave the same
// files.

#include <array>
#include <string>
#include <vector>

#include "core/data/conv.hpp"
#include "core/data/workspace.hpp"
#include "core/models/outcome.hpp"
#include "core/results/report_output.hpp"

namespace teecard {

class Dialogs;

inline constexpr const char* kPrintAllQuestion = "Print all Players?";

// "Delete the round of 07-01-26 (score 85)?": the round an emptied score
// box would delete, named by its date and score.
std::string deleteRoundQuestion(const std::string& date, const std::string& score);

class ScoresEditor {
public:
    static constexpr int kRows = 20;

    // One grid row: "Date", "Differ", "Score", "Putts" (UTF-8).
    struct Row {
        std::string date, differ, score, putts;
        bool operator==(const Row&) const = default;
    };

    // NoPlayer, NoRow: nothing to address (beep). NoEntry: a delete on a row
    // that shows no round, or any Edit on a sorted row below the rounds
    // (beep). Kept: the delete question answered No. Failed: a read or the
    // write failed.
    enum class EditResult { NoPlayer, NoRow, NoEntry, Kept, Changed, Deleted, Failed };
    // Nothing: no players (beep). Declined: "Print all Players?" not
    // answered Yes.
    enum class PrintResult { Nothing, Declined, Printed };

    ScoresEditor(Workspace& ws, Dialogs& dialogs);

    // --- what the screen shows ---------------------------------------------
    std::vector<ListEntry> players;  // Combo1, sorted by text
    std::array<Row, kRows> rows;     // Grid1 rows 1 to 20
    std::string avgScore;
    std::string avgPutts;
    std::string games;
    // The chosen player's index and course handicap as stored now, so a
    // correction shows at once what it did to his handicap.
    std::string hcIndex;
    std::string courseHandicap;
    std::string scoreBox;  // Text1(0)
    std::string puttsBox;  // Text1(1)

    // --- events -------------------------------------------------------------
    // The screen opens: the player box filled, nothing chosen, the grid empty.
    Failures open();
    // A player chosen in the box (his record number): his history in
    // history order, with the averages and games.
    Failures choosePlayer(int record);
    // A click on grid row 1 to 20: its score and putts into the boxes.
    void clickRow(int row);
    // "&Edit": an empty score box (or one blank) deletes the round the
    // chosen row shows, after a question whose default is No; anything else
    // changes it. Then the index is worked out again and the record written.
    // The grid shows the record afterwards.
    Done<EditResult> edit();
    // "&Sort": the chosen player's rounds by differential, low to high, for
    // display only; each row keeps the round it shows.
    Failures sort();
    // "&Print": the printout of the chosen player, or of every player after
    // "Print all Players?", dated `date`, into `out`.
    Done<PrintResult> print(const Date& date, PrintedReport& out);

    // --- state --------------------------------------------------------------
    int chosenPlayer() const { return m_record; }  // 0 = none
    int chosenRow() const { return m_row; }        // 0 = none
    static constexpr int kNoEntry = -1;
    // The history entry (0 to 19) grid row `row` stands for; kNoEntry for a
    // sorted row below the rounds, which addresses nothing.
    int entryOf(int row) const { return m_entries[std::size_t(row - 1)]; }
    bool sorted() const { return m_sorted; }

private:
    void showHistory(const PlayerRecord& p);
    void showHandicap(const PlayerRecord& p);
    void emptyRows();

    Workspace& m_ws;
    Dialogs& m_dialogs;
    int m_record = 0;
    int m_row = 0;
    bool m_sorted = false;
    std::array<int, kRows> m_entries{};
};

}  // namespace teecard
