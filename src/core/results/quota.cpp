/*
 * Scores quota points and lists them for players or for groups. quotapoints clears both quota
 * fields of every player. It then scores each ranked player's 18 gross or net holes through
 * roundQuotaPoints and quotaPoints, and appends the totals to a ranking sorted highest first.
 * quotaIndividual hands that ranking to storeAndList. quotaGroupTotals stores the figures, sums
 * the ranked members' points per group and lists each group's members under its summary. pointsOf
 * reads the fields quotapoints has just filled, so quotapoints must run before any listing.
 */
#include "core/results/quota.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/data/conv.hpp"
#include "core/results/points_listing.hpp"
#include "core/results/report_lines.hpp"

namespace teecard {

namespace {

// The print position at which pagecheck starts a new page; PrintedReport's own break comes later,
// at 60 units.
constexpr int kPageLimit = 54;
// The group-totals table has this many slots; a later group is dropped.
constexpr std::size_t kGroupSlots = 20;

// Only the field for the run's sort is filled by quotapoints; the other stays 0.
std::int16_t pointsOf(const PlayerRecord& p, Sort sort) {
    return sort == Sort::Gross ? p.QuotaPointsGross : p.QuotaPointsNet;
}

}  // namespace

// A value of 0 or below earns nothing, whatever the par.
int quotaPoints(int value, int par, const std::array<std::int16_t, 6>& allowances) {
    if (value <= 0) return 0;
    // Over par from +2 down to -3: double bogey, bogey, par, birdie, eagle,
    // double eagle, as the allowances are kept.
    const int slot = 2 - (value - par);
    // Worse than double bogey or better than double eagle earns 0: value 8 on par 4 gives slot -2,
    // and value 1 on par 5 gives slot 6.
    if (slot < 0 || slot > 5) return 0;
    const int allowance = allowances[std::size_t(slot)];
    // The default is the slot itself: double bogey 0, bogey 1, par 2, birdie 3, eagle 4, double
    // eagle 5. For example, value 5 on par 4 gives slot 1, so it earns 1 unless allowances[1] is
    // set.
    return allowance == 0 ? slot : allowance;
}

std::int16_t roundQuotaPoints(const std::array<std::int16_t, 18>& holes,
                              const std::array<std::int16_t, 18>& pars,
                              const std::array<std::int16_t, 6>& allowances) {
    // Summed in long long so that 18 large allowances cannot overflow before toInt16 converts the
    // total.
    long long sum = 0;
    for (std::size_t h = 0; h < 18; ++h) sum += quotaPoints(holes[h], pars[h], allowances);
    return toInt16(static_cast<double>(sum));
}

void quotapoints(PlayerSnapshot& players, const std::array<std::int16_t, 18>& pars,
                 const std::array<std::int16_t, 6>& allowances, Sort sort, RankingList& ranking) {
    // Records are numbered from 1 to count().
    for (std::int16_t j = 1; j <= players.count(); ++j) {
        PlayerRecord& p = players.record(j);
        // Both fields are cleared, so a player's field for the other sort never keeps an earlier
        // run's value.
        p.QuotaPointsGross = 0;
        p.QuotaPointsNet = 0;
        // A player who is not ranked keeps 0 points and gets no ranking entry.
        if (!ranked(p)) continue;
        const std::int16_t points =
            roundQuotaPoints(sort == Sort::Gross ? p.HoleScores : p.NetHoles, pars, allowances);
        (sort == Sort::Gross ? p.QuotaPointsGross : p.QuotaPointsNet) = points;
        ranking.push_back({static_cast<double>(points), j});
    }
    // Descending and stable, so tied players stay in record order.
    exchangeSort(ranking, Order::Descending);
}

Status quotaIndividual(ReportRun& run) {
    RankingList ranking;
    quotapoints(run.players, run.ws.currentCourse().Pars, run.ws.settings().QuotaAllow, run.sort, ranking);
    return storeAndList(run, ranking);
}

Status quotaGroupTotals(ReportRun& run) {
    RankingList ranking;
    quotapoints(run.players, run.ws.currentCourse().Pars, run.ws.settings().QuotaAllow, run.sort, ranking);
    // On a store failure the report goes on while the files are still open, and the failure is
    // returned at the end.
    Status status = run.store();
    if (!status && !run.filesOpen()) return status;

    const Sort sort = run.sort;
    std::map<int, std::vector<const PlayerRecord*>> groups;
    // std::map keeps groups in ascending number order, so the slot cap keeps the lowest group
    // numbers.
    for (const PlayerRecord& p : run.players.records()) groups[p.Group].push_back(&p);
    RankingList slots;
    for (const auto& [g, members] : groups) {
        if (g < 1) continue;
        // Only groups with a ranked member take a slot, so the cap counts scored groups.
        if (slots.size() == kGroupSlots) break;
        long long total = 0;
        bool scored = false;
        for (const PlayerRecord* p : members)
            if (ranked(*p)) {
                total += pointsOf(*p, sort);
                scored = true;
            }
        // The group number rides in the entry's record field; the listing looks its members up by
        // it.
        if (scored) slots.push_back({static_cast<double>(total), static_cast<std::int16_t>(g)});
    }
    exchangeSort(slots, Order::Descending);

    run.begin();
    const bool gross = run.gross();
    const bool printer = run.printer();
    PrintedReport& pr = run.out.printed;
    ResultsGrid& grid = run.out.grid;
    const auto pagecheck = [&] { pr.pagecheck(kPageLimit, run.row.paperHeadings); };
    const int column = gross ? 45 : 52;
    int row = 0;
    for (const RankingEntry& slot : slots) {
        // A group whose total is 0 or below is not listed.
        if (!(slot.key > 0)) continue;
        const long long total = static_cast<long long>(slot.key);
        // Every member of the group is listed, including unranked ones, whose points are 0 and so
        // print as blanks through fmtint.
        for (const PlayerRecord* p : groups.at(slot.record)) {
            if (printer) {
                pr.tab(11);
                pr.text(raw(p->Name));
                pr.tab(column);
                pr.text(fmtint(pointsOf(*p, sort), 3));
                pr.endLine();
                pagecheck();
            } else {
                grid.set(++row, 2, raw(p->Name));
                grid.set(row, gross ? 3 : 5, std::to_string(pointsOf(*p, sort)));
            }
        }
        if (printer) {
            pr.bold(true);
            // The group number is printed bold, ahead of the SUMMARY label.
            pr.text(" " + fmtint(slot.record, gross ? 3 : 8) + " ");
            pr.tab(11);
            pr.text("SUMMARY");
            pr.endLine();
            pr.tab(column);
            pr.text(fmtint(total, 3));
            pr.endLine();
            pagecheck();
            pr.bold(false);
            pr.endLine();
            pagecheck();
        } else {
            grid.set(++row, 2, "SUMMARY GROUP " + numtext(static_cast<long long>(slot.record)));
            grid.set(row, gross ? 3 : 5, std::to_string(total));
            grid.set(row, 4, "  ");
            // Leaves one empty grid row between groups.
            ++row;
        }
    }
    // Finishing drops any trailing page that holds only headings.
    run.finish();
    return status;
}

}  // namespace teecard
