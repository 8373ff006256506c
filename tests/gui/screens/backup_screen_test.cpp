// Drives the backup screen in both modes: choose a place, Continue, answer
// the questions, and check the files on disk.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <map>

#include "gui/screens/backup_screen.hpp"
#include "screen_harness.hpp"
#include "support/folder_files.hpp"
#include "support/sample_league.hpp"

using namespace teecard;
namespace fs = std::filesystem;

namespace {

// Opens the backup screen in either mode, by default over the sample league. The volume source
// reads the volumes member on each call, so a test may fill volumes after the screen is made.
struct Bkup : ScreenHarness<BackupScreen> {
    explicit Bkup(BackupMode mode, bool league = true) {
        if (league) writeSampleLeague(f.ws, true);
        make(mode).setVolumeSource([this] { return volumes; });
        show();
    }
    QRadioButton* option(int k) { return find<QRadioButton>(QStringLiteral("Option%1").arg(k)); }
    // Clicks near the left edge of Other, where its round mark is. It then types the path into
    // whatever has the focus, which opensOnDriveAWithTheHintHidden shows is Text1.
    void chooseOther(const fs::path& folder) {
        QTest::mouseClick(option(3), Qt::LeftButton, {}, QPoint(8, option(3)->height() / 2));
        QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(folder.string()));
    }

    // Empty unless a test fills it.
    std::vector<fs::path> volumes;
};

}  // namespace

class BackupScreenTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnDriveAWithTheHintHidden();
    void backupToATypedFolder();
    void backupToTheFirstRemovableVolume();
    void driveNotMountedAsksToContinue();
    void restoreAsksTwiceThenCopies();
    void cancelledRestoreChangesNothing();
    void noCompetitionFileClosesTheScreen();
    void escClosesAndRightClickShowsHelp();
};

void BackupScreenTest::opensOnDriveAWithTheHintHidden() {
    Bkup b(BackupMode::Backup);
    QVERIFY(b.ready());
    QCOMPARE(b.window->objectName(), QStringLiteral("bkup"));
    QCOMPARE(b.window->windowTitle(), QStringLiteral("Backup Files"));
    QCOMPARE(b.option(1)->text(), QStringLiteral(" A: Drive"));
    QCOMPARE(b.option(2)->text(), QStringLiteral(" B: Drive"));
    QCOMPARE(b.option(3)->text(), QStringLiteral(" Other"));
    QVERIFY(b.option(1)->isChecked());
    auto* hint = b.find<QLabel>("Label1");
    QVERIFY(!hint->isVisible());
    // Choosing Other shows the hint and moves the focus to Text1, and choosing B: hides the hint
    // again.
    QTest::mouseClick(b.option(3), Qt::LeftButton, {}, QPoint(8, 10));
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(), QStringLiteral("Enter as /dir/dir/"));
    QCOMPARE(QApplication::focusWidget(), b.find("Text1"));
    QTest::keyClicks(b.find("Text1"), "/save/a");
    QCOMPARE(b.find<QLineEdit>("Text1")->text(), QStringLiteral("/SAVE/A"));  // capitals
    QTest::mouseClick(b.option(2), Qt::LeftButton, {}, QPoint(8, 10));
    QVERIFY(!hint->isVisible());

    // A second harness with its own fixture, opened in restore mode.
    Bkup r(BackupMode::Restore);
    QCOMPARE(r.window->windowTitle(), QStringLiteral("Restore Files"));
}

void BackupScreenTest::backupToATypedFolder() {
    Bkup b(BackupMode::Backup);
    TempFolder away;
    QVERIFY(b.ready());
    // Taken before the copy, to compare the contents byte for byte.
    const auto data = folderEntries(b.f.folder.path());
    // Typed in capitals; the folder is found under its own spelling.
    b.chooseOther(away.path());
    b.click("Command1");
    QVERIFY(b.f.dialogs.messages.empty());
    // Whole-map compare: the copy holds exactly these three files. The course and settings files
    // are copied under lower-case names with their contents unchanged.
    QCOMPARE(folderEntries(away.path()),
             (std::map<std::string, std::string>{{"courses.fpl", data.at("Courses.fpl")},
                                                 {"settings.fpl", data.at("Settings.fpl")},
                                                 {"LEAGUE.REC", data.at("LEAGUE.REC")}}));
    QVERIFY(b.window->isVisible());  // ready for a second copy
    // The copy leaves the competition open and course 1 current.
    QVERIFY(b.f.ws.competitionOpen());
    QCOMPARE(int(b.f.ws.currentCourseNo()), 1);
}

void BackupScreenTest::backupToTheFirstRemovableVolume() {
    Bkup b(BackupMode::Backup);
    TempFolder stick, card;
    // Two volumes are offered, and B: copies to the second of them, card, while stick stays empty.
    b.volumes = {stick.path(), card.path()};
    QVERIFY(b.ready());
    QTest::mouseClick(b.option(2), Qt::LeftButton, {}, QPoint(8, 10));
    b.click("Command1");
    QCOMPARE(folderEntries(card.path()).size(), std::size_t(3));
    QVERIFY(fs::is_empty(stick.path()));
    // B:'s tip shows the folder it stands for.
    QCOMPARE(b.option(2)->toolTip(), QString::fromStdString(card.path().string()));
}

