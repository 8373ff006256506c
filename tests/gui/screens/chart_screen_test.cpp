// Drives the statistics chart: the series it opens on, the arrows, what it
// plots, its help, and the main window's check before it opens.

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>
#include <QToolButton>
#include <QValueAxis>

#include "gui/screens/chart_screen.hpp"
#include "gui/shell/main_window.hpp"
#include "screen_harness.hpp"
#include "support/sample_league.hpp"

using namespace teecard;

namespace {

const QString kTitles[5] = {" Differentials ", " Fairways Hit ", " Sand Saves ", " Greens In Regulation ",
                            " Number of Putts "};

// Baker (record 2) with three stored rounds; each statistic tells its series apart.
void storeBakersRounds(Workspace& ws) {
    PlayerRecord p = *ws.playerRecord(2);
    p.HistScores = {84, 86, 81};
    p.HistDiffs = {12.5f, 13.5f, 9.2f};
    p.HistFairways = {7, 8, 9};
    p.HistSandSaves = {1, 2, 3};
    p.HistGreens = {10, 11, 12};
    p.HistPutts = {31, 34, 29};
    must(ws.writePlayerRecord(2, p));
}

struct Chart : ScreenHarness<ChartScreen> {
    Chart() {
        writeSampleLeague(f.ws);
        storeBakersRounds(f.ws);
        // readplayer(2) must succeed before open() so that record 2 is the one loaded when the
        // screen first shows. If it fails, QVERIFY returns from the constructor before the screen
        // is opened.
        QVERIFY(f.ws.readplayer(2));
        open();
    }
    // Looks up the chart view by its object name on each call rather than caching a pointer.
    QChartView* view() { return find<QChartView>("MSChart1"); }
    QString title() { return find<QLabel>("pan3")->text(); }
    // Clicks the tool button named "up" or "down" inside SpinButton1, the way a user steps through
    // the series.
    void arrow(bool up) {
        QTest::mouseClick(find("SpinButton1")->findChild<QToolButton*>(up ? "up" : "down"), Qt::LeftButton);
    }
    // Reads the first series of the chart. If there is no series, or it is not a line series, the
    // result is an empty list, so a missing plot fails the comparison instead of dereferencing
    // null.
    QList<QPointF> plotted() {
        auto* line = qobject_cast<QLineSeries*>(view()->chart()->series().value(0));
        return line ? line->points() : QList<QPointF>();
    }
    // Rounds 1 to 3; the empty slots after them have no point.
    static QList<QPointF> expected(double a, double b, double c) { return {{1, a}, {2, b}, {3, c}}; }
};

}  // namespace

class ChartScreenTest : public QObject {
    Q_OBJECT

private slots:
    void arrowsShowEachSeriesAndWrap();
    void reopensOnTheFirstSeriesWithTheRecordReadAgain();
    void valueAxisCoversThePoints();
    void namesThePlayerAndSkipsAMissedRound();
    void rightClickOpensItsHelp();
    void mainWindowNeedsAShownPlayer();
};

void ChartScreenTest::arrowsShowEachSeriesAndWrap() {
    Chart c;
    QCOMPARE(c.window->windowTitle(), QStringLiteral("Statistics"));
    QCOMPARE(c.window->objectName(), QStringLiteral("chart"));
    // Differentials to whole strokes, halves to even.
    const QList<QPointF> want[5] = {c.expected(12, 14, 9), c.expected(7, 8, 9), c.expected(1, 2, 3),
                                    c.expected(10, 11, 12), c.expected(31, 34, 29)};
    // Each pass checks the title and points of series k and then steps up. After the fifth step
    // the title is back at index 0, which shows the arrows wrap rather than stopping at the last
    // series.
    for (int k = 0; k < 5; ++k) {
        QCOMPARE(c.title(), kTitles[k]);
        QCOMPARE(c.plotted(), want[k]);
        c.arrow(true);
    }
    QCOMPARE(c.title(), kTitles[0]);
    // Down from the first series wraps to the last (putts, 31/34/29). A second down reaches index
    // 3.
    c.arrow(false);
    QCOMPARE(c.title(), kTitles[4]);
    QCOMPARE(c.plotted(), want[4]);
    c.arrow(false);
    QCOMPARE(c.title(), kTitles[3]);
    QVERIFY(c.view()->chart()->series().value(0));
    // The plotted line is drawn with its points visible, not as a bare line.
    QVERIFY(qobject_cast<QLineSeries*>(c.view()->chart()->series()[0])->pointsVisible());
}

