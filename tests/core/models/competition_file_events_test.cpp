// The competition file screen's events: opening, picking, continuing,
// leaving and deleting, over a folder the main window leaves.

#include <gtest/gtest.h>

#include "competition_file_fixture.hpp"

using namespace teecard;
using namespace competition_file_test;

// Picking LEAGUE.REC makes its setting 1 current. Activating again puts the course list back on
// entry 0, OAK HILLS, which is setting 2 with a total slope of 130 in Slopes[2].
TEST(CompetitionFileScreen, ActivationMakesTheFirstCourseCurrent) {
    Folder f;
    f.ws.setCurrentCourseNo(1);
    must(f.screen.pickFile("LEAGUE.REC"));  // chooses the file's course, PINE VALLEY
    EXPECT_EQ(f.ws.currentCourseNo(), 1);
    must(f.screen.activate());  // back from another screen
    EXPECT_EQ(f.screen.courseIndex, 0);
    EXPECT_EQ(f.ws.currentCourseNo(), 2);
    EXPECT_EQ(trimmed(f.ws.currentCourse().CourseName), "OAK HILLS");
    EXPECT_EQ(f.ws.currentCourse().Slopes[2], 130);
}

// A name typed in lower case is kept in upper case. Opening the file caches its 3 players and
// moves the course list to entry 1, which matches setting 1. The file counts as loaded only after
// Continue.
TEST(CompetitionFileScreen, PickingAFileOpensItWithItsCourse) {
    Folder f;
    must(f.screen.pickFile("league.rec"));
    EXPECT_EQ(f.screen.selectedFile, "LEAGUE.REC");
    EXPECT_EQ(f.ws.competitionFileName(), "LEAGUE.REC");
    EXPECT_TRUE(f.ws.competitionOpen());
    EXPECT_EQ(f.ws.cachedPlayerCount(), 3);
    EXPECT_EQ(f.screen.courseIndex, 1);
    EXPECT_EQ(f.ws.currentCourseNo(), 1);
    EXPECT_EQ(trimmed(f.ws.currentCourse().CourseName), "PINE VALLEY WHITE");
    EXPECT_FALSE(f.ws.competitionLoaded());  // only Continue confirms it
    EXPECT_TRUE(f.dialogs.messages.empty());
}

// OLD.REC: one player on a course setting deleted long ago.
void writeOldFile(const std::filesystem::path& folder) {
    // The record is written through a workspace of its own, so the test's screen sees OLD.REC only
    // after refreshFiles.
    Workspace w;
    w.setDataFolder(folder);
    must(w.opencompetition("OLD.REC"));
    w.clrplayer();
    setText(w.currentPlayer().Name, "EVANS");
    // This folder's course file holds no setting 9, so the player's course cannot be found.
    w.currentPlayer().CourseNo = 9;
    must(w.writeplayer(1));
}

// When OLD.REC's course is missing, the list keeps entry 0 while currentCourseNo reads 9.
// EMPTY.REC has no players, so the list keeps entry 1 from chooseCourse.
TEST(CompetitionFileScreen, PickingAFileWhoseCourseIsGoneOrEmptyKeepsTheListsChoice) {
    Folder f;
    writeOldFile(f.dir.path());
    {
        // The inner scope ends this workspace before the screen picks the same file.
        Workspace w;
        w.setDataFolder(f.dir.path());
        must(w.opencompetition("EMPTY.REC"));
    }
    f.screen.refreshFiles();
    must(f.screen.pickFile("OLD.REC"));
    EXPECT_EQ(f.screen.courseIndex, 0);
    EXPECT_EQ(trimmed(f.ws.currentCourse().CourseName), "OAK HILLS");
    EXPECT_EQ(f.ws.currentCourseNo(), 9);

    must(f.screen.chooseCourse(1));
    must(f.screen.pickFile("EMPTY.REC"));
    EXPECT_TRUE(f.ws.competitionOpen());
    EXPECT_EQ(f.ws.cachedPlayerCount(), 0);
    EXPECT_EQ(f.screen.courseIndex, 1);
    EXPECT_EQ(f.ws.currentCourseNo(), 1);
}

