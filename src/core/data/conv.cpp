/*
 * Converts numbers and text between the forms the data files hold and the forms screens and
 * commands show. This covers box values, half-to-even rounding, saturating stores into file
 * fields, numbers written with a leading blank, dates, and Windows-1252 to UTF-8 and back. Both
 * text directions share one table for bytes 0x80 to 0x9F and one UTF-8 decoder, which turns a
 * malformed byte into U+FFFD. Case mapping and trimming work on raw bytes.
 */
#include "core/data/conv.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>

namespace teecard {

// A clean copy of the leading number is built and reading stops at the first character that does
// not fit: "  -12.5kg" gives -12.5, while "-", "." and "abc" give 0. Leading tabs are skipped too,
// and an exponent is not read.
double val(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string num;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) num += text[i++];
    bool digits = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        num += text[i++];
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        num += text[i++];
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            num += text[i++];
            digits = true;
        }
    }
    if (!digits) return 0;
    double v = std::strtod(num.c_str(), nullptr);
    // Text too long to represent, such as hundreds of digits, parses to infinity and gives 0.
    return std::isfinite(v) ? v : 0;
}

double roundHalfEven(double x) {
    if (!std::isfinite(x)) return x;
    double r = std::round(x);  // halves away from zero
    // On an exact half, rounding x / 2 and doubling lands on the even neighbour: 2.5 gives 2 ×
    // round(1.25) = 2, 3.5 gives 2 × round(1.75) = 4, and -2.5 gives -2.
    if (std::fabs(x - std::trunc(x)) == 0.5) r = 2.0 * std::round(x / 2.0);
    return r;
}

double roundTenth(double x) { return roundHalfEven(x * 10.0) / 10.0; }

double intFloor(double x) { return std::floor(x); }

double finiteOr0(double x) { return std::isfinite(x) ? x : 0.0; }

std::int16_t toInt16(double x) {
    if (!std::isfinite(x)) return 0;
    double r = roundHalfEven(x);
    // Saturation happens after rounding, so 40000.0 stores as 32767 and -1e9 stores as -32768.
    if (r > 32767.0) return 32767;
    if (r < -32768.0) return -32768;
    return static_cast<std::int16_t>(r);
}

float toFloat32(double x) {
    if (!std::isfinite(x)) return 0.0f;
    if (x > std::numeric_limits<float>::max()) return std::numeric_limits<float>::max();
    if (x < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::max();
    return static_cast<float>(x);
}

// 5 gives " 5", 0 gives " 0" and -5 gives "-5".
std::string numtext(long long n) { return (n < 0 ? "" : " ") + std::to_string(n); }

namespace {

// std::to_chars with no precision writes the shortest fixed text that reads back as x. "-0" is
// turned into "0" so that negative zero later gets a blank rather than a sign.
template <class F> std::string shortestFixed(F x) {
    char buf[128];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
    if (res.ec != std::errc()) return "0";
    std::string s(buf, res.ptr);
    if (s == "-0") s = "0";
    return s;
}

// Round x to `digits` significant digits, then write the shortest text that
// reads back as that value.
template <class F> std::string limitedText(F x, int digits) {
    if (!std::isfinite(x)) return " 0";
    char buf[64];
    // "%.*e" with digits - 1 keeps `digits` significant digits. With 7, 0.1f prints as
    // "1.000000e-01", reads back as 0.1f, and is written as "0.1", giving " 0.1".
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(x));
    F rounded;
    if constexpr (std::is_same_v<F, float>)
        rounded = std::strtof(buf, nullptr);
    else
        rounded = std::strtod(buf, nullptr);
    std::string s = shortestFixed(rounded);
    return s[0] == '-' ? s : " " + s;
}

}  // namespace

std::string numtext(double x) { return limitedText(x, 15); }
std::string numtextSingle(float x) { return limitedText(x, 7); }

std::string trimNumtext(const std::string& s) { return trimBlanks(s); }

Date today() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    // localtime_r is the POSIX re-entrant form and converts to the local time zone.
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

std::string dateText8(const Date& d) {
    char buf[16];
    // Each part is reduced with % 100, so the year keeps only its last two digits and every part
    // is zero-padded to two.
    std::snprintf(buf, sizeof buf, "%02d-%02d-%02d", d.month % 100, d.day % 100, d.year % 100);
    return buf;
}

std::string dateText10(const Date& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d.month % 100, d.day % 100, d.year % 10000);
    return buf;
}

