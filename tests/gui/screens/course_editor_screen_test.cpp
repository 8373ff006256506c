// Drives the real course settings editor as an organiser does: type a
// setting, save it, pick one, delete it, leave, and check the files on disk.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "gui/screens/course_editor_screen.hpp"
#include "screen_harness.hpp"
#include "support/cli_twin.hpp"
#include "support/record_bytes.hpp"
#include "support/sample_league.hpp"

using namespace teecard;
using Answer = Dialogs::Answer;

namespace {

// The pars and handicap holes of the sample course, as they are typed: a 1
// needs a Tab, and so does the 10 of hole 18 (it is complete only as "10").
const char* const kParKeys = "443544345434544345";
const char* const kHcpKeys =
    "7317"
    "1\t"
    "115159138182126164"
    "14"
    "10";

struct Tcrs : ScreenHarness<CourseEditorScreen> {
    explicit Tcrs(bool sampleLeague = true) {
        if (sampleLeague) writeSampleLeague(f.ws);
        open();
    }
    QLineEdit* box(const QString& name) { return find<QLineEdit>(name); }
    // Moves into a box as Tab does: what it holds is selected.
    void at(const QString& name) {
        box(name)->setFocus(Qt::TabFocusReason);
        box(name)->selectAll();
    }
    // Picks an entry of the setting list with the keyboard.
    void pickWithKeys(int downs) {
        auto* list = find<QComboBox>("Combo1");
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < downs; ++i) QTest::keyClick(list, Qt::Key_Down);
    }
    CourseRecord stored(int n) {
        return recordAt<CourseRecord>(fileBytes(f.folder.path() / "Courses.fpl"),
                                      static_cast<std::size_t>(n));
    }
};

}  // namespace

class CourseEditorScreenTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheFirstSettingLoaded();
    void aTypedSettingIsSavedByteForByte();
    void emptySlopesAreStoredAsTheStandardSlope();
    void savingAPickedSettingKeepsItsName();
    void saveFromTheNewNameSavesTheTypingUnderIt();
    void deleteAsksAndRenumbersTheCompetition();
    void exitAsksToSaveUnsavedTyping();
    void escapeClosesWithoutSaving();
    void comingBackRefillsTheScreen();
    void rightClickOpensItsHelp();
    void sameFilesAsTheCommandLine();
};

void CourseEditorScreenTest::opensWithTheFirstSettingLoaded() {
    Tcrs s;
    QVERIFY(s.ready());
    QCOMPARE(s.window->objectName(), QStringLiteral("tcrs"));
    QCOMPARE(s.window->windowTitle(), QStringLiteral("Ratings, Pars & Handicap Holes"));
    auto* list = s.find<QComboBox>("Combo1");
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->currentText(), QStringLiteral("PINE VALLEY WHITE") + QString(8 + 20, ' ') + " 1");
    QVERIFY(QFontInfo(list->font()).fixedPitch());
    QCOMPARE(s.box("Text1_0")->text(), QStringLiteral("4"));
    QCOMPARE(s.box("Text2_3")->text(), QStringLiteral("1"));
    QCOMPARE(s.box("Text3_0")->text(), QStringLiteral("35.6"));
    QCOMPARE(s.box("Text3_5")->text(), QStringLiteral("123"));
    QCOMPARE(s.box("Text1_18")->text(), QString());  // until a par box is left
    QCOMPARE(s.focus(), s.box("Text1_0"));
    QTest::keyClick(s.focus(), Qt::Key_Tab);
    QCOMPARE(s.box("Text1_18")->text(), QStringLiteral("72"));
    QVERIFY(!s.f.dialogs.busyNow);
}

