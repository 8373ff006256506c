#pragma once
// Individual stroke results: the players ranked by their totals and listed
// one by one (Standard, Callaway, Hidden Hole; Individual or Within Groups).

#include "core/data/status.hpp"
#include "core/data/workspace.hpp"
#include "core/results/player_snapshot.hpp"
#include "core/results/ranking.hpp"
#include "core/results/report_run.hpp"

namespace teecard {

// rankscores: the ranked players by Gross or Net, ascending.
void rankscores(const PlayerSnapshot& players, Sort key, RankingList& ranking);

struct HoleCounts {
    int pars = 0;
    int birdies = 0;
    int eagles = 0;
};
// holestats: adds to the counters and stores HoleAverages and AveragePlayers
// in the settings record.
Status holestats(Workspace& ws, const PlayerSnapshot& players, HoleCounts& counts);

// indresults: the report for the run's selection.
Status indresults(ReportRun& run);

}  // namespace teecard
