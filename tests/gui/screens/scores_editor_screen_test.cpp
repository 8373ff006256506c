// Drives the real scores and handicaps editor as an organiser does: pick a
// player, click rows, correct and delete rounds, sort and print, and check
// the competition file on disk.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "core/results/history_report.hpp"
#include "gui/screens/scores_editor_screen.hpp"
#include "gui/shell/main_window.hpp"
#include "screen_harness.hpp"
#include "support/cli_twin.hpp"
#include "support/report_text.hpp"
#include "support/sample_league.hpp"

using namespace teecard;

namespace {

// The sample league with five rounds recorded for ADAMS and two for BAKER.
void writeHistories(Workspace& ws) {
    // Starts from the sample league, then overwrites the histories of records 1 and 2 and turns
    // handicap calculation on. The menu test below shows the scores entry depends on that setting.
    writeSampleLeague(ws);
    struct Round {
        std::int16_t score;
        float diff;
        const char* date;
        std::int16_t putts;
    };
    // rounds[0] belongs to record 1 and rounds[1] to record 2, newest round first. BAKER's second
    // round has 0 putts, which the putts figure must leave out.
    const std::vector<Round> rounds[2] = {
        {{85, 12.4f, "07-01-26", 31},
         {88, 15.2f, "06-24-26", 33},
         {80, 7.9f, "06-17-26", 30},
         {90, 17.0f, "06-10-26", 34},
         {84, 11.5f, "06-03-26", 32}},
        {{92, 19.3f, "07-01-26", 35}, {95, 22.1f, "06-24-26", 0}},
    };
    for (int n = 1; n <= 2; ++n) {
        must(ws.readplayer(n));
        PlayerRecord& p = ws.currentPlayer();
        const auto& mine = rounds[n - 1];
        for (std::size_t i = 0; i < mine.size(); ++i) {
            p.HistScores[i] = mine[i].score;
            p.HistDiffs[i] = mine[i].diff;
            setText(p.HistDates[i], mine[i].date);
            p.HistPutts[i] = mine[i].putts;
        }
        // Games must equal the number of slots filled: 5 for ADAMS and 2 for BAKER.
        p.Games = static_cast<std::int16_t>(mine.size());
        must(ws.writeback());
    }
    ws.settings().CalcHandicaps = 'Y';
    must(ws.writesettings());
}

// Harness for the scores editor. It seeds the histories before opening and hands the screen a
// printer that records each printout's lines and title, notes whether the window was hidden at
// that moment, and reports success, so no real printer is used.
struct Hcpp : ScreenHarness<ScoresEditorScreen> {
    Hcpp() {
        writeHistories(f.ws);
        open(ScoresEditorScreen::Printer([this](QWidget*, const PrintedReport& pr, Dialogs&,
                                                const QString& title, const std::filesystem::path&) {
            printed.push_back(printedLines(pr));
            titles << title;
            hiddenWhilePrinting = !window->isVisible();
            return true;
        }));
    }
    QComboBox* players() { return find<QComboBox>("Combo1"); }
    QTableWidget* grid() { return find<QTableWidget>("Grid1"); }
    QLineEdit* score() { return find<QLineEdit>("Text1_0"); }
    QLineEdit* putts() { return find<QLineEdit>("Text1_1"); }
    // The shown values sit in labels from Panel3D4 onward, so value(0) reads Panel3D4 and value(2)
    // reads Panel3D6.
    QString value(int i) { return find<QLabel>(QStringLiteral("Panel3D%1").arg(i + 4))->text(); }
    QString shownIndex() { return find<QLabel>("pnlHcIndex")->text(); }
    QString shownCourseHandicap() { return find<QLabel>("pnlCourseHcp")->text(); }
    // Picks entry `steps` of the player box with the arrow key, as the keyboard does.
    void choosePlayer(int steps) {
        players()->setFocus();
        // The box starts with nothing chosen (index -1), so one Down picks the first entry, ADAMS,
        // and two pick BAKER.
        for (int i = 0; i < steps; ++i) QTest::keyClick(players(), Qt::Key_Down);
    }
    // Rows are counted from 1, as on screen, and the click lands on the centre of that row's
    // column 1.
    void clickRow(int row) {
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                          grid()->visualItemRect(grid()->item(row - 1, 1)).center());
    }
    // Reads the four cells of 1-based row r, in the order date, differential, score and putts.
    QStringList row(int r) {
        QStringList out;
        for (int c = 0; c < 4; ++c) out << grid()->item(r - 1, c)->text();
        return out;
    }
    // Selects all and deletes before typing, so passing an empty text leaves the box empty, which
    // the editor takes as a delete.
    void retype(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // Reads the record back from the competition folder rather than from memory, so each check
    // sees what the screen actually wrote to disk.
    PlayerRecord stored(int n) { return league::storedPlayer(f.folder.path(), n); }
    std::string league() { return fileBytes(f.folder.path() / "LEAGUE.REC"); }

    std::vector<std::vector<std::string>> printed;
    QStringList titles;
    bool hiddenWhilePrinting = false;
};

// Returns the first six history slots. Five rounds fill five of them, so a trailing 0 marks a slot
// left empty.
std::vector<std::int16_t> firstScores(const PlayerRecord& p) {
    return {p.HistScores.begin(), p.HistScores.begin() + 6};
}

}  // namespace

class ScoresEditorScreenTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithThePlayersAndAnEmptyGrid();
    void choosingAPlayerShowsHisRounds();
    void editAndDeleteChangeTheFileAndRedrawTheGrid();
    void editAfterSortChangesTheRoundTheRowShows();
    void editBelowTheSortedRowsLeavesAHiddenRound();
    void printSendsThePrintoutWithTheScreenHidden();
    void menuEntryFollowsTheHandicapSetting();
    void rightClickOpensItsHelp();
    void sameFilesAsTheCommandLine();
};

void ScoresEditorScreenTest::opensWithThePlayersAndAnEmptyGrid() {
    Hcpp s;
    QVERIFY(s.ready());
    QCOMPARE(s.window->objectName(), QStringLiteral("hcpp"));
    QCOMPARE(s.window->windowTitle(), QStringLiteral("Display/Edit Scores and Handicaps"));
    QStringList names;
    for (int i = 0; i < s.players()->count(); ++i) names << s.players()->itemText(i);
    QCOMPARE(names, (QStringList{"ADAMS JOHN", "BAKER SUE", "CLARK TOM", "DAVIS ANN"}));
    // No player is chosen at first, so the 20 grid rows start empty and Edit has nothing to act
    // on.
    QCOMPARE(s.players()->currentIndex(), -1);
    QCOMPARE(s.focus(), s.players());
    QCOMPARE(s.grid()->rowCount(), 20);
    QStringList headings;
    for (int c = 0; c < 4; ++c) headings << s.grid()->horizontalHeaderItem(c)->text();
    QCOMPARE(headings, (QStringList{"Date", "Differ", "Score", "Putts"}));
    QCOMPARE(s.grid()->currentRow(), 0);
    QCOMPARE(s.row(1), (QStringList{"", "", "", ""}));
    const char* captions[][2] = {
        {"SSCommand1", "&Edit"}, {"SSCommand2", "&Sort"}, {"SSCommand3", "&Print"}, {"SSCommand4", "E&xit"}};
    for (auto& c : captions) QCOMPARE(s.find<QPushButton>(c[0])->text(), QString::fromUtf8(c[1]));
    QCOMPARE(s.find<QLabel>("Label1")->text(), QStringLiteral("Score    Putts"));
    // Every row and column shows whole in the designed grid, and at the
    // smallest size the screen takes.
    for (const QSize size : {s.window->size(), QSize(1, 1)}) {
        // QSize(1, 1) forces the window to its smallest size. Row 19 and column 3 are the last
        // ones, so if they end inside the viewport, every cell shows whole.
        s.window->resize(size);
        QApplication::processEvents();
        QVERIFY(s.grid()->rowViewportPosition(19) + s.grid()->rowHeight(19) <=
                s.grid()->viewport()->height());
        QVERIFY(s.grid()->columnViewportPosition(3) + s.grid()->columnWidth(3) <=
                s.grid()->viewport()->width());
    }
    // Edit before a row is chosen only beeps.
    s.click("SSCommand1");
    QCOMPARE(s.f.dialogs.beeps, 1);
    // Escape closes the screen just as Exit would.
    QTest::keyClick(s.window.get(), Qt::Key_Escape);
    QVERIFY(!s.window->isVisible());
}

