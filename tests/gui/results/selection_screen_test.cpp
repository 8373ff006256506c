// Drives the results selection as an organiser does: the arrows, the option
// pair, "&Continue" to the display screen or the printer, and back.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "core/data/conv.hpp"
#include "core/results/reports.hpp"
#include "gui/results/display_screen.hpp"
#include "gui/results/report_printer.hpp"
#include "gui/results/selection_screen.hpp"
#include "gui/shell/main_window.hpp"
#include "gui/widgets/text.hpp"
#include "gui_fixture.hpp"
#include "results/selection_fixture.hpp"
#include "support/sample_league.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

namespace {

// A report as the individual results write one: caption, then rows.
Status fakeReport(Workspace& ws, ReportOutput& out, int rows) {
    // The caption becomes the display window's title, as continueShowsTheDisplayScreen checks.
    out.grid.setCaption("Gross Sort - Standard Individual");
    for (int r = 1; r <= rows; ++r) {
        // Rows start at 1: the display shows grid row r at table row r - 1, so table row 3 holds
        // the fourth name.
        out.grid.set(r, 0, std::to_string(r));
        // The name field's full 27 characters, one of them beyond ASCII.
        out.grid.set(r, 2, " MAXIMILIAN VON DER \xC9TOILE-" + std::to_string(r));
        out.grid.set(r, 3, "78");
        // Column 1 is never set, so the display has no item there.
        out.grid.set(r, 4, "9");
        out.grid.set(r, 5, "69");
    }
    // The report counts as produced only when the league has players.
    out.produced = ws.playercount() > 0;
    return Status::success();
}

}  // namespace

class SelectionScreenTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheDefaultsEveryTime();
    void arrowsStepTheRows();
    void rightClickOpensHelp();
    void continueShowsTheDisplayScreen();
    void closingTheDisplayBringsTheSelectionBack_data();
    void closingTheDisplayBringsTheSelectionBack();
    void aFailedReportSaysWhy();
    void printingHidesTheScreenMeanwhile();
    void combinationsWithoutAReport();
    void hiddenHoleWithoutHiddenHolesWarnsThenRuns();
    void mainWindowOpensItOnce();
};

void SelectionScreenTest::opensWithTheDefaultsEveryTime() {
    // The defaults: tips off and no round for ADAMS.
    Tsrt t;
    QVERIFY(t.ready());
    QCOMPARE(t.window->windowTitle(), QStringLiteral("Select Tournament Sort "));
    QVERIFY(t.find("pan1")->font().bold());
    QCOMPARE(t.panels(), (QStringList{"Standard", "Gross", "Individual"}));
    QVERIFY(t.find<QRadioButton>("opt1_0")->isChecked());
    QCOMPARE(t.find<QLabel>("Label1_1")->text(), QStringLiteral("Group Method"));

    // One step up on each row and the second option of the pair give Callaway, Net and Group
    // Totals.
    t.arrow("SpinButton1", true);
    t.arrow("SpinButton2", true);
    t.arrow("SpinButton3", true);
    QTest::mouseClick(t.find("opt1_1"), Qt::LeftButton, {}, QPoint(6, 8));
    QVERIFY(t.find<QRadioButton>("opt1_1")->isChecked());
    QCOMPARE(t.panels(), (QStringList{"Callaway", "Net", "Group Totals"}));

    // Escape hides the selection; showing it again restores the defaults, and the workspace's
    // results go back to competition 1 and group method 1.
    QTest::keyClick(t.find("SpinButton1"), Qt::Key_Escape);
    QVERIFY(!t.window->isVisible());
    t.window->show();
    QCOMPARE(t.panels(), (QStringList{"Standard", "Gross", "Individual"}));
    QVERIFY(t.find<QRadioButton>("opt1_0")->isChecked());
    QCOMPARE(t.f.ws.results().CompetitionType, 1);
    QCOMPARE(t.f.ws.results().GroupMethod, 1);
}

