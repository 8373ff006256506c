#pragma once
// Runs every key typed into a box through the keystroke filter.

class QLineEdit;

namespace teecard {

class Dialogs;

// Installs the filter of `mode` (0 capitals, 1 digits, 2 numbers) on a box.
// Tab and Esc are left to the window: Tab moves the focus, Esc closes.
void installKeyFilter(QLineEdit* box, int mode, Dialogs& dialogs);

}  // namespace teecard