void ChartScreenTest::reopensOnTheFirstSeriesWithTheRecordReadAgain() {
    Chart c;
    // Three up steps from index 0 leave the screen on index 3, Greens In Regulation. This proves
    // the reopen below starts again from the first series rather than keeping its place.
    for (int i = 0; i < 3; ++i) c.arrow(true);
    QCOMPARE(c.title(), kTitles[3]);
    QTest::mouseClick(c.window->findChild<QPushButton*>("cmd1"), Qt::LeftButton);
    QVERIFY(!c.window->isVisible());
    // A round stored meanwhile shows at the next opening.
    PlayerRecord p = *c.f.ws.playerRecord(2);
    // Changed while the screen is hidden. 6.5 plots as 6 and the other rounds stay at 14 and 9, so
    // the new value appearing proves the record is read again on show.
    p.HistDiffs[0] = 6.5f;
    must(c.f.ws.writePlayerRecord(2, p));
    c.window->show();
    // shownSeries counts from 1, so 1 is the Differentials series, kTitles[0].
    QCOMPARE(c.window->shownSeries(), 1);
    QCOMPARE(c.title(), kTitles[0]);
    QCOMPARE(c.plotted(), c.expected(6, 14, 9));
}

void ChartScreenTest::valueAxisCoversThePoints() {
    Chart c;
    // Fetched again on every pass rather than once, so each check reads whatever axes the chart
    // holds after the latest arrow.
    auto axes = [&] {
        return std::pair{qobject_cast<QValueAxis*>(c.view()->chart()->axes(Qt::Horizontal).value(0)),
                         qobject_cast<QValueAxis*>(c.view()->chart()->axes(Qt::Vertical).value(0))};
    };
    for (int k = 0; k < 5; ++k) {
        const auto [x, y] = axes();
        QVERIFY(x && y);
        // The horizontal axis is the same for every series: rounds 1 to 20 with one tick per
        // round, whatever the number of stored rounds.
        QCOMPARE(x->min(), 1.0);
        QCOMPARE(x->max(), 20.0);
        QCOMPARE(x->tickCount(), 20);
        QCOMPARE(y->min(), 0.0);
        // The vertical axis starts at 0 and its top must lie in [highest, 2*highest). For putts,
        // 31/34/29 gives highest 34, so the top must be at least 34 and below 68. For sand saves
        // it must be between 3 and just under 6.
        double highest = 0;
        for (const QPointF& point : c.plotted()) highest = std::max(highest, point.y());
        QVERIFY2(y->max() >= highest, qPrintable(c.title()));
        QVERIFY2(y->max() < 2 * highest, qPrintable(c.title()));
        c.arrow(true);
    }
}

void ChartScreenTest::namesThePlayerAndSkipsAMissedRound() {
    Chart c;
    QCOMPARE(c.view()->chart()->title(), QStringLiteral("BAKER SUE"));
    // The record is changed between a close and a show so that the screen reads it again on show.
    c.window->close();
    // Round 2 missed: its score 0 kept the differential and putts of no round.
    PlayerRecord p = *c.f.ws.playerRecord(2);
    p.HistScores[1] = 0;
    p.HistDiffs[1] = -64.4f;
    must(c.f.ws.writePlayerRecord(2, p));
    c.window->show();
    // Round 3 keeps x = 3 rather than moving up to 2, so a skipped round leaves a gap in the x
    // values instead of renumbering the rest.
    QCOMPARE(c.plotted(), (QList<QPointF>{{1, 12}, {3, 9}}));
    // Four steps up from Differentials reach the putts series, index 4.
    for (int i = 0; i < 4; ++i) c.arrow(true);
    QCOMPARE(c.plotted(), (QList<QPointF>{{1, 31}, {3, 29}}));
}