void SelectionScreenTest::arrowsStepTheRows() {
    Tsrt t;
    QVERIFY(t.ready());
    // Down from Standard wraps round to Match Play.
    t.arrow("SpinButton1", false);
    QCOMPARE(t.panel("pan1"), QStringLiteral("Match Play"));
    // The keyboard drives the arrows once they have the focus.
    t.find("SpinButton1")->setFocus();
    QTest::keyClick(t.find("SpinButton1"), Qt::Key_Up);
    QCOMPARE(t.panel("pan1"), QStringLiteral("Standard"));
    // Tab moves the focus on to the sort row's arrows.
    QTest::keyClick(t.window.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), t.find("SpinButton2"));

    QStringList sorts, groups;
    // The sort row toggles, so three steps up read Net, Gross, Net.
    for (int k = 0; k < 3; ++k) {
        t.arrow("SpinButton2", true);
        sorts << t.panel("pan2");
    }
    // The group row steps Individual, Group Totals, Within Groups, Multiple Rounds and back to
    // Individual; one step down from there wraps to Multiple Rounds.
    for (int k = 0; k < 4; ++k) {
        t.arrow("SpinButton3", true);
        groups << t.panel("pan3");
    }
    t.arrow("SpinButton3", false);
    groups << t.panel("pan3");
    QCOMPARE(sorts, (QStringList{"Net", "Gross", "Net"}));
    QCOMPARE(groups, (QStringList{"Group Totals", "Within Groups", "Multiple Rounds", "Individual",
                                  "Multiple Rounds"}));

    // Best Ball shows and keeps Group Totals.
    for (int k = 0; k < 2; ++k) t.arrow("SpinButton1", false);
    QCOMPARE(t.panels(), (QStringList{"Best Ball", "Net", "Group Totals"}));
    QCOMPARE(t.f.ws.results().GroupMethod, 2);
    QCOMPARE(t.f.ws.results().SortMethod, 2);
}

void SelectionScreenTest::rightClickOpensHelp() {
    Tsrt t;
    QVERIFY(t.ready());
    // A right click on the panel and one near the window's foot open the same help topic.
    QTest::mouseClick(t.find("SSPanel1"), Qt::RightButton, {}, QPoint(4, 4));
    QCOMPARE(t.f.help.shownTopic(), 200);
    t.f.help.closeAll();
    QTest::mouseClick(t.window.get(), Qt::RightButton, {}, QPoint(4, t.window->height() - 40));
    QCOMPARE(t.f.help.shownTopic(), 200);
    t.f.help.closeAll();
}

