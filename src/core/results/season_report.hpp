#pragma once
// The season table: the players ranked over their season, each with the
// figures of his games on paper.

#include "core/data/status.hpp"
#include "core/results/report_run.hpp"

namespace teecard {

// Standard, Callaway, Quota Points and Hidden Hole over the season. Stroke
// figures rank by the average per game played (shown to one decimal, half
// to even; compared exactly), more games first on equal averages, with the
// games played and the average beside the totals; a player with fewer than
// half the games of the most-played player comes after the others, marked
// "*". Quota Points rank by their total, the highest first. Callaway and
// Hidden Hole first work out and store the current round's figures, and
// always rank by their net figures.
Status seasonReport(ReportRun& run);

}  // namespace teecard
