/*
 * Tests the settings form: SettingsForm::load turns a SettingsRecord into box texts and check
 * flags, store writes them back, and save refuses a bad hidden hole or else writes the settings
 * file through the Workspace. Records are compared by encoding them into byte arrays of
 * SettingsRecord::Size, so a byte outside the form's fields that store touches shows up. Title
 * codes, the Windows-1252 conversion in both directions, are tested on their own. randomHoles
 * takes its randomness as a function returning doubles, so scripted draws give fixed holes and a
 * stuck source can be tried.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <deque>
#include <filesystem>
#include <iterator>
#include <set>

#include "core/data/workspace.hpp"
#include "core/models/settings_form.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

namespace {

// Encodes the whole record, so two records compare byte by byte, including fields the form never
// names.
std::array<std::uint8_t, SettingsRecord::Size> bytesOf(const SettingsRecord& s) {
    std::array<std::uint8_t, SettingsRecord::Size> b{};
    encode(s, b);
    return b;
}

// A record whose every byte is set, so that a byte written by mistake shows.
SettingsRecord patterned() {
    std::array<std::uint8_t, SettingsRecord::Size> b{};
    // Each byte gets one of 23 non-zero values that cycle with the offset, so neighbouring fields
    // differ and an unintended write of zero or of a neighbour's byte changes a byte.
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(0x41 + i % 23);
    SettingsRecord s;
    decode(std::span<const std::uint8_t, SettingsRecord::Size>(b), s);
    // Gives the two float fields ordinary values that show in their boxes and store back
    // unchanged, so the round trip in the byte test is stable.
    s.HhMultiplier = 2.5f;
    s.SkinsWager = 40.0f;
    return s;
}

// Returns a source that yields the given values in order; the caller must supply at least as many
// values as the code under test draws, since each call pops the front of the deque.
std::function<double()> script(std::deque<double> values) {
    // The deque is captured by value and the lambda is mutable, so each call consumes from the
    // lambda's own copy.
    return [values]() mutable {
        double v = values.front();
        values.pop_front();
        return v;
    };
}

}  // namespace

TEST(SettingsForm, NewRecordShowsDefaultAllowancesAndStoresThem) {
    SettingsForm f = SettingsForm::load(SettingsRecord{});
    // An allowance of 0 in slot i above 0 shows i, while slot 0 shows empty; store then reads ""
    // back as 0, which gives the stored 0 to 5.
    EXPECT_EQ(f.allowances, (std::array<std::string, 6>{"", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(f.multiplier, "");
    EXPECT_EQ(f.holes, (std::array<std::string, 6>{}));
    EXPECT_EQ(f.wager, "");
    EXPECT_EQ(f.title, "");
    EXPECT_FALSE(f.calcHandicaps || f.canadian || f.showTips || f.average || f.carry);
    // AllowStats is 0 here, and any flag other than 'N' ticks the statistics box.
    EXPECT_TRUE(f.allowStats);  // the main window shows the statistics boxes for it

    SettingsRecord s;
    f.store(s);
    EXPECT_EQ(s.QuotaAllow, (std::array<std::int16_t, 6>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(s.UsHandicap, 'Y');  // the Canadian box is not ticked
    EXPECT_EQ(s.CalcHandicaps, 'N');
    EXPECT_EQ(s.AllowStats, 'Y');
    EXPECT_EQ(s.SkinsAverage, 'N');
    EXPECT_EQ(s.SkinsCarry, 'N');
    EXPECT_EQ(s.HhMultiplier, 0.0f);
    EXPECT_EQ(s.SkinsWager, 0.0f);
    EXPECT_EQ(s.OwnerTitle, (std::array<std::int16_t, 32>{}));
}

TEST(SettingsForm, CheckBoxesFollowTheirFlags) {
    // The Canadian box is the inverse of UsHandicap; statistics are on
    // unless switched off, as the main window reads them.
    struct Row {
        char flag;
        bool ticked, statsTicked;
    };
    for (Row r : {Row{'Y', true, true}, Row{'N', false, false}, Row{' ', false, true}, Row{0, false, true}}) {
        SettingsRecord s;
        s.CalcHandicaps = s.AllowStats = s.ShowTips = r.flag;
        // UsHandicap gets 'N' for a 'Y' row and 'Y' for an 'N' row; a blank or zero flag is copied
        // as is, and it leaves the Canadian box unticked, as with the other flags that tick only
        // on 'Y'.
        s.UsHandicap = r.flag == 'Y' ? 'N' : r.flag == 'N' ? 'Y' : r.flag;
        SettingsForm f = SettingsForm::load(s);
        EXPECT_EQ(f.calcHandicaps, r.ticked) << r.flag;
        EXPECT_EQ(f.allowStats, r.statsTicked) << r.flag;
        EXPECT_EQ(f.allowStats, statisticsAllowed(s)) << r.flag;
        EXPECT_EQ(f.showTips, r.ticked) << r.flag;
        EXPECT_EQ(f.canadian, r.ticked) << r.flag;
    }
    SettingsForm f;
    SettingsRecord s;
    f.canadian = true;
    f.store(s);
    EXPECT_EQ(s.UsHandicap, 'N');
    f.canadian = false;
    f.allowStats = f.showTips = f.calcHandicaps = true;
    f.store(s);
    EXPECT_EQ(s.UsHandicap, 'Y');
    EXPECT_EQ(std::string({s.AllowStats, s.ShowTips, s.CalcHandicaps}), "YYY");
}

// Worked cases: 12.5 stores 12 and 13.5 stores 14 in a whole box, so halves go to even; "-5"
// becomes hole 5 but wager 0; " 7x" reads the leading 7; 99999 is held to 32767 in a whole box.
TEST(SettingsForm, BoxesStoreTheirNumbers) {
    struct Row {
        std::string text;
        float wager;         // Text1: only a positive value
        float multiplier;    // text3: the value as typed
        std::int16_t whole;  // a hole or allowance box: whole, a hole made positive
    };
    const Row rows[] = {
        {"", 0, 0, 0},
        {"0", 0, 0, 0},
        {"abc", 0, 0, 0},
        {"12.5", 12.5f, 12.5f, 12},
        {"13.5", 13.5f, 13.5f, 14},
        {"-5", 0, -5, 5},
        {" 7x", 7, 7, 7},
        {"99999", 99999, 99999, 32767},
    };
    for (const Row& r : rows) {
        SettingsForm f;
        f.wager = f.multiplier = r.text;
        f.holes.fill(r.text);
        f.allowances.fill(r.text);
        SettingsRecord s;
        f.store(s);
        EXPECT_EQ(s.SkinsWager, r.wager) << r.text;
        EXPECT_EQ(s.HhMultiplier, r.multiplier) << r.text;
        EXPECT_EQ(s.HiddenHoles[5], r.whole) << r.text;
        // Allowances keep their sign: the box takes digits only anyway.
        EXPECT_EQ(s.QuotaAllow[0], r.text == "-5" ? -5 : r.whole) << r.text;
    }
}

TEST(SettingsForm, BoxesShowTheStoredNumbers) {
    SettingsRecord s;
    // Slots holding 0 show their default: QuotaAllow[1] shows "1", QuotaAllow[3] "3",
    // QuotaAllow[5] "5"; a stored -1 shows as typed.
    s.QuotaAllow = {-1, 0, 7, 0, 6, 0};
    s.HiddenHoles = {3, 0, 9, 12, 15, 18};
    s.HhMultiplier = 2.75f;
    s.SkinsWager = 0.1f;
    SettingsForm f = SettingsForm::load(s);
    EXPECT_EQ(f.allowances, (std::array<std::string, 6>{"-1", "1", "7", "3", "6", "5"}));
    EXPECT_EQ(f.holes, (std::array<std::string, 6>{"3", "", "9", "12", "15", "18"}));
    EXPECT_EQ(f.multiplier, "2.75");
    EXPECT_EQ(f.wager, "0.1");
    // A wager that is not positive, or not a number, shows an empty box.
    for (float w : {0.0f, -20.0f, std::numeric_limits<float>::quiet_NaN()}) {
        s.SkinsWager = w;
        s.HhMultiplier = w;
        EXPECT_EQ(SettingsForm::load(s).wager, "") << w;
    }
    // An infinite multiplier shows empty, while a negative one is shown as stored.
    s.HhMultiplier = std::numeric_limits<float>::infinity();
    EXPECT_EQ(SettingsForm::load(s).multiplier, "");
    s.HhMultiplier = -1.5f;
    EXPECT_EQ(SettingsForm::load(s).multiplier, "-1.5");
}

TEST(SettingsForm, SkinsOptionsShareOneFrame) {
    SettingsForm f;
    // The two skins choices exclude each other: choosing carry clears average, and choosing
    // average again clears carry.
    f.chooseAverage();
    f.chooseCarry();
    EXPECT_FALSE(f.average);
    SettingsRecord s;
    f.store(s);
    EXPECT_EQ(s.SkinsAverage, 'N');
    EXPECT_EQ(s.SkinsCarry, 'Y');
    f.chooseAverage();
    EXPECT_FALSE(f.carry);

    struct Row {
        char average, carry;
        bool shownAverage, shownCarry;
    };
    for (Row r : {Row{'Y', 'N', true, false}, Row{'N', 'Y', false, true}, Row{'N', 'N', false, false},
                  Row{'Y', 'Y', false, true}}) {
        s.SkinsAverage = r.average;
        s.SkinsCarry = r.carry;
        SettingsForm g = SettingsForm::load(s);
        EXPECT_EQ(g.average, r.shownAverage) << r.average << r.carry;
        EXPECT_EQ(g.carry, r.shownCarry) << r.average << r.carry;
    }
}

TEST(SettingsForm, SavingKeepsEveryOtherByteAndBlanksOffset26) {
    const SettingsRecord before = patterned();
    SettingsRecord after = before;
    SettingsForm::load(before).store(after);
    auto a = bytesOf(before), b = bytesOf(after);
    // The bytes the screen owns: the four flags, the blanks at 26, the
    // multiplier, holes and allowances, the owner title, the wager and the
    // two skins options.
    auto owned = [](std::size_t i) {
        // Offsets 26 to 50 are the blank run; store overwrites every owned offset, so only the
        // others must equal the pattern.
        return i == 18 || (i >= 26 && i < 51) || (i >= 55 && i < 83) || i == 315 || i == 316 || i == 349 ||
               (i >= 356 && i < 420) || i >= 505;
    };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!owned(i)) {
            EXPECT_EQ(a[i], b[i]) << "offset " << i;
        }
    }
    // Whatever the pattern put there, store leaves 25 blanks at offset 26.
    for (std::size_t i = 26; i < 51; ++i) EXPECT_EQ(b[i], ' ') << "offset " << i;
    // A second save of what the first one stored changes nothing.
    SettingsRecord again = after;
    // Store must be idempotent: loading what it stored and storing again gives the same bytes.
    SettingsForm::load(after).store(again);
    EXPECT_EQ(bytesOf(again), b);
}

TEST(SettingsForm, TitleIsStoredAsWindows1252Codes) {
    struct Row {
        std::string typed;
        std::vector<std::int16_t> codes;  // the rest 0
    };
    // A character with no Windows-1252 code becomes '?'; codes after the typed text stay 0.
    const Row rows[] = {
        {"Pine GC", {'P', 'i', 'n', 'e', ' ', 'G', 'C'}},
        {"Café €5", {'C', 'a', 'f', 0xE9, ' ', 0x80, '5'}},
        {"日本 Club", {'?', '?', ' ', 'C', 'l', 'u', 'b'}},
        {"", {}},
    };
    for (const Row& r : rows) {
        std::array<std::int16_t, 32> expected{};
        std::copy(r.codes.begin(), r.codes.end(), expected.begin());
        EXPECT_EQ(titleCodes(r.typed), expected) << r.typed;
    }
    // Only the first 32 characters count, whatever their UTF-8 length.
    std::string longTitle;
    // Forty two-byte characters: the limit counts characters, not bytes, so all 32 slots hold
    // 0xE9.
    for (int i = 0; i < 40; ++i) longTitle += "é";
    auto codes = titleCodes(longTitle);
    for (std::int16_t c : codes) EXPECT_EQ(c, 0xE9);

    // Shown back: the characters of the codes, blanks at the end left off.
    std::array<std::int16_t, 32> stored{};
    const std::int16_t shown[] = {' ', 'S', 0x80, 7, 300, 'x', ' ', ' '};
    std::copy(std::begin(shown), std::end(shown), stored.begin());
    // Code 0x80 shows as the euro sign, the two codes that are no printable character give the
    // single '?' seen, the leading blank is kept and the trailing blanks are dropped.
    EXPECT_EQ(titleText(stored), " S€?x");
    EXPECT_EQ(titleText(titleCodes("Café €5")), "Café €5");
}

TEST(SettingsForm, SaveWritesRecordOneOfTheSettingsFile) {
    TempFolder dir;
    Workspace ws;
    ASSERT_TRUE(ws.openfiles(dir.path()));
    // A field the form has no box for, changed in memory, is still written by save with the rest
    // of the record.
    ws.settings().GamesCount = 7;  // held in memory, written with the rest
    SettingsForm f = SettingsForm::load(ws.settings());
    f.calcHandicaps = true;
    f.holes = {"2", "5", "8", "11", "14", "17"};
    f.title = "Glen Club";
    ASSERT_TRUE(f.save(ws));
    EXPECT_EQ(ws.settings().CalcHandicaps, 'Y');

    const std::string bytes = fileBytes(dir.path() / kSettingsFileName);
    ASSERT_EQ(bytes.size(), SettingsRecord::Size);
    auto expected = bytesOf(ws.settings());
    // The file holds exactly the encoded in-memory record, and the spot checks that follow read
    // single offsets from it.
    EXPECT_EQ(0, std::memcmp(bytes.data(), expected.data(), expected.size()));
    EXPECT_EQ(bytes[316], 'Y');
    EXPECT_EQ(bytes.substr(26, 25), std::string(25, ' '));
    EXPECT_EQ(bytes[325], 7);
    EXPECT_EQ(bytes[356], 'G');
}

// A hidden hole above 18 is refused and nothing is stored, in memory or on
// disk; 0 and an empty box stay "no hole".
TEST(SettingsForm, HiddenHoleOffTheCourseIsRefused) {
    TempFolder dir;
    Workspace ws;
    ASSERT_TRUE(ws.openfiles(dir.path()));
    const std::string before = fileBytes(dir.path() / kSettingsFileName);
    const auto inMemory = bytesOf(ws.settings());
    struct Row {
        std::string hole;
        bool refused;
    };
    // Hole boxes are made positive and rounded before the check: "-19" gives 19 and "18.6" gives
    // 19, both refused, while "-18" gives 18 and is accepted.
    for (const Row& r : {Row{"19", true}, Row{"99", true}, Row{"-19", true}, Row{"18.6", true},
                         Row{"18", false}, Row{"0", false}, Row{"", false}, Row{"-18", false}}) {
        SettingsForm f = SettingsForm::load(ws.settings());
        f.calcHandicaps = true;
        f.holes = {"2", "5", "8", "11", "14", "17"};
        f.holes[4] = r.hole;
        // refusal gives the message without saving, so the form can warn before save is called.
        EXPECT_EQ(f.refusal(), r.refused ? kHiddenHoleRangeMessage : "") << r.hole;
        const Status s = f.save(ws);
        EXPECT_EQ(s.ok, !r.refused) << r.hole;
        // An accepted save writes the file, so only refused rows can check that nothing changed.
        if (!r.refused) continue;
        EXPECT_EQ(s.message, kHiddenHoleRangeMessage);
        EXPECT_EQ(fileBytes(dir.path() / kSettingsFileName), before) << r.hole;
        EXPECT_EQ(bytesOf(ws.settings()), inMemory) << r.hole;
    }
}

TEST(RandomHoles, ThreeDistinctAscendingHolesOnEachNine) {
    // Scripted draws: repeats are drawn again, r just below 1 is the last hole.
    struct Row {
        std::deque<double> draws;
        std::array<int, 6> holes;
    };
    const Row rows[] = {
        {{0.5, 0.0, 0.99999, 0.0, 0.5, 0.2}, {1, 5, 9, 10, 11, 14}},
        {{0.3, 0.3, 0.31, 0.1, 0.9, 0.9, 0.9, 0.95, 0.0, 0.8}, {1, 3, 9, 10, 17, 18}},
    };
    for (const Row& r : rows) EXPECT_EQ(randomHoles(script(r.draws)), r.holes);

    auto source = systemRandom();
    std::set<int> seen;
    // With the system source, 500 runs check that each nine is strictly ascending within its own
    // holes and that all 18 holes appear at least once.
    for (int run = 0; run < 500; ++run) {
        std::array<int, 6> h = randomHoles(source);
        for (int nine = 0; nine < 2; ++nine) {
            const int* p = h.data() + nine * 3;
            EXPECT_LT(p[0], p[1]);
            EXPECT_LT(p[1], p[2]);
            EXPECT_GE(p[0], nine * 9 + 1);
            EXPECT_LE(p[2], nine * 9 + 9);
        }
        seen.insert(h.begin(), h.end());
    }
    EXPECT_EQ(seen.size(), 18u);  // every hole turns up
}

TEST(RandomHoles, BrokenSourceStillGivesHoles) {
    // A constant source would repeat the same hole forever, so randomHoles must still return three
    // distinct holes per nine for stuck, out-of-range and NaN values.
    for (double stuck : {0.5, 1.0, -3.0, std::numeric_limits<double>::quiet_NaN()}) {
        std::array<int, 6> h = randomHoles([stuck] { return stuck; });
        EXPECT_TRUE(h[0] >= 1 && h[0] < h[1] && h[1] < h[2] && h[2] <= 9) << stuck;
        EXPECT_TRUE(h[3] >= 10 && h[3] < h[4] && h[4] < h[5] && h[5] <= 18) << stuck;
    }
    SettingsForm f;
    // randomSelection fills the hole boxes as text with what randomHoles returns for the same
    // draws.
    f.randomSelection(script({0.5, 0.0, 0.99999, 0.0, 0.5, 0.2}));
    EXPECT_EQ(f.holes, (std::array<std::string, 6>{"1", "5", "9", "10", "11", "14"}));
}
