// Drives the real main window as an organiser does: pick a player, type the
// card, save, and check the competition file on disk.

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <cerrno>

#include "core/data/file_io.hpp"
#include "gui/shell/main_window.hpp"
#include "screen_harness.hpp"
#include "support/cli_twin.hpp"
#include "support/sample_league.hpp"

using namespace teecard;

namespace {

// Seeds the fixture's folder with the sample league (with a stored round when withRound is true)
// before the window is built. It then registers the window in the context, shows it and activates
// it. activate() is needed because the screen loads its state as it becomes active.
struct Scor : ScreenHarness<MainWindow> {
    explicit Scor(bool withRound = false) {
        writeSampleLeague(f.ws, withRound);
        f.ctx.mainWindow = &make();
        window->show();
        window->activate();
        window->activateWindow();
    }
    // Hole edits are named text2_0 to text2_17, indexed from 0.
    QLineEdit* hole(int i) { return find<QLineEdit>(QStringLiteral("text2_%1").arg(i)); }
    void pick(const QString& name) { ScreenHarness::pick(QStringLiteral("List1"), name); }
    // Reads record n back from the file on disk, so a check sees what was written and not what the
    // window holds.
    PlayerRecord stored(int n) { return league::storedPlayer(f.folder.path(), n); }
};

}  // namespace

class ScoreEntryScreenTest : public QObject {
    Q_OBJECT

private slots:
    void pickingAPlayerShowsHim();
    void typingMovesTheFocusOn();
    void aTypedCardIsSaved();
    void enterOnSaveSavesAndTheListTakesTheFocus();
    void aCardThatCannotBeWrittenStaysOnTheScreen();
    void totalOnlyEntry();
    void incompleteNineKeepsTheFocusOnItsHole();
    void clearEmptiesTheShownRound();
    void toggleShowsRatingsInDarkRed();
    void statisticsFollowTheSetting();
    void helpOpensAtTheAreasTopic();
    void sameFilesAsTheCommandLine_data();
    void sameFilesAsTheCommandLine();
    void openingAScreenSettlesAnUnsavedCard_data();
    void openingAScreenSettlesAnUnsavedCard();
    void aRefusedSaveKeepsTheCardOnAnotherPickOrExit();
};

// Picking a player with a stored round fills the card from the file: the first hole shows 5, the
// gross 78 and the putts 31. The par of hole 1 and the par total of 72 are shown beside them.
void ScoreEntryScreenTest::pickingAPlayerShowsHim() {
    Scor s(true);
    QVERIFY(s.ready());
    QCOMPARE(s.find<QListWidget>("List1")->count(), 4);
    // The player list must use a fixed-pitch font; QFontInfo checks the font that was actually
    // matched.
    QVERIFY(QFontInfo(s.find<QListWidget>("List1")->font()).fixedPitch());
    QCOMPARE(s.find<QLabel>("SSPanel1_2")->text(), QStringLiteral("League.rec"));
    QCOMPARE(s.find<QLabel>("SSPanel1_3")->text(), QStringLiteral("Pine valley white"));
    s.pick("ADAMS");
    QCOMPARE(s.find<QLabel>("SSPanel1_4")->text(), QStringLiteral("ADAMS JOHN"));
    QCOMPARE(s.find<QLabel>("SSPanel1_5")->text(), QStringLiteral("1"));
    QCOMPARE(s.find<QLabel>("SSPanel1_6")->text(), QStringLiteral("9"));
    QCOMPARE(s.hole(0)->text(), QStringLiteral("5"));
    QCOMPARE(s.find<QLineEdit>("text3")->text(), QStringLiteral("78"));
    QCOMPARE(s.find<QLineEdit>("text4_3")->text(), QStringLiteral("31"));
    QCOMPARE(s.find<QLabel>("Label3_0")->text(), QStringLiteral("4"));
    QCOMPARE(s.find<QLabel>("Label3_18")->text(), QStringLiteral("72"));
    // After a pick the first hole has the focus, so typing can start at once.
    QCOMPARE(QApplication::focusWidget(), s.hole(0));
}