void BackupScreenTest::driveNotMountedAsksToContinue() {
    Bkup b(BackupMode::Backup);
    QVERIFY(b.ready());
    // No volumes and no folder typed, with A: chosen. The first question is answered Ok and brings
    // the same question again, and Cancel on the second one stops.
    b.f.dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Cancel};
    b.click("Command1");
    QCOMPARE(b.f.dialogs.messages.size(), std::size_t(2));
    for (const auto& m : b.f.dialogs.messages) {
        QCOMPARE(QString::fromStdString(m.text), QStringLiteral("Drive Unavailable! Continue?"));
        QCOMPARE(QString::fromStdString(m.title), QStringLiteral("Teecard"));
        QVERIFY(m.buttons == Dialogs::Buttons::OkCancel);
    }
    QVERIFY(b.window->isVisible());
    // After giving up, the competition and settings files are still open and the busy state is
    // cleared.
    QVERIFY(b.f.ws.competitionOpen() && b.f.ws.settingsOpen());
    QVERIFY(!b.f.dialogs.busyNow);
}

void BackupScreenTest::restoreAsksTwiceThenCopies() {
    Bkup b(BackupMode::Restore);
    TempFolder away;
    {
        std::ofstream(away.path() / "courses.fpl", std::ios::binary)
            << fileBytes(b.f.folder.path() / "Courses.fpl");
        // A settings file that differs from the league's own: 511 bytes of 'N', so ShowTips reads
        // back as 'N'.
        std::ofstream(away.path() / "settings.fpl", std::ios::binary) << std::string(511, 'N');
        std::ofstream(away.path() / "LEAGUE.REC", std::ios::binary)
            << fileBytes(b.f.folder.path() / "LEAGUE.REC");
    }
    QVERIFY(b.ready());
    b.chooseOther(away.path());
    b.click("Command1");
    // Two questions come one after the other, and both get the fixture's answers, as none are set
    // here.
    QCOMPARE(b.f.dialogs.messages.size(), std::size_t(2));
    QCOMPARE(QString::fromStdString(b.f.dialogs.messages[0].text),
             QStringLiteral("This will overprint your current files!"));
    QCOMPARE(QString::fromStdString(b.f.dialogs.messages[1].text), QStringLiteral("Are You Sure?"));
    // The restored settings replaced "Settings.fpl" and were read again.
    QCOMPARE(fileBytes(b.f.folder.path() / "Settings.fpl"), std::string(511, 'N'));
    // The restored file takes the data folder's spelling and no lower-case twin is left behind.
    QVERIFY(!fs::exists(b.f.folder.path() / "settings.fpl"));
    QCOMPARE(b.f.ws.settings().ShowTips, 'N');
    QVERIFY(b.window->isVisible());
}

void BackupScreenTest::cancelledRestoreChangesNothing() {
    Bkup b(BackupMode::Restore);
    TempFolder away;
    for (const char* name : {"courses.fpl", "settings.fpl", "LEAGUE.REC"})
        std::ofstream(away.path() / name, std::ios::binary) << "other";
    const auto data = folderEntries(b.f.folder.path());
    QVERIFY(b.ready());
    b.chooseOther(away.path());
    // Ok to the warning, Cancel to the second question.
    b.f.dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Cancel};
    b.click("Command1");
    QCOMPARE(b.f.dialogs.messages.size(), std::size_t(2));
    QVERIFY(b.f.dialogs.messages[1].icon == Dialogs::Icon::Critical);
    // Cancelling leaves every file in the data folder as it was.
    QCOMPARE(folderEntries(b.f.folder.path()), data);
    QVERIFY(b.window->isVisible());
}

void BackupScreenTest::noCompetitionFileClosesTheScreen() {
    // No league is written, so there is no competition file to copy.
    Bkup b(BackupMode::Backup, false);
    TempFolder away;
    QVERIFY(b.ready());
    b.chooseOther(away.path());
    b.click("Command1");
    QCOMPARE(b.f.dialogs.messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(b.f.dialogs.messages[0].text), QStringLiteral("No Competition File"));
    QVERIFY(b.f.dialogs.messages[0].icon == Dialogs::Icon::Warning);
    // The warning closes the screen and nothing reaches the chosen folder.
    QVERIFY(!b.window->isVisible());
    QVERIFY(fs::is_empty(away.path()));
}

void BackupScreenTest::escClosesAndRightClickShowsHelp() {
    Bkup b(BackupMode::Backup);
    QVERIFY(b.ready());
    // A right-click near the bottom-right corner of the screen's background shows topic 130.
    QTest::mouseClick(b.window.get(), Qt::RightButton, {},
                      QPoint(b.window->width() - 4, b.window->height() - 4));
    QCOMPARE(b.f.help.shownTopic(), 130);
    // Moves help to another topic, so the next check can only pass if the right-click on Text1
    // shows topic 130 again.
    b.f.help.showhelp(10);
    QTest::mouseClick(b.find("Text1"), Qt::RightButton, {}, QPoint(4, 4));
    QCOMPARE(b.f.help.shownTopic(), 130);
    b.f.help.closeAll();
    QVERIFY(b.window->isVisible());
    // Escape pressed on a radio button reaches the screen and closes it with no message.
    QTest::keyClick(b.option(1), Qt::Key_Escape);
    QVERIFY(!b.window->isVisible());
    QVERIFY(b.f.dialogs.messages.empty());
}

QTEST_MAIN(BackupScreenTest)
#include "backup_screen_test.moc"
