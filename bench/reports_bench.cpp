// Every results report over a league of twelve and over a damaged file of
// 2,000 records (any group, NaN and huge totals, negative and huge hole
// scores and season figures) that the reports must get through.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_league.hpp"
#include "core/data/workspace.hpp"
#include "core/results/match_play.hpp"
#include "core/results/player_snapshot.hpp"
#include "core/results/reports.hpp"

using namespace teecard;

namespace {

using bench::league;
using bench::must;

// args: records, hostile, competition, group method, sort, printed.
void BM_Report(benchmark::State& state) {
    const auto dir = league(static_cast<int>(state.range(0)), state.range(1) != 0);
    Workspace ws;
    must(ws.openfiles(dir));
    must(ws.loadCompetition("LEAGUE.REC"));
    ws.results() = {static_cast<std::int16_t>(state.range(2)), static_cast<std::int16_t>(state.range(4)),
                    static_cast<std::int16_t>(state.range(3))};
    for (auto _ : state) {
        ReportOutput out;
        out.target = state.range(5) ? OutputTarget::Printer : OutputTarget::Display;
        must(runReport(ws, out));
        benchmark::DoNotOptimize(out);
    }
    ws.closefiles();
    std::filesystem::remove_all(dir);
}

void reportArgs(benchmark::internal::Benchmark* b) {
    b->ArgNames({"records", "hostile", "competition", "group", "sort", "printed"});
    // Standard, Callaway, Hidden Hole and Quota Points, individually, within
    // groups, as group totals and over the season; Best Ball; Skins and
    // Match Play individually and within groups.
    const std::vector<std::pair<int, int>> kinds = {{1, 1}, {1, 3}, {1, 2}, {1, 4}, {2, 1}, {2, 3}, {2, 2},
                                                    {2, 4}, {5, 1}, {5, 2}, {5, 4}, {6, 2}, {3, 1}, {3, 3},
                                                    {4, 1}, {4, 3}, {4, 2}, {4, 4}, {7, 1}, {7, 3}};
    for (auto [records, hostile] : {std::pair{12, 0}, std::pair{2000, 1}})
        for (auto [competition, group] : kinds)
            for (int sort : {1, 2})
                for (int printed : {0, 1}) b->Args({records, hostile, competition, group, sort, printed});
}

// Match play's round robin alone over 2,000 players in play, all with hole
// scores and all in one scope: every player against every other on 18 holes.
void BM_MatchPlayRoundRobin(benchmark::State& state) {
    const auto dir = league(2000, false);
    Workspace ws;
    must(ws.openfiles(dir));
    must(ws.loadCompetition("LEAGUE.REC"));
    PlayerSnapshot players;
    must(players.read(ws));
    for (auto _ : state) {
        RankingList ranking;
        matchplay(players, Sort::Gross, false, ranking);
        benchmark::DoNotOptimize(ranking);
    }
    if (players.record(1).MatchWonGross <= 0) state.SkipWithError("the first player won no hole");
    ws.closefiles();
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_Report)->Apply(reportArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchPlayRoundRobin)->Unit(benchmark::kMillisecond);