void ChartScreenTest::rightClickOpensItsHelp() {
    Chart c;
    // Waits until the window is really on screen so the right clicks land on mapped widgets.
    QVERIFY(QTest::qWaitForWindowExposed(c.window.get()));
    auto* pan3 = c.window->findChild<QLabel*>("pan3");
    // The chart, and the background just below the title panel.
    const std::pair<QWidget*, QPoint> clicks[] = {
        {c.view()->viewport(), QPoint(40, 40)},
        {c.window.get(), pan3->mapTo(c.window.get(), QPoint(pan3->width() / 2, pan3->height() + 6))},
    };
    for (const auto& [target, at] : clicks) {
        // Help is closed before each click, so the visible window checked afterwards can only have
        // come from that click.
        c.f.help.closeAll();
        QVERIFY(!c.f.help.window() || !c.f.help.window()->isVisible());
        QTest::mouseClick(target, Qt::RightButton, {}, at);
        QVERIFY(c.f.help.window() && c.f.help.window()->isVisible());
        QCOMPARE(c.f.help.shownTopic(), 240);
    }
}

void ChartScreenTest::mainWindowNeedsAShownPlayer() {
    GuiFixture f;
    writeSampleLeague(f.ws);
    storeBakersRounds(f.ws);
    MainWindow scor(f.ctx);
    f.ctx.mainWindow = &scor;
    scor.show();
    scor.activate();
    // Collects visible top-level ChartScreen widgets. A chart that was hidden does not count, so
    // "nothing opens" means nothing is shown.
    auto charts = [] {
        QList<ChartScreen*> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<ChartScreen*>(w); c && c->isVisible()) open << c;
        return open;
    };
    QAction* entry = scor.findChild<QAction*>("mnuChart");
    // With no player shown, the menu entry gives one warning and opens no chart.
    entry->trigger();
    QCOMPARE(f.dialogs.messages.size(), size_t(1));
    const auto& m = f.dialogs.messages[0];
    QCOMPARE(QString::fromStdString(m.text), QStringLiteral("Select a Player"));
    QCOMPARE(QString::fromStdString(m.title), QStringLiteral("Attention"));
    QVERIFY(m.icon == Dialogs::Icon::Warning);
    QVERIFY(charts().isEmpty());

    auto* list = scor.findChild<QListWidget*>("List1");
    const auto baker = list->findItems(QStringLiteral("BAKER"), Qt::MatchStartsWith);
    QVERIFY(!baker.isEmpty());
    // Clicks the centre of Baker's row so the main window shows him before the entry is triggered
    // again.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(baker.first()).center());
    entry->trigger();
    // The count is still 1, so this second trigger raised no new warning.
    QCOMPARE(f.dialogs.messages.size(), size_t(1));
    QCOMPARE(charts().size(), 1);
    QCOMPARE(charts()[0]->findChild<QLabel*>("pan3")->text(), kTitles[0]);
    auto* line =
        qobject_cast<QLineSeries*>(charts()[0]->findChild<QChartView*>()->chart()->series().value(0));
    QVERIFY(line);
    // Point 1 is round 2, Baker's 13.5 differential, plotted as 14.
    QCOMPARE(line->at(1).y(), 14.0);

    // A shown player but a file without records: nothing opens. The chart
    // goes quietly, since its leaving would reload the main window.
    {
        ChartScreen* open = charts()[0];
        // The blocker lasts only to the closing brace, so the screen's signals work again for the
        // rest of the test.
        const QSignalBlocker quiet(open);
        open->hide();
    }
    // EMPTY.REC becomes the open competition while the main window still reports a shown player.
    must(f.ws.opencompetition("EMPTY.REC"));
    QVERIFY(scor.entry().playerShown());
    entry->trigger();
    // The refusal here is one beep with no new message, unlike the warning given when no player is
    // shown.
    QCOMPARE(f.dialogs.beeps, 1);
    QCOMPARE(f.dialogs.messages.size(), size_t(1));
    QVERIFY(charts().isEmpty());
    endex(f.ctx);
}

QTEST_MAIN(ChartScreenTest)
#include "chart_screen_test.moc"
