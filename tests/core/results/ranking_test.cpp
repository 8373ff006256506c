#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "core/results/ranking.hpp"

using namespace teecard;

namespace {

// In order by key, and entries of equal key in the order they were appended
// (appended with rising record numbers).
void expectOrdered(const RankingList& list, Order order) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        const RankingEntry& a = list[i - 1];
        const RankingEntry& b = list[i];
        EXPECT_FALSE(order == Order::Ascending ? a.key > b.key : a.key < b.key) << i;
        if (a.key == b.key) {
            EXPECT_LT(a.record, b.record) << i;
        }
    }
}

}  // namespace

// Long lists full of ties, -0 and 0 among them: sorted, equal keys in their
// order of appending.
TEST(ExchangeSort, OrdersByKeyAndKeepsEqualKeysInTheirOrder) {
    std::mt19937 rng(11);
    for (Order order : {Order::Ascending, Order::Descending})
        for (int size : {0, 1, 2, 7, 500, 5000}) {
            RankingList list;
            for (int i = 1; i <= size; ++i) {
                const double key = i % 9 == 0 ? -0.0 : static_cast<double>(rng() % 25) - 3;
                list.push_back({key, static_cast<std::int16_t>(i)});
            }
            RankingList sorted = list;
            exchangeSort(sorted, order);
            ASSERT_EQ(sorted.size(), list.size());
            expectOrdered(sorted, order);
            for (const RankingEntry& e : list)
                EXPECT_EQ(std::count(sorted.begin(), sorted.end(), e), 1) << e.record;
        }
}

// A NaN compares with nothing, so no exchange ever moves an entry past it:
// the runs on either side are sorted on their own.
TEST(ExchangeSort, ANanKeyIsNeverExchanged) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    RankingList list{{5, 1}, {4, 2}, {nan, 3}, {2, 4}, {1, 5}};
    exchangeSort(list);
    const std::int16_t want[] = {2, 1, 3, 5, 4};
    ASSERT_EQ(list.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(list[i].record, want[i]) << i;
    EXPECT_TRUE(std::isnan(list[2].key));

    RankingList descending{{1, 1}, {2, 2}, {nan, 3}, {4, 4}, {3, 5}, {4, 6}};
    exchangeSort(descending, Order::Descending);
    const std::int16_t wantDescending[] = {2, 1, 3, 4, 6, 5};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(descending[i].record, wantDescending[i]) << i;
}
