#include "core/models/settings_form.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include "core/data/conv.hpp"
#include "core/data/workspace.hpp"

namespace teecard {

namespace {

char yesNo(bool b) { return b ? 'Y' : 'N'; }

std::string singleText(float x) { return trimNumtext(numtextSingle(x)); }

// A whole-number box: its value rounded, saturated at the field's range.
std::int16_t wholeValue(const std::string& text) { return toInt16(val(text)); }

// Typed holes are made positive: a hole number has no sign.
std::int16_t holeValue(const std::string& text) { return toInt16(std::fabs(val(text))); }

}  // namespace

SettingsForm SettingsForm::load(const SettingsRecord& s) {
    SettingsForm f;
    f.calcHandicaps = s.CalcHandicaps == 'Y';
    f.canadian = s.UsHandicap == 'N';
    f.allowStats = statisticsAllowed(s);
    f.showTips = s.ShowTips == 'Y';
    f.title = titleText(s.OwnerTitle);
    // An allowance of 0 means the default, the entry's position; the double
    // bogey's default of 0 shows as an empty box.
    for (std::size_t i = 0; i < 6; ++i) {
        std::int16_t v = s.QuotaAllow[i];
        f.allowances[i] = v != 0 ? std::to_string(v) : i == 0 ? std::string() : std::to_string(i);
    }
    const float m = static_cast<float>(finiteOr0(s.HhMultiplier));
    f.multiplier = m != 0 ? singleText(m) : std::string();
    for (std::size_t i = 0; i < 6; ++i)
        f.holes[i] = s.HiddenHoles[i] != 0 ? std::to_string(s.HiddenHoles[i]) : std::string();
    const float w = static_cast<float>(finiteOr0(s.SkinsWager));
    f.wager = w > 0 ? singleText(w) : std::string();
    // Setting the first option and then the second leaves the second chosen
    // when a damaged record has both.
    f.average = s.SkinsAverage == 'Y';
    if (s.SkinsCarry == 'Y') f.chooseCarry();
    return f;
}

void SettingsForm::store(SettingsRecord& s) const {
    s.CalcHandicaps = yesNo(calcHandicaps);
    s.UsHandicap = yesNo(!canadian);
    s.AllowStats = yesNo(allowStats);
    s.ShowTips = yesNo(showTips);
    for (std::size_t i = 0; i < 6; ++i) s.QuotaAllow[i] = wholeValue(allowances[i]);
    s.HhMultiplier = toFloat32(val(multiplier));
    for (std::size_t i = 0; i < 6; ++i) s.HiddenHoles[i] = holeValue(holes[i]);
    const double w = val(wager);
    s.SkinsWager = w > 0 ? toFloat32(w) : 0.0f;
    s.SkinsAverage = yesNo(average);
    s.SkinsCarry = yesNo(carry);
    s.OwnerTitle = titleCodes(title);
    s.Reserved26.fill(' ');
}

std::string SettingsForm::refusal() const {
    const bool offCourse =
        std::any_of(holes.begin(), holes.end(), [](const std::string& h) { return holeValue(h) > 18; });
    return offCourse ? kHiddenHoleRangeMessage : std::string();
}

Status SettingsForm::save(Workspace& ws) const {
    if (std::string why = refusal(); !why.empty()) return Status::failure(why);
    store(ws.settings());
    return ws.writesettings();
}

void SettingsForm::chooseAverage() {
    average = true;
    carry = false;
}

void SettingsForm::chooseCarry() {
    carry = true;
    average = false;
}

void SettingsForm::randomSelection(const std::function<double()>& random) {
    std::array<int, 6> h = randomHoles(random);
    for (std::size_t i = 0; i < 6; ++i) holes[i] = std::to_string(h[i]);
}

std::array<int, 6> randomHoles(const std::function<double()>& random) {
    std::array<int, 6> out{};
    for (int nine = 0; nine < 2; ++nine) {
        const int first = nine * 9 + 1;
        int* drawn = out.data() + nine * 3;
        auto taken = [&](int k, int hole) { return std::find(drawn, drawn + k, hole) != drawn + k; };
        for (int k = 0, tries = 0; k < 3; ++tries) {
            // A source that strays outside [0, 1) still gives a hole of the nine.
            const double r = std::clamp(random(), 0.0, 1.0);  // NaN stays NaN here
            int hole = r >= 0 ? std::min(static_cast<int>(std::floor(9 * r)) + first, first + 8) : first;
            if (taken(k, hole)) {
                if (tries < 1000) continue;
                // A source stuck on drawn holes must not hang the screen.
                for (hole = first; taken(k, hole);) ++hole;
            }
            drawn[k++] = hole;
        }
        std::sort(drawn, drawn + 3);
    }
    return out;
}

std::function<double()> systemRandom() {
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

std::array<std::int16_t, 32> titleCodes(const std::string& utf8) {
    std::array<std::int16_t, 32> codes{};
    const std::string bytes = utf8ToCp1252(utf8);  // one byte per character
    for (std::size_t i = 0; i < codes.size() && i < bytes.size(); ++i)
        codes[i] = static_cast<unsigned char>(bytes[i]);
    return codes;
}

std::string titleText(const std::array<std::int16_t, 32>& codes) {
    std::string bytes;
    for (std::int16_t c : codes)
        if (c > 31) bytes += c > 255 ? '?' : static_cast<char>(c);
    return cp1252ToUtf8(rtrimBlanks(bytes));
}

}  // namespace teecard
