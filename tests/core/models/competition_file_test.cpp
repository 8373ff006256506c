/*
 * Tests the competition file screen's free functions and its course list. They cover how a typed
 * name is completed and accepted, how system error numbers become failure texts and warning
 * dialogs, which folder entries count as competition files, and how course entries are formatted
 * and ordered. Folder tests build the prepared data folder with the screen open and active, while
 * the other tests use a bare TempFolder or Workspace.
 */
#include <gtest/gtest.h>

#include "competition_file_fixture.hpp"

using namespace teecard;
using namespace competition_file_test;

// Each typed name is checked against the completion it must give. An empty expectation means
// completeFileName returns "" because no rule covers the name, as with "A.B" or an
// eleven-character stem before the dot. For example, "LONGNAME12" has no dot, so it is cut to
// eight characters and gets ".REC".
TEST(CompetitionFileNames, NamingRulesCompleteTheTypedName) {
    struct Case {
        const char* typed;
        const char* made;  // "" = no rule covers it
    };
    const Case cases[] = {
        {"LEAGUE", "LEAGUE.REC"},
        {"LONGNAME12", "LONGNAME.REC"},
        {"CLUB.", "CLUB.REC"},
        {"CUP.TXT", "CUP.REC"},
        {"CUP.REC", "CUP.REC"},
        {"MY.RECORDS", "MY.RECORDS"},
        {"CUP.TX", "CU.REC"},
        {"ABCDEFGHIJ.", "ABCDEFGHIJ.REC"},
        {"ABCDEFG.TXTX", "ABCDEFG.REC"},
        {"A.B", ""},
        {"VERYLONGNAME.TXT", ""},
        {"ABCDEFGHIJK.", ""},
    };
    // Streaming the typed name labels whichever case fails.
    for (const Case& c : cases) EXPECT_EQ(completeFileName(c.typed), c.made) << c.typed;
}

// Only names ending in upper-case ".REC" with a non-empty stem pass. A path separator, wildcard,
// doubled dot or trailing dot rejects a name, and blanks inside it are allowed. "CUP.rec" fails,
// so the extension check is case-exact.
TEST(CompetitionFileNames, OnlyPlainNamesEndingInRecAreMade) {
    struct Case {
        const char* name;
        bool ok;
    };
    const Case cases[] = {
        {"LEAGUE.REC", true}, {"MY CUP.REC", true}, {".REC", false},    {"", false},
        {"A/B.REC", false},   {"A\\B.REC", false},  {"X..REC", false},  {"MY.RECORDS", false},
        {"CUP.REC.", false},  {"CU?P.REC", false},  {"C*P.REC", false}, {"?.REC", false},
        {"CUP.rec", false},
    };
    for (const Case& c : cases) EXPECT_EQ(acceptableFileName(c.name), c.ok) << c.name;
}

// Named error numbers map to fixed texts, and other numbers map to "Error # n" codes. A failure
// with no system error (0) gives "Error # 75", and a success gives "".
TEST(CompetitionFileNames, FailureMessagesFollowTheSystemErrorNumber) {
    const std::pair<int, const char*> cases[] = {
        {EINVAL, "Bad Filename!"},    {ENAMETOOLONG, "Bad Filename!"},
        {ENOENT, "File Not Found!"},  {EBUSY, "File Already Open!"},
        {EEXIST, "Filename in Use!"}, {EACCES, "Error # 70"},
        {ENOSPC, "Error # 61"},       {0, "Error # 75"},  // no system error: path/file access
    };
    for (const auto& [err, text] : cases)
        EXPECT_EQ(fileFailureMessage(Status::failure("x", err)), text) << err;
    EXPECT_EQ(fileFailureMessage(Status::success()), "");

    // showFileFailures shows one Ok warning titled "Teecard" for each failure, in the order the
    // failures were added.
    ScriptedDialogs shown;
    Failures two(Status::failure("gone", ENOENT));
    two.add(Status::failure("no access"));
    showFileFailures(shown, two);
    ASSERT_EQ(shown.messages.size(), 2u);
    for (const auto& m : shown.messages) {
        EXPECT_EQ(m.icon, Dialogs::Icon::Warning);
        EXPECT_EQ(m.buttons, Dialogs::Buttons::Ok);
        EXPECT_EQ(m.title, "Teecard");
    }
    EXPECT_EQ(shown.messages[0].text, "File Not Found!");
    EXPECT_EQ(shown.messages[1].text, "Error # 75");
}

