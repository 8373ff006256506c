// Skins: the hole winners, the wager shared by the average or the
// carry-over scheme, the pages and grids, and the winnings stored.

#include "core/results/skins.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/cards.hpp"
#include "support/record_bytes.hpp"
#include "support/report_text.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

namespace {

using cards::Card;
using cards::Holes;

struct Scheme {
    char average, carry;
    float wager;
};
constexpr Scheme kAverage{'Y', 'N', 100};
constexpr Scheme kCarry{'N', 'Y', 100};

void writeLeague(const std::filesystem::path& dir, const std::vector<Card>& cards, Scheme scheme) {
    cards::writeCards(dir, cards);
    Workspace ws;
    must(ws.openfiles(dir));
    ws.settings().SkinsAverage = scheme.average;
    ws.settings().SkinsCarry = scheme.carry;
    ws.settings().SkinsWager = scheme.wager;
    must(ws.writesettings());
}

ReportOutput run(const std::filesystem::path& dir, std::int16_t sort, std::int16_t group,
                 OutputTarget target) {
    return cards::report(dir, {3, sort, group}, target);
}

// All fours but the holes given (hole from 1, score).
Holes fours(const std::map<int, std::int16_t>& changed) {
    Holes h = league::kAllFours;
    for (auto [hole, score] : changed) h[std::size_t(hole - 1)] = score;
    return h;
}

// Par (HILLSIDE) but where noted. ANN's two strokes fall on holes 4 and 12,
// CY's three on 2, 4 and 12. In the field, gross skins fall on holes 3
// (BEN 2), 7 (DON 2) and 12 (CY 3); net ones on 3 (BEN), 4 (ANN net 4),
// 7 (DON) and 12 (CY net 2); on 18 ANN, CY and DON tie. ED, out of play,
// has the lowest score on hole 3 and alone a 3 on hole 5. GIL, out of play
// without a score, makes group 4 the last group.
const std::vector<Card> kCards = {
    {"ANN ASH", 1, 'Y', 2, league::kPars},
    {"BEN BELL", 1, 'Y', 0, {4, 4, 2, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 6}},
    {"CY CROW", 3, 'Y', 3, {4, 5, 3, 6, 4, 4, 3, 4, 5, 4, 3, 3, 5, 4, 4, 3, 4, 5}},
    {"DON DOE", 3, 'Y', 0, {4, 4, 3, 5, 4, 4, 2, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5}},
    {"ED ELM", 1, 'N', 0, {4, 4, 1, 5, 3, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5}},
    {"GIL GREY", 4, 'N', 0, {}},
};

// Winnings as stored: the cent amount in single precision.
float winnings(long long cents) { return static_cast<float>(static_cast<double>(cents) / 100); }

const std::string kHeading1 = "04|  HOLE  NAME                                 GRS    NET";
const std::string kHeading2 = "05|  ----  ----                                 ---    ---";

}  // namespace

// Average: 100 over 3 gross skins is 33.33 each and the cent left over goes
// to the first; over 4 net skins 25.
// Carry-over: 100 / 12 a hole; gross 3, 4 and 5 holes, net 3, 1, 3 and 5;
// the cent left goes to the largest remainder, the 5 holes' .67.
// Within groups each group plays for 100 by itself, groups 2 and 4 have
// nobody in play:
// group 1 gross BEN hole 3 and ANN hole 18 (100 / 18 a hole: 3 and 15);
// group 3 gross DON on 2, 4 and 7, CY on 12: three shares of .67 for two
// cents left, the earlier holes 2 and 4 take them; group 3 net ties on 2
// and 4.
struct SkinsPage {
    const char* name;
    Scheme scheme;
    std::int16_t sort, group;
    std::vector<std::string> lines;
};

class PrintedSkins : public testing::TestWithParam<SkinsPage> {};

