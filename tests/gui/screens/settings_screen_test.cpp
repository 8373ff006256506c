// Drives the settings screen as an organiser does: tick boxes, type values,
// switch tabs, leave the screen, and check the settings file on disk.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/results/report_title.hpp"
#include "gui/screens/settings_screen.hpp"
#include "screen_harness.hpp"
#include "support/cli_twin.hpp"
#include "support/record_bytes.hpp"

using namespace teecard;

namespace {

// Harness for the settings screen. Its constructor applies prepare, if one is given, and writes
// the record before reptitle and open, so the screen reads a file that already holds the prepared
// values.
struct Dflt : ScreenHarness<SettingsScreen> {
    // `prepare` changes the settings record before the screen opens.
    explicit Dflt(const std::function<void(SettingsRecord&)>& prepare = {}) {
        if (prepare) {
            prepare(f.ws.settings());
            must(f.ws.writesettings());
        }
        reptitle(f.ws.settings());  // as the main window leaves it
        open();
    }
    QLineEdit* box(const QString& name) { return find<QLineEdit>(name); }
    QTabWidget* tabs() { return find<QTabWidget>("SSTab1"); }
    // Clicks the tab's own rectangle on the bar, then processes events so the page switch and any
    // focus move are finished before the next check.
    void showTab(int i) {
        QTabBar* bar = tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        QApplication::processEvents();
    }
    // The settings record as the file holds it now.
    SettingsRecord stored() {
        // Takes record 1 from the bytes read fresh from the settings file.
        return recordAt<SettingsRecord>(fileBytes(f.folder.path() / kSettingsFileName), 1);
    }
};

}  // namespace

class SettingsScreenTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheRecordOnGeneral();
    void newRecordSavesDefaultAllowances();
    void everyWayOfClosingSaves_data();
    void everyWayOfClosingSaves();
    void tabsMoveTheCursorToTheirFirstBox();
    void boxesFilterTheirKeys();
    void hiddenHoleOffTheCourseIsRefused();
    void skinsOptionsAndWager();
    void randomSelectionFillsTheHoleBoxes();
    void aTabsEmptyAreaClearsTheTip();
    void rightClickOpensItsHelp();
    void sameBytesAsTheCommandLine();
    void titleKeepsOutWhatTheFileCannotHold();
};

void SettingsScreenTest::opensWithTheRecordOnGeneral() {
    Dflt d([](SettingsRecord& s) {
        s.CalcHandicaps = 'Y';
        s.UsHandicap = 'N';
        s.AllowStats = 'N';
        // The zeros in slots 1, 3 and 4 must show as 1, 3 and 4, each slot's own number, while -1,
        // 7 and 9 show as set.
        s.QuotaAllow = {-1, 0, 7, 0, 0, 9};
        s.HhMultiplier = 2.75f;
        // The 0 in the second slot must show as an empty box.
        s.HiddenHoles = {2, 0, 8, 11, 14, 17};
        s.SkinsWager = 25;
        s.SkinsCarry = 'Y';
        const char* title = "Glen GC";
        // Copies the characters up to the terminating zero, leaving the rest of OwnerTitle as the
        // record had it.
        for (int i = 0; title[i]; ++i) s.OwnerTitle[i] = title[i];
    });
    QVERIFY(d.ready());
    QCOMPARE(d.window->objectName(), QStringLiteral("dflt"));
    QCOMPARE(d.window->windowTitle(), QStringLiteral("Program and Competition Settings"));
    QCOMPARE(d.tabs()->currentIndex(), 0);
    QStringList tabs;
    for (int i = 0; i < d.tabs()->count(); ++i) tabs << d.tabs()->tabText(i);
    QCOMPARE(tabs, (QStringList{"General", "Quota Points", "Hidden Hole", "Wagers"}));
    QCOMPARE(d.find<QCheckBox>("chk4")->text(), QStringLiteral(" Calculate Player Handicaps"));
    QCOMPARE(d.find<QCheckBox>("chk5")->text(), QStringLiteral(" Set for Canadian Handicapping "));
    QVERIFY(d.find<QCheckBox>("chk4")->isChecked());
    QVERIFY(d.find<QCheckBox>("chk5")->isChecked());  // UsHandicap "N"
    QVERIFY(!d.find<QCheckBox>("chk1")->isChecked());
    QVERIFY(d.find<QCheckBox>("Chk3")->isChecked());  // start-up made ShowTips "Y"
    QCOMPARE(d.box("txtTitle")->text(), QStringLiteral("Glen GC"));
    QStringList allowances;
    for (int k = 0; k < 6; ++k) allowances << d.box(QStringLiteral("text4_%1").arg(k))->text();
    QCOMPARE(allowances, (QStringList{"-1", "1", "7", "3", "4", "9"}));
    QCOMPARE(d.box("text3")->text(), QStringLiteral("2.75"));
    QStringList holes;
    for (int k = 0; k < 6; ++k) holes << d.box(QStringLiteral("text2_%1").arg(k))->text();
    QCOMPARE(holes, (QStringList{"2", "", "8", "11", "14", "17"}));
    QCOMPARE(d.box("Text1")->text(), QStringLiteral("25"));
    // SkinsCarry 'Y' checks Option2. Both options sit in Frame4, which makes them exclusive of
    // each other.
    QVERIFY(!d.find<QRadioButton>("Option1")->isChecked());
    QVERIFY(d.find<QRadioButton>("Option2")->isChecked());
    QCOMPARE(d.find<QGroupBox>("Frame4")->title(), QStringLiteral("Skins "));
    QCOMPARE(d.find<QGroupBox>("Frame2")->title(), QStringLiteral("Point Allowances"));
    QCOMPARE(d.find<QRadioButton>("Option1")->parentWidget(), d.find("Frame4"));
    QCOMPARE(d.find<QRadioButton>("Option2")->parentWidget(), d.find("Frame4"));
}

