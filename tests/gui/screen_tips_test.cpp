// The tips of every program window, by the window's own tip table: the
// mouse over a control with tip n shows the text of n on the tip line at the
// next tick, a control with tip 0 or the bare background empties the line,
// and with tips switched off the line stays empty. A few texts are pinned
// word for word on the controls the organiser knows them from.

#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include "gui/widgets/screen.hpp"
#include "gui/widgets/text.hpp"
#include "program_windows.hpp"
#include "screen_harness.hpp"
#include "support/sample_league.hpp"

using namespace teecard;

namespace {

// Opens any program window by its command name over the sample league with player 1's round,
// player 1 read in, tips on or off, and a 10 ms tip tick. The Screen child is looked up once, and
// it stays null when the window has none.
struct Opened : ScreenHarness<QWidget> {
    Opened(const QString& name, char showTips) {
        writeSampleLeague(f.ws, true);
        QVERIFY(f.ws.readplayer(1));
        f.ws.settings().ShowTips = showTips;
        f.ctx.tipIntervalMs = 10;  // the tips tick without the second's wait
        adopt(makeProgramWindow(f, name));
        screen = window->findChild<Screen*>();
    }
    // Resets the window itself so it is gone while ending is set and before the help windows are
    // closed.
    ~Opened() {
        f.ctx.ending = true;  // no screen brings another forward as it goes
        window.reset();
        f.help.closeAll();
    }
    QLabel* line() const { return screen ? screen->tipLine() : nullptr; }

    // A synthetic enter event sent straight to the control, so the real cursor never moves and the
    // screen sees only this one control entered.
    void hover(QWidget* control) {
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(control, &enter);
    }
    // The mouse over a spot of the screen that no control covers.
    bool moveOverBackground() {
        QWidget* canvas = screen->canvas();
        // Scans every second pixel from (2, 2), row by row, and sends a mouse move to the first
        // spot no child covers. It returns false only when every probed spot is covered.
        for (int y = 2; y < canvas->height(); y += 2)
            for (int x = 2; x < canvas->width(); x += 2)
                if (!canvas->childAt(x, y)) {
                    const QPointF at(x, y);
                    QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton,
                                     Qt::NoButton, Qt::NoModifier);
                    QCoreApplication::sendEvent(canvas, &move);
                    return true;
                }
        return false;
    }

    Screen* screen = nullptr;
};

// Failure label such as "mnuRules/List1": the window's command name, then the control's designer
// name.
QString where(const QString& window, const QWidget* control) { return window + "/" + control->objectName(); }

}  // namespace

// The first two tests run once per program window, with rows from addProgramWindowRows. The third
// checks texts pinned for a few windows.
class ScreenTipsTest : public QObject {
    Q_OBJECT

private slots:
    void eachTipShowsAndClears_data() { addProgramWindowRows(); }
    void eachTipShowsAndClears();
    void tipsOffLeaveTheLineEmpty_data() { addProgramWindowRows(); }
    void tipsOffLeaveTheLineEmpty();
    void theTextsOrganisersKnow_data();
    void theTextsOrganisersKnow();
};

void ScreenTipsTest::eachTipShowsAndClears() {
    QFETCH(QString, window);
    Opened s(window, 'Y');
    QVERIFY(s.ready());
    QVERIFY(s.screen);
    QLabel* line = s.line();
    // A window without a tip line must also have an empty tip table before it is skipped.
    if (!line) {
        QVERIFY(s.screen->tipTable().empty());
        QSKIP("no tip line");
    }
    const TipTable& tips = s.screen->tipTable();
    QVERIFY(!tips.empty());
    // Every number in the table must have at least one control showing it, so an entry no control
    // uses fails here.
    for (const auto& [n, text] : tips) {
        const QList<QWidget*> controls = s.screen->tipped(n);
        QVERIFY2(!controls.isEmpty(),
                 qPrintable(QStringLiteral("%1: no control shows tip %2").arg(window).arg(n)));
        for (QWidget* c : controls) {
            // The line is emptied over the background before each hover, so a text left from the
            // previous control can't pass the check for this one. QTRY then waits up to 3000 ms
            // for the tick.
            QVERIFY(s.moveOverBackground());
            QCOMPARE(line->text(), QString());
            s.hover(c);
            QTRY_VERIFY2_WITH_TIMEOUT(line->text() == qs(text), qPrintable(where(window, c)), 3000);
        }
    }
    // A control without a tip of its own empties the line at once.
    for (QWidget* c : s.screen->tipped(0)) {
        // Puts a real tip on the line first: the controls for the table's first entry were already
        // checked as not empty above. Only then does hovering a tip-0 control show that it clears.
        s.hover(s.screen->tipped(tips.begin()->first).first());
        QTRY_VERIFY_WITH_TIMEOUT(!line->text().isEmpty(), 3000);
        s.hover(c);
        // A plain QVERIFY rather than QTRY: the line must be empty with no tick in between.
        QVERIFY2(line->text().isEmpty(), qPrintable(where(window, c)));
    }
}

