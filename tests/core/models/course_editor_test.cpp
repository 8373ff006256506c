// The course settings editor's rules, without its window.

#include <gtest/gtest.h>

#include "course_editor_fixture.hpp"

using namespace teecard;
using namespace course_editor_test;

// Entries sort by name, so ASH CREEK (record 2) comes first and PINE VALLEY (record 1) last. The
// 25-character name needs no padding before the 20 blanks and the record number.
TEST_F(CourseEditorCore, ListEntriesCarryTheWholeNameAndTheNumberAndAreSorted) {
    addCourses({makeCourse("PINE VALLEY", 4, 35, 120), makeCourse("ASH CREEK", 4, 35, 120),
                makeCourse("OAK HILL WHITE TEES LONGX", 4, 35, 120)});
    ws.currentCourse() = makeCourse("CURRENT", 3, 30, 100);
    const std::vector<ListEntry> entries = must(courseListEntries(ws));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].text, "ASH CREEK" + std::string(16, ' ') + std::string(20, ' ') + " 2");
    EXPECT_EQ(entries[1].text, "OAK HILL WHITE TEES LONGX" + std::string(20, ' ') + " 3");
    EXPECT_EQ(entries[2].record, 1);
    // Listing does not disturb the competition's course.
    EXPECT_EQ(trimmed(ws.currentCourse().CourseName), "CURRENT");
}

TEST_F(CourseEditorCore, ParAndHandicapBoxesAdvanceOnACompleteValue) {
    // The rows trace focus after a change. Typing "4" on hole 3 moves to the next par box, while
    // "1" waits. The last par box hands on to the first handicap box, and the last handicap box
    // hands on to the strip.
    const int par = CourseEditor::kParBox, hcp = CourseEditor::kHcpBox, none = CourseEditor::kNoFocus;
    struct Row {
        bool handicapRow;
        int hole;
        const char* text;
        int focus;
    } rows[] = {
        {false, 2, "4", par + 3},   {false, 2, "1", none},   {false, 2, "10", par + 3},
        {false, 2, "19", par + 3},  {false, 2, "20", none},  {false, 2, "", none},
        {false, 16, "5", par + 17}, {false, 17, "1", none},  {false, 17, "2", hcp},
        {false, 17, "25", hcp},     {true, 0, "7", hcp + 1}, {true, 0, "1", none},
        {true, 9, "18", hcp + 10},  {true, 17, "1", none},   {true, 17, "10", CourseEditor::kStripBox},
    };
    for (const Row& r : rows) {
        CourseEditor e(ws, dialogs);
        if (r.handicapRow)
            e.hcpChanged(r.hole, r.text);
        else
            e.parChanged(r.hole, r.text);
        // takeFocus gives the box asked for, or kNoFocus. The message names the row, for example
        // "P3 4".
        EXPECT_EQ(e.takeFocus(), r.focus) << (r.handicapRow ? "H" : "P") << r.hole + 1 << " " << r.text;
        EXPECT_TRUE(e.changed);
    }
}

