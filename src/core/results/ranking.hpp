#pragma once
// An ordered list of (key, record) entries, numbered from 1 where the reports
// speak of positions. An entry whose record is below 1 is empty and every
// reader skips it.

#include <cstdint>
#include <vector>

namespace teecard {

struct RankingEntry {
    double key = 0;
    std::int16_t record = 0;
    bool operator==(const RankingEntry&) const = default;
};

using RankingList = std::vector<RankingEntry>;

enum class Order { Ascending, Descending };

// The stable exchange sort: adjacent entries are swapped only when strictly
// out of order, so equal keys keep the order in which they were appended.
void exchangeSort(RankingList& list, Order order = Order::Ascending);

}  // namespace teecard