void ScoresEditorScreenTest::choosingAPlayerShowsHisRounds() {
    Hcpp s;
    QVERIFY(s.ready());
    s.choosePlayer(2);  // BAKER
    // Differentials show with one decimal and a leading space, and BAKER's two rounds fill only
    // rows 1 and 2.
    QCOMPARE(s.row(1), (QStringList{"07-01-26", " 19.3", "92", "35"}));
    QCOMPARE(s.row(2), (QStringList{"06-24-26", " 22.1", "95", "0"}));
    QCOMPARE(s.row(3), (QStringList{"", "", "", ""}));
    QCOMPARE(s.value(0), QStringLiteral("94"));  // 93.5 to even
    QCOMPARE(s.value(1), QStringLiteral("35"));  // a round without putts does not count
    QCOMPARE(s.value(2), QStringLiteral("2"));
    // Clicking a row loads that round's score and putts into the two boxes.
    s.clickRow(2);
    QCOMPARE(s.score()->text(), QStringLiteral("95"));
    QCOMPARE(s.putts()->text(), QStringLiteral("0"));
    // Up from BAKER goes back to ADAMS, whose fifth round fills row 5, and the count shows 5.
    QTest::keyClick(s.players(), Qt::Key_Up);  // ADAMS
    QCOMPARE(s.row(5), (QStringList{"06-03-26", " 11.5", "84", "32"}));
    QCOMPARE(s.value(2), QStringLiteral("5"));
}

void ScoresEditorScreenTest::editAndDeleteChangeTheFileAndRedrawTheGrid() {
    Hcpp s;
    QVERIFY(s.ready());
    s.choosePlayer(1);
    QCOMPARE(s.find<QLabel>("lblHcIndex")->text(), QStringLiteral("Hcp. Index"));
    QCOMPARE(s.find<QLabel>("lblCourseHcp")->text(), QStringLiteral("Course Hcp."));
    // Before any edit, ADAMS's five rounds give an index of 8 and a course handicap of 9.
    QCOMPARE(s.shownIndex(), QStringLiteral("8"));
    QCOMPARE(s.shownCourseHandicap(), QStringLiteral("9"));
    s.clickRow(2);
    QCOMPARE(s.score()->text(), QStringLiteral("88"));
    // Row 2 is the second slot, so the new score lands in HistScores[1] and its differential is
    // worked out again, while putts stay at 33.
    s.retype(s.score(), QStringLiteral("86"));
    s.click("SSCommand1");
    PlayerRecord p = s.stored(1);
    QCOMPARE(p.HistScores[1], std::int16_t(86));
    QCOMPARE(p.HistDiffs[1], 13.5f);  // (86 − 71.3) × 113 / 123
    QCOMPARE(p.HistPutts[1], std::int16_t(33));
    QCOMPARE(p.HcIndex, 7.5f);  // the lowest of five, 7.9, × 0.96
    QCOMPARE(p.CourseHandicap, std::int16_t(8));
    QCOMPARE(s.row(2), (QStringList{"06-24-26", " 13.5", "86", "33"}));
    // The new handicap shows at once.
    QCOMPARE(s.shownIndex(), QStringLiteral("7.5"));
    QCOMPARE(s.shownCourseHandicap(), QStringLiteral("8"));

    // An emptied score box deletes after asking; No keeps the round.
    const std::string edited = s.league();
    s.clickRow(1);
    s.retype(s.score(), QString());
    s.f.dialogs.answers = {Dialogs::Answer::No};
    s.click("SSCommand1");
    QCOMPARE(s.f.dialogs.messages.size(), size_t(1));
    QCOMPARE(s.lastMessage(), QStringLiteral("Delete the round of 07-01-26 (score 85)?"));
    QCOMPARE(s.f.dialogs.messages[0].defaultButton, Dialogs::Default::Decline);
    // edited is the file as the score edit left it, so an equal file shows the declined delete
    // wrote nothing.
    QCOMPARE(s.league(), edited);
    QCOMPARE(s.row(1), (QStringList{"07-01-26", " 12.4", "85", "31"}));
    // Yes deletes: the rounds behind move up.
    s.f.dialogs.answers = {Dialogs::Answer::Yes};
    s.click("SSCommand1");
    QCOMPARE(s.f.dialogs.messages.size(), size_t(2));
    p = s.stored(1);
    // After Yes, slot 0 is removed and the later rounds shift up, giving 86, 80, 90, 84. Games
    // drops to 4, and the index stays at 7.5.
    QCOMPARE(firstScores(p), (std::vector<std::int16_t>{86, 80, 90, 84, 0, 0}));
    QCOMPARE(p.Games, std::int16_t(4));
    QCOMPARE(p.HcIndex, 7.5f);
    QCOMPARE(s.row(1), (QStringList{"06-24-26", " 13.5", "86", "33"}));
    QCOMPARE(s.row(5), (QStringList{"", "", "", ""}));
    QCOMPARE(s.value(2), QStringLiteral("4"));

    // A row without a round has nothing to delete.
    const std::string before = s.league();
    // Row 5 is empty after the shift, so Edit only beeps: it asks nothing and writes nothing.
    s.clickRow(5);
    s.click("SSCommand1");
    QCOMPARE(s.f.dialogs.beeps, 1);
    QCOMPARE(s.league(), before);
    QCOMPARE(s.f.dialogs.messages.size(), size_t(2));  // no question for it
}

