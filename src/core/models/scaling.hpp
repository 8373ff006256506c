#pragma once
// Proportional layout of the screens. Every screen and control is recorded in
// twips the first time its screen is scaled; from then on each resize scales
// the recorded geometry by whole-percent factors, so repeated resizing never
// accumulates rounding errors.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace teecard {

inline constexpr std::int32_t kHiddenPageOffset = 75000;  // controls on a hidden tab page
inline constexpr std::int32_t kMinimisedTop = 30000;

struct FormLayout {
    std::string name;
    std::int32_t top = 0, left = 0, height = 0, width = 0;
    std::int32_t referenceHeight = 0, referenceWidth = 0;
};

struct ControlLayout {
    std::string name;
    int index = -1;  // index within a control array; -1 when none
    std::string screen;
    // For a line shape: Y1, X1, Y2, X2 in these four places.
    std::int32_t top = 0, left = 0, height = 0, width = 0;
    bool isLine = false;
};

struct Geometry {
    std::int32_t left = 0, top = 0, width = 0, height = 0;
};

// Left or X as recorded: a negative value is stored plus 75000.
std::int32_t storedLeft(std::int32_t left);

// (current × 100) div reference, dropping the remainder; 100 for a reference
// of 0 (a screen recorded without an inner area keeps its controls).
int scaleFactor(std::int32_t current, std::int32_t reference);

// The factor by which an enlarged screen's fonts grow: the smaller of the two
// scale factors, so text never outgrows its controls in either direction, and
// never below 100, so a shrunk screen keeps its designed fonts.
int fontFactor(int widthFactor, int heightFactor);

// The smallest whole-percent factor at which a control of `designed` twips is
// scaled to at least `needed` twips, at most 100: the design is the largest
// minimum a screen ever gets.
int minimumFactor(std::int32_t needed, std::int32_t designed);

// The smallest current extent, in twips, at which scaleFactor() against
// `reference` gives at least `factor`.
std::int32_t minimumExtent(std::int32_t reference, int factor);

// The new geometry of a control from its record. `currentLeftNegative` says
// whether the control now lies off its page (its left is negative), in which
// case it stays 75000 twips to the left.
Geometry scaleControl(const ControlLayout& c, int widthFactor, int heightFactor, bool currentLeftNegative);
// The two ends of a line shape, each X tested on its own current value.
struct Line {
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
Line scaleLine(const ControlLayout& c, int widthFactor, int heightFactor, bool x1Negative, bool x2Negative);

// Left or top that centres a screen of `size` on a display of `display`,
// halves rounded to the even number.
std::int32_t centerOffset(std::int32_t display, std::int32_t size);

// The tables, entries only ever added, found by name.
class LayoutTables {
public:
    const FormLayout* form(const std::string& screen) const;
    FormLayout& addForm(FormLayout f);
    const ControlLayout* control(const std::string& screen, const std::string& name, int index) const;
    ControlLayout& addControl(ControlLayout c);
    std::vector<const ControlLayout*> controlsOf(const std::string& screen) const;

    // The busy flag that keeps scaling from re-entering itself.
    bool busy = false;

private:
    std::deque<FormLayout> m_forms;  // deques: references stay valid as entries are added
    std::deque<ControlLayout> m_controls;
};

}  // namespace teecard
