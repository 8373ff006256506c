#pragma once
// The report table: one row per report, and running the one a selection
// reaches.

#include <span>
#include <string>
#include <vector>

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

// Said before a Hidden Hole report when no hidden hole is set; the report
// still runs, every player's hidden-hole handicap 0.
inline constexpr char kNoHiddenHolesMessage[] = "No Hidden Holes Set: Setup > Default Settings";
// The warnings to give, in order, before running the report the selection
// reaches; the report runs after them.
std::vector<std::string> reportWarnings(const ResultsSelection& selection, const SettingsRecord& settings);

// Runs the report the workspace's selection asks for into `out` (whose
// target and date the caller sets), over the players read once at its
// start. A competition file without records produces nothing. Returns the
// first failure; a report stops at a failed read, or when storing its
// figures could not open the data files again.
Status runReport(Workspace& ws, ReportOutput& out);

}  // namespace teecard
