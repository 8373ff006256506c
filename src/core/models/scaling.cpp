/*
 * Turns recorded twip geometry into current geometry by whole-percent factors, and keeps the
 * tables of recorded screens and controls. addControl folds negative lefts into positive stored
 * values; scaleControl and scaleLine scale those values and subtract the hidden-page offset again
 * when the caller says the control now lies off its page. Products are widened to 64 bits before
 * dividing.
 */
#include "core/models/scaling.hpp"

#include <algorithm>
#include <cmath>

#include "core/data/conv.hpp"

namespace teecard {

// A hidden control at -74000 is stored as 1000.
std::int32_t storedLeft(std::int32_t left) { return left < 0 ? left + kHiddenPageOffset : left; }

int scaleFactor(std::int32_t current, std::int32_t reference) {
    if (reference == 0) return 100;
    // Truncates: 1499 against a reference of 1000 gives 149.
    return static_cast<int>((static_cast<std::int64_t>(current) * 100) / reference);
}

int fontFactor(int widthFactor, int heightFactor) {
    return std::max(100, std::min(widthFactor, heightFactor));
}

namespace {
// Rounds up for a positive numerator; zero or a negative numerator gives 0.
std::int64_t ceilDiv(std::int64_t a, std::int64_t b) { return a <= 0 ? 0 : (a + b - 1) / b; }
}  // namespace

int minimumFactor(std::int32_t needed, std::int32_t designed) {
    if (designed <= 0) return 100;
    // Needed 700 of 1000 designed gives 70; needed 1001 gives 101, clamped to 100.
    return static_cast<int>(std::clamp<std::int64_t>(ceilDiv(std::int64_t{needed} * 100, designed), 0, 100));
}

std::int32_t minimumExtent(std::int32_t reference, int factor) {
    // Rounding up makes scaleFactor reach the factor: reference 1000 at 70 gives 700, and 700 ×
    // 100 / 1000 is 70.
    return static_cast<std::int32_t>(ceilDiv(std::int64_t{reference} * factor, 100));
}

namespace {
std::int32_t scaled(std::int32_t v, int factor) {
    return static_cast<std::int32_t>((static_cast<std::int64_t>(v) * factor) / 100);
}
std::int32_t scaledLeft(std::int32_t stored, int factor, bool negative) {
    std::int32_t v = scaled(stored, factor);
    return negative ? v - kHiddenPageOffset : v;
}
}  // namespace

Geometry scaleControl(const ControlLayout& c, int widthFactor, int heightFactor, bool currentLeftNegative) {
    Geometry g;
    g.left = scaledLeft(c.left, widthFactor, currentLeftNegative);
    g.top = scaled(c.top, heightFactor);
    g.width = scaled(c.width, widthFactor);
    g.height = scaled(c.height, heightFactor);
    return g;
}

Line scaleLine(const ControlLayout& c, int widthFactor, int heightFactor, bool x1Negative, bool x2Negative) {
    Line l;
    l.y1 = scaled(c.top, heightFactor);
    l.x1 = scaledLeft(c.left, widthFactor, x1Negative);
    // For a line, height and width hold Y2 and X2, so each is scaled by its own direction's
    // factor.
    l.y2 = scaled(c.height, heightFactor);
    l.x2 = scaledLeft(c.width, widthFactor, x2Negative);
    return l;
}

std::int32_t centerOffset(std::int32_t display, std::int32_t size) {
    // Display 15000 and size 9001 give 2999.5, which rounds to 3000.
    return static_cast<std::int32_t>(roundHalfEven((static_cast<double>(display) - size) / 2.0));
}

const FormLayout* LayoutTables::form(const std::string& screen) const {
    // The first match wins.
    for (const auto& f : m_forms)
        if (f.name == screen) return &f;
    return nullptr;
}

FormLayout& LayoutTables::addForm(FormLayout f) {
    m_forms.push_back(std::move(f));
    return m_forms.back();
}

const ControlLayout* LayoutTables::control(const std::string& screen, const std::string& name,
                                           int index) const {
    for (const auto& c : m_controls)
        if (c.screen == screen && c.name == name && c.index == index) return &c;
    return nullptr;
}

ControlLayout& LayoutTables::addControl(ControlLayout c) {
    c.left = storedLeft(c.left);
    // In a line, width holds X2, which can be negative like X1.
    if (c.isLine) c.width = storedLeft(c.width);
    m_controls.push_back(std::move(c));
    return m_controls.back();
}

std::vector<const ControlLayout*> LayoutTables::controlsOf(const std::string& screen) const {
    std::vector<const ControlLayout*> out;
    for (const auto& c : m_controls)
        if (c.screen == screen) out.push_back(&c);
    return out;
}

}  // namespace teecard