void SettingsScreenTest::newRecordSavesDefaultAllowances() {
    Dflt d;
    QVERIFY(d.ready());
    d.showTab(1);
    // A new record leaves the first box empty and puts 4 in the fifth, and Save then stores 0 to
    // 5, one value per slot.
    QCOMPARE(d.box("text4_0")->text(), QString());
    QCOMPARE(d.box("text4_4")->text(), QStringLiteral("4"));
    QTest::mouseClick(d.find("cmdSave"), Qt::LeftButton);
    QVERIFY(d.window->isVisible());  // Save keeps the screen open
    SettingsRecord s = d.stored();
    QCOMPARE(s.QuotaAllow, (std::array<std::int16_t, 6>{0, 1, 2, 3, 4, 5}));
    // The 25 bytes from offset 26 of the saved file must all be spaces.
    QCOMPARE(fileBytes(d.f.folder.path() / kSettingsFileName).substr(26, 25), std::string(25, ' '));
    QCOMPARE(s.UsHandicap, 'Y');
    QCOMPARE(s.SkinsWager, 0.0f);
}

void SettingsScreenTest::everyWayOfClosingSaves_data() {
    QTest::addColumn<QString>("how");
    // The four rows cover the ways out: Escape, the Exit button, the window's close, and the Alt+X
    // access key.
    QTest::newRow("Esc") << "esc";
    QTest::newRow("E&xit") << "exit";
    QTest::newRow("close box") << "close";
    QTest::newRow("Alt+X") << "alt";
}

void SettingsScreenTest::everyWayOfClosingSaves() {
    QFETCH(QString, how);
    Dflt d([](SettingsRecord& s) { s.UsHandicap = 'N'; });
    // A plain widget is set as the context's main window while this screen closes.
    QWidget mainWindow;
    d.f.ctx.mainWindow = &mainWindow;
    QVERIFY(d.ready());
    auto* canadian = d.find<QCheckBox>("chk5");
    QVERIFY(canadian->isChecked());
    // Untick the Canadian box, toggle the statistics box and append a title: three changes that
    // every way out must save.
    QTest::mouseClick(canadian, Qt::LeftButton, {}, QPoint(6, canadian->height() / 2));
    QVERIFY(!canadian->isChecked());
    QTest::mouseClick(d.find<QCheckBox>("chk1"), Qt::LeftButton, {}, QPoint(6, 8));
    d.find("txtTitle")->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "Oak Club");
    if (how == "esc")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else if (how == "exit")
        QTest::mouseClick(d.find("cmdExit"), Qt::LeftButton);
    else if (how == "alt")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
    else
        d.window->close();
    QTRY_VERIFY(!d.window->isVisible());  // an access key clicks after a moment
    SettingsRecord s = d.stored();
    QCOMPARE(s.UsHandicap, 'Y');  // the Canadian box unticked
    QCOMPARE(s.AllowStats, 'N');  // the statistics box, ticked for a new file, unticked
    // "Oak Club" has eight characters, so index 7 holds its final b and index 8 the zero after it.
    QCOMPARE(s.OwnerTitle[0], std::int16_t('O'));
    QCOMPARE(s.OwnerTitle[7], std::int16_t('b'));
    QCOMPARE(s.OwnerTitle[8], std::int16_t(0));
    QCOMPARE(d.f.ws.settings().AllowStats, 'N');  // the record in memory too
    QVERIFY(d.f.dialogs.messages.empty());
}