void ScoreEntryScreenTest::typingMovesTheFocusOn() {
    Scor s;
    QVERIFY(s.ready());
    s.pick("BAKER");
    QCOMPARE(QApplication::focusWidget(), s.hole(0));
    // The "1" stays in hole 1 and the focus does not move.
    s.type("1");  // a 1 waits: it may be 10 or more, or a hole in one
    QCOMPARE(QApplication::focusWidget(), s.hole(0));
    s.type("1");
    // A second digit completes "11", and the focus moves to the next hole.
    QCOMPARE(s.hole(0)->text(), QStringLiteral("11"));
    QCOMPARE(QApplication::focusWidget(), s.hole(1));
    s.type("4");
    QCOMPARE(QApplication::focusWidget(), s.hole(2));
    s.type("1\t");  // a hole in one, then Tab
    QCOMPARE(QApplication::focusWidget(), s.hole(3));
    s.type("x");  // refused with a beep
    QCOMPARE(s.hole(3)->text(), QString());
    // A refused key leaves the box empty and counts one beep in the fixture's dialogs.
    QCOMPARE(s.f.dialogs.beeps, 1);
    s.hole(17)->setFocus();
    s.type("4");
    // The last hole sends the focus to Save, and that step counts a second beep.
    QCOMPARE(QApplication::focusWidget(), s.find("cmd3"));
    QCOMPARE(s.f.dialogs.beeps, 2);
}

// Net is gross less the course handicap: 78 − 13 = 65.
void ScoreEntryScreenTest::aTypedCardIsSaved() {
    Scor s;
    QVERIFY(s.ready());
    s.pick("BAKER");  // course handicap 13
    for (int h : kSampleRound) s.type(QString::number(h));
    QCOMPARE(QApplication::focusWidget(), s.find("cmd3"));
    QCOMPARE(s.find<QLineEdit>("text3")->text(), QStringLiteral("78"));
    QCOMPARE(s.find<QLabel>("NetDisplay")->text(), QStringLiteral("65"));
    // text4_3 is the putts box; its value reaches the stored record as Putts.
    s.find<QLineEdit>("text4_3")->setFocus();
    s.type("30");
    QTest::mouseClick(s.find("cmd3"), Qt::LeftButton);
    PlayerRecord p = s.stored(2);
    for (int h = 0; h < 18; ++h) QCOMPARE(int(p.HoleScores[h]), kSampleRound[h]);
    QCOMPARE(int(p.Putts), 30);
    // The stored gross and net sit just above the whole strokes, so the bounds are 78 to 78.1 and
    // not an exact compare.
    QVERIFY(p.Gross > 78 && p.Gross < 78.1);  // with the tie-break fraction
    QVERIFY(p.Net > 65 && p.Net < 65.1);
    // Ready for the next card.
    QCOMPARE(s.find<QLabel>("SSPanel1_4")->text(), QString());
    // After a successful save the name and the holes are emptied for the next card.
    QCOMPARE(s.hole(0)->text(), QString());
    QVERIFY(s.f.dialogs.messages.empty());
}

void ScoreEntryScreenTest::aCardThatCannotBeWrittenStaysOnTheScreen() {
    Scor s;
    QVERIFY(s.ready());
    s.pick("BAKER");
    for (int h : kSampleRound) s.type(QString::number(h));
    const PlayerRecord before = s.stored(2);
    // Only the first write fails, with ENOSPC. The faults are cleared straight after the click so
    // that the second Save writes normally.
    fileio::failNth(fileio::Op::Write, 1, ENOSPC);  // the disk is full
    QTest::mouseClick(s.find("cmd3"), Qt::LeftButton);
    fileio::clearFaults();
    QCOMPARE(s.f.dialogs.messages.size(), size_t(1));
    // The message names the upper-case file and the system's text for the error.
    QCOMPARE(s.f.dialogs.messages[0].text, std::string("Cannot write LEAGUE.REC: No space left on device"));
    QCOMPARE(s.f.dialogs.messages[0].icon, Dialogs::Icon::Critical);
    // The failed write left the stored record as it was.
    QCOMPARE(s.stored(2).Gross, before.Gross);
    // Nothing to type again: the card is still there, and Save now stores it.
    QCOMPARE(s.hole(17)->text(), QString::number(kSampleRound[17]));
    QCOMPARE(s.find<QLineEdit>("text3")->text(), QStringLiteral("78"));
    QTest::mouseClick(s.find("cmd3"), Qt::LeftButton);
    QCOMPARE(int(s.stored(2).HoleScores[17]), kSampleRound[17]);
    QCOMPARE(s.hole(0)->text(), QString());
}

