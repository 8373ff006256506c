/*
 * Shared setup for the course editor tests. makeCourse builds a complete course record from a
 * name, a par, a front rating and a slope. CourseEditorCore opens a Workspace over a fresh
 * temporary folder and uses scripted dialogs. It appends settings to the course file, reads stored
 * records back from the raw file bytes, and drives the editor's boxes with a change followed by a
 * leave, as keyboard entry does.
 */
#pragma once
// What the course editor's tests share: settings to store and the editor
// over a fresh data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "core/data/conv.hpp"
#include "core/data/workspace.hpp"
#include "core/models/course_editor.hpp"
#include "core/models/dialogs.hpp"
#include "support/file_bytes.hpp"
#include "support/league.hpp"
#include "support/must.hpp"
#include "support/no_failures.hpp"
#include "support/record_bytes.hpp"
#include "support/temp_folder.hpp"

namespace course_editor_test {

using namespace teecard;
namespace fs = std::filesystem;

using Answer = Dialogs::Answer;

// Every hole gets the same par, and handicap holes run 1 to 18. Ratings are front, front + 1 and
// their sum, so front 35 gives 35, 36 and 71. All three slopes are equal, and a par of 4 makes
// TotalPar 72.
inline CourseRecord makeCourse(const std::string& name, std::int16_t par, float front, std::int16_t slope) {
    CourseRecord c{};
    setText(c.CourseName, name);
    for (int h = 0; h < 18; ++h) {
        c.Pars[h] = par;
        c.HcpHoles[h] = static_cast<std::int16_t>(h + 1);
    }
    c.TotalPar = static_cast<std::int16_t>(18 * par);
    c.Ratings = {front, front + 1.0f, 2 * front + 1.0f};
    c.Slopes = {slope, slope, slope};
    return c;
}

struct CourseEditorCore : ::testing::Test {
    CourseEditorCore() { must(ws.openfiles(dir.path())); }
    // Appends settings to the course file, leaving the current course as it was.
    void addCourses(const std::vector<CourseRecord>& courses) {
        for (const CourseRecord& c : courses) league::appendCourse(ws, c);
    }
    // The size check flags a record number past the end of the file before recordAt reads it. The
    // tests use stored(1) for the first setting.
    CourseRecord stored(long long n) {
        std::string bytes = fileBytes(ws.dataFile(kCoursesFileName));
        EXPECT_GE(bytes.size(), static_cast<std::size_t>(n) * CourseRecord::Size);
        return recordAt<CourseRecord>(bytes, static_cast<std::size_t>(n));
    }
    // Types a value into each strip box as the keyboard does, leaving each.
    void typeStrip(CourseEditor& e, const std::array<std::string, 4>& values) {
        // The boxes are filled in the order front rating, front slope, back rating, back slope.
        // The totals are compared only after these leaves.
        const int boxes[4] = {CourseEditor::FrontRating, CourseEditor::FrontSlope, CourseEditor::BackRating,
                              CourseEditor::BackSlope};
        for (int k = 0; k < 4; ++k) {
            e.stripChanged(boxes[k], values[k]);
            e.stripLeft(boxes[k]);
        }
    }
    // Fills all 18 par boxes with one value, leaving each in turn.
    void typePars(CourseEditor& e, int par) {
        for (int h = 0; h < 18; ++h) {
            e.parChanged(h, std::to_string(par));
            e.parLeft(h);
        }
    }
    // Collects the texts of the dialogs shown so far, in the order they were shown.
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const auto& m : dialogs.messages) t.push_back(m.text);
        return t;
    }

    TempFolder dir;
    Workspace ws;
    ScriptedDialogs dialogs;
};

}  // namespace course_editor_test
