#pragma once
// The program and competition settings (`dflt`) without its widgets: what
// each box, check box and option button shows for a settings record, how
// they are stored back, and the random choice of hidden holes. The settings
// window mirrors a SettingsForm; `teecard-cli settings set` fills one from
// the record, changes the given fields and saves it the same way.

#include <array>
#include <functional>
#include <string>

#include "core/data/records.hpp"
#include "core/data/status.hpp"

namespace teecard {

class Workspace;

// A hidden hole the rounds cannot have; 0 (an empty box) means no hole.
inline constexpr const char* kHiddenHoleRangeMessage = "Hidden Holes must be between 1 and 18, or empty";

struct SettingsForm {
    // "General"
    bool calcHandicaps = false;  // chk4
    bool canadian = false;       // chk5: ticked when UsHandicap is "N"
    bool allowStats = false;     // chk1
    bool showTips = false;       // Chk3
    std::string title;           // the "Club Title" box (UTF-8), OwnerTitle
    // "Quota Points": Text4(0..5), double bogey first
    std::array<std::string, 6> allowances;
    // "Hidden Hole"
    std::string multiplier;            // text3
    std::array<std::string, 6> holes;  // Text2(0..5): three front, three back
    // "Wagers"
    std::string wager;     // Text1
    bool average = false;  // Option1
    bool carry = false;    // Option2

    static constexpr std::size_t kTitleLength = 32;

    // What the screen shows for a settings record.
    static SettingsForm load(const SettingsRecord& s);
    // Puts every control into the record; the 25 characters at offset 26
    // become blanks, every other byte stays as it was.
    void store(SettingsRecord& s) const;
    // Why a save is refused (a hidden hole above 18), empty when it is not.
    std::string refusal() const;
    // "Sa&ve": stores into the settings record held in memory and writes it
    // as record 1 of the settings file. A refused form stores nothing and
    // returns the refusal.
    Status save(Workspace& ws) const;

    // Choosing one of the two skins options unchooses the other (they share
    // the "Skins " frame).
    void chooseAverage();
    void chooseCarry();

    // "&Random Selection": fills the six hole boxes with randomHoles().
    void randomSelection(const std::function<double()>& random);
};

// Three different holes of the front nine (1 to 9) and three of the back
// nine (10 to 18), each nine in ascending order. `random` gives numbers
// uniform in [0, 1); a hole already drawn for its nine is drawn again.
std::array<int, 6> randomHoles(const std::function<double()>& random);
// A source of uniform numbers in [0, 1) seeded from the system.
std::function<double()> systemRandom();

// The owner title as 32 Windows-1252 codes: the first 32 characters, a
// character without a code counting as "?", unused entries 0.
std::array<std::int16_t, 32> titleCodes(const std::string& utf8);
// The title those codes spell (codes below 32 left out, blanks at the end
// removed), as UTF-8.
std::string titleText(const std::array<std::int16_t, 32>& codes);

}  // namespace teecard
