// Drives the real competition file screen as an organiser does: pick a file,
// choose a course and continue; type a new name; delete a file; and check
// the files on disk.

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "gui/screens/competition_file_screen.hpp"
#include "screen_harness.hpp"
#include "support/cli_twin.hpp"
#include "support/sample_league.hpp"

using namespace teecard;
namespace fs = std::filesystem;

namespace {

// The sample league as the main window leaves it (LEAGUE.REC loaded, on
// PINE VALLEY WHITE), with a second setting OAK HILLS of total slope 130;
// BAKER's index is 10.0 and CLARK has no index and a course handicap of 7.
void writeLeague(Workspace& ws) {
    // OAK HILLS is written as course 2 and recountCourses makes the count include it.
    // readcourse(1) at the end leaves course 1 current, as the main window would.
    writeSampleLeague(ws);
    ws.currentCourse() = league::courseRecord({.name = "OAK HILLS", .slopes = {128, 132, 130}});
    must(ws.writecourse(2));
    ws.recountCourses();
    must(ws.readplayer(2));
    ws.currentPlayer().HcIndex = 10.0f;
    must(ws.writeback());
    must(ws.readplayer(3));
    // An index of 0.0 means no index, so CLARK's course handicap of 7 should survive a course
    // change untouched.
    ws.currentPlayer().HcIndex = 0.0f;
    ws.currentPlayer().CourseHandicap = 7;
    must(ws.writeback());
    must(ws.readcourse(1));
}

struct Tfil : ScreenHarness<CompetitionFileScreen> {
    // Without the league, only a course file exists, so the file list starts empty and the single
    // course is course 1.
    explicit Tfil(bool league = true) {
        if (league) {
            writeLeague(f.ws);
        } else {
            league::writeCourses(f.ws, {{.name = "PINE VALLEY WHITE"}});
        }
        open();
    }
    void pick(const QString& file) { ScreenHarness::pick(QStringLiteral("File1"), file); }
    // Clicks into the box first so that the typed keys go to it and not to whichever widget had
    // focus.
    void typeNewName(const QString& keys) {
        auto* box = find<QLineEdit>("Text1");
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, keys);
    }
    // Reads the record from the folder on disk, not from the workspace in memory.
    PlayerRecord stored(int n) { return league::storedPlayer(f.folder.path(), n); }
};

}  // namespace

class CompetitionFileScreenTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheFilesAndTheFirstCourse();
    void rightClickOpensItsHelp();
    void aTypedNameMakesTheFile_data();
    void aTypedNameMakesTheFile();
    void aNameInUseIsRefused();
    void continueAttachesTheChosenCourse();
    void leavingTheNewNameBoxForgetsThePick();
    void deleteAsksFirst();
    void escapeReturnsToTheFilesCourse();
    void sameFilesAsTheCommandLine();
};

void CompetitionFileScreenTest::opensWithTheFilesAndTheFirstCourse() {
    Tfil t;
    QVERIFY(t.ready());
    QCOMPARE(t.window->objectName(), QStringLiteral("tfil"));
    QCOMPARE(t.window->windowTitle(), QStringLiteral("Select Competition File"));
    auto* files = t.find<QListWidget>("File1");
    QCOMPARE(files->count(), 1);
    QCOMPARE(files->item(0)->text(), QStringLiteral("LEAGUE.REC"));
    QVERIFY(QFontInfo(files->font()).fixedPitch());
    QVERIFY(QFontInfo(t.find("Panel3D1")->font()).fixedPitch());
    QCOMPARE(t.find<QLabel>("Panel3D1")->text(), QString());
    QCOMPARE(t.find<QGroupBox>("Frame1")->title(), QStringLiteral("Add New Competition File"));
    QCOMPARE(t.find<QGroupBox>("Frame2")->title(), QStringLiteral("Select Course Setting"));
    QCOMPARE(t.find<QPushButton>("Cmd3")->text(), QStringLiteral("&Continue"));
    QCOMPARE(t.find<QPushButton>("Cmd2")->text(), QStringLiteral("&Delete File"));
    auto* combo = t.find<QComboBox>("Combo1");
    QCOMPARE(combo->count(), 2);
    // OAK HILLS, course 2, is listed ahead of course 1.
    QCOMPARE(combo->currentText(), QStringLiteral("OAK HILLS"));
    QCOMPARE(combo->itemText(1), QStringLiteral("PINE VALLEY WHITE"));
    // Becoming active made the first course current.
    QCOMPARE(t.f.ws.currentCourseNo(), std::int16_t(2));
    QCOMPARE(t.f.ws.currentCourse().Slopes[2], std::int16_t(130));
    // The label's access key reaches the new-name box, which types capitals.
    QTest::keyClick(t.window.get(), Qt::Key_F, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), t.find("Text1"));
    QTest::keyClicks(QApplication::focusWidget(), "cup");
    // Lower-case keys arrive in the box as capitals.
    QCOMPARE(t.find<QLineEdit>("Text1")->text(), QStringLiteral("CUP"));
}

