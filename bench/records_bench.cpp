/*
 * Times a player record's encode and decode round trip, and fillplayers over a competition file
 * holding kMaxPlayers named players; any failure while setting up aborts through must.
 */
#include <cstdio>
#include <cstdlib>
// Record coding and file access, the work every screen and report repeats
// for each player.

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>

#include "core/data/records.hpp"
#include "core/data/workspace.hpp"

using namespace teecard;

static void BM_EncodeDecodePlayer(benchmark::State& state) {
    PlayerRecord r = emptyPlayer();
    r.Gross = 85;
    std::array<std::uint8_t, PlayerRecord::Size> buf;
    for (auto _ : state) {
        encode(r, buf);
        // Decoding back into r makes each iteration depend on the previous encode, and
        // DoNotOptimize keeps the pair from being dropped.
        decode(std::span<const std::uint8_t, PlayerRecord::Size>(buf), r);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_EncodeDecodePlayer);

// The benchmark's own setup must work; there is nothing to measure otherwise.
static void must(const Status& s) {
    if (!s) {
        std::fprintf(stderr, "%s\n", s.message.c_str());
        std::abort();
    }
}

static void BM_FillPlayersTwelve(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "teecard-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Workspace ws;
    must(ws.openfiles(dir));
    must(ws.opencompetition("BENCH.REC"));
    // Records 1 to kMaxPlayers are each cleared first, so only their names differ. Only
    // fillplayers inside the loop is timed, and the folder is removed afterwards.
    for (int n = 1; n <= kMaxPlayers; ++n) {
        ws.clrplayer();
        setText(ws.currentPlayer().Name, "PLAYER " + std::to_string(n));
        must(ws.writeplayer(n));
    }
    for (auto _ : state) benchmark::DoNotOptimize(ws.fillplayers());
    ws.closefiles();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FillPlayersTwelve);