TEST_P(PrintedSkins, Golden) {
    const SkinsPage& c = GetParam();
    TempFolder dir;
    writeLeague(dir.path(), kCards, c.scheme);
    const ReportOutput out = run(dir.path(), c.sort, c.group, OutputTarget::Printer);
    ASSERT_TRUE(out.produced);
    EXPECT_EQ(printedLines(out.printed), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Skins, PrintedSkins,
    testing::Values(
        SkinsPage{
            "AverageGross",
            kAverage,
            1,
            1,
            {"03|  TEECARD ~ PERSONAL EDITION SKINS INDIVIDUAL  07-04-2026", kHeading1, kHeading2,
             "06|    3   BEN BELL                   33.34      2",
             "07|    7   DON DOE                    33.33      2",
             "08|   12   CY CROW                    33.33      3", "10| BEN BELL                     33.34",
             "11| CY CROW                      33.33", "12| DON DOE                      33.33"}},
        SkinsPage{"AverageNet",
                  kAverage,
                  2,
                  1,
                  {"03|  TEECARD ~ PERSONAL EDITION SKINS INDIVIDUAL  07-04-2026", kHeading1, kHeading2,
                   "06|    3   BEN BELL                   25.               2",
                   "07|    4   ANN ASH                    25.               4",
                   "08|    7   DON DOE                    25.               2",
                   "09|   12   CY CROW                    25.               2",
                   "11| ANN ASH                      25.", "12| BEN BELL                     25.",
                   "13| CY CROW                      25.", "14| DON DOE                      25."}},
        SkinsPage{
            "CarryGross",
            kCarry,
            1,
            1,
            {"03|  TEECARD ~ PERSONAL EDITION SKINS INDIVIDUAL  07-04-2026", kHeading1, kHeading2,
             "06|    3   BEN BELL                   25.        2",
             "07|    7   DON DOE                    33.33      2",
             "08|   12   CY CROW                    41.67      3", "10| BEN BELL                     25.",
             "11| CY CROW                      41.67", "12| DON DOE                      33.33"}},
        SkinsPage{"CarryNet",
                  kCarry,
                  2,
                  1,
                  {"03|  TEECARD ~ PERSONAL EDITION SKINS INDIVIDUAL  07-04-2026", kHeading1, kHeading2,
                   "06|    3   BEN BELL                   25.               2",
                   "07|    4   ANN ASH                    8.33              4",
                   "08|    7   DON DOE                    25.               2",
                   "09|   12   CY CROW                    41.67             2",
                   "11| ANN ASH                      8.33", "12| BEN BELL                     25.",
                   "13| CY CROW                      41.67", "14| DON DOE                      25."}},
        SkinsPage{"InGroupGross",
                  kCarry,
                  1,
                  3,
                  {"03|  TEECARD ~ PERSONAL EDITION SKINS IN GROUP  07-04-2026", kHeading1, kHeading2,
                   "06|    3   BEN BELL                   16.67      2",
                   "07|   18   ANN ASH                    83.33      5",
                   "10|  HOLE  NAME                                 GRS    NET",
                   "11|  ----  ----                                 ---    ---",
                   "14|  HOLE  NAME                                 GRS    NET",
                   "15|  ----  ----                                 ---    ---",
                   "16|    2   DON DOE                    16.67      4",
                   "17|    4   DON DOE                    16.67      5",
                   "18|    7   DON DOE                    25.        2",
                   "19|   12   CY CROW                    41.66      3",
                   "22|  HOLE  NAME                                 GRS    NET",
                   "23|  ----  ----                                 ---    ---",
                   "26| ANN ASH                      83.33", "27| BEN BELL                     16.67",
                   "28| CY CROW                      41.66", "29| DON DOE                      58.34"}},
        SkinsPage{"InGroupNet",
                  kCarry,
                  2,
                  3,
                  {"03|  TEECARD ~ PERSONAL EDITION SKINS IN GROUP  07-04-2026", kHeading1, kHeading2,
                   "06|    3   BEN BELL                   16.67             2",
                   "07|    4   ANN ASH                    5.56              4",
                   "08|   12   ANN ASH                    44.44             3",
                   "09|   18   ANN ASH                    33.33             5",
                   "12|  HOLE  NAME                                 GRS    NET",
                   "13|  ----  ----                                 ---    ---",
                   "16|  HOLE  NAME                                 GRS    NET",
                   "17|  ----  ----                                 ---    ---",
                   "18|    7   DON DOE                    58.33             2",
                   "19|   12   CY CROW                    41.67             2",
                   "22|  HOLE  NAME                                 GRS    NET",
                   "23|  ----  ----                                 ---    ---",
                   "26| ANN ASH                      83.33", "27| BEN BELL                     16.67",
                   "28| CY CROW                      41.67", "29| DON DOE                      58.33"}}),
    [](const testing::TestParamInfo<SkinsPage>& info) { return info.param.name; });

// Only the title line and the first group's headings are bold.
TEST(Skins, BoldTitleAndFirstHeadings) {
    TempFolder dir;
    writeLeague(dir.path(), kCards, kCarry);
    const ReportOutput out = run(dir.path(), 1, 3, OutputTarget::Printer);
    const std::vector<PrintedLine>& lines = out.printed.pages()[0].lines;
    ASSERT_GE(lines.size(), 6u);
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (const PrintedRun& r : lines[i].runs) EXPECT_EQ(r.bold, i < 3) << lines[i].text();
}

TEST(Skins, DisplayedRows) {
    TempFolder dir;
    writeLeague(dir.path(), kCards, kCarry);
    const ResultsGrid grid = run(dir.path(), 1, 3, OutputTarget::Display).grid;
    EXPECT_EQ(gridHeadingRow(grid), "Hl|Hl|PLAYER|GR|HC|NT|");
    // An empty row after each group, groups 2 and 4 only that, and one before the summary.
    EXPECT_EQ(gridRows(grid), (std::vector<std::string>{
                                  "Gross Skins Competition  In Group",
                                  "3|| BEN BELL     16.67|2|||",
                                  "18|| ANN ASH     83.33|5|||",
                                  "||||||",
                                  "||||||",
                                  "2|| DON DOE     16.67|4|||",
                                  "4|| DON DOE     16.67|5|||",
                                  "7|| DON DOE     25.|2|||",
                                  "12|| CY CROW     41.66|3|||",
                                  "||||||",
                                  "||||||",
                                  "||||||",
                                  "|| ANN ASH   83.33||||",
                                  "|| BEN BELL   16.67||||",
                                  "|| CY CROW   41.66||||",
                                  "|| DON DOE   58.34||||",
                              }));
    TempFolder average;
    writeLeague(average.path(), kCards, kAverage);
    EXPECT_EQ(
        gridRows(run(average.path(), 2, 1, OutputTarget::Display).grid),
        (std::vector<std::string>{"Net Skins Competition  Individual", "|3| BEN BELL     25.|||2|",
                                  "|4| ANN ASH     25.|||4|", "|7| DON DOE     25.|||2|",
                                  "|12| CY CROW     25.|||2|", "||||||", "|| ANN ASH   25.||||",
                                  "|| BEN BELL   25.||||", "|| CY CROW   25.||||", "|| DON DOE   25.||||"}));
}

// Every group method but Within Groups plays the whole field.
TEST(Skins, GroupMethodsOtherThanWithinGroupsPlayTheField) {
    TempFolder dir;
    writeLeague(dir.path(), kCards, kCarry);
    for (std::int16_t method : {2, 4})
        EXPECT_EQ(printedLines(run(dir.path(), 1, method, OutputTarget::Printer).printed),
                  printedLines(run(dir.path(), 1, 1, OutputTarget::Printer).printed));
}

// The skins rows and the summary of the field, group 1 playing.
struct SkinsEdge {
    const char* name;
    std::vector<Card> cards;
    Scheme scheme;
    std::int16_t sort;
    std::vector<std::string> rows;
};

class SkinsEdges : public testing::TestWithParam<SkinsEdge> {};

TEST_P(SkinsEdges, Rows) {
    const SkinsEdge& c = GetParam();
    TempFolder dir;
    writeLeague(dir.path(), c.cards, c.scheme);
    std::vector<std::string> rows = gridRows(run(dir.path(), c.sort, 1, OutputTarget::Display).grid);
    rows.erase(rows.begin());
    EXPECT_EQ(rows, c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Skins, SkinsEdges,
    testing::Values(
        // 120 / 12 a hole: 3, 4 and 5 holes.
        SkinsEdge{"CarryTakesTheHolesSinceThePreviousSkin",
                  {{"AL", 1, 'Y', 0, fours({{3, 3}})}, {"BO", 1, 'Y', 0, fours({{7, 3}, {12, 3}})}},
                  {'N', 'Y', 120},
                  1,
                  {"3|| AL     30.|3|||", "7|| BO     40.|3|||", "12|| BO     50.|3|||", "||||||",
                   "|| AL   30.||||", "|| BO   90.||||"}},
        SkinsEdge{"AverageOfFourSkins",
                  {{"AL", 1, 'Y', 0, fours({{1, 3}, {2, 3}})}, {"BO", 1, 'Y', 0, fours({{3, 3}, {4, 3}})}},
                  kAverage,
                  1,
                  {"1|| AL     25.|3|||", "2|| AL     25.|3|||", "3|| BO     25.|3|||", "4|| BO     25.|3|||",
                   "||||||", "|| AL   50.||||", "|| BO   50.||||"}},
        SkinsEdge{"NeitherSchemePaysNothing",
                  {{"AL", 1, 'Y', 0, fours({{1, 3}})}, {"BO", 1, 'Y', 0, fours({{2, 3}})}},
                  {'N', 'N', 100},
                  1,
                  {"1|| AL     .|3|||", "2|| BO     .|3|||"}},
        // Carry-over would pay 25 and 75.
        SkinsEdge{
            "BothSchemesSetPlayTheAverage",
            {{"AL", 1, 'Y', 0, fours({{3, 3}})}, {"BO", 1, 'Y', 0, fours({{12, 3}})}},
            {'Y', 'Y', 100},
            1,
            {"3|| AL     50.|3|||", "12|| BO     50.|3|||", "||||||", "|| AL   50.||||", "|| BO   50.||||"}},
        // Hole 2 tied: its 10 goes with hole 3's.
        SkinsEdge{
            "ATieCarriesItsValueOn",
            {{"AL", 1, 'Y', 0, fours({{1, 3}, {2, 3}})}, {"BO", 1, 'Y', 0, fours({{2, 3}, {3, 3}})}},
            {'N', 'Y', 30},
            1,
            {"1|| AL     10.|3|||", "3|| BO     20.|3|||", "||||||", "|| AL   10.||||", "|| BO   20.||||"}},
        // XAN, first in the file, has a 2 on hole 1 and ties AL's 3 on hole 2.
        SkinsEdge{"OutOfPlayNeitherTakesNorBlocks",
                  {{"XAN", 1, 'N', 0, fours({{1, 2}, {2, 3}})},
                   {"AL", 1, 'Y', 0, fours({{1, 3}, {2, 3}})},
                   {"BO", 1, 'Y', 0, league::kAllFours}},
                  kAverage,
                  1,
                  {"1|| AL     50.|3|||", "2|| AL     50.|3|||", "||||||", "|| AL   100.||||"}},
        // Hole 1 a lone 19, hole 2 a lone 25, hole 3 a lone 18, hole 4 a 19 against a 5.
        SkinsEdge{
            "OnlyScoresFromOneTo18Win",
            {{"AL", 1, 'Y', 0, fours({{1, 19}, {2, 0}, {3, 18}, {4, 19}})},
             {"BO", 1, 'Y', 0, fours({{1, 0}, {2, 25}, {3, 0}, {4, 5}})}},
            kAverage,
            1,
            {"3|| AL     50.|18|||", "4|| BO     50.|5|||", "||||||", "|| AL   50.||||", "|| BO   50.||||"}},
        // Hole 1: a tie of 5s, then CY's 4; hole 2: AL's 3, then a tie of 4s.
        SkinsEdge{
            "ALowerScoreBreaksATieAboveIt",
            {{"AL", 1, 'Y', 0, fours({{1, 5}, {2, 3}})},
             {"BO", 1, 'Y', 0, fours({{1, 5}})},
             {"CY", 1, 'Y', 0, league::kAllFours}},
            kAverage,
            1,
            {"1|| CY     50.|4|||", "2|| AL     50.|3|||", "||||||", "|| AL   50.||||", "|| CY   50.||||"}},
        // Three skins of 33.33 and the cent left over: the pot in full.
        SkinsEdge{"WinningsAddUpToThePot",
                  {{"AL", 1, 'Y', 0, fours({{1, 3}, {2, 3}, {3, 3}})}, {"BO", 1, 'Y', 0, league::kAllFours}},
                  kAverage,
                  1,
                  {"1|| AL     33.34|3|||", "2|| AL     33.33|3|||", "3|| AL     33.33|3|||", "||||||",
                   "|| AL   100.||||"}},
        // 60 / 9 a hole: 1, 1 and 7 holes, each share .67 over whole cents;
        // rounded alone they paid 60.01, cut they leave two cents for the
        // earlier holes.
        SkinsEdge{"CarryPaysThePotToTheCent",
                  {{"AL", 1, 'Y', 0, fours({{1, 3}, {9, 3}})}, {"BO", 1, 'Y', 0, fours({{2, 3}})}},
                  {'N', 'Y', 60},
                  1,
                  {"1|| AL     6.67|3|||", "2|| BO     6.67|3|||", "9|| AL     46.66|3|||", "||||||",
                   "|| AL   53.33||||", "|| BO   6.67||||"}},
        // AL's stroke falls on hole 4, rated 1.
        SkinsEdge{"NetComparesNetHoles",
                  {{"AL", 1, 'Y', 1, league::kAllFours}, {"BO", 1, 'Y', 0, league::kAllFours}},
                  kAverage,
                  2,
                  {"|4| AL     100.|||3|", "||||||", "|| AL   100.||||"}}),
    [](const testing::TestParamInfo<SkinsEdge>& info) { return info.param.name; });

TEST(SkinsText, TheSkinsPattern) {
    const std::pair<double, const char*> cases[] = {
        {12.5, "12.5"}, {10, "10."},        {0.25, ".25"},        {0, "."},
        {0.125, ".12"}, {0.375, ".38"},     {100.0 / 3, "33.33"}, {0.999, "1."},
        {0.004, "."},   {1234.5, "1234.5"}, {100.0 / 12, "8.33"}, {5.0 / 3, "1.67"},
    };
    for (auto [value, text] : cases) EXPECT_EQ(skinsText(value), text) << value;
}

// SkinsWon is zeroed in every record, ED's out of play too, and the shown
// values added to the cent; nothing else in the file changes. A second run writes nothing.
TEST(Skins, StoresThePrintedWinningsAndNothingElse) {
    TempFolder dir;
    writeLeague(dir.path(), kCards, kCarry);
    const std::filesystem::path file = dir.path() / "LEAGUE.REC";
    for (std::size_t n = 1; n <= kCards.size(); ++n)
        changeRecordAt<PlayerRecord>(file, n, [](PlayerRecord& r) { r.SkinsWon = 7.5f; });
    std::string expected = fileBytes(file);
    const float won[] = {winnings(8333), winnings(1667), winnings(4166), winnings(5834), 0, 0};
    for (std::size_t n = 1; n <= kCards.size(); ++n)
        changeRecordIn<PlayerRecord>(expected, n, [&](PlayerRecord& r) { r.SkinsWon = won[n - 1]; });

    run(dir.path(), 1, 3, OutputTarget::Printer);
    EXPECT_EQ(fileBytes(file), expected);
    const FileStamp stamp = fileStamp(file);
    run(dir.path(), 1, 3, OutputTarget::Display);
    const FileStamp again = fileStamp(file);
    EXPECT_EQ(again.bytes, stamp.bytes);
    EXPECT_EQ(again.inode, stamp.inode);
    EXPECT_TRUE(again.modified == stamp.modified);
}

// The pot shared to the cent: each share cut, the cents left one each to the
// largest remainders, the earlier share first on a tie.
TEST(SkinsShareOut, SharesAddUpToThePot) {
    struct Case {
        const char* what;
        long long pot;
        std::vector<long long> weights, cents;
    };
    const Case cases[] = {
        {.what = "60 over 7 skins: 8.57 each and a cent for the first",
         .pot = 6000,
         .weights = {1, 1, 1, 1, 1, 1, 1},
         .cents = {858, 857, 857, 857, 857, 857, 857}},
        {.what = "100 over 3 skins", .pot = 10000, .weights = {1, 1, 1}, .cents = {3334, 3333, 3333}},
        {.what = "the larger remainder before the earlier share",
         .pot = 100,
         .weights = {1, 2},
         .cents = {33, 67}},
        {.what = "carry-over by holes: 60 over 9 holes in 1, 1 and 7",
         .pot = 6000,
         .weights = {1, 1, 7},
         .cents = {667, 667, 4666}},
        {.what = "an even share leaves nothing over",
         .pot = 12000,
         .weights = {3, 4, 5},
         .cents = {3000, 4000, 5000}},
        {.what = "fewer cents than shares", .pot = 2, .weights = {1, 1, 1}, .cents = {1, 1, 0}},
        {.what = "no pot", .pot = 0, .weights = {1, 1}, .cents = {0, 0}},
        {.what = "no skins", .pot = 6000, .weights = {}, .cents = {}},
    };
    for (const Case& c : cases) EXPECT_EQ(shareOut(c.pot, c.weights), c.cents) << c.what;
}
