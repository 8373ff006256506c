// teecard-cli as a whole process: a report over a league of twelve against
// the cheapest command there is, --version. The report may cost at most 1.5
// times as much: compare the two rows' times.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs teecard-cli as a child process with the program path as argv[0] and its standard output
// sent to /dev/null, so writing the report out is not timed. It returns the raw wait status, which
// is 0 only when the child exited with code 0, and -1 when the spawn itself fails. argv points
// into the strings of the by-value copy args, so args must stay alive and unchanged until
// posix_spawn returns.
int runCli(std::vector<std::string> args) {
    args.insert(args.begin(), TEECARD_CLI);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 1 /*O_WRONLY*/, 0);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, TEECARD_CLI, &actions, nullptr, argv.data(), environ) == 0)
        waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

// Built once, on the first call, so every report case shares one folder. demo fills it, then the
// settings command adds the wager. Either step failing aborts, since there would be nothing to
// measure.
std::filesystem::path demoFolder() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / "teecard-bench-cli";
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        if (runCli({"--data-folder", d.string(), "demo"}) != 0) std::abort();
        // A wager for the skins to share.
        if (runCli({"--data-folder", d.string(), "settings", "set", "skins-wager", "120", "skins-scheme",
                    "carry"}) != 0)
            std::abort();
        return d;
    }();
    return dir;
}

void BM_CliVersion(benchmark::State& state) {
    for (auto _ : state)
        if (runCli({"--version"}) != 0) state.SkipWithError("teecard-cli --version failed");
}

void BM_CliReport(benchmark::State& state) {
    const std::string dir = demoFolder().string();
    // state.range(0) indexes this array, so the 0 to 6 given to ArgsProduct must match its seven
    // entries.
    const char* formats[] = {"standard", "callaway", "hidden", "bestball", "skins", "quota", "match"};
    const std::string format = formats[state.range(0)];
    const std::string to = state.range(1) ? "print" : "screen";
    for (auto _ : state)
        if (runCli({"--data-folder", dir, "report", "--competition", "LEAGUE.REC", "--format", format,
                    "--group", format == "bestball" ? "totals" : "individual", "--to", to}) != 0)
            state.SkipWithError("teecard-cli report failed");
}

}  // namespace

// Real time is measured because the work happens in the child process, not in the benchmark's own
// CPU time.
BENCHMARK(BM_CliVersion)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_CliReport)
    ->ArgNames({"format", "printed"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();
