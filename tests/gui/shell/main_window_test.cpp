/*
 * Drives the main window "scor" over a GuiFixture, which holds the workspace files (ws), the help
 * viewer, a count of quits, and dialogs that record each message and reply with the next entry of
 * f.dialogs.answers. The tests check the menu layout, the three ways out of the program, help, the
 * banner title, the checks each command makes before it opens a screen, screens opened only once,
 * the reload after a screen closes, and Undo Last Close. Most tests point f.ctx.mainWindow at the
 * window before showing it. Screens are found among the top-level widgets by object name and
 * visibility.
 */
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "core/models/clear_update.hpp"
#include "core/models/round_close.hpp"
#include "core/results/report_title.hpp"
#include "gui/shell/main_window.hpp"
#include "gui_fixture.hpp"
#include "support/folder_files.hpp"
#include "support/league.hpp"
#include "support/must.hpp"
#include "support/sample_league.hpp"

using namespace teecard;

namespace {
// Menu entries that must be enabled. captionAndMenus requires every other entry to be greyed, so
// adding an entry here or to the menus means updating both. Texts include their & mnemonic.
const QStringList kOpenScreens = {"&Select File",
                                  "&Display/Print Sorted Scores",
                                  "&Add/Edit Players",
                                  "Display &Statistics Chart",
                                  "&Display/Print Scores, Handicaps",
                                  "&Default Settings",
                                  "&Course Settings",
                                  "&Save Files",
                                  "&Restore Files",
                                  "&Golf Rules/Penalties",
                                  "&About Teecard",
                                  "Clear All Scores"};
}

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void captionAndMenus();
    void exitAnsweredNoKeepsEverything();
    void exitAnsweredYesEndsTheProgram();
    void closeBoxEndsWithoutAsking();
    void helpOpensTopicTen_data();
    void helpOpensTopicTen();
    void missingHelpFileIsReported();
    void bannerShowsTheReportTitle();
    void commandsCheckWhatTheirScreensNeed();
    void commandsOpenTheirScreensOnce();
    void closingAScreenReloadsTheMainWindow();
    void everyCommandHasItsMenuEntryAndButton();
    void savingNewSettingsKeepsTheStatisticsBoxes();
    void undoLastCloseFromTheMenu();
};

// Checks the whole menu bar in order: how many top menus there are, then each title, then each
// entry.
void MainWindowTest::captionAndMenus() {
    GuiFixture f;
    MainWindow scor(f.ctx);
    QCOMPARE(scor.windowTitle(), QStringLiteral("Score Entry"));
    QCOMPARE(scor.objectName(), QStringLiteral("scor"));

    struct Menu {
        QString title;
        QStringList entries;
    };
    const QList<Menu> want = {
        {"&Competition",
         {"&Select File", "Clear All Scores", "Undo Last Close", "&Display/Print Sorted Scores"}},
        {"&Players", {"&Add/Edit Players", "Display &Statistics Chart", "&Display/Print Scores, Handicaps"}},
        {"&Setup", {"&Default Settings", "&Course Settings", "&Golf Rules/Penalties", "&About Teecard"}},
        {"&Backup", {"&Save Files", "&Restore Files"}},
        {"&Help", {}},
        {"E&xit", {}},
    };
    const QList<QAction*> top = scor.menuBar()->actions();
    QCOMPARE(top.size(), want.size());
    for (int i = 0; i < want.size(); ++i) {
        QCOMPARE(top[i]->text(), want[i].title);
        QMenu* menu = top[i]->menu();
        // An empty entry list marks a top-level command, such as Help or Exit, that must have no
        // submenu and must be enabled.
        if (want[i].entries.isEmpty()) {
            QVERIFY2(!menu, qPrintable(want[i].title));
            QVERIFY(top[i]->isEnabled());
            continue;
        }
        QVERIFY(menu);
        QStringList got;
        for (QAction* a : menu->actions()) {
            got << a->text();
            // Entries whose screens are not part of the program yet are greyed.
            QCOMPARE(a->isEnabled(), kOpenScreens.contains(a->text()));
        }
        // Compared last, so an enabled-state mismatch is reported before any difference in order.
        QCOMPARE(got, want[i].entries);
    }
}

