/*
 * Scores match play: each in-play player's holes are compared with those of every in-play player
 * in his scope, using gross or net holes by the sort, and the holes won are stored in his record.
 * matchplay fills these counters in the snapshot and builds a ranking from them. matchPlay then
 * passes that ranking to storeAndList, which writes the snapshot back before listing it.
 */
#include "core/results/match_play.hpp"

#include <array>
#include <map>
#include <vector>

#include "core/data/conv.hpp"
#include "core/results/points_listing.hpp"
#include "core/results/report_lines.hpp"

namespace teecard {

namespace {

using Holes = std::array<std::int16_t, 18>;

const Holes& holesOf(const PlayerRecord& p, Sort sort) {
    return sort == Sort::Gross ? p.HoleScores : p.NetHoles;
}

// The holes `a` wins against every opponent: one for each hole he scored
// on below the opponent's value.
long long holesWon(const Holes& a, const std::vector<const Holes*>& opponents) {
    long long won = 0;
    for (const Holes* b : opponents)
        for (std::size_t h = 0; h < 18; ++h)
            if (a[h] > 0 && a[h] < (*b)[h]) ++won;
    return won;
}

}  // namespace

void matchplay(PlayerSnapshot& players, Sort sort, bool within, RankingList& ranking) {
    // The players in play by scope: everybody, or each group from 1 up to
    // the highest in play.
    const int highest = within ? highestGroupInPlay(players) : 0;
    std::map<int, std::vector<std::int16_t>> scopes;
    for (std::int16_t j = 1; j <= players.count(); ++j) {
        PlayerRecord& p = players.record(j);
        // Only within groups are both fields reset; otherwise only the field of the current sort
        // is set, and only for ranked players.
        if (within) {
            p.MatchWonGross = 0;
            p.MatchWonNet = 0;
        }
        if (p.InPlay != 'Y') continue;
        // Within groups, an in-play player whose group is below 1 joins no scope.
        if (!within)
            scopes[0].push_back(j);
        else if (p.Group >= 1 && p.Group <= highest)
            scopes[p.Group].push_back(j);
    }
    for (const auto& [group, scope] : scopes) {
        std::vector<const Holes*> opponents;
        opponents.reserve(scope.size());
        for (std::int16_t j : scope) opponents.push_back(&holesOf(players.record(j), sort));
        for (std::int16_t j : scope) {
            PlayerRecord& p = players.record(j);
            // Unranked players still serve as opponents but get no count of their own.
            if (!ranked(p)) continue;
            const std::int16_t won = toInt16(static_cast<double>(holesWon(holesOf(p, sort), opponents)));
            (sort == Sort::Gross ? p.MatchWonGross : p.MatchWonNet) = won;
        }
    }
    for (std::int16_t j = 1; j <= players.count(); ++j) {
        const PlayerRecord& p = players.record(j);
        if (ranked(p))
            ranking.push_back(
                {static_cast<double>(sort == Sort::Gross ? p.MatchWonGross : p.MatchWonNet), j});
    }
    // Most holes won first.
    exchangeSort(ranking, Order::Descending);
}

Status matchPlay(ReportRun& run) {
    RankingList ranking;
    matchplay(run.players, run.sort, run.grouping == Grouping::WithinGroups, ranking);
    return storeAndList(run, ranking);
}

}  // namespace teecard
