#pragma once
// The two formats that handicap a player from the round itself: Callaway
// (the worst holes deducted after a double-par cap) and the hidden holes
// (strokes over par on six chosen holes, multiplied).

#include <array>
#include <cstdint>

#include "core/data/records.hpp"
#include "core/results/player_snapshot.hpp"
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

// One player's Callaway figures put into his record: zeros when `ranked` is
// false. The report and the close of a round both go through it.
void setCallawayFigures(PlayerRecord& player, const std::array<std::int16_t, 18>& pars, bool ranked);
// The same for HiddenHoleHcp and HiddenHoleNet.
void setHiddenHoleFigures(PlayerRecord& player, const std::array<std::int16_t, 18>& pars,
                          const SettingsRecord& settings, bool ranked);

// callaway: puts the Callaway figures into every player (zeros for a player
// not ranked), played on `pars`, and appends the ranked players to
// `ranking` in ascending CallawayNet. The report stores them afterwards.
void callaway(PlayerSnapshot& players, const std::array<std::int16_t, 18>& pars, RankingList& ranking);
// hiddenhole: the same for HiddenHoleHcp and HiddenHoleNet, with the hidden
// holes and multiplier of the settings.
void hiddenhole(PlayerSnapshot& players, const std::array<std::int16_t, 18>& pars,
                const SettingsRecord& settings, RankingList& ranking);

}  // namespace teecard
