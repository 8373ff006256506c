#pragma once
// Quota points: every hole earns points by how its score compares with par,
// and the players (or the groups) rank by their totals, highest first.

#include <array>
#include <cstdint>

#include "core/data/records.hpp"
#include "core/data/status.hpp"
#include "core/results/player_snapshot.hpp"
#include "core/results/ranking.hpp"
#include "core/results/report_choice.hpp"
#include "core/results/report_run.hpp"

namespace teecard {

// The points of one hole scored `value` on a hole of par `par`, by the
// allowances (double bogey first); an allowance of 0 takes its default,
// but for the double bogey.
int quotaPoints(int value, int par, const std::array<std::int16_t, 6>& allowances);

// The points of a round's 18 hole values (gross or net).
std::int16_t roundQuotaPoints(const std::array<std::int16_t, 18>& holes,
                              const std::array<std::int16_t, 18>& pars,
                              const std::array<std::int16_t, 6>& allowances);

// The points calculation: zeroes QuotaPointsGross and QuotaPointsNet in
// every player, fills the sort's one for every player in play with a
// gross, and appends those players to `ranking`, highest points first.
void quotapoints(PlayerSnapshot& players, const std::array<std::int16_t, 18>& pars,
                 const std::array<std::int16_t, 6>& allowances, Sort sort, RankingList& ranking);

// The individual and within-groups report.
Status quotaIndividual(ReportRun& run);
// The group-totals report.
Status quotaGroupTotals(ReportRun& run);

}  // namespace teecard
