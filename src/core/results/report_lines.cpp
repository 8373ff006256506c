/*
 * Decides whether a player counts, picks the gross, handicap and net a format shows, and writes
 * them to paper or to grid columns 3 to 5.
 */
#include "core/results/report_lines.hpp"

#include <string>

#include "core/data/conv.hpp"

namespace teecard {

// Both conditions must hold: a positive gross alone is not enough without InPlay 'Y'.
bool ranked(const PlayerRecord& p) { return finiteOr0(p.Gross) > 0 && p.InPlay == 'Y'; }

Shown shownFor(const PlayerRecord& p, Competition competition) {
    switch (competition) {
        case Competition::Callaway:
            return {roundedValue(p.Gross), p.CallawayHcp, roundedValue(p.CallawayNet)};
        case Competition::Hidden:
            return {roundedValue(p.Gross), p.HiddenHoleHcp, roundedValue(p.HiddenHoleNet)};
        default:
            return {roundedValue(p.Gross), p.CourseHandicap, roundedValue(p.Net)};
    }
}

// Bold is switched per item, so the runs alternate bold, plain, bold.
void printFigures(PrintedReport& pr, const Shown& v) {
    pr.bold(true);
    pr.text(fmtint(v.gross, 3) + " ");
    pr.bold(false);
    pr.text(fmtint(v.hcp, 2));
    pr.bold(true);
    pr.text(" " + fmtint(v.net, 3));
    pr.endLine();
    pr.bold(false);
}

// Each figure is written with std::to_string, so a 0 appears as "0", where fmtint on paper would
// leave blanks.
void setFigures(ResultsGrid& grid, int row, const Shown& v) {
    grid.set(row, 3, std::to_string(v.gross));
    grid.set(row, 4, std::to_string(v.hcp));
    grid.set(row, 5, std::to_string(v.net));
}

}  // namespace teecard