void SelectionScreenTest::continueShowsTheDisplayScreen() {
    Tsrt t;
    QVERIFY(t.ready());
    int runs = 0, offered = 0;
    OutputTarget target = OutputTarget::Printer;
    // The runner stands in for the real report and records the target and the number of grid rows
    // it was offered.
    t.window->setReportRunner([&](Workspace& ws, ReportOutput& out) {
        ++runs;
        target = out.target;
        offered = out.grid.rows();
        // The second report has headings of its own over the places.
        if (runs == 2) out.grid = ResultsGrid(offered, {"Hl", "Hl", "PLAYER", "GR", "HC", "NT"});
        return fakeReport(ws, out, runs == 1 ? 4 : 1);
    });
    t.go();
    QVERIFY(target == OutputTarget::Display);
    QCOMPARE(offered, 17);  // 4 × 4 records + 1
    DisplayScreen* disp = t.window->display();
    QVERIFY(disp && disp->isVisible());
    QVERIFY(t.window->isVisible());  // the selection stays beneath
    QCOMPARE(disp->objectName(), QStringLiteral("disp"));
    QCOMPARE(disp->windowTitle(), QStringLiteral("Gross Sort - Standard Individual"));

    QTableWidget* grid = disp->grid();
    QCOMPARE(grid->objectName(), QStringLiteral("Grid1"));
    QCOMPARE(grid->columnCount(), 6);
    QCOMPARE(grid->rowCount(), 17);
    QStringList headings;
    for (int c = 0; c < 6; ++c) headings << grid->horizontalHeaderItem(c)->text();
    QCOMPARE(headings, (QStringList{"GR", "NT", "PLAYER", "GR", "HC", "NT"}));
    // Table row 3 is the fourth player, whose name has its É decoded from the Latin-1 byte.
    QCOMPARE(grid->item(3, 2)->text(), QStringLiteral(" MAXIMILIAN VON DER ÉTOILE-4"));
    QCOMPARE(grid->item(0, 3)->text(), QStringLiteral("78"));
    QVERIFY(grid->item(0, 1) == nullptr);
    QVERIFY(grid->item(3, 2)->textAlignment() & Qt::AlignLeft);
    QVERIFY(!(grid->item(3, 2)->flags() & Qt::ItemIsEditable));
    QVERIFY(QFontInfo(grid->font()).fixedPitch());
    // No column cuts its widest text, nor any row its line.
    const QFontMetrics fm(grid->font());
    // Only the four filled rows are checked; the rows below have no items.
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 4; ++r)
            if (const QTableWidgetItem* item = grid->item(r, c))
                QVERIFY2(grid->columnWidth(c) > fm.horizontalAdvance(item->text()), qPrintable(item->text()));
    QVERIFY(grid->rowHeight(0) >= fm.height());
    QVERIFY(grid->columnWidth(2) >= 225);               // 3380 twips
    QVERIFY(grid->horizontalHeader()->height() >= 18);  // 265 twips

    // A second report on the open display starts from an empty grid.
    t.go();
    QCOMPARE(t.window->display(), disp);
    QCOMPARE(grid->item(0, 2)->text(), QStringLiteral(" MAXIMILIAN VON DER ÉTOILE-1"));
    QVERIFY(grid->item(3, 2) == nullptr);
    QCOMPARE(runs, 2);
    // The headings now come from the runner's own grid.
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Hl"));
    QCOMPARE(grid->horizontalHeaderItem(2)->text(), QStringLiteral("PLAYER"));

    // Leaving the selection takes its report along.
    QTest::keyClick(t.window.get(), Qt::Key_Escape);
    QVERIFY(!t.window->isVisible());
    QVERIFY(!t.window->display());
}

void SelectionScreenTest::closingTheDisplayBringsTheSelectionBack_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("Exit") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("close box") << 2;
}

void SelectionScreenTest::closingTheDisplayBringsTheSelectionBack() {
    QFETCH(int, how);
    Tsrt t;
    QVERIFY(t.ready());
    t.window->setReportRunner([](Workspace& ws, ReportOutput& out) { return fakeReport(ws, out, 2); });
    t.arrow("SpinButton2", true);
    t.arrow("SpinButton3", true);
    t.arrow("SpinButton3", true);  // Standard, Net, Within Groups
    t.go();
    DisplayScreen* disp = t.window->display();
    QVERIFY(disp);
    // Waits until the display is active, so the Escape below reaches its grid.
    QVERIFY(QTest::qWaitForWindowActive(disp));
    auto* exit = disp->findChild<QPushButton*>("cmd2");
    QCOMPARE(exit->text(), QStringLiteral("E&xit"));
    if (how == 0) QTest::mouseClick(exit, Qt::LeftButton);
    if (how == 1) QTest::keyClick(disp->grid(), Qt::Key_Escape);
    if (how == 2) disp->close();
    QVERIFY(!disp->isVisible());
    QVERIFY(t.window->isVisible());
    // Activation goes through the window system and comes later, hence the retrying check.
    QTRY_VERIFY(t.window->isActiveWindow());
    // The selection keeps the chosen rows after the display closes, unlike a close and show.
    QCOMPARE(t.panels(), (QStringList{"Standard", "Net", "Within Groups"}));
}