void CourseEditorScreenTest::aTypedSettingIsSavedByteForByte() {
    Tcrs s(false);
    QVERIFY(s.ready());
    QCOMPARE(s.find<QComboBox>("Combo1")->count(), 0);
    QCOMPARE(s.box("Text1_0")->text(), QString());

    s.at("Text4");
    s.type("riverside golf and country club\t");  // 31 characters, typed in capitals
    QCOMPARE(s.box("Text4")->text(), QStringLiteral("RIVERSIDE GOLF AND COUNTRY CLUB"));
    s.at("Text1_0");
    s.type("4");
    QCOMPARE(s.focus(), s.box("Text1_1"));
    s.type("1");  // a first 1 waits for a second digit
    QCOMPARE(s.focus(), s.box("Text1_1"));
    s.box("Text1_1")->clear();
    s.type(QString(kParKeys).mid(1));
    QCOMPARE(s.focus(), s.box("Text2_0"));  // hole 18's par moves on to the handicap row
    QCOMPARE(s.box("Text1_18")->text(), QStringLiteral("72"));
    s.type(kHcpKeys);
    QCOMPARE(s.box("Text2_17")->text(), QStringLiteral("10"));
    QCOMPARE(s.focus(), s.box("Text3_0"));  // hole 18's handicap moves on to the front rating
    s.type("35.2\t120\t36.1\t125\t");
    QCOMPARE(s.box("Text3_4")->text(), QStringLiteral("71.3"));
    QCOMPARE(s.box("Text3_5")->text(), QStringLiteral("123"));
    QVERIFY(s.f.dialogs.messages.empty());
    s.click("Command2");

    CourseRecord want{};
    setText(want.CourseName, "RIVERSIDE GOLF AND COUNTR");
    const std::int16_t pars[18] = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5};
    const std::int16_t hcps[18] = {7, 3, 17, 1, 11, 5, 15, 9, 13, 8, 18, 2, 12, 6, 16, 4, 14, 10};
    for (int i = 0; i < 18; ++i) {
        want.Pars[i] = pars[i];
        want.HcpHoles[i] = hcps[i];
    }
    want.TotalPar = 72;
    want.Ratings = {35.2f, 36.1f, 71.3f};
    want.Slopes = {120, 125, 123};
    std::string bytes(CourseRecord::Size, '\0');
    encode(want, std::span<std::uint8_t, CourseRecord::Size>(reinterpret_cast<std::uint8_t*>(bytes.data()),
                                                             CourseRecord::Size));
    QVERIFY(fileBytes(s.f.folder.path() / "Courses.fpl") == bytes);
    QCOMPARE(s.f.ws.cachedCourseCount(), std::int16_t(1));
    // The form is cleared and the list holds the new setting.
    QCOMPARE(s.box("Text4")->text(), QString());
    QCOMPARE(s.box("Text1_0")->text(), QString());
    QCOMPARE(s.box("Text3_4")->text(), QString());
    QCOMPARE(s.find<QComboBox>("Combo1")->count(), 1);
    QCOMPARE(s.find<QComboBox>("Combo1")->currentIndex(), -1);
}

void CourseEditorScreenTest::emptySlopesAreStoredAsTheStandardSlope() {
    Tcrs s;
    QVERIFY(s.ready());
    s.at("Text4");
    s.type("no slopes\t");
    // The sample course was loaded: starting blank is offered (Yes).
    QCOMPARE(s.messages(), QStringList{"Adding New Setting. Clear Entries?"});
    QCOMPARE(s.box("Text1_0")->text(), QString());
    s.at("Text3_0");
    s.type("35.2\t\t36.1\t\t");
    QCOMPARE(s.box("Text3_4")->text(), QStringLiteral("71.3"));
    QCOMPARE(s.box("Text3_5")->text(), QStringLiteral("0"));
    s.click("Command2");
    const CourseRecord c = s.stored(2);
    QCOMPARE(QString::fromStdString(trimmed(c.CourseName)), QStringLiteral("NO SLOPES"));
    QCOMPARE(c.Slopes[0], std::int16_t(113));
    QCOMPARE(c.Slopes[1], std::int16_t(113));
    QCOMPARE(c.Slopes[2], std::int16_t(0));
    QCOMPARE(c.Ratings[2], 71.3f);
    QCOMPARE(c.TotalPar, std::int16_t(0));
    QCOMPARE(s.f.ws.cachedCourseCount(), std::int16_t(2));
}

