/*
 * Builds the individual results report, either printed or in a grid. indresults chooses the
 * ranking from the competition and sort: for a net sort, Callaway and Hidden Hole use their
 * adjusted list, and every other case ranks by Gross or Net through rankscores. It reads each
 * player record once, then puts out the ranked players in list order, or group by group from 1 up
 * to the highest group seen for Within Groups. A printed gross report ends with hole statistics,
 * which holestats recomputes and stores in the settings record before they are printed from there.
 */
#include "core/results/individual.hpp"

#include <algorithm>
#include <map>
#include <vector>

#include "core/data/conv.hpp"
#include "core/results/callaway.hpp"
#include "core/results/report_lines.hpp"
#include "core/results/report_title.hpp"

namespace teecard {

namespace {

constexpr int kPageLimit = 54;
const std::vector<std::string> kHeadings{
    "   GR  NT  NAME                                                     GRS HC NET",
    "  --- ---  ----                                                     --- -- ---"};

// The two printed lines of a player: name, then the scores.
void printPlayer(PrintedReport& pr, const PlayerRecord& p, const Shown& v, int position, bool gross,
                 bool callawayFormat) {
    pr.bold(true);
    // Width 3 for gross and 7 for net places the position under the GR or NT heading.
    pr.text("  " + fmtint(position, gross ? 3 : 7));
    pr.tab(12);
    pr.text(raw(p.Name));
    pr.bold(false);
    pr.tab(68);
    // The double-par reduction is shown only for Callaway, and only when it is positive.
    if (callawayFormat && p.DoubleParReduction > 0) pr.text(" RED: " + std::to_string(p.DoubleParReduction));
    pr.endLine();
    pr.pagecheck(kPageLimit, kHeadings);

    pr.text(std::string(9, ' '));
    long long front = 0;
    for (int h = 0; h < 18; ++h) {
        pr.text(fmtint(p.HoleScores[std::size_t(h)], 3));
        if (h < 9) front += p.HoleScores[std::size_t(h)];
        // Only the first nine scores add to the front total, printed bold after hole 9; a front
        // nine totalling 0 prints no total, so the back nine starts that many columns earlier.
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
    pr.pagecheck(kPageLimit, kHeadings);
}

// The hole statistics at the foot of a gross printed report.
Status printStatistics(Workspace& ws, PrintedReport& pr) {
    HoleCounts counts;
    // The statistics are refreshed first; a failed settings write is returned at the end, but the
    // lines still print from the settings just computed in memory.
    Status written = holestats(ws, counts);
    const SettingsRecord& s = ws.settings();
    pr.endLine();
    pr.pagecheck(kPageLimit, kHeadings);
    pr.bold(true);
    pr.text("           AVERAGE STROKES PER HOLE - PLAYERS:");
    pr.number(s.AveragePlayers);
    pr.endLine();
    pr.bold(false);
    pr.pagecheck(kPageLimit, kHeadings);
    pr.endLine();
    pr.pagecheck(kPageLimit, kHeadings);
    // sum is not reset between halves, so the first line ends with the front-nine total of
    // averages and the second with the eighteen-hole total.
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
    pr.pagecheck(kPageLimit, kHeadings);
    pr.endLine();
    pr.pagecheck(kPageLimit, kHeadings);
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

void rankscores(Workspace& ws, char key, RankingList& ranking) {
    const std::int16_t n = ws.playercount();
    // The j > 0 test ends the loop if the int16 counter wraps past 32767.
    for (std::int16_t j = 1; j <= n && j > 0; ++j) {
        const Result<PlayerRecord> p = ws.playerRecord(j);
        if (!p || !ranked(*p)) continue;
        // Each entry pairs the chosen total with the record number, so later steps can find the
        // player again.
        ranking.push_back({finiteOr0(key == 'G' ? p->Gross : p->Net), j});
    }
    exchangeSort(ranking);
}

Status holestats(Workspace& ws, HoleCounts& counts) {
    SettingsRecord& s = ws.settings();
    // Clearing first means a hole nobody scored stays 0 instead of keeping an earlier average.
    s.HoleAverages.fill(0);
    const std::int16_t n = ws.playercount();
    const auto& pars = ws.currentCourse().Pars;
    std::array<double, 18> sums{};
    std::array<int, 18> scored{};
    int players = 0;
    for (std::int16_t j = 1; j <= n && j > 0; ++j) {
        const Result<PlayerRecord> p = ws.playerRecord(j);
        // Only players with a positive gross count, both in the hole figures and in
        // AveragePlayers.
        if (!p || !(finiteOr0(p->Gross) > 0)) continue;
        for (std::size_t h = 0; h < 18; ++h) {
            const int score = p->HoleScores[h];
            // A hole without a score is neither a par nor in the hole's average.
            if (score <= 0) continue;
            sums[h] += score;
            ++scored[h];
            // On a par 4, a 4 counts as a par, a 3 as a birdie and a 2 as an eagle; a 1 or
            // anything over 4 counts as none of them. Counts are added to what `counts` already
            // holds.
            if (pars[h] == score)
                ++counts.pars;
            else if (pars[h] == score + 1)
                ++counts.birdies;
            else if (pars[h] == score + 2)
                ++counts.eagles;
        }
        ++players;
    }
    for (std::size_t h = 0; h < 18; ++h)
        if (scored[h] > 0) s.HoleAverages[h] = toFloat32(roundTenth(sums[h] / scored[h]));
    s.AveragePlayers = toInt16(players);
    return ws.writesettings();
}

Status indresults(Workspace& ws, ReportOutput& out) {
    const std::int16_t n = ws.playercount();
    // With no players nothing is produced and `produced` is left untouched.
    if (n < 1) return Status::success();
    out.produced = true;
    const ResultsSelection sel = ws.results();
    const bool gross = sel.SortMethod == 1;
    const int competition = sel.CompetitionType;
    const bool within = sel.GroupMethod == 3;

    RankingList standard, adjusted;
    Status written;
    std::string words = " Standard ";
    // Callaway (2) and Hidden Hole (5) build their adjusted ranking here and may write; their
    // status becomes the report's status.
    if (competition == 2) {
        words = " Callaway ";
        written = callaway(ws, adjusted);
    } else if (competition == 5) {
        words = " Hidden Hole ";
        written = hiddenhole(ws, adjusted);
    }
    if (competition != 2 && competition != 5) {
        rankscores(ws, gross ? 'G' : 'N', standard);
    } else if (gross) {
        rankscores(ws, 'G', standard);
    }
    // With a gross sort Callaway and Hidden Hole still rank by plain Gross, so the adjusted list
    // is used only for their net sort.
    const RankingList& list = gross || (competition != 2 && competition != 5) ? standard : adjusted;

    // The records as the preparation left them, read once.
    std::vector<std::optional<PlayerRecord>> players(static_cast<std::size_t>(n) + 1);
    // The highest group comes from every readable record, ranked or not, and bounds the Within
    // Groups loop; a record that fails to read stays empty and is skipped later.
    int highest = 0;
    for (std::int16_t j = 1; j <= n && j > 0; ++j) {
        if (Result<PlayerRecord> p = ws.playerRecord(j)) players[std::size_t(j)] = *p;
        if (players[std::size_t(j)]) highest = std::max<int>(highest, players[std::size_t(j)]->Group);
    }
    const std::string grouping = sel.GroupMethod == 1 ? " Individual" : " In Group";

    const bool printer = out.target == OutputTarget::Printer;
    PrintedReport& pr = out.printed;
    ResultsGrid& grid = out.grid;
    if (printer) {
        pr.bold(true);
        pr.text("  " + upperCp1252(reptitle(ws.settings()) + words + grouping) + "  " + dateText10(out.date));
        pr.endLine();
        pr.headings(kHeadings);
    } else {
        // The grid gets one row per player record.
        grid = ResultsGrid(n);
        grid.setCaption(std::string(gross ? "Gross" : "Net") + " Sort - " + words + grouping);
    }

    int position = 0;
    int row = 0;
    auto putOut = [&](const PlayerRecord& p) {
        ++position;
        const Shown v = shownFor(p, competition);
        if (printer) {
            printPlayer(pr, p, v, position, gross, competition == 2);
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
        // Record numbers outside 1 to n are dropped, as are players that were not read or are not
        // ranked.
        if (e.record < 1 || e.record > n) continue;
        const std::optional<PlayerRecord>& p = players[std::size_t(e.record)];
        if (p && ranked(*p)) byGroup[within ? p->Group : 0].push_back(&*p);
    }
    if (!within) {
        for (const PlayerRecord* p : byGroup[0]) putOut(*p);
    } else {
        // Every group from 1 to highest is visited even when empty, and each is followed by a
        // blank line or a skipped grid row; ranked players of group 0 or below are not listed
        // within groups.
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
        Status s = printStatistics(ws, pr);
        // The first failure wins: a statistics write error replaces the status only when the
        // earlier write succeeded.
        if (written.ok) written = std::move(s);
    }
    if (printer) pr.finish();
    return written;
}

}  // namespace teecard
