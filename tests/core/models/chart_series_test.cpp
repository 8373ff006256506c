/*
 * Checks the chart helpers: the five series titles that the arrow steps cycle through, the points
 * each series reads from a PlayerRecord's history arrays, and the axis scale that chartScale picks
 * for a ChartPoints array. Series numbers run from 1 to 5. An empty optional in ChartPoints means
 * the slot has no point, and chartScale skips it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/models/chart_series.hpp"

using namespace teecard;

TEST(ChartSeries, TitlesInArrowOrder) {
    // Each title keeps its surrounding spaces, and series k is checked against entry k-1.
    const char* want[] = {" Differentials ", " Fairways Hit ", " Sand Saves ", " Greens In Regulation ",
                          " Number of Putts "};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(chartSeriesTitle(k), want[k - 1]) << k;
}

TEST(ChartSeries, DifferentialsRoundHalvesToEvenAndDamageToZero) {
    struct Case {
        float stored;
        double plotted;
    };
    // Halves round to the even neighbour: 12.5 plots as 12, 13.5 as 14 and -2.5 as -2. Other
    // values round to the nearest whole number, so -3.6 plots as -4. NaN and infinity plot as 0.
    const Case cases[] = {{12.5f, 12},
                          {13.5f, 14},
                          {12.4f, 12},
                          {-2.5f, -2},
                          {-3.6f, -4},
                          {std::numeric_limits<float>::quiet_NaN(), 0},
                          {std::numeric_limits<float>::infinity(), 0}};
    PlayerRecord p;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A nonzero score marks the slot as a played round. Without it the slot would have no
        // point at all.
        p.HistScores[i] = 80;
        p.HistDiffs[i] = cases[i].stored;
    }
    const auto values = chartSeriesValues(p, 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(values[i], cases[i].plotted) << i;
}

TEST(ChartSeries, EachStatisticComesFromItsOwnHistoryNewestFirst) {
    PlayerRecord p;
    // Distinct values per array and slot, so a mixed-up array or an off-by-one shows.
    for (std::size_t i = 0; i < 3; ++i) {
        p.HistScores[i] = 85;
        p.HistFairways[i] = std::int16_t(10 + i);
        p.HistSandSaves[i] = std::int16_t(20 + i);
        p.HistGreens[i] = std::int16_t(30 + i);
        p.HistPutts[i] = std::int16_t(40 + i);
    }
    p.HistScores[19] = 90;
    p.HistPutts[19] = 33;
    for (int k = 2; k <= 5; ++k) {
        const auto v = chartSeriesValues(p, k);
        // base is 10*(k-1): series 2 gives 10 (fairways), 3 gives 20 (sand saves), 4 gives 30
        // (greens) and 5 gives 40 (putts). These match the values stored above, so any mix-up
        // between arrays changes the number.
        const double base = 10.0 * (k - 1);
        EXPECT_EQ(v[0], base) << k;
        EXPECT_EQ(v[1], base + 1) << k;
        EXPECT_EQ(v[2], base + 2) << k;
        // Slot 19 is a played round that only has putts stored. Series 5 reads 33 there, and the
        // others read the 0 left in their arrays as a real point.
        EXPECT_EQ(v[19], k == 5 ? 33 : 0) << k;
    }
}

// A slot without a round (score 0), missed or never filled, has no point in
// any series, even where a stale value is left in it; a played round's 0 is a point.
TEST(ChartSeries, RoundsWithoutAnEntryHaveNoPoint) {
    PlayerRecord p;
    // Slots 1 and 3 have score 0, so they plot nothing even though their other arrays hold 9 or 4.
    const std::int16_t scores[] = {82, 0, 79, 0};
    for (std::size_t i = 0; i < std::size(scores); ++i) {
        p.HistScores[i] = scores[i];
        p.HistDiffs[i] = 9.0f;
        p.HistFairways[i] = p.HistSandSaves[i] = p.HistGreens[i] = p.HistPutts[i] = 4;
    }
    // Slot 2 is played with a stored 0 differential and 0 putts. Series 1 and 5 must plot 0 there,
    // not leave the slot without a point.
    p.HistDiffs[2] = 0.0f;
    p.HistPutts[2] = 0;
    for (int k = 1; k <= 5; ++k) {
        const ChartPoints v = chartSeriesValues(p, k);
        EXPECT_EQ(v[0], k == 1 ? 9 : 4) << k;
        EXPECT_EQ(v[1], std::nullopt) << k;
        EXPECT_EQ(v[2], k == 1 || k == 5 ? 0 : 4) << k;
        for (std::size_t i = 3; i < kChartPoints; ++i) EXPECT_EQ(v[i], std::nullopt) << k << " " << i;
    }
}

TEST(ChartSeries, ArrowsWrapAround) {
    int k = 1;
    // Five forward steps from 1 come back to 1. Stepping forward past 5 wraps to 1, and stepping
    // back from 1 wraps to 5.
    for (int i = 0; i < 5; ++i) k = stepChartSeries(k, +1);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(stepChartSeries(5, +1), 1);
    EXPECT_EQ(stepChartSeries(2, +1), 3);
    EXPECT_EQ(stepChartSeries(1, -1), 5);
    EXPECT_EQ(chartSeriesTitle(stepChartSeries(1, -1)), " Number of Putts ");
    EXPECT_EQ(stepChartSeries(4, -1), 3);
}

TEST(ChartSeries, ScaleCoversTheValuesInRoundSteps) {
    struct Case {
        std::vector<std::optional<double>> values;
        double low, high, step;
    };
    const Case cases[] = {
        {{}, 0, 1, 1},              // nothing stored yet
        {{-3, {}, 22}, -5, 25, 5},  // a missed round between two played
        {{31, 36, 29}, 0, 40, 10},  // putts
        {{3, 1, 2}, 0, 3, 1},       // sand saves
        {{12, 18, 9}, 0, 20, 5},    // differentials
        {{-3, 4}, -4, 4, 2},        // a plus handicap dips below 0
        {{1200}, 0, 1500, 500},     // damaged numbers stay on the axis
    };
    for (const Case& c : cases) {
        // v{} starts every slot as nullopt, and copy fills only the first values.size() slots.
        // Each case's list must not be longer than kChartPoints.
        ChartPoints v{};
        std::copy(c.values.begin(), c.values.end(), v.begin());
        const ChartScale s = chartScale(v);
        // The case's size tags a failure, because the cases carry no names.
        EXPECT_EQ(s.low, c.low) << c.values.size();
        EXPECT_EQ(s.high, c.high) << c.values.size();
        EXPECT_EQ(s.step, c.step) << c.values.size();
    }
}
