#pragma once
// The three record layouts of the data files. Every field sits at a fixed
// offset, little-endian, with no padding; reserved areas are kept as raw bytes
// so that a record read and written back is byte-identical.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace teecard {

// Fixed-width Windows-1252 text, blank-padded on the right.
template <std::size_t N> using Text = std::array<char, N>;
// Raw bytes whose meaning the program does not know.
template <std::size_t N> using Bytes = std::array<std::uint8_t, N>;

// Trimmed copy of a text field (blanks removed on both sides, as the file
// format compares texts). Zero bytes, which a record never written holds,
// count as blanks.
template <std::size_t N> std::string trimmed(const Text<N>& t) {
    std::string_view v(t.data(), N);
    constexpr std::string_view blank(" \0", 2);
    auto b = v.find_first_not_of(blank);
    if (b == std::string_view::npos) return {};
    auto e = v.find_last_not_of(blank);
    return std::string(v.substr(b, e - b + 1));
}
// Whole field as a string, padding included.
template <std::size_t N> std::string raw(const Text<N>& t) { return std::string(t.data(), N); }
// Fill a text field from Windows-1252 bytes: cut at N, padded with blanks.
template <std::size_t N> void setText(Text<N>& t, std::string_view s) {
    t.fill(' ');
    for (std::size_t i = 0; i < N && i < s.size(); ++i) t[i] = s[i];
}

struct PlayerRecord {
    static constexpr std::size_t Size = 1346;

    Text<27> Name{};
    char InPlay = 0;
    std::int16_t CourseHandicap = 0;
    float HcIndex = 0;
    std::int16_t EscLimit = 0;
    std::int16_t CourseNo = 0;
    std::int16_t Group = 0;
    // The season's game count of this competition file + 1, the same in
    // every record a close has written; 0 (what the given layout writes
    // here) means "not known" and the settings' GamesCount stands.
    std::int16_t SeasonGames = 0;
    std::int16_t Games = 0;
    std::array<std::int16_t, 18> HoleScores{};
    double Gross = 0;
    std::array<std::int16_t, 18> NetHoles{};
    double Net = 0;
    std::array<std::int16_t, 20> HistScores{};
    std::array<float, 20> HistDiffs{};
    std::array<Text<8>, 20> HistDates{};
    std::array<std::int16_t, 20> HistPutts{};
    std::int16_t Putts = 0;
    std::array<std::int16_t, 20> HistSandSaves{};
    std::int16_t SandSaves = 0;
    std::array<std::int16_t, 20> HistGreens{};
    std::int16_t Greens = 0;
    std::array<std::int16_t, 20> HistFairways{};
    std::int16_t Fairways = 0;
    std::array<double, 26> SeasonGross{};
    double SeasonGrossTotal = 0;
    std::array<double, 26> SeasonNet{};
    double SeasonNetTotal = 0;
    std::array<std::int16_t, 26> SeasonPutts{};
    std::int16_t SeasonPuttsTotal = 0;
    std::array<std::int16_t, 26> SeasonCallaway{};
    std::int16_t SeasonCallawayTotal = 0;
    std::array<std::int16_t, 26> SeasonHiddenHole{};
    std::int16_t SeasonHiddenHoleTotal = 0;
    std::array<std::int16_t, 26> SeasonQuotaGross{};
    std::int16_t SeasonQuotaGrossTotal = 0;
    std::array<std::int16_t, 26> SeasonQuotaNet{};
    std::int16_t SeasonQuotaNetTotal = 0;
    std::int16_t HiddenHoleHcp = 0;
    double HiddenHoleNet = 0;
    std::int16_t CallawayHcp = 0;
    double CallawayNet = 0;
    std::int16_t DoubleParReduction = 0;
    std::int16_t QuotaPointsGross = 0;
    std::int16_t QuotaPointsNet = 0;
    Bytes<4> Reserved1308{};
    Bytes<4> Reserved1312{};
    Bytes<8> Reserved1316{};
    std::int16_t MatchWonGross = 0;
    std::int16_t MatchWonNet = 0;
    float SkinsWon = 0;
    Bytes<4> Reserved1332{};
    Bytes<8> Reserved1336{};
    Bytes<2> Reserved1344{};

    // Visit every field with its offset, in file order.
    template <class Self, class V> static void visit(Self& r, V&& v) {
        v(0, r.Name);
        v(27, r.InPlay);
        v(28, r.CourseHandicap);
        v(30, r.HcIndex);
        v(34, r.EscLimit);
        v(36, r.CourseNo);
        v(38, r.Group);
        v(40, r.SeasonGames);
        v(42, r.Games);
        v(44, r.HoleScores);
        v(80, r.Gross);
        v(88, r.NetHoles);
        v(124, r.Net);
        v(132, r.HistScores);
        v(172, r.HistDiffs);
        v(252, r.HistDates);
        v(412, r.HistPutts);
        v(452, r.Putts);
        v(454, r.HistSandSaves);
        v(494, r.SandSaves);
        v(496, r.HistGreens);
        v(536, r.Greens);
        v(538, r.HistFairways);
        v(578, r.Fairways);
        v(580, r.SeasonGross);
        v(788, r.SeasonGrossTotal);
        v(796, r.SeasonNet);
        v(1004, r.SeasonNetTotal);
        v(1012, r.SeasonPutts);
        v(1064, r.SeasonPuttsTotal);
        v(1066, r.SeasonCallaway);
        v(1118, r.SeasonCallawayTotal);
        v(1120, r.SeasonHiddenHole);
        v(1172, r.SeasonHiddenHoleTotal);
        v(1174, r.SeasonQuotaGross);
        v(1226, r.SeasonQuotaGrossTotal);
        v(1228, r.SeasonQuotaNet);
        v(1280, r.SeasonQuotaNetTotal);
        v(1282, r.HiddenHoleHcp);
        v(1284, r.HiddenHoleNet);
        v(1292, r.CallawayHcp);
        v(1294, r.CallawayNet);
        v(1302, r.DoubleParReduction);
        v(1304, r.QuotaPointsGross);
        v(1306, r.QuotaPointsNet);
        v(1308, r.Reserved1308);
        v(1312, r.Reserved1312);
        v(1316, r.Reserved1316);
        v(1324, r.MatchWonGross);
        v(1326, r.MatchWonNet);
        v(1328, r.SkinsWon);
        v(1332, r.Reserved1332);
        v(1336, r.Reserved1336);
        v(1344, r.Reserved1344);
    }
};

