/*
 * Exercises the file changes that must survive an interruption. writeFileAtomically replaces a
 * file as a whole. rebuildWithout rewrites a file of fixed-length records minus one record and
 * keeps the previous contents under a given backup name. A step callback stops the rebuild at each
 * PlanStep, after which finishInterruptedChange must leave the file and the backup matching each
 * other, with no stray files. The Workspace tests check the same rebuild through deleteplayer and
 * deleteCourseSetting.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "core/data/safe_file.hpp"
#include "core/data/workspace.hpp"
#include "core/models/course_editor.hpp"
#include "support/file_bytes.hpp"
#include "support/league.hpp"
#include "support/must.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;
namespace fs = std::filesystem;

namespace {

// Five records of 4 bytes: "r1.." to "r5..".
std::string fiveRecords() { return "r1..r2..r3..r4..r5.."; }
}  // namespace

TEST(SafeFile, AtomicWriteReplacesWholeAndLeavesNothingAside) {
    TempFolder dir;
    fs::path f = dir.path() / "a.bin";
    writeBytes(f, "old");
    ASSERT_TRUE(writeFileAtomically(f, "new content"));
    EXPECT_EQ(fileBytes(f), "new content");
    EXPECT_FALSE(fs::exists(dir.path() / "a.bin.new"));
    // A target inside a folder that does not exist fails; the folder is not created.
    EXPECT_FALSE(writeFileAtomically(dir.path() / "missing" / "b.bin", "x"));
}

TEST(SafeFile, RebuildDropsOneRecordAndKeepsTheOldFileAsBackup) {
    TempFolder dir;
    fs::path f = dir.path() / "LEAGUE.REC", bak = dir.path() / "scores.bak";
    // The two trailing bytes are not a whole 4-byte record. The rebuilt file drops them, while the
    // backup keeps them as they were.
    writeBytes(f, fiveRecords() + "to");  // a torn tail
    writeBytes(bak, "an older backup");
    // Record length 4 and 1-based record 3, so "r3.." is removed and the older scores.bak is
    // replaced by the file's prior contents.
    ASSERT_TRUE(rebuildWithout(f, "scores.bak", 4, 3));
    EXPECT_EQ(fileBytes(f), "r1..r2..r4..r5..");
    EXPECT_EQ(fileBytes(bak), fiveRecords() + "to");
    // Numbering follows the file as it stands now: record 1 of the rebuilt file is "r1..".
    ASSERT_TRUE(rebuildWithout(f, "scores.bak", 4, 1));
    EXPECT_EQ(fileBytes(f), "r2..r4..r5..");
}

// Wherever the program dies, the next start finds the file old or new,
// complete, with the backup of the same moment, and nothing left aside.
TEST(SafeFile, RebuildStoppedAtAnyStepLosesNothing) {
    const std::string rebuilt = "r1..r2..r4..r5..";
    for (auto stop : {PlanStep::Staged, PlanStep::Recorded, PlanStep::Swapped}) {
        TempFolder dir;
        fs::path f = dir.path() / "Courses.fpl", bak = dir.path() / "courses.bak";
        writeBytes(f, fiveRecords());
        writeBytes(bak, "older");
        // The callback returns false at the chosen step, so the rebuild returns a failed Status
        // there, as if the program had died at that step.
        Status s = rebuildWithout(f, "courses.bak", 4, 3, [stop](PlanStep at) { return at != stop; });
        EXPECT_FALSE(s);
        ASSERT_TRUE(finishInterruptedChange(dir.path()));
        std::string now = fileBytes(f), backup = fileBytes(bak);
        // A stop at Staged leaves the old file and the old backup in place. From Recorded on,
        // recovery carries the change through to the rebuilt file, with the five-record file as
        // the backup.
        EXPECT_EQ(now, stop == PlanStep::Staged ? fiveRecords() : rebuilt) << int(stop);
        EXPECT_EQ(backup, stop == PlanStep::Staged ? "older" : fiveRecords()) << int(stop);
        for (const auto& entry : fs::directory_iterator(dir.path()))
            EXPECT_TRUE(entry.path() == f || entry.path() == bak) << entry.path();
    }
}

TEST(SafeFile, DeletingPlayerThreeOfFiveMovesTheOthersUp) {
    TempFolder dir;
    Workspace ws;
    must(ws.openfiles(dir.path()));
    league::writePlayers(ws, "LEAGUE.REC", {{"P1", 2}, {"P2", 2}, {"P3", 2}, {"P4", 2}, {"P5", 2}});
    std::string before = fileBytes(dir.path() / "LEAGUE.REC");
    // Removing position 3 of 5 moves P4 and P5 up to positions 3 and 4 with their other fields
    // intact, and scores.bak receives the file as it was before.
    ASSERT_TRUE(ws.deleteplayer(3));
    EXPECT_EQ(ws.playercount(), 4);
    ASSERT_TRUE(ws.readplayer(3));
    EXPECT_EQ(trimmed(ws.currentPlayer().Name), "P4");
    EXPECT_EQ(ws.currentPlayer().CourseNo, 2);
    ASSERT_TRUE(ws.readplayer(4));
    EXPECT_EQ(trimmed(ws.currentPlayer().Name), "P5");
    EXPECT_EQ(fileBytes(dir.path() / "scores.bak"), before);
    // Only four players remain, so position 5 is out of range.
    EXPECT_FALSE(ws.deleteplayer(5));
    // The only player left: an empty file.
    for (int k = 0; k < 4; ++k) ASSERT_TRUE(ws.deleteplayer(1));
    EXPECT_EQ(ws.playercount(), 0);
    EXPECT_TRUE(ws.competitionOpen());
}

TEST(SafeFile, DeletingCourseTwoOfThree) {
    TempFolder dir;
    Workspace ws;
    must(ws.openfiles(dir.path()));
    league::writeCourses(ws, {{.name = "C1"}, {.name = "C2"}, {.name = "C3"}});
    ASSERT_TRUE(deleteCourseSetting(ws, 2));
    EXPECT_EQ(ws.cachedCourseCount(), 2);
    ASSERT_TRUE(ws.readcourse(2));
    EXPECT_EQ(trimmed(ws.currentCourse().CourseName), "C3");
    // The backup is the whole three-record file from before the delete: 3 × 117 bytes.
    EXPECT_EQ(fs::file_size(dir.path() / "courses.bak"), 3u * 117);
    EXPECT_TRUE(fs::exists(dir.path() / "Courses.fpl"));
}