void ScoresEditorScreenTest::editAfterSortChangesTheRoundTheRowShows() {
    Hcpp s;
    QVERIFY(s.ready());
    s.choosePlayer(1);
    // Sort must reorder only the grid and leave every byte of the file untouched.
    const std::string before = s.league();
    s.click("SSCommand2");
    QStringList differ;
    for (int r = 1; r <= 6; ++r) differ << s.row(r)[1];
    // Rows follow the differentials upward from 7.9 to 17.0. The 17.0 shows as " 17", and row 6 is
    // empty.
    QCOMPARE(differ, (QStringList{" 7.9", " 11.5", " 12.4", " 15.2", " 17", ""}));
    QCOMPARE(s.league(), before);
    // Sorted row 1 holds the 7.9 round, score 80, which is the third history slot, so the edit to
    // 79 must be stored in that slot.
    s.clickRow(1);
    QCOMPARE(s.score()->text(), QStringLiteral("80"));
    s.retype(s.score(), QStringLiteral("79"));
    s.click("SSCommand1");
    QCOMPARE(firstScores(s.stored(1)), (std::vector<std::int16_t>{85, 88, 79, 90, 84, 0}));
    // Back in history order.
    QCOMPARE(s.row(3)[2], QStringLiteral("79"));
}

void ScoresEditorScreenTest::editBelowTheSortedRowsLeavesAHiddenRound() {
    Hcpp s;
    QVERIFY(s.ready());
    // A sixth round stored with a differential of 0.0, which keeps it out of
    // the sorted rows.
    must(s.f.ws.readplayer(1));
    // The round is written into the workspace and back to the file before the player is chosen, so
    // the screen reads six rounds.
    PlayerRecord& adams = s.f.ws.currentPlayer();
    adams.HistScores[5] = 71;
    adams.HistDiffs[5] = 0.0f;
    setText(adams.HistDates[5], "05-27-26");
    adams.Games = 6;
    must(s.f.ws.writeback());
    s.choosePlayer(1);
    s.click("SSCommand2");
    QCOMPARE(s.row(5)[1], QStringLiteral(" 17"));
    QCOMPARE(s.row(6), (QStringList{"", "", "", ""}));
    const std::string before = s.league();
    // The empty row addresses nothing: neither a delete nor a typed score.
    for (const QString& typed : {QString(), QStringLiteral("90")}) {
        s.clickRow(6);
        s.retype(s.score(), typed);
        s.click("SSCommand1");
    }
    // Both an emptied box and a typed score on row 6 must beep and do nothing else, which gives
    // two beeps and no question.
    QCOMPARE(s.f.dialogs.beeps, 2);
    QVERIFY(s.f.dialogs.messages.empty());
    QCOMPARE(s.league(), before);
    // The sixth round, hidden from the sorted rows, survives in both the file and the count.
    QCOMPARE(s.stored(1).Games, std::int16_t(6));
    QCOMPARE(s.value(2), QStringLiteral("6"));
}

