#include "core/results/season_report.hpp"

#include <algorithm>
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
const std::string kFewGamesMark = "*";
const std::string kFewGamesNote = "* fewer than half the games";

// A player's season as one format ranks it: the key, the other total and
// the figure of every game, all in whole numbers, and the games with a
// figure above 0.
struct SeasonFigures {
    long long key = 0;
    long long other = 0;
    std::array<long long, kSeasonGames> games{};
    int played = 0;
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
    SeasonFigures f;
    switch (competition) {
        case Competition::Callaway:
            f = {p.SeasonCallawayTotal, roundedValue(p.SeasonGrossTotal), wholeGames(p.SeasonCallaway)};
            break;
        case Competition::Hidden:
            f = {p.SeasonHiddenHoleTotal, roundedValue(p.SeasonGrossTotal), wholeGames(p.SeasonHiddenHole)};
            break;
        case Competition::Quota:
            if (grossKey)
                f = {p.SeasonQuotaGrossTotal, p.SeasonQuotaNetTotal, wholeGames(p.SeasonQuotaGross)};
            else
                f = {p.SeasonQuotaNetTotal, p.SeasonQuotaGrossTotal, wholeGames(p.SeasonQuotaNet)};
            break;
        default:
            if (grossKey)
                f = {roundedValue(p.SeasonGrossTotal), roundedValue(p.SeasonNetTotal),
                     wholeGames(p.SeasonGross)};
            else
                f = {roundedValue(p.SeasonNetTotal), roundedValue(p.SeasonGrossTotal),
                     wholeGames(p.SeasonNet)};
    }
    f.played =
        static_cast<int>(std::count_if(f.games.begin(), f.games.end(), [](long long g) { return g > 0; }));
    // A total without game figures (a file written elsewhere) is one game.
    if (f.key >= 1) f.played = std::max(f.played, 1);
    return f;
}

// The games of the season: up to the last slot that holds a figure in any
// record, whichever format filled it.
int seasonGames(const PlayerSnapshot& players) {
    int games = 0;
    auto upTo = [&games](const auto& slots) {
        for (int g = kSeasonGames; g > games; --g)
            if (slots[std::size_t(g - 1)] != 0) {
                games = g;
                return;
            }
    };
    for (const PlayerRecord& p : players.records()) {
        upTo(p.SeasonGross);
        upTo(p.SeasonNet);
        upTo(p.SeasonCallaway);
        upTo(p.SeasonHiddenHole);
        upTo(p.SeasonQuotaGross);
        upTo(p.SeasonQuotaNet);
    }
    return games;
}

// Stroke averages compared exactly, by cross-multiplying the whole totals:
// true when a's average is below b's.
bool lowerAverage(const SeasonFigures& a, const SeasonFigures& b) {
    return a.key * b.played < b.key * a.played;
}

// One player's place in the table: his record and whether he played too
// few games to be ranked with the others.
struct Listed {
    std::int16_t record = 0;
    bool fewGames = false;
};

// Stroke figures: the lowest average per game played first, more games
// first on equal averages, then file order; a player with fewer than half
// the games of the most-played player after all the others. Points: the
// highest total first, equal totals in file order.
std::vector<Listed> listOf(const std::vector<SeasonFigures>& figures, bool byAverage) {
    std::vector<Listed> list;
    int most = 0;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // A player without a season is left out.
        if (figures[i].key < 1) continue;
        list.push_back({static_cast<std::int16_t>(i + 1), false});
        most = std::max(most, figures[i].played);
    }
    auto of = [&figures](const Listed& l) -> const SeasonFigures& {
        return figures[std::size_t(l.record - 1)];
    };
    if (!byAverage) {
        std::stable_sort(list.begin(), list.end(),
                         [&](const Listed& a, const Listed& b) { return of(a).key > of(b).key; });
        return list;
    }
    for (Listed& l : list) l.fewGames = 2 * of(l).played < most;
    std::stable_sort(list.begin(), list.end(), [&](const Listed& a, const Listed& b) {
        if (a.fewGames != b.fewGames) return b.fewGames;
        if (lowerAverage(of(a), of(b))) return true;
        if (lowerAverage(of(b), of(a))) return false;
        return of(a).played > of(b).played;
    });
    return list;
}

// The average per game played to one decimal, a half to the even tenth,
// worked out in whole tenths so that no binary fraction tips a half.
std::string averageText(const SeasonFigures& f) {
    const long long tenths = f.key * 10;
    long long q = tenths / f.played;
    const long long r = tenths % f.played;
    if (2 * r > f.played || (2 * r == f.played && q % 2 != 0)) ++q;
    return std::to_string(q / 10) + "." + std::to_string(q % 10);
}

// What follows the name: the games played and the average, with the mark
// of a player with too few games.
std::string gamesText(const SeasonFigures& f, bool fewGames) {
    std::string avg = averageText(f);
    if (avg.size() < 6) avg.insert(0, 6 - avg.size(), ' ');
    return "  GAMES" + fmtint(f.played, 3) + "  AVG" + avg + (fewGames ? " " + kFewGamesMark : "");
}

void printBlock(PrintedReport& pr, const std::vector<std::string>& headings, const PlayerRecord& p,
                const SeasonFigures& f, int position, bool grossKey, const std::string& games, int season) {
    pr.bold(true);
    pr.text("  " + fmtint(position, grossKey ? 3 : 7));
    pr.tab(12);
    pr.text(raw(p.Name) + games);
    pr.endLine();
    pr.bold(false);
    pr.pagecheck(kPageLimit, headings);

    pr.tab(10);
    for (int g = 0; g < season; ++g) {
        // A missed game keeps its place as blanks, so every game stays in its column.
        const long long figure = f.games[std::size_t(g)];
        pr.text(figure > 0 ? fmtint(figure, 4) : std::string(4, ' '));
        if (g + 1 != kGamesPerLine || season == kGamesPerLine) continue;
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
    for (std::int16_t n = 1; n <= run.players.count(); ++n)
        figures.push_back(figuresOf(run.players.record(n), competition, grossKey));
    const bool byAverage = competition != Competition::Quota;
    const std::vector<Listed> list = listOf(figures, byAverage);
    const int season = seasonGames(run.players);

    run.begin();
    const bool printer = run.printer();
    PrintedReport& pr = run.out.printed;
    ResultsGrid& grid = run.out.grid;
    int position = 0;
    bool fewGames = false;
    for (const Listed& l : list) {
        const PlayerRecord& p = run.players.record(l.record);
        const SeasonFigures& f = figures[std::size_t(l.record - 1)];
        const std::string games = byAverage ? gamesText(f, l.fewGames) : "";
        fewGames = fewGames || l.fewGames;
        ++position;
        if (printer) {
            printBlock(pr, run.row.paperHeadings, p, f, position, grossKey, games, season);
            continue;
        }
        grid.set(position, grossKey ? 0 : 1, std::to_string(position));
        grid.set(position, 2, " " + raw(p.Name) + games);
        grid.set(position, 3, std::to_string(grossKey ? f.key : f.other));
        grid.set(position, 5, std::to_string(grossKey ? f.other : f.key));
    }
    if (fewGames && printer) {
        pr.endLine();
        pr.pagecheck(kPageLimit, run.row.paperHeadings);
        pr.tab(2);
        pr.text(kFewGamesNote);
        pr.endLine();
    } else if (fewGames) {
        grid.set(position + 2, 2, " " + kFewGamesNote);
    }
    run.finish();
    return status;
}

}  // namespace teecard
