#include "ui/chart_series.hpp"

#include "data/conv.hpp"

namespace teecard {

namespace {
constexpr std::string_view kTitles[kChartSeriesCount] = {
    " Differentials ", " Fairways Hit ", " Sand Saves ", " Greens In Regulation ", " Number of Putts ",
};

// Out-of-range numbers fall back to the first series, the one the chart opens on.
int checked(int series) { return series >= 1 && series <= kChartSeriesCount ? series : 1; }
}  // namespace

std::string_view chartSeriesTitle(int series) { return kTitles[checked(series) - 1]; }

std::array<double, kChartPoints> chartSeriesValues(const PlayerRecord& player, int series) {
    std::array<double, kChartPoints> values{};
    const std::array<std::int16_t, 20>* stats[] = {&player.HistFairways, &player.HistSandSaves,
                                                   &player.HistGreens, &player.HistPutts};
    for (int n = 0; n < kChartPoints; ++n) {
        const std::size_t i = static_cast<std::size_t>(n);
        // A damaged differential (NaN, infinity) plots as 0 rather than breaking the axis.
        values[i] = checked(series) == 1 ? roundHalfEven(finiteOr0(double(player.HistDiffs[i])))
                                         : double((*stats[checked(series) - 2])[i]);
    }
    return values;
}

int stepChartSeries(int series, int delta) {
    const int from = checked(series) - 1;
    const int step = delta > 0 ? 1 : delta < 0 ? kChartSeriesCount - 1 : 0;
    return (from + step) % kChartSeriesCount + 1;
}

}  // namespace teecard