struct CourseRecord {
    static constexpr std::size_t Size = 117;

    Text<25> CourseName{};
    std::int16_t TotalPar = 0;
    std::array<std::int16_t, 18> Pars{};
    std::array<std::int16_t, 18> HcpHoles{};
    std::array<float, 3> Ratings{};  // front, back, whole course
    std::array<std::int16_t, 3> Slopes{};

    template <class Self, class V> static void visit(Self& r, V&& v) {
        v(0, r.CourseName);
        v(25, r.TotalPar);
        v(27, r.Pars);
        v(63, r.HcpHoles);
        v(99, r.Ratings);
        v(111, r.Slopes);
    }
};

struct SettingsRecord {
    static constexpr std::size_t Size = 511;

    Bytes<18> Reserved0{};
    char AllowStats = 0;
    Bytes<1> Reserved19{};
    Bytes<6> Reserved20{};
    Bytes<25> Reserved26{};  // a text the settings screen blanks on every save
    Bytes<4> Reserved51{};
    float HhMultiplier = 0;
    std::array<std::int16_t, 6> HiddenHoles{};
    std::array<std::int16_t, 6> QuotaAllow{};
    std::array<std::int16_t, 41> TitleBuf{};
    Bytes<2> Reserved165{};
    std::array<float, 18> HoleAverages{};
    std::int16_t AveragePlayers = 0;
    Bytes<74> Reserved241{};
    char ShowTips = 0;
    char CalcHandicaps = 0;
    Bytes<8> Reserved317{};
    std::int16_t GamesCount = 0;
    Bytes<8> Reserved327{};
    Bytes<6> Reserved335{};
    std::int16_t SeasonRowBreak = 0;  // kept as read; nothing reads or writes it
    Bytes<6> Reserved343{};
    char UsHandicap = 0;
    Bytes<6> Reserved350{};
    std::array<std::int16_t, 32> OwnerTitle{};
    Bytes<10> Reserved420{};
    Bytes<75> Reserved430{};
    float SkinsWager = 0;
    char SkinsAverage = 0;
    char SkinsCarry = 0;

    template <class Self, class V> static void visit(Self& r, V&& v) {
        v(0, r.Reserved0);
        v(18, r.AllowStats);
        v(19, r.Reserved19);
        v(20, r.Reserved20);
        v(26, r.Reserved26);
        v(51, r.Reserved51);
        v(55, r.HhMultiplier);
        v(59, r.HiddenHoles);
        v(71, r.QuotaAllow);
        v(83, r.TitleBuf);
        v(165, r.Reserved165);
        v(167, r.HoleAverages);
        v(239, r.AveragePlayers);
        v(241, r.Reserved241);
        v(315, r.ShowTips);
        v(316, r.CalcHandicaps);
        v(317, r.Reserved317);
        v(325, r.GamesCount);
        v(327, r.Reserved327);
        v(335, r.Reserved335);
        v(341, r.SeasonRowBreak);
        v(343, r.Reserved343);
        v(349, r.UsHandicap);
        v(350, r.Reserved350);
        v(356, r.OwnerTitle);
        v(420, r.Reserved420);
        v(430, r.Reserved430);
        v(505, r.SkinsWager);
        v(509, r.SkinsAverage);
        v(510, r.SkinsCarry);
    }
};

// Statistics are on unless AllowStats is "N": a new settings file holds
// neither "Y" nor "N", and the main window shows the statistics boxes then.
inline bool statisticsAllowed(const SettingsRecord& s) { return s.AllowStats != 'N'; }

// Encode a record into exactly Rec::Size bytes, and decode it back.
void encode(const PlayerRecord& r, std::span<std::uint8_t, PlayerRecord::Size> out);
void encode(const CourseRecord& r, std::span<std::uint8_t, CourseRecord::Size> out);
void encode(const SettingsRecord& r, std::span<std::uint8_t, SettingsRecord::Size> out);
void decode(std::span<const std::uint8_t, PlayerRecord::Size> in, PlayerRecord& r);
void decode(std::span<const std::uint8_t, CourseRecord::Size> in, CourseRecord& r);
void decode(std::span<const std::uint8_t, SettingsRecord::Size> in, SettingsRecord& r);

// The empty player record: zeros everywhere, blanks in the texts.
void clrplayer(PlayerRecord& r);
PlayerRecord emptyPlayer();

}  // namespace teecard