// The rows trace the totals. The total rating is front plus back to a tenth, so 35.25 + 35.3 gives
// 70.6 and 35.2 + 35.05 gives 70.2. The total slope follows the examples 120/125 → 123 and 121/122
// → 122. A side slope left empty or typed as 0 is stored as 113, and the total then takes the
// other side's slope. With nothing typed, the stored slopes are 113, 113 and 0.
TEST_F(CourseEditorCore, TotalsFollowFrontAndBackAndSlopeDefaultsAreStored) {
    struct Row {
        std::array<std::string, 4> typed;  // front rating, front slope, back rating, back slope
        const char* totalRating;
        const char* totalSlope;
        std::array<float, 3> ratings;
        std::array<std::int16_t, 3> slopes;
    } rows[] = {
        {{"35.2", "120", "36.1", "125"}, "71.3", "123", {35.2f, 36.1f, 71.3f}, {120, 125, 123}},
        {{"35.2", "120", "36.1", ""}, "71.3", "120", {35.2f, 36.1f, 71.3f}, {120, 113, 120}},
        {{"", "", "", ""}, "0.0", "0", {0, 0, 0}, {113, 113, 0}},
        {{"36", "121", "36", "122"}, "72.0", "122", {36, 36, 72}, {121, 122, 122}},
        // A sum ending in a half goes to the even tenth.
        {{"35.25", "120", "35.3", "121"}, "70.6", "121", {35.25f, 35.3f, 70.6f}, {120, 121, 121}},
        {{"35.2", "120", "35.05", "121"}, "70.2", "121", {35.2f, 35.05f, 70.2f}, {120, 121, 121}},
        {{"34.95", "0", "35", "130"}, "70.0", "130", {34.95f, 35, 70}, {113, 130, 130}},
    };
    // Each row saves a new name, so its setting is record n.
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed[0] + "/" + r.typed[1] + " " + r.typed[2] + "/" + r.typed[3]);
        CourseEditor e(ws, dialogs);
        must(e.activate());
        e.nameChanged("T" + std::to_string(++n));
        must(e.nameLeft());
        // A typed total is replaced when a box of the strip is left.
        e.stripChanged(CourseEditor::TotalSlope, "999");
        typeStrip(e, r.typed);
        EXPECT_EQ(e.strip[CourseEditor::TotalRating], r.totalRating);
        EXPECT_EQ(e.strip[CourseEditor::TotalSlope], r.totalSlope);
        ASSERT_TRUE(e.save().result);
        const CourseRecord c = stored(n);
        EXPECT_EQ(c.Ratings, r.ratings);
        EXPECT_EQ(c.Slopes, r.slopes);
    }
}

// The name loses its leading blanks and is cut to 25 characters. Seventeen pars of 4 and one of 5
// make a total par of 73.
TEST_F(CourseEditorCore, SavingANewNameAppendsASettingAndKeepsItsValues) {
    CourseEditor e(ws, dialogs);
    must(e.activate());
    EXPECT_TRUE(e.entries.empty());
    EXPECT_EQ(e.loaded, 0);
    e.nameChanged("  RIVERSIDE GOLF AND COUNTRY CLUB");  // 30 characters after the blanks
    must(e.nameLeft());
    EXPECT_TRUE(dialogs.messages.empty());  // nothing typed yet: no question
    typePars(e, 4);
    e.parChanged(17, "5");
    e.parLeft(17);
    EXPECT_EQ(e.totalPar, "73");
    for (int h = 0; h < 18; ++h) {
        e.hcpChanged(h, std::to_string(18 - h));
        e.hcpLeft(h);
    }
    typeStrip(e, {"35.2", "120", "36.1", "125"});
    EXPECT_TRUE(e.save().result);

    const CourseRecord c = stored(1);
    EXPECT_EQ(raw(c.CourseName), "RIVERSIDE GOLF AND COUNTR");
    EXPECT_EQ(c.TotalPar, 73);
    EXPECT_EQ(c.Pars[17], 5);
    EXPECT_EQ(c.HcpHoles[0], 18);
    EXPECT_EQ(ws.coursecount(), 1);
    EXPECT_EQ(ws.cachedCourseCount(), 1);
    ASSERT_EQ(e.entries.size(), 1u);
    EXPECT_EQ(e.entries[0].text, "RIVERSIDE GOLF AND COUNTR" + std::string(20, ' ') + " 1");
    // The boxes are empty, the working values stay and belong to the new setting.
    EXPECT_EQ(e.loaded, 1);
    EXPECT_EQ(e.newName, "");
    EXPECT_EQ(e.pars[0], "");
    EXPECT_EQ(e.strip[CourseEditor::TotalRating], "");
    EXPECT_EQ(e.workPars[0], 4);
    EXPECT_FALSE(e.changed);
    EXPECT_TRUE(e.saved);
    // A second save rewrites it from those values, name unchanged.
    EXPECT_TRUE(e.save().result);
    EXPECT_EQ(ws.coursecount(), 1);
    EXPECT_EQ(fileBytes(ws.dataFile(kCoursesFileName)).size(), CourseRecord::Size);
    EXPECT_EQ(stored(1).Pars[0], 4);
    // After this second save the editor holds no setting and its working pars are zero again.
    EXPECT_EQ(e.loaded, 0);
    EXPECT_EQ(e.workPars[0], 0);
}

