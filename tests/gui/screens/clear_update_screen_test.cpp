// Drives the clear/update screen: tick the boxes, Continue, answer the
// questions, and check the competition file and the settings on disk.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <array>
#include <cerrno>
#include <functional>

#include "core/data/file_io.hpp"
#include "core/models/clear_update.hpp"
#include "core/models/round_close.hpp"
#include "core/results/report_title.hpp"
#include "gui/screens/clear_update_screen.hpp"
#include "screen_harness.hpp"
#include "support/cli_twin.hpp"
#include "support/folder_files.hpp"
#include "support/league.hpp"
#include "support/sample_league.hpp"

using namespace teecard;

namespace {

using Answer = Dialogs::Answer;

// The sample league with Adams's 78 entered and `games` games in the season.
std::function<void(Workspace&)> seasonLeague(int games, char calcHandicaps = 'N') {
    // Captures games and calcHandicaps by value, so the same closure can build identical leagues
    // in two folders, one for the screen and one for CliTwin.
    return [=](Workspace& ws) { writeSampleCloseRound(ws, games, calcHandicaps); };
}

// A nine-hole night closed with handicaps: ADAMS (course handicap 9) with the
// roster's double bogey and a nine of 5s; BAKER (13) with no limit set yet
// and a 9 on the first; CLARK (17) with the roster's 7 and an 8 on the
// first; DAVIS did not play.
void nineHoleNight(Workspace& ws) {
    writeSampleLeague(ws);
    // cards[n - 1] belongs to record n. esc becomes the record's EscLimit, where 0 means no limit
    // set. Record 4 is left as writeSampleLeague wrote it.
    const struct {
        std::int16_t esc;
        std::array<std::int16_t, 9> nine;
    } cards[3] = {
        {2, {5, 5, 5, 5, 5, 5, 5, 5, 5}}, {0, {9, 4, 3, 5, 4, 4, 3, 4, 5}}, {7, {8, 4, 3, 5, 4, 4, 3, 4, 5}}};
    for (int n = 1; n <= 3; ++n) {
        PlayerRecord p = must(ws.playerRecord(n));
        p.EscLimit = cards[n - 1].esc;
        // All hole scores are zeroed first so that only the first nine carry scores and nothing is
        // left in holes 10 to 18.
        p.HoleScores.fill(0);
        int gross = 0;
        // The assignment inside the sum stores each hole and adds it to gross. ADAMS gives 9*5 =
        // 45, BAKER 9+4+3+5+4+4+3+4+5 = 41, and CLARK, with 8 in place of 9, gives 40.
        for (int h = 0; h < 9; ++h) gross += p.HoleScores[h] = cards[n - 1].nine[h];
        p.Gross = gross;
        // Half the course handicap, using integer division: ADAMS 45 - 9/2 = 41, BAKER 41 - 13/2 =
        // 35, CLARK 40 - 17/2 = 32.
        p.Net = gross - p.CourseHandicap / 2;
        must(ws.writePlayerRecord(n, p));
    }
    // Five games already in the season and handicaps calculated, written to the settings file so
    // the close reads them from disk.
    ws.settings().GamesCount = 5;
    ws.settings().CalcHandicaps = 'Y';
    must(ws.writesettings());
}

struct Clrs : ScreenHarness<ClearUpdateScreen> {
    // Delegates to the league-builder constructor, so every Clrs builds its files the same way
    // before open().
    explicit Clrs(int games = 0, char calcHandicaps = 'N') : Clrs(seasonLeague(games, calcHandicaps)) {}
    explicit Clrs(const std::function<void(Workspace&)>& league) {
        league(f.ws);
        reptitle(f.ws.settings());  // as the main window leaves it
        open();
    }
    QCheckBox* box(const char* name) { return find<QCheckBox>(QString::fromLatin1(name)); }
    // Clicks a fixed point near the box's left edge rather than its centre.
    void tick(const char* name) { QTest::mouseClick(box(name), Qt::LeftButton, {}, QPoint(6, 12)); }
    FolderFiles files() const { return folderFiles(f.folder.path()); }
    PlayerRecord stored(int n) const { return league::storedPlayer(f.folder.path(), n); }
    // Opens a fresh Workspace on the folder, so the count comes from the settings on disk and not
    // from the screen's workspace in memory.
    int storedGames() const {
        Workspace ws;
        must(ws.openfiles(f.folder.path()));
        return ws.settings().GamesCount;
    }
};

}  // namespace

class ClearUpdateScreenTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheUpdateAndTheClearingTicked();
    void continueAtOnceAddsTheRoundAndCloses();
    void declinedQuestionsKeepTheScreenAndTheFiles();
    void refusalsChangeNothing();
    void aFailedCloseIsShownAndChangesNothing();
    void helpEscAndExit();
    void aNineHoleNightRecordsTheSameScoresAsTheCommandLine();
    void aRoundWithNoScoresAsksFirst();
    void sameBytesAsTheCommandLine();
    void keptScoresAndTheUndoMatchTheCommandLine();
};

void ClearUpdateScreenTest::opensWithTheUpdateAndTheClearingTicked() {
    Clrs c;
    QVERIFY(c.ready());
    QCOMPARE(c.window->objectName(), QStringLiteral("clrs"));
    QCOMPARE(c.window->windowTitle(), QStringLiteral("Clear/Update"));
    const char* names[3] = {"chk2", "Chk1", "chk3"};
    const QString captions[3] = {"Update Multiple Rounds", "Clear Current Scores", "Clear Multiple Rounds"};
    const QString tips[3] = {" Adds gross-net scores to seasonal totals",
                             " Deletes all scores for current round",
                             " Deletes seasonal games and totals for all players "};
    for (int k = 0; k < 3; ++k) {
        QCheckBox* b = c.box(names[k]);
        QVERIFY2(b, names[k]);
        QCOMPARE(b->text(), captions[k]);
        // Only the first two boxes start ticked: update and clear scores, but not clearing the
        // season.
        QCOMPARE(b->isChecked(), k < 2);
        QVERIFY(b->font().bold());
        // One above the other, in this order.
        if (k > 0) QVERIFY(b->y() > c.box(names[k - 1])->y());
        const Screen& s = c.window->screen();
        // Tip number k+1 is attached to this box alone and to no other widget.
        QCOMPARE(s.tipped(k + 1), QList<QWidget*>{b});
        QCOMPARE(QString::fromStdString(tipText(s.tipTable(), k + 1)), tips[k]);
    }
    QCOMPARE(c.box("chk3")->palette().color(QPalette::WindowText), QColor(Qt::darkRed));
    auto* go = c.find<QPushButton>("Command3");
    auto* exit = c.find<QPushButton>("SSCommand1");
    QCOMPARE(go->text(), QStringLiteral("&Continue"));
    QCOMPARE(exit->text(), QStringLiteral("E&xit"));
    // Continue sits below the last box and to the left of Exit.
    QVERIFY(go->y() > c.box("chk3")->y() && go->x() < exit->x());
    QVERIFY(c.find<QLabel>("Panel3D5"));
}

void ClearUpdateScreenTest::continueAtOnceAddsTheRoundAndCloses() {
    Clrs c(7);
    QVERIFY(c.ready());
    // No answers are queued, so the question is answered Yes. The later clicks without queued
    // answers rely on this too.
    c.click("Command3");
    // The question says what the close will do.
    QCOMPARE(c.messages(), QStringList{"Close LEAGUE.REC as game 8: 1 card, handicaps not updated, cards "
                                       "cleared.\nAre you Sure?"});
    QVERIFY(!c.window->isVisible());
    QCOMPARE(c.storedGames(), 8);
    const PlayerRecord adams = c.stored(1);
    // With 7 games already played, the round becomes game 8, which is stored at zero-based index 7
    // of ADAMS's season arrays. His hole scores are cleared afterwards.
    QCOMPARE(adams.SeasonGross[7], 78.0);
    QCOMPARE(adams.SeasonPutts[7], std::int16_t(31));
    QCOMPARE(adams.HoleScores[0], std::int16_t(0));
}

void ClearUpdateScreenTest::declinedQuestionsKeepTheScreenAndTheFiles() {
    Clrs c(3);
    QVERIFY(c.ready());
    // A snapshot of every file in the folder, compared after each declined question to prove
    // nothing was written.
    const FolderFiles before = c.files();
    const QString game4 = "Close LEAGUE.REC as game 4: 1 card, handicaps not updated, cards cleared.\n";
    const QString newSeason =
        "Close LEAGUE.REC and clear its season (3 games): 1 card, handicaps not updated, cards cleared.\n";
    // The single No answers the first question, so the close stops before writing and the screen
    // stays open.
    c.f.dialogs.answers = {Answer::No};
    c.click("Command3");
    QCOMPARE(c.messages(), QStringList{game4 + kClearScoresQuestion});
    QVERIFY(c.window->isVisible());
    QVERIFY(c.files() == before);

    // Clearing the season takes the update's tick off, even when declined.
    c.tick("chk3");
    // Yes answers the clear-scores question and No answers the clear-season question that follows.
    // The messages therefore accumulate to three: the earlier one plus these two.
    c.f.dialogs.answers = {Answer::Yes, Answer::No};
    c.click("Command3");
    QCOMPARE(c.messages(), (QStringList{game4 + kClearScoresQuestion, newSeason + kClearScoresQuestion,
                                        kClearSeasonQuestion}));
    QVERIFY(!c.box("chk2")->isChecked());
    QVERIFY(c.box("Chk1")->isChecked() && c.box("chk3")->isChecked());
    QVERIFY(c.window->isVisible());
    QVERIFY(c.files() == before);

    // Yes to both: the scores and the season go, and no game is added.
    c.click("Command3");
    QVERIFY(!c.window->isVisible());
    QCOMPARE(c.storedGames(), 0);
    QCOMPARE(c.stored(1).Gross, 0.0);
    QCOMPARE(c.stored(1).SeasonGrossTotal, 0.0);
}

