#pragma once
// Match play: every scored player against every other player in play of
// the field (or of his group), hole by hole; the holes he wins over all
// those matches rank him, most first.

#include "core/data/status.hpp"
#include "core/results/player_snapshot.hpp"
#include "core/results/ranking.hpp"
#include "core/results/report_choice.hpp"
#include "core/results/report_run.hpp"

namespace teecard {

// Puts each scored player's holes won into MatchWonGross or MatchWonNet, by
// the sort; within groups both fields are zeroed in every player first and
// opponents come from the player's own group. Appends every scored player
// to `ranking`, most holes first.
void matchplay(PlayerSnapshot& players, Sort sort, bool within, RankingList& ranking);

// The match-play report.
Status matchPlay(ReportRun& run);

}  // namespace teecard