void CourseEditorScreenTest::savingAPickedSettingKeepsItsName() {
    Tcrs s;
    QVERIFY(s.ready());
    s.type("\t\t4");  // replaces the 3 shown
    QCOMPARE(s.box("Text1_2")->text(), QStringLiteral("4"));
    QCOMPARE(s.focus(), s.box("Text1_3"));
    s.at("Text3_3");
    s.type("131");
    s.click("Command2");
    const CourseRecord c = s.stored(1);
    QCOMPARE(QString::fromStdString(trimmed(c.CourseName)), QStringLiteral("PINE VALLEY WHITE"));
    QCOMPARE(c.Pars[2], std::int16_t(4));
    QCOMPARE(c.TotalPar, std::int16_t(73));
    QCOMPARE(c.Slopes[1], std::int16_t(131));
    QCOMPARE(c.Slopes[2], std::int16_t(126));
    QCOMPARE(s.f.ws.coursecount(), std::int16_t(1));
    QCOMPARE(s.box("Text1_0")->text(), QString());
    // The competition's course in memory follows the setting written.
    QCOMPARE(s.f.ws.currentCourse().Slopes[2], std::int16_t(126));
}

void CourseEditorScreenTest::saveFromTheNewNameSavesTheTypingUnderIt() {
    // Other tees of the loaded course: a changed par and slope, then the new
    // name, and "&Save" clicked straight from the name box.
    Tcrs s;
    QVERIFY(s.ready());
    s.type("\t\t4");
    s.at("Text3_3");
    s.type("131");
    s.at("Text4");
    s.type("pine valley blue");
    s.click("Command2");
    QCOMPARE(s.messages(), QStringList{});
    const CourseRecord blue = s.stored(2);
    QCOMPARE(QString::fromStdString(trimmed(blue.CourseName)), QStringLiteral("PINE VALLEY BLUE"));
    QCOMPARE(blue.Pars[2], std::int16_t(4));
    QCOMPARE(blue.TotalPar, std::int16_t(73));
    QCOMPARE(blue.HcpHoles[3], std::int16_t(1));
    QCOMPARE(blue.Slopes[1], std::int16_t(131));
    QCOMPARE(s.stored(1).Pars[2], std::int16_t(3));  // the setting it started from is as it was
    QCOMPARE(s.find<QComboBox>("Combo1")->count(), 2);
    QCOMPARE(s.box("Text4")->text(), QString());

    // Leaving the name any other way still asks.
    s.at("Text4");
    s.type("oak hill\t");
    QCOMPARE(s.messages(), QStringList{"Adding New Setting. Clear Entries?"});
}