// The list still shows LEAGUE.REC after it was removed. The pick returns a File Not Found failure
// instead of a dialog, recreates nothing, and leaves the list and the selection empty.
TEST(CompetitionFileScreen, PickingAFileGoneSinceTheListWasMadeMakesNothing) {
    Folder f;
    fs::remove(f.dir.path() / "LEAGUE.REC");
    EXPECT_EQ(shownTexts(f.screen.pickFile("LEAGUE.REC")), Texts{"File Not Found!"});
    EXPECT_TRUE(f.dialogs.messages.empty());
    EXPECT_FALSE(fs::exists(f.dir.path() / "LEAGUE.REC"));
    EXPECT_TRUE(f.screen.files.empty());
    EXPECT_EQ(f.screen.selectedFile, "");
}

TEST(CompetitionFileScreen, PickingAnotherDataFileOpensNothing) {
    for (const char* name : {"Courses.fpl", "Settings.fpl", "scores.bak", "../LEAGUE.REC"}) {
        Folder f;
        // scores.bak holds exactly one record's worth of bytes, so its size alone would pass for a
        // competition file.
        touch(f.dir.path() / "scores.bak", std::string(PlayerRecord::Size, 'x'));
        const std::string courses = fileBytes(f.dir.path() / "Courses.fpl");
        const std::string settings = fileBytes(f.dir.path() / "Settings.fpl");
        EXPECT_EQ(shownTexts(f.screen.pickFile(name)), Texts{"Bad Filename!"}) << name;
        EXPECT_FALSE(f.ws.competitionOpen()) << name;
        EXPECT_EQ(f.screen.selectedFile, "") << name;
        (void)f.screen.continueClicked();
        EXPECT_FALSE(f.screen.attached) << name;
        EXPECT_EQ(fileBytes(f.dir.path() / "Courses.fpl"), courses) << name;
        EXPECT_EQ(fileBytes(f.dir.path() / "Settings.fpl"), settings) << name;
        EXPECT_EQ(fileBytes(f.dir.path() / "scores.bak"), std::string(PlayerRecord::Size, 'x')) << name;
    }
}

// Continue writes OAK HILLS's setting 2 and each player's new course handicap into every record.
TEST(CompetitionFileScreen, ContinueAttachesTheChosenCourseToEveryPlayer) {
    Folder f;
    const std::string before = fileBytes(f.dir.path() / "LEAGUE.REC");
    must(f.screen.pickFile("LEAGUE.REC"));
    must(f.screen.chooseCourse(0));  // OAK HILLS, setting 2, total slope 130
    EXPECT_EQ(f.screen.continueClicked().result, CompetitionFile::Outcome::Close);
    EXPECT_TRUE(f.screen.attached);
    EXPECT_TRUE(f.dialogs.messages.empty());
    const std::int16_t ch[] = {9, 12, 7};  // 130 × 8 / 113 = 9.2; × 10 = 11.5; no index keeps 7
    for (int n = 1; n <= 3; ++n) {
        PlayerRecord p = f.stored(n);
        EXPECT_EQ(p.CourseNo, 2) << n;
        EXPECT_EQ(p.CourseHandicap, ch[n - 1]) << n;
        // EscLimit, NetHoles[0] and Net are the same for all three records after the course is
        // attached.
        EXPECT_EQ(p.EscLimit, 5);
        EXPECT_EQ(p.NetHoles[0], 3);
        EXPECT_EQ(p.Net, 70.5);
    }
    // Nothing else in the file moved: only the two fields of each record.
    std::string after = fileBytes(f.dir.path() / "LEAGUE.REC");
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Offsets are taken modulo PlayerRecord::Size. Bytes 28–29 and 36–37 of each record are
        // the only ones allowed to differ, and every other byte must match.
        std::size_t offset = i % PlayerRecord::Size;
        if (offset == 28 || offset == 29 || offset == 36 || offset == 37) continue;
        ASSERT_EQ(after[i], before[i]) << "byte " << i;
    }
    EXPECT_EQ(f.ws.currentCourseNo(), 2);
    EXPECT_TRUE(f.ws.competitionLoaded());
    EXPECT_EQ(f.ws.competitionFileName(), "LEAGUE.REC");
}