void CompetitionFileScreenTest::rightClickOpensItsHelp() {
    Tfil t;
    QVERIFY(t.ready());
    auto* files = t.find<QListWidget>("File1");
    // The file list's viewport, both frames and the bare window: every one of them opens topic 90.
    for (QWidget* target : {static_cast<QWidget*>(files->viewport()), t.find("Frame1"), t.find("Frame2"),
                            static_cast<QWidget*>(t.window.get())}) {
        t.f.help.closeAll();
        QTest::mouseClick(target, Qt::RightButton, {}, QPoint(3, 3));
        QCOMPARE(t.f.help.shownTopic(), 90);
    }
    t.f.help.closeAll();
}

void CompetitionFileScreenTest::aTypedNameMakesTheFile_data() {
    QTest::addColumn<bool>("enter");
    QTest::newRow("Continue clicked") << false;
    QTest::newRow("Enter in the name box") << true;
}

void CompetitionFileScreenTest::aTypedNameMakesTheFile() {
    QFETCH(bool, enter);
    // No competition file exists, so the typed name is the only way to get one.
    Tfil t(false);
    QVERIFY(t.ready());
    QCOMPARE(t.find<QListWidget>("File1")->count(), 0);
    t.typeNewName("league");
    if (enter)
        QTest::keyClick(t.find("Text1"), Qt::Key_Return);
    else
        QTest::mouseClick(t.find("Cmd3"), Qt::LeftButton);
    // "league" becomes LEAGUE.REC, upper-cased with .REC added. It is created empty and becomes
    // the open, loaded competition on course 1.
    QVERIFY(fs::exists(t.f.folder.path() / "LEAGUE.REC"));
    QCOMPARE(fs::file_size(t.f.folder.path() / "LEAGUE.REC"), std::uintmax_t(0));
    QVERIFY(t.f.dialogs.messages.empty());
    QVERIFY(!t.window->isVisible());
    QCOMPARE(t.f.ws.competitionFileName(), std::string("LEAGUE.REC"));
    QVERIFY(t.f.ws.competitionOpen());
    QVERIFY(t.f.ws.competitionLoaded());
    QCOMPARE(t.f.ws.currentCourseNo(), std::int16_t(1));
}

void CompetitionFileScreenTest::aNameInUseIsRefused() {
    Tfil t;
    QVERIFY(t.ready());
    const std::string before = fileBytes(t.f.folder.path() / "LEAGUE.REC");
    // Upper-casing makes "league.rec" the name of the existing LEAGUE.REC. The refusal clears the
    // box, puts focus back in it, and leaves the file byte for byte unchanged.
    t.typeNewName("league.rec");
    QTest::mouseClick(t.find("Cmd3"), Qt::LeftButton);
    QCOMPARE(t.lastMessage(), QStringLiteral("Filename In Use"));
    QCOMPARE(t.f.dialogs.messages.back().icon, Dialogs::Icon::Warning);
    QCOMPARE(t.f.dialogs.messages.back().title, std::string("Teecard"));
    QVERIFY(t.window->isVisible());
    QCOMPARE(t.find<QLineEdit>("Text1")->text(), QString());
    QCOMPARE(QApplication::focusWidget(), t.find("Text1"));
    QCOMPARE(fileBytes(t.f.folder.path() / "LEAGUE.REC"), before);
    QCOMPARE(t.find<QListWidget>("File1")->count(), 1);

    t.find<QLineEdit>("Text1")->setText(QString());
    // A slash in the name is refused as a bad filename, and no file is added to the list.
    QTest::keyClicks(t.find("Text1"), "a/b");
    QTest::mouseClick(t.find("Cmd3"), Qt::LeftButton);
    QCOMPARE(t.lastMessage(), QStringLiteral("Bad Filename!"));
    QCOMPARE(t.find<QListWidget>("File1")->count(), 1);
}