void SettingsScreenTest::tabsMoveTheCursorToTheirFirstBox() {
    Dflt d;
    QVERIFY(d.ready());
    // Each tab must move the focus to its first box. QTRY waits because the focus moves after the
    // switch.
    d.showTab(1);
    QTRY_COMPARE(QApplication::focusWidget(), d.find("text4_0"));
    d.showTab(2);
    QTRY_COMPARE(QApplication::focusWidget(), d.find("text3"));
    d.showTab(3);
    QVERIFY(d.find("Text1")->isVisible());
    // From the tab bar with the keyboard as well.
    d.showTab(0);
    d.tabs()->tabBar()->setFocus(Qt::TabFocusReason);
    // Right arrow on the focused bar moves from tab 0 to tab 1, and the focus must follow into
    // text4_0.
    QTest::keyClick(d.tabs()->tabBar(), Qt::Key_Right);
    QTRY_COMPARE(QApplication::focusWidget(), d.find("text4_0"));
}

void SettingsScreenTest::boxesFilterTheirKeys() {
    Dflt d;
    QVERIFY(d.ready());
    d.showTab(2);
    // The hidden-hole box drops the minus and the x, with one beep each, keeping 12. text3 accepts
    // both a minus and a decimal point.
    QTest::keyClicks(d.box("text2_0"), "-1x2");
    QCOMPARE(d.box("text2_0")->text(), QStringLiteral("12"));
    QCOMPARE(d.f.dialogs.beeps, 2);
    QTest::keyClicks(d.box("text3"), "-2.5");
    QCOMPARE(d.box("text3")->text(), QStringLiteral("-2.5"));
    d.showTab(1);
    // The allowance box refuses the letter with a third beep and keeps the 6.
    d.box("text4_2")->selectAll();
    QTest::keyClicks(d.box("text4_2"), "a6");
    QCOMPARE(d.box("text4_2")->text(), QStringLiteral("6"));
    QCOMPARE(d.f.dialogs.beeps, 3);
    QTest::mouseClick(d.find("cmdSave"), Qt::LeftButton);
    SettingsRecord s = d.stored();
    QCOMPARE(s.HiddenHoles[0], std::int16_t(12));
    QCOMPARE(s.HhMultiplier, -2.5f);
    QCOMPARE(s.QuotaAllow[2], std::int16_t(6));
}

// A hole above 18 is refused with a message, by Save and by closing alike,
// and nothing of the screen is stored; the screen stays open with what was
// typed until the hole is mended.
void SettingsScreenTest::hiddenHoleOffTheCourseIsRefused() {
    Dflt d;
    QVERIFY(d.ready());
    // A snapshot of the file, used to show that the refused save and close write nothing.
    const std::string before = fileBytes(d.f.folder.path() / kSettingsFileName);
    // Ticking the statistics box gives the screen an unsaved change besides the bad hole.
    QTest::mouseClick(d.find<QCheckBox>("chk1"), Qt::LeftButton, {}, QPoint(6, 8));
    d.showTab(2);
    QTest::keyClicks(d.box("text2_3"), "19");
    QTest::mouseClick(d.find("cmdSave"), Qt::LeftButton);
    QVERIFY(d.window->isVisible());
    QCOMPARE(d.f.dialogs.messages.size(), std::size_t(1));
    QCOMPARE(d.f.dialogs.messages[0].text, std::string(kHiddenHoleRangeMessage));
    QCOMPARE(d.f.dialogs.messages[0].icon, Dialogs::Icon::Warning);
    // Closing is refused as well: the window stays, a second message appears, and the file still
    // matches the snapshot.
    d.window->close();
    QVERIFY(d.window->isVisible());
    QCOMPARE(d.f.dialogs.messages.size(), std::size_t(2));
    QCOMPARE(fileBytes(d.f.folder.path() / kSettingsFileName), before);
    // The unsaved tick has not reached the record in memory either.
    QCOMPARE(d.f.ws.settings().AllowStats, d.stored().AllowStats);
    d.box("text2_3")->selectAll();
    QTest::keyClicks(d.box("text2_3"), "18");
    // With 18 in the box, the close goes through and stores both the hole and the tick.
    d.window->close();
    QVERIFY(!d.window->isVisible());
    QCOMPARE(d.stored().HiddenHoles[3], std::int16_t(18));
    QCOMPARE(d.stored().AllowStats, 'N');
}

