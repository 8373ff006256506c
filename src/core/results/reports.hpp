#pragma once
// Which report the results selection runs, and running it.

#include "core/data/status.hpp"
#include "core/data/workspace.hpp"
#include "core/results/report_output.hpp"

namespace teecard {

enum class ReportKind {
    None,                 // no report for the combination
    Individual,           // indresults
    GroupTotals,          // grptotals (Standard group totals, Best Ball)
    AdjustedGroupTotals,  // grpadjtotals (Callaway, Hidden Hole)
    Skins,
    QuotaIndividual,
    QuotaGroups,
    MatchPlay,
    MultipleRounds,
};

// The dispatch table: by CompetitionType and GroupMethod.
ReportKind reportFor(const ResultsSelection& selection);
// Whether this program has the report yet.
bool reportAvailable(ReportKind kind);

// Runs the report the workspace's selection asks for into `out` (whose
// target and date the caller sets). A competition file without records
// produces nothing. Returns the first failure of a file write.
Status runReport(Workspace& ws, ReportOutput& out);

}  // namespace teecard
