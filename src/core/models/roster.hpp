#pragma once
// The player roster `jadd` ("Add/Edit Player") without its widgets: the
// boxes, the player list and the screen's flags, and what picking a player,
// "&Add", "&Edit", "&Delete" and "E&xit" do to the competition file. The
// window mirrors this state; teecard-cli drives the same object, so both
// leave the same files.

#include <string>
#include <string_view>
#include <vector>

#include "core/models/outcome.hpp"

namespace teecard {

class Workspace;
class Dialogs;

inline constexpr int kRosterGroups = 4;

// The widest range of handicap index any handicap system uses.
inline constexpr double kLowestIndex = -10.0;
inline constexpr double kHighestIndex = 54.0;
inline constexpr const char* kIndexRangeMessage = "Handicap Index must be between -10.0 and 54.0";
// Whether a typed index (the value of the index box) may be stored.
bool indexInRange(double index);

// A name as the name box receives it when typed key by key: letters in
// capitals, keys the box swallows (Enter, Tab, control keys) dropped (UTF-8
// in and out).
std::string typedName(std::string_view utf8);

class Roster {
public:
    Roster(Workspace& ws, Dialogs& dialogs);

    static constexpr int kNoFocus = -1;
    static constexpr int kNameBox = 0;
    static constexpr int kIndexBox = 1;

    // BadIndex: an index outside the range was refused with a message and
    // nothing was written. Failed: the write failed.
    enum class AddResult { NoName, NotStored, BadIndex, Full, Failed, Added };
    enum class EditResult { NoName, NoPlayer, BadIndex, Failed, Saved };
    // Failed: the change failed or stopped half way.
    enum class DeleteResult { NoPlayer, Cancelled, Deleted, Failed };

    // --- what the screen shows (UTF-8) -----------------------------------
    std::vector<std::string> list;  // List1: each player's trimmed name, sorted
    std::string name;               // Text1
    std::string index;              // Text2
    int group = 1;                  // Combo1: 1 to 4; 0 = no entry chosen
    bool inPlay = true;             // Combo3: " Yes" (true) or " No "

    // --- events -----------------------------------------------------------
    // The screen opens: list filled, boxes empty, " 1" and " Yes" chosen,
    // every flag cleared.
    void open();
    // A box changed (by typing or by the screen itself); any real change
    // sets the changed flag.
    void setName(const std::string& text);
    void setIndex(const std::string& text);
    void setGroup(int g);
    void setInPlay(bool yes);
    // A click on a list entry: the first record whose name equals the entry
    // is loaded into the boxes.
    Failures pick(const std::string& entry);
    // Loads record n into the boxes as picking its entry does.
    Failures pickRecord(int n);
    Done<AddResult> add();
    // "&Edit": the boxes into the picked player; without one, "Select a
    // Player".
    Done<EditResult> edit();
    // "&Delete": asks, then rebuilds the file without the picked player;
    // without one, "Select a Player".
    Done<DeleteResult> remove();
    // "E&xit" (gtout): asks "Save Entries?" when entries would be lost and
    // saves on Yes. The screen closes afterwards whatever the answer.
    Failures gtout();

    // --- state ------------------------------------------------------------
    int selectedRecord() const { return m_selected; }  // 0 = none
    bool editMode() const { return m_editMode; }
    bool changed() const { return m_changed; }
    bool added() const { return m_added; }
    bool saved() const { return m_saved; }
    // The focus the last call asked for; reading it clears the request.
    int takeFocus();

private:
    // Whether the index box holds an index in range; says so when not.
    bool indexAccepted();
    void fillList();
    void fillRecord();
    void emptyBoxes();
    void putInList(const std::string& entry);

    Workspace& m_ws;
    Dialogs& m_dialogs;
    int m_selected = 0;
    std::string m_pickedEntry;
    bool m_editMode = false;
    bool m_changed = false;
    bool m_added = false;
    bool m_saved = false;
    int m_focus = kNoFocus;
};

}  // namespace teecard
