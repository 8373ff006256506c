/*
 * Checks how Workspace opens a data folder and how it reads and writes player records by 1-based
 * position. openfiles creates Settings.fpl and an empty Courses.fpl when they are absent,
 * normalises the ShowTips byte, and finds data files whatever the case of their names.
 * opencompetition then attaches a player file, counting only whole 1346-byte records and creating
 * the file if it is missing. The remaining tests cover the player list from fillplayers and how
 * reopenfiles rereads the settings and the current course from disk and reports a file it cannot
 * open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/data/conv.hpp"
#include "core/data/workspace.hpp"
#include "support/file_bytes.hpp"
#include "support/league.hpp"
#include "support/must.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;
namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> readAll(const fs::path& p) {
    const std::string bytes = fileBytes(p);
    return {bytes.begin(), bytes.end()};
}

// Writes in binary mode so the record bytes are stored exactly. The stream closes at the end of
// the function, before the test reopens the file.
void writeAll(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A competition file of `names.size()` players written through the workspace.
void makeCompetition(Workspace& ws, const std::string& file, const std::vector<std::string>& names) {
    std::vector<league::Player> players;
    // Every player is on course 2 and marked in play.
    for (const std::string& name : names) players.push_back({.name = name, .courseNo = 2, .inPlay = 'Y'});
    league::writePlayers(ws, file, players);
}

}  // namespace

TEST(Workspace, FirstStartInAnEmptyFolderMakesTheTwoFiles) {
    TempFolder dir;
    Workspace ws;
    EXPECT_TRUE(ws.openfiles(dir.path()));
    auto settings = readAll(dir.path() / "Settings.fpl");
    ASSERT_EQ(settings.size(), 511u);
    // A new settings record is all zeros except byte 315, ShowTips, which is 'Y'.
    for (std::size_t i = 0; i < settings.size(); ++i)
        EXPECT_EQ(settings[i], i == 315 ? 'Y' : 0) << "byte " << i;
    EXPECT_TRUE(fs::exists(dir.path() / "Courses.fpl"));
    EXPECT_EQ(fs::file_size(dir.path() / "Courses.fpl"), 0u);
    EXPECT_EQ(ws.cachedCourseCount(), 0);
    EXPECT_EQ(ws.playercount(), 0);
    EXPECT_TRUE(must(ws.fillplayers()).empty());
    EXPECT_FALSE(ws.competitionLoaded());
    // No stats flag set: neither letter.
    EXPECT_EQ(ws.settings().AllowStats, 0);
}

TEST(Workspace, ShowTipsIsNormalisedAndOtherBytesKept) {
    struct Row {
        std::uint8_t stored, want;
    } rows[] = {{' ', 'Y'}, {0, 'Y'}, {'y', 'Y'}, {'Y', 'Y'}, {'N', 'N'}};
    for (const auto& row : rows) {
        TempFolder dir;
        std::vector<std::uint8_t> rec(511);
        // Every byte gets a value that differs from its neighbours by 7, so the comparison shows
        // that opening rewrote byte 315 and nothing else.
        for (std::size_t i = 0; i < rec.size(); ++i) rec[i] = static_cast<std::uint8_t>(i * 7 + 1);
        rec[315] = row.stored;
        writeAll(dir.path() / "Settings.fpl", rec);
        Workspace ws;
        must(ws.openfiles(dir.path()));
        auto after = readAll(dir.path() / "Settings.fpl");
        rec[315] = row.want;
        EXPECT_EQ(after, rec) << "stored " << int(row.stored);
        EXPECT_EQ(ws.settings().ShowTips, static_cast<char>(row.want));
    }
}

TEST(Workspace, DataFilesAreFoundInAnyCase) {
    TempFolder dir;
    // 117 × 2 + 50 bytes: the 50 trailing bytes do not make a third course.
    std::vector<std::uint8_t> course(117 * 2 + 50, 0);  // two records and a torn tail
    writeAll(dir.path() / "courses.FPL", course);
    writeAll(dir.path() / "SETTINGS.fpl", std::vector<std::uint8_t>(511, 'N'));
    Workspace ws;
    must(ws.openfiles(dir.path()));
    EXPECT_EQ(ws.cachedCourseCount(), 2);
    // The files are used under the names they already have; no second copy with the standard name
    // is created.
    EXPECT_FALSE(fs::exists(dir.path() / "Courses.fpl"));
    EXPECT_FALSE(fs::exists(dir.path() / "Settings.fpl"));
    EXPECT_EQ(ws.settings().ShowTips, 'N');
    // The competition name too.
    writeAll(dir.path() / "League.rec", std::vector<std::uint8_t>(1346, 0));
    ASSERT_TRUE(ws.opencompetition("LEAGUE.REC"));
    // The name reported is the one on disk, "League.rec", not the one asked for.
    EXPECT_EQ(ws.competitionFileName(), "League.rec");
    EXPECT_EQ(ws.playercount(), 1);
}

TEST(Workspace, PlayerRecordsByPosition) {
    TempFolder dir;
    Workspace ws;
    must(ws.openfiles(dir.path()));
    makeCompetition(ws, "CLUB.REC", {"ADAMS", "BAKER", "CLARK"});
    EXPECT_EQ(ws.playercount(), 3);
    EXPECT_EQ(fs::file_size(dir.path() / "CLUB.REC"), 3u * 1346);

    ASSERT_TRUE(ws.readplayer(2));
    EXPECT_EQ(trimmed(ws.currentPlayer().Name), "BAKER");
    EXPECT_EQ(ws.currentPosition(), 2);
    ws.currentPlayer().Gross = 85;
    ASSERT_TRUE(ws.writeback());
    ASSERT_TRUE(ws.readplayer(1));
    ASSERT_TRUE(ws.readplayer(2));
    EXPECT_EQ(ws.currentPlayer().Gross, 85);

    // writenext writes the current record to the next position and makes that position current, so
    // BAKER now also fills record 3.
    ASSERT_TRUE(ws.writenext());  // BAKER over record 3
    EXPECT_EQ(ws.currentPosition(), 3);
    ASSERT_TRUE(ws.readplayer(3));
    EXPECT_EQ(trimmed(ws.currentPlayer().Name), "BAKER");

    // Out of range: nothing read, nothing written, the record unchanged.
    PlayerRecord before = ws.currentPlayer();
    // Position 0 and any position past the count are refused.
    EXPECT_FALSE(ws.readplayer(0));
    EXPECT_FALSE(ws.readplayer(4));
    EXPECT_FALSE(ws.writeplayer(5));
    EXPECT_EQ(ws.playercount(), 3);
    EXPECT_EQ(ws.currentPosition(), 3);
    EXPECT_EQ(trimmed(ws.currentPlayer().Name), trimmed(before.Name));
}

TEST(Workspace, TornTailCountsOnlyWholeRecords) {
    TempFolder dir;
    // 1346 × 2 + 100 = 2792 bytes of spaces, which is two whole records; the last 100 bytes are no
    // record.
    std::vector<std::uint8_t> bytes(1346 * 2 + 100, 0x20);
    writeAll(dir.path() / "TORN.REC", bytes);
    Workspace ws;
    must(ws.openfiles(dir.path()));
    ASSERT_TRUE(ws.opencompetition("TORN.REC"));
    EXPECT_EQ(ws.playercount(), 2);
    EXPECT_FALSE(ws.readplayer(3));
    ws.clrplayer();
    setText(ws.currentPlayer().Name, "NEW");
    // Position 3 is one past the count, so the write appends there. The file then ends at exactly
    // 3 × 1346 bytes, which means the torn bytes were overwritten and not kept.
    ASSERT_TRUE(ws.writeplayer(3));  // appends over the torn tail
    EXPECT_EQ(ws.playercount(), 3);
    EXPECT_EQ(fs::file_size(dir.path() / "TORN.REC"), 3u * 1346);
}

TEST(Workspace, MissingCompetitionFileIsCreatedEmpty) {
    TempFolder dir;
    Workspace ws;
    must(ws.openfiles(dir.path()));
    ASSERT_TRUE(ws.opencompetition("CUP.REC"));
    EXPECT_TRUE(fs::exists(dir.path() / "CUP.REC"));
    EXPECT_EQ(ws.playercount(), 0);
    EXPECT_FALSE(ws.writeback());  // no current position yet
}

TEST(Workspace, FillPlayersEntriesCarryTheRecordNumber) {
    TempFolder dir;
    Workspace ws;
    must(ws.openfiles(dir.path()));
    std::vector<std::string> names = {"A", "B", "C", "D", "E", "F", "GREEN  "};
    makeCompetition(ws, "LEAGUE.REC", names);
    ASSERT_TRUE(ws.readplayer(2));
    const auto entries = must(ws.fillplayers());
    ASSERT_EQ(entries.size(), 7u);
    // Each entry is the trimmed name, then 52 spaces whatever the name's length, then the 1-based
    // record number. The trailing spaces of "GREEN  " are dropped before the gap is added.
    EXPECT_EQ(entries[6].text, "GREEN" + std::string(52, ' ') + "7");
    EXPECT_EQ(entries[0].text, "A" + std::string(52, ' ') + "1");
    for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i].record, static_cast<int>(i) + 1);
    // The list is read by value: the current player and position stay.
    EXPECT_EQ(trimmed(ws.currentPlayer().Name), "B");
    EXPECT_EQ(ws.currentPosition(), 2);
}

TEST(Workspace, FillPlayersShowsNamesInUnicode) {
    TempFolder dir;
    Workspace ws;
    must(ws.openfiles(dir.path()));
    // The stored name has the single byte 0xDC; the list must return it as the UTF-8 text of
    // U+00DC shown in the expectation.
    makeCompetition(ws, "LEAGUE.REC", {"M\xDCLLER"});
    const auto entries = must(ws.fillplayers());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].text.substr(0, 7), "M\u00DCLLER");
}

TEST(Workspace, ReopenReadsSettingsAndTheCurrentCourseAgain) {
    TempFolder dir;
    Workspace ws;
    must(ws.openfiles(dir.path()));
    league::writeCourses(ws,
                         {{.name = "RED", .slopes = {0, 0, 121}}, {.name = "BLUE", .slopes = {0, 0, 122}}});
    makeCompetition(ws, "LEAGUE.REC", {"ADAMS"});
    ws.setCompetitionFileName("LEAGUE.REC");
    // Setting the course number to 2 and wiping the course in memory means only a reread of course
    // record 2 can bring back BLUE and its slope 122.
    ws.setCurrentCourseNo(2);
    ws.currentCourse() = CourseRecord{};
    ws.settings().CalcHandicaps = 'Y';  // in memory only: the reopen reads the file
    ASSERT_TRUE(ws.reopenfiles());
    EXPECT_EQ(trimmed(ws.currentCourse().CourseName), "BLUE");
    EXPECT_EQ(ws.currentCourse().Slopes[2], 122);
    EXPECT_EQ(ws.settings().CalcHandicaps, 0);
    EXPECT_EQ(ws.settings().ShowTips, 'Y');
    EXPECT_TRUE(ws.competitionOpen());
    EXPECT_EQ(ws.playercount(), 1);
}

TEST(Workspace, ReopenReportsAFileItCannotOpen) {
    TempFolder dir;
    Workspace ws;
    must(ws.openfiles(dir.path()));
    ws.setCompetitionFileName("GONE.REC");
    fs::create_directory(dir.path() / "GONE.REC");  // a folder cannot be opened as a file
    Status s = ws.reopenfiles();
    EXPECT_FALSE(s);
    // The failure message names the file, and the settings and course files stay open after it.
    EXPECT_NE(s.message.find("GONE.REC"), std::string::npos);
    EXPECT_TRUE(ws.settingsOpen());
    EXPECT_TRUE(ws.coursesOpen());
}
