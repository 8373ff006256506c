/*
 * Tests what a Screen and installKeyFilter add to a plain Qt window: key filtering per mode,
 * delayed tips on a tip line, rescaling controls from their design geometry, reuse of a stored
 * layout, centring, right-click help, and a minimised window. Each test builds a GuiFixture for
 * the context, dialogs and help, then a TestScreen that places three controls against a 3000 by
 * 1500 design. Events go in through QTest or sendEvent. Results are read back from widget
 * geometry, the tip line text, the tip timer, and the fixture's dialog and help recorders.
 */
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "core/models/scaling.hpp"
#include "gui/widgets/box_filter.hpp"
#include "gui_fixture.hpp"

using namespace teecard;

namespace {
// A small screen: a box, a button with a tip, and a tip line.
struct TestScreen {
    // Controls are placed as left, top, width, height in design units at 15 per pixel, so the box
    // lands at 8,10 sized 100 by 20, and the 3000 by 1500 design opens the window at 200 by 100.
    // The tip table maps tip 5 to the text the button shows.
    explicit TestScreen(AppContext& ctx, const QString& name = QStringLiteral("test")) {
        window.setObjectName(name);
        // The name is also the key under which the screen's layout is stored, which the reopen
        // test reads back with layouts.form(name).
        screen = new Screen(ctx, &window, &window, name);
        box = screen->place(new QLineEdit(&window), 120, 150, 1500, 300);
        box->setObjectName("text2_3");
        button = screen->place(new QPushButton("&Go", &window), 1800, 150, 900, 300);
        button->setObjectName("cmd1");
        line = screen->place(new QLabel(&window), 0, 1200, 3000, 300);
        line->setObjectName("Panel3D5");
        screen->setTipLine(line);
        screen->setTipTable({{5, " Press to go"}});
        screen->setTip(button, 5);
        screen->setDesignSize(3000, 1500);
    }
    QWidget window;
    Screen* screen;
    QLineEdit* box;
    QPushButton* button;
    QLabel* line;
};
}  // namespace

class ScreenServicesTest : public QObject {
    Q_OBJECT

private slots:
    void keyFilterInABox_data();
    void keyFilterInABox();
    void tipShowsWithinASecondAndClearsOnTheBackground();
    void tipsOffNeverChangeTheLine();
    void resizingScalesFromTheDesign();
    void reopenedScreenKeepsItsFirstReference();
    void centerformCentresOnTheDisplay();
    void rightClickOpensTheControlsOrTheScreensTopic();
    void minimisedScreenKeepsItsControls();
};

// Mode 1 accepts digits only and overtypes: "45" with the cursor at 1 and "7" typed gives "47".
// Mode 2 takes a signed decimal. Mode 0 upper-cases, accented letters included. Each rejected key
// counts one beep in ScriptedDialogs.
void ScreenServicesTest::keyFilterInABox_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("want");
    QTest::addColumn<int>("beeps");
    QTest::newRow("mode 1 letter beeps") << 1 << "45" << 2 << "a"
                                         << "45" << 1;
    QTest::newRow("mode 1 overtype") << 1 << "45" << 1 << "7"
                                     << "47" << 0;
    QTest::newRow("mode 1 digits at the end") << 1 << "" << 0 << "85"
                                              << "85" << 0;
    QTest::newRow("mode 2 signed decimal") << 2 << "" << 0 << "-1.5"
                                           << "-1.5" << 0;
    QTest::newRow("mode 2 comma beeps") << 2 << "1" << 1 << ","
                                        << "1" << 1;
    QTest::newRow("mode 0 capitals") << 0 << "" << 0 << "smith x"
                                     << "SMITH X" << 0;
    QTest::newRow("mode 0 accented capital")
        << 0 << "" << 0 << QString::fromUtf8("é") << QString::fromUtf8("É") << 0;
}

void ScreenServicesTest::keyFilterInABox() {
    QFETCH(int, mode);
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, want);
    QFETCH(int, beeps);
    ScriptedDialogs dialogs;
    QLineEdit box;
    installKeyFilter(&box, static_cast<KeyFilterMode>(mode), dialogs);
    box.setText(start);
    box.setCursorPosition(cursor);
    for (QChar ch : typed) {
        // ASCII keys go through keyClick. Any other character is sent as a raw KeyPress with
        // Key_unknown and only its text, so the filter must work from the event's text.
        if (ch.unicode() < 128) {
            QTest::keyClick(&box, ch.toLatin1());
        } else {  // a key the test keyboard has no name for
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(&box, &press);
        }
    }
    QCOMPARE(box.text(), want);
    QCOMPARE(dialogs.beeps, beeps);

    // Enter types nothing and never beeps, in every mode; the box hears it, so
    // a screen can press the button beside it.
    QSignalSpy entered(&box, &QLineEdit::returnPressed);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Enter);
    QCOMPARE(box.text(), want);
    QCOMPARE(dialogs.beeps, beeps);
    QCOMPARE(entered.count(), 2);
    // Backspace still works.
    box.end(false);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text(), want.left(want.size() - 1));
}

void ScreenServicesTest::tipShowsWithinASecondAndClearsOnTheBackground() {
    GuiFixture f;
    // This relies on the fixture starting with tips on.
    QCOMPARE(f.ws.settings().ShowTips, 'Y');
    TestScreen t(f.ctx);
    t.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    // Entering the button only arms the one-second timer with tip 5 current. The line is filled
    // when the timer fires, hence the wait of up to 3000 ms.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(t.button, &enter);
    QCOMPARE(t.screen->tipState().current, 5);
    QVERIFY(t.screen->tipTimer().isActive());
    QCOMPARE(t.screen->tipTimer().interval(), 1000);
    QTRY_COMPARE_WITH_TIMEOUT(t.line->text(), QStringLiteral(" Press to go"), 3000);

    // Over the background: tip 0 empties the line and stops the timer.
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 5), QPointF(150, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // The point 150,5 lies above every control, whose tops are at 10 px, so the window itself gets
    // the move.
    QCoreApplication::sendEvent(&t.window, &move);
    QCOMPARE(t.screen->tipState().current, 0);
    QVERIFY(t.line->text().isEmpty());
    QVERIFY(!t.screen->tipTimer().isActive());
}

