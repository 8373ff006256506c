#pragma once
// Group reports: the groups ranked by their totals, each listed as its
// members and a summary line.

#include "core/data/status.hpp"
#include "core/data/workspace.hpp"
#include "core/results/report_output.hpp"

namespace teecard {

// grptotals: Standard group totals and Best Ball.
Status grptotals(Workspace& ws, ReportOutput& out);
// grpadjtotals: Callaway and Hidden Hole group totals.
Status grpadjtotals(Workspace& ws, ReportOutput& out);

}  // namespace teecard
