#pragma once
// The score entry of the main window, without its widgets: what each box and
// panel shows, and what typing, leaving a box, Save and Clear do. The main
// window mirrors this state into its widgets; teecard-cli drives the same
// object, so both leave the same files.

#include <array>
#include <string>
#include <vector>

#include "core/data/workspace.hpp"
#include "core/models/outcome.hpp"
#include "core/scoring/handicap.hpp"

namespace teecard {

class Workspace;
class Dialogs;

class ScoreEntry {
public:
    ScoreEntry(Workspace& ws, Dialogs& dialogs);

    // Focus targets the front end moves to after a call.
    static constexpr int kNoFocus = -1;
    static constexpr int kTotalBox = 18;
    static constexpr int kSaveButton = 19;
    static constexpr int kPlayerList = 20;
    static constexpr int kHoles = 18;

    // SavedNotReopened: the card is on the disk, but opening the files again
    // afterwards failed.
    enum class SaveResult { Nothing, NoPlayer, Incomplete, Failed, Saved, SavedNotReopened };
    // Failed: the round is still on the disk.
    enum class ClearResult { NoPlayer, Declined, Failed, Cleared };

    // --- what the screen shows (UTF-8) -----------------------------------
    std::array<std::string, kHoles> holes;          // text2(0..17)
    std::string total;                              // text3
    std::string netDisplay;                         // the net total under "NET"
    std::array<std::string, 4> stats;               // text4: FH, SS, GR, PT
    std::string fileName, courseName;               // the file and course panels
    std::string playerName, group, courseHandicap;  // the three player panels
    std::string banner;                             // the report title
    std::string firstSteps;                         // over the empty list until a file is loaded
    std::array<std::string, kHoles + 1> labels;     // Label3(0..18): pars or ratings
    bool showHcp = false;                           // the toggle reads "Hcp" (else "Par")
    bool statsVisible = true;
    bool scoresEditorAllowed = false;  // CalcHandicaps is "Y"
    NetWork net{};                     // the net-hole work array
    bool unsaved = false;
    bool loading = false;

    // --- events -----------------------------------------------------------
    // The window became active: reload the course, the title and the list.
    // Returns the player list entries (empty without players).
    Done<std::vector<ListEntry>> activate();
    // A click on the player list: `recordNumber` from the entry, 0 when no
    // entry is selected. With unsaved entries asks "Save Before Clearing?)"
    // and saves on Yes; a refused save keeps the card and its player, still
    // unsaved, and the pick is undone.
    Failures selectPlayer(int recordNumber);
    // The text of hole box i (0 to 17) changed by typing.
    void holeChanged(int i, const std::string& text);
    void holeLeft(int i);
    void totalChanged(const std::string& text);
    void totalLeft();
    void statChanged(int k, const std::string& text);
    Done<SaveResult> save();
    // "&Clear ": asks "Clear Score?" and empties the shown player's round.
    Done<ClearResult> clear();
    // Another screen is about to open over the card. With unsaved entries
    // asks "Save Before Clearing?)": Yes saves as Save does, No discards the
    // card. False when the save was refused and the card stays; the other
    // screen must not open then, or the card would be lost after all.
    Done<bool> leaveForScreen();
    // A click on the Par/Hcp toggle.
    void toggle();

    void clrfrm();
    void clrscore();
    void gettnt();

    // Whether a player is shown (the name panel sorts at or above "1").
    bool playerShown() const;
    // The focus the last call asked for; reading it clears the request.
    int takeFocus();
    // The hole of the last refused save (0 to 17), or -1.
    int refusedHole() const { return m_refusedHole; }

private:
    void showLabels();
    std::string firstStepsHint() const;
    void runningTotals();

    Workspace& m_ws;
    Dialogs& m_dialogs;
    int m_focus = kNoFocus;
    int m_refusedHole = -1;
};

// "league.rec" shows as "League.rec": first letter upper case, the rest lower.
std::string firstUpperRestLower(const std::string& utf8);

}  // namespace teecard