// A zero-byte file has no players to attach to. Continue closes, leaves the file at 0 bytes, makes
// the list's setting 2 current, and marks the file loaded.
TEST(CompetitionFileScreen, ContinueOnAnEmptyFileChangesNothing) {
    Folder f;
    touch(f.dir.path() / "EMPTY.REC");
    f.screen.refreshFiles();
    must(f.screen.pickFile("EMPTY.REC"));
    EXPECT_EQ(f.screen.continueClicked().result, CompetitionFile::Outcome::Close);
    EXPECT_EQ(fs::file_size(f.dir.path() / "EMPTY.REC"), 0u);
    EXPECT_EQ(f.ws.currentCourseNo(), 2);
    EXPECT_TRUE(f.ws.competitionLoaded());
}

// " league2 " is trimmed, upper-cased and given .REC. The new file is created empty, opened with 0
// players, loaded, and added to the screen's sorted list.
TEST(CompetitionFileScreen, ContinueMakesANewFileByTheNamingRules) {
    Folder f;
    f.screen.newNameChanged(" league2 ");
    f.screen.leaveNewName();
    EXPECT_EQ(f.screen.continueClicked().result, CompetitionFile::Outcome::Close);
    EXPECT_EQ(f.screen.madeFile, "LEAGUE2.REC");
    ASSERT_TRUE(fs::exists(f.dir.path() / "LEAGUE2.REC"));
    EXPECT_EQ(fs::file_size(f.dir.path() / "LEAGUE2.REC"), 0u);
    EXPECT_EQ(f.ws.competitionFileName(), "LEAGUE2.REC");
    EXPECT_TRUE(f.ws.competitionOpen());
    EXPECT_EQ(f.ws.playercount(), 0);
    EXPECT_EQ(f.ws.currentCourseNo(), 2);
    EXPECT_TRUE(f.ws.competitionLoaded());
    EXPECT_EQ(f.screen.files, (std::vector<std::string>{"LEAGUE.REC", "LEAGUE2.REC"}));
}

// "League" becomes LEAGUE.REC, which already exists. The screen shows a Teecard warning, clears
// the typed name, takes focus back to the box, and leaves the file and the loaded state alone.
TEST(CompetitionFileScreen, ANameInUseInAnyCaseIsRefused) {
    Folder f;
    const std::string before = fileBytes(f.dir.path() / "LEAGUE.REC");
    f.screen.newNameChanged("League");
    f.screen.leaveNewName();
    EXPECT_EQ(f.screen.continueClicked().result, CompetitionFile::Outcome::Stay);
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    const auto& m = f.dialogs.messages[0];
    EXPECT_EQ(m.text, "Filename In Use");
    EXPECT_EQ(m.icon, Dialogs::Icon::Warning);
    EXPECT_EQ(m.buttons, Dialogs::Buttons::Ok);
    EXPECT_EQ(m.title, "Teecard");
    EXPECT_EQ(f.screen.newName, "");
    EXPECT_TRUE(f.screen.takeNewNameFocus());
    EXPECT_EQ(fileBytes(f.dir.path() / "LEAGUE.REC"), before);
    EXPECT_FALSE(f.ws.competitionLoaded());

    // A lower-case file on disk is the same name.
    fs::rename(f.dir.path() / "LEAGUE.REC", f.dir.path() / "cup.rec");
    // CUP.TXT is judged the same name as cup.rec, so neither case nor a typed extension keeps them
    // apart. This Continue also works without leaveNewName.
    f.screen.newNameChanged("CUP.TXT");
    EXPECT_EQ(f.screen.continueClicked().result, CompetitionFile::Outcome::Stay);
    EXPECT_EQ(f.dialogs.messages.back().text, "Filename In Use");
    EXPECT_EQ(f.folderNames(), (std::vector<std::string>{"Courses.fpl", "Settings.fpl", "cup.rec"}));
}

