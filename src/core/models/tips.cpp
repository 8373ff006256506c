/*
 * Updates a screen's tip state when a tip is chosen, and looks up the tip text each timer tick
 * shows.
 */
#include "core/models/tips.hpp"

namespace teecard {

void settip(TipState& state, int n, bool showTips) {
    // Cleared on every call, even with tips off, so an earlier request to empty the line never
    // carries over.
    state.lineCleared = false;
    if (!showTips) return;
    state.current = n;
    if (n <= 0) {
        state.timerRunning = false;
        state.lineCleared = true;
    } else {
        state.timerRunning = true;
    }
}

std::string tipText(const TipTable& table, int n) {
    auto it = table.find(n);
    return it == table.end() ? std::string() : it->second;
}

}  // namespace teecard
