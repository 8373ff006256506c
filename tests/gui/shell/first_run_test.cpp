// A new organiser's first start: over the empty player list, the main window
// says where to begin until a competition file is loaded.

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "gui/shell/main_window.hpp"
#include "gui_fixture.hpp"
#include "support/league.hpp"
#include "support/sample_league.hpp"

using namespace teecard;

class FirstRunTest : public QObject {
    Q_OBJECT

private slots:
    void hintLeadsToAFirstCompetition();
};

// Walks the hint through its three states: no course, a course but no competition, then a
// competition loaded. After each change, activate() is called again because the hint is checked
// only after it runs.
void FirstRunTest::hintLeadsToAFirstCompetition() {
    GuiFixture f;
    MainWindow scor(f.ctx);
    f.ctx.mainWindow = &scor;
    scor.show();
    scor.activate();
    auto* hint = scor.findChild<QLabel*>("lblFirstSteps");
    QVERIFY(hint && hint->isVisible());
    QCOMPARE(hint->text(),
             QStringLiteral("No course setting yet:\nSetup > Course Settings\n\n"
                            "Then choose or make a competition file:\nCompetition > Select File"));
    // The menu paths it names are the real ones.
    const QStringList menus = {"&Setup", "&Course Settings", "&Competition", "&Select File"};
    for (const QString& caption : menus) {
        bool found = false;
        // The captions include their & mnemonic, and one matching action anywhere in the window is
        // enough.
        for (QAction* a : scor.findChildren<QAction*>()) found = found || a->text() == caption;
        QVERIFY2(found, qPrintable(caption));
    }

    league::writeCourses(
        f.ws, {{.name = "PINE VALLEY WHITE", .pars = league::kPars, .hcpHoles = league::kHcpHoles}});
    // The recount comes before activate() so the window sees the course just written and drops the
    // course step from the hint.
    f.ws.recountCourses();
    scor.activate();
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(), QStringLiteral("Choose or make a competition file:\nCompetition > Select File"));

    // Once the sample competition is written, the hint is hidden and List1 shows its four players.
    writeSampleLeague(f.ws);
    scor.activate();
    QVERIFY(!hint->isVisible());
    QCOMPARE(scor.findChild<QListWidget*>("List1")->count(), 4);
}

QTEST_MAIN(FirstRunTest)
#include "first_run_test.moc"
