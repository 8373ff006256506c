// A new organiser, from an empty folder and with the windows alone: a course
// setting, a competition, four players, their cards on the main window.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "core/data/conv.hpp"
#include "gui/shell/main_window.hpp"
#include "gui_fixture.hpp"

using namespace teecard;

namespace {

// Scans the top-level widgets for a visible one with this object name and returns nullptr when
// there is none. Callers use it both to get a screen a menu has just opened and, negated inside
// QTRY_VERIFY, to wait until that screen has closed.
QWidget* openScreen(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

// Types into a box as the keyboard does, then leaves it with Tab.
void typeInto(QWidget* screen, const QString& box, const QString& keys, bool tab = true) {
    // The box is found by object name. If it is missing, QVERIFY2 records a failure naming the box
    // and returns from this helper.
    auto* edit = screen->findChild<QLineEdit*>(box);
    QVERIFY2(edit, qPrintable(box));
    edit->setFocus();
    // Each character is sent as its own key click, so the box's own key handling runs as it would
    // for a user.
    for (QChar k : keys) QTest::keyClick(edit, k.toLatin1());
    // Tab goes to whichever widget has the focus now, because the screen may already have moved
    // the focus off the box while the keys were typed.
    if (tab) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

void click(QWidget* screen, const QString& button) {
    auto* b = screen->findChild<QPushButton*>(button);
    QVERIFY2(b, qPrintable(button));
    QTest::mouseClick(b, Qt::LeftButton);
}

// Pars of the 18 holes. Each nine sums to 36 (4+4+3+5+4+4+3+4+5), so the card totals 72, which is
// the total the main window shows at the end.
const int kPars[18] = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5};
// Handicap ranks of the 18 holes, each of 1 to 18 used once: odd ranks on the front nine and even
// ranks on the back.
const int kHcp[18] = {7, 3, 17, 1, 11, 5, 15, 9, 13, 8, 18, 2, 12, 6, 16, 4, 14, 10};

}  // namespace

class NewUserTest : public QObject {
    Q_OBJECT
private slots:
    void fromAnEmptyFolderToAFullCard();
};

void NewUserTest::fromAnEmptyFolderToAFullCard() {
    GuiFixture f;
    MainWindow scor(f.ctx);
    f.ctx.mainWindow = &scor;
    scor.show();
    scor.activate();
    // The window must be on screen before its menu actions are triggered and its screens are
    // opened.
    QVERIFY(QTest::qWaitForWindowExposed(&scor));

    // A course setting.
    scor.findChild<QAction*>("mnuCourses")->trigger();
    // No polling is done here: the screen is expected to be visible as soon as trigger() returns.
    QWidget* tcrs = openScreen("tcrs");
    QVERIFY(tcrs);
    // A user types once the window is there: it empties its boxes as it
    // becomes active.
    QVERIFY(QTest::qWaitForWindowActive(tcrs));
    // Typed in lower case. The main window later shows it as "Links white".
    typeInto(tcrs, "Text4", "links white");
    for (int i = 0; i < 18; ++i) {
        // Hole i takes its par in Text1_i and its handicap rank in Text2_i, so the loop fills all
        // 36 boxes in tab order.
        typeInto(tcrs, QStringLiteral("Text1_%1").arg(i), QString::number(kPars[i]));
        typeInto(tcrs, QStringLiteral("Text2_%1").arg(i), QString::number(kHcp[i]));
    }
    typeInto(tcrs, "Text3_0", "35.6");
    typeInto(tcrs, "Text3_1", "120");
    typeInto(tcrs, "Text3_2", "35.7");
    typeInto(tcrs, "Text3_3", "125");
    click(tcrs, "Command2");  // Save
    click(tcrs, "Command3");  // Exit
    // Exit may close the screen after the click returns, so this polls until no visible "tcrs" is
    // left.
    QTRY_VERIFY(!openScreen("tcrs"));
    QCOMPARE(f.ws.coursecount(), 1);

    // A competition file with that course.
    scor.findChild<QAction*>("mnuSelectFile")->trigger();
    QWidget* tfil = openScreen("tfil");
    QVERIFY(tfil);
    QVERIFY(QTest::qWaitForWindowActive(tfil));
    // The one saved course must be in the combo before a name is typed, and the combo is filled
    // only as the screen becomes active.
    QTRY_COMPARE(tfil->findChild<QComboBox*>("Combo1")->count(), 1);  // filled as it becomes active
    typeInto(tfil, "Text1", "league");
    click(tfil, "Cmd3");  // Continue
    QTRY_VERIFY(!openScreen("tfil"));
    QVERIFY(f.ws.competitionLoaded());
    // The typed "league" is stored as an upper-case name with the REC extension.
    QCOMPARE(QString::fromStdString(f.ws.competitionFileName()), QStringLiteral("LEAGUE.REC"));

    // Four players.
    scor.findChild<QAction*>("mnuAddEdit")->trigger();
    QWidget* jadd = openScreen("jadd");
    QVERIFY(jadd);
    QVERIFY(QTest::qWaitForWindowActive(jadd));
    const char* names[4] = {"adams", "baker", "clark", "davis"};
    const char* indexes[4] = {"8.4", "12.1", "15.6", "21.3"};
    for (int i = 0; i < 4; ++i) {
        // No Tab is sent: the click on Add leaves the boxes.
        typeInto(jadd, "Text1", names[i], false);
        typeInto(jadd, "Text2", indexes[i], false);
        click(jadd, "Command3");  // Add
    }
    QCOMPARE(jadd->findChild<QListWidget*>("List1")->count(), 4);
    click(jadd, "Command1");  // Exit
    QTRY_VERIFY(!openScreen("jadd"));

    // The main window lists them; each hands in a card.
    auto* list = scor.findChild<QListWidget*>("List1");
    // The main list is refilled only after the roster screen has closed, so this polls for all
    // four names.
    QTRY_COMPARE(list->count(), 4);
    QVERIFY(QTest::qWaitForWindowActive(&scor));
    QCOMPARE(scor.findChild<QLabel*>("SSPanel1_3")->text(), QStringLiteral("Links white"));
    for (int p = 0; p < 4; ++p) {
        QListWidgetItem* item = list->item(p);
        // The click lands in the centre of the item's rectangle on the viewport, as a user would
        // pick a row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        QCOMPARE(scor.findChild<QLabel*>("SSPanel1_4")->text(), item->text());
        for (int h = 0; h < 18; ++h)
            QTest::keyClick(QApplication::focusWidget(), char('0' + kPars[h] + (h % 3 == p % 3 ? 1 : 0)));
        QTest::mouseClick(scor.findChild<QPushButton*>("cmd3"), Qt::LeftButton);
    }
    // The four saves raised no message box.
    QVERIFY(f.dialogs.messages.empty());

    // And sees them again.
    for (int n = 1; n <= 4; ++n) {
        // Records are numbered from 1 in the order the players were added.
        QVERIFY(f.ws.readplayer(n));
        QCOMPARE(int(f.ws.currentPlayer().CourseNo), 1);
        QVERIFY(f.ws.currentPlayer().CourseHandicap > 0);
        // The stored gross may carry a fraction, so it is rounded half-even before the compare.
        QCOMPARE(int(roundHalfEven(f.ws.currentPlayer().Gross)), 78);
    }
    // Item 2 is the third player added, "clark", and the main window shows the name in upper case.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    QCOMPARE(scor.findChild<QLabel*>("SSPanel1_4")->text(), QStringLiteral("CLARK"));
    QCOMPARE(scor.findChild<QLineEdit*>("text3")->text(), QStringLiteral("78"));
    // Label3_18 holds the par total of the saved course, 72.
    QCOMPARE(scor.findChild<QLabel*>("Label3_18")->text(), QStringLiteral("72"));
}

QTEST_MAIN(NewUserTest)
#include "new_user_test.moc"