void SelectionScreenTest::aFailedReportSaysWhy() {
    Tsrt t;
    QVERIFY(t.ready());
    t.window->setReportRunner([](Workspace& ws, ReportOutput& out) {
        // must stops the test if the fake report fails; the runner itself then returns a failure.
        must(fakeReport(ws, out, 1));
        return Status::failure("Cannot write LEAGUE.REC: No space left on device");
    });
    t.go();
    // The runner's failure text is shown once as a critical message.
    QCOMPARE(t.f.dialogs.messages.size(), size_t(1));
    QCOMPARE(t.f.dialogs.messages[0].text, std::string("Cannot write LEAGUE.REC: No space left on device"));
    QVERIFY(t.f.dialogs.messages[0].icon == Dialogs::Icon::Critical);
    QVERIFY(!t.f.dialogs.busyNow);
    // What it produced before the failure is still shown.
    QVERIFY(t.window->display() && t.window->display()->isVisible());
}

void SelectionScreenTest::printingHidesTheScreenMeanwhile() {
    Tsrt t;
    QVERIFY(t.ready());
    // Callaway with the second option of the pair sends the report to the printer.
    t.arrow("SpinButton1", true);  // Callaway
    QTest::mouseClick(t.find("opt1_1"), Qt::LeftButton, {}, QPoint(6, 8));
    bool hiddenWhileRunning = false, hiddenWhilePrinting = false;
    QString printedAs;
    OutputTarget target = OutputTarget::Display;
    t.window->setReportRunner([&](Workspace& ws, ReportOutput& out) {
        // Records whether the selection was hidden while the report ran.
        hiddenWhileRunning = !t.window->isVisible();
        target = out.target;
        // One line of text, ended and finished, makes a single page.
        out.printed.text("  PINE VALLEY");
        out.printed.endLine();
        out.printed.finish();
        out.produced = ws.playercount() > 0;
        return Status::success();
    });
    int pages = 0;
    // The printer is replaced by a lambda that records the title and page count and reports
    // success.
    t.window->setReportPrinter([&](QWidget*, const PrintedReport& report, Dialogs&, const QString& title,
                                   const std::filesystem::path&) {
        hiddenWhilePrinting = !t.window->isVisible();
        pages = int(report.pages().size());
        printedAs = title;
        return true;
    });
    t.go();
    QVERIFY(target == OutputTarget::Printer);
    QVERIFY(hiddenWhileRunning);
    QVERIFY(hiddenWhilePrinting);
    QCOMPARE(pages, 1);
    // Named by the report's title line, as the command line names its PDF.
    QCOMPARE(printedAs.toStdString(), documentTitle(t.f.ws.settings(), t.f.ws.results(), today()));
    QVERIFY(printedAs.startsWith(QStringLiteral("TEECARD ~ PERSONAL EDITION CALLAWAY INDIVIDUAL ")));
    QVERIFY(t.window->isVisible());
    // Printing opens no display, and the selection comes back with its choices.
    QVERIFY(!t.window->display());
    QCOMPARE(t.panels(), (QStringList{"Callaway", "Gross", "Individual"}));
    QVERIFY(t.find<QRadioButton>("opt1_1")->isChecked());
}

void SelectionScreenTest::combinationsWithoutAReport() {
    Tsrt t;
    QVERIFY(t.ready());
    int runs = 0;
    t.window->setReportRunner([&](Workspace& ws, ReportOutput& out) {
        ++runs;
        return fakeReport(ws, out, 1);
    });
    // Match Play with Group Totals, then with Multiple Rounds: a beep each.
    t.arrow("SpinButton1", false);
    t.arrow("SpinButton3", true);
    t.go();
    // Two more steps give Multiple Rounds, which also only beeps; the runner is never called.
    t.arrow("SpinButton3", true);
    t.arrow("SpinButton3", true);
    QCOMPARE(t.panels(), (QStringList{"Match Play", "Gross", "Multiple Rounds"}));
    t.go();
    QCOMPARE(t.f.dialogs.beeps, 2);
    QVERIFY(t.f.dialogs.messages.empty());
    QCOMPARE(runs, 0);
    QVERIFY(!t.window->display());

    // Multiple Rounds with a stroke format has its report.
    t.window->close();
    // Close and show bring back the defaults before stepping to Multiple Rounds.
    t.window->show();  // Standard, Gross, Individual
    for (int k = 0; k < 3; ++k) t.arrow("SpinButton3", true);
    QCOMPARE(t.panels(), (QStringList{"Standard", "Gross", "Multiple Rounds"}));
    t.go();
    QCOMPARE(runs, 1);
    QVERIFY(t.f.dialogs.messages.empty());
    QCOMPARE(t.f.dialogs.beeps, 2);
}