void ScoreEntryScreenTest::enterOnSaveSavesAndTheListTakesTheFocus() {
    Scor s;
    QVERIFY(s.ready());
    s.pick("BAKER");
    for (int h : kSampleRound) s.type(QString::number(h));
    QCOMPARE(QApplication::focusWidget(), s.find("cmd3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(int(s.stored(2).HoleScores[17]), kSampleRound[17]);
    // After a save the list takes the focus, so the next player is picked from the keyboard.
    QCOMPARE(QApplication::focusWidget(), s.find("List1"));
    // The next card, from the keyboard alone: Down picks the next player.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(!s.find<QLabel>("SSPanel1_4")->text().isEmpty());
}

// Total-only entry gives net 85 − 17 = 68. Tab from the total box goes to Save, and Space on Save
// stores the card with exactly 85.0 and 68.0, with no added fraction.
void ScoreEntryScreenTest::totalOnlyEntry() {
    Scor s;
    QVERIFY(s.ready());
    s.pick("CLARK");  // course handicap 17
    s.find<QLineEdit>("text3")->setFocus();
    s.type("85\t");
    QCOMPARE(s.find<QLabel>("NetDisplay")->text(), QStringLiteral("68"));
    QCOMPARE(QApplication::focusWidget(), s.find("cmd3"));
    QTest::keyClick(s.find("cmd3"), Qt::Key_Space);
    PlayerRecord p = s.stored(3);
    QCOMPARE(p.Gross, 85.0);
    QCOMPARE(p.Net, 68.0);
}

// With hole 5 (index 4) empty in the front nine, Save refuses the card. It beeps, puts the focus
// on that hole and keeps the player shown, and the file stays the same byte for byte.
void ScoreEntryScreenTest::incompleteNineKeepsTheFocusOnItsHole() {
    Scor s;
    QVERIFY(s.ready());
    s.pick("BAKER");
    std::string before = fileBytes(s.f.folder.path() / "LEAGUE.REC");
    for (int h = 0; h < 9; ++h) {
        if (h == 4) continue;  // hole 5 left empty
        s.hole(h)->setFocus();
        s.type(QString::number(kSampleRound[h]));
    }
    QTest::mouseClick(s.find("cmd3"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), s.hole(4));
    QCOMPARE(s.f.dialogs.beeps, 1);
    QCOMPARE(fileBytes(s.f.folder.path() / "LEAGUE.REC"), before);
    QCOMPARE(s.find<QLabel>("SSPanel1_4")->text(), QStringLiteral("BAKER SUE"));
}

// Clear empties the stored round in the file and on the screen but keeps the player shown. The
// putts box keeps the 31 from the stored round.
void ScoreEntryScreenTest::clearEmptiesTheShownRound() {
    Scor s(true);
    QVERIFY(s.ready());
    s.pick("ADAMS");
    QTest::mouseClick(s.find("cmd2"), Qt::LeftButton);  // "Clear Score?" answered Yes
    QCOMPARE(QString::fromStdString(s.f.dialogs.messages.back().text), QStringLiteral("Clear Score?"));
    QCOMPARE(s.stored(1).HoleScores[0], std::int16_t(0));
    QCOMPARE(s.stored(1).Gross, 0.0);
    QCOMPARE(s.find<QLabel>("SSPanel1_4")->text(), QStringLiteral("ADAMS JOHN"));
    QCOMPARE(s.hole(0)->text(), QString());
    QCOMPARE(s.find<QLineEdit>("text4_3")->text(), QStringLiteral("31"));
}

// The pan4 button switches the row under the holes between par and handicap rank. In "Hcp" mode
// hole 4 shows rank 1 in place of par 5, the labels and button text turn dark red (192,0,0), and
// the total label is left empty. Switching back shows green again, and the par total of 72
// returns.
void ScoreEntryScreenTest::toggleShowsRatingsInDarkRed() {
    Scor s;
    QVERIFY(s.ready());
    s.pick("ADAMS");
    auto* toggle = s.find<QPushButton>("pan4");
    auto* label = s.find<QLabel>("Label3_3");
    QCOMPARE(toggle->text(), QStringLiteral("Par"));
    QCOMPARE(label->palette().color(QPalette::Window), QColor(0, 192, 0));
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(toggle->text(), QStringLiteral("Hcp"));
    QCOMPARE(toggle->palette().color(QPalette::ButtonText), QColor(192, 0, 0));
    QCOMPARE(label->palette().color(QPalette::Window), QColor(192, 0, 0));
    QCOMPARE(label->text(), QStringLiteral("1"));
    QCOMPARE(s.find<QLabel>("Label3_18")->text(), QString());
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(toggle->palette().color(QPalette::ButtonText), QColor(0, 128, 0));
    QCOMPARE(label->text(), QStringLiteral("5"));
    QCOMPARE(s.find<QLabel>("Label3_18")->text(), QStringLiteral("72"));
}

// The statistics frames are shown by default. With AllowStats set to 'N', the next activate()
// hides all four, Frame1_0 to Frame1_3.
void ScoreEntryScreenTest::statisticsFollowTheSetting() {
    Scor s;
    QVERIFY(s.find("Frame1_0")->isVisible());
    s.f.ws.settings().AllowStats = 'N';
    s.window->activate();
    for (int k = 0; k < 4; ++k) QVERIFY(!s.find(QStringLiteral("Frame1_%1").arg(k))->isVisible());
}

// A right click on a control opens help at the topic of its area: 220 for the list and the player
// panel, 240 for the putts box. The help button cmd9 opens 10. closeAll() closes the help window
// so that it outlives no test.
void ScoreEntryScreenTest::helpOpensAtTheAreasTopic() {
    Scor s;
    QVERIFY(s.ready());
    auto* list = s.find<QListWidget>("List1");
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(s.f.help.shownTopic(), 220);
    QTest::mouseClick(s.find("SSPanel1_6"), Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(s.f.help.shownTopic(), 220);
    QTest::mouseClick(s.find("text4_1"), Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(s.f.help.shownTopic(), 240);
    QTest::mouseClick(s.find("cmd9"), Qt::LeftButton);
    QCOMPARE(s.f.help.shownTopic(), 10);
    s.f.help.closeAll();
}

// A "total:" prefix means the rest is typed into the total box. A "back:" prefix means typing
// starts at hole 10. Otherwise the 18 digits fill the card from hole 1, and the CLI's --holes list
// gives the same scores with 0 for holes left empty.
void ScoreEntryScreenTest::sameFilesAsTheCommandLine_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("cli");
    QTest::newRow("a full card") << "544645345435645345"
                                 << QStringList{"--holes", "5,4,4,6,4,5,3,4,5,4,3,5,6,4,5,3,4,5", "--putts",
                                                "29"};
    QTest::newRow("a total only") << "total:91" << QStringList{"--total", "91", "--putts", "29"};
    QTest::newRow("the back nine") << "back:435645345"
                                   << QStringList{"--holes", "0,0,0,0,0,0,0,0,0,4,3,5,6,4,5,3,4,5", "--putts",
                                                  "29"};
}

// DAVIS is record 4 in the sample league, matching the --record passed to the command line.
void ScoreEntryScreenTest::sameFilesAsTheCommandLine() {
    QFETCH(QString, keys);
    QFETCH(QStringList, cli);
    // The same league in two folders: one typed on the screen, one by the
    // command line.
    Scor s;
    CliTwin other([](Workspace& ws) { writeSampleLeague(ws); });
    QVERIFY(s.ready());
    s.pick("DAVIS");
    // mid(6) drops "total:" (6 characters) and mid(5) drops "back:" (5 characters).
    if (keys.startsWith("total:")) {
        s.find<QLineEdit>("text3")->setFocus();
        s.type(keys.mid(6) + "\t");
    } else {
        if (keys.startsWith("back:")) {
            keys = keys.mid(5);
            s.hole(9)->setFocus();
        }
        s.type(keys);
    }
    s.find<QLineEdit>("text4_3")->setFocus();
    s.type("29");
    QTest::mouseClick(s.find("cmd3"), Qt::LeftButton);

    // The command line works on its own copy of the league, so the two folders can be compared
    // file by file afterwards.
    QVERIFY_PARITY(other.run(QStringList{"score", "--competition", "league.rec", "--record", "4"} + cli));
    QVERIFY_PARITY(other.sameFiles(s.f.folder.path(), {"LEAGUE.REC", "Settings.fpl", "Courses.fpl"}));
    // A stored gross shows that the screen side wrote the card, so the equal files are not two
    // untouched copies.
    QVERIFY(s.stored(4).Gross > 0);
}

// Eleven controls with four rows each, plus two total rows, give 46 rows. Each control opens the
// named screen, and both menu entries for saving and restoring open "bkup".
void ScoreEntryScreenTest::openingAScreenSettlesAnUnsavedCard_data() {
    QTest::addColumn<QString>("control");  // a menu entry or a picture button
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("card");  // full, short (hole 5 missing), total, none
    QTest::addColumn<bool>("yes");
    const QList<QPair<QString, QString>> controls = {
        {"mnuSelectFile", "tfil"}, {"mnuAddEdit", "jadd"}, {"mnuDefaults", "dflt"}, {"mnuCourses", "tcrs"},
        {"mnuSave", "bkup"},       {"mnuRestore", "bkup"}, {"cmd5", "tfil"},        {"cmd8", "jadd"},
        {"cmd6", "tcrs"},          {"cmd7", "dflt"},       {"cmd10", "bkup"},
    };
    for (const auto& [control, screen] : controls) {
        const QByteArray c = control.toLatin1();
        QTest::newRow(c + ": Yes saves") << control << screen << "full" << true;
        QTest::newRow(c + ": a refused save keeps the card") << control << screen << "short" << true;
        QTest::newRow(c + ": No discards") << control << screen << "full" << false;
        QTest::newRow(c + ": nothing typed, nothing asked") << control << screen << "none" << true;
    }
    // The box being typed in counts as left, as on the way to Save.
    QTest::newRow("mnuAddEdit: a typed total") << "mnuAddEdit"
                                               << "jadd"
                                               << "total" << true;
    QTest::newRow("cmd8: a typed total") << "cmd8"
                                         << "jadd"
                                         << "total" << true;
}

// Types a card of the row's kind, queues one answer for the one expected question and then uses
// the control. find<QAction> gives null for a picture button, which is then clicked.
void ScoreEntryScreenTest::openingAScreenSettlesAnUnsavedCard() {
    QFETCH(QString, control);
    QFETCH(QString, screen);
    QFETCH(QString, card);
    QFETCH(bool, yes);
    Scor s;
    QVERIFY(s.ready());
    const std::string before = fileBytes(s.f.folder.path() / "LEAGUE.REC");
    s.pick("BAKER");  // course handicap 13
    if (card == "full") {
        for (int h : kSampleRound) s.type(QString::number(h));
    } else if (card == "short") {
        // Only holes 1 to 4 are typed, so hole 5 (index 4) is the first empty one in the front
        // nine.
        for (int h = 0; h < 4; ++h) s.type(QString::number(kSampleRound[h]));
    } else if (card == "total") {
        s.find<QLineEdit>("text3")->setFocus();
        s.type("85");
    }
    const int beeps = s.f.dialogs.beeps;
    s.f.dialogs.answers = {yes ? Dialogs::Answer::Yes : Dialogs::Answer::No};
    if (auto* action = s.find<QAction>(control))
        action->trigger();
    else
        QTest::mouseClick(s.find(control), Qt::LeftButton);

    if (card == "none") {
        QVERIFY(s.f.dialogs.messages.empty());
    } else {
        QCOMPARE(s.f.dialogs.messages.size(), size_t(1));
        const auto& m = s.f.dialogs.messages[0];
        QCOMPARE(QString::fromStdString(m.text), QStringLiteral("Save Before Clearing?)"));
        QCOMPARE(m.icon, Dialogs::Icon::Question);
        QCOMPARE(m.buttons, Dialogs::Buttons::YesNo);
        QCOMPARE(QString::fromStdString(m.title), QStringLiteral("Attention"));
    }
    bool opened = false;
    // Any visible top-level widget with the screen's name counts as opened.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == screen && w->isVisible()) opened = true;
    // Read after the control, so it holds whatever the question's answer saved.
    const PlayerRecord stored = s.stored(2);
    if (card == "short") {
        // Refused as Save refuses it: a beep, the focus on the empty hole,
        // the card still there and the screen not opened.
        QCOMPARE(s.f.dialogs.beeps, beeps + 1);
        QVERIFY(!opened);
        QCOMPARE(QApplication::focusWidget(), s.hole(4));
        QCOMPARE(s.hole(3)->text(), QString::number(kSampleRound[3]));
        QCOMPARE(s.find<QLabel>("SSPanel1_4")->text(), QStringLiteral("BAKER SUE"));
        QCOMPARE(fileBytes(s.f.folder.path() / "LEAGUE.REC"), before);
    } else {
        QVERIFY(opened);
        if (card != "none") {
            // Saved or discarded: the card is gone from the main window.
            QCOMPARE(s.hole(0)->text(), QString());
            QCOMPARE(s.find<QLineEdit>("text3")->text(), QString());
            QCOMPARE(s.find<QLabel>("SSPanel1_4")->text(), QString());
        }
        if (card == "full" && yes) {
            for (int h = 0; h < 18; ++h) QCOMPARE(int(stored.HoleScores[h]), kSampleRound[h]);
            QVERIFY(stored.Gross > 78 && stored.Gross < 78.1);
        } else if (card == "total") {
            QCOMPARE(stored.Gross, 85.0);
            // A typed total of 85 less Baker's handicap of 13 stores a net of 72.
            QCOMPARE(stored.Net, 72.0);
        } else {
            // After No, or with nothing typed, the file is unchanged byte for byte.
            QCOMPARE(fileBytes(s.f.folder.path() / "LEAGUE.REC"), before);
        }
    }
    endex(s.f.ctx);
    // Widgets released with deleteLater are destroyed now, so the screens opened by this row are
    // gone before the next row starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ScoreEntryScreenTest::aRefusedSaveKeepsTheCardOnAnotherPickOrExit() {
    Scor s;
    QVERIFY(s.ready());
    const std::string before = fileBytes(s.f.folder.path() / "LEAGUE.REC");
    s.pick("BAKER");
    for (int h = 0; h < 4; ++h) s.type(QString::number(kSampleRound[h]));
    // Checks that the card, its player, the focus on the empty hole and the selection of BAKER in
    // the list all survived, and that the file is unchanged.
    auto cardStays = [&] {
        QCOMPARE(s.find<QLabel>("SSPanel1_4")->text(), QStringLiteral("BAKER SUE"));
        QCOMPARE(s.hole(3)->text(), QString::number(kSampleRound[3]));
        QCOMPARE(QApplication::focusWidget(), s.hole(4));
        const auto picked = s.find<QListWidget>("List1")->selectedItems();
        QCOMPARE(picked.size(), 1);
        QVERIFY(picked[0]->text().startsWith(QStringLiteral("BAKER")));
        QCOMPARE(fileBytes(s.f.folder.path() / "LEAGUE.REC"), before);
    };

    // Yes, but the nine is incomplete: the card and its player stay.
    s.f.dialogs.answers = {Dialogs::Answer::Yes};
    s.pick("ADAMS");
    QCOMPARE(s.messages(), QStringList{"Save Before Clearing?)"});
    cardStays();

    // "E&xit" asks about the card first, and a refused save ends nothing.
    s.f.dialogs.messages.clear();
    s.f.dialogs.answers = {Dialogs::Answer::Yes};
    s.find<QAction>("mnuExit")->trigger();
    QCOMPARE(s.messages(), QStringList{"Save Before Clearing?)"});
    QCOMPARE(s.f.quits, 0);
    cardStays();

    // No discards the card, then the program asks whether to end.
    s.f.dialogs.messages.clear();
    // The first No discards the card. The second declines "Exit Program?", so the program does not
    // end and the card is no longer marked unsaved.
    s.f.dialogs.answers = {Dialogs::Answer::No, Dialogs::Answer::No};
    s.find<QAction>("mnuExit")->trigger();
    QCOMPARE(s.messages(), (QStringList{"Save Before Clearing?)", "Exit Program?"}));
    QCOMPARE(s.f.quits, 0);
    QCOMPARE(s.hole(0)->text(), QString());
    QVERIFY(!s.window->entry().unsaved);
}

QTEST_MAIN(ScoreEntryScreenTest)
#include "score_entry_screen_test.moc"
#include "support/must.hpp"