void ScreenServicesTest::tipsOffNeverChangeTheLine() {
    GuiFixture f;
    f.ws.settings().ShowTips = 'N';
    TestScreen t(f.ctx);
    // With ShowTips 'N', neither startTips nor entering a control arms the timer, and the current
    // tip stays 0.
    t.screen->startTips();
    QVERIFY(!t.screen->tipTimer().isActive());
    t.line->setText("unchanged");
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(t.button, &enter);
    QVERIFY(!t.screen->tipTimer().isActive());
    QCOMPARE(t.screen->tipState().current, 0);
    QCOMPARE(t.line->text(), QStringLiteral("unchanged"));
}

void ScreenServicesTest::resizingScalesFromTheDesign() {
    GuiFixture f;
    TestScreen t(f.ctx);
    t.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    // Designed size: every control where it was placed (120 twips = 8 px).
    QCOMPARE(t.window.size(), QSize(200, 100));
    // At the design size, scaleform leaves each control at its placed geometry.
    t.screen->scaleform();
    QCOMPARE(t.box->geometry(), QRect(8, 10, 100, 20));
    // Twice as wide: left and width double, top and height stay.
    t.window.resize(400, 100);
    QCOMPARE(t.box->geometry(), QRect(16, 10, 200, 20));
    QCOMPARE(t.button->geometry(), QRect(240, 10, 120, 20));
    // Shrunk to a third of the width: factor 33, below the minimum the
    // screen keeps for its texts, so that is lifted here.
    t.window.setMinimumSize(0, 0);
    // The height of 50 gives a vertical factor of 50: the top is 150*50/100 = 75 units = 5 px, and
    // the height is 150 units = 10 px.
    t.window.resize(66, 50);
    QCOMPARE(t.box->geometry(), QRect(3, 5, 33, 10));  // 120*33/100 = 39 twips = 2.6 px
    // Back to the design: exactly the designed geometry, nothing accumulated.
    t.window.resize(200, 100);
    QCOMPARE(t.box->geometry(), QRect(8, 10, 100, 20));
}

// The second screen with the same name scales exactly as the first one did, and the layouts hold a
// single form with three controls.
void ScreenServicesTest::reopenedScreenKeepsItsFirstReference() {
    GuiFixture f;
    {
        TestScreen first(f.ctx, "again");
        first.window.show();
        first.window.resize(400, 200);
        QCOMPARE(first.box->geometry(), QRect(16, 20, 200, 40));
    }
    TestScreen second(f.ctx, "again");
    second.window.show();
    second.window.resize(400, 200);
    QCOMPARE(second.box->geometry(), QRect(16, 20, 200, 40));
    QVERIFY(f.ctx.layouts.form("again"));
    QCOMPARE(f.ctx.layouts.controlsOf("again").size(), size_t(3));
}

void ScreenServicesTest::centerformCentresOnTheDisplay() {
    GuiFixture f;
    TestScreen t(f.ctx);
    t.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    t.screen->centerform();
    QRect avail = t.window.screen()->availableGeometry();
    QRect frame = t.window.frameGeometry();
    // The frame's offset within the display's available area must equal centerOffset along each
    // axis.
    QCOMPARE(frame.left() - avail.left(), centerOffset(avail.width(), frame.width()));
    QCOMPARE(frame.top() - avail.top(), centerOffset(avail.height(), frame.height()));
}

void ScreenServicesTest::rightClickOpensTheControlsOrTheScreensTopic() {
    GuiFixture f;
    TestScreen t(f.ctx);
    // The box has topic 220, the background has topic 10, and the button has none.
    t.screen->setBackgroundHelp(10);
    t.screen->setHelpTopic(t.box, 220);
    t.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));

    QTest::mouseClick(t.box, Qt::RightButton, {}, QPoint(3, 3));
    QCOMPARE(f.help.shownTopic(), 220);
    QTest::mouseClick(&t.window, Qt::RightButton, {}, QPoint(150, 5));
    QCOMPARE(f.help.shownTopic(), 10);
    // A control without a topic of its own opens nothing.
    f.help.closeAll();
    // A control without a topic opens nothing, even though the background has a topic of its own.
    QTest::mouseClick(t.button, Qt::RightButton, {}, QPoint(3, 3));
    QVERIFY(!f.help.window() || !f.help.window()->isVisible());
    // The left button never opens help.
    QTest::mouseClick(&t.window, Qt::LeftButton, {}, QPoint(150, 5));
    QVERIFY(!f.help.window() || !f.help.window()->isVisible());
    // Help is opened without any message going through the dialogs.
    QVERIFY(f.dialogs.messages.empty());
}

void ScreenServicesTest::minimisedScreenKeepsItsControls() {
    GuiFixture f;
    TestScreen t(f.ctx);
    t.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    // While minimised, a resize to 40 by 20 leaves the controls at their design geometry instead
    // of scaling them down.
    t.window.setWindowState(Qt::WindowMinimized);
    QVERIFY(t.window.isMinimized());
    t.window.resize(40, 20);
    QCOMPARE(t.box->geometry(), QRect(8, 10, 100, 20));
}

// The Q_OBJECT class sits in this .cpp, so its moc output is included after QTEST_MAIN.
QTEST_MAIN(ScreenServicesTest)
#include "screen_services_test.moc"
