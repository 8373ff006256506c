#pragma once
// The course settings editor `tcrs` without its widgets: the working values,
// what each box shows, and what typing, leaving a box, picking a setting,
// Save, Delete and Exit do. The window mirrors this state; teecard-cli drives
// the same object, so both leave the same files.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/records.hpp"
#include "core/data/safe_file.hpp"
#include "core/data/status.hpp"
#include "core/data/workspace.hpp"
#include "core/models/keyfilter.hpp"
#include "core/models/outcome.hpp"

namespace teecard {

class Workspace;
class Dialogs;

// One entry per setting of the course file (UTF-8): the whole 25-character
// name (a zero byte shown as a blank), 20 blanks and the record number with its leading blank, sorted by
// the record's Windows-1252 text. Every list of settings shows these entries
// in this order. Fails when a setting cannot be read.
Result<std::vector<ListEntry>> courseListEntries(const Workspace& ws);

// The total rating box: front + back in double precision, rounded to a tenth
// (halves to even) and shown with one decimal.
std::string totalRatingText(double front, double back);
// The total slope: the mean of front and back plus 0.01, rounded (so a half
// goes up); when either is 0, their sum.
long long totalSlope(long long front, long long back);

// Deletes course setting `deleted` as one change with every competition
// file of the data folder ("*.rec", any case) that refers to a setting at or
// behind it: CourseNo n > deleted becomes n - 1, CourseNo == deleted becomes
// 0 (none). The course file is rebuilt through "courses.bak"; killed at any
// moment, the next start finds every file old or every file new. The
// current course number and record and the current player follow.
Status deleteCourseSetting(Workspace& ws, int deleted, const PlanHook& hook = {});

class CourseEditor {
public:
    CourseEditor(Workspace& ws, Dialogs& dialogs);

    static constexpr int kHoles = 18;

    // Focus targets the front end moves to after a call.
    static constexpr int kNoFocus = -1;
    static constexpr int kParBox = 0;      // + hole index 0..17: Text1(i)
    static constexpr int kHcpBox = 100;    // + hole index 0..17: Text2(i)
    static constexpr int kStripBox = 200;  // + 0..5: Text3(k)

    // The ratings strip, in the order of its boxes Text3(0..5).
    enum Strip { FrontRating, FrontSlope, BackRating, BackSlope, TotalRating, TotalSlope };

    enum class DeleteResult { NoSelection, Cancelled, Deleted, Failed };

    // --- what the screen shows (UTF-8) -----------------------------------
    std::array<std::string, kHoles> pars;  // Text1(0..17)
    std::string totalPar;                  // Text1(18)
    std::array<std::string, kHoles> hcps;  // Text2(0..17)
    std::array<std::string, 6> strip;      // Text3(0..5)
    std::string newName;                   // Text4
    std::vector<ListEntry> entries;        // Combo1, sorted
    int selected = -1;                     // the chosen entry of Combo1, -1 none

    // --- working values, filled from the boxes as they lose the focus -----
    std::array<std::int16_t, kHoles> workPars{};
    std::array<std::int16_t, kHoles> workHcps{};
    std::array<float, 3> workRatings{};  // front, back, total
    std::array<std::int16_t, 3> workSlopes{};
    int loaded = 0;        // record number of the loaded setting, 0 none
    bool changed = false;  // typing into a par, handicap or strip box
    bool saved = false;    // "&Save" pressed since the screen opened

    // --- events -----------------------------------------------------------
    // The window became active: refill the list, empty the boxes and load
    // the first setting of the list.
    Failures activate();
    // A pick in the setting list (index into `entries`).
    Failures pickEntry(int index);
    // Loads setting `recordNumber` (0 or less is ignored).
    Failures pick(int recordNumber);
    // The text of a box changed by typing, and the box losing the focus.
    void parChanged(int hole, const std::string& text);
    void parLeft(int hole);
    void hcpChanged(int hole, const std::string& text);
    void hcpLeft(int hole);
    void stripChanged(int box, const std::string& text);
    void stripLeft(int box);
    void nameChanged(const std::string& text);
    // `forSave`: the focus left the name for "&Save", which saves what is
    // typed under the new name, so nothing is asked.
    Failures nameLeft(bool forSave = false);
    // "&Save". After a failed write or read what was typed stays on the
    // screen for another try. The result says whether the setting was
    // written; a failure after the write (listing the settings again) is
    // among the failures too.
    Done<bool> save();
    // "&Delete": asks, rebuilds the course file without the chosen setting
    // and renumbers the competition files. Failed: the change failed or
    // stopped half way.
    Done<DeleteResult> remove(const PlanHook& hook = {});
    // "E&xit": asks "Save Entries?" after unsaved typing; then releases the
    // working values. The front end closes the window afterwards.
    Failures exit();
    // The window closes (Esc, close box, or after exit()).
    void closed();

    // The focus the last call asked for; reading it clears the request.
    int takeFocus();

    // Index of the list entry carrying `recordNumber`, -1 when none.
    int entryIndex(int recordNumber) const;

private:
    Failures refill();
    void clearBoxes();
    void clearWorking();
    Status readRecord(long long n, CourseRecord& out);
    Status writeRecord(long long n, const CourseRecord& record);
    CourseRecord fromWorking() const;
    void advance(int target, const std::string& text, bool last);

    Workspace& m_ws;
    Dialogs& m_dialogs;
    int m_focus = kNoFocus;
};

}  // namespace teecard
