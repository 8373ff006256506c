// Deleting a course setting: the course file rebuilt through courses.bak,
// and the competition files renumbered to follow it.

#include <gtest/gtest.h>

#include "course_editor_fixture.hpp"

using namespace teecard;
using namespace course_editor_test;

TEST_F(CourseEditorCore, DeleteAsksAndRebuildsThroughCoursesBak) {
    addCourses({makeCourse("A", 3, 30, 101), makeCourse("B", 4, 31, 102), makeCourse("C", 5, 32, 103),
                makeCourse("D", 3, 33, 104)});
    const std::string before = fileBytes(ws.dataFile(kCoursesFileName));
    CourseEditor e(ws, dialogs);
    must(e.activate());
    e.selected = -1;
    EXPECT_EQ(e.remove().result, CourseEditor::DeleteResult::NoSelection);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Select a Course");
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Warning);
    EXPECT_EQ(dialogs.messages[0].buttons, Dialogs::Buttons::Ok);
    EXPECT_EQ(dialogs.messages[0].title, "Attention");

    must(e.pickEntry(e.entryIndex(2)));
    dialogs.answers = {Answer::Cancel};
    EXPECT_EQ(e.remove().result, CourseEditor::DeleteResult::Cancelled);
    EXPECT_EQ(dialogs.messages.back().text, "Delete Selected Course?");
    EXPECT_EQ(dialogs.messages.back().icon, Dialogs::Icon::Critical);
    EXPECT_EQ(dialogs.messages.back().buttons, Dialogs::Buttons::OkCancel);
    EXPECT_EQ(dialogs.messages.back().defaultButton, Dialogs::Default::Decline);
    EXPECT_EQ(fileBytes(ws.dataFile(kCoursesFileName)), before);
    EXPECT_EQ(e.loaded, 2);

    EXPECT_EQ(e.remove().result, CourseEditor::DeleteResult::Deleted);
    EXPECT_EQ(ws.coursecount(), 3);
    EXPECT_EQ(ws.cachedCourseCount(), 3);
    EXPECT_EQ(trimmed(stored(2).CourseName), "C");
    EXPECT_EQ(fileBytes(dir.path() / "courses.bak"), before);
    EXPECT_EQ(e.entries.size(), 3u);
    EXPECT_EQ(e.selected, -1);
    EXPECT_EQ(e.loaded, 0);
    EXPECT_EQ(e.pars[0], "");
    EXPECT_EQ(e.workPars[0], 0);
}

