// Drives the rules browser: the arrows through the categories and round,
// the list from its first line, its help, and the main window's entry.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "clipping.hpp"
#include "core/models/rules_text.hpp"
#include "gui/screens/rules_screen.hpp"
#include "gui/shell/main_window.hpp"
#include "gui/widgets/text.hpp"
#include "screen_harness.hpp"

using namespace teecard;

namespace {

// Harness for the rules screen. Its constructor calls open, so each test starts with the screen
// shown, and the helpers reach controls by object name through find.
struct Rules : ScreenHarness<RulesScreen> {
    Rules() { open(); }
    QString title() { return find<QLabel>("pan1")->text(); }
    QListWidget* list() { return find<QListWidget>("List1"); }
    // Collects the text of every list item in order, so the whole list can be compared with
    // linesOf in one check.
    QStringList lines() {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i) out << list()->item(i)->text();
        return out;
    }
    // Clicks the tool button named up or down inside SpinButton1, the same path the mouse takes
    // through the arrows.
    void arrow(bool up) {
        QTest::mouseClick(find("SpinButton1")->findChild<QToolButton*>(up ? "up" : "down"), Qt::LeftButton);
    }
    // The row shown at the top of the list.
    int topRow() { return list()->indexAt(QPoint(2, 2)).row(); }
};

// The expected list for category k, built from rulesCategory(k).lines in their stored order.
QStringList linesOf(int k) {
    QStringList out;
    for (const std::string& line : rulesCategory(k).lines) out << qs(line);
    return out;
}

}  // namespace

class RulesScreenTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnGolfEquipmentWithTheFocusOnTheList();
    void arrowsStepThroughEveryCategoryAndWrap();
    void everyChangeShowsTheListFromItsFirstLine();
    void pickingALineChangesNothing();
    void everyLineShowsWhole();
    void rightClickOpensItsHelp();
    void mainWindowOpensItOnce();
};

void RulesScreenTest::opensOnGolfEquipmentWithTheFocusOnTheList() {
    Rules r;
    QVERIFY(r.ready());
    QCOMPARE(r.window->objectName(), QStringLiteral("rules"));
    QCOMPARE(r.window->windowTitle(), QStringLiteral("Golf Rules and Penalties"));
    QCOMPARE(r.title(), QStringLiteral("Golf Equipment"));
    QCOMPARE(r.lines(), linesOf(1));
    QVERIFY(r.list()->font().bold());
    QCOMPARE(QApplication::focusWidget(), r.list());

    // Wherever it was left, it opens on the first category again.
    r.arrow(true);
    r.arrow(true);
    QCOMPARE(r.title(), QStringLiteral("On the Fairway"));
    // Two up steps from category 1 reach category 3; cmd1 then hides the window, and showing it
    // again must bring back the first category and give the list the focus.
    QTest::mouseClick(r.find("cmd1"), Qt::LeftButton);
    QVERIFY(!r.window->isVisible());
    r.window->show();
    QVERIFY(r.ready());
    QCOMPARE(r.title(), QStringLiteral("Golf Equipment"));
    QCOMPARE(r.lines(), linesOf(1));
    QCOMPARE(QApplication::focusWidget(), r.list());
}

void RulesScreenTest::arrowsStepThroughEveryCategoryAndWrap() {
    Rules r;
    QVERIFY(r.ready());
    // Down from the first category wraps round to the last, category 8, and up comes back from
    // there.
    r.arrow(false);
    QCOMPARE(r.title(), QStringLiteral("Cardinal Rule on Rules"));
    QCOMPARE(r.lines(), linesOf(8));
    r.arrow(true);
    QCOMPARE(r.title(), QStringLiteral("Golf Equipment"));

    QStringList titles;
    // k runs from 2 to kRulesCategories + 1, so (k - 1) % kRulesCategories + 1 gives 2, 3 and so
    // on up to kRulesCategories, and the last step maps back to 1. With eight titles listed, the
    // eighth step must land on Golf Equipment again.
    for (int k = 2; k <= kRulesCategories + 1; ++k) {
        r.arrow(true);
        titles << r.title();
        QCOMPARE(r.lines(), linesOf((k - 1) % kRulesCategories + 1));
    }
    // Titles are compared exactly, so the trailing space in the first one is part of what is
    // expected.
    QCOMPARE(titles, (QStringList{"On the Tee ", "On the Fairway", "Hazards", "Interference", "On the Green",
                                  "Miscellaneous Rules", "Cardinal Rule on Rules", "Golf Equipment"}));
    // The arrows answer the keyboard once they have the focus.
    r.find("SpinButton1")->setFocus();
    // The loop ended on category 1, so one Down key must wrap to 8, just as the down arrow does.
    QTest::keyClick(r.find("SpinButton1"), Qt::Key_Down);
    QCOMPARE(r.window->category(), 8);
}

