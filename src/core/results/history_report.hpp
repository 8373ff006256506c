#pragma once
// The scores editor's printout: for each player his handicap line, the
// differentials of his twenty recorded rounds by date and, with statistics
// on, the fairways, sand saves, greens and putts of every round.

#include "core/data/conv.hpp"
#include "core/data/status.hpp"
#include "core/results/report_output.hpp"

namespace teecard {

class Workspace;

// The printout of player record `record`, or of every record in file order
// when `record` is 0, dated `date`. A player without a recorded round is
// left out. Stops at a read that fails, with what was printed so far.
[[nodiscard]] Status historyPrintout(Workspace& ws, int record, const Date& date, PrintedReport& out);

}  // namespace teecard