void ClearUpdateScreenTest::refusalsChangeNothing() {
    // Only "Clear Multiple Rounds": a beep.
    Clrs c;
    QVERIFY(c.ready());
    const FolderFiles before = c.files();
    // Each click toggles a box. Starting from the defaults this leaves only chk3 ticked.
    c.tick("chk2");
    c.tick("Chk1");
    c.tick("chk3");
    c.click("Command3");
    QCOMPARE(c.f.dialogs.beeps, 1);
    QVERIFY(c.f.dialogs.messages.empty());
    QVERIFY(c.window->isVisible());
    QVERIFY(c.files() == before);

    // A full season.
    Clrs full(26);
    QVERIFY(full.ready());
    const FolderFiles fullBefore = full.files();
    full.click("Command3");
    QCOMPARE(full.messages(), QStringList{kSeasonFull});
    QVERIFY(full.f.dialogs.messages[0].icon == Dialogs::Icon::Warning);
    QVERIFY(full.window->isVisible());
    QVERIFY(full.files() == fullBefore);
}

void ClearUpdateScreenTest::aFailedCloseIsShownAndChangesNothing() {
    Clrs c(2, 'Y');
    QVERIFY(c.ready());
    const FolderFiles before = c.files();
    // The first write during the close fails with ENOSPC. Faults are cleared straight after the
    // click so that the disk reads in the checks below work normally.
    fileio::failNth(fileio::Op::Write, 1, ENOSPC);
    c.click("Command3");  // "Are you Sure?" answered Yes
    fileio::clearFaults();
    // Two messages: the accepted question, then the critical error carrying the system's text for
    // ENOSPC.
    QCOMPARE(c.f.dialogs.messages.size(), std::size_t(2));
    QVERIFY(c.f.dialogs.messages[1].icon == Dialogs::Icon::Critical);
    QVERIFY2(c.lastMessage().contains("No space left"), qPrintable(c.lastMessage()));
    QVERIFY(c.window->isVisible());
    QVERIFY(c.files() == before);
    // The workspace in memory also keeps its 2 games, so the failure changed neither the disk nor
    // memory.
    QCOMPARE(int(c.f.ws.settings().GamesCount), 2);
}

void ClearUpdateScreenTest::helpEscAndExit() {
    Clrs c;
    QVERIFY(c.ready());
    const FolderFiles before = c.files();
    // The right click lands 4 pixels inside the window's top-right corner, on the form itself
    // rather than on a box.
    QTest::mouseClick(c.window.get(), Qt::RightButton, {}, QPoint(c.window->width() - 4, 4));
    QCOMPARE(c.f.help.shownTopic(), 230);
    // Switches help to another topic, so the F1 check that follows proves F1 brings back topic
    // 230.
    c.f.help.showhelp(10);
    QTest::keyClick(c.box("Chk1"), Qt::Key_F1);
    QCOMPARE(c.f.help.shownTopic(), 230);
    c.f.help.closeAll();
    // Unticks Chk1 before Esc. Seeing it ticked again after the next show proves Esc keeps no
    // state.
    c.tick("Chk1");
    QTest::keyClick(c.box("Chk1"), Qt::Key_Escape);
    QVERIFY(!c.window->isVisible());
    c.show();
    QVERIFY(c.ready());
    QVERIFY(c.box("Chk1")->isChecked());  // each opening starts afresh
    QVERIFY(c.box("chk2")->isChecked());
    c.click("SSCommand1");
    QVERIFY(!c.window->isVisible());
    QVERIFY(c.f.dialogs.messages.empty());
    QVERIFY(c.files() == before);
}