// An empty message means the screen only beeps and returns no failure. Otherwise the failure
// carries the text and there is no beep. Either way the folder keeps exactly its three files and
// nothing is loaded.
TEST(CompetitionFileScreen, NamesNoRuleAcceptsMakeNothing) {
    struct Case {
        const char* typed;
        const char* message;  // "" = the beep alone
    };
    const Case cases[] = {
        {"A/B", "Bad Filename!"},
        {"..\\X", ""},
        {"X\\Y.REC", "Bad Filename!"},
        {"A.B", "Bad Filename!"},
        {"VERYLONGNAME.TXT", "Bad Filename!"},
        {"CUP.REC.", "Bad Filename!"},
        {"AB.C", "Bad Filename!"},
        {"!CUP", ""},
        {"0CUP", ""},
        {"CU?P", "Bad Filename!"},
        {"C*P.TXT", "Bad Filename!"},
        {"?", "Bad Filename!"},
        {"*CUP", ""},                       // "*" comes before "1": no name
        {"\u65E5\u672C", "Bad Filename!"},  // no Windows-1252 code: would be "??.REC"
    };
    // A fresh Folder for each case keeps one refusal from leaving state behind for the next.
    for (const Case& c : cases) {
        Folder f;
        f.screen.newNameChanged(c.typed);
        const Done<CompetitionFile::Outcome> done = f.screen.continueClicked();
        EXPECT_EQ(done.result, CompetitionFile::Outcome::Stay) << c.typed;
        EXPECT_TRUE(f.dialogs.messages.empty()) << c.typed;
        if (*c.message) {
            EXPECT_EQ(shownTexts(done.failures), Texts{c.message}) << c.typed;
            EXPECT_EQ(f.dialogs.beeps, 0);
        } else {
            EXPECT_TRUE(done.failures.empty()) << c.typed;
            EXPECT_EQ(f.dialogs.beeps, 1) << c.typed;
        }
        EXPECT_EQ(f.folderNames(), (std::vector<std::string>{"Courses.fpl", "LEAGUE.REC", "Settings.fpl"}))
            << c.typed;
        EXPECT_FALSE(f.ws.competitionLoaded());
    }
}

// With nothing picked, Continue asks: No stays and Yes closes, and neither answer loads a file. A
// bare folder with no course settings leaves courseIndex at -1, so Continue asks a different
// question and closes without attaching or loading.
TEST(CompetitionFileScreen, ExitAnywayQuestions) {
    Folder f;
    f.dialogs.answers = {Dialogs::Answer::No, Dialogs::Answer::Yes};
    EXPECT_EQ(f.screen.continueClicked().result, CompetitionFile::Outcome::Stay);
    EXPECT_EQ(f.screen.continueClicked().result, CompetitionFile::Outcome::Close);
    ASSERT_EQ(f.dialogs.messages.size(), 2u);
    for (const auto& m : f.dialogs.messages) {
        EXPECT_EQ(m.text, "No File Selected. Exit Anyway?");
        EXPECT_EQ(m.icon, Dialogs::Icon::Question);
        EXPECT_EQ(m.buttons, Dialogs::Buttons::YesNo);
        EXPECT_EQ(m.title, "Attention");
    }
    EXPECT_FALSE(f.ws.competitionLoaded());

    // Without course settings a picked file is not attached.
    TempFolder bare;
    touch(bare.path() / "CUP.REC");
    Workspace ws;
    must(ws.openfiles(bare.path()));
    ScriptedDialogs dialogs;
    CompetitionFile screen(ws, dialogs);
    screen.open();
    must(screen.activate());
    EXPECT_EQ(screen.courseIndex, -1);
    must(screen.pickFile("CUP.REC"));
    EXPECT_EQ(screen.continueClicked().result, CompetitionFile::Outcome::Close);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "No Course Setting. Exit Anyway?");
    EXPECT_FALSE(ws.competitionLoaded());
    EXPECT_FALSE(screen.attached);
}

