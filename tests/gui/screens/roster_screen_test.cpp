// Drives the real player roster as an organiser does: type players in, pick
// them from the list, change and delete them, and check the competition
// file on disk.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/scoring/handicap.hpp"
#include "gui/screens/roster_screen.hpp"
#include "screen_harness.hpp"
#include "support/cli_twin.hpp"
#include "support/sample_league.hpp"

using namespace teecard;

namespace {

// Adds a record behind the sample league's four, as another visit would have.
void appendPlayer(Workspace& ws, const char* name, float index, int group) {
    // Starts from ws.clrplayer(), so the record holds only what is set below; it is written at
    // playercount() + 1, which puts it behind the sample league's four as record 5.
    ws.clrplayer();
    setText(ws.currentPlayer().Name, name);
    ws.currentPlayer().InPlay = 'Y';
    ws.currentPlayer().CourseNo = 1;
    ws.currentPlayer().Group = static_cast<std::int16_t>(group);
    ws.currentPlayer().HcIndex = index;
    // The course handicap is worked out here for slope 123, the same slope the add test relies on
    // when it expects 15.5 to give 17.
    ws.currentPlayer().CourseHandicap = coursehcpRoster(index, 123);
    must(ws.writeplayer(ws.playercount() + 1));
}

// Harness for the roster screen. The league files are written, and any extra records added, before
// open(), so the screen loads them from disk; `withRound` gives the sample players a scored round.
struct Jadd : ScreenHarness<RosterScreen> {
    explicit Jadd(bool withRound = false, const std::function<void(Workspace&)>& more = {}) {
        writeSampleLeague(f.ws, withRound);
        if (more) more(f.ws);
        open();
    }
    // Each control is found by the screen's object name, so renaming a widget on the screen breaks
    // the finders here.
    QLineEdit* name() { return find<QLineEdit>("Text1"); }
    QLineEdit* index() { return find<QLineEdit>("Text2"); }
    QComboBox* group() { return find<QComboBox>("Combo1"); }
    QComboBox* inPlay() { return find<QComboBox>("Combo3"); }
    QListWidget* list() { return find<QListWidget>("List1"); }
    // Clicks the n-th list entry (0-based) that starts with `text`.
    void pick(const QString& text, int which = 0) {
        // Delegates to the harness with the list's object name; `which` tells apart entries whose
        // text starts the same, as with two players named BAKER SUE.
        ScreenHarness::pick(QStringLiteral("List1"), text, which);
    }
    // Empties a box key by key and types the text.
    void retype(QLineEdit* box, const QString& text) {
        // Pressing End first makes each Backspace delete from the right. The loop stops once the
        // box is empty, so an already empty box gets no key presses before the new text is typed.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        while (!box->text().isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
    // Moves a drop-down list down by `steps` entries with the arrow key.
    void choose(QComboBox* combo, int steps) {
        // No Home key is pressed, so `steps` counts from the entry shown now: the group list opens
        // on " 1", and two steps choose " 3", which is stored as Group 3.
        combo->setFocus();
        for (int i = 0; i < steps; ++i) QTest::keyClick(combo, Qt::Key_Down);
    }
    // Reads record `n` (1-based: record 1 is ADAMS JOHN in the sample) back from the competition
    // file, not from the screen's workspace.
    PlayerRecord stored(int n) { return league::storedPlayer(f.folder.path(), n); }
    // A second Workspace opens the same folder, so the count is what the file holds, whatever the
    // screen keeps in memory.
    int count() {
        Workspace other;
        other.setDataFolder(f.folder.path());
        must(other.opencompetition("LEAGUE.REC"));
        return other.playercount();
    }
    // The whole file as bytes, for checks that nothing at all was written.
    std::string league() { return fileBytes(f.folder.path() / "LEAGUE.REC"); }
    // Entries in the order the list shows them, which is sorted by name, not by record number.
    QStringList names() {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i) out << list()->item(i)->text();
        return out;
    }
};

}  // namespace

