// The results selection running the real reports on the sample league: to
// the display, through the printer back end to a PDF, and with the same
// files as the command line.

#include <QFile>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>

#include "core/models/score_entry.hpp"
#include "core/results/reports.hpp"
#include "gui/results/display_screen.hpp"
#include "gui/results/report_printer.hpp"
#include "results/selection_fixture.hpp"
#include "support/cli_twin.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

class RealReportsTest : public QObject {
    Q_OBJECT

private slots:
    void realLeagueOnTheDisplay();
    void sameFilesAsTheCommandLine();
    void skinsQuotaAndMatchSameFilesAsTheCommandLine();
    void everyReportToTheDisplayAndToPdf();
};

void RealReportsTest::realLeagueOnTheDisplay() {
    Tsrt t('N', true);
    QVERIFY(t.ready());
    t.go();
    QVERIFY(t.f.dialogs.messages.empty());
    QCOMPARE(t.f.dialogs.beeps, 0);
    QVERIFY(t.window->display());
    DisplayScreen* disp = t.window->display();
    QVERIFY(disp->isVisible());
    QTableWidget* grid = disp->grid();
    QVERIFY(!grid->findItems(QStringLiteral("ADAMS"), Qt::MatchContains).isEmpty() || grid->rowCount() == 17);
    disp->close();
    QVERIFY(t.window->isVisible());
}

// A printed Callaway report stores the players' Callaway values and the hole
// averages; the command line leaves the same bytes.
void RealReportsTest::sameFilesAsTheCommandLine() {
    Tsrt t('Y', true);  // the settings as stored, which the report writes back
    CliTwin other([](Workspace& ws) { writeSampleLeague(ws, true); });
    QVERIFY(t.ready());
    t.window->setReportPrinter([](QWidget*, const PrintedReport&, Dialogs&, const QString&,
                                  const std::filesystem::path&) { return true; });
    t.arrow("SpinButton1", true);
    QTest::mouseClick(t.find("opt1_1"), Qt::LeftButton, {}, QPoint(6, 8));
    t.go();
    QVERIFY(t.f.dialogs.messages.empty());
    QVERIFY_PARITY(
        other.run({"report", "--competition", "LEAGUE.REC", "--format", "callaway", "--to", "print"}));
    QVERIFY_PARITY(other.sameFiles(t.f.folder.path(), {"LEAGUE.REC", "Settings.fpl", "Courses.fpl"}));
    QVERIFY(t.f.ws.playerRecord(1)->CallawayHcp != 0);
}

namespace {

// Cards for BAKER, CLARK and DAVIS beside ADAMS's, and a skins wager shared
// by carry-over, so that both groups win skins and everybody plays matches.
void stakedRound(Workspace& ws) {
    ws.settings().SkinsWager = 100;
    ws.settings().SkinsAverage = 'N';
    ws.settings().SkinsCarry = 'Y';
    must(ws.writesettings());
    const int cards[3][18] = {{4, 5, 3, 5, 5, 4, 4, 4, 6, 5, 3, 4, 6, 5, 4, 3, 5, 4},
                              {5, 4, 4, 5, 4, 6, 3, 5, 5, 4, 4, 6, 5, 4, 5, 4, 4, 5},
                              {6, 5, 3, 7, 4, 5, 4, 5, 4, 5, 3, 5, 5, 5, 6, 3, 5, 6}};
    ScriptedDialogs quiet;
    ScoreEntry entry(ws, quiet);
    Failures steps = entry.activate().failures;
    for (int n = 2; n <= 4; ++n) {
        steps.add(entry.selectPlayer(n));
        for (int h = 0; h < 18; ++h) {
            entry.holeChanged(h, std::to_string(cards[n - 2][h]));
            entry.holeLeft(h);
        }
        if (entry.save().result != ScoreEntry::SaveResult::Saved)
            steps.add(Status::failure("saving card " + std::to_string(n)));
    }
    for (const Status& s : steps.list()) must(s);
}

}  // namespace