void SelectionScreenTest::hiddenHoleWithoutHiddenHolesWarnsThenRuns() {
    Tsrt t;
    QVERIFY(t.ready());
    // All six hidden holes are zero.
    QCOMPARE(t.f.ws.settings().HiddenHoles, (std::array<std::int16_t, 6>{}));  // as a new settings file
    std::vector<std::size_t> warnedBeforeRun;
    t.window->setReportRunner([&](Workspace& ws, ReportOutput& out) {
        warnedBeforeRun.push_back(t.f.dialogs.messages.size());
        return fakeReport(ws, out, 1);
    });
    // Four steps up from Standard reach Hidden Hole.
    for (int k = 0; k < 4; ++k) t.arrow("SpinButton1", true);
    const QStringList groups{"Individual", "Group Totals", "Within Groups", "Multiple Rounds"};
    for (int g = 0; g < groups.size(); ++g) {
        QCOMPARE(t.panels(), (QStringList{"Hidden Hole", "Gross", groups[g]}));
        t.go();
        QCOMPARE(t.f.dialogs.messages.size(), std::size_t(g + 1));
        const ScriptedDialogs::Message& m = t.f.dialogs.messages.back();
        QCOMPARE(m.text, std::string("No Hidden Holes Set: Setup > Default Settings"));
        QVERIFY(m.icon == Dialogs::Icon::Warning);
        QVERIFY(m.buttons == Dialogs::Buttons::Ok);
        QCOMPARE(m.title, std::string("Attention"));
        // The warning is already counted when the runner starts, so it comes before the report and
        // does not stop it.
        QCOMPARE(warnedBeforeRun.back(), std::size_t(g + 1));
        QVERIFY(t.window->display() && t.window->display()->isVisible());
        t.arrow("SpinButton3", true);
    }
    QCOMPARE(warnedBeforeRun.size(), std::size_t(4));

    // One hidden hole set: no warning.
    t.f.ws.settings().HiddenHoles[4] = 14;
    t.go();
    QCOMPARE(t.f.dialogs.messages.size(), std::size_t(4));
    QCOMPARE(warnedBeforeRun.size(), std::size_t(5));
}

void SelectionScreenTest::mainWindowOpensItOnce() {
    GuiFixture f;
    MainWindow scor(f.ctx);
    f.ctx.mainWindow = &scor;
    scor.show();
    // Counts the visible top-level windows named "tsrt", the selection screen.
    auto openOnes = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "tsrt" && w->isVisible()) ++n;
        return n;
    };
    // No competition: the message; a competition without records: a beep.
    scor.findChild<QPushButton*>("cmd4")->click();
    QCOMPARE(f.dialogs.messages.size(), size_t(1));
    QCOMPARE(f.dialogs.messages[0].text, std::string("Load a Competition File First!"));
    // A loaded competition without records only beeps and opens nothing.
    must(f.ws.opencompetition("LEAGUE.REC"));
    f.ws.setCompetitionLoaded(true);
    scor.findChild<QAction*>("mnuSortedScores")->trigger();
    QCOMPARE(f.dialogs.beeps, 1);
    QCOMPARE(openOnes(), 0);

    // With the sample records, the menu and the button both ask for the screen, and only one
    // opens.
    writeSampleLeague(f.ws);
    scor.findChild<QAction*>("mnuSortedScores")->trigger();
    scor.findChild<QPushButton*>("cmd4")->click();
    QCOMPARE(openOnes(), 1);
    QCOMPARE(f.dialogs.messages.size(), size_t(1));
    endex(f.ctx);
}

QTEST_MAIN(SelectionScreenTest)
#include "selection_screen_test.moc"
