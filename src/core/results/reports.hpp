#pragma once
// The report table: one row per report, and running the one a selection
// reaches.

#include <span>
#include <string>

#include "core/data/status.hpp"
#include "core/data/workspace.hpp"
#include "core/results/report_output.hpp"
#include "core/results/report_run.hpp"

namespace teecard {

// Every report, in the order of ReportKind (None has no row).
std::span<const ReportRow> reportTable();

// Where a selection leads: the row and the words of the selection that
// reaches it; both null when no report has the combination.
struct ReportChoice {
    const ReportRow* row = nullptr;
    const ReportWords* words = nullptr;
};
ReportChoice chooseReport(const ResultsSelection& selection);

ReportKind reportFor(const ResultsSelection& selection);

// The name of the printed document (also the PDF's title and default file
// name): the report's title line in UTF-8, runs of blanks made one; empty
// when the selection reaches no report.
std::string documentTitle(const SettingsRecord& settings, const ResultsSelection& selection,
                          const Date& date);

// Runs the report the workspace's selection asks for into `out` (whose
// target and date the caller sets), over the players read once at its
// start. A competition file without records produces nothing. Returns the
// first failure; a report stops at a failed read, or when storing its
// figures could not open the data files again.
Status runReport(Workspace& ws, ReportOutput& out);

}  // namespace teecard