// "Deleted" follows the file, not the list's count, which stops at 32,767.
TEST_F(CourseEditorCore, DeletedIsWhatTheFileSaysEvenPastTheLargestCount) {
    CourseRecord c = makeCourse("A", 3, 30, 101);
    std::array<std::uint8_t, CourseRecord::Size> record;
    encode(c, record);
    std::string bytes;
    for (int n = 0; n < 32770; ++n) bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
    ws.closefiles();
    {
        std::ofstream out(dir.path() / "Courses.fpl", std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    must(ws.openfiles(dir.path()));
    CourseEditor e(ws, dialogs);
    must(e.activate());
    must(e.pickEntry(e.entryIndex(1)));
    EXPECT_EQ(e.remove().result, CourseEditor::DeleteResult::Deleted);
    EXPECT_EQ(ws.courseRecords(), 32769);
}

TEST_F(CourseEditorCore, ADeleteThatDoesNotHappenRenumbersNothing) {
    addCourses({makeCourse("A", 3, 30, 101), makeCourse("B", 4, 31, 102)});
    ASSERT_TRUE(ws.opencompetition("LEAGUE.REC"));
    ws.clrplayer();
    ws.currentPlayer().CourseNo = 2;
    ASSERT_TRUE(ws.writeplayer(1));
    CourseEditor e(ws, dialogs);
    must(e.activate());
    must(e.pickEntry(e.entryIndex(1)));
    // The change stops before it is recorded: nothing has changed.
    const Done<CourseEditor::DeleteResult> done =
        e.remove([](PlanStep step) { return step != PlanStep::Staged; });
    EXPECT_EQ(done.result, CourseEditor::DeleteResult::Failed);
    EXPECT_EQ(done.failures.list().size(), 1u);  // the screen says why
    EXPECT_EQ(ws.coursecount(), 2);
    EXPECT_EQ(dialogs.messages.back().text, "Delete Selected Course?");
    ASSERT_TRUE(ws.readplayer(1));
    EXPECT_EQ(ws.currentPlayer().CourseNo, 2);
}

TEST_F(CourseEditorCore, CompetitionFilesFollowADeletedSetting) {
    addCourses({makeCourse("A", 3, 30, 101), makeCourse("B", 4, 31, 102), makeCourse("C", 5, 32, 103)});
    // Players on settings 1, 2, 3 and none, in two files of different case;
    // scores.bak and a file that needs no change stay as they are.
    auto writeFile = [&](const std::string& name, std::vector<std::int16_t> courses) {
        league::writePlayers(ws, name, league::playersOn(courses, 0), [](PlayerRecord& p) {
            p.Reserved1344 = {0xAB, 0xCD};
        });
    };
    writeFile("cup.rec", {3, 3});
    // scores.bak holds player records too, but is no competition file.
    writeFile("BAK.REC", {3, 2});
    ws.closecompetition();
    fs::rename(dir.path() / "BAK.REC", dir.path() / "scores.bak");
    writeFile("OLD.REC", {1, 0});
    writeFile("LEAGUE.REC", {1, 2, 3, 0});
    {
        std::ofstream torn(dir.path() / "LEAGUE.REC", std::ios::binary | std::ios::app);
        torn << "tail";
    }
    const std::string bak = fileBytes(dir.path() / "scores.bak");
    const std::string old = fileBytes(dir.path() / "OLD.REC");
    const std::string league = fileBytes(dir.path() / "LEAGUE.REC");
    // The program has the league open on its third player, course 3 attached.
    ASSERT_TRUE(ws.readplayer(3));
    setText(ws.currentPlayer().Name, "EDITED IN MEMORY");
    ws.setCurrentCourseNo(3);
    must(ws.readcourse(3));

    ASSERT_TRUE(deleteCourseSetting(ws, 2));

    auto courseNos = [&](const std::string& name) {
        std::vector<int> v;
        for (const PlayerRecord& p : recordsIn<PlayerRecord>(fileBytes(dir.path() / name)))
            v.push_back(p.CourseNo);
        return v;
    };
    EXPECT_EQ(courseNos("LEAGUE.REC"), (std::vector<int>{1, 0, 2, 0}));
    EXPECT_EQ(courseNos("cup.rec"), (std::vector<int>{2, 2}));
    EXPECT_EQ(fileBytes(dir.path() / "scores.bak"), bak);
    EXPECT_EQ(fileBytes(dir.path() / "OLD.REC"), old);
    // Only the CourseNo bytes changed; the torn tail is kept.
    std::string now = fileBytes(dir.path() / "LEAGUE.REC");
    ASSERT_EQ(now.size(), league.size());
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (i % PlayerRecord::Size != 36 || i >= 4 * PlayerRecord::Size) {
            ASSERT_EQ(now[i], league[i]) << i;
        }
    }
    EXPECT_FALSE(fs::exists(dir.path() / "LEAGUE.REC.new"));

    // The current course and the open file follow; the player in memory stays
    // the one the program holds, and a write goes to the renumbered file.
    EXPECT_EQ(ws.currentCourseNo(), 2);
    EXPECT_EQ(trimmed(ws.currentCourse().CourseName), "C");
    EXPECT_EQ(trimmed(ws.currentPlayer().Name), "EDITED IN MEMORY");
    EXPECT_EQ(ws.currentPlayer().CourseNo, 2);
    EXPECT_EQ(ws.currentPosition(), 3);
    ASSERT_TRUE(ws.writeback());
    ASSERT_TRUE(ws.readplayer(3));
    EXPECT_EQ(trimmed(ws.currentPlayer().Name), "EDITED IN MEMORY");
    EXPECT_EQ(courseNos("LEAGUE.REC"), (std::vector<int>{1, 0, 2, 0}));

    // The current setting itself deleted: no course any more.
    ASSERT_TRUE(deleteCourseSetting(ws, 2));
    EXPECT_EQ(ws.currentCourseNo(), 0);
    EXPECT_EQ(ws.currentCourse().Slopes[2], 0);
    EXPECT_EQ(raw(ws.currentCourse().CourseName), std::string(25, '\0'));  // the empty record: all zero
    EXPECT_EQ(courseNos("LEAGUE.REC"), (std::vector<int>{1, 0, 0, 0}));
}