void CourseEditorScreenTest::deleteAsksAndRenumbersTheCompetition() {
    Tcrs s;
    // Two more settings; the league plays on the third.
    for (const char* name : {"ASH CREEK", "OAK HILL"}) {
        CourseRecord c = s.f.ws.currentCourse();
        setText(c.CourseName, name);
        league::appendCourse(s.f.ws, c);
    }
    for (int n = 1; n <= 4; ++n) {
        must(s.f.ws.readplayer(n));
        s.f.ws.currentPlayer().CourseNo = static_cast<std::int16_t>(n == 4 ? 2 : 3);
        must(s.f.ws.writeplayer(n));
    }
    s.f.ws.setCurrentCourseNo(3);
    must(s.f.ws.readcourse(3));
    s.window->activate();
    QVERIFY(s.ready());
    auto* list = s.find<QComboBox>("Combo1");
    QCOMPARE(list->count(), 3);
    QVERIFY(list->currentText().startsWith("ASH CREEK"));  // record 2 sorts first
    const std::string before = fileBytes(s.f.folder.path() / "Courses.fpl");

    s.f.dialogs.answers = {Answer::Cancel};
    s.click("Command1");
    QCOMPARE(s.f.dialogs.messages.back().text, std::string("Delete Selected Course?"));
    QCOMPARE(s.f.dialogs.messages.back().icon, Dialogs::Icon::Critical);
    QCOMPARE(s.f.dialogs.messages.back().buttons, Dialogs::Buttons::OkCancel);
    QCOMPARE(s.f.dialogs.messages.back().title, std::string("Attention"));
    QVERIFY(fileBytes(s.f.folder.path() / "Courses.fpl") == before);

    s.click("Command1");  // OK
    QCOMPARE(s.f.ws.coursecount(), std::int16_t(2));
    QCOMPARE(s.f.ws.cachedCourseCount(), std::int16_t(2));
    QVERIFY(fileBytes(s.f.folder.path() / "courses.bak") == before);
    QCOMPARE(QString::fromStdString(trimmed(s.stored(2).CourseName)), QStringLiteral("OAK HILL"));
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(s.box("Text1_0")->text(), QString());
    // The league follows its course to record 2; the player on the deleted
    // setting has none.
    Workspace other;
    other.setDataFolder(s.f.folder.path());
    must(other.opencompetition("LEAGUE.REC"));
    for (int n = 1; n <= 4; ++n) {
        QVERIFY(other.readplayer(n));
        QCOMPARE(int(other.currentPlayer().CourseNo), n == 4 ? 0 : 2);
    }
    QCOMPARE(s.f.ws.currentCourseNo(), std::int16_t(2));
    QCOMPARE(QString::fromStdString(trimmed(s.f.ws.currentCourse().CourseName)), QStringLiteral("OAK HILL"));

    // Nothing chosen now.
    s.click("Command1");
    QCOMPARE(s.f.dialogs.messages.back().text, std::string("Select a Course"));
    QCOMPARE(s.f.dialogs.messages.back().icon, Dialogs::Icon::Warning);
    QCOMPARE(s.f.dialogs.messages.back().buttons, Dialogs::Buttons::Ok);
    QCOMPARE(s.f.ws.coursecount(), std::int16_t(2));

    // Picking with the keyboard loads the entry.
    s.pickWithKeys(1);
    QVERIFY(list->currentText().startsWith("PINE VALLEY WHITE"));
    QCOMPARE(s.box("Text3_0")->text(), QStringLiteral("35.6"));
}

void CourseEditorScreenTest::exitAsksToSaveUnsavedTyping() {
    Tcrs s;
    QVERIFY(s.ready());
    const std::string before = fileBytes(s.f.folder.path() / "Courses.fpl");
    s.type("5");
    s.f.dialogs.answers = {Answer::No};
    s.click("Command3");
    QCOMPARE(s.messages(), QStringList{"Save Entries?"});
    QCOMPARE(s.f.dialogs.messages[0].icon, Dialogs::Icon::Question);
    QCOMPARE(s.f.dialogs.messages[0].buttons, Dialogs::Buttons::YesNo);
    QCOMPARE(s.f.dialogs.messages[0].title, std::string());
    QVERIFY(!s.window->isVisible());
    QVERIFY(fileBytes(s.f.folder.path() / "Courses.fpl") == before);

    // Yes saves; after a Save, Exit asks nothing. (Without a main window to
    // come back to, the screen is activated by hand.)
    s.window->show();
    s.window->activate();
    QVERIFY(s.ready());
    s.at("Text1_0");
    s.type("5");
    s.click("Command3");
    QCOMPARE(s.stored(1).Pars[0], std::int16_t(5));
    s.window->show();
    s.window->activate();
    QVERIFY(s.ready());
    s.click("Command2");
    s.at("Text1_0");
    s.type("6");
    const auto asked = s.f.dialogs.messages.size();
    s.click("Command3");
    QCOMPARE(s.f.dialogs.messages.size(), asked);
    QVERIFY(!s.window->isVisible());
}