// One Yes/No question titled Attention, answered No, must leave the program running: no quit is
// counted, the window stays visible and the settings and course files stay open.
void MainWindowTest::exitAnsweredNoKeepsEverything() {
    GuiFixture f;
    MainWindow scor(f.ctx);
    f.ctx.mainWindow = &scor;
    scor.show();
    f.dialogs.answers = {Dialogs::Answer::No};
    scor.findChild<QAction*>("mnuExit")->trigger();
    QCOMPARE(f.dialogs.messages.size(), size_t(1));
    const auto& m = f.dialogs.messages[0];
    QCOMPARE(QString::fromStdString(m.text), QStringLiteral("Exit Program?"));
    QCOMPARE(QString::fromStdString(m.title), QStringLiteral("Attention"));
    QVERIFY(m.icon == Dialogs::Icon::Question);
    QVERIFY(m.buttons == Dialogs::Buttons::YesNo);
    QCOMPARE(f.quits, 0);
    QVERIFY(scor.isVisible());
    QVERIFY(f.ws.settingsOpen());
    QVERIFY(f.ws.coursesOpen());
}

// On Yes, askexit counts one quit, hides the window, closes or removes the help window opened
// beforehand, and closes both files.
void MainWindowTest::exitAnsweredYesEndsTheProgram() {
    GuiFixture f;
    MainWindow scor(f.ctx);
    f.ctx.mainWindow = &scor;
    scor.show();
    f.help.showhelp(10);
    QVERIFY(f.help.window()->isVisible());
    f.dialogs.answers = {Dialogs::Answer::Yes};
    scor.askexit();
    QCOMPARE(f.quits, 1);
    QVERIFY(!scor.isVisible());
    QVERIFY(!f.help.window() || !f.help.window()->isVisible());
    QVERIFY(!f.ws.settingsOpen());
    QVERIFY(!f.ws.coursesOpen());
}

// The close box ends the program by the same path but asks nothing, so no message is recorded.
void MainWindowTest::closeBoxEndsWithoutAsking() {
    GuiFixture f;
    MainWindow scor(f.ctx);
    f.ctx.mainWindow = &scor;
    scor.show();
    scor.close();
    QVERIFY(f.dialogs.messages.empty());
    QCOMPARE(f.quits, 1);
    QVERIFY(!f.ws.settingsOpen());
}

// Three routes to help, each of which must open topic 10 in the help window named "Main".
void MainWindowTest::helpOpensTopicTen_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("F1") << "F1";
    QTest::newRow("Help menu") << "menu";
    QTest::newRow("right click on the background") << "right";
}

void MainWindowTest::helpOpensTopicTen() {
    QFETCH(QString, how);
    GuiFixture f;
    MainWindow scor(f.ctx);
    scor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scor));
    if (how == "F1") {
        scor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&scor));
        // F1 only reaches the window once it is active, which is why the test waits for that
        // first.
        QTest::keyClick(&scor, Qt::Key_F1);
    } else if (how == "menu") {
        scor.findChild<QAction*>("mnuHelp")->trigger();
    } else {
        QWidget* canvas = scor.centralWidget();
        // The point (40, 40) on the central widget stands for a click on the background.
        QTest::mouseClick(canvas, Qt::RightButton, {}, QPoint(40, 40));
    }
    QVERIFY(f.help.window());
    QVERIFY(f.help.window()->isVisible());
    QCOMPARE(f.help.window()->objectName(), QStringLiteral("Main"));
    QCOMPARE(f.help.shownTopic(), 10);
    auto* browser = f.help.window()->findChild<QTextBrowser*>("helpBrowser");
    QVERIFY(browser->toPlainText().contains("Score Entry"));
    QVERIFY(f.dialogs.messages.empty());
    // Closing help here means the next data row does not start with a help window already shown.
    f.help.closeAll();
}

void MainWindowTest::missingHelpFileIsReported() {
    // With the help file path pointing nowhere, Help must record exactly one message and create no
    // window.
    GuiFixture f(QStringLiteral("/nonexistent/teecard.qhc"));
    MainWindow scor(f.ctx);
    scor.findChild<QAction*>("mnuHelp")->trigger();
    QCOMPARE(f.dialogs.messages.size(), size_t(1));
    QCOMPARE(QString::fromStdString(f.dialogs.messages[0].text), QStringLiteral("Help File Not Found!"));
    QVERIFY(!f.help.window());
}

// With no club title set, the banner shows the program name. After " Hill Club" is written,
// activate() shows "Hill Club" without the leading blank, and TitleBuf starts at 'H'.
void MainWindowTest::bannerShowsTheReportTitle() {
    GuiFixture f;
    MainWindow scor(f.ctx);
    scor.activate();
    auto* banner = scor.findChild<QLabel*>("SSPanel2");
    QCOMPARE(banner->text(), QStringLiteral("Teecard ~ Personal Edition"));
    const char* title = " Hill Club";
    for (int i = 0; title[i]; ++i) f.ws.settings().OwnerTitle[i] = title[i];
    scor.activate();
    QCOMPARE(banner->text(), QStringLiteral("Hill Club"));
    QCOMPARE(f.ws.settings().TitleBuf[0], std::int16_t('H'));
}

