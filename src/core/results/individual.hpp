#pragma once
// Individual stroke results: the players ranked by their totals and listed
// one by one (Standard, Callaway, Hidden Hole; Individual or Within Groups).

#include <cstdint>

#include "core/data/status.hpp"
#include "core/data/workspace.hpp"
#include "core/results/ranking.hpp"
#include "core/results/report_output.hpp"

namespace teecard {

// rankscores: the ranked players by Gross (key 'G') or Net, ascending.
void rankscores(Workspace& ws, char key, RankingList& ranking);

struct HoleCounts {
    int pars = 0;
    int birdies = 0;
    int eagles = 0;
};
// holestats: adds to the counters and stores HoleAverages and AveragePlayers
// in the settings record.
Status holestats(Workspace& ws, HoleCounts& counts);

// indresults: the report for the workspace's results selection.
Status indresults(Workspace& ws, ReportOutput& out);

}  // namespace teecard
