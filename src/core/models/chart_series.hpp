#pragma once
// The statistics chart's five series of a player's last 20 rounds.

#include <array>
#include <optional>
#include <string_view>

#include "core/data/records.hpp"

namespace teecard {

inline constexpr int kChartSeriesCount = 5;
inline constexpr int kChartPoints = 20;

// The title panel's text of series k (1 to 5): differentials, fairways hit,
// sand saves, greens in regulation, putts.
std::string_view chartSeriesTitle(int series);

// The 20 points of series k: point n is history entry n - 1, the newest round
// first. Differentials are rounded to whole strokes. An entry without a round
// (score 0) has no point: a plotted 0 would read as a scratch round.
using ChartPoints = std::array<std::optional<double>, kChartPoints>;
ChartPoints chartSeriesValues(const PlayerRecord& player, int series);

// A value axis of whole-number steps (1, 2 or 5 times a power of ten) from a
// multiple of the step at or below min(0, lowest) to one at or above the highest
// of the points there are.
struct ChartScale {
    double low = 0;
    double high = 0;
    double step = 1;
    int ticks() const { return int((high - low) / step + 0.5) + 1; }
};
ChartScale chartScale(const ChartPoints& values);

// The series the arrows show next: +1 up (5 wraps to 1), -1 down (1 wraps to 5).
int stepChartSeries(int series, int delta);

}  // namespace teecard
