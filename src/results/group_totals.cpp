/*
 * Both group totals passes return success at once and write nothing to the output.
 */
#include "results/group_totals.hpp"

namespace teecard {

Status grptotals(Workspace&, ReportOutput&) { return Status::success(); }
Status grpadjtotals(Workspace&, ReportOutput&) { return Status::success(); }

}  // namespace teecard