// QTest runs each private slot below as its own test; each one builds a fresh Jadd, and with it a
// fresh league.
class RosterScreenTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheSortedPlayers();
    void addsPlayersAsTyped();
    void thirteenthPlayerIsRefused();
    void editRecomputesOnlyForANewCourseHandicap();
    void equalNamesLoadTheEarlierRecord();
    void deleteMovesTheLaterPlayersUp();
    void cancelLeavesTheFileUnchanged();
    void exitAsksOnlyForUnsavedEntries();
    void rightClickOpensItsHelp();
    void sameFilesAsTheCommandLine();
    void keepsOutWhatTheFileCannotHold();
};

void RosterScreenTest::opensWithTheSortedPlayers() {
    // ABBOT AL is record 5, yet it comes first in the list, so the list order comes from the
    // names.
    Jadd s(false, [](Workspace& ws) { appendPlayer(ws, "ABBOT AL", 5, 2); });
    QVERIFY(s.ready());
    QCOMPARE(s.window->objectName(), QStringLiteral("jadd"));
    QCOMPARE(s.window->windowTitle(), QStringLiteral("Add/Edit Player"));
    QCOMPARE(s.names(), (QStringList{"ABBOT AL", "ADAMS JOHN", "BAKER SUE", "CLARK TOM", "DAVIS ANN"}));
    // The drop-down entries carry a leading space (" 1" to " 4", " Yes", " No "), and the
    // comparisons depend on it.
    QCOMPARE(s.group()->count(), 4);
    QCOMPARE(s.group()->currentText(), QStringLiteral(" 1"));
    QCOMPARE(s.group()->itemText(3), QStringLiteral(" 4"));
    QCOMPARE(s.inPlay()->currentText(), QStringLiteral(" Yes"));
    QCOMPARE(s.inPlay()->itemText(1), QStringLiteral(" No "));
    QCOMPARE(s.name()->text(), QString());
    // Opening alone must not count as a change, or Exit would ask to save.
    QVERIFY(!s.window->roster().changed());
    // The object names differ in case ("Command3" but "command4"), and they are looked up exactly
    // as written.
    const char* captions[][2] = {
        {"Command3", "&Add"}, {"command4", "&Edit"}, {"command2", "&Delete"}, {"Command1", "E&xit"}};
    for (auto& c : captions) QCOMPARE(s.find<QPushButton>(c[0])->text(), QString::fromUtf8(c[1]));
    // The access keys reach the boxes through their labels.
    QTest::keyClick(s.window.get(), Qt::Key_H, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), s.index());
    QTest::keyClick(s.window.get(), Qt::Key_Y, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), s.inPlay());
    QTest::keyClick(s.window.get(), Qt::Key_N, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), s.name());
}

