// A league of 30,000 players, reported and rendered as the command line does
// it: the printed pages as text against the display grid as text, CSV and
// HTML. Each grid row should cost no more than twice the page row: compare
// the rows of one competition.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench_league.hpp"
#include "core/data/workspace.hpp"
#include "core/results/report_render.hpp"
#include "core/results/reports.hpp"

using namespace teecard;

namespace {

constexpr int kRecords = 30'000;

// One league for every case: writing it takes longer than a report.
struct BigLeague {
    std::filesystem::path dir = bench::league(kRecords, false);
    ~BigLeague() { std::filesystem::remove_all(dir); }
};

const std::filesystem::path& bigLeague() {
    static const BigLeague league;
    return league.dir;
}

enum Rendering { Print, Screen, Csv, Html };

std::string rendered(const ReportOutput& out, Rendering to) {
    switch (to) {
        case Print:
            return printedText(out.printed);
        case Screen:
            return gridText(out.grid);
        case Csv:
            return gridCsv(out.grid);
        case Html:
            return gridHtml(out.grid, "BENCH", "12-13-2026");
    }
    return {};
}

// args: competition (net, individually), rendering.
void BM_BigLeague(benchmark::State& state) {
    Workspace ws;
    bench::must(ws.openfiles(bigLeague()));
    bench::must(ws.loadCompetition("LEAGUE.REC"));
    ws.results() = {static_cast<std::int16_t>(state.range(0)), 2, 1};
    const auto to = static_cast<Rendering>(state.range(1));
    std::size_t bytes = 0;
    for (auto _ : state) {
        ReportOutput out;
        out.target = to == Print ? OutputTarget::Printer : OutputTarget::Display;
        bench::must(runReport(ws, out));
        const std::string text = rendered(out, to);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    ws.closefiles();
}

}  // namespace

// Standard and Callaway; printed text, then screen, CSV and HTML.
BENCHMARK(BM_BigLeague)
    ->ArgNames({"competition", "to"})
    ->ArgsProduct({{1, 2}, {Print, Screen, Csv, Html}})
    ->Unit(benchmark::kMillisecond);