void CourseEditorScreenTest::escapeClosesWithoutSaving() {
    Tcrs s;
    QVERIFY(s.ready());
    const std::string before = fileBytes(s.f.folder.path() / "Courses.fpl");
    s.at("Text3_1");
    s.type("99");
    s.at("Text4");
    s.type("NEW");
    // Closing is not leaving the name box: no question either.
    QTest::keyClick(s.focus(), Qt::Key_Escape);
    QVERIFY(!s.window->isVisible());
    QCOMPARE(s.messages(), QStringList());
    QVERIFY(fileBytes(s.f.folder.path() / "Courses.fpl") == before);
    // Esc from a par box too.
    s.window->show();
    s.window->activate();
    QVERIFY(s.ready());
    QCOMPARE(s.focus(), s.box("Text1_0"));
    QTest::keyClick(s.focus(), Qt::Key_Escape);
    QVERIFY(!s.window->isVisible());
}

void CourseEditorScreenTest::comingBackRefillsTheScreen() {
    Tcrs s;
    QVERIFY(s.ready());
    s.at("Text1_0");
    s.type("9");
    // Another of the program's screens becomes active, then this one again.
    QWidget other;
    Screen otherScreen(s.f.ctx, &other, &other, QStringLiteral("other"));
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    s.window->activateWindow();
    QVERIFY(s.ready());
    // Unsaved typing is lost: the first setting is loaded again.
    QCOMPARE(s.box("Text1_0")->text(), QStringLiteral("4"));
    QCOMPARE(s.focus(), s.box("Text1_0"));
}

void CourseEditorScreenTest::rightClickOpensItsHelp() {
    Tcrs s;
    QVERIFY(s.ready());
    QTest::mouseClick(s.find("Panel3D2"), Qt::RightButton, {}, QPoint(3, 3));
    QCOMPARE(s.f.help.shownTopic(), 100);
    s.f.help.closeAll();
    QTest::mouseClick(s.box("Text3_2"), Qt::RightButton, {}, QPoint(3, 3));
    QCOMPARE(s.f.help.shownTopic(), 100);
    s.f.help.closeAll();
    QTest::mouseClick(s.window.get(), Qt::RightButton, {}, QPoint(20, 250));
    QCOMPARE(s.f.help.shownTopic(), 100);
    s.f.help.closeAll();
}

void CourseEditorScreenTest::sameFilesAsTheCommandLine() {
    // The same league in two folders: one typed on the screen, one by the
    // command line.
    Tcrs s;
    CliTwin other([](Workspace& ws) { writeSampleLeague(ws); });
    QVERIFY(s.ready());

    // A new setting.
    s.at("Text4");
    s.type("Blue tees\t");
    s.at("Text1_0");
    s.type(kParKeys);
    s.type(kHcpKeys);
    s.type("36\t118\t35.9\t");
    s.click("Command2");
    QVERIFY_PARITY(
        other.run({"course", "add", "--name", "Blue tees", "--pars", "4,4,3,5,4,4,3,4,5,4,3,4,5,4,4,3,4,5",
                   "--hcp-holes", "7,3,17,1,11,5,15,9,13,8,18,2,12,6,16,4,14,10", "--front", "36/118",
                   "--back", "35.9"}));
    QVERIFY_PARITY(other.sameFiles(s.f.folder.path(), {"Courses.fpl", "Settings.fpl", "LEAGUE.REC"}));

    // An edit of the first setting in the list (BLUE TEES, record 2).
    s.window->activate();
    s.at("Text3_3");
    s.type("121");
    s.at("Text2_0");
    s.type("8");
    s.click("Command2");
    QVERIFY_PARITY(other.run({"course", "edit", "2", "--back", "35.9/121", "--hcp-holes",
                              "8,3,17,1,11,5,15,9,13,8,18,2,12,6,16,4,14,10"}));
    QVERIFY_PARITY(other.sameFiles(s.f.folder.path(), {"Courses.fpl"}));

    // Deleting the sample course renumbers the league on both sides.
    s.window->activate();
    s.pickWithKeys(1);
    s.click("Command1");
    QVERIFY_PARITY(other.run({"course", "delete", "1"}));
    QVERIFY_PARITY(other.sameFiles(s.f.folder.path(), {"Courses.fpl", "courses.bak", "LEAGUE.REC"}));
}

QTEST_MAIN(CourseEditorScreenTest)
#include "course_editor_screen_test.moc"
#include "support/must.hpp"
