#pragma once
// The season table: the players ranked by their season totals, each with
// the figures of his games on paper.

#include "core/data/status.hpp"
#include "core/results/report_run.hpp"

namespace teecard {

// Standard, Callaway, Quota Points and Hidden Hole over the season. Callaway
// and Hidden Hole first work out and store the current round's figures, and
// always rank by their net totals.
Status seasonReport(ReportRun& run);

}  // namespace teecard
