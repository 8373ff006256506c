// Every results report over a league of twelve and over a damaged file of
// 2,000 records (any group, NaN and huge totals, negative and huge hole
// scores) that the reports must get through.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <random>

#include "core/data/workspace.hpp"
#include "core/results/reports.hpp"

using namespace teecard;

namespace {

void must(const Status& s) {
    if (!s) {
        std::fprintf(stderr, "%s\n", s.message.c_str());
        std::abort();
    }
}

// A data folder holding LEAGUE.REC with `records` players on course 1.
std::filesystem::path league(int records, bool hostile) {
    auto dir = std::filesystem::temp_directory_path() /
               ("teecard-bench-reports-" + std::to_string(records) + (hostile ? "-hostile" : ""));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Workspace ws;
    must(ws.openfiles(dir));
    CourseRecord& c = ws.currentCourse();
    setText(c.CourseName, "BENCH");
    c.Pars = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5};
    must(ws.writecourse(1));
    ws.settings().HiddenHoles = {2, 5, 8, 11, 14, hostile ? std::int16_t(40) : std::int16_t(17)};
    ws.settings().HhMultiplier = 2.5f;
    must(ws.writesettings());
    must(ws.opencompetition("LEAGUE.REC"));
    std::mt19937 rng(7);
    for (int n = 1; n <= records; ++n) {
        PlayerRecord& p = ws.currentPlayer();
        p = emptyPlayer();
        setText(p.Name, "PLAYER " + std::to_string(n));
        p.CourseNo = 1;
        p.InPlay = 'Y';
        p.Group = static_cast<std::int16_t>(hostile ? std::int16_t(rng()) : 1 + (n - 1) / 4);
        p.CourseHandicap = static_cast<std::int16_t>(rng() % 20);
        double gross = 0;
        for (auto& h : p.HoleScores) {
            h = static_cast<std::int16_t>(hostile ? std::int16_t(rng()) : 3 + rng() % 5);
            gross += h;
        }
        p.Gross = hostile && n % 3 == 0 ? std::numeric_limits<double>::quiet_NaN() : hostile ? 1e300 : gross;
        p.Net = hostile ? -1e300 : gross - p.CourseHandicap;
        must(ws.writeplayer(n));
    }
    return dir;
}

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
    // Standard, Callaway and Hidden Hole, individually, within groups and as
    // group totals; Best Ball.
    const std::vector<std::pair<int, int>> kinds = {{1, 1}, {1, 3}, {1, 2}, {2, 1}, {2, 3},
                                                    {2, 2}, {5, 1}, {5, 2}, {6, 2}};
    for (auto [records, hostile] : {std::pair{12, 0}, std::pair{2000, 1}})
        for (auto [competition, group] : kinds)
            for (int sort : {1, 2})
                for (int printed : {0, 1}) b->Args({records, hostile, competition, group, sort, printed});
}

}  // namespace

BENCHMARK(BM_Report)->Apply(reportArgs)->Unit(benchmark::kMillisecond);