void RosterScreenTest::addsPlayersAsTyped() {
    Jadd s;
    QVERIFY(s.ready());
    s.name()->setFocus();
    // Lower-case typing is shown in capitals.
    QTest::keyClicks(s.name(), "evans bob");
    QCOMPARE(s.name()->text(), QStringLiteral("EVANS BOB"));
    QTest::keyClick(s.name(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), s.index());
    QTest::keyClicks(s.index(), "15x.5");  // the letter is refused with a beep
    QCOMPARE(s.index()->text(), QStringLiteral("15.5"));
    QCOMPARE(s.f.dialogs.beeps, 1);
    // Two steps from " 1" choose group 3, and one step from " Yes" chooses " No ", stored as 'N'.
    s.choose(s.group(), 2);
    s.choose(s.inPlay(), 1);
    s.click("Command3");

    PlayerRecord p = s.stored(5);
    QCOMPARE(QString::fromStdString(trimmed(p.Name)), QStringLiteral("EVANS BOB"));
    QCOMPARE(p.HcIndex, 15.5f);
    // The course number is set to 1 for a new player; the handicap, ESC limit and course number
    // are all worked out on Add, not typed.
    QCOMPARE(int(p.CourseHandicap), 17);  // 15.5 on slope 123
    QCOMPARE(int(p.EscLimit), 7);
    QCOMPARE(int(p.Group), 3);
    QCOMPARE(p.InPlay, 'N');
    QCOMPARE(int(p.CourseNo), 1);
    QCOMPARE(s.names(), (QStringList{"ADAMS JOHN", "BAKER SUE", "CLARK TOM", "DAVIS ANN", "EVANS BOB"}));
    QCOMPARE(s.name()->text(), QString());
    QCOMPARE(s.index()->text(), QString());
    QCOMPARE(QApplication::focusWidget(), s.name());

    // A name of 30 characters keeps its first 27; Alt+A adds.
    QTest::keyClicks(s.name(), "abcdefghijklmnopqrstuvwxyzabc");
    // The typed name is 30 characters long. Untrimmed, the stored name holds only the first 27, A
    // to Z and then A.
    QTest::keyClicks(s.name(), "d");
    QTest::keyClick(s.name(), Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(s.count(), 6);  // the access key clicks with a short animation
    p = s.stored(6);
    QCOMPARE(QString::fromStdString(raw(p.Name)), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZA"));
    // An empty index box is stored as 0, and so is the ESC limit.
    QCOMPARE(p.HcIndex, 0.0f);
    QCOMPARE(int(p.EscLimit), 0);
    QVERIFY(s.names().contains("ABCDEFGHIJKLMNOPQRSTUVWXYZA"));

    // An empty name box adds nothing.
    std::string before = s.league();
    // With the name box empty, Add writes nothing and shows no message.
    s.click("Command3");
    QCOMPARE(s.league(), before);
    QVERIFY(s.f.dialogs.messages.empty());
}

void RosterScreenTest::thirteenthPlayerIsRefused() {
    Jadd s;
    QVERIFY(s.ready());
    // Nine Adds, players 5 to 13: the first eight fill the roster to 12, and only the last is
    // refused, with a single message.
    for (int n = 5; n <= 13; ++n) {
        s.name()->setFocus();
        QTest::keyClicks(s.name(), QStringLiteral("player %1").arg(n));
        s.click("Command3");
    }
    QCOMPARE(s.count(), 12);
    QCOMPARE(s.list()->count(), 12);
    QVERIFY(!s.names().contains("PLAYER 13"));
    QCOMPARE(s.f.dialogs.messages.size(), size_t(1));
    const auto& m = s.f.dialogs.messages[0];
    QCOMPARE(QString::fromStdString(m.text), QStringLiteral("Maximum Players Reached"));
    QCOMPARE(m.icon, Dialogs::Icon::Warning);
    QCOMPARE(m.buttons, Dialogs::Buttons::Ok);
    QCOMPARE(QString::fromStdString(m.title), QStringLiteral("Attention"));
    // The name box is emptied even after the refusal.
    QCOMPARE(s.name()->text(), QString());
}

void RosterScreenTest::editRecomputesOnlyForANewCourseHandicap() {
    Jadd s(true);  // Adams has a round of 78
    QVERIFY(s.ready());
    const PlayerRecord before = s.stored(1);
    s.pick("ADAMS");
    QCOMPARE(s.name()->text(), QStringLiteral("ADAMS JOHN"));
    QCOMPARE(s.index()->text(), QStringLiteral("8"));
    QCOMPARE(s.group()->currentText(), QStringLiteral(" 1"));
    QCOMPARE(s.inPlay()->currentText(), QStringLiteral(" Yes"));

    // Group and in-play flag only: the round stays as scored.
    s.choose(s.group(), 1);
    s.choose(s.inPlay(), 1);
    s.click("command4");
    PlayerRecord p = s.stored(1);
    QCOMPARE(int(p.Group), 2);
    QCOMPARE(p.InPlay, 'N');
    QCOMPARE(p.CourseHandicap, before.CourseHandicap);
    QCOMPARE(p.NetHoles, before.NetHoles);
    QCOMPARE(p.Net, before.Net);
    QCOMPARE(p.EscLimit, before.EscLimit);
    QCOMPARE(s.name()->text(), QString());
    QCOMPARE(s.list()->count(), 4);

    // A new index with a new course handicap: nets and ESC limit follow.
    s.pick("ADAMS");
    s.retype(s.index(), "20");
    s.click("command4");
    p = s.stored(1);
    QCOMPARE(p.HcIndex, 20.0f);
    QCOMPARE(int(p.CourseHandicap), 22);
    QCOMPARE(p.Net, 78.0 - 22);       // the tie-break fraction goes with the old nets
    QCOMPARE(int(p.NetHoles[3]), 4);  // 6 on the hole rated 1: two strokes
    QCOMPARE(int(p.EscLimit), 8);
    QCOMPARE(p.HoleScores, before.HoleScores);

    // Renaming replaces the entry in the list.
    s.pick("ADAMS");
    s.retype(s.name(), "adams jack");
    s.click("command4");
    QCOMPARE(s.names(), (QStringList{"ADAMS JACK", "BAKER SUE", "CLARK TOM", "DAVIS ANN"}));

    // Edit after typing without a pick changes no record.
    std::string file = s.league();
    // Typed values without a picked player: Edit leaves the file byte for byte as it was and puts
    // the cursor back in the name box.
    s.retype(s.name(), "davis ann");
    s.retype(s.index(), "3");
    s.click("command4");
    QCOMPARE(s.league(), file);
    QCOMPARE(QApplication::focusWidget(), s.name());
}

void RosterScreenTest::equalNamesLoadTheEarlierRecord() {
    Jadd s(false, [](Workspace& ws) { appendPlayer(ws, "BAKER SUE", 30, 4); });
    QVERIFY(s.ready());
    // Whichever of the two BAKER SUE entries is clicked, record 2 (index 12, group 1) is loaded,
    // not record 5 (index 30, group 4); Edit then writes only record 2.
    for (int which : {1, 0}) {
        s.pick("BAKER", which);
        QCOMPARE(s.index()->text(), QStringLiteral("12"));
        QCOMPARE(s.group()->currentText(), QStringLiteral(" 1"));
    }
    s.retype(s.index(), "14");
    s.click("command4");
    QCOMPARE(s.stored(2).HcIndex, 14.0f);
    QCOMPARE(s.stored(5).HcIndex, 30.0f);
}

void RosterScreenTest::deleteMovesTheLaterPlayersUp() {
    Jadd s(false, [](Workspace& ws) { appendPlayer(ws, "EVANS BOB", 15, 3); });
    QVERIFY(s.ready());
    const std::string before = s.league();
    // Deleting CLARK, record 3, moves DAVIS to 3 and EVANS to 4. The file as it was before the
    // delete is kept as scores.bak.
    s.pick("CLARK");
    s.click("command2");
    const auto& m = s.f.dialogs.messages.back();
    QCOMPARE(QString::fromStdString(m.text), QStringLiteral("Player and Games Will Be Purged!"));
    QCOMPARE(m.icon, Dialogs::Icon::Critical);
    QCOMPARE(m.buttons, Dialogs::Buttons::OkCancel);
    QCOMPARE(QString::fromStdString(m.title), QStringLiteral("Warning!"));
    QCOMPARE(s.count(), 4);
    QCOMPARE(QString::fromStdString(trimmed(s.stored(3).Name)), QStringLiteral("DAVIS ANN"));
    QCOMPARE(QString::fromStdString(trimmed(s.stored(4).Name)), QStringLiteral("EVANS BOB"));
    QCOMPARE(int(s.stored(3).CourseNo), 1);
    QCOMPARE(int(s.stored(4).CourseNo), 1);
    QCOMPARE(fileBytes(s.f.folder.path() / "scores.bak"), before);
    QCOMPARE(s.names(), (QStringList{"ADAMS JOHN", "BAKER SUE", "DAVIS ANN", "EVANS BOB"}));
    QCOMPARE(s.name()->text(), QString());
    QCOMPARE(s.index()->text(), QString());
    // Nothing is picked any more: a second Delete, and an Edit, ask for a
    // player and change nothing.
    const std::string after = s.league();
    // Each refusal is popped after it is checked, so the count of two (the delete question and one
    // refusal) holds for both buttons.
    for (const char* button : {"command2", "command4"}) {
        s.click(button);
        QCOMPARE(s.f.dialogs.messages.size(), size_t(2));
        const auto& refusal = s.f.dialogs.messages.back();
        QCOMPARE(QString::fromStdString(refusal.text), QStringLiteral("Select a Player"));
        QCOMPARE(refusal.icon, Dialogs::Icon::Warning);
        QCOMPARE(QString::fromStdString(refusal.title), QStringLiteral("Attention"));
        s.f.dialogs.messages.pop_back();
    }
    QCOMPARE(s.league(), after);
}

void RosterScreenTest::cancelLeavesTheFileUnchanged() {
    Jadd s;
    QVERIFY(s.ready());
    const std::string before = s.league();
    s.pick("CLARK");
    // The harness's scripted answer cancels the delete question. The file stays unchanged, no
    // scores.bak is made, and the pick and the boxes are cleared all the same.
    s.f.dialogs.answers = {Dialogs::Answer::Cancel};
    s.click("command2");
    QCOMPARE(s.f.dialogs.messages.size(), size_t(1));
    QCOMPARE(s.league(), before);
    QVERIFY(!std::filesystem::exists(s.f.folder.path() / "scores.bak"));
    QCOMPARE(s.list()->count(), 4);
    QVERIFY(s.list()->selectedItems().isEmpty());
    QCOMPARE(s.name()->text(), QString());
    QCOMPARE(s.index()->text(), QString());
}

void RosterScreenTest::exitAsksOnlyForUnsavedEntries() {
    Jadd s;
    QVERIFY(s.ready());
    auto& d = s.f.dialogs;
    const std::string before = s.league();

    // A typed name, No: nothing saved, the screen closes.
    s.name()->setFocus();
    QTest::keyClicks(s.name(), "evans");
    d.answers = {Dialogs::Answer::No};
    s.click("Command1");
    QVERIFY(!s.window->isVisible());
    QCOMPARE(d.messages.size(), size_t(1));
    QCOMPARE(QString::fromStdString(d.messages[0].text), QStringLiteral("Save Entries?"));
    QCOMPARE(d.messages[0].icon, Dialogs::Icon::Question);
    QCOMPARE(d.messages[0].buttons, Dialogs::Buttons::YesNo);
    QCOMPARE(QString::fromStdString(d.messages[0].title), QString());
    QCOMPARE(s.league(), before);

    // Open again: the boxes start empty; Yes adds the typed player.
    s.window->show();
    QCOMPARE(s.name()->text(), QString());
    s.name()->setFocus();
    QTest::keyClicks(s.name(), "evans");
    s.click("Command1");
    QCOMPARE(d.messages.size(), size_t(2));
    QCOMPARE(s.count(), 5);
    QCOMPARE(QString::fromStdString(trimmed(s.stored(5).Name)), QStringLiteral("EVANS"));

    // After an Add nothing is asked, even for boxes changed afterwards.
    s.window->show();
    s.name()->setFocus();
    QTest::keyClicks(s.name(), "ford");
    s.click("Command3");
    QTest::keyClicks(s.name(), "grant");
    s.click("Command1");
    QVERIFY(!s.window->isVisible());
    QCOMPARE(d.messages.size(), size_t(2));
    QCOMPARE(s.count(), 6);

    // Esc never asks.
    s.window->show();
    QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
    s.name()->setFocus();
    QTest::keyClicks(s.name(), "hill");
    QTest::keyClick(s.name(), Qt::Key_Escape);
    QVERIFY(!s.window->isVisible());
    QCOMPARE(d.messages.size(), size_t(2));
    QCOMPARE(s.count(), 6);
}

void RosterScreenTest::rightClickOpensItsHelp() {
    Jadd s;
    QVERIFY(s.ready());
    // The click goes to the list's viewport, the widget that receives the list's mouse events.
    // Both this click and the one on the window open topic 160.
    QTest::mouseClick(s.list()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(s.f.help.shownTopic(), 160);
    s.f.help.closeAll();
    QTest::mouseClick(s.window.get(), Qt::RightButton, {}, QPoint(2, 2));
    QCOMPARE(s.f.help.shownTopic(), 160);
    s.f.help.closeAll();
}

void RosterScreenTest::sameFilesAsTheCommandLine() {
    // The same league in two folders: one changed on the screen, one by the
    // command line.
    Jadd s;
    CliTwin other([](Workspace& ws) { writeSampleLeague(ws); });
    QVERIFY(s.ready());
    s.name()->setFocus();
    QTest::keyClicks(s.name(), "evans bob");
    s.retype(s.index(), "15.5");
    s.choose(s.group(), 2);
    s.choose(s.inPlay(), 1);
    s.click("Command3");
    s.pick("BAKER");
    s.retype(s.index(), "10.1");
    s.click("command4");
    s.pick("CLARK");
    s.click("command2");

    // Record numbers are as the command line sees them after each step: BAKER is 2, and CLARK is
    // still 3 when it is deleted.
    const QStringList steps[] = {
        {"player", "add", "--name", "evans bob", "--index", "15.5", "--group", "3", "--in-play", "no"},
        {"player", "edit", "--record", "2", "--index", "10.1"},
        {"player", "delete", "--record", "3"},
    };
    for (const QStringList& step : steps)
        QVERIFY_PARITY(other.run(step + QStringList{"--competition", "league.rec"}));
    QVERIFY_PARITY(
        other.sameFiles(s.f.folder.path(), {"LEAGUE.REC", "scores.bak", "Settings.fpl", "Courses.fpl"}));
    QCOMPARE(s.stored(2).HcIndex, 10.1f);
}

void RosterScreenTest::keepsOutWhatTheFileCannotHold() {
    Jadd s;
    QVERIFY(s.ready());
    const std::string before = s.league();
    s.name()->setFocus();
    QTest::keyClicks(s.name(), "smith ");
    // A letter without a Windows-1252 code is swallowed with a beep...
    QTest::sendKeyEvent(QTest::Click, s.name(), Qt::Key_unknown, QStringLiteral("\u0416"), Qt::NoModifier);
    QCOMPARE(s.name()->text(), QStringLiteral("SMITH "));
    QCOMPARE(s.f.dialogs.beeps, 1);
    // ...and so is one that comes with pasted text.
    QApplication::clipboard()->setText(QStringLiteral("JO\u2603NES \u00c9"));
    s.name()->paste();
    QCOMPARE(s.name()->text(), QStringLiteral("SMITH JONES \u00c9"));
    QCOMPARE(s.f.dialogs.beeps, 2);
    // The screen's roster keeps the name as a UTF-8 string; in the file, É becomes the single byte
    // 0xC9.
    QCOMPARE(s.window->roster().name, std::string("SMITH JONES \u00c9"));

    // An index outside -10.0 to 54.0 is refused with a message; the boxes
    // keep what was typed and the cursor goes to the index.
    QTest::keyClick(s.name(), Qt::Key_Tab);
    QTest::keyClicks(s.index(), "60");
    s.click("Command3");
    QCOMPARE(s.f.dialogs.messages.size(), std::size_t(1));
    QCOMPARE(s.f.dialogs.messages[0].text, std::string("Handicap Index must be between -10.0 and 54.0"));
    QCOMPARE(s.f.dialogs.messages[0].icon, Dialogs::Icon::Warning);
    QVERIFY(s.league() == before);
    QCOMPARE(s.name()->text(), QStringLiteral("SMITH JONES \u00c9"));
    QCOMPARE(s.index()->text(), QStringLiteral("60"));
    QCOMPARE(QApplication::focusWidget(), s.index());
    // One Backspace leaves "6", which Add accepts as record 5 with index 6.
    QTest::keyClick(s.index(), Qt::Key_Backspace);
    s.click("Command3");
    QCOMPARE(s.count(), 5);
    QCOMPARE(trimmed(s.stored(5).Name), std::string("SMITH JONES \xC9"));
    QCOMPARE(s.stored(5).HcIndex, 6.0f);
}

// QTEST_MAIN creates the application object and runs every private slot of the test class.
QTEST_MAIN(RosterScreenTest)
#include "roster_screen_test.moc"
#include "support/must.hpp"
