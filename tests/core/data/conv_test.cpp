/*
 * Pins the behaviour of the conversion helpers that move values between the data files' fixed
 * fields and the text the program shows: reading numbers from text, rounding, casting with
 * saturation into 16-bit and float fields, number and date text, translating between Windows-1252
 * and UTF-8, making text safe to display, changing case and testing whether a name is present.
 * Each test compares exact outputs for fixed inputs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "core/data/conv.hpp"

using namespace teecard;

// val skips leading blanks and takes the longest leading number: "1.2.3" gives 1.2 and "4 5" gives
// 4, while empty text, text with no digits, a lone sign or "-." give 0.
TEST(Conv, ValueOfABoxIsItsLeadingNumber) {
    struct Row {
        const char* text;
        double want;
    } rows[] = {
        {"", 0},        {"abc", 0},  {"85", 85},     {" 12", 12}, {"12abc", 12},
        {"-1.5", -1.5}, {".5", 0.5}, {"1.2.3", 1.2}, {"-", 0},    {"+7", 7},
        {"    7", 7},   {"4 5", 4},  {"-.", 0},      {"0", 0},    {"12.", 12},
    };
    for (const auto& r : rows) EXPECT_DOUBLE_EQ(val(r.text), r.want) << '"' << r.text << '"';
}

// roundHalfEven sends halves to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2); roundTenth
// gives 12.4 for both 12.45 and 12.35; intFloor rounds down, so -2.5 gives -3 and -0.4 gives -1.
TEST(Conv, RoundingRules) {
    struct Row {
        double x, even, tenth, floor;
    } rows[] = {
        {2.5, 2, 2.5, 2},       {3.5, 4, 3.5, 3},      {-2.5, -2, -2.5, -3},  {0.5, 0, 0.5, 0},
        {84.987, 85, 85.0, 84}, {12.45, 12, 12.4, 12}, {12.35, 12, 12.4, 12}, {-0.4, -0.0, -0.4, -1},
    };
    for (const auto& r : rows) {
        // -0.0 compares equal to 0.0, so the -0.4 row only checks that the value rounds to zero.
        EXPECT_EQ(roundHalfEven(r.x), r.even) << r.x;
        EXPECT_NEAR(roundTenth(r.x), r.tenth, 1e-9) << r.x;
        EXPECT_EQ(intFloor(r.x), r.floor) << r.x;
    }
    EXPECT_EQ(roundTenth(0.25), 0.2);
    EXPECT_EQ(roundTenth(0.35), 0.4);
}

// toInt16 rounds halves to even (12.5 to 12, -3.5 to -4) and clamps to -32768..32767, but NaN and
// both infinities give 0 rather than a limit.
TEST(Conv, SixteenBitFieldsSaturateAndIgnoreNaN) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        double x;
        std::int16_t want;
    } rows[] = {
        {12.5, 12},        {13.5, 14}, {-3.5, -4}, {40000, 32767},   {-40000, -32768},
        {std::nan(""), 0}, {inf, 0},   {-inf, 0},  {32767.4, 32767},
    };
    for (const auto& r : rows) EXPECT_EQ(toInt16(r.x), r.want) << r.x;
    EXPECT_EQ(toFloat32(std::nan("")), 0.0f);
    // A double too large for a float gives the largest float, not infinity.
    EXPECT_EQ(toFloat32(1e300), std::numeric_limits<float>::max());
    EXPECT_EQ(finiteOr0(-inf), 0.0);
    EXPECT_EQ(finiteOr0(2.5), 2.5);
}

// numtext leaves a blank where a minus sign would go, so signed and unsigned values line up;
// trimNumtext removes that blank.
TEST(Conv, NumberTextHasLeadingBlankForTheSign) {
    EXPECT_EQ(numtext(7LL), " 7");
    EXPECT_EQ(numtext(-12LL), "-12");
    EXPECT_EQ(numtext(0LL), " 0");
    EXPECT_EQ(numtext(85.0), " 85");
    EXPECT_EQ(numtext(13.5), " 13.5");
    EXPECT_EQ(numtext(-0.5), "-0.5");
    EXPECT_EQ(numtext(0.1 + 0.2), " 0.3");  // at most 15 significant digits
    EXPECT_EQ(numtextSingle(11.3f), " 11.3");
    EXPECT_EQ(numtextSingle(12.4f), " 12.4");
    EXPECT_EQ(numtextSingle(0.0f), " 0");
    // Single-precision text keeps seven significant digits, so one third prints as 0.3333333.
    EXPECT_EQ(numtextSingle(1.0f / 3.0f), " 0.3333333");  // seven significant digits
    EXPECT_EQ(numtextSingle(std::nanf("")), " 0");
    EXPECT_EQ(trimNumtext(numtext(7LL)), "7");
}

TEST(Conv, DateTexts) {
    Date d{2026, 6, 5};
    // dateText8 is month-day-year with a two-digit year; dateText10 writes the year in full.
    EXPECT_EQ(dateText8(d), "06-05-26");
    EXPECT_EQ(dateText10(d), "06-05-2026");
    EXPECT_EQ(dateText8({2009, 12, 31}), "12-31-09");
    Date t = today();
    // today() changes from run to run, so only its ranges are checked.
    EXPECT_GE(t.year, 2024);
    EXPECT_GE(t.month, 1);
    EXPECT_LE(t.month, 12);
}

// All 256 byte values, including those Windows-1252 leaves undefined, come back unchanged after a
// trip through UTF-8.
TEST(Conv, Windows1252RoundTripsEveryByte) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Conv, Windows1252MapsTheHighCharacters) {
    EXPECT_EQ(cp1252ToUtf8("\x80"), "\u20AC");
    EXPECT_EQ(cp1252ToUtf8("M\xFCller"), "M\u00FCller");
    EXPECT_EQ(utf8ToCp1252("O\u2019Brien"),
              "O\x92"
              "Brien");
    EXPECT_EQ(utf8ToCp1252("\u00E9"), "\xE9");
    // Each character without a Windows-1252 code, and each malformed sequence, becomes one '?';
    // the four-byte emoji gives a single '?'.
    EXPECT_EQ(utf8ToCp1252("\u4E2D x"), "? x");  // no Windows-1252 code
    EXPECT_EQ(utf8ToCp1252("\xFF\xFE"), "??");   // malformed input
    EXPECT_EQ(utf8ToCp1252("\U0001F600"), "?");
}

TEST(Conv, TextTheFilesCannotHoldIsFound) {
    struct Row {
        const char* utf8;
        std::optional<char32_t> first;
    } rows[] = {
        {"", std::nullopt},
        {"O\u2019BRIEN \u20AC \u00FF ?*", std::nullopt},
        {"AB\u4E2D\u0416", U'\u4E2D'},
        {"\U0001F600", U'\U0001F600'},
        {"A\xFF", U'\uFFFD'},  // malformed: nothing it could be stored as
    };
    // Returns the first code point the files cannot store, or nullopt when every one fits;
    // malformed input reports U+FFFD.
    for (const Row& r : rows) EXPECT_EQ(firstWithoutCp1252Code(r.utf8), r.first) << r.utf8;
    // Every character cp1252ToUtf8 produces must count as storable, or a value read from a file
    // could never be saved back.
    for (int b = 0; b < 256; ++b) {
        const std::u32string c = utf8ToCodePoints(cp1252ToUtf8(std::string(1, static_cast<char>(b))));
        EXPECT_TRUE(hasCp1252Code(c.at(0))) << b;
    }
}

TEST(Conv, ShownTextHasNoZeroOrControlBytes) {
    EXPECT_EQ(shownText(std::string("AB\0CD\0\0", 7)), "AB CD  ");
    EXPECT_EQ(shownText("M\xFCLLER"), "M\u00FCLLER");
    // Nothing that would act on a terminal or a page, nor a byte without a character.
    EXPECT_EQ(shownText("\x1b]0;X\x07\t\n\r\x0c\x7f\x81\x8D\x8F\x90\x9D\x80"),
              "?]0;X" + std::string(11, '?') + "\u20AC");
    // The loop starts at 1 because a zero byte becomes a blank; for every other byte, no resulting
    // code point is a C0 or C1 control.
    for (int b = 1; b < 256; ++b) {
        const std::string shown = shownText(std::string(1, static_cast<char>(b)));
        for (char32_t c : utf8ToCodePoints(shown)) EXPECT_FALSE(c < 0x20 || (c >= 0x7F && c < 0xA0)) << b;
    }
}

TEST(Conv, CapitalsAndTrims) {
    // Letters above 127 change case too, while \xD7 is left as it is when lowering.
    EXPECT_EQ(upperCp1252("hill club \xE9\xFF\x9A"), "HILL CLUB \xC9\x9F\x8A");
    EXPECT_EQ(lowerCp1252("HILL CLUB \xC9\x9F\x8A\xD7"), "hill club \xE9\xFF\x9A\xD7");
    EXPECT_EQ(trimBlanks("  a b  "), "a b");
    EXPECT_EQ(rtrimBlanks("  a b  "), "  a b");
    EXPECT_EQ(trimBlanks("   "), "");
}

TEST(Conv, NamePresentFromTheDigitOneUp) {
    // A name is present only when its first byte is '1' or above, so empty text, a leading blank
    // or a leading '0' count as absent.
    EXPECT_FALSE(namePresent(""));
    EXPECT_FALSE(namePresent(" SMITH"));
    EXPECT_FALSE(namePresent("0ABC"));
    EXPECT_TRUE(namePresent("1"));
    EXPECT_TRUE(namePresent("SMITH"));
    // The comparison treats bytes as unsigned, so a first byte above 127 counts as present.
    EXPECT_TRUE(namePresent("\xC9MILE"));  // codes above 127 count as present
}
