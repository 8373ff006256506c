#pragma once
// A data folder with LEAGUE.REC of any size on course 1, for the report
// benchmarks. The records file is written in one go: a write per player
// would make a big league's setup take longer than what it measures.

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <span>
#include <string>

#include "core/data/records.hpp"
#include "core/data/workspace.hpp"

namespace teecard::bench {

// The benchmark's own setup must work; there is nothing to measure otherwise.
inline void must(const Status& s) {
    if (!s) {
        std::fprintf(stderr, "%s\n", s.message.c_str());
        std::abort();
    }
}

// `records` players in groups of four; a hostile file has any group, NaN and
// huge totals, negative and huge hole scores and a hidden hole out of range.
inline std::filesystem::path league(int records, bool hostile) {
    auto dir = std::filesystem::temp_directory_path() /
               ("teecard-bench-reports-" + std::to_string(records) + (hostile ? "-hostile" : ""));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        Workspace ws;
        must(ws.openfiles(dir));
        CourseRecord& c = ws.currentCourse();
        setText(c.CourseName, "BENCH");
        c.Pars = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5};
        must(ws.writecourse(1));
        ws.settings().HiddenHoles = {2, 5, 8, 11, 14, hostile ? std::int16_t(40) : std::int16_t(17)};
        ws.settings().HhMultiplier = 2.5f;
        must(ws.writesettings());
        ws.closefiles();
    }
    std::ofstream file(dir / "LEAGUE.REC", std::ios::binary);
    std::array<std::uint8_t, PlayerRecord::Size> bytes;
    std::mt19937 rng(7);
    for (int n = 1; n <= records; ++n) {
        PlayerRecord p = emptyPlayer();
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
        encode(p, std::span<std::uint8_t, PlayerRecord::Size>(bytes));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    if (!file.flush()) must(Status::failure("Cannot write " + (dir / "LEAGUE.REC").string()));
    return dir;
}

}  // namespace teecard::bench
