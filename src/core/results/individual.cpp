#include "core/results/individual.hpp"

#include <algorithm>
#include <map>
#include <vector>

#include "core/data/conv.hpp"
#include "core/results/callaway.hpp"
#include "core/results/report_lines.hpp"

namespace teecard {

namespace {

constexpr int kPageLimit = 54;

// The two printed lines of a player: name, then the scores.
void printPlayer(PrintedReport& pr, const std::vector<std::string>& headings, const PlayerRecord& p,
                 const Shown& v, int position, bool gross, bool callawayFormat) {
    pr.bold(true);
    pr.text("  " + fmtint(position, gross ? 3 : 7));
    pr.tab(12);
    pr.text(raw(p.Name));
    pr.bold(false);
    pr.tab(68);
    if (callawayFormat && p.DoubleParReduction > 0) pr.text(" RED: " + std::to_string(p.DoubleParReduction));
    pr.endLine();
    pr.pagecheck(kPageLimit, headings);

    pr.text(std::string(9, ' '));
    long long front = 0;
    for (int h = 0; h < 18; ++h) {
        pr.text(fmtint(p.HoleScores[std::size_t(h)], 3));
        if (h < 9) front += p.HoleScores[std::size_t(h)];
        if (h == 8 && front > 0) {
            pr.text(" ");
            pr.bold(true);
            pr.text(fmtint(front, 3));
            pr.bold(false);
        }
    }
    pr.text(" ");
    pr.tab(69);
    printFigures(pr, v);
    pr.pagecheck(kPageLimit, headings);
}

// The hole statistics at the foot of a gross printed report.
Status printStatistics(ReportRun& run) {
    HoleCounts counts;
    Status written = holestats(run.ws, run.players, counts);
    const SettingsRecord& s = run.ws.settings();
    PrintedReport& pr = run.out.printed;
    const std::vector<std::string>& headings = run.row.paperHeadings;
    pr.endLine();
    pr.pagecheck(kPageLimit, headings);
    pr.bold(true);
    pr.text("           AVERAGE STROKES PER HOLE - PLAYERS:");
    pr.number(s.AveragePlayers);
    pr.endLine();
    pr.bold(false);
    pr.pagecheck(kPageLimit, headings);
    pr.endLine();
    pr.pagecheck(kPageLimit, headings);
    double sum = 0;
    for (int half = 0; half < 2; ++half) {
        pr.text(std::string(9, ' '));
        for (int h = 9 * half; h < 9 * half + 9; ++h) {
            pr.text(fmtdec(s.HoleAverages[std::size_t(h)], 5));
            sum += finiteOr0(s.HoleAverages[std::size_t(h)]);
        }
        pr.text(fmtdec(static_cast<float>(roundTenth(sum)), 7));
        pr.endLine();
    }
    pr.pagecheck(kPageLimit, headings);
    pr.endLine();
    pr.pagecheck(kPageLimit, headings);
    pr.text("           PARS:");
    pr.number(counts.pars);
    pr.text("   BIRDIES:");
    pr.number(counts.birdies);
    pr.text("   EAGLES");
    pr.number(counts.eagles);
    pr.endLine();
    return written;
}

}  // namespace

void rankscores(const PlayerSnapshot& players, Sort key, RankingList& ranking) {
    for (std::int16_t j = 1; j <= players.count(); ++j) {
        const PlayerRecord& p = players.record(j);
        if (!ranked(p)) continue;
        ranking.push_back({finiteOr0(key == Sort::Gross ? p.Gross : p.Net), j});
    }
    exchangeSort(ranking);
}

Status holestats(Workspace& ws, const PlayerSnapshot& players, HoleCounts& counts) {
    SettingsRecord& s = ws.settings();
    s.HoleAverages.fill(0);
    const auto& pars = ws.currentCourse().Pars;
    std::array<double, 18> sums{};
    std::array<int, 18> scored{};
    int withGross = 0;
    for (const PlayerRecord& p : players.records()) {
        if (!(finiteOr0(p.Gross) > 0)) continue;
        for (std::size_t h = 0; h < 18; ++h) {
            const int score = p.HoleScores[h];
            // A hole without a score is neither a par nor in the hole's average.
            if (score <= 0) continue;
            sums[h] += score;
            ++scored[h];
            if (pars[h] == score)
                ++counts.pars;
            else if (pars[h] == score + 1)
                ++counts.birdies;
            else if (pars[h] == score + 2)
                ++counts.eagles;
        }
        ++withGross;
    }
    for (std::size_t h = 0; h < 18; ++h)
        if (scored[h] > 0) s.HoleAverages[h] = toFloat32(roundTenth(sums[h] / scored[h]));
    s.AveragePlayers = toInt16(withGross);
    return ws.writesettings();
}

Status indresults(ReportRun& run) {
    const bool gross = run.gross();
    const Competition competition = run.competition;
    const bool adjusted = competition == Competition::Callaway || competition == Competition::Hidden;
    const bool within = run.grouping == Grouping::WithinGroups;
    const std::array<std::int16_t, 18>& pars = run.ws.currentCourse().Pars;

    RankingList list;
    Status written;
    if (adjusted) {
        RankingList own;
        if (competition == Competition::Callaway)
            callaway(run.players, pars, own);
        else
            hiddenhole(run.players, pars, run.ws.settings(), own);
        written = run.store();
        if (!written && !run.filesOpen()) return written;
        if (!gross) list = std::move(own);
    }
    if (!adjusted || gross) rankscores(run.players, gross ? Sort::Gross : Sort::Net, list);

    int highest = 0;
    for (const PlayerRecord& p : run.players.records()) highest = std::max<int>(highest, p.Group);

    run.begin();
    const bool printer = run.printer();
    PrintedReport& pr = run.out.printed;
    ResultsGrid& grid = run.out.grid;

    int position = 0;
    int row = 0;
    auto putOut = [&](const PlayerRecord& p) {
        ++position;
        const Shown v = shownFor(p, competition);
        if (printer) {
            printPlayer(pr, run.row.paperHeadings, p, v, position, gross,
                        competition == Competition::Callaway);
            return;
        }
        ++row;
        grid.set(row, gross ? 0 : 1, std::to_string(position));
        grid.set(row, 2, " " + rtrimBlanks(raw(p.Name)));
        setFigures(grid, row, v);
    };
    // The ranked players in the order of the list, by group for Within
    // Groups (each group keeps the list's order).
    std::map<int, std::vector<const PlayerRecord*>> byGroup;
    for (const RankingEntry& e : list) {
        if (e.record < 1 || e.record > run.players.count()) continue;
        const PlayerRecord& p = run.players.record(e.record);
        if (ranked(p)) byGroup[within ? p.Group : 0].push_back(&p);
    }
    if (!within) {
        for (const PlayerRecord* p : byGroup[0]) putOut(*p);
    } else {
        for (int g = 1; g <= highest; ++g) {
            if (auto it = byGroup.find(g); it != byGroup.end())
                for (const PlayerRecord* p : it->second) putOut(*p);
            if (printer)
                pr.endLine();
            else
                ++row;
        }
    }
    if (printer && gross) {
        Status s = printStatistics(run);
        if (written.ok) written = std::move(s);
    }
    run.finish();
    return written;
}

}  // namespace teecard
