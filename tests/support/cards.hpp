#pragma once
// Leagues of scored cards for the results tests: the HILLSIDE course, and
// each player's holes stored with the gross and the net holes and net the
// score entry gives them; then a report over the folder as the results
// selection runs it.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/results/reports.hpp"
#include "core/scoring/handicap.hpp"
#include "support/league.hpp"
#include "support/record_bytes.hpp"

namespace cards {

using Holes = std::array<std::int16_t, 18>;

struct Card {
    std::string name;
    std::int16_t group;
    char inPlay;
    std::int16_t handicap;
    Holes holes;
};

inline const league::Course kHillside{"HILLSIDE",   league::kPars,   league::kHcpHoles,
                                      {35, 36, 71}, {120, 125, 123}, 72};

inline void writeCards(const std::filesystem::path& dir, const std::vector<Card>& cards) {
    std::vector<league::Player> players;
    for (const Card& c : cards) players.push_back({c.name, 1, 0, c.handicap, c.group, c.inPlay});
    std::size_t i = 0;
    league::writeFolder(dir, {kHillside}, players, [&](teecard::PlayerRecord& r) {
        const Card& c = cards[i++];
        r.HoleScores = c.holes;
        r.Gross = 0;
        for (std::int16_t s : c.holes) r.Gross += s;
        teecard::rerankRecord(r, league::courseRecord(kHillside));
    });
}

// Record n of the folder's LEAGUE.REC holds a card handed in by its total
// alone (gross and net), without hole scores.
inline void totalOnly(const std::filesystem::path& dir, std::size_t n, double total) {
    changeRecordAt<teecard::PlayerRecord>(dir / "LEAGUE.REC", n, [&](teecard::PlayerRecord& r) {
        r.Gross = total;
        r.Net = total;
    });
}

// The report the selection asks for over the folder's LEAGUE.REC, dated
// 07-04-2026.
inline teecard::ReportOutput report(const std::filesystem::path& dir, teecard::ResultsSelection selection,
                                    teecard::OutputTarget target) {
    teecard::Workspace ws;
    must(ws.openfiles(dir));
    must(ws.loadCompetition("LEAGUE.REC"));
    ws.results() = selection;
    teecard::ReportOutput out;
    out.target = target;
    out.date = {2026, 7, 4};
    must(teecard::runReport(ws, out));
    return out;
}

}  // namespace cards