// A fresh fixture has no course and no competition. Select File asks for a course rating first,
// while Add/Edit and Clear All ask for a competition file. All three are Attention warnings, and
// no top-level window may become visible.
void MainWindowTest::commandsCheckWhatTheirScreensNeed() {
    GuiFixture f;
    MainWindow scor(f.ctx);
    scor.findChild<QAction*>("mnuSelectFile")->trigger();
    scor.findChild<QAction*>("mnuAddEdit")->trigger();
    scor.findChild<QAction*>("mnuClearAll")->trigger();
    QCOMPARE(f.dialogs.messages.size(), size_t(3));
    QCOMPARE(QString::fromStdString(f.dialogs.messages[0].text), QStringLiteral("Enter Course Rating First"));
    for (int k : {1, 2})
        QCOMPARE(QString::fromStdString(f.dialogs.messages[k].text),
                 QStringLiteral("Load a Competition File First!"));
    for (const auto& m : f.dialogs.messages) {
        QVERIFY(m.icon == Dialogs::Icon::Warning);
        QCOMPARE(QString::fromStdString(m.title), QStringLiteral("Attention"));
    }
    const QWidgetList all = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(all.begin(), all.end(), [](QWidget* w) { return w->isVisible(); }), 0);
}

// With one course written and LEAGUE.REC loaded, every command in the table passes its checks.
// Save and Restore share the screen "bkup" and differ only in caption.
void MainWindowTest::commandsOpenTheirScreensOnce() {
    GuiFixture f;
    league::writeCourses(f.ws, {{.name = "LINKS"}});
    must(f.ws.opencompetition("LEAGUE.REC"));
    f.ws.setCompetitionLoaded(true);
    MainWindow scor(f.ctx);
    f.ctx.mainWindow = &scor;
    scor.show();
    struct Row {
        const char* action;
        const char* screen;
        QString caption;
    } rows[] = {
        {"mnuSelectFile", "tfil", "Select Competition File"},
        {"mnuAddEdit", "jadd", "Add/Edit Player"},
        {"mnuDefaults", "dflt", "Program and Competition Settings"},
        {"mnuCourses", "tcrs", "Ratings, Pars & Handicap Holes"},
        {"mnuSave", "bkup", "Backup Files"},
        {"mnuRestore", "bkup", "Restore Files"},
        {"mnuClearAll", "clrs", "Clear/Update"},
    };
    for (const auto& r : rows) {
        scor.findChild<QAction*>(r.action)->trigger();
        // The second trigger must reuse the open screen, so exactly one visible widget with that
        // name is expected.
        scor.findChild<QAction*>(r.action)->trigger();
        QWidgetList open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == r.screen && w->isVisible()) open << w;
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first()->windowTitle(), r.caption);
    }
    // Makes sure the last recorded message, if any, is not the missing-competition warning.
    QVERIFY(f.dialogs.messages.empty() || f.dialogs.messages.back().text != "Load a Competition File First!");
    endex(f.ctx);
    // endex must hide every top-level window, including those opened above.
    for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

// The list starts empty; a player written directly to the file appears only after the roster
// screen closes.
void MainWindowTest::closingAScreenReloadsTheMainWindow() {
    GuiFixture f;
    must(f.ws.opencompetition("LEAGUE.REC"));
    f.ws.setCompetitionLoaded(true);
    MainWindow scor(f.ctx);
    f.ctx.mainWindow = &scor;
    scor.show();
    scor.activate();
    auto* list = scor.findChild<QListWidget*>("List1");
    QCOMPARE(list->count(), 0);
    // A player is added behind the main window's back, as the roster does.
    f.ws.clrplayer();
    setText(f.ws.currentPlayer().Name, "ADAMS");
    must(f.ws.writeplayer(1));
    scor.findChild<QAction*>("mnuAddEdit")->trigger();
    QWidget* roster = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "jadd") roster = w;
    QVERIFY(roster);
    roster->close();
    // QTRY_COMPARE keeps the event loop running while it waits, so a reload that happens after
    // close() returns still counts.
    QTRY_COMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("ADAMS"));
}

// For each row of screenCommands, the menu entry must exist, be enabled and have no submenu. The
// button must exist and be enabled too, but only when the row names one.
void MainWindowTest::everyCommandHasItsMenuEntryAndButton() {
    // A row naming an entry or button the window does not have would never run.
    GuiFixture f;
    MainWindow scor(f.ctx);
    QVERIFY(!screenCommands().empty());
    for (const ScreenCommand& c : screenCommands()) {
        auto* entry = scor.findChild<QAction*>(QString::fromLatin1(c.action));
        QVERIFY2(entry && entry->isEnabled() && entry->menu() == nullptr, c.action);
        if (c.button) {
            auto* button = scor.findChild<QPushButton*>(QString::fromLatin1(c.button));
            QVERIFY2(button && button->isEnabled(), c.button);
        }
    }
}

