#include "core/results/callaway.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>

#include "core/data/conv.hpp"
#include "core/results/report_lines.hpp"

namespace teecard {

namespace {

// The handicap rounding of both formats: a deduction ending in .25 goes down,
// one ending in .5 or .75 goes up.
double roundHcp(double x) { return roundHalfEven(x + 0.01); }

// One row of the 9-hole table: the worst holes taken whole, the part of the
// next worst, and the row's adjustment.
struct NineRow {
    int whole;
    float part;
    float adjust;
};
// Adjusted totals 37 to 65; below 37 nothing is deducted, above 65 the
// three worst holes and one stroke.
constexpr NineRow kNineHoleTable[] = {
    {0, 0.25f, -0.5f},                                  // 37
    {0, 0.5f, -1},     {0, 0.5f, 0},     {0, 0.5f, 1},  // 38-40
    {0, 0.75f, -0.5f}, {0, 0.75f, 0.5f},                // 41-42
    {1, 0, -1},        {1, 0, 0},        {1, 0, 1},     // 43-45
    {1, 0.25f, -0.5f}, {1, 0.25f, 0.5f},                // 46-47
    {1, 0.5f, -1},     {1, 0.5f, 0},     {1, 0.5f, 1},  // 48-50
    {1, 0.75f, -0.5f}, {1, 0.75f, 0.5f},                // 51-52
    {2, 0, -1},        {2, 0, 0},        {2, 0, 1},     // 53-55
    {2, 0.25f, -0.5f}, {2, 0.25f, 0.5f},                // 56-57
    {2, 0.5f, -1},     {2, 0.5f, 0},     {2, 0.5f, 1},  // 58-60
    {2, 0.75f, -0.5f}, {2, 0.75f, 0.5f},                // 61-62
    {3, 0, -1},        {3, 0, 0},        {3, 0, 1},     // 63-65
};

// The 18-hole d before its cap; `worst(k)` is the k-th worst eligible hole (from 1).
float eighteenHoleDeduction(int total, const std::function<float(int)>& worst) {
    auto worstHoles = [&](int k) {
        float sum = 0;
        for (int i = 1; i <= k; ++i) sum += worst(i);
        return sum;
    };
    if (total <= 72) return 0;
    if (total <= 75) return static_cast<float>(roundHcp(worst(1) / 2.0f)) + static_cast<float>(total - 75);
    if (total <= 145) {
        // Five-stroke bands from 76, each adding half a hole; -2 to +2 within a band.
        const int band = (total - 76) / 5;
        const float adjust = static_cast<float>((total - 76) % 5 - 2);
        const int whole = band / 2 + 1;
        const float half = band % 2 ? worst(whole + 1) / 2.0f : 0.0f;
        return worstHoles(whole) + half + adjust;
    }
    // 146 opens the last band like every other band's first total.
    if (total <= 150) return worstHoles(7) + static_cast<float>(total - 148);
    return worstHoles(7);
}

float nineHoleDeduction(int total, const std::function<float(int)>& worst) {
    if (total < 37) return 0;
    float d = 0;
    if (total > 65) {
        d = worst(1) + worst(2) + worst(3) + 1;
    } else {
        const NineRow& row = kNineHoleTable[total - 37];
        for (int i = 1; i <= row.whole; ++i) d += worst(i);
        d += row.part * worst(row.whole + 1) + row.adjust;
    }
    return std::min(d, 25.0f);
}

}  // namespace

CallawayFigures callawayFor(const std::array<std::int16_t, 18>& holes, double gross,
                            const std::array<std::int16_t, 18>& pars) {
    CallawayFigures f;
    if (std::none_of(holes.begin(), holes.end(), [](std::int16_t s) { return s > 0; })) {
        // A total-only entry has nothing to deduct: its net is its gross.
        f.CallawayNet = roundHalfEven(finiteOr0(gross));
        return f;
    }
    const bool eighteen = holes[8] > 0 && holes[17] > 0;
    std::array<int, 18> w{};
    int reduction = 0;
    for (std::size_t h = 0; h < 18; ++h) {
        const int s = holes[h];
        if (s <= 0) continue;
        const int p = pars[h];
        w[h] = s;
        if (p > 0 && s > 2 * p) {
            w[h] = 2 * p;
            reduction += s - 2 * p;
        }
    }
    f.DoubleParReduction = toInt16(reduction);
    // Holes 17 and 18 of a full round, and 18 of a nine, are never deducted.
    const int eligible = eighteen ? 16 : 17;
    std::sort(w.begin(), w.begin() + eligible);
    int total = 0;
    for (int s : w) total += s;
    auto worst = [&](int k) { return k >= 1 && k <= eligible ? static_cast<float>(w[eligible - k]) : 0.0f; };

    const float d =
        eighteen ? std::min(eighteenHoleDeduction(total, worst), 50.0f) : nineHoleDeduction(total, worst);
    f.deduction = d;
    f.CallawayHcp = toInt16(roundHcp(d));
    f.CallawayNet = total - f.CallawayHcp + 0.002 * static_cast<double>(d);
    return f;
}

std::int16_t hiddenHoleHcpFor(const std::array<std::int16_t, 18>& holes,
                              const std::array<std::int16_t, 18>& pars,
                              const std::array<std::int16_t, 6>& hiddenHoles, float multiplier) {
    int c = 0;
    for (std::int16_t hole : hiddenHoles) {
        if (hole < 1 || hole > 18) continue;
        const int s = holes[static_cast<std::size_t>(hole - 1)];
        const int p = pars[static_cast<std::size_t>(hole - 1)];
        // Never more than double par; a damaged negative par adds nothing.
        if (s > 0) c += std::clamp(s - p, 0, std::max(p, 0));
    }
    const float m = static_cast<float>(finiteOr0(multiplier));
    const float product = m * static_cast<float>(c);
    // A damaged multiplier can overflow single precision: the field saturates instead.
    const double exact = std::isfinite(product) ? product : static_cast<double>(m) * c;
    return toInt16(roundHcp(exact));
}

namespace {

// Every player's figures set: a player not ranked gets zeros, a ranked one
// `figure`'s values and his key joins the ranking.
void setAll(PlayerSnapshot& players, RankingList& ranking,
            const std::function<double(PlayerRecord&, bool)>& figure) {
    for (std::int16_t i = 1; i <= players.count(); ++i) {
        PlayerRecord& p = players.record(i);
        const bool rank = ranked(p);
        const double key = figure(p, rank);
        if (rank) ranking.push_back({key, i});
    }
    exchangeSort(ranking);
}

}  // namespace

void setCallawayFigures(PlayerRecord& p, const std::array<std::int16_t, 18>& pars, bool rank) {
    const CallawayFigures f = rank ? callawayFor(p.HoleScores, finiteOr0(p.Gross), pars) : CallawayFigures{};
    p.DoubleParReduction = f.DoubleParReduction;
    p.CallawayHcp = f.CallawayHcp;
    p.CallawayNet = f.CallawayNet;
}

void setHiddenHoleFigures(PlayerRecord& p, const std::array<std::int16_t, 18>& pars, const SettingsRecord& s,
                          bool rank) {
    p.HiddenHoleHcp = rank ? hiddenHoleHcpFor(p.HoleScores, pars, s.HiddenHoles, s.HhMultiplier) : 0;
    p.HiddenHoleNet = rank ? finiteOr0(p.Gross) - p.HiddenHoleHcp : 0;
}

void callaway(PlayerSnapshot& players, const std::array<std::int16_t, 18>& pars, RankingList& ranking) {
    setAll(players, ranking, [&pars](PlayerRecord& p, bool rank) {
        setCallawayFigures(p, pars, rank);
        return p.CallawayNet;
    });
}

void hiddenhole(PlayerSnapshot& players, const std::array<std::int16_t, 18>& pars, const SettingsRecord& s,
                RankingList& ranking) {
    setAll(players, ranking, [&](PlayerRecord& p, bool rank) {
        setHiddenHoleFigures(p, pars, s, rank);
        return p.HiddenHoleNet;
    });
}

}  // namespace teecard