void SettingsScreenTest::skinsOptionsAndWager() {
    Dflt d([](SettingsRecord& s) { s.SkinsWager = 30; });
    QVERIFY(d.ready());
    d.showTab(3);
    auto* average = d.find<QRadioButton>("Option1");
    auto* carry = d.find<QRadioButton>("Option2");
    // The record sets only the wager, so neither option starts checked.
    QVERIFY(!average->isChecked() && !carry->isChecked());
    QTest::mouseClick(average, Qt::LeftButton, {}, QPoint(6, average->height() / 2));
    // Clicking carry after average leaves only carry checked, because the two share a frame.
    QTest::mouseClick(carry, Qt::LeftButton, {}, QPoint(6, carry->height() / 2));
    QVERIFY(!average->isChecked() && carry->isChecked());
    d.box("Text1")->selectAll();
    // Typing none over the selected 30 must make the wager save as 0.
    QTest::keyClicks(d.box("Text1"), "none");
    QTest::mouseClick(d.find("cmdSave"), Qt::LeftButton);
    SettingsRecord s = d.stored();
    QCOMPARE(s.SkinsAverage, 'N');
    QCOMPARE(s.SkinsCarry, 'Y');
    QCOMPARE(s.SkinsWager, 0.0f);
    // An empty box next time.
    d.window->close();
    // A new screen on the same context reads the saved record afresh.
    d.window = std::make_unique<SettingsScreen>(d.f.ctx);
    d.window->show();
    QCOMPARE(d.box("Text1")->text(), QString());
}

void SettingsScreenTest::randomSelectionFillsTheHoleBoxes() {
    Dflt d;
    QVERIFY(d.ready());
    const std::string before = fileBytes(d.f.folder.path() / kSettingsFileName);
    d.showTab(2);
    // Alt+R triggers the random choice, and QTRY waits until the last box is filled.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(!d.box("text2_5")->text().isEmpty());  // an access key clicks after a moment
    int previous = 0;
    for (int k = 0; k < 6; ++k) {
        bool ok = false;
        int hole = d.box(QStringLiteral("text2_%1").arg(k))->text().toInt(&ok);
        QVERIFY(ok);
        // Boxes 0 to 2 must hold holes 1 to 9 and boxes 3 to 5 holes 10 to 18, each half rising,
        // for example 2, 5, 8 and then 11, 14, 17. The rise is not checked at k == 3, where the
        // second half starts again.
        QVERIFY(hole >= (k < 3 ? 1 : 10) && hole <= (k < 3 ? 9 : 18));
        if (k != 3) QVERIFY(hole > previous);
        previous = hole;
    }
    // Nothing is stored until the screen saves.
    QCOMPARE(fileBytes(d.f.folder.path() / kSettingsFileName), before);
}

void SettingsScreenTest::aTabsEmptyAreaClearsTheTip() {
    Dflt d;
    d.f.ctx.tipIntervalMs = 10;  // the tips tick without the second's wait
    QVERIFY(d.ready());
    auto* line = d.find<QLabel>("Panel3D1");
    // A synthetic enter event on chk5 starts its tip, which must appear in Panel3D1 within three
    // seconds.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(d.find("chk5"), &enter);
    QTRY_VERIFY_WITH_TIMEOUT(!line->text().isEmpty(), 3000);
    // No control of the tab's frame is under the mouse there.
    QTest::mouseMove(d.find("Frame1"), QPoint(400, 200));
    QTRY_COMPARE_WITH_TIMEOUT(line->text(), QString(), 3000);
}

