#pragma once
// Keyboard conventions every window of the program keeps, whatever the
// desktop's style: Enter presses the focused button as Space does, typing in
// a drop-down list picks the matching entry, and the focused control always
// shows its focus mark, not only after a Tab.

namespace teecard {

// Installs the conventions on the application once; later calls do nothing.
void useDesktopKeys();

}  // namespace teecard
