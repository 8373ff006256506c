// The results selection, as it opens and set for a printed Best Ball, and
// each report on the display screen and on its first printed page (the
// season's over a season behind the sample league).

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QToolButton>
#include <string>

#include <cstdlib>

#include "core/models/dialogs.hpp"
#include "core/models/score_entry.hpp"
#include "core/results/reports.hpp"
#include "gallery.hpp"
#include "gui/results/display_screen.hpp"
#include "gui/results/selection_screen.hpp"
#include "paint/report_painter.hpp"
#include "support/sample_league.hpp"

using namespace teecard;

QWidget* printedPage(const PrintedReport& printed) {
    QImage page(827, 1169, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    const qreal margin = 15 / 25.4 * 100;
    paintPage(painter, QRectF(margin, margin, page.width() - 2 * margin, page.height() - 2 * margin),
              printed.pages().front());
    painter.end();
    auto* label = new QLabel;
    label->setPixmap(QPixmap::fromImage(page));
    label->setFixedSize(page.size());
    label->show();
    return label;
}

namespace {

const GalleryEntry kTsrt("tsrt", [](GuiFixture& f) -> QWidget* {
    auto* w = new SelectionScreen(f.ctx);
    w->show();
    return w;
});

const GalleryEntry kTsrtBestBall("tsrt_bestball_print", [](GuiFixture& f) -> QWidget* {
    auto* w = new SelectionScreen(f.ctx);
    w->show();
    auto* down = w->findChild<QWidget*>("SpinButton1")->findChild<QToolButton*>("down");
    down->click();
    down->click();
    w->findChild<QRadioButton*>("opt1_1")->setChecked(true);
    return w;
});

// Every player of the sample league with a round, as the score entry saves
// it; one of them plays the front nine only and doubles the par of hole 4.
void scoreTheField(Workspace& ws) {
    const std::int16_t rounds[4][18] = {
        {5, 4, 3, 6, 4, 5, 3, 4, 5, 4, 3, 5, 6, 4, 5, 3, 4, 5},
        {5, 5, 4, 6, 5, 4, 3, 5, 6, 5, 4, 4, 6, 5, 5, 3, 5, 6},
        {4, 5, 3, 11, 4, 5, 4, 4, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {6, 5, 4, 7, 5, 5, 4, 5, 6, 5, 4, 5, 7, 5, 6, 4, 5, 6},
    };
    ScriptedDialogs quiet;
    ScoreEntry entry(ws, quiet);
    // The gallery shows these cards: without them it shows nothing true.
    if (!entry.activate().failures.empty()) std::abort();
    for (int p = 0; p < 4; ++p) {
        if (!entry.selectPlayer(p + 1).empty()) std::abort();
        for (int h = 0; h < 18; ++h) {
            entry.holeChanged(h, rounds[p][h] ? std::to_string(rounds[p][h]) : "");
            entry.holeLeft(h);
        }
        if (entry.save().result != ScoreEntry::SaveResult::Saved) std::abort();
    }
    ws.settings().HiddenHoles = {2, 4, 7, 11, 14, 17};
    ws.settings().HhMultiplier = 2.5f;
    ws.settings().SkinsWager = 120;
    ws.settings().SkinsCarry = 'Y';
}

ReportOutput report(GuiFixture& f, ResultsSelection selection, OutputTarget target) {
    scoreTheField(f.ws);
    // The season views need a season behind the round.
    if (selection.GroupMethod == 4) writeSampleSeason(f.ws);
    f.ws.results() = selection;
    ReportOutput out;
    out.target = target;
    out.date = {2026, 7, 4};
    (void)runReport(f.ws, out);
    return out;
}

// Each report of the results selection on the display screen and on paper.
struct ReportShot {
    const char* name;
    ResultsSelection selection;
};
const ReportShot kReports[] = {
    {"standard_gross", {1, 1, 1}},      {"standard_net_groups", {1, 2, 3}}, {"callaway_net", {2, 2, 1}},
    {"hidden_hole_net", {5, 2, 1}},     {"group_totals_gross", {1, 1, 2}},  {"best_ball_net", {6, 2, 2}},
    {"callaway_groups_net", {2, 2, 2}}, {"skins_gross", {3, 1, 1}},         {"skins_groups_net", {3, 2, 3}},
    {"quota_gross", {4, 1, 1}},         {"quota_groups_net", {4, 2, 2}},    {"match_gross", {7, 1, 1}},
    {"match_groups_net", {7, 2, 3}},    {"season_gross", {1, 1, 4}},        {"season_quota_net", {4, 2, 4}},
};

struct ReportGallery {
    ReportGallery() {
        for (const ReportShot& shot : kReports) {
            const ResultsSelection selection = shot.selection;
            galleryScreens().push_back(
                {std::string("disp_") + shot.name, [selection](GuiFixture& f) -> QWidget* {
                     auto* w = new DisplayScreen(f.ctx);
                     w->showReport(report(f, selection, OutputTarget::Display).grid);
                     w->show();
                     return w;
                 }});
            galleryScreens().push_back(
                {std::string("print_") + shot.name, [selection](GuiFixture& f) -> QWidget* {
                     return printedPage(report(f, selection, OutputTarget::Printer).printed);
                 }});
        }
    }
} kReportGallery;

}  // namespace
