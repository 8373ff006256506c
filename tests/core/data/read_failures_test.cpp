// A read that fails (a failing device: EIO) is reported with its cause and
// stops what was built on it: nothing is written afterwards, and an
// unreadable journal keeps the change it records for a later start.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "core/data/conv.hpp"
#include "core/data/file_io.hpp"
#include "core/data/file_plan.hpp"
#include "core/data/safe_file.hpp"
#include "core/data/workspace.hpp"
#include "support/file_bytes.hpp"
#include "support/folder_files.hpp"
#include "support/league.hpp"
#include "support/must.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;
namespace fs = std::filesystem;

namespace {

// Turns the read seam off again whatever the test does.
struct ReadFault {
    explicit ReadFault(long n) { fileio::failNth(fileio::Op::Read, n, EIO); }
    ~ReadFault() { fileio::clearFaults(); }
    bool struck(long n) const { return fileio::callCount(fileio::Op::Read) >= n; }
};

// A folder whose settings record holds a skins wager, calc-handicaps and a
// ShowTips that start-up writes back: what an unread record would lose.
void makeFolder(const fs::path& dir) {
    Workspace ws;
    must(ws.openfiles(dir));
    ws.settings().SkinsWager = 5;
    ws.settings().ShowTips = 0;
    ws.settings().CalcHandicaps = 'Y';
    must(ws.writesettings());
    league::writePlayers(ws, "LEAGUE.REC", {{"ADAMS", 0}, {"BAKER", 0}, {"CLARK", 0}});
}

}  // namespace

// Every read of the start-up step in turn: each stops it with the cause and
// leaves every file as it was (the ShowTips write never runs).
TEST(ReadFailures, StartUpStopsAtAFailedReadAndWritesNothing) {
    TempFolder dir;
    makeFolder(dir.path());
    const FolderFiles before = folderFiles(dir.path());
    for (long n = 1;; ++n) {
        Workspace ws;
        ReadFault fault(n);
        Status opened = ws.openfiles(dir.path());
        if (!fault.struck(n)) {
            EXPECT_TRUE(opened) << n << ": " << opened.message;
            EXPECT_GT(n, 1) << "start-up reads nothing";
            break;
        }
        EXPECT_FALSE(opened) << "read #" << n;
        EXPECT_TRUE(opened.isReadFailure()) << n;
        EXPECT_EQ(opened.message, "Cannot read Settings.fpl: Input/output error") << n;
        ws.closefiles();
        EXPECT_TRUE(folderFiles(dir.path()) == before)
            << n << ":" << differences(folderFiles(dir.path()), before);
    }
}

TEST(ReadFailures, ReopenStopsAtAFailedReadAndWritesNothing) {
    TempFolder dir;
    makeFolder(dir.path());
    Workspace ws;
    must(ws.openfiles(dir.path()));
    // What a reopen would write back if it went on without the record.
    ws.settings().SkinsWager = 99;
    const FolderFiles before = folderFiles(dir.path());
    {
        ReadFault fault(1);
        Status reopened = ws.reopenfiles();
        EXPECT_TRUE(reopened.isReadFailure()) << reopened.message;
        EXPECT_EQ(reopened.message, "Cannot read Settings.fpl: Input/output error");
    }
    EXPECT_TRUE(folderFiles(dir.path()) == before);
    EXPECT_TRUE(ws.reopenfiles());
    EXPECT_EQ(ws.settings().SkinsWager, 5);
}

// A record past the end is none; a device that fails is a read failure, and
// every write through the workspace is refused with it until the files are
// opened again.
TEST(ReadFailures, AFailedReadIsNoMissingRecordAndRefusesTheWritesAfterIt) {
    TempFolder dir;
    makeFolder(dir.path());
    Workspace ws;
    must(ws.openfiles(dir.path()));
    must(ws.opencompetition("LEAGUE.REC"));

    const Result<PlayerRecord> past = ws.playerRecord(4);
    EXPECT_FALSE(past);
    EXPECT_TRUE(past.status().isMissing());
    EXPECT_TRUE(ws.readFailure());

    const FolderFiles before = folderFiles(dir.path());
    {
        ReadFault fault(1);
        const Status read = ws.readplayer(2);
        EXPECT_TRUE(read.isReadFailure());
        EXPECT_EQ(read.message, "Cannot read LEAGUE.REC: Input/output error");
        EXPECT_EQ(read.error, EIO);
    }
    EXPECT_EQ(ws.readFailure().message, "Cannot read LEAGUE.REC: Input/output error");
    EXPECT_EQ(ws.writeplayer(1).message, "Cannot read LEAGUE.REC: Input/output error");
    EXPECT_FALSE(ws.writesettings());
    EXPECT_FALSE(ws.writePlayerRecords({{1, ws.currentPlayer()}}));
    EXPECT_FALSE(ws.deleteplayer(1));
    EXPECT_TRUE(folderFiles(dir.path()) == before) << differences(folderFiles(dir.path()), before);

    must(ws.reopenfiles());
    EXPECT_TRUE(ws.readFailure());
    must(ws.readplayer(2));
    EXPECT_TRUE(ws.writeplayer(2));
}

// A change recorded but not swapped in (the program died after writing the
// journal), then a start that cannot read the journal: the journal and the
// files set aside stay, every start fails with the cause, and the first one
// that reads it finishes the change.
TEST(ReadFailures, AnUnreadableJournalKeepsTheChangeForALaterStart) {
    TempFolder dir;
    makeFolder(dir.path());
    const fs::path league = dir.path() / "LEAGUE.REC";
    const std::string old = fileBytes(league);
    {
        FilePlan plan(dir.path());
        must(plan.stage("LEAGUE.REC", old.substr(PlayerRecord::Size)));
        must(plan.stage("scores.bak", old));
        EXPECT_FALSE(plan.commit([](PlanStep at) { return at != PlanStep::Recorded; }));
    }
    ASSERT_TRUE(changePending(dir.path()));
    const FolderFiles pending = folderFiles(dir.path());
    ASSERT_EQ(pending.count("LEAGUE.REC.new"), 1u);

    for (int start = 0; start < 2; ++start) {
        Workspace ws;
        ReadFault fault(1);
        Status opened = ws.openfiles(dir.path());
        EXPECT_TRUE(opened.isReadFailure()) << opened.message;
        EXPECT_EQ(opened.message, "Cannot read .teecard.journal: Input/output error");
        EXPECT_TRUE(folderFiles(dir.path()) == pending) << differences(folderFiles(dir.path()), pending);
    }

    Workspace ws;
    must(ws.openfiles(dir.path()));
    EXPECT_FALSE(changePending(dir.path()));
    EXPECT_EQ(fileBytes(league), old.substr(PlayerRecord::Size));
    EXPECT_EQ(fileBytes(dir.path() / "scores.bak"), old);
    EXPECT_FALSE(fs::exists(dir.path() / "LEAGUE.REC.new"));
}
