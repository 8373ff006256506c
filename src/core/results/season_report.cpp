#include "core/results/season_report.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/conv.hpp"
#include "core/results/callaway.hpp"
#include "core/results/ranking.hpp"
#include "core/scoring/season.hpp"

namespace teecard {

namespace {

constexpr int kPageLimit = 54;
// The game row goes on under itself after this many games, so that every
// game and the totals fit in the printed line.
constexpr int kGamesPerLine = 13;

// A player's season as one format ranks it: the key, the other total and
// the figure of every game, all in whole numbers.
struct SeasonFigures {
    long long key = 0;
    long long other = 0;
    std::array<long long, kSeasonGames> games{};
};

template <typename T>
std::array<long long, kSeasonGames> wholeGames(const std::array<T, kSeasonGames>& games) {
    std::array<long long, kSeasonGames> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = roundedValue(static_cast<double>(games[i]));
    return out;
}

SeasonFigures figuresOf(const PlayerRecord& p, Competition competition, bool grossKey) {
    // Callaway and Hidden Hole have no second total: the gross column shows
    // the season's gross strokes.
    switch (competition) {
        case Competition::Callaway:
            return {p.SeasonCallawayTotal, roundedValue(p.SeasonGrossTotal), wholeGames(p.SeasonCallaway)};
        case Competition::Hidden:
            return {p.SeasonHiddenHoleTotal, roundedValue(p.SeasonGrossTotal),
                    wholeGames(p.SeasonHiddenHole)};
        case Competition::Quota:
            if (grossKey)
                return {p.SeasonQuotaGrossTotal, p.SeasonQuotaNetTotal, wholeGames(p.SeasonQuotaGross)};
            return {p.SeasonQuotaNetTotal, p.SeasonQuotaGrossTotal, wholeGames(p.SeasonQuotaNet)};
        default:
            if (grossKey)
                return {roundedValue(p.SeasonGrossTotal), roundedValue(p.SeasonNetTotal),
                        wholeGames(p.SeasonGross)};
            return {roundedValue(p.SeasonNetTotal), roundedValue(p.SeasonGrossTotal),
                    wholeGames(p.SeasonNet)};
    }
}

void printBlock(PrintedReport& pr, const std::vector<std::string>& headings, const PlayerRecord& p,
                const SeasonFigures& f, int position, bool grossKey) {
    pr.bold(true);
    pr.text("  " + fmtint(position, grossKey ? 3 : 7));
    pr.tab(12);
    pr.text(raw(p.Name));
    pr.endLine();
    pr.bold(false);
    pr.pagecheck(kPageLimit, headings);

    pr.tab(10);
    for (int g = 0; g < kSeasonGames; ++g) {
        const long long figure = f.games[std::size_t(g)];
        // A missed game leaves no gap.
        if (figure > 0) pr.text(fmtint(figure, 4));
        if (g + 1 != kGamesPerLine) continue;
        bool later = false;
        for (std::size_t h = kGamesPerLine; h < f.games.size(); ++h) later = later || f.games[h] > 0;
        if (!later) continue;
        pr.endLine();
        pr.pagecheck(kPageLimit, headings);
        pr.tab(10);
    }
    pr.bold(true);
    pr.text(" ");
    pr.tab(64);
    pr.text(fmtint(grossKey ? f.key : f.other, 5) + fmtint(grossKey ? f.other : f.key, 6));
    pr.endLine();
    pr.bold(false);
    pr.pagecheck(kPageLimit, headings);
}

}  // namespace

Status seasonReport(ReportRun& run) {
    const Competition competition = run.competition;
    const bool adjusted = competition == Competition::Callaway || competition == Competition::Hidden;
    Status status;
    if (adjusted) {
        RankingList own;
        const std::array<std::int16_t, 18>& pars = run.ws.currentCourse().Pars;
        if (competition == Competition::Callaway)
            callaway(run.players, pars, own);
        else
            hiddenhole(run.players, pars, run.ws.settings(), own);
        status = run.store();
        if (!status && !run.filesOpen()) return status;
    }
    const bool grossKey = run.gross() && !adjusted;

    std::vector<SeasonFigures> figures;
    RankingList ranking;
    for (std::int16_t n = 1; n <= run.players.count(); ++n) {
        figures.push_back(figuresOf(run.players.record(n), competition, grossKey));
        ranking.push_back({static_cast<double>(figures.back().key), n});
    }
    exchangeSort(ranking, competition == Competition::Quota ? Order::Descending : Order::Ascending);

    run.begin();
    const bool printer = run.printer();
    PrintedReport& pr = run.out.printed;
    ResultsGrid& grid = run.out.grid;
    int position = 0;
    for (const RankingEntry& e : ranking) {
        // A player without a season is left out.
        if (e.key < 1) continue;
        const PlayerRecord& p = run.players.record(e.record);
        const SeasonFigures& f = figures[std::size_t(e.record - 1)];
        ++position;
        if (printer) {
            printBlock(pr, run.row.paperHeadings, p, f, position, grossKey);
            continue;
        }
        grid.set(position, grossKey ? 0 : 1, std::to_string(position));
        grid.set(position, 2, " " + raw(p.Name));
        grid.set(position, 3, std::to_string(grossKey ? f.key : f.other));
        grid.set(position, 5, std::to_string(grossKey ? f.other : f.key));
    }
    run.finish();
    return status;
}

}  // namespace teecard
