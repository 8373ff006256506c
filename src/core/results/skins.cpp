/*
 * Plays a skins competition over each scope of in-play players, either the whole field or each
 * group by itself. A hole is a skin only when one player alone has the lowest score. The wager is
 * shared among the skins by the settings' scheme, and each winner's share is added to their
 * SkinsWon. skins() clears SkinsWon, plays every scope through playSkins, stores the records, and
 * only then writes the paper or grid output, so the printed totals cover all scopes.
 */
#include "core/results/skins.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/data/conv.hpp"

namespace teecard {

namespace {

// A score of this or more never wins a hole.
constexpr std::int16_t kNoWinner = 19;

// On paper, these two heading lines are printed again before every scope.
const std::vector<std::string> kSkinsHeadings{"  HOLE  NAME                                 GRS    NET",
                                              "  ----  ----                                 ---    ---"};

// h is a 0-based hole index; gross reads HoleScores and net reads NetHoles.
std::int16_t holeValue(const PlayerRecord& p, std::size_t h, Sort sort) {
    return sort == Sort::Gross ? p.HoleScores[h] : p.NetHoles[h];
}

// The players in play, by scope: one scope of everybody, or groups 1 up to
// the highest group of any record, each by itself.
std::vector<std::vector<std::int16_t>> scopesOf(const PlayerSnapshot& players, bool within) {
    std::vector<std::vector<std::int16_t>> scopes;
    // Without groups there is one scope: the in-play records ('Y') in record order.
    if (!within) {
        scopes.emplace_back();
        for (std::int16_t j = 1; j <= players.count(); ++j)
            if (players.record(j).InPlay == 'Y') scopes.back().push_back(j);
        return scopes;
    }
    // The highest group is taken over all records, in play or not, so groups with no in-play
    // players stay as empty scopes. Records with a group below 1 belong to none.
    int highest = 0;
    for (const PlayerRecord& p : players.records()) highest = std::max<int>(highest, p.Group);
    scopes.resize(static_cast<std::size_t>(highest));
    for (std::int16_t j = 1; j <= players.count(); ++j) {
        const PlayerRecord& p = players.record(j);
        if (p.InPlay == 'Y' && p.Group >= 1) scopes[static_cast<std::size_t>(p.Group - 1)].push_back(j);
    }
    return scopes;
}

}  // namespace

std::string skinsText(double value) {
    // Wide enough for the largest double in fixed notation.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.2f", finiteOr0(value));
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    const bool negative = s.front() == '-';
    if (negative) s.erase(0, 1);
    if (s.starts_with("0.")) s.erase(0, 1);
    // A negative value that rounds to zero loses its minus sign.
    return (negative && s != "." ? "-" : "") + s;
}

// Gives, for each hole, the score that wins a skin, or 0 when there is none.
std::array<std::int16_t, 18> winningScores(const std::vector<const PlayerRecord*>& players, Sort sort) {
    std::array<std::int16_t, 18> winning{};
    for (std::size_t h = 0; h < 18; ++h) {
        std::int16_t best = kNoWinner;
        bool tied = false;
        std::int16_t noted = 0;
        for (const PlayerRecord* p : players) {
            const std::int16_t s = holeValue(*p, h, sort);
            // Only scores from 1 to 18 can lead; a new lower score clears any earlier tie.
            if (s > 0 && s < best) {
                best = s;
                tied = false;
                noted = s;
            } else if (s == best) {
                tied = true;
            }
        }
        // The result is 0 either when the hole is tied or when no player scored from 1 to 18.
        winning[h] = tied ? 0 : noted;
    }
    return winning;
}

SkinsScheme skinsScheme(const SettingsRecord& s) {
    // Average wins when both flags are 'Y'.
    if (s.SkinsAverage == 'Y') return SkinsScheme::Average;
    if (s.SkinsCarry == 'Y') return SkinsScheme::Carry;
    return SkinsScheme::None;
}

// Splits potCents among the weights in whole cents by largest remainder; the result always sums to
// the pot when the pot and weights are positive.
std::vector<long long> shareOut(long long potCents, const std::vector<long long>& weights) {
    std::vector<long long> cents(weights.size(), 0);
    long long whole = 0;
    for (long long w : weights) whole += w;
    // A weight total or pot of zero or less gives every share 0.
    if (whole <= 0 || potCents <= 0) return cents;
    // Exact in whole cents: pot × weight / whole, cut, and what each lost.
    std::vector<long long> remainder(weights.size(), 0);
    long long left = potCents;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Writing pot as q*whole + r keeps the products small: each share is q*w + r*w/whole, cut
        // down to a whole cent. For example, 1000 cents over weights 1, 1, 1 gives 333 each,
        // remainder 1 each, and 1 cent left over.
        cents[i] = potCents / whole * weights[i] + potCents % whole * weights[i] / whole;
        remainder[i] = potCents % whole * weights[i] % whole;
        left -= cents[i];
    }
    std::vector<std::size_t> order(weights.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The largest remainder first; stable, so the earlier skin wins a tie.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return remainder[a] > remainder[b]; });
    // Each share lost less than one cent, so fewer cents are left than there are shares. In the
    // example above, the first share takes the spare cent: 334, 333, 333.
    for (std::size_t i = 0; left > 0 && i < order.size(); ++i, --left) ++cents[order[i]];
    return cents;
}

