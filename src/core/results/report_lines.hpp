#pragma once
// What the stroke reports print alike for a player: whether he counts, and
// his gross, handicap and net as the format shows them.

#include "core/data/records.hpp"
#include "core/results/report_choice.hpp"
#include "core/results/report_output.hpp"

namespace teecard {

// A player who counts in a ranking or a group total: in play, with a gross.
bool ranked(const PlayerRecord& p);

struct Shown {
    long long gross, hcp, net;
};
// Callaway and Hidden Hole show their own handicap and net, every other
// format the course handicap and Net.
Shown shownFor(const PlayerRecord& p, Competition competition);

// The end of a printed player line: gross and net in bold under "GRS" and
// "NET", the handicap under "HC" not; then the line ends and bold is off.
void printFigures(PrintedReport& pr, const Shown& v);
// Columns 3, 4 and 5 of a grid row.
void setFigures(ResultsGrid& grid, int row, const Shown& v);

}  // namespace teecard