// Closing the same round twice added a game of nothing with no question.
void ClearUpdateScreenTest::aRoundWithNoScoresAsksFirst() {
    // ADAMS is the only card, and zeroing his holes, gross and net leaves a round with no scores
    // at all.
    Clrs c([](Workspace& ws) {
        writeSampleCloseRound(ws, 4, 'Y');
        PlayerRecord adams = must(ws.playerRecord(1));
        adams.HoleScores.fill(0);
        adams.Gross = adams.Net = 0;
        must(ws.writePlayerRecord(1, adams));
    });
    QVERIFY(c.ready());
    const FolderFiles before = c.files();
    c.f.dialogs.answers = {Answer::No};
    c.click("Command3");
    QCOMPARE(c.messages(), QStringList{kNoScoresQuestion});
    // The no-scores question defaults to Decline, so pressing Enter would not add an empty game.
    QVERIFY(c.f.dialogs.messages[0].defaultButton == Dialogs::Default::Decline);
    QVERIFY(c.window->isVisible());
    QVERIFY(c.files() == before);
    // Both questions get Yes from the empty queue, and the game count goes from 4 to 5.
    c.click("Command3");  // Yes, then "Are you Sure?" Yes
    QVERIFY(!c.window->isVisible());
    QCOMPARE(c.storedGames(), 5);
}

void ClearUpdateScreenTest::sameBytesAsTheCommandLine() {
    Clrs c(5, 'Y');
    CliTwin other(seasonLeague(5, 'Y'));
    QVERIFY(c.ready());
    c.click("Command3");
    QVERIFY(!c.window->isVisible());
    QVERIFY_PARITY(other.run({"close-round", "--competition", "league.rec"}));
    QVERIFY_PARITY(
        other.sameFiles(c.f.folder.path(), {"LEAGUE.REC", "Settings.fpl", "Courses.fpl", kLastCloseName}));
    // Slot 0 of the history holds the round just closed: 78 for ADAMS, 0 for BAKER, who has no
    // card.
    QCOMPARE(c.stored(2).HistScores[0], std::int16_t(0));
    QCOMPARE(c.stored(1).HistScores[0], std::int16_t(78));
}

// Baker is absent: the window and the command line keep the scores alike,
// and undo the close alike.
void ClearUpdateScreenTest::keptScoresAndTheUndoMatchTheCommandLine() {
    Clrs c(5, 'Y');
    CliTwin other(seasonLeague(5, 'Y'));
    QVERIFY(c.ready());
    // Unticking Chk1 keeps the scores. The close then asks nothing, as the empty message list
    // shows.
    c.tick("Chk1");
    c.click("Command3");
    QVERIFY(c.f.dialogs.messages.empty());
    QVERIFY(!c.window->isVisible());
    QVERIFY_PARITY(other.run({"close-round", "--competition", "league.rec", "--keep-scores"}));
    // Kept in one list so that the undo below is compared on exactly the same files.
    const std::initializer_list<const char*> files = {"LEAGUE.REC", "Settings.fpl", "Courses.fpl",
                                                      kLastCloseName};
    QVERIFY_PARITY(other.sameFiles(c.f.folder.path(), files));
    QCOMPARE(c.stored(1).HoleScores[0], std::int16_t(5));

    // The screen side is undone through undoClose on the same workspace, and the command line with
    // --undo. The game count returns to the 5 it held before the close.
    QVERIFY(undoClose(c.f.ws, c.f.dialogs).result);
    QVERIFY_PARITY(other.run({"close-round", "--competition", "league.rec", "--undo"}));
    QVERIFY_PARITY(other.sameFiles(c.f.folder.path(), files, true));
    QCOMPARE(c.storedGames(), 5);
}

// Gross 41 for BAKER becomes 40 because his 9 on the first is cut to 8. CLARK's 8 is cut to his
// limit of 7, so 40 becomes 39. ADAMS's fives all stay within his limit, so 45 is kept. DAVIS has
// no card and records 0.
void ClearUpdateScreenTest::aNineHoleNightRecordsTheSameScoresAsTheCommandLine() {
    // Each limit is read by its value, whichever ladder column set it.
    Clrs c(nineHoleNight);
    CliTwin other(nineHoleNight);
    QVERIFY(c.ready());
    c.click("Command3");
    QVERIFY(!c.window->isVisible());
    QVERIFY_PARITY(other.run({"close-round", "--competition", "league.rec"}));
    QVERIFY_PARITY(other.sameFiles(c.f.folder.path(), {"LEAGUE.REC", "Settings.fpl", "Courses.fpl"}));
    QCOMPARE(c.stored(1).HistScores[0], std::int16_t(45));  // par plus two
    QCOMPARE(c.stored(2).HistScores[0], std::int16_t(40));  // the nine-hole ladder's 8
    QCOMPARE(c.stored(2).EscLimit, std::int16_t(8));
    QCOMPARE(c.stored(3).HistScores[0], std::int16_t(39));  // at most 7
    QCOMPARE(c.stored(4).HistScores[0], std::int16_t(0));
}

QTEST_MAIN(ClearUpdateScreenTest)
#include "clear_update_screen_test.moc"
