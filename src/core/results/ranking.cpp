#include "core/results/ranking.hpp"

#include <utility>

namespace teecard {

void exchangeSort(RankingList& list, Order order) {
    auto outOfOrder = [order](const RankingEntry& a, const RankingEntry& b) {
        return order == Order::Ascending ? a.key > b.key : a.key < b.key;
    };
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
