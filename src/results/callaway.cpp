/*
 * Each function here ignores its arguments and answers at once. The answers are empty Callaway
 * figures, a hidden hole handicap of zero, and success from both ranking passes, with the
 * workspace and the list left as they were.
 */
#include "results/callaway.hpp"

namespace teecard {

CallawayFigures callawayFor(const std::array<std::int16_t, 18>&, double,
                            const std::array<std::int16_t, 18>&) {
    return {};
}

std::int16_t hiddenHoleHcpFor(const std::array<std::int16_t, 18>&, const std::array<std::int16_t, 18>&,
                              const std::array<std::int16_t, 6>&, float) {
    return 0;
}

Status callaway(Workspace&, RankingList&) { return Status::success(); }
Status hiddenhole(Workspace&, RankingList&) { return Status::success(); }

}  // namespace teecard