void SettingsScreenTest::rightClickOpensItsHelp() {
    Dflt d;
    QVERIFY(d.ready());
    d.showTab(1);
    // Each tab's frame opens its own topic. A right click on the window near its lower left corner
    // opens 120 again, even while tab 2 is showing.
    QTest::mouseClick(d.find("Frame2"), Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(d.f.help.shownTopic(), 120);
    d.showTab(2);
    QTest::mouseClick(d.find("Frame3"), Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(d.f.help.shownTopic(), 100);
    QTest::mouseClick(d.window.get(), Qt::RightButton, {}, QPoint(4, d.window->height() - 40));
    QCOMPARE(d.f.help.shownTopic(), 120);
    d.f.help.closeAll();
}

void SettingsScreenTest::sameBytesAsTheCommandLine() {
    Dflt d;
    CliTwin other;
    QVERIFY(d.ready());
    // One click each flips calc-handicaps and the Canadian box from the new record's state; the
    // command line below sets both to Y.
    QTest::mouseClick(d.find<QCheckBox>("chk4"), Qt::LeftButton, {}, QPoint(6, 8));
    QTest::mouseClick(d.find<QCheckBox>("chk5"), Qt::LeftButton, {}, QPoint(6, 8));
    d.box("txtTitle")->setFocus();
    QTest::keyClicks(d.box("txtTitle"), "Club Caf");
    // The accented letter is sent as a key event carrying its text, so the title matches the one
    // the command line writes.
    QTest::sendKeyEvent(QTest::Click, d.box("txtTitle"), Qt::Key_unknown, QStringLiteral("é"),
                        Qt::NoModifier);
    d.showTab(1);
    // Only slots 0 and 3 change and the rest keep their defaults, so the command line is given
    // 1,1,2,8,4,5.
    d.box("text4_0")->setText("1");
    d.box("text4_3")->setText("8");
    d.showTab(2);
    QTest::keyClicks(d.box("text3"), "2.5");
    // Hidden holes left unset appear as 0 in the command-line list.
    d.box("text2_1")->setText("4");
    d.box("text2_4")->setText("13");
    d.showTab(3);
    QTest::keyClicks(d.box("Text1"), "12.5");
    // click selects the average scheme without using the mouse.
    d.find<QRadioButton>("Option1")->click();
    QTest::mouseClick(d.find("cmdExit"), Qt::LeftButton);

    QVERIFY_PARITY(
        other.run({"settings", "set", "calc-handicaps", "Y", "canadian", "Y", "title",
                   QStringLiteral("Club Café"), "quota-allowances", "1,1,2,8,4,5", "hh-multiplier", "2.5",
                   "hidden-holes", "0,4,0,0,13,0", "skins-wager", "12.5", "skins-scheme", "average"}));
    // The file must hold exactly one record's worth of bytes.
    QCOMPARE(fileBytes(d.f.folder.path() / kSettingsFileName).size(), SettingsRecord::Size);
    QVERIFY_PARITY(other.sameFiles(d.f.folder.path(), {kSettingsFileName}));
}

void SettingsScreenTest::titleKeepsOutWhatTheFileCannotHold() {
    Dflt d;
    QVERIFY(d.ready());
    QLineEdit* title = d.box("txtTitle");
    title->setFocus();
    QTest::keyClicks(title, "Glen ");
    // The character sent here must be refused with a beep, leaving the text as typed.
    QTest::sendKeyEvent(QTest::Click, title, Qt::Key_unknown, QStringLiteral("\u2603"), Qt::NoModifier);
    QCOMPARE(d.f.dialogs.beeps, 1);
    QApplication::clipboard()->setText(QStringLiteral("Caf\u00e9 \U0001F3CCGC"));
    title->paste();
    QCOMPARE(title->text(), QStringLiteral("Glen Caf\u00e9 GC"));
    QCOMPARE(d.f.dialogs.beeps, 2);
    QTest::mouseClick(d.find("cmdSave"), Qt::LeftButton);
    // titleText reads the stored title back, showing the accented letter survives the save.
    QCOMPARE(QString::fromStdString(titleText(d.stored().OwnerTitle)), QStringLiteral("Glen Caf\u00e9 GC"));
}

QTEST_MAIN(SettingsScreenTest)
#include "settings_screen_test.moc"
#include "support/must.hpp"
