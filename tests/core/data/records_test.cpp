/*
 * Pins the byte layout of the three fixed-length file records. Each field test sets one field on a
 * zeroed record, encodes it, and compares every byte with a hand-built image that holds only that
 * field's little-endian bytes at its offset. checkRows also decodes the encoded bytes and encodes
 * them again, so decode has to agree with encode field by field. checkRoundTrip goes the other
 * way, from random bytes through decode to encode, so reserved spans, text and float bit patterns
 * must all pass through a record unchanged. The last tests pin clrplayer's blank image and the
 * padding, cutting and trimming done by the text helpers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "core/data/records.hpp"

using namespace teecard;

namespace {

using ByteRun = std::pair<std::size_t, std::vector<std::uint8_t>>;

// Builds the two bytes of a 16-bit field, low byte first. The cast to unsigned comes first so the
// shift is well defined for negatives: -2 becomes 0xFFFE and gives the bytes FE, FF.
std::vector<std::uint8_t> le16(std::int16_t v) {
    auto u = static_cast<std::uint16_t>(v);
    return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8)};
}
// Copies the float's bit pattern, not its numeric value, into an integer and splits it low byte
// first. For 1.5f the pattern 0x3FC00000 gives 00 00 C0 3F.
std::vector<std::uint8_t> le32f(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, 4);
    return {std::uint8_t(u), std::uint8_t(u >> 8), std::uint8_t(u >> 16), std::uint8_t(u >> 24)};
}
// Same method as le32f for an 8-byte double: byte i of the result holds bits 8*i to 8*i+7 of the
// pattern.
std::vector<std::uint8_t> le64d(double d) {
    std::uint64_t u;
    std::memcpy(&u, &d, 8);
    std::vector<std::uint8_t> out;
    for (int i = 0; i < 8; ++i) out.push_back(std::uint8_t(u >> (8 * i)));
    return out;
}
// The characters of a C string without its terminator, because the record's text fields are padded
// with spaces and not terminated.
std::vector<std::uint8_t> text(const char* s) { return std::vector<std::uint8_t>(s, s + std::strlen(s)); }
std::vector<std::uint8_t> fill(std::size_t n, std::uint8_t b) { return std::vector<std::uint8_t>(n, b); }

// One table row: a label for the failure trace, a setter applied to a zeroed record, and the
// (offset, bytes) runs the encoding must show. An array field uses one run for each element it
// touches.
template <class Rec> struct FieldRow {
    const char* field;
    std::function<void(Rec&)> set;
    std::vector<ByteRun> expected;  // the only bytes that differ from an all-zero record
};

// Encodes into a fresh zeroed buffer of exactly Rec::Size bytes. The span's fixed extent hands
// encode exactly one record's worth of bytes.
template <class Rec> std::vector<std::uint8_t> bytesOf(const Rec& r) {
    std::vector<std::uint8_t> buf(Rec::Size, 0);
    encode(r, std::span<std::uint8_t, Rec::Size>(buf.data(), Rec::Size));
    return buf;
}

// Setting one field must change exactly the bytes at its documented offset,
// little-endian, and no other byte.
template <class Rec> void checkRows(const std::vector<FieldRow<Rec>>& rows) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.field);
        // Value-initialisation matters here: the expected image assumes that every field the
        // setter leaves alone encodes as zero bytes.
        Rec r{};
        row.set(r);
        auto got = bytesOf(r);
        std::vector<std::uint8_t> want(Rec::Size, 0);
        for (const auto& [offset, bytes] : row.expected) {
            // Guards the table itself, since a run reaching past the record would otherwise copy
            // beyond the end of want.
            ASSERT_LE(offset + bytes.size(), Rec::Size);
            std::copy(bytes.begin(), bytes.end(), want.begin() + offset);
        }
        // Compares byte by byte so the failure names the first wrong offset. ASSERT returns from
        // checkRows, so one wrong byte also skips every later row.
        for (std::size_t i = 0; i < Rec::Size; ++i) ASSERT_EQ(got[i], want[i]) << "byte " << i;
        Rec back{};
        // Decoding the encoded image and encoding it again must reproduce it, which catches a
        // decoder that reads a field from a different offset than the encoder writes.
        decode(std::span<const std::uint8_t, Rec::Size>(got.data(), Rec::Size), back);
        EXPECT_EQ(bytesOf(back), got);
    }
}

// Fifty buffers of random bytes from a seeded generator, so a failure repeats from run to run.
// Decoding and then encoding must give back the input unchanged, which requires that decode keep
// reserved spans and raw text bytes and carry float and double fields by bit pattern.
template <class Rec> void checkRoundTrip(unsigned seed) {
    std::mt19937 rng(seed);
    for (int k = 0; k < 50; ++k) {
        std::vector<std::uint8_t> in(Rec::Size);
        for (auto& b : in) b = static_cast<std::uint8_t>(rng());
        // NaN and infinity patterns must survive too.
        if (k == 0) std::fill(in.begin(), in.end(), 0xFF);
        // r is left uninitialised, so the test also requires decode to set every field: any field
        // decode skipped would encode whatever r happened to hold.
        Rec r;
        decode(std::span<const std::uint8_t, Rec::Size>(in.data(), Rec::Size), r);
        EXPECT_EQ(bytesOf(r), in);
    }
}

}  // namespace

// These lengths are the strides of the data files: the other tests expect a file of three players
// to be 3 × 1346 bytes and a backup of three courses to be 3 × 117.
TEST(Records, SizesAreTheFileRecordLengths) {
    EXPECT_EQ(PlayerRecord::Size, 1346u);
    EXPECT_EQ(CourseRecord::Size, 117u);
    EXPECT_EQ(SettingsRecord::Size, 511u);
}

// The fields run back to back with no gaps. Name fills bytes 0..26 (10 letters plus 17 padding
// spaces), InPlay is byte 27, CourseHandicap takes 28..29 and HcIndex 30..33. Arrays are checked
// at their first and last element only, for example HoleScores[17] at 44 + 17 × 2 = 78.
TEST(Records, PlayerFieldsSitAtTheirOffsets) {
    using R = PlayerRecord;
    // One row a field, as the layout lists them.
    // clang-format off
    std::vector<FieldRow<R>> rows = {
        {"Name", [](R& r) { setText(r.Name, "SMITH JOHN"); }, {{0, text("SMITH JOHN")}, {10, fill(17, ' ')}}},
        {"InPlay", [](R& r) { r.InPlay = 'Y'; }, {{27, {'Y'}}}},
        {"CourseHandicap", [](R& r) { r.CourseHandicap = -2; }, {{28, le16(-2)}}},
        {"HcIndex", [](R& r) { r.HcIndex = 11.3f; }, {{30, le32f(11.3f)}}},
        {"EscLimit", [](R& r) { r.EscLimit = 7; }, {{34, le16(7)}}},
        {"CourseNo", [](R& r) { r.CourseNo = 3; }, {{36, le16(3)}}},
        {"Group", [](R& r) { r.Group = 4; }, {{38, le16(4)}}},
        {"SeasonGames", [](R& r) { r.SeasonGames = 27; }, {{40, le16(27)}}},
        {"Games", [](R& r) { r.Games = 0x1234; }, {{42, le16(0x1234)}}},
        {"HoleScores", [](R& r) { r.HoleScores[0] = 4; r.HoleScores[17] = 5; }, {{44, le16(4)}, {78, le16(5)}}},
        {"Gross", [](R& r) { r.Gross = 84.987; }, {{80, le64d(84.987)}}},
        {"NetHoles", [](R& r) { r.NetHoles[0] = 3; r.NetHoles[17] = 6; }, {{88, le16(3)}, {122, le16(6)}}},
        {"Net", [](R& r) { r.Net = 72.5; }, {{124, le64d(72.5)}}},
        {"HistScores", [](R& r) { r.HistScores[0] = 85; r.HistScores[19] = 90; }, {{132, le16(85)}, {170, le16(90)}}},
        {"HistDiffs", [](R& r) { r.HistDiffs[0] = 13.0f; r.HistDiffs[19] = 11.8f; }, {{172, le32f(13.0f)}, {248, le32f(11.8f)}}},
        {"HistDates", [](R& r) { setText(r.HistDates[0], "06-15-26"); setText(r.HistDates[19], "01-02-03"); }, {{252, text("06-15-26")}, {404, text("01-02-03")}}},
        {"HistPutts", [](R& r) { r.HistPutts[0] = 30; r.HistPutts[19] = 31; }, {{412, le16(30)}, {450, le16(31)}}},
        {"Putts", [](R& r) { r.Putts = 29; }, {{452, le16(29)}}},
        {"HistSandSaves", [](R& r) { r.HistSandSaves[0] = 1; r.HistSandSaves[19] = 2; }, {{454, le16(1)}, {492, le16(2)}}},
        {"SandSaves", [](R& r) { r.SandSaves = 3; }, {{494, le16(3)}}},
        {"HistGreens", [](R& r) { r.HistGreens[0] = 9; r.HistGreens[19] = 10; }, {{496, le16(9)}, {534, le16(10)}}},
        {"Greens", [](R& r) { r.Greens = 11; }, {{536, le16(11)}}},
        {"HistFairways", [](R& r) { r.HistFairways[0] = 7; r.HistFairways[19] = 8; }, {{538, le16(7)}, {576, le16(8)}}},
        {"Fairways", [](R& r) { r.Fairways = 12; }, {{578, le16(12)}}},
        {"SeasonGross", [](R& r) { r.SeasonGross[0] = 85; r.SeasonGross[25] = 86; }, {{580, le64d(85)}, {780, le64d(86)}}},
        {"SeasonGrossTotal", [](R& r) { r.SeasonGrossTotal = 171; }, {{788, le64d(171)}}},
        {"SeasonNet", [](R& r) { r.SeasonNet[0] = 73; r.SeasonNet[25] = 74; }, {{796, le64d(73)}, {996, le64d(74)}}},
        {"SeasonNetTotal", [](R& r) { r.SeasonNetTotal = 147; }, {{1004, le64d(147)}}},
        {"SeasonPutts", [](R& r) { r.SeasonPutts[0] = 30; r.SeasonPutts[25] = 32; }, {{1012, le16(30)}, {1062, le16(32)}}},
        {"SeasonPuttsTotal", [](R& r) { r.SeasonPuttsTotal = 62; }, {{1064, le16(62)}}},
        {"SeasonCallaway", [](R& r) { r.SeasonCallaway[0] = 70; r.SeasonCallaway[25] = 71; }, {{1066, le16(70)}, {1116, le16(71)}}},
        {"SeasonCallawayTotal", [](R& r) { r.SeasonCallawayTotal = 141; }, {{1118, le16(141)}}},
        {"SeasonHiddenHole", [](R& r) { r.SeasonHiddenHole[0] = 72; r.SeasonHiddenHole[25] = 73; }, {{1120, le16(72)}, {1170, le16(73)}}},
        {"SeasonHiddenHoleTotal", [](R& r) { r.SeasonHiddenHoleTotal = 145; }, {{1172, le16(145)}}},
        {"SeasonQuotaGross", [](R& r) { r.SeasonQuotaGross[0] = 20; r.SeasonQuotaGross[25] = 21; }, {{1174, le16(20)}, {1224, le16(21)}}},
        {"SeasonQuotaGrossTotal", [](R& r) { r.SeasonQuotaGrossTotal = 41; }, {{1226, le16(41)}}},
        {"SeasonQuotaNet", [](R& r) { r.SeasonQuotaNet[0] = 30; r.SeasonQuotaNet[25] = 31; }, {{1228, le16(30)}, {1278, le16(31)}}},
        {"SeasonQuotaNetTotal", [](R& r) { r.SeasonQuotaNetTotal = 61; }, {{1280, le16(61)}}},
        {"HiddenHoleHcp", [](R& r) { r.HiddenHoleHcp = 9; }, {{1282, le16(9)}}},
        {"HiddenHoleNet", [](R& r) { r.HiddenHoleNet = 76; }, {{1284, le64d(76)}}},
        {"CallawayHcp", [](R& r) { r.CallawayHcp = 8; }, {{1292, le16(8)}}},
        {"CallawayNet", [](R& r) { r.CallawayNet = 77; }, {{1294, le64d(77)}}},
        {"DoubleParReduction", [](R& r) { r.DoubleParReduction = 2; }, {{1302, le16(2)}}},
        {"QuotaPointsGross", [](R& r) { r.QuotaPointsGross = 25; }, {{1304, le16(25)}}},
        {"QuotaPointsNet", [](R& r) { r.QuotaPointsNet = 35; }, {{1306, le16(35)}}},
        {"reserved 1308", [](R& r) { r.Reserved1308 = {1, 2, 3, 4}; }, {{1308, {1, 2, 3, 4}}}},
        {"reserved 1312", [](R& r) { r.Reserved1312 = {5, 6, 7, 8}; }, {{1312, {5, 6, 7, 8}}}},
        {"reserved 1316", [](R& r) { r.Reserved1316.fill(9); }, {{1316, fill(8, 9)}}},
        {"MatchWonGross", [](R& r) { r.MatchWonGross = 3; }, {{1324, le16(3)}}},
        {"MatchWonNet", [](R& r) { r.MatchWonNet = -1; }, {{1326, le16(-1)}}},
        {"SkinsWon", [](R& r) { r.SkinsWon = 12.5f; }, {{1328, le32f(12.5f)}}},
        {"reserved 1332", [](R& r) { r.Reserved1332.fill(7); }, {{1332, fill(4, 7)}}},
        {"reserved 1336", [](R& r) { r.Reserved1336.fill(' '); }, {{1336, fill(8, ' ')}}},
        {"reserved 1344", [](R& r) { r.Reserved1344 = {0xAB, 0xCD}; }, {{1344, {0xAB, 0xCD}}}},
    };
    // clang-format on
    checkRows(rows);
}

// CourseName is 25 bytes, so the 26-letter input loses its final letter and TotalPar starts at the
// odd offset 25, which shows there is no alignment padding. Pars[17] sits at 27 + 17 × 2 = 61, and
// Slopes ends the record at 115 + 2 = 117.
TEST(Records, CourseFieldsSitAtTheirOffsets) {
    using R = CourseRecord;
    // One row a field, as the layout lists them.
    // clang-format off
    std::vector<FieldRow<R>> rows = {
        {"CourseName", [](R& r) { setText(r.CourseName, "PINE VALLEY WHITE TEES AND"); },
         {{0, text("PINE VALLEY WHITE TEES AN")}}},
        {"TotalPar", [](R& r) { r.TotalPar = 72; }, {{25, le16(72)}}},
        {"Pars", [](R& r) { r.Pars[0] = 4; r.Pars[17] = 5; }, {{27, le16(4)}, {61, le16(5)}}},
        {"HcpHoles", [](R& r) { r.HcpHoles[0] = 7; r.HcpHoles[17] = 18; }, {{63, le16(7)}, {97, le16(18)}}},
        {"Ratings", [](R& r) { r.Ratings = {35.6f, 35.7f, 71.3f}; },
         {{99, le32f(35.6f)}, {103, le32f(35.7f)}, {107, le32f(71.3f)}}},
        {"Slopes", [](R& r) { r.Slopes = {120, 125, 123}; }, {{111, le16(120)}, {113, le16(125)}, {115, le16(123)}}},
    };
    // clang-format on
    checkRows(rows);
}

// TitleBuf and OwnerTitle hold one character in each two-byte slot, written here with le16.
// TitleBuf[40] lands at 83 + 40 × 2 = 163 and OwnerTitle[31] at 356 + 31 × 2 = 418. Each reserved
// span is checked too, so encode must write out bytes it does not interpret.
TEST(Records, SettingsFieldsSitAtTheirOffsets) {
    using R = SettingsRecord;
    // One row a field, as the layout lists them.
    // clang-format off
    std::vector<FieldRow<R>> rows = {
        {"reserved 0", [](R& r) { r.Reserved0.fill(1); }, {{0, fill(18, 1)}}},
        {"AllowStats", [](R& r) { r.AllowStats = 'N'; }, {{18, {'N'}}}},
        {"reserved 19", [](R& r) { r.Reserved19 = {2}; }, {{19, {2}}}},
        {"reserved 20", [](R& r) { r.Reserved20.fill(3); }, {{20, fill(6, 3)}}},
        {"reserved 26", [](R& r) { r.Reserved26.fill(' '); }, {{26, fill(25, ' ')}}},
        {"reserved 51", [](R& r) { r.Reserved51.fill(4); }, {{51, fill(4, 4)}}},
        {"HhMultiplier", [](R& r) { r.HhMultiplier = 1.5f; }, {{55, le32f(1.5f)}}},
        {"HiddenHoles", [](R& r) { r.HiddenHoles[0] = 2; r.HiddenHoles[5] = 17; }, {{59, le16(2)}, {69, le16(17)}}},
        {"QuotaAllow", [](R& r) { r.QuotaAllow[0] = 1; r.QuotaAllow[5] = 8; }, {{71, le16(1)}, {81, le16(8)}}},
        {"TitleBuf", [](R& r) { r.TitleBuf[0] = 'T'; r.TitleBuf[40] = 'x'; }, {{83, le16('T')}, {163, le16('x')}}},
        {"reserved 165", [](R& r) { r.Reserved165 = {5, 6}; }, {{165, {5, 6}}}},
        {"HoleAverages", [](R& r) { r.HoleAverages[0] = 4.5f; r.HoleAverages[17] = 5.1f; },
         {{167, le32f(4.5f)}, {235, le32f(5.1f)}}},
        {"AveragePlayers", [](R& r) { r.AveragePlayers = 12; }, {{239, le16(12)}}},
        {"reserved 241", [](R& r) { r.Reserved241.fill(7); }, {{241, fill(74, 7)}}},
        {"ShowTips", [](R& r) { r.ShowTips = 'Y'; }, {{315, {'Y'}}}},
        {"CalcHandicaps", [](R& r) { r.CalcHandicaps = 'Y'; }, {{316, {'Y'}}}},
        {"reserved 317", [](R& r) { r.Reserved317.fill(8); }, {{317, fill(8, 8)}}},
        {"GamesCount", [](R& r) { r.GamesCount = 26; }, {{325, le16(26)}}},
        {"reserved 327", [](R& r) { r.Reserved327.fill(9); }, {{327, fill(8, 9)}}},
        {"reserved 335", [](R& r) { r.Reserved335.fill(10); }, {{335, fill(6, 10)}}},
        {"season row break", [](R& r) { r.SeasonRowBreak = 13; }, {{341, le16(13)}}},
        {"reserved 343", [](R& r) { r.Reserved343.fill(11); }, {{343, fill(6, 11)}}},
        {"UsHandicap", [](R& r) { r.UsHandicap = 'N'; }, {{349, {'N'}}}},
        {"reserved 350", [](R& r) { r.Reserved350.fill(12); }, {{350, fill(6, 12)}}},
        {"OwnerTitle", [](R& r) { r.OwnerTitle[0] = 'H'; r.OwnerTitle[31] = 'b'; }, {{356, le16('H')}, {418, le16('b')}}},
        {"reserved 420", [](R& r) { r.Reserved420.fill(' '); }, {{420, fill(10, ' ')}}},
        {"reserved 430", [](R& r) { r.Reserved430.fill(' '); }, {{430, fill(75, ' ')}}},
        {"SkinsWager", [](R& r) { r.SkinsWager = 40.0f; }, {{505, le32f(40.0f)}}},
        {"SkinsAverage", [](R& r) { r.SkinsAverage = 'Y'; }, {{509, {'Y'}}}},
        {"SkinsCarry", [](R& r) { r.SkinsCarry = 'N'; }, {{510, {'N'}}}},
    };
    // clang-format on
    checkRows(rows);
}

// A different seed for each record type gives each its own byte stream.
TEST(Records, DecodeThenEncodeKeepsEveryByte) {
    checkRoundTrip<PlayerRecord>(1);
    checkRoundTrip<CourseRecord>(2);
    checkRoundTrip<SettingsRecord>(3);
}

// clrplayer must reset the whole record, not only the fields set here. Bytes 0..27 (Name and
// InPlay), the twenty 8-byte HistDates (252..411) and the 8 reserved text bytes at 1336 become
// spaces, and everything else becomes zero, so Gross, HistScores[3] and SeasonGames are gone.
TEST(Records, ClearedPlayerIsBlankTextAndZeros) {
    PlayerRecord r{};
    r.Gross = 80;
    r.HistScores[3] = 90;
    r.SeasonGames = 5;
    clrplayer(r);
    auto b = bytesOf(r);
    std::vector<std::uint8_t> want(PlayerRecord::Size, 0);
    std::fill(want.begin(), want.begin() + 28, ' ');           // Name and InPlay
    std::fill(want.begin() + 252, want.begin() + 412, ' ');    // twenty dates
    std::fill(want.begin() + 1336, want.begin() + 1344, ' ');  // reserved text
    EXPECT_EQ(b, want);
}

// setText cuts input that is too long (ten letters into 8 keeps ABCDEFGH) and pads short input
// with spaces. raw returns every byte, including a leading space, while trimmed drops spaces at
// both ends. A zero-filled field also trims to empty, so zero padding and space padding read the
// same.
TEST(Records, TextHelpersPadCutAndTrim) {
    Text<8> t;
    setText(t, "ABCDEFGHIJ");
    EXPECT_EQ(raw(t), "ABCDEFGH");
    setText(t, " ab");
    EXPECT_EQ(raw(t), " ab     ");
    EXPECT_EQ(trimmed(t), "ab");
    t.fill(' ');
    EXPECT_EQ(trimmed(t), "");
    t.fill(0);  // a record never written
    EXPECT_EQ(trimmed(t), "");
}