// leave() decides which course is current when the screen closes. It follows the course of an open
// file, gives the empty record when that file's setting is missing, gives 0 for an empty file, and
// otherwise keeps the list's choice.
TEST(CompetitionFileScreen, LeavingWithoutContinueMakesTheOpenFilesCourseCurrent) {
    // The main window had LEAGUE.REC loaded (on PINE VALLEY WHITE, setting 1)
    // when the screen opened, which chose OAK HILLS (setting 2).
    auto mainWindowsFile = [](Folder& f) {
        must(f.ws.opencompetition("LEAGUE.REC"));
        f.ws.setCompetitionLoaded(true);
        f.screen.open();
        must(f.screen.activate());
    };
    auto oldFile = [](Folder& f) {
        writeOldFile(f.dir.path());
        f.screen.refreshFiles();
    };
    struct Case {
        const char* how;
        std::function<void(Folder&)> steps;
        std::int16_t courseNo;
        const char* courseName;  // "" = the empty record
        std::int16_t totalSlope;
    };
    // Each case's course number, name and total slope are checked after leave(). Slope 123 belongs
    // to setting 1 and 130 to setting 2.
    const Case cases[] = {
        {"Esc", mainWindowsFile, 1, "PINE VALLEY WHITE", 123},
        {"No File Selected, Exit Anyway",
         [&](Folder& f) {
             mainWindowsFile(f);
             f.dialogs.answers = {Dialogs::Answer::Yes};
             EXPECT_EQ(f.screen.continueClicked().result, CompetitionFile::Outcome::Close);
         },
         1, "PINE VALLEY WHITE", 123},
        {"Esc after picking a file whose setting is gone",
         [&](Folder& f) {
             oldFile(f);
             must(f.screen.pickFile("OLD.REC"));
         },
         9, "", 0},
        {"Esc after picking an empty file",
         [](Folder& f) {
             touch(f.dir.path() / "EMPTY.REC");
             f.screen.refreshFiles();
             must(f.screen.pickFile("EMPTY.REC"));
         },
         0, "", 0},
        {"Esc with no file open keeps the list's choice", [](Folder&) {}, 2, "OAK HILLS", 130},
        {"Esc after leaving the new-name box",
         [](Folder& f) {
             must(f.screen.pickFile("LEAGUE.REC"));
             f.screen.leaveNewName();
             must(f.screen.chooseCourse(0));
         },
         2, "OAK HILLS", 130},
        {"Continue on a new file keeps the chosen course",
         [](Folder& f) {
             f.screen.newNameChanged("CUP");
             f.screen.leaveNewName();
             must(f.screen.chooseCourse(0));
             EXPECT_EQ(f.screen.continueClicked().result, CompetitionFile::Outcome::Close);
             EXPECT_EQ(f.screen.madeFile, "CUP.REC");
         },
         2, "OAK HILLS", 130},
    };
    for (const Case& c : cases) {
        Folder f;
        c.steps(f);
        // leave() runs after every case's steps, the way the screen exits whether by Esc or by
        // Continue.
        must(f.screen.leave());
        EXPECT_EQ(f.ws.currentCourseNo(), c.courseNo) << c.how;
        EXPECT_EQ(trimmed(f.ws.currentCourse().CourseName), c.courseName) << c.how;
        EXPECT_EQ(f.ws.currentCourse().Slopes[2], c.totalSlope) << c.how;
    }
}

// Leaving the new-name box closes only the competition file. Its name stays recorded, courses and
// settings stay open with their in-memory edits, and Settings.fpl is not written.
TEST(CompetitionFileScreen, LeavingTheNewNameBoxClosesTheFileAlone) {
    Folder f;
    must(f.screen.pickFile("LEAGUE.REC"));
    setText(f.ws.currentCourse().CourseName, "EDITED IN MEMORY");
    f.ws.settings().TitleBuf[0] = 77;  // built in memory, not on disk
    const std::string settingsOnDisk = fileBytes(f.dir.path() / "Settings.fpl");
    f.screen.leaveNewName();
    EXPECT_EQ(f.screen.selectedFile, "");
    EXPECT_FALSE(f.ws.competitionOpen());
    EXPECT_EQ(f.ws.playercount(), 0);
    EXPECT_EQ(f.ws.competitionFileName(), "LEAGUE.REC");
    EXPECT_TRUE(f.ws.coursesOpen());
    EXPECT_TRUE(f.ws.settingsOpen());
    EXPECT_EQ(trimmed(f.ws.currentCourse().CourseName), "EDITED IN MEMORY");
    EXPECT_EQ(f.ws.settings().TitleBuf[0], 77);
    EXPECT_EQ(fileBytes(f.dir.path() / "Settings.fpl"), settingsOnDisk);
    // Continue now works on the new name: none typed.
    f.dialogs.answers = {Dialogs::Answer::No};
    // With the file closed, Continue judges the empty new name and asks "No File Selected".
    EXPECT_EQ(f.screen.continueClicked().result, CompetitionFile::Outcome::Stay);
    EXPECT_EQ(f.dialogs.messages.back().text, "No File Selected. Exit Anyway?");
}

