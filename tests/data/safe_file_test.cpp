#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "data/safe_file.hpp"
#include "data/workspace.hpp"
#include "temp_folder.hpp"

using namespace teecard;
namespace fs = std::filesystem;

namespace {
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void writeAll(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

// Five records of 4 bytes: "r1.." to "r5..".
std::string fiveRecords() { return "r1..r2..r3..r4..r5.."; }
}  // namespace

TEST(SafeFile, AtomicWriteReplacesWholeAndLeavesNothingAside) {
    TempFolder dir;
    fs::path f = dir.path() / "a.bin";
    writeAll(f, "old");
    ASSERT_TRUE(writeFileAtomically(f, "new content"));
    EXPECT_EQ(readAll(f), "new content");
    EXPECT_FALSE(fs::exists(dir.path() / "a.bin.new"));
    EXPECT_FALSE(writeFileAtomically(dir.path() / "missing" / "b.bin", "x"));
}

TEST(SafeFile, RebuildDropsOneRecordAndKeepsTheOldFileAsBackup) {
    TempFolder dir;
    fs::path f = dir.path() / "LEAGUE.REC", bak = dir.path() / "scores.bak";
    writeAll(f, fiveRecords() + "to");  // a torn tail
    writeAll(bak, "an older backup");
    ASSERT_TRUE(rebuildWithout(f, bak, 4, 3));
    EXPECT_EQ(readAll(f), "r1..r2..r4..r5..");
    EXPECT_EQ(readAll(bak), fiveRecords() + "to");
    ASSERT_TRUE(rebuildWithout(f, bak, 4, 1));
    EXPECT_EQ(readAll(f), "r2..r4..r5..");
}

// Wherever the program dies, the file's name holds the old file or the new
// one, complete, and the backup is the old backup or a whole copy.
TEST(SafeFile, RebuildStoppedAtAnyStepLosesNothing) {
    const std::string rebuilt = "r1..r2..r4..r5..";
    for (auto stop : {RebuildStep::NewFileWritten, RebuildStep::BackupWritten, RebuildStep::Swapped}) {
        TempFolder dir;
        fs::path f = dir.path() / "Courses.fpl", bak = dir.path() / "courses.bak";
        writeAll(f, fiveRecords());
        writeAll(bak, "older");
        Status s = rebuildWithout(f, bak, 4, 3, [stop](RebuildStep at) { return at != stop; });
        EXPECT_FALSE(s);
        std::string now = readAll(f), backup = readAll(bak);
        EXPECT_TRUE(now == fiveRecords() || now == rebuilt) << int(stop);
        EXPECT_TRUE(backup == "older" || backup == fiveRecords()) << int(stop);
        if (now == rebuilt) {
            EXPECT_EQ(backup, fiveRecords());
        }
    }
}

TEST(SafeFile, DeletingPlayerThreeOfFiveMovesTheOthersUp) {
    TempFolder dir;
    Workspace ws;
    ws.openfiles(dir.path());
    ws.opencompetition("LEAGUE.REC");
    for (int n = 1; n <= 5; ++n) {
        ws.clrplayer();
        setText(ws.player.Name, "P" + std::to_string(n));
        ws.player.CourseNo = 2;
        ws.writeplayer(n);
    }
    std::string before = readAll(dir.path() / "LEAGUE.REC");
    ASSERT_TRUE(ws.deleteplayer(3));
    EXPECT_EQ(ws.playercount(), 4);
    ASSERT_TRUE(ws.readplayer(3));
    EXPECT_EQ(trimmed(ws.player.Name), "P4");
    EXPECT_EQ(ws.player.CourseNo, 2);
    ASSERT_TRUE(ws.readplayer(4));
    EXPECT_EQ(trimmed(ws.player.Name), "P5");
    EXPECT_EQ(readAll(dir.path() / "scores.bak"), before);
    EXPECT_FALSE(ws.deleteplayer(5));
    // The only player left: an empty file.
    for (int k = 0; k < 4; ++k) ASSERT_TRUE(ws.deleteplayer(1));
    EXPECT_EQ(ws.playercount(), 0);
    EXPECT_TRUE(ws.competitionOpen());
}

TEST(SafeFile, DeletingCourseTwoOfThree) {
    TempFolder dir;
    Workspace ws;
    ws.openfiles(dir.path());
    for (int n = 1; n <= 3; ++n) {
        ws.course = CourseRecord{};
        setText(ws.course.CourseName, "C" + std::to_string(n));
        ws.writecourse(n);
    }
    ASSERT_TRUE(ws.deletecourse(2));
    EXPECT_EQ(ws.courseCountValue, 2);
    ASSERT_TRUE(ws.readcourse(2));
    EXPECT_EQ(trimmed(ws.course.CourseName), "C3");
    EXPECT_EQ(fs::file_size(dir.path() / "courses.bak"), 3u * 117);
    EXPECT_TRUE(fs::exists(dir.path() / "Courses.fpl"));
}