void CompetitionFileScreenTest::continueAttachesTheChosenCourse() {
    Tfil t;
    QVERIFY(t.ready());
    // Picking a file shows its name in the panel and moves the combo to that file's own course,
    // course 1.
    t.pick("LEAGUE.REC");
    QCOMPARE(t.find<QLabel>("Panel3D1")->text(), QStringLiteral("LEAGUE.REC"));
    auto* combo = t.find<QComboBox>("Combo1");
    QCOMPARE(combo->currentText(), QStringLiteral("PINE VALLEY WHITE"));  // the file's course
    QCOMPARE(t.f.ws.currentCourseNo(), std::int16_t(1));
    combo->setFocus();
    // Up moves from PINE VALLEY WHITE to OAK HILLS, and course 2 becomes current at once, before
    // Continue.
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(combo->currentText(), QStringLiteral("OAK HILLS"));
    QCOMPARE(t.f.ws.currentCourseNo(), std::int16_t(2));
    QTest::mouseClick(t.find("Cmd3"), Qt::LeftButton);
    QVERIFY(t.f.dialogs.messages.empty());
    QVERIFY(!t.window->isVisible());
    const std::int16_t ch[] = {9, 12, 7, 23};  // slope 130: 8.0 -> 9, 10.0 -> 12, none keeps 7, 20.0 -> 23
    // Continue rewrote all four records with course 2 and a course handicap worked out for it.
    for (int n = 1; n <= 4; ++n) {
        PlayerRecord p = t.stored(n);
        QCOMPARE(p.CourseNo, std::int16_t(2));
        QCOMPARE(p.CourseHandicap, ch[n - 1]);
    }
    QCOMPARE(t.f.ws.currentCourseNo(), std::int16_t(2));
    QVERIFY(t.f.ws.competitionLoaded());
}

void CompetitionFileScreenTest::leavingTheNewNameBoxForgetsThePick() {
    Tfil t;
    QVERIFY(t.ready());
    t.pick("LEAGUE.REC");
    QVERIFY(t.f.ws.competitionOpen());
    t.find("Text1")->setFocus();
    // Tab out of the new-name box drops the pick: the panel is blanked, the competition is closed
    // and the list selection is cleared.
    QTest::keyClick(t.find("Text1"), Qt::Key_Tab);
    QCOMPARE(t.find<QLabel>("Panel3D1")->text(), QString());
    QVERIFY(!t.f.ws.competitionOpen());
    QVERIFY(t.find<QListWidget>("File1")->selectedItems().isEmpty());
    // Continue now asks about the missing name; No stays.
    t.f.dialogs.answers = {Dialogs::Answer::No};
    QTest::mouseClick(t.find("Cmd3"), Qt::LeftButton);
    QCOMPARE(t.lastMessage(), QStringLiteral("No File Selected. Exit Anyway?"));
    QVERIFY(t.window->isVisible());
    // Picking the same file again opens it again.
    t.pick("LEAGUE.REC");
    QCOMPARE(t.find<QLabel>("Panel3D1")->text(), QStringLiteral("LEAGUE.REC"));
    QVERIFY(t.f.ws.competitionOpen());
}

void CompetitionFileScreenTest::deleteAsksFirst() {
    Tfil t;
    QVERIFY(t.ready());
    t.pick("LEAGUE.REC");
    // The first delete is declined and the second accepted, in that order.
    t.f.dialogs.answers = {Dialogs::Answer::No, Dialogs::Answer::Yes};
    QTest::mouseClick(t.find("Cmd2"), Qt::LeftButton);
    QCOMPARE(t.lastMessage(), QStringLiteral("Are You Sure You Want To Delete LEAGUE.REC?"));
    QCOMPARE(t.f.dialogs.messages.back().icon, Dialogs::Icon::Critical);
    QCOMPARE(t.f.dialogs.messages.back().title, std::string("Attention!"));
    QVERIFY(fs::exists(t.f.folder.path() / "LEAGUE.REC"));
    QCOMPARE(t.find<QLabel>("Panel3D1")->text(), QStringLiteral("LEAGUE.REC"));
    // Accepted: the file is gone, the panel and list are empty, the workspace holds no
    // competition, and the screen stays open.
    QTest::mouseClick(t.find("Cmd2"), Qt::LeftButton);
    QVERIFY(!fs::exists(t.f.folder.path() / "LEAGUE.REC"));
    QCOMPARE(t.f.dialogs.messages.size(), std::size_t(2));
    QCOMPARE(t.find<QLabel>("Panel3D1")->text(), QString());
    QCOMPARE(t.find<QListWidget>("File1")->count(), 0);
    QVERIFY(!t.f.ws.competitionOpen());
    QCOMPARE(t.f.ws.competitionFileName(), std::string());
    QVERIFY(t.window->isVisible());
}

