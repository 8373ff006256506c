#pragma once
// Runs every key typed into a box through the keystroke filter.

#include "core/models/keyfilter.hpp"

class QLineEdit;

namespace teecard {

class Dialogs;

// Installs the filter of `mode` on a box,
// and the text guard below. Tab and Esc are left to the window: Tab moves
// the focus, Esc closes.
void installKeyFilter(QLineEdit* box, KeyFilterMode mode, Dialogs& dialogs);
// Keeps out of a box the characters the data files cannot hold (no
// Windows-1252 code), whether typed, pasted or dropped: they are dropped
// with a beep.
void installTextGuard(QLineEdit* box, Dialogs& dialogs);

}  // namespace teecard
