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

class ScoresEditor {
public:
    static constexpr int kRows = 20;

    // One grid row: "Date", "Differ", "Score", "Putts" (UTF-8).
    struct Row {
        std::string date, differ, score, putts;
        bool operator==(const Row&) const = default;
    };

    // NoPlayer, NoRow: nothing to address (beep). NoEntry: a delete on a row
    // that shows no round (beep). Failed: a read or the write failed.
    enum class EditResult { NoPlayer, NoRow, NoEntry, Changed, Deleted, Failed };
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
    // chosen row shows, anything else changes it; then the index is worked
    // out again and the record written. The grid shows the record afterwards.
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
    // The history entry (0 to 19) grid row `row` stands for.
    int entryOf(int row) const { return m_entries[std::size_t(row - 1)]; }
    bool sorted() const { return m_sorted; }

private:
    void showHistory(const PlayerRecord& p);
    void emptyRows();

    Workspace& m_ws;
    Dialogs& m_dialogs;
    int m_record = 0;
    int m_row = 0;
    bool m_sorted = false;
    std::array<int, kRows> m_entries{};
};

}  // namespace teecard
