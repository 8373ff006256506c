#include "core/models/keyfilter.hpp"

#include "core/data/conv.hpp"

namespace teecard {

namespace {
bool isDigit(int key) { return key >= '0' && key <= '9'; }

// Capital of a letter (key codes are Unicode code points; the letters
// covered are those a name can hold in the data files).
int capital(int key) {
    if ((key >= 'a' && key <= 'z') || (key >= 0xE0 && key <= 0xFE && key != 0xF7)) return key - 32;
    switch (key) {
        case 0xFF:
            return 0x178;
        case 0x161:
            return 0x160;
        case 0x153:
            return 0x152;
        case 0x17E:
            return 0x17D;
        default:
            return key;
    }
}

bool accepted(int key, int mode) {
    switch (mode) {
        case 1:
            return isDigit(key) || key == kKeyBackspace || key == kKeyTab || key == kKeyEnter;
        case 2:
            return isDigit(key) || key == '.' || key == '-' || key == kKeyBackspace || key == kKeyEnter;
        default:
            // A character the data files cannot hold is refused where it is typed.
            return key >= 0 && hasCp1252Code(static_cast<char32_t>(key));
    }
}
}  // namespace

KeyFilterResult keyfilter(int key, KeyFilterMode filter, bool hasSelection, int cursor, int textLength) {
    const int mode = static_cast<int>(filter);
    if (mode < 0 || mode > 2) return {key, false, false};
    KeyFilterResult r{key, false, false};
    if (mode == 0) r.key = capital(key);
    if (!accepted(key, mode)) {
        r.key = 0;
        r.beep = true;
        return r;
    }
    if (r.key >= 32 && !hasSelection && cursor < textLength) r.overtype = true;
    if (r.key == kKeyEnter) r.key = 0;
    return r;
}

std::string typedThroughFilter(std::string_view utf8, KeyFilterMode mode) {
    std::u32string out;
    for (char32_t cp : utf8ToCodePoints(utf8)) {
        if (cp < 32 || cp == 127) continue;
        KeyFilterResult r = keyfilter(static_cast<int>(cp), mode);
        if (r.key > 0) out += static_cast<char32_t>(r.key);
    }
    return codePointsToUtf8(out);
}

}  // namespace teecard