TEST_F(CourseEditorCore, SavingALoadedSettingKeepsItsName) {
    addCourses({makeCourse("PINE", 4, 35, 120), makeCourse("ASH", 3, 30, 110)});
    CourseEditor e(ws, dialogs);
    must(e.activate());
    // Activation loads the first sorted entry, which is record 2.
    ASSERT_EQ(e.loaded, 2);  // "ASH" sorts first
    e.parChanged(2, "5");
    e.parLeft(2);
    EXPECT_TRUE(e.save().result);
    CourseRecord c = stored(2);
    EXPECT_EQ(trimmed(c.CourseName), "ASH");
    EXPECT_EQ(c.Pars[2], 5);
    // Raising hole 3 from par 3 to 5 gives 18 × 3 + 2 = 56.
    EXPECT_EQ(c.TotalPar, 18 * 3 + 2);
    EXPECT_EQ(c.Ratings[0], 30.0f);
    EXPECT_EQ(c.Slopes[2], 110);
    EXPECT_EQ(e.loaded, 0);
    EXPECT_EQ(e.pars[0], "");
    // With nothing loaded, Save writes nothing.
    const std::string before = fileBytes(ws.dataFile(kCoursesFileName));
    EXPECT_TRUE(e.save().result);
    EXPECT_EQ(fileBytes(ws.dataFile(kCoursesFileName)), before);
}

// Picking record 1 shows values below or equal to zero as blank boxes but keeps them in the
// working values. The NaN total rating shows blank and works as 0. The zero back slope shows
// blank, and the total slope shows 120.
TEST_F(CourseEditorCore, PickingShowsValuesAboveZeroAndLeavesTheCurrentCourseAlone) {
    CourseRecord c = makeCourse("PINE", 4, 35.6f, 120);
    c.Pars[4] = 0;
    c.HcpHoles[5] = -2;
    c.Slopes[1] = 0;
    c.Ratings[2] = std::numeric_limits<float>::quiet_NaN();
    addCourses({c});
    ws.currentCourse() = makeCourse("CURRENT", 3, 30, 100);
    CourseEditor e(ws, dialogs);
    e.parChanged(0, "9");  // typing before the pick is dropped
    e.takeFocus();
    must(e.pick(1));
    EXPECT_EQ(e.pars[0], "4");
    EXPECT_EQ(e.pars[4], "");
    EXPECT_EQ(e.hcps[5], "");
    EXPECT_EQ(e.workHcps[5], -2);
    EXPECT_EQ(e.totalPar, "");  // until a par box is left
    EXPECT_EQ(e.strip, (std::array<std::string, 6>{"35.6", "120", "36.6", "", "", "120"}));
    EXPECT_EQ(e.workRatings[2], 0.0f);
    EXPECT_EQ(e.takeFocus(), CourseEditor::kParBox);
    EXPECT_FALSE(e.changed);
    EXPECT_EQ(trimmed(ws.currentCourse().CourseName), "CURRENT");
    e.parLeft(0);
    // Leaving a par box sums the working pars: 17 × 4 + 0 = 68.
    EXPECT_EQ(e.totalPar, "68");
    must(e.pick(0));  // not a setting: ignored
    EXPECT_EQ(e.loaded, 1);
}

