#pragma once
// The two formats that handicap a player from the round itself: Callaway
// (the worst holes deducted after a double-par cap) and the hidden holes
// (strokes over par on six chosen holes, multiplied).

#include <array>
#include <cstdint>

#include "core/data/records.hpp"
#include "core/data/status.hpp"
#include "core/data/workspace.hpp"
#include "core/results/ranking.hpp"

namespace teecard {

// One player's Callaway figures.
struct CallawayFigures {
    std::int16_t DoubleParReduction = 0;
    std::int16_t CallawayHcp = 0;
    double CallawayNet = 0;
    float deduction = 0;  // d, before rounding
};
CallawayFigures callawayFor(const std::array<std::int16_t, 18>& holes, double gross,
                            const std::array<std::int16_t, 18>& pars);

// The hidden-hole handicap of one player; a hidden hole outside 1 to 18
// counts nothing.
std::int16_t hiddenHoleHcpFor(const std::array<std::int16_t, 18>& holes,
                              const std::array<std::int16_t, 18>& pars,
                              const std::array<std::int16_t, 6>& hiddenHoles, float multiplier);

// callaway: stores the Callaway figures of every player of the open
// competition file (zeros for a player not ranked) against the current
// course, and appends the ranked players to `ranking` in ascending
// CallawayNet. The first failed write is returned; the others go on.
Status callaway(Workspace& ws, RankingList& ranking);
// hiddenhole: the same for HiddenHoleHcp and HiddenHoleNet.
Status hiddenhole(Workspace& ws, RankingList& ranking);

}  // namespace teecard
