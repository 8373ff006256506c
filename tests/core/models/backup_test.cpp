/*
 * Covers backing up the three data files (courses, settings and the competition file) to another
 * folder, and restoring them from it. The low-level parts are tested alone first. failureMessage
 * maps each CopyFailure to its text. copyPlan orders the copies and reuses existing names that
 * differ only in case. copyFileSafely sorts failures by kind. resolveFolderAnyCase matches a typed
 * folder. Backup then drives the whole command against a Workspace and ScriptedDialogs, which
 * records every message shown and takes its answers from a queue. cont runs the copies, optionally
 * through an injected copier, and reports an Outcome, and the tests require the workspace to be
 * usable afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <map>

#include "core/data/workspace.hpp"
#include "core/models/backup.hpp"
#include "core/models/dialogs.hpp"
#include "support/folder_files.hpp"
#include "support/must.hpp"
#include "support/no_failures.hpp"
#include "support/sample_league.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;
namespace fs = std::filesystem;

namespace {

// The sample league in a data folder, loaded as the competition file screen
// leaves it.
struct League {
    // Opens the workspace on the temporary folder and writes the sample league through it. The
    // tests below read this as four players in LEAGUE.REC with course 1 current.
    League() {
        must(ws.openfiles(data.path()));
        writeSampleLeague(ws);
    }
    // Declared before ws, so ws is destroyed first, while the folder it has open still exists.
    TempFolder data;
    Workspace ws;
    // With its answer queue empty, these dialogs answer OK: the restore test gets past both
    // questions, and the unmounted-drive test gets "OK three times".
    ScriptedDialogs dialogs;
};

using Answer = Dialogs::Answer;

}  // namespace

TEST(BackupCopy, FailureMessages) {
    struct Row {
        CopyFailure failure;
        const char* text;  // nullptr: no message
        bool askContinue;
    };
    // Only the disk and drive cases ask whether to continue. BadFileName and AccessDenied only
    // warn, and Other shows nothing. The trailing space in the device message is part of the
    // expected text.
    const Row rows[] = {
        {CopyFailure::BadFileName, "No Tournament File Selected!", false},
        {CopyFailure::DeviceUnavailable, "Device Unavailable! Continue? ", true},
        {CopyFailure::AccessDenied, "File Networked. Exit Other Program!", false},
        {CopyFailure::DiskNotReady, "Disk Not Ready! Continue?", true},
        {CopyFailure::PathNotFound, "Drive Unavailable! Continue?", true},
        {CopyFailure::Other, nullptr, false},
    };
    for (const Row& r : rows) {
        auto m = failureMessage(r.failure);
        ASSERT_EQ(m.has_value(), r.text != nullptr) << int(r.failure);
        if (!m) continue;
        EXPECT_EQ(m->text, r.text);
        EXPECT_EQ(m->askContinue, r.askContinue) << r.text;
    }
}

TEST(BackupCopy, PlanOrderAndNamesMatchedInAnyCase) {
    TempFolder data, away;
    for (const char* name : {"Courses.fpl", "Settings.fpl", "LEAGUE.REC"})
        writeBytes(data.path() / name, "x");
    writeBytes(away.path() / "COURSES.FPL", "old");

    // A backup copies courses, then settings, then the competition file. An existing away name
    // that differs only in case is reused, as with COURSES.FPL. Otherwise the .fpl files get
    // lower-case names, and the competition file keeps its name as given.
    auto backup = copyPlan(BackupMode::Backup, data.path(), away.path(), "LEAGUE.REC");
    ASSERT_EQ(backup.size(), 3u);
    EXPECT_EQ(backup[0].from, data.path() / "Courses.fpl");
    EXPECT_EQ(backup[0].to, away.path() / "COURSES.FPL");  // replaces the older copy
    EXPECT_EQ(backup[1].from, data.path() / "Settings.fpl");
    EXPECT_EQ(backup[1].to, away.path() / "settings.fpl");
    EXPECT_EQ(backup[2].to, away.path() / "LEAGUE.REC");

    // A restore reverses both the direction and the order: the competition file first, then
    // courses and settings. Files are taken under the names found away and written under the data
    // folder's names.
    auto restore = copyPlan(BackupMode::Restore, data.path(), away.path(), "LEAGUE.REC");
    ASSERT_EQ(restore.size(), 3u);
    EXPECT_EQ(restore[0].from, away.path() / "LEAGUE.REC");
    EXPECT_EQ(restore[0].to, data.path() / "LEAGUE.REC");
    EXPECT_EQ(restore[1].from, away.path() / "COURSES.FPL");
    EXPECT_EQ(restore[1].to, data.path() / "Courses.fpl");
    EXPECT_EQ(restore[2].from, away.path() / "settings.fpl");
    EXPECT_EQ(restore[2].to, data.path() / "Settings.fpl");
}

TEST(BackupCopy, CopyFailuresByKind) {
    TempFolder dir;
    writeBytes(dir.path() / "a.fpl", "abc");
    EXPECT_EQ(copyFileSafely(dir.path() / "a.fpl", dir.path() / "b.fpl"), CopyFailure::None);
    EXPECT_EQ(fileBytes(dir.path() / "b.fpl"), "abc");
    // A file missing from a folder that is there ends the command silently;
    // a folder that is not there is a drive that is not there.
    EXPECT_EQ(copyFileSafely(dir.path() / "none.fpl", dir.path() / "c.fpl"), CopyFailure::Other);
    EXPECT_EQ(copyFileSafely(dir.path() / "gone" / "a.fpl", dir.path() / "c.fpl"), CopyFailure::PathNotFound);
    EXPECT_EQ(copyFileSafely(dir.path() / "a.fpl", dir.path() / "gone" / "a.fpl"), CopyFailure::PathNotFound);
    // A 300-character file name, longer than the usual 255-byte name limit, must be reported as
    // BadFileName.
    EXPECT_EQ(copyFileSafely(dir.path() / std::string(300, 'n'), dir.path() / "c.fpl"),
              CopyFailure::BadFileName);
    // A target that cannot be replaced keeps what it was, with nothing left beside it.
    fs::create_directory(dir.path() / "d.fpl");
    writeBytes(dir.path() / "d.fpl" / "inside", "keep");
    EXPECT_NE(copyFileSafely(dir.path() / "a.fpl", dir.path() / "d.fpl"), CopyFailure::None);
    EXPECT_EQ(fileBytes(dir.path() / "d.fpl" / "inside"), "keep");
    auto entries = std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator());
    EXPECT_EQ(entries, 3);  // a.fpl, b.fpl, d.fpl
}

TEST(BackupCopy, TypedFolderIsMatchedInAnyCase) {
    TempFolder dir;
    fs::create_directories(dir.path() / "Save" / "club");
    // The path box types capitals.
    std::string typed = dir.path().string() + "/SAVE/CLUB";
    // Each typed component is matched to an existing folder whatever its case. As the next line
    // shows, a component with no match is kept as typed after the matched prefix.
    EXPECT_EQ(resolveFolderAnyCase(typed), dir.path() / "Save" / "club");
    EXPECT_EQ(resolveFolderAnyCase(dir.path() / "SAVE" / "NEW"), dir.path() / "Save" / "NEW");
    EXPECT_EQ(pathHint(), "Enter as /dir/dir/");
}

TEST(Backup, LocationOfEachChoice) {
    League l;
    // The default choice gives the first volume in the list, and DriveB gives the second.
    Backup b(l.ws, l.dialogs, BackupMode::Backup, {"/media/me/STICK", "/media/me/CARD"});
    EXPECT_EQ(b.caption(), "Backup Files");
    EXPECT_EQ(Backup(l.ws, l.dialogs, BackupMode::Restore).caption(), "Restore Files");
    EXPECT_FALSE(b.hintVisible());
    EXPECT_EQ(b.location(), fs::path("/media/me/STICK"));
    b.choose(Backup::Choice::DriveB);
    EXPECT_EQ(b.location(), fs::path("/media/me/CARD"));
    b.choose(Backup::Choice::Other);
    EXPECT_TRUE(b.hintVisible());
    // A typed path has its surrounding spaces trimmed and is given a trailing slash: "
    // /nowhere/at/all  " becomes "/nowhere/at/all/", and "/nowhere/" stays as it is.
    b.path = "  /nowhere/at/all  ";
    EXPECT_EQ(b.location(), fs::path("/nowhere/at/all/"));
    b.path = "/nowhere/";
    EXPECT_EQ(b.location(), fs::path("/nowhere/"));
    // Without removable volumes the drives are not there.
    Backup none(l.ws, l.dialogs, BackupMode::Backup);
    // A drive choice with no volume behind it gives no location.
    EXPECT_FALSE(none.location().has_value());
    none.choose(Backup::Choice::DriveB);
    EXPECT_FALSE(none.location().has_value());
}

TEST(Backup, BackupToATypedFolderWritesTheThreeFiles) {
    League l;
    TempFolder away;
    const auto data = folderEntries(l.data.path());
    Backup b(l.ws, l.dialogs, BackupMode::Backup);
    b.choose(Backup::Choice::Other);
    b.path = away.path().string();
    // No answers are queued and no message appears, so a backup where every copy works asks
    // nothing.
    EXPECT_EQ(b.cont().result, Backup::Outcome::Copied);
    EXPECT_TRUE(l.dialogs.messages.empty());
    // The away names follow copyPlan (lower-case .fpl names, the competition name unchanged), and
    // each file's contents equal those in the data folder, which itself is left unchanged.
    EXPECT_EQ(folderEntries(away.path()),
              (std::map<std::string, std::string>{{"courses.fpl", data.at("Courses.fpl")},
                                                  {"settings.fpl", data.at("Settings.fpl")},
                                                  {"LEAGUE.REC", data.at("LEAGUE.REC")}}));
    EXPECT_EQ(folderEntries(l.data.path()), data);
    // The data is open again for the main window.
    EXPECT_TRUE(l.ws.settingsOpen() && l.ws.coursesOpen() && l.ws.competitionOpen());
    EXPECT_EQ(l.ws.playercount(), 4);
    // No busy indication may remain on once cont returns.
    EXPECT_FALSE(l.dialogs.busyNow);
    // A second copy to another place goes the same way.
    TempFolder second;
    // A trailing slash on the typed path gives the same result.
    b.path = second.path().string() + "/";
    EXPECT_EQ(b.cont().result, Backup::Outcome::Copied);
    EXPECT_EQ(folderEntries(second.path()).size(), 3u);
}

TEST(Backup, RestoreReplacesTheDataAndReopensIt) {
    League l;
    TempFolder away;
    // A backup of another league: one course, its players on course 1 with
    // other names, settings with a games count of 5.
    {
        Workspace other;
        must(other.openfiles(away.path()));
        writeSampleLeague(other);
        other.settings().GamesCount = 5;
        must(other.writesettings());
        must(other.readplayer(1));
        setText(other.currentPlayer().Name, "ZED");
        must(other.writeplayer(1));
        other.closefiles();
        fs::rename(away.path() / "Courses.fpl", away.path() / "courses.fpl");
        fs::rename(away.path() / "Settings.fpl", away.path() / "settings.fpl");
    }
    const auto saved = folderEntries(away.path());
    // Course 0 beforehand, so the current course can only come from the restored data: the course
    // of player record 1.
    l.ws.setCurrentCourseNo(0);
    Backup b(l.ws, l.dialogs, BackupMode::Restore);
    b.choose(Backup::Choice::Other);
    b.path = away.path().string();
    EXPECT_EQ(b.cont().result, Backup::Outcome::Copied);
    // Two questions come before any copy, and with the queue empty both are answered OK.
    ASSERT_EQ(l.dialogs.messages.size(), 2u);
    EXPECT_EQ(l.dialogs.messages[0].text, "This will overprint your current files!");
    EXPECT_EQ(l.dialogs.messages[0].title, "Warning!");
    EXPECT_EQ(l.dialogs.messages[0].icon, Dialogs::Icon::Critical);
    EXPECT_EQ(l.dialogs.messages[0].buttons, Dialogs::Buttons::OkCancel);
    EXPECT_EQ(l.dialogs.messages[1].text, "Are You Sure?");
    EXPECT_EQ(l.dialogs.messages[1].title, "Attention");
    EXPECT_EQ(l.dialogs.messages[1].icon, Dialogs::Icon::Critical);
    // Restoring overwrites the files: Enter answers Cancel to both.
    for (const auto& m : l.dialogs.messages) EXPECT_EQ(m.defaultButton, Dialogs::Default::Decline) << m.text;
    // "courses.fpl" replaced "Courses.fpl"; no second file.
    EXPECT_EQ(folderEntries(l.data.path()),
              (std::map<std::string, std::string>{{"Courses.fpl", saved.at("courses.fpl")},
                                                  {"Settings.fpl", saved.at("settings.fpl")},
                                                  {"LEAGUE.REC", saved.at("LEAGUE.REC")}}));
    // The workspace has reread the restored settings, so the other league's GamesCount of 5 now
    // shows in memory.
    EXPECT_EQ(l.ws.settings().GamesCount, 5);
    EXPECT_EQ(l.ws.currentCourseNo(), 1);  // record 1's course
    EXPECT_EQ(trimmed(l.ws.currentCourse().CourseName), "PINE VALLEY WHITE");
    EXPECT_EQ(trimmed(l.ws.currentPlayer().Name), "ZED");
}

TEST(Backup, RestoreQuestionsCancelLeavesEverythingAsItWas) {
    // cancelAt 0 cancels the first warning, and 1 passes it and cancels "Are You Sure?". Either
    // way no file changes, and the message count shows where the command stopped.
    for (int cancelAt : {0, 1}) {
        League l;
        TempFolder away;
        for (const char* name : {"courses.fpl", "settings.fpl", "LEAGUE.REC"})
            writeBytes(away.path() / name, "new");
        const auto data = folderEntries(l.data.path());
        Backup b(l.ws, l.dialogs, BackupMode::Restore);
        b.choose(Backup::Choice::Other);
        b.path = away.path().string();
        l.dialogs.answers = cancelAt == 0 ? std::deque<Answer>{Answer::Cancel}
                                          : std::deque<Answer>{Answer::Ok, Answer::Cancel};
        EXPECT_EQ(b.cont().result, Backup::Outcome::Cancelled);
        EXPECT_EQ(l.dialogs.messages.size(), std::size_t(cancelAt + 1));
        EXPECT_EQ(folderEntries(l.data.path()), data);
        EXPECT_TRUE(l.ws.competitionOpen());  // nothing was closed
        EXPECT_FALSE(l.dialogs.busyNow);
    }
}

TEST(Backup, RestoreWithoutTheCompetitionFileCopiesNothing) {
    League l;
    TempFolder away;
    writeBytes(away.path() / "courses.fpl", "new");
    writeBytes(away.path() / "settings.fpl", "new");
    const auto data = folderEntries(l.data.path());
    Backup b(l.ws, l.dialogs, BackupMode::Restore);
    b.choose(Backup::Choice::Other);
    b.path = away.path().string();
    // A restore copies the competition file first, so its absence ends the command before courses
    // or settings are touched. A file missing from a folder that exists is CopyFailure::Other,
    // which shows no message beyond the two questions.
    EXPECT_EQ(b.cont().result, Backup::Outcome::Ended);
    EXPECT_EQ(l.dialogs.messages.size(), 2u);  // the two questions only
    EXPECT_EQ(folderEntries(l.data.path()), data);
    EXPECT_TRUE(l.ws.competitionOpen() && l.ws.coursesOpen());
    EXPECT_EQ(l.ws.currentCourseNo(), 1);
}

TEST(Backup, NoCompetitionFileOnlySaysSo) {
    TempFolder data, away;
    Workspace ws;
    must(ws.openfiles(data.path()));
    ScriptedDialogs dialogs;
    Backup b(ws, dialogs, BackupMode::Restore);
    b.choose(Backup::Choice::Other);
    b.path = away.path().string();
    // With no competition file open, one warning is shown and nothing is copied, not even settings
    // or courses.
    EXPECT_EQ(b.cont().result, Backup::Outcome::NoCompetition);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "No Competition File");
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Warning);
    EXPECT_EQ(dialogs.messages[0].buttons, Dialogs::Buttons::Ok);
    EXPECT_EQ(dialogs.messages[0].title, "Teecard");
    EXPECT_TRUE(fs::is_empty(away.path()));
    EXPECT_TRUE(ws.settingsOpen());
    EXPECT_FALSE(dialogs.busyNow);
}

TEST(Backup, FailuresEndOrSkipTheirStep) {
    struct Row {
        CopyFailure failure;  // of the second copy
        std::deque<Answer> answers;
        Backup::Outcome outcome;
        int copiesTried;
        const char* message;  // nullptr: none
    };
    // Each row fails the second of three copies. A failure that asks to continue and gets OK skips
    // that file, tries the third and gives Skipped. Cancel, or a failure that does not ask, ends
    // the command after the second copy.
    const Row rows[] = {
        {CopyFailure::BadFileName, {}, Backup::Outcome::Ended, 2, "No Tournament File Selected!"},
        {CopyFailure::AccessDenied, {}, Backup::Outcome::Ended, 2, "File Networked. Exit Other Program!"},
        {CopyFailure::DeviceUnavailable,
         {Answer::Ok},
         Backup::Outcome::Skipped,
         3,
         "Device Unavailable! Continue? "},
        {CopyFailure::DiskNotReady, {Answer::Cancel}, Backup::Outcome::Ended, 2, "Disk Not Ready! Continue?"},
        {CopyFailure::PathNotFound,
         {Answer::Ok},
         Backup::Outcome::Skipped,
         3,
         "Drive Unavailable! Continue?"},
        {CopyFailure::Other, {}, Backup::Outcome::Ended, 2, nullptr},
    };
    for (const Row& r : rows) {
        League l;
        Backup b(l.ws, l.dialogs, BackupMode::Backup, {"/media/me/STICK"});
        l.dialogs.answers = r.answers;
        int tried = 0;
        // The injected copier replaces real copying and checks that each target lies on the first
        // volume, the default choice.
        const Backup::Outcome outcome = must(b.cont([&](const fs::path&, const fs::path& to) {
            EXPECT_EQ(to.parent_path(), fs::path("/media/me/STICK"));
            return ++tried == 2 ? r.failure : CopyFailure::None;
        }));
        EXPECT_EQ(outcome, r.outcome) << int(r.failure);
        EXPECT_EQ(tried, r.copiesTried) << int(r.failure);
        ASSERT_EQ(l.dialogs.messages.size(), r.message ? 1u : 0u) << int(r.failure);
        if (r.message) {
            const auto& m = l.dialogs.messages[0];
            EXPECT_EQ(m.text, r.message);
            EXPECT_EQ(m.title, "Teecard");
            EXPECT_EQ(m.icon, Dialogs::Icon::Warning);
            EXPECT_EQ(m.buttons, failureMessage(r.failure)->askContinue ? Dialogs::Buttons::OkCancel
                                                                        : Dialogs::Buttons::Ok);
        }
        EXPECT_TRUE(l.ws.competitionOpen()) << int(r.failure);  // reopened after the end too
    }
}

// With no volumes there is no location, so each of the three planned copies asks about the drive
// and the copier is never called. OK every time gives Skipped, and a single Cancel ends the
// command at the first question.
TEST(Backup, DriveThatIsNotMountedAsksAtEveryCopy) {
    League l;
    Backup b(l.ws, l.dialogs, BackupMode::Backup);
    int tried = 0;
    auto copier = [&](const fs::path&, const fs::path&) {
        ++tried;
        return CopyFailure::None;
    };
    EXPECT_EQ(b.cont(copier).result, Backup::Outcome::Skipped);  // OK three times
    EXPECT_EQ(tried, 0);
    ASSERT_EQ(l.dialogs.messages.size(), 3u);
    for (const auto& m : l.dialogs.messages) EXPECT_EQ(m.text, "Drive Unavailable! Continue?");
    l.dialogs.messages.clear();
    l.dialogs.answers = {Answer::Cancel};
    EXPECT_EQ(b.cont(copier).result, Backup::Outcome::Ended);
    EXPECT_EQ(l.dialogs.messages.size(), 1u);
}

TEST(Backup, OnlyACompetitionFileIsCopiedAsTheCompetition) {
    for (BackupMode mode : {BackupMode::Backup, BackupMode::Restore}) {
        // Settings.fpl, the backup name scores.bak and a bare ".REC" are all refused as the
        // competition file in both directions, and no file on either side changes.
        for (const char* name : {"Settings.fpl", "scores.bak", ".REC"}) {
            League l;
            TempFolder away;
            for (const char* file : {"courses.fpl", "settings.fpl", name})
                writeBytes(away.path() / file, "new");
            // These files exist in the data folder as well, so the refusal comes from the name
            // itself and not from a missing file.
            writeBytes(l.data.path() / "scores.bak", "old");
            writeBytes(l.data.path() / ".REC", "old");
            const auto data = folderEntries(l.data.path());
            const auto there = folderEntries(away.path());
            l.ws.setCompetitionFileName(name);
            Backup b(l.ws, l.dialogs, mode);
            b.choose(Backup::Choice::Other);
            b.path = away.path().string();
            EXPECT_EQ(b.cont().result, Backup::Outcome::NoCompetition) << b.caption() << " " << name;
            ASSERT_EQ(l.dialogs.messages.size(), 1u);
            EXPECT_EQ(l.dialogs.messages[0].text, "No Competition File");
            EXPECT_EQ(folderEntries(l.data.path()), data) << b.caption() << " " << name;
            EXPECT_EQ(folderEntries(away.path()), there) << b.caption() << " " << name;
        }
    }
}