void CompetitionFileScreenTest::escapeReturnsToTheFilesCourse() {
    Tfil t;
    QVERIFY(t.ready());
    QCOMPARE(t.f.ws.currentCourseNo(), std::int16_t(2));
    // Esc from the new-name box closes without leaving the box first: the
    // main window's file stays open.
    QWidget courseEditor;  // the course settings editor goes with this screen
    // The name tcrs is what lets the screen find this widget. Esc has to hide it along with the
    // screen.
    courseEditor.setObjectName(QStringLiteral("tcrs"));
    courseEditor.show();
    t.window->activateWindow();
    QVERIFY(t.ready());
    t.typeNewName("cup");
    // Esc is pressed while focus is still in the new-name box, so the box is never left and the
    // pick-clearing on leaving never runs.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!t.window->isVisible());
    QVERIFY(!courseEditor.isVisible());
    QVERIFY(t.f.dialogs.messages.empty());
    // The main window goes on with its file's own course, not the list's.
    QCOMPARE(t.f.ws.currentCourseNo(), std::int16_t(1));
    // Slope 123 belongs to PINE VALLEY WHITE, so the course shown in the list is dropped in favour
    // of the file's own.
    QCOMPARE(t.f.ws.currentCourse().Slopes[2], std::int16_t(123));
    QCOMPARE(t.f.ws.competitionFileName(), std::string("LEAGUE.REC"));
    QVERIFY(t.f.ws.competitionOpen());
    QVERIFY(!std::filesystem::exists(t.f.folder.path() / "CUP.REC"));
    // LEAGUE.REC still holds exactly four records, so Esc wrote nothing to it. CUP.REC was never
    // created.
    QVERIFY(fileBytes(t.f.folder.path() / "LEAGUE.REC").size() == 4 * PlayerRecord::Size);
}

void CompetitionFileScreenTest::sameFilesAsTheCommandLine() {
    // The same league in two folders: one worked on the screen, one by the
    // command line.
    Tfil t;
    CliTwin other(writeLeague);
    QVERIFY(t.ready());
    t.pick("LEAGUE.REC");
    // Up moves the combo to course 2, matching --course 2 on the command line.
    QTest::keyClick(t.find("Combo1"), Qt::Key_Up);
    QTest::mouseClick(t.find("Cmd3"), Qt::LeftButton);
    QVERIFY(!t.window->isVisible());
    // Continue hid the screen, so it is shown and activated again before the second action.
    t.window->show();
    t.window->activateWindow();
    QVERIFY(t.ready());
    // "cup.txt" is saved as CUP.REC, the same file the command line makes from the same name.
    t.typeNewName("cup.txt");
    QTest::mouseClick(t.find("Cmd3"), Qt::LeftButton);
    QVERIFY(t.f.dialogs.messages.empty());

    QVERIFY_PARITY(other.run({"attach", "--competition", "league.rec", "--course", "2"}));
    QVERIFY_PARITY(other.run({"new-competition", "cup.txt"}));
    // A new competition file holds no record yet.
    QVERIFY_PARITY(other.sameFiles(t.f.folder.path(),
                                   {"LEAGUE.REC", "CUP.REC", "Settings.fpl", "Courses.fpl"},
                                   /*mayBeEmpty=*/true));
    // BAKER's index 10.0 on OAK HILLS gives 12, the same value the attach test reads.
    QCOMPARE(t.stored(2).CourseHandicap, std::int16_t(12));
}

QTEST_MAIN(CompetitionFileScreenTest)
#include "competition_file_screen_test.moc"
#include "support/must.hpp"
