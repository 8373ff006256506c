#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/models/chart_series.hpp"

using namespace teecard;

TEST(ChartSeries, TitlesInArrowOrder) {
    const char* want[] = {" Differentials ", " Fairways Hit ", " Sand Saves ", " Greens In Regulation ",
                          " Number of Putts "};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(chartSeriesTitle(k), want[k - 1]) << k;
}

TEST(ChartSeries, DifferentialsRoundHalvesToEvenAndDamageToZero) {
    struct Case {
        float stored;
        double plotted;
    };
    const Case cases[] = {{12.5f, 12},
                          {13.5f, 14},
                          {12.4f, 12},
                          {-2.5f, -2},
                          {-3.6f, -4},
                          {std::numeric_limits<float>::quiet_NaN(), 0},
                          {std::numeric_limits<float>::infinity(), 0}};
    PlayerRecord p;
    for (std::size_t i = 0; i < std::size(cases); ++i) p.HistDiffs[i] = cases[i].stored;
    const auto values = chartSeriesValues(p, 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(values[i], cases[i].plotted) << i;
    // Entries with no round plot as 0.
    for (std::size_t i = std::size(cases); i < 20; ++i) EXPECT_EQ(values[i], 0) << i;
}

TEST(ChartSeries, EachStatisticComesFromItsOwnHistoryNewestFirst) {
    PlayerRecord p;
    // Distinct values per array and slot, so a mixed-up array or an off-by-one shows.
    for (std::size_t i = 0; i < 3; ++i) {
        p.HistFairways[i] = std::int16_t(10 + i);
        p.HistSandSaves[i] = std::int16_t(20 + i);
        p.HistGreens[i] = std::int16_t(30 + i);
        p.HistPutts[i] = std::int16_t(40 + i);
    }
    p.HistPutts[19] = 33;
    for (int k = 2; k <= 5; ++k) {
        const auto v = chartSeriesValues(p, k);
        const double base = 10.0 * (k - 1);
        EXPECT_EQ(v[0], base) << k;
        EXPECT_EQ(v[1], base + 1) << k;
        EXPECT_EQ(v[2], base + 2) << k;
        EXPECT_EQ(v[3], 0) << k;
        EXPECT_EQ(v[19], k == 5 ? 33 : 0) << k;
    }
}

TEST(ChartSeries, ArrowsWrapAround) {
    int k = 1;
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
        std::vector<double> values;
        double low, high, step;
    };
    const Case cases[] = {
        {{}, 0, 1, 1},              // nothing stored yet
        {{31, 36, 29}, 0, 40, 10},  // putts
        {{3, 1, 2}, 0, 3, 1},       // sand saves
        {{12, 18, 9}, 0, 20, 5},    // differentials
        {{-3, 4}, -4, 4, 2},        // a plus handicap dips below 0
        {{1200}, 0, 1500, 500},     // damaged numbers stay on the axis
    };
    for (const Case& c : cases) {
        std::array<double, kChartPoints> v{};
        std::copy(c.values.begin(), c.values.end(), v.begin());
        const ChartScale s = chartScale(v);
        EXPECT_EQ(s.low, c.low) << c.values.size();
        EXPECT_EQ(s.high, c.high) << c.values.size();
        EXPECT_EQ(s.step, c.step) << c.values.size();
    }
}