// Skins within groups, quota points as group totals and match play, one
// after the other, store the same figures as the command line.
void RealReportsTest::skinsQuotaAndMatchSameFilesAsTheCommandLine() {
    Tsrt t('Y', true);
    stakedRound(t.f.ws);
    CliTwin other([](Workspace& ws) {
        writeSampleLeague(ws, true);
        stakedRound(ws);
    });
    QVERIFY(t.ready());
    struct Run {
        int competitionSteps;  // presses of the competition row's up arrow; down when negative
        int sort, group;
        QStringList panels, cli;
    };
    // Match Play is one step down from Standard: the way up passes Best
    // Ball, which sets group totals.
    for (const Run& r :
         {Run{2,
              2,
              3,
              {"Skins", "Net", "Within Groups"},
              {"--format", "skins", "--sort", "net", "--group", "within"}},
          Run{3, 1, 2, {"Quota Points", "Gross", "Group Totals"}, {"--format", "quota", "--group", "totals"}},
          Run{-1, 2, 1, {"Match Play", "Net", "Individual"}, {"--format", "match", "--sort", "net"}}}) {
        t.window->close();
        t.window->show();  // Standard, Gross, Individual
        for (int k = 0; k < std::abs(r.competitionSteps); ++k) t.arrow("SpinButton1", r.competitionSteps > 0);
        for (int k = 1; k < r.sort; ++k) t.arrow("SpinButton2", true);
        for (int k = 1; k < r.group; ++k) t.arrow("SpinButton3", true);
        QCOMPARE(t.panels(), r.panels);
        t.go();
        QVERIFY2(t.window->display() && t.window->display()->isVisible(), qPrintable(r.cli.join(' ')));
        t.window->display()->close();
        QVERIFY_PARITY(other.run(QStringList{"report", "--competition", "LEAGUE.REC"} + r.cli));
    }
    QVERIFY(t.f.dialogs.messages.empty());
    QVERIFY_PARITY(other.sameFiles(t.f.folder.path(), {"LEAGUE.REC", "Settings.fpl", "Courses.fpl"}));
    float skins = 0;
    for (int n = 1; n <= 4; ++n) {
        const Result<PlayerRecord> p = t.f.ws.playerRecord(n);
        QVERIFY(p);
        skins += p->SkinsWon;
    }
    QVERIFY(skins > 199 && skins < 201);  // two groups' wagers, cents aside
    QVERIFY(t.f.ws.playerRecord(1)->QuotaPointsGross > 0);
    QVERIFY(t.f.ws.playerRecord(2)->MatchWonNet > 0);
}

// Every combination the selection sends to a report, set with the arrows, runs to the display and through the
// printer back end to a PDF.
void RealReportsTest::everyReportToTheDisplayAndToPdf() {
    Tsrt t('N', true);
    writeSampleSeason(t.f.ws);
    QVERIFY(t.ready());
    TempFolder out;
    int reports = 0;
    for (int competition = 1; competition <= 7; ++competition) {
        for (int group = 1; group <= 4; ++group) {
            for (int sort = 1; sort <= 2; ++sort) {
                t.window->close();
                t.window->show();  // the defaults again: Standard, Gross, Individual
                for (int k = 1; k < competition; ++k) t.arrow("SpinButton1", true);
                if (sort == 2) t.arrow("SpinButton2", true);
                if (competition != 6)
                    for (int k = 1; k < group; ++k) t.arrow("SpinButton3", true);
                if (reportFor(t.f.ws.results()) == ReportKind::None) continue;
                const std::string what = t.panels().join(", ").toStdString();
                t.go();
                QVERIFY2(t.window->display() && t.window->display()->isVisible(), what.c_str());
                QVERIFY2(t.window->display()->windowTitle().startsWith(sort == 1 ? QStringLiteral("Gross ")
                                                                                 : QStringLiteral("Net ")),
                         what.c_str());
                const QTableWidgetItem* first = t.window->display()->grid()->item(0, 2);
                // The one scored player cannot beat the players in play without a score.
                if (competition != 7) QVERIFY2(first && !first->text().trimmed().isEmpty(), what.c_str());
                t.window->display()->close();

                const QString pdf = q(out.path() / ("report" + std::to_string(++reports) + ".pdf"));
                setPrintTargetForTests(pdf);
                QTest::mouseClick(t.find("opt1_1"), Qt::LeftButton, {}, QPoint(6, 8));
                t.go();
                setPrintTargetForTests({});
                QFile file(pdf);
                QVERIFY2(file.open(QIODevice::ReadOnly) && file.read(4) == "%PDF", what.c_str());
                QVERIFY2(t.window->isVisible(), what.c_str());
            }
        }
    }
    // The sample settings set no hidden hole: each Hidden Hole run, to the
    // display and to the PDF, warns once and nothing else is said.
    QCOMPARE(t.f.dialogs.messages.size(), std::size_t(2 * 4 * 2));
    for (const ScriptedDialogs::Message& m : t.f.dialogs.messages)
        QCOMPARE(m.text, std::string(kNoHiddenHolesMessage));
    // Every format by all four group methods but Match Play by two; each
    // gross and net.
    QCOMPARE(reports, 2 * (6 * 4 + 2));
}

QTEST_MAIN(RealReportsTest)
#include "real_reports_test.moc"
