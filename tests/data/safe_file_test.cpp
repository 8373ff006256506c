/*
 * Tests for the crash-proof file changes. writeFileAtomically replaces a whole file and leaves no
 * side file. rebuildWithout drops one fixed-size record and a torn tail, and keeps the previous
 * file as the named backup. When a step callback stops the rebuild at each stage,
 * finishInterruptedChange must bring the folder to a complete old or new state. The Workspace
 * player delete and deleteCourseSetting are then checked to close gaps and leave the backup.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "data/safe_file.hpp"
#include "data/workspace.hpp"
#include "screens/course_editor.hpp"
#include "temp_folder.hpp"
#include "must.hpp"

using namespace teecard;
namespace fs = std::filesystem;

namespace {
// Reads the file's bytes exactly, in binary mode; a missing file gives an empty string.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// The temporary stream is flushed and closed at the end of the statement, so the file is complete
// before the next line.
void writeAll(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

// Five records of 4 bytes: "r1.." to "r5..".
std::string fiveRecords() { return "r1..r2..r3..r4..r5.."; }
}  // namespace

TEST(SafeFile, AtomicWriteReplacesWholeAndLeavesNothingAside) {
    TempFolder dir;
    fs::path f = dir.path() / "a.bin";
    writeAll(f, "old");
    // Must replace the old content entirely, not append to it or overwrite only its start.
    ASSERT_TRUE(writeFileAtomically(f, "new content"));
    EXPECT_EQ(readAll(f), "new content");
    EXPECT_FALSE(fs::exists(dir.path() / "a.bin.new"));
    // Fails when the parent folder does not exist.
    EXPECT_FALSE(writeFileAtomically(dir.path() / "missing" / "b.bin", "x"));
}

TEST(SafeFile, RebuildDropsOneRecordAndKeepsTheOldFileAsBackup) {
    TempFolder dir;
    fs::path f = dir.path() / "LEAGUE.REC", bak = dir.path() / "scores.bak";
    // "to" is a partial 2-byte record after five 4-byte ones.
    writeAll(f, fiveRecords() + "to");  // a torn tail
    writeAll(bak, "an older backup");
    // Record size 4, record number 3 (one-based) removes "r3.." and also drops the torn "to" tail.
    ASSERT_TRUE(rebuildWithout(f, "scores.bak", 4, 3));
    EXPECT_EQ(readAll(f), "r1..r2..r4..r5..");
    // The old backup is replaced by the file exactly as it was before the rebuild, torn tail
    // included.
    EXPECT_EQ(readAll(bak), fiveRecords() + "to");
    // A second rebuild on the shortened file removes its first record, "r1..".
    ASSERT_TRUE(rebuildWithout(f, "scores.bak", 4, 1));
    EXPECT_EQ(readAll(f), "r2..r4..r5..");
}

// Wherever the program dies, the next start finds the file old or new,
// complete, with the backup of the same moment, and nothing left aside.
TEST(SafeFile, RebuildStoppedAtAnyStepLosesNothing) {
    const std::string rebuilt = "r1..r2..r4..r5..";
    for (auto stop : {PlanStep::Staged, PlanStep::Recorded, PlanStep::Swapped}) {
        TempFolder dir;
        fs::path f = dir.path() / "Courses.fpl", bak = dir.path() / "courses.bak";
        writeAll(f, fiveRecords());
        writeAll(bak, "older");
        // The callback returning false at the chosen step stops the rebuild there, as if the
        // program died.
        Status s = rebuildWithout(f, "courses.bak", 4, 3, [stop](PlanStep at) { return at != stop; });
        EXPECT_FALSE(s);
        // Recovery must succeed whatever the stopping step was.
        ASSERT_TRUE(finishInterruptedChange(dir.path()));
        std::string now = readAll(f), backup = readAll(bak);
        // A stop at Staged rolls back to the original file; a stop at Recorded or Swapped rolls
        // forward to the rebuilt one.
        EXPECT_EQ(now, stop == PlanStep::Staged ? fiveRecords() : rebuilt) << int(stop);
        // The backup always matches the file state: the older backup with the old file, or the
        // pre-rebuild file with the new one.
        EXPECT_EQ(backup, stop == PlanStep::Staged ? "older" : fiveRecords()) << int(stop);
        // No staging or plan files may remain: only the data file and its backup.
        for (const auto& entry : fs::directory_iterator(dir.path()))
            EXPECT_TRUE(entry.path() == f || entry.path() == bak) << entry.path();
    }
}

TEST(SafeFile, DeletingPlayerThreeOfFiveMovesTheOthersUp) {
    TempFolder dir;
    Workspace ws;
    must(ws.openfiles(dir.path()));
    // Player records go into LEAGUE.REC, whose backup name is scores.bak.
    must(ws.opencompetition("LEAGUE.REC"));
    for (int n = 1; n <= 5; ++n) {
        ws.clrplayer();
        setText(ws.currentPlayer().Name, "P" + std::to_string(n));
        ws.currentPlayer().CourseNo = 2;
        must(ws.writeplayer(n));
    }
    std::string before = readAll(dir.path() / "LEAGUE.REC");
    // Deleting record 3 moves players 4 and 5 up to numbers 3 and 4.
    ASSERT_TRUE(ws.deleteplayer(3));
    EXPECT_EQ(ws.playercount(), 4);
    ASSERT_TRUE(ws.readplayer(3));
    EXPECT_EQ(trimmed(ws.currentPlayer().Name), "P4");
    EXPECT_EQ(ws.currentPlayer().CourseNo, 2);
    ASSERT_TRUE(ws.readplayer(4));
    EXPECT_EQ(trimmed(ws.currentPlayer().Name), "P5");
    // The backup holds the whole file as it was before the delete.
    EXPECT_EQ(readAll(dir.path() / "scores.bak"), before);
    // Only four players remain, so number 5 no longer exists and the delete fails.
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
    for (int n = 1; n <= 3; ++n) {
        ws.currentCourse() = CourseRecord{};
        setText(ws.currentCourse().CourseName, "C" + std::to_string(n));
        must(ws.writecourse(n));
    }
    // Removing course 2 moves C3 into number 2.
    ASSERT_TRUE(deleteCourseSetting(ws, 2));
    EXPECT_EQ(ws.cachedCourseCount(), 2);
    ASSERT_TRUE(ws.readcourse(2));
    EXPECT_EQ(trimmed(ws.currentCourse().CourseName), "C3");
    // The backup holds the three courses before the delete, at 117 bytes each.
    EXPECT_EQ(fs::file_size(dir.path() / "courses.bak"), 3u * 117);
    EXPECT_TRUE(fs::exists(dir.path() / "Courses.fpl"));
}
