#pragma once
// What every report is made of: its row of the report table (the
// selections that reach it, its words, its headings, its run function) and,
// while it runs, the players it read and the start and end all reports share.

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/status.hpp"
#include "core/data/workspace.hpp"
#include "core/results/player_snapshot.hpp"
#include "core/results/report_choice.hpp"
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

// A set of group methods, one bit each.
using Groupings = std::uint8_t;
constexpr Groupings only(Grouping g) { return static_cast<Groupings>(1u << (static_cast<int>(g) - 1)); }
inline constexpr Groupings kEveryGrouping = 0b1111;

// One selection (a competition with some group methods) that reaches a
// report, and the words the report then shows.
struct ReportWords {
    Competition competition;
    Groupings groupings;
    const char* caption;  // the display screen's caption after the sort word
    const char* title;    // the title line after the club's title, in capitals on paper
};

struct ReportRun;
using RunReport = Status (*)(ReportRun&);

struct ReportRow {
    ReportKind kind;
    const char* name;  // the report as the organiser calls it
    std::vector<ReportWords> reaches;
    // The printed title line: `lead`, the title and the words, `gap`, the date.
    const char* lead;
    const char* gap;
    std::vector<std::string> paperHeadings;  // under the title line, in bold
    GridHeadings gridHeadings;
    RunReport run;
    // Over a competition file without players it beeps (the others just
    // produce nothing).
    bool beepsWithoutPlayers = false;
};

// The printed title line (Windows-1252) for the organiser's title.
std::string titleLine(const std::string& title, const ReportRow& row, const ReportWords& words,
                      const Date& date);
// The display screen's caption.
std::string captionText(Sort sort, const ReportWords& words);

// One run of a report over the workspace.
struct ReportRun {
    Workspace& ws;
    ReportOutput& out;
    const ReportRow& row;
    const ReportWords& words;
    PlayerSnapshot& players;  // read at the start; a format puts its figures in
    Competition competition;
    Sort sort;
    Grouping grouping;

    bool printer() const { return out.target == OutputTarget::Printer; }
    bool gross() const { return sort == Sort::Gross; }

    // Stores the players' figures as one change. When that could not open
    // the data files again the report must stop with the failure: nothing
    // more may be read or written.
    Status store();
    bool filesOpen() const;

    // The start of every report: on paper the title line and the row's
    // headings in bold, on screen a fresh grid with the caption and the
    // row's headings.
    void begin();
    // The end: the printed document is finished.
    void finish();
};

}  // namespace teecard
