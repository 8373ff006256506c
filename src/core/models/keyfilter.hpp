#pragma once
// The keystroke filter of the text boxes.
// Refused keys become 0 with a beep; Enter is always swallowed (0, no beep).
// Any other mode returns the key unchanged and does nothing else.

#include <string>
#include <string_view>

namespace teecard {

enum class KeyFilterMode {
    Capitals = 0,  // every key with a Windows-1252 code, letters in capitals
                   // (key codes are code points)
    Digits = 1,    // digits, Backspace, Tab, Enter
    Number = 2,    // digits, ".", "-", Backspace, Enter
};

inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnter = 13;

struct KeyFilterResult {
    int key = 0;            // the character to use; 0 = dropped
    bool beep = false;      // a refused key sounds the beep
    bool overtype = false;  // select the character after the cursor first
};

// `hasSelection` and the cursor position decide overtype: a printable key
// typed with nothing selected replaces the character after the cursor, or
// is added at the end of the text.
KeyFilterResult keyfilter(int key, KeyFilterMode mode, bool hasSelection = false, int cursor = 0,
                          int textLength = 0);

// A text as a box with filter `mode` receives it when typed key by key
// (UTF-8 in and out): refused keys are dropped, Capitals gives capitals, and
// control characters (Enter and Tab included) never reach the box.
std::string typedThroughFilter(std::string_view utf8, KeyFilterMode mode);

}  // namespace teecard