// A new settings file holds neither "Y" nor "N" for statistics: the boxes
// show, and saving only a new club title must not hide them.
void MainWindowTest::savingNewSettingsKeepsTheStatisticsBoxes() {
    GuiFixture f;
    // The precondition for the test: a new settings file holds neither value.
    QVERIFY(f.ws.settings().AllowStats != 'Y' && f.ws.settings().AllowStats != 'N');
    MainWindow scor(f.ctx);
    f.ctx.mainWindow = &scor;
    scor.show();
    scor.activate();
    // The statistics boxes are the four frames Frame1_0 to Frame1_3. Any one of them hidden counts
    // as not shown.
    auto statisticsShown = [&scor] {
        for (int k = 0; k < 4; ++k)
            if (!scor.findChild<QFrame*>(QStringLiteral("Frame1_%1").arg(k))->isVisible()) return false;
        return true;
    };
    QVERIFY(statisticsShown());

    scor.findChild<QAction*>("mnuDefaults")->trigger();
    QWidget* settings = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "dflt" && w->isVisible()) settings = w;
    QVERIFY(settings);
    auto* title = settings->findChild<QLineEdit*>("txtTitle");
    // Selecting everything first means the typed text replaces the old title instead of being
    // added to it.
    title->selectAll();
    QTest::keyClicks(title, "Oak Club");
    QTest::mouseClick(settings->findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
    settings->close();
    QTRY_VERIFY(!settings->isVisible());

    // Reads the saved settings bytes straight from the folder, so the check does not depend on
    // what the workspace has in memory.
    const std::string stored = fileBytes(f.folder.path() / teecard::kSettingsFileName);
    // The two bytes at offset 356 are expected to be 'O' followed by a zero byte.
    QCOMPARE(stored.substr(356, 2), std::string("O\0", 2));  // the title was saved
    QVERIFY(stored[18] != 'N');
    QVERIFY(f.ws.settings().AllowStats != 'N');
    QTRY_VERIFY(statisticsShown());
}

// "Undo Last Close" is greyed until the open file has a close to undo; it
// asks, naming the file and the game, then puts the files back once.
void MainWindowTest::undoLastCloseFromTheMenu() {
    // Sets up a competition that has a round ready to close. Undo starts greyed because nothing
    // has been closed yet.
    GuiFixture f;
    writeSampleCloseRound(f.ws, 4, 'Y');
    MainWindow scor(f.ctx);
    f.ctx.mainWindow = &scor;
    scor.show();
    scor.activate();
    auto* undo = scor.findChild<QAction*>("mnuUndoClose");
    QVERIFY(!undo->isEnabled());

    // A snapshot of the folder taken before the close; after the undo the folder must match it
    // exactly.
    const FolderFiles before = folderFiles(f.folder.path());
    ClearUpdate close(f.ws, f.dialogs);
    close.open();
    // The round is closed through ClearUpdate directly, and its messages are cleared so the counts
    // below start at zero.
    QVERIFY(close.cont().result == ClearUpdate::Outcome::Closed);
    f.dialogs.messages.clear();
    // activate() re-reads the state of the folder, which is what enables Undo.
    scor.activate();
    QVERIFY(undo->isEnabled());

    // The scripted No must leave the close in place: one question defaulting to Decline, and
    // player 1's Gross still 0.
    f.dialogs.answers = {Dialogs::Answer::No};
    undo->trigger();
    QCOMPARE(f.dialogs.messages.size(), size_t(1));
    QCOMPARE(
        QString::fromStdString(f.dialogs.messages[0].text),
        QStringLiteral("Undo the last close of LEAGUE.REC (game 5)? LEAGUE.REC and the settings go back to "
                       "how they were before it."));
    QVERIFY(f.dialogs.messages[0].defaultButton == Dialogs::Default::Decline);
    QCOMPARE(int(must(f.ws.playerRecord(1)).Gross), 0);

    undo->trigger();  // answered Yes
    // The second trigger records the second message.
    QCOMPARE(f.dialogs.messages.size(), size_t(2));
    FolderFiles after = folderFiles(f.folder.path());
    // The last-close file is left out of the comparison, so only the competition and settings
    // files are measured against the earlier snapshot.
    after.erase(kLastCloseName);
    QVERIFY(after == before);
    // The question named game 5; after the undo the settings count is back to 4, and Undo is
    // greyed again so it cannot run twice.
    QCOMPARE(int(f.ws.settings().GamesCount), 4);
    QVERIFY(!undo->isEnabled());
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
#include "support/must.hpp"