// Pars typed only on holes 11 to 18 raise no question. After Yes, the boxes and working values are
// cleared. After No, the working values are kept, and if a save came earlier the setting is saved
// at once under the new name and the boxes are emptied. In every row the selection returns to -1.
TEST_F(CourseEditorCore, LeavingTheNameBoxAsksWhetherToStartBlank) {
    struct Row {
        bool parsOnFrontNine;  // else only on holes 11 to 18
        Answer answer;
        bool savedBefore;
        bool asked, cleared, savedAtOnce;
    } rows[] = {
        {true, Answer::Yes, false, true, true, false},
        {true, Answer::No, false, true, false, false},
        {true, Answer::No, true, true, false, true},
        {false, Answer::Yes, false, false, false, false},
    };
    for (const Row& r : rows) {
        // Each row uses its own folder and workspace, so a setting saved by one row does not count
        // in the next.
        TempFolder folder;
        Workspace w;
        must(w.openfiles(folder.path()));
        ScriptedDialogs d;
        d.answers = {r.answer};
        CourseEditor e(w, d);
        must(e.activate());
        e.saved = r.savedBefore;
        for (int h = r.parsOnFrontNine ? 0 : 10; h < 18; ++h) {
            e.parChanged(h, "4");
            e.parLeft(h);
        }
        e.selected = 0;
        e.nameChanged("NEW TEES");
        must(e.nameLeft());
        SCOPED_TRACE(std::to_string(r.parsOnFrontNine) + std::to_string(r.savedBefore));
        EXPECT_EQ(e.selected, -1);
        EXPECT_EQ(d.messages.size(), r.asked ? 1u : 0u);
        if (r.asked) {
            EXPECT_EQ(d.messages[0].text, "Adding New Setting. Clear Entries?");
            EXPECT_EQ(d.messages[0].icon, Dialogs::Icon::Question);
            EXPECT_EQ(d.messages[0].buttons, Dialogs::Buttons::YesNo);
            EXPECT_EQ(d.messages[0].title, "Attention");
            // Yes throws the typed entries away.
            EXPECT_EQ(d.messages[0].defaultButton, Dialogs::Default::Decline);
        }
        // Box 13 is blank when the entries were cleared or saved, but its working par is 0 only
        // when cleared.
        EXPECT_EQ(e.pars[12] == "", r.cleared || r.savedAtOnce);
        EXPECT_EQ(e.workPars[12] == 0, r.cleared);
        EXPECT_EQ(w.coursecount(), r.savedAtOnce ? 1 : 0);
        EXPECT_EQ(e.changed, r.answer == Answer::No && !r.savedAtOnce && r.asked);
    }
}

// Exit asks only when typing happened after the last save. Yes writes par 5 to record 1, while No
// or no question leaves 4. Every row ends with saved false and working pars zero.
TEST_F(CourseEditorCore, ExitAsksToSaveOnlyAfterUnsavedTyping) {
    addCourses({makeCourse("PINE", 4, 35, 120)});
    struct Row {
        bool typed, savedBefore;
        Answer answer;
        bool asked;
        int parOnFile;
    } rows[] = {
        {true, false, Answer::Yes, true, 5},
        {true, false, Answer::No, true, 4},
        {false, false, Answer::Yes, false, 4},
        {true, true, Answer::Yes, false, 4},
    };
    for (const Row& r : rows) {
        ScriptedDialogs d;
        d.answers = {r.answer};
        CourseEditor e(ws, d);
        must(e.activate());
        if (r.typed) {
            e.parChanged(0, "5");
            e.parLeft(0);
        }
        e.saved = r.savedBefore;
        must(e.exit());
        SCOPED_TRACE(std::to_string(r.typed) + std::to_string(r.savedBefore));
        ASSERT_EQ(d.messages.size(), r.asked ? 1u : 0u);
        if (r.asked) {
            EXPECT_EQ(d.messages[0].text, "Save Entries?");
            EXPECT_EQ(d.messages[0].icon, Dialogs::Icon::Question);
            EXPECT_EQ(d.messages[0].buttons, Dialogs::Buttons::YesNo);
            EXPECT_EQ(d.messages[0].title, "");
        }
        EXPECT_EQ(stored(1).Pars[0], r.parOnFile);
        EXPECT_FALSE(e.saved);
        EXPECT_EQ(e.workPars[0], 0);
        // Puts par 4 back in record 1 through the current course, so each row starts from the same
        // file.
        CourseRecord back = stored(1);
        back.Pars[0] = 4;
        ws.currentCourse() = back;
        ASSERT_TRUE(ws.writecourse(1));
    }
}

// The Capitals filter upper-cases letters, including accented UTF-8 ones, and drops the carriage
// return. The Number filter keeps digits and the point and drops "a" and "/".
TEST(CourseEditorText, NamesAreTypedInCapitals) {
    EXPECT_EQ(typedThroughFilter("pine valley", KeyFilterMode::Capitals), "PINE VALLEY");
    EXPECT_EQ(typedThroughFilter("golf \xC3\xA0 l'\xC3\xA9t\xC3\xA9\r", KeyFilterMode::Capitals),
              "GOLF \xC3\x80 L'\xC3\x89T\xC3\x89");
    EXPECT_EQ(typedThroughFilter("35.2a/", KeyFilterMode::Number), "35.2");
}