// The extension matches in any case, but directories, a bare ".rec", "rec" without a dot and names
// where ".rec" is not last are skipped. The sort ignores case, so "Cup.Rec" comes before
// "league.rec" and "ZEBRA.REC". findInFolder matches without case and returns the spelling on
// disk, or "" when nothing matches.
TEST(CompetitionFileLists, FilesMatchRecInAnyCaseSortedWithoutCase) {
    TempFolder dir;
    for (const char* name : {"league.rec", "Cup.Rec", "ZEBRA.REC", "notes.txt", "rec", ".rec", "bak.rec.old"})
        touch(dir.path() / name);
    fs::create_directory(dir.path() / "folder.rec");
    EXPECT_EQ(competitionFiles(dir.path()), (std::vector<std::string>{"Cup.Rec", "league.rec", "ZEBRA.REC"}));
    EXPECT_EQ(findInFolder(dir.path(), "LEAGUE.REC"), "league.rec");
    EXPECT_EQ(findInFolder(dir.path(), "cup.rec"), "Cup.Rec");
    EXPECT_EQ(findInFolder(dir.path(), "OTHER.REC"), "");
}

// findCompetitionFile returns "" for anything that is not a listed competition file. That includes
// other extensions, a bare ".REC", a directory and a path leading out of the folder.
TEST(CompetitionFileLists, OnlyACompetitionFileIsFound) {
    TempFolder dir;
    for (const char* name : {"league.rec", "Courses.fpl", "scores.bak", ".REC", "\u65E5.REC"})
        touch(dir.path() / name);
    fs::create_directory(dir.path() / "folder.rec");
    struct Case {
        const char* name;
        const char* found;
    } cases[] = {
        {"LEAGUE.REC", "league.rec"},
        {"league.rec", "league.rec"},
        {"Courses.fpl", ""},
        {"scores.bak", ""},
        {".REC", ""},
        {"FOLDER.REC", ""},
        {"../league.rec", ""},
        {"\u65E5.REC", "\u65E5.REC"},
        {"?.REC", ""},
        {"\u672C.REC", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(findCompetitionFile(dir.path(), c.name), c.found) << c.name;
    // Names beyond Windows-1252 are matched as they are, never as the same "?".
    EXPECT_EQ(findInFolder(dir.path(), "?.REC"), "");
    EXPECT_EQ(competitionFiles(dir.path()), (std::vector<std::string>{"league.rec", "\u65E5.REC"}));
}

// A zero byte inside a stored name shows as a blank. So "ELM\0WOOD" lists as "ELM WOOD" padded to
// 25 characters, then 20 blanks and " 3", the record written here. It sorts ahead of OAK and PINE,
// and activating again rereads the file.
TEST(CompetitionFileLists, ZeroBytesOfACourseNameShowAsBlanks) {
    Folder f;
    CourseRecord damaged{};
    const std::string name("ELM\0WOOD", 8);
    std::copy(name.begin(), name.end(), damaged.CourseName.begin());
    f.ws.currentCourse() = damaged;
    ASSERT_TRUE(f.ws.writecourse(3));
    must(f.screen.activate());
    ASSERT_EQ(f.screen.courses.size(), 3u);
    EXPECT_EQ(f.screen.courses[0].text, "ELM WOOD" + std::string(17 + 20, ' ') + " 3");
}

// A 9-character name needs 16 blanks to reach 25. OAK HILLS (record 2) sorts before PINE VALLEY
// WHITE (record 1), and listing leaves the cached course count at 2.
TEST(CompetitionFileLists, CourseEntriesCarryTheRecordNumberAndSortByName) {
    Folder f;
    ASSERT_EQ(f.screen.courses.size(), 2u);
    EXPECT_EQ(f.screen.courses[0].text, "OAK HILLS" + std::string(16 + 20, ' ') + " 2");
    EXPECT_EQ(f.screen.courses[1].text, "PINE VALLEY WHITE" + std::string(8 + 20, ' ') + " 1");
    EXPECT_EQ(f.ws.cachedCourseCount(), 2);
}

// Both lists compare the records' Windows-1252 bytes, so Z (0x5A), Š (0x8A) and É (0xC9) come in
// that order. They do not sort by the UTF-8 text shown.
TEST(CompetitionFileLists, BothCourseListsSortByTheRecordsOwnCharacters) {
    TempFolder dir;
    Workspace ws;
    must(ws.openfiles(dir.path()));
    // Windows-1252 puts "Š" (0x8A) before "É" (0xC9); UTF-8 the other way round.
    league::writeCourses(ws, {{.name = "\xC9TANG"}, {.name = "ZEBRA"}, {.name = "\x8AKODA"}});
    ScriptedDialogs dialogs;
    CompetitionFile fileScreen(ws, dialogs);
    must(fileScreen.activate());
    CourseEditor editor(ws, dialogs);
    must(editor.activate());
    for (const auto* list : {&fileScreen.courses, &editor.entries}) {
        ASSERT_EQ(list->size(), 3u);
        const char* want[] = {"ZEBRA", "\u0160KODA", "\u00C9TANG"};
        const int numbers[] = {2, 3, 1};
        for (int i = 0; i < 3; ++i) {
            // Dropping the last five characters removes the record-number column. Trimming then
            // leaves the name, shown in UTF-8.
            EXPECT_EQ(trimBlanks((*list)[i].text.substr(0, (*list)[i].text.size() - 5)), want[i]) << i;
            EXPECT_EQ((*list)[i].record, numbers[i]) << i;
        }
    }
}
