#pragma once
// Status-line tips: each screen keeps a current tip number and a 1000 ms
// timer; moving the mouse over a control selects its tip, and every tick
// writes the selected tip's text into the screen's tip line.

#include <map>
#include <string>

namespace teecard {

inline constexpr int kTipIntervalMs = 1000;

using TipTable = std::map<int, std::string>;

struct TipState {
    int current = 0;
    bool timerRunning = false;
    bool lineCleared = false;  // set when settip asked for the line to be emptied
};

// settip(n): nothing happens unless tips are shown. Otherwise n becomes the
// current tip; 0 or less empties the line and stops the timer, anything else
// starts the timer.
void settip(TipState& state, int n, bool showTips);

// What a tick writes into the tip line: the current tip's text, or an empty
// line for a number without a text.
std::string tipText(const TipTable& table, int n);

}  // namespace teecard
