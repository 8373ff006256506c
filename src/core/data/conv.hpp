#pragma once
// Number and text rules shared by every screen, report and command.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace teecard {

// The value of a box: the number at the start of its text (leading blanks,
// an optional sign, digits and a decimal fraction), 0 when there is none.
double val(std::string_view text);

// Round to a whole number, halves to the even neighbour.
double roundHalfEven(double x);
// Round to one decimal place, halves to the even neighbour (of x × 10).
double roundTenth(double x);
// Int: round towards minus infinity.
double intFloor(double x);

// NaN and infinities read from a file count as 0 wherever they are used.
double finiteOr0(double x);

// Conversion into a 16-bit field: rounded half to even, saturated at the
// field's range; NaN and infinities give 0.
std::int16_t toInt16(double x);
// Narrowing into a single-precision field; NaN and infinities give 0.
float toFloat32(double x);

// The number-to-text conversion: a leading blank for a number that is not
// negative ("-" otherwise), then the digits.
std::string numtext(long long n);
// Same for a double: the shortest text that reads back as the same value,
// at most 15 significant digits.
std::string numtext(double x);
// Same for a single-precision value: at most seven significant digits.
std::string numtextSingle(float x);
// The text above without its leading blank.
std::string trimNumtext(const std::string& s);

struct Date {
    int year = 0;   // four digits
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to 31
};
Date today();
// "mm-dd-yy", the history date.
std::string dateText8(const Date& d);
// "mm-dd-yyyy", the report title date.
std::string dateText10(const Date& d);

// Windows-1252 bytes to UTF-8 and back. A character without a Windows-1252
// code becomes "?"; bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D map to the control
// characters of the same value, so every byte survives a round trip.
std::string cp1252ToUtf8(std::string_view bytes);
std::string utf8ToCp1252(std::string_view utf8);
// Whether a character has a Windows-1252 code, so that a text field can
// hold it.
bool hasCp1252Code(char32_t c);
// The first character of a UTF-8 text that has no Windows-1252 code (a
// malformed sequence counts as U+FFFD); nothing when the files can hold it
// all.
std::optional<char32_t> firstWithoutCp1252Code(std::string_view utf8);
// A text field as shown (UTF-8): a zero byte, which a field never written or
// a damaged file holds, shows as a blank, as trimming already counts it; a
// control byte (below 0x20, DEL) and a byte without a character show as "?".
std::string shownText(std::string_view bytes);

// UTF-8 to code points (a malformed sequence gives U+FFFD) and back.
std::u32string utf8ToCodePoints(std::string_view utf8);
std::string codePointsToUtf8(std::u32string_view codePoints);

// Upper-case letters of Windows-1252 text (ASCII and the accented letters).
std::string upperCp1252(std::string_view bytes);
std::string lowerCp1252(std::string_view bytes);

// Blanks removed from both ends (the file format compares texts trimmed).
std::string trimBlanks(std::string_view s);
// Blanks removed from the right end only.
std::string rtrimBlanks(std::string_view s);

// A name counts as present when it sorts at or above "1" in code order.
bool namePresent(std::string_view name);

}  // namespace teecard