void ScreenTipsTest::tipsOffLeaveTheLineEmpty() {
    QFETCH(QString, window);
    Opened s(window, 'N');
    QVERIFY(s.ready());
    QLabel* line = s.line();
    if (!line) QSKIP("no tip line");
    // Every tipped control is hovered, with no background moves between them.
    for (const auto& [n, text] : s.screen->tipTable())
        for (QWidget* c : s.screen->tipped(n)) s.hover(c);
    // At a 10 ms interval, 60 ms gives several ticks in which a tip could have appeared.
    QTest::qWait(60);  // several ticks
    QCOMPARE(line->text(), QString());
    // The timer is not running at all, not just silent.
    QVERIFY(!s.screen->tipTimer().isActive());
}

void ScreenTipsTest::theTextsOrganisersKnow_data() {
    QTest::addColumn<QString>("window");
    // Designer names and texts alternate in one flat list. Leading and trailing spaces are part of
    // each text, and two controls may share a text.
    QTest::addColumn<QStringList>("controlsAndTexts");
    QTest::newRow("score entry") << "scor"
                                 << QStringList{
                                        "text2_6",
                                        " Enter players hole scores. Press 1{TAB} for a hole-in-one "};
    QTest::newRow("competition files")
        << "mnuSelectFile"
        << QStringList{"File1",    " Click on competition filename to select",
                       "Frame2",   " Attach a course setting to the selected file",
                       "Cmd2",     " Deletes file. Use with caution!",
                       "Frame1",   " Enter a new filename. Maximum 8 letters with no extension",
                       "Panel3D1", " Displays selected filename",
                       "Cmd3",     " Return to main screen"};
    QTest::newRow("results selection")
        << "mnuSortedScores"
        << QStringList{"Label1_0", " Click arrows for type of competition.",
                       "pan1",     " Click arrows for type of competition.",
                       "Label1_2", " Click arrows for gross or net sorting",
                       "pan3",     " Click arrows for individual, team totals or sort within groups",
                       "SSPanel1", " Display or print scores as selected",
                       "opt1_1",   " Display or print scores as selected",
                       "cmd1",     " Display sorted scores"};
    QTest::newRow("roster") << "mnuAddEdit"
                            << QStringList{"Text1",
                                           " Enter/edit a player's name. Maximum entries, 12",
                                           "Label3",
                                           " Create 2,3,4-somes by selecting the same number for "
                                           "players in a group ",
                                           "command2",
                                           " Deletes a player's TOTAL record"};
    QTest::newRow("settings") << "mnuDefaults"
                              << QStringList{
                                     "chk5", " Calculates Canadian handicaps. Uncheck for US calculation ",
                                     "Frame2", " Allocates points for pars, birds, etc. on holes played."};
    QTest::newRow("course editor")
        << "mnuCourses"
        << QStringList{
               "Text2_6", "Enter the course handicap holes. Enter 1{TAB} for 1st handicap hole rating",
               "Label3",
               " Enter a new course or descriptive setting name. (eg.) Identify course and/or tee name"};
    QTest::newRow("rules") << "mnuRules"
                           << QStringList{"pan1", " Rules by category", "List1",
                                          " Rules/penalties as applied to the selected category"};
}

void ScreenTipsTest::theTextsOrganisersKnow() {
    QFETCH(QString, window);
    QFETCH(QStringList, controlsAndTexts);
    Opened s(window, 'Y');
    QVERIFY(s.ready());
    QVERIFY(s.line());
    // Steps over pairs, so a trailing name with no text after it is never checked.
    for (int i = 0; i + 1 < controlsAndTexts.size(); i += 2) {
        QWidget* control = s.find(controlsAndTexts[i]);
        QVERIFY2(control, qPrintable(controlsAndTexts[i]));
        // Each hover starts from an empty line, as in eachTipShowsAndClears.
        QVERIFY(s.moveOverBackground());
        s.hover(control);
        // The compare is exact, spaces and braces included.
        QTRY_COMPARE_WITH_TIMEOUT(s.line()->text(), controlsAndTexts[i + 1], 3000);
    }
}

QTEST_MAIN(ScreenTipsTest)
#include "screen_tips_test.moc"