// Delete with no file chosen shows nothing. The delete question is Critical with No as the
// default. After No the file stays open. After Yes it is removed, the competition is closed, its
// name is cleared and the list empties.
TEST(CompetitionFileScreen, DeleteAsksThenDeletesTheCurrentFile) {
    Folder f;
    must(f.screen.deleteFile());  // no file chosen yet: nothing happens
    EXPECT_TRUE(f.dialogs.messages.empty());

    must(f.screen.pickFile("LEAGUE.REC"));
    f.dialogs.answers = {Dialogs::Answer::No};
    must(f.screen.deleteFile());
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    const auto& m = f.dialogs.messages[0];
    EXPECT_EQ(m.text, "Are You Sure You Want To Delete LEAGUE.REC?");
    EXPECT_EQ(m.icon, Dialogs::Icon::Critical);
    EXPECT_EQ(m.buttons, Dialogs::Buttons::YesNo);
    EXPECT_EQ(m.title, "Attention!");
    EXPECT_EQ(m.defaultButton, Dialogs::Default::Decline);
    EXPECT_TRUE(fs::exists(f.dir.path() / "LEAGUE.REC"));
    EXPECT_TRUE(f.ws.competitionOpen());

    must(f.screen.deleteFile());  // Yes
    EXPECT_FALSE(fs::exists(f.dir.path() / "LEAGUE.REC"));
    EXPECT_FALSE(f.ws.competitionOpen());
    EXPECT_EQ(f.ws.competitionFileName(), "");
    EXPECT_EQ(f.screen.selectedFile, "");
    EXPECT_TRUE(f.screen.files.empty());
    EXPECT_EQ(f.dialogs.messages.size(), 2u);
}

// With nothing picked on the screen, delete offers the file the main window loaded. Here no answer
// is queued, and the file is still deleted.
TEST(CompetitionFileScreen, DeleteOffersTheFileTheMainWindowLoaded) {
    Folder f;
    must(f.ws.opencompetition("LEAGUE.REC"));
    f.ws.setCompetitionLoaded(true);
    must(f.screen.deleteFile());
    EXPECT_EQ(f.dialogs.messages.at(0).text, "Are You Sure You Want To Delete LEAGUE.REC?");
    EXPECT_FALSE(fs::exists(f.dir.path() / "LEAGUE.REC"));
    EXPECT_EQ(f.ws.competitionFileName(), "");

    // A file gone behind the program's back is reported.
    f.ws.setCompetitionFileName("GONE.REC");
    EXPECT_EQ(shownTexts(f.screen.deleteFile()), Texts{"File Not Found!"});
}

// createCompetitionFile refuses an existing name in either case and keeps the old file's bytes. A
// missing folder gives File Not Found, and a new name makes a 0-byte file.
TEST(CompetitionFileScreen, CreatingNeverReplacesAFile) {
    TempFolder dir;
    touch(dir.path() / "CUP.REC", "keep");
    EXPECT_EQ(fileFailureMessage(createCompetitionFile(dir.path(), "CUP.REC")), "Filename in Use!");
    EXPECT_EQ(fileFailureMessage(createCompetitionFile(dir.path(), "cup.rec")), "Filename in Use!");
    EXPECT_EQ(fileBytes(dir.path() / "CUP.REC"), "keep");
    EXPECT_EQ(fileFailureMessage(createCompetitionFile(dir.path() / "missing", "NEW.REC")),
              "File Not Found!");
    EXPECT_TRUE(createCompetitionFile(dir.path(), "NEW.REC").ok);
    EXPECT_EQ(fs::file_size(dir.path() / "NEW.REC"), 0u);
}