std::vector<Skin> playSkins(PlayerSnapshot& players, const std::vector<std::int16_t>& scope, Sort sort,
                            SkinsScheme scheme, double wager) {
    std::vector<const PlayerRecord*> inScope;
    for (std::int16_t j : scope) inScope.push_back(&players.record(j));
    const std::array<std::int16_t, 18> winning = winningScores(inScope, sort);

    // Average: one share a skin; carry-over: one share a hole since the
    // previous skin, the holes after the last skin spread over all of them.
    std::vector<int> holes;
    std::vector<long long> weights;
    // For carry-over, each skin's weight is the number of holes since the previous skin. For
    // example, skins on holes 2 and 5 weigh 2 and 3, so a 10.00 wager pays 4 and 6. Holes after
    // the last skin add no weight, but they are still covered because the whole wager is shared.
    for (int h = 1, previous = 0; h <= 18; ++h) {
        if (winning[std::size_t(h - 1)] == 0) continue;
        holes.push_back(h);
        weights.push_back(scheme == SkinsScheme::Carry ? h - previous : 1);
        previous = h;
    }
    // A wager far beyond any pot (a damaged settings file) is not worth
    // exact cents; it is shared as the reports always showed it.
    constexpr double kLargestPot = 1e12;
    const bool paid = scheme != SkinsScheme::None && wager > 0;
    // A wager of zero or less, or the None scheme, gives every skin a value of 0, which is shown
    // as ".".
    const bool exact = paid && wager < kLargestPot;
    const std::vector<long long> cents = shareOut(exact ? std::llround(wager * 100) : 0, weights);
    long long whole = 0;
    for (long long w : weights) whole += w;

    std::vector<Skin> skins;
    for (std::size_t i = 0; i < holes.size(); ++i) {
        const int h = holes[i];
        const std::int16_t score = winning[std::size_t(h - 1)];
        const double value =
            exact ? static_cast<double>(cents[i]) / 100
                  : (paid ? wager / static_cast<double>(whole) * static_cast<double>(weights[i]) : 0);
        // The winning score is unique within the scope, so the first member holding it is the only
        // winner.
        for (std::int16_t j : scope) {
            PlayerRecord& p = players.record(j);
            if (holeValue(p, std::size_t(h - 1), sort) != score) continue;
            Skin skin{h, j, skinsText(value), score};
            // What is added is the value as shown, to the cent: the player's
            // winnings add up exactly.
            const double won =
                std::round(static_cast<double>(p.SkinsWon) * 100) + std::round(val(skin.value) * 100);
            p.SkinsWon = toFloat32(won / 100);
            skins.push_back(std::move(skin));
            break;
        }
    }
    return skins;
}

Status skins(ReportRun& run) {
    const bool within = run.grouping == Grouping::WithinGroups;
    const SettingsRecord& settings = run.ws.settings();
    // Every record is cleared, not only those in play, so the totals listed below come from this
    // run alone.
    for (std::int16_t j = 1; j <= run.players.count(); ++j) run.players.record(j).SkinsWon = 0;
    std::vector<std::vector<Skin>> played;
    for (const std::vector<std::int16_t>& scope : scopesOf(run.players, within))
        played.push_back(playSkins(run.players, scope, run.sort, skinsScheme(settings),
                                   finiteOr0(static_cast<double>(settings.SkinsWager))));
    // A failed store stops the report only when the data files could not be reopened; otherwise
    // the output is still written and the failure is returned at the end.
    Status status = run.store();
    if (!status && !run.filesOpen()) return status;

    run.begin();
    const bool gross = run.gross();
    if (run.printer()) {
        PrintedReport& pr = run.out.printed;
        // Only the first scope's headings are bold, with the title line.
        pr.bold(true);
        for (const std::vector<Skin>& scope : played) {
            for (const std::string& heading : kSkinsHeadings) {
                pr.text(heading);
                pr.endLine();
            }
            pr.bold(false);
            for (const Skin& s : scope) {
                pr.tab(2);
                pr.text(fmtint(s.hole, 4));
                pr.tab(9);
                pr.text(raw(run.players.record(s.record).Name) + s.value);
                // The score sits under GRS for gross and under NET for net.
                pr.tab(gross ? 45 : 52);
                pr.text(fmtint(s.score, 3));
                pr.endLine();
            }
            pr.endLine();
            // Groups get an extra blank line between them.
            if (within) pr.endLine();
        }
        pr.bold(false);
        // Winnings are listed in record order; the !(x > 0) test also skips a NaN total.
        for (const PlayerRecord& p : run.players.records()) {
            if (!(p.SkinsWon > 0)) continue;
            pr.tab(2);
            pr.text(raw(p.Name) + "  " + skinsText(p.SkinsWon));
            pr.endLine();
        }
    } else {
        ResultsGrid& grid = run.out.grid;
        int row = 0;
        for (const std::vector<Skin>& scope : played) {
            for (const Skin& s : scope) {
                ++row;
                // The hole goes in the gross or net place column, matching the Hl headings.
                grid.set(row, gross ? 0 : 1, std::to_string(s.hole));
                grid.set(row, 2,
                         " " + rtrimBlanks(raw(run.players.record(s.record).Name)) + "     " + s.value);
                grid.set(row, gross ? 3 : 5, std::to_string(s.score));
            }
            // Within groups, an empty row separates one group's skins from the next.
            if (within) ++row;
        }
        // An empty row separates the skins from the totals list.
        ++row;
        for (const PlayerRecord& p : run.players.records()) {
            if (!(p.SkinsWon > 0)) continue;
            grid.set(++row, 2, " " + rtrimBlanks(raw(p.Name)) + "   " + skinsText(p.SkinsWon));
        }
    }
    run.finish();
    return status;
}

}  // namespace teecard
