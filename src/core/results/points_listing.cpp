/*
 * Lists a ranking for quota points and match play, either printed or in the results grid.
 * storeAndList writes the snapshot first, then begins, lists and finishes the run's output.
 * listRanked numbers the entries in the ranking's order and groups them by the player's group when
 * the run is within groups.
 */
#include "core/results/points_listing.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/data/conv.hpp"

namespace teecard {

namespace {

constexpr int kPageLimit = 54;

}  // namespace

int highestGroupInPlay(const PlayerSnapshot& players) {
    int highest = 0;
    for (const PlayerRecord& p : players.records())
        if (p.InPlay == 'Y') highest = std::max<int>(highest, p.Group);
    return highest;
}

void listRanked(ReportRun& run, const RankingList& ranking) {
    const bool gross = run.gross();
    const bool printer = run.printer();
    PrintedReport& pr = run.out.printed;
    ResultsGrid& grid = run.out.grid;
    int position = 0;
    int row = 0;
    auto put = [&](const PlayerRecord& p, double key) {
        // The key is rounded only for display; the position counts up across the whole report, not
        // per group.
        const long long value = roundedValue(key);
        ++position;
        if (printer) {
            pr.tab(3);
            pr.text(fmtint(position, gross ? 3 : 7));
            pr.tab(11);
            pr.text(raw(p.Name));
            // Gross and net layouts put the value in different columns, both on paper and in the
            // grid.
            pr.tab(gross ? 45 : 52);
            pr.text(fmtint(value, 3));
            pr.endLine();
            pr.pagecheck(kPageLimit, run.row.paperHeadings);
        } else {
            ++row;
            grid.set(row, gross ? 0 : 1, std::to_string(position));
            grid.set(row, 2, " " + raw(p.Name));
            grid.set(row, gross ? 3 : 5, std::to_string(value));
        }
    };
    // The listed entries in the ranking's order, by group within groups.
    const bool within = run.grouping == Grouping::WithinGroups;
    std::map<int, std::vector<const RankingEntry*>> byGroup;
    for (const RankingEntry& e : ranking) {
        if (e.record < 1 || e.record > run.players.count()) continue;
        const PlayerRecord& p = run.players.record(e.record);
        // Entries with a key below 1 are dropped, so a player with no points or holes won is not
        // listed; players of group 0 or below are not listed within groups.
        if (p.InPlay == 'Y' && e.key >= 1) byGroup[within ? p.Group : 0].push_back(&e);
    }
    if (!within) {
        for (const RankingEntry* e : byGroup[0]) put(run.players.record(e->record), e->key);
        return;
    }
    const int highest = highestGroupInPlay(run.players);
    for (int g = 1; g <= highest; ++g) {
        if (auto it = byGroup.find(g); it != byGroup.end())
            for (const RankingEntry* e : it->second) put(run.players.record(e->record), e->key);
        if (printer)
            pr.endLine();
        else
            ++row;
    }
}

Status storeAndList(ReportRun& run, const RankingList& ranking) {
    Status status = run.store();
    // A failed store still produces the listing while the files are open, and the failure is
    // returned after it.
    if (!status && !run.filesOpen()) return status;
    run.begin();
    listRanked(run, ranking);
    run.finish();
    return status;
}

}  // namespace teecard
