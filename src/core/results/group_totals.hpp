#pragma once
// Group reports: the groups ranked by their totals, each listed as its
// members and a summary line.

#include "core/data/status.hpp"
#include "core/results/report_run.hpp"

namespace teecard {

// grptotals: Standard group totals and Best Ball.
Status grptotals(ReportRun& run);
// grpadjtotals: Callaway and Hidden Hole group totals.
Status grpadjtotals(ReportRun& run);

}  // namespace teecard
