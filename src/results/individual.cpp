/*
 * rankscores does nothing; holestats and indresults return success without filling their outputs.
 */
#include "results/individual.hpp"

namespace teecard {

void rankscores(Workspace&, char, RankingList&) {}
Status holestats(Workspace&, HoleCounts&) { return Status::success(); }
Status indresults(Workspace&, ReportOutput&) { return Status::success(); }

}  // namespace teecard