void RulesScreenTest::everyChangeShowsTheListFromItsFirstLine() {
    Rules r;
    QVERIFY(r.ready());
    // Up and down steps are mixed, with wraps in both directions. Before each step the last row is
    // selected and scrolled into view, so a step that kept the old scroll position would fail.
    for (bool up : {true, true, false, true, true, true, true, true, true, false}) {
        // Read to the foot of the category, then step.
        r.list()->setCurrentRow(r.list()->count() - 1);
        r.list()->scrollToBottom();
        // Lets the queued scroll take effect before the arrow is clicked.
        QTest::qWait(0);
        r.arrow(up);
        QCOMPARE(r.list()->verticalScrollBar()->value(), 0);
        QCOMPARE(r.topRow(), 0);
        // category() reports the category now shown, so the first item is checked against that
        // category's own first line.
        QCOMPARE(r.list()->item(0)->text(), linesOf(r.window->category()).first());
    }
}

void RulesScreenTest::pickingALineChangesNothing() {
    Rules r;
    QVERIFY(r.ready());
    r.arrow(true);
    r.arrow(true);
    const QStringList before = r.lines();
    // Rows 0, 3 and 10 each get a click and a double click. Row 10 needs On the Fairway to hold at
    // least eleven lines.
    for (int row : {0, 3, 10}) {
        const QRect at = r.list()->visualItemRect(r.list()->item(row));
        QTest::mouseClick(r.list()->viewport(), Qt::LeftButton, {}, at.center());
        QTest::mouseDClick(r.list()->viewport(), Qt::LeftButton, {}, at.center());
    }
    // Two up steps from category 1 leave category 3, and none of the clicks may move it or hide
    // the window.
    QCOMPARE(r.window->category(), 3);
    QCOMPARE(r.title(), QStringLiteral("On the Fairway"));
    QCOMPARE(r.lines(), before);
    QVERIFY(r.window->isVisible());
}

void RulesScreenTest::everyLineShowsWhole() {
    Rules r;
    QVERIFY(r.ready());
    // As designed and at the smallest size the screen allows.
    for (QSize size : {r.window->size(), QSize(1, 1)}) {
        // QSize(1, 1) is smaller than the window accepts, so this resize leaves it at its smallest
        // size.
        r.window->resize(size);
        QApplication::processEvents();
        const QFontMetrics fm(r.list()->font());
        for (int k = 1; k <= kRulesCategories; ++k) {
            // showCategory is called directly so that each category is visited at each size
            // without using the arrows.
            r.window->showCategory(k);
            QApplication::processEvents();
            QCOMPARE(r.title(), qs(rulesCategory(k).title));
            // clippedTexts must report nothing clipped in the window, and each line must measure
            // narrower than the viewport in the list's own font.
            QCOMPARE(clippedTexts(r.window.get()), QStringList());
            for (const QString& line : r.lines())
                QVERIFY2(fm.horizontalAdvance(line) < r.list()->viewport()->width(), qPrintable(line));
            QVERIFY(!r.list()->horizontalScrollBar()->isVisible());
        }
    }
}

void RulesScreenTest::rightClickOpensItsHelp() {
    Rules r;
    QVERIFY(r.ready());
    // A right click on the list and one near the window's lower right corner must both open the
    // same topic.
    QTest::mouseClick(r.list()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(r.f.help.shownTopic(), 250);
    r.f.help.closeAll();
    QTest::mouseClick(r.window.get(), Qt::RightButton, {},
                      QPoint(r.window->width() - 4, r.window->height() - 40));
    QCOMPARE(r.f.help.shownTopic(), 250);
    r.f.help.closeAll();
    // The help did not move the browser off its category.
    QCOMPARE(r.title(), QStringLiteral("Golf Equipment"));
}

void RulesScreenTest::mainWindowOpensItOnce() {
    GuiFixture f;
    MainWindow scor(f.ctx);
    f.ctx.mainWindow = &scor;
    scor.show();
    auto* entry = scor.findChild<QAction*>("mnuRules");
    QVERIFY(entry->isEnabled());
    // Triggered twice, the entry must still leave only one visible window named rules, and no
    // message may be raised.
    entry->trigger();
    entry->trigger();
    QWidgetList open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("rules") && w->isVisible()) open << w;
    QCOMPARE(open.size(), 1);
    QCOMPARE(open.first()->windowTitle(), QStringLiteral("Golf Rules and Penalties"));
    QVERIFY(f.dialogs.messages.empty());
    // After endex, the rules window found above is no longer visible.
    endex(f.ctx);
    QVERIFY(!open.first()->isVisible());
}

QTEST_MAIN(RulesScreenTest)
#include "rules_screen_test.moc"