namespace {

// Code points of bytes 0x80 to 0x9F. The five bytes Windows-1252 leaves
// undefined map to the C1 controls of the same value.
constexpr char32_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t toUnicode(unsigned char b) {
    // Bytes outside 0x80 to 0x9F have the same code point as their value.
    if (b >= 0x80 && b <= 0x9F) return kHigh[b - 0x80];
    return b;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decode one UTF-8 sequence at s[i]; a malformed one yields U+FFFD and
// consumes one byte.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    auto b0 = static_cast<unsigned char>(s[i]);
    // The length comes from the lead byte's pattern: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3
    // and 11110xxx is 4. A continuation byte or 0xF8 and above gives 0, and so does a sequence cut
    // off by the end of the text.
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t c = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k < len; ++k) {
        auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so the byte that broke the sequence is decoded
            // afresh on the next call.
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    i += len;
    return c;
}

}  // namespace

std::u32string utf8ToCodePoints(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) out += nextCodePoint(utf8, i);
    return out;
}

std::string codePointsToUtf8(std::u32string_view codePoints) {
    std::string out;
    for (char32_t c : codePoints) appendUtf8(out, c);
    return out;
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) appendUtf8(out, toUnicode(static_cast<unsigned char>(ch)));
    return out;
}

namespace {
// The Windows-1252 byte of a character, or nothing.
std::optional<char> cp1252Code(char32_t c) {
    // ASCII and 0xA0 to 0xFF map to the same byte; any other character is searched for in the
    // table, so U+20AC gives 0x80.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int k = 0; k < 32; ++k)
        if (kHigh[k] == c) return static_cast<char>(0x80 + k);
    return std::nullopt;
}
}  // namespace

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // U+FFFD has no byte, so a malformed sequence is written as '?' like any other unmapped
    // character.
    for (std::size_t i = 0; i < utf8.size();) out += cp1252Code(nextCodePoint(utf8, i)).value_or('?');
    return out;
}

bool hasCp1252Code(char32_t c) { return cp1252Code(c).has_value(); }

std::optional<char32_t> firstWithoutCp1252Code(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = nextCodePoint(utf8, i);
        if (!hasCp1252Code(c)) return c;
    }
    return std::nullopt;
}

std::string shownText(std::string_view bytes) {
    std::string shown(bytes);
    for (char& ch : shown) {
        const auto b = static_cast<unsigned char>(ch);
        // A control byte would act on a terminal or a page (a new line, a
        // page break, an escape sequence) instead of showing.
        if (b == 0)
            ch = ' ';
        else if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            ch = '?';
    }
    return cp1252ToUtf8(shown);
}

std::string upperCp1252(std::string_view bytes) {
    std::string out(bytes);
    for (char& ch : out) {
        auto b = static_cast<unsigned char>(ch);
        // a to z and 0xE0 to 0xFE except 0xF7 move down by 0x20, 0x9A, 0x9C and 0x9E move down by
        // 0x10, and 0xFF becomes 0x9F. 0xDF lies outside these ranges and stays unchanged.
        if (b >= 'a' && b <= 'z')
            ch = static_cast<char>(b - 32);
        else if (b >= 0xE0 && b <= 0xFE && b != 0xF7)  // à..þ except ÷
            ch = static_cast<char>(b - 32);
        else if (b == 0x9A || b == 0x9C || b == 0x9E)  // š œ ž
            ch = static_cast<char>(b - 16);
        else if (b == 0xFF)  // ÿ
            ch = static_cast<char>(0x9F);
    }
    return out;
}

std::string lowerCp1252(std::string_view bytes) {
    std::string out(bytes);
    for (char& ch : out) {
        auto b = static_cast<unsigned char>(ch);
        // This mirrors upperCp1252 exactly, so a letter that one maps has its partner mapped back
        // by the other.
        if (b >= 'A' && b <= 'Z')
            ch = static_cast<char>(b + 32);
        else if (b >= 0xC0 && b <= 0xDE && b != 0xD7)  // À..Þ except ×
            ch = static_cast<char>(b + 32);
        else if (b == 0x8A || b == 0x8C || b == 0x8E)  // Š Œ Ž
            ch = static_cast<char>(b + 16);
        else if (b == 0x9F)  // Ÿ
            ch = static_cast<char>(0xFF);
    }
    return out;
}

std::string trimBlanks(std::string_view s) {
    // Only the space character counts as a blank here; text that is empty or all spaces gives an
    // empty string.
    auto b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

std::string rtrimBlanks(std::string_view s) {
    auto e = s.find_last_not_of(' ');
    if (e == std::string_view::npos) return {};
    return std::string(s.substr(0, e + 1));
}

// std::string_view compares char as unsigned char, so "Ann" and any name starting at or above byte
// 0x80 count as present, while "", " x", "0abc" and "!" do not.
bool namePresent(std::string_view name) { return name >= std::string_view("1"); }

}  // namespace teecard
