// The display screen filling its grid from a report of 30,000 players, and
// the event loop laying the grid out and painting it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>

#include "bench_league.hpp"
#include "core/models/dialogs.hpp"
#include "core/results/reports.hpp"
#include "gui/results/display_screen.hpp"
#include "gui/widgets/app_context.hpp"
#include "gui/widgets/help_viewer.hpp"

using namespace teecard;

namespace {

// The grid of Standard net, individually (competition 1), or of Callaway (2).
ResultsGrid bigGrid(std::int16_t competition) {
    const auto dir = bench::league(30'000, false);
    Workspace ws;
    bench::must(ws.openfiles(dir));
    bench::must(ws.loadCompetition("LEAGUE.REC"));
    ws.results() = {competition, 2, 1};
    ReportOutput out;
    bench::must(runReport(ws, out));
    ws.closefiles();
    std::filesystem::remove_all(dir);
    return out.grid;
}

void BM_DisplayScreen(benchmark::State& state) {
    const ResultsGrid grid = bigGrid(static_cast<std::int16_t>(state.range(0)));
    Workspace ws;
    ScriptedDialogs dialogs;
    HelpViewer help(QString(), dialogs);
    AppContext ctx(ws, dialogs, help, [] {});
    DisplayScreen screen(ctx);
    for (auto _ : state) {
        screen.showReport(grid);
        screen.show();
        QCoreApplication::processEvents();
    }
}

}  // namespace

BENCHMARK(BM_DisplayScreen)->ArgName("competition")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // No desktop is needed to lay out and paint the grid.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