void ScoresEditorScreenTest::printSendsThePrintoutWithTheScreenHidden() {
    Hcpp s;
    QVERIFY(s.ready());
    // Hidden only while it prints: the main window does not take over.
    QSignalSpy left(s.window.get(), &ScreenWindow::left);
    // No player chosen: everyone, after asking.
    s.f.dialogs.answers = {Dialogs::Answer::No};
    // The first Print is declined and the second accepted. The third, with BAKER chosen, prints at
    // once without asking, so there are two messages and two printouts.
    s.click("SSCommand3");
    QCOMPARE(s.lastMessage(), QStringLiteral("Print all Players?"));
    QVERIFY(s.printed.empty());
    s.f.dialogs.answers = {Dialogs::Answer::Yes};
    s.click("SSCommand3");
    s.choosePlayer(2);
    s.click("SSCommand3");
    QCOMPARE(s.f.dialogs.messages.size(), size_t(2));
    QCOMPARE(s.printed.size(), size_t(2));
    QVERIFY(s.hiddenWhilePrinting);
    QVERIFY(s.window->isVisible());
    QCOMPARE(left.count(), 0);
    // The first printout, made with no player chosen, is compared with historyPrintout for record
    // 0. BAKER's is compared with record 2, both dated today.
    for (int record : {0, 2}) {
        PrintedReport want;
        must(historyPrintout(s.f.ws, record, today(), want));
        QVERIFY(s.printed[record == 0 ? 0 : 1] == printedLines(want));
    }
    // The printout for all players must be longer than the one for a single player.
    QVERIFY(s.printed[0].size() > s.printed[1].size());
    QVERIFY(s.titles[0].startsWith(QStringLiteral("TEECARD ~ PERSONAL EDITION")));
}

void ScoresEditorScreenTest::menuEntryFollowsTheHandicapSetting() {
    GuiFixture f;
    writeHistories(f.ws);
    // With handicap calculation off, the entry is disabled. activate reads the setting again after
    // it is turned on.
    f.ws.settings().CalcHandicaps = 'N';
    must(f.ws.writesettings());
    MainWindow scor(f.ctx);
    f.ctx.mainWindow = &scor;
    scor.show();
    scor.activate();
    QAction* entry = scor.findChild<QAction*>("mnuScoresHcp");
    QVERIFY(!entry->isEnabled());
    f.ws.settings().CalcHandicaps = 'Y';
    must(f.ws.writesettings());
    scor.activate();
    QVERIFY(entry->isEnabled());

    // Without a loaded competition, the entry only shows a message. Once a competition is loaded,
    // it opens the editor and adds no further message.
    f.ws.setCompetitionLoaded(false);
    entry->trigger();
    QCOMPARE(f.dialogs.messages.size(), size_t(1));
    QCOMPARE(QString::fromStdString(f.dialogs.messages[0].text),
             QStringLiteral("Load a Competition File First!"));
    f.ws.setCompetitionLoaded(true);
    entry->trigger();
    QWidget* hcpp = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "hcpp" && w->isVisible()) hcpp = w;
    QVERIFY(hcpp);
    QCOMPARE(f.dialogs.messages.size(), size_t(1));
    hcpp->close();
}

void ScoresEditorScreenTest::rightClickOpensItsHelp() {
    Hcpp s;
    QVERIFY(s.ready());
    // A right click on the grid and one near the window's right edge must both open the same help
    // topic.
    QTest::mouseClick(s.grid()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(s.f.help.shownTopic(), 190);
    s.f.help.closeAll();
    QTest::mouseClick(s.window.get(), Qt::RightButton, {}, QPoint(s.window->width() - 3, 40));
    QCOMPARE(s.f.help.shownTopic(), 190);
    s.f.help.closeAll();
}

void ScoresEditorScreenTest::sameFilesAsTheCommandLine() {
    Hcpp s;
    // The twin is seeded with the same writeHistories, so both folders start out alike.
    CliTwin other(writeHistories);
    QVERIFY(s.ready());
    // The screen changes row 2 to score 86 and putts 30, then empties row 1's score; the final
    // scores show that round deleted.
    s.choosePlayer(1);
    s.clickRow(2);
    s.retype(s.score(), QStringLiteral("86"));
    s.retype(s.putts(), QStringLiteral("30"));
    s.click("SSCommand1");
    s.clickRow(1);
    s.retype(s.score(), QString());
    s.click("SSCommand1");

    // The same two changes, given as command-line steps: edit slot 2, then delete slot 1.
    const QStringList steps[] = {
        {"history", "--record", "1", "--edit", "2", "--score", "86", "--putts", "30"},
        {"history", "--record", "1", "--delete", "1"},
    };
    for (const QStringList& step : steps)
        QVERIFY_PARITY(other.run(step + QStringList{"--competition", "league.rec"}));
    // All three files must match byte for byte after both runs.
    QVERIFY_PARITY(other.sameFiles(s.f.folder.path(), {"LEAGUE.REC", "Settings.fpl", "Courses.fpl"}));
    QCOMPARE(firstScores(s.stored(1)), (std::vector<std::int16_t>{86, 80, 90, 84, 0, 0}));
}

QTEST_MAIN(ScoresEditorScreenTest)
#include "scores_editor_screen_test.moc"
