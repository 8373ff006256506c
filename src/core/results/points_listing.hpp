#pragma once
// The listing that quota points and match play share: the ranked players
// with at least one point (or hole), numbered over the whole report.

#include "core/results/ranking.hpp"
#include "core/results/report_run.hpp"

namespace teecard {

// The highest group of a player in play; the within-groups listings run
// from group 1 up to it.
int highestGroupInPlay(const PlayerSnapshot& players);

// Lists, in the ranking's order, every entry whose player is in play with
// a key of at least 1: all of them, or within groups those of each group
// from 1 up to the highest in play, an empty row (line) after each group.
void listRanked(ReportRun& run, const RankingList& ranking);

// The whole report once the figures are in the players: stores them, then
// lists the ranking (unless storing left the data files closed).
Status storeAndList(ReportRun& run, const RankingList& ranking);

}  // namespace teecard
