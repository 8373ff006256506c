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

// `records` players in groups of four, each with a season of 26 games; a
// hostile file has any group, NaN and huge totals, negative and huge hole
// scores and season figures, and a hidden hole out of range.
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
        for (std::size_t g = 0; g < p.SeasonGross.size(); ++g) {
            const auto figure = [&](int base) {
                return static_cast<std::int16_t>(hostile ? std::int16_t(rng()) : base + int(rng() % 20));
            };
            // Hostile: a third of the totals NaN, the rest huge.
            p.SeasonGross[g] = !hostile               ? 70 + double(rng() % 30)
                               : g == 0 && n % 3 == 0 ? std::numeric_limits<double>::quiet_NaN()
                               : g % 5 == 0           ? 1e300
                                                      : double(std::int16_t(rng()));
            p.SeasonNet[g] = hostile ? -p.SeasonGross[g] : p.SeasonGross[g] - p.CourseHandicap;
            p.SeasonCallaway[g] = figure(68);
            p.SeasonHiddenHole[g] = figure(66);
            p.SeasonQuotaGross[g] = figure(20);
            p.SeasonQuotaNet[g] = figure(30);
            p.SeasonGrossTotal += p.SeasonGross[g];
            p.SeasonNetTotal += p.SeasonNet[g];
            p.SeasonCallawayTotal = static_cast<std::int16_t>(p.SeasonCallawayTotal + p.SeasonCallaway[g]);
            p.SeasonHiddenHoleTotal =
                static_cast<std::int16_t>(p.SeasonHiddenHoleTotal + p.SeasonHiddenHole[g]);
            p.SeasonQuotaGrossTotal =
                static_cast<std::int16_t>(p.SeasonQuotaGrossTotal + p.SeasonQuotaGross[g]);
            p.SeasonQuotaNetTotal = static_cast<std::int16_t>(p.SeasonQuotaNetTotal + p.SeasonQuotaNet[g]);
        }
        encode(p, std::span<std::uint8_t, PlayerRecord::Size>(bytes));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    if (!file.flush()) must(Status::failure("Cannot write " + (dir / "LEAGUE.REC").string()));
    return dir;
}

}  // namespace teecard::bench
