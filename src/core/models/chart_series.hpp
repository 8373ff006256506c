#pragma once
// The statistics chart's five series of a player's last 20 rounds.

#include <array>
#include <string_view>

#include "core/data/records.hpp"

namespace teecard {

inline constexpr int kChartSeriesCount = 5;
inline constexpr int kChartPoints = 20;

// The title panel's text of series k (1 to 5): differentials, fairways hit,
// sand saves, greens in regulation, putts.
std::string_view chartSeriesTitle(int series);

// The 20 values series k plots: point n is history entry n - 1, the newest
// round first. Differentials are rounded to whole strokes; an empty entry is 0.
std::array<double, kChartPoints> chartSeriesValues(const PlayerRecord& player, int series);

// A value axis of whole-number steps (1, 2 or 5 times a power of ten) from a
// multiple of the step at or below min(0, lowest) to one at or above the highest.
struct ChartScale {
    double low = 0;
    double high = 0;
    double step = 1;
    int ticks() const { return int((high - low) / step + 0.5) + 1; }
};
ChartScale chartScale(const std::array<double, kChartPoints>& values);

// The series the arrows show next: +1 up (5 wraps to 1), -1 down (1 wraps to 5).
int stepChartSeries(int series, int delta);

}  // namespace teecard
