#include "core/models/chart_series.hpp"

#include <algorithm>
#include <cmath>

#include "core/data/conv.hpp"

namespace teecard {

namespace {
constexpr std::string_view kTitles[kChartSeriesCount] = {
    " Differentials ", " Fairways Hit ", " Sand Saves ", " Greens In Regulation ", " Number of Putts ",
};

// Out-of-range numbers fall back to the first series, the one the chart opens on.
int checked(int series) { return series >= 1 && series <= kChartSeriesCount ? series : 1; }
}  // namespace

std::string_view chartSeriesTitle(int series) { return kTitles[checked(series) - 1]; }

ChartPoints chartSeriesValues(const PlayerRecord& player, int series) {
    ChartPoints values{};
    const std::array<std::int16_t, 20>* stats[] = {&player.HistFairways, &player.HistSandSaves,
                                                   &player.HistGreens, &player.HistPutts};
    for (int n = 0; n < kChartPoints; ++n) {
        const std::size_t i = static_cast<std::size_t>(n);
        if (player.HistScores[i] == 0) continue;
        // A damaged differential (NaN, infinity) plots as 0 rather than breaking the axis.
        values[i] = checked(series) == 1 ? roundHalfEven(finiteOr0(double(player.HistDiffs[i])))
                                         : double((*stats[checked(series) - 2])[i]);
    }
    return values;
}

ChartScale chartScale(const ChartPoints& values) {
    double lo = 0, hi = 0;
    for (const std::optional<double>& v : values)
        if (v) {
            lo = std::min(lo, *v);
            hi = std::max(hi, *v);
        }
    // About five steps over the span; an all-zero series still gets an axis.
    const double rough = std::max(1.0, (hi - lo) / 5);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = 10 * power;
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= rough) {
            step = m * power;
            break;
        }
    ChartScale s;
    s.step = step;
    s.low = std::floor(lo / step) * step;
    s.high = std::max(s.low + step, std::ceil(hi / step) * step);
    return s;
}

int stepChartSeries(int series, int delta) {
    const int from = checked(series) - 1;
    const int step = delta > 0 ? 1 : delta < 0 ? kChartSeriesCount - 1 : 0;
    return (from + step) % kChartSeriesCount + 1;
}

}  // namespace teecard
