#include "core/results/ranking.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace teecard {

void exchangeSort(RankingList& list, Order order) {
    auto outOfOrder = [order](const RankingEntry& a, const RankingEntry& b) {
        return order == Order::Ascending ? a.key > b.key : a.key < b.key;
    };
    // Without a NaN the keys are totally ordered, and a stable sort leaves
    // them as the exchanges would, without their quadratic cost.
    if (std::none_of(list.begin(), list.end(), [](const RankingEntry& e) { return std::isnan(e.key); })) {
        std::stable_sort(list.begin(), list.end(),
                         [&](const RankingEntry& a, const RankingEntry& b) { return outOfOrder(b, a); });
        return;
    }
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (std::size_t i = 1; i < list.size(); ++i)
            if (outOfOrder(list[i - 1], list[i])) {
                std::swap(list[i - 1], list[i]);
                swapped = true;
            }
    }
}

}  // namespace teecard
