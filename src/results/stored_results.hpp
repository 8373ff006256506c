#pragma once
// The results a format stores in the players' records (Callaway, hidden
// hole, ...) go back into the competition file as one change: every record
// or none, so a full disk or a kill never leaves half a competition with
// this run's values and half with the last run's.

#include <utility>
#include <vector>

#include "data/records.hpp"
#include "data/status.hpp"
#include "data/workspace.hpp"

namespace teecard {

// Record number and new content. Nothing is written when no record's bytes
// change, so running a report again costs no write.
Status storePlayers(Workspace& ws, const std::vector<std::pair<long long, PlayerRecord>>& records,
                    const PlanHook& hook = {});

}  // namespace teecard
