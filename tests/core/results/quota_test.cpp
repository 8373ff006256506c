// Quota points: the points of a hole, the individual, within-groups and
// group-totals reports, and the points stored.

#include "core/results/quota.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cards.hpp"
#include "support/record_bytes.hpp"
#include "support/report_text.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

namespace {

using cards::Card;
using Allowances = std::array<std::int16_t, 6>;  // double bogey first

// Double bogey 0, bogey 1, par 2, birdie 4, eagle 8, double eagle 16.
constexpr Allowances kAllowances{0, 1, 2, 4, 8, 16};

void writeLeague(const std::filesystem::path& dir, const std::vector<Card>& cards,
                 const Allowances& allowances = kAllowances) {
    cards::writeCards(dir, cards);
    Workspace ws;
    must(ws.openfiles(dir));
    ws.settings().QuotaAllow = allowances;
    must(ws.writesettings());
}

ReportOutput run(const std::filesystem::path& dir, std::int16_t sort, std::int16_t group,
                 OutputTarget target) {
    return cards::report(dir, {4, sort, group}, target);
}

// The group summaries of a displayed group-totals report: "text total".
std::vector<std::string> summaries(const ResultsGrid& grid) {
    std::vector<std::string> out;
    for (int r = 1; r <= grid.lastUsedRow(); ++r)
        if (grid.cell(r, 2).starts_with("SUMMARY")) out.push_back(grid.cell(r, 2) + " " + grid.cell(r, 3));
    return out;
}

// Points worked out hole by hole, gross / net:
// ANN (strokes on 4 and 12): bogeys on 4 and 12, birdie on 16: 36 / 38.
// BEN: birdie on 3, eagle on 9, double bogey on 18: 42 / 42.
// CY (strokes on 2, 4 and 12): bogeys on 1 and 2, eagle on 4, double eagle
// on 13, 8 on the par-4 14th: 52; net par on 2, double eagle on 4, birdie
// on 12: 63. DON: bogeys but a triple on 7: 17. ED, out of play, par.
// FAY: triple bogeys, 0. GUS: a total of 92 without holes, 0.
// Groups: 1 = BEN, DON, ED, FAY: 59 / 59; 2 = ANN, CY: 88 / 101; 3 = GUS: 0.
const std::vector<Card> kCards = {
    {"ANN ASH", 2, 'Y', 2, {4, 4, 3, 6, 4, 4, 3, 4, 5, 4, 3, 5, 5, 4, 4, 2, 4, 5}},
    {"BEN BELL", 1, 'Y', 0, {4, 4, 2, 5, 4, 4, 3, 4, 3, 4, 3, 4, 5, 4, 4, 3, 4, 7}},
    {"CY CROW", 2, 'Y', 3, {5, 5, 3, 3, 4, 4, 3, 4, 5, 4, 3, 4, 2, 8, 4, 3, 4, 5}},
    {"DON DOE", 1, 'Y', 0, {5, 5, 4, 6, 5, 5, 6, 5, 6, 5, 4, 5, 6, 5, 5, 4, 5, 6}},
    {"ED ELM", 1, 'N', 0, league::kPars},
    {"FAY FOX", 1, 'Y', 0, {7, 7, 6, 8, 7, 7, 6, 7, 8, 7, 6, 7, 8, 7, 7, 6, 7, 8}},
    {"GUS GRAY", 3, 'Y', 0, {}},
};

void writeFixture(const std::filesystem::path& dir) {
    writeLeague(dir, kCards);
    cards::totalOnly(dir, 7, 92);
}

const std::string kHeading1 = "04|   GR  NT NAME                              GRS    NET";
const std::string kHeading2 = "05|  --- --- ----                              ---    ---";
const std::string kIndividual = "03|  TEECARD ~ PERSONAL EDITION QUOTA POINTS INDIVIDUAL   07-04-2026";
const std::string kGroupTotal = "03|  TEECARD ~ PERSONAL EDITION QUOTA POINTS  GROUP TOTAL   07-04-2026";

}  // namespace

// FAY and GUS, with a gross but no point, are left out of the individual
// report; the group totals list FAY and ED under group 1 with blank points,
// and leave out group 3, whose total is 0.
struct QuotaPage {
    const char* name;
    std::int16_t sort, group;
    std::vector<std::string> lines;
};

class PrintedQuota : public testing::TestWithParam<QuotaPage> {};

TEST_P(PrintedQuota, Golden) {
    const QuotaPage& c = GetParam();
    TempFolder dir;
    writeFixture(dir.path());
    const ReportOutput out = run(dir.path(), c.sort, c.group, OutputTarget::Printer);
    ASSERT_TRUE(out.produced);
    EXPECT_EQ(printedLines(out.printed), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Quota, PrintedQuota,
    testing::Values(
        QuotaPage{"IndividualGross",
                  1,
                  1,
                  {kIndividual, kHeading1, kHeading2, "06|    1     CY CROW                            52",
                   "07|    2     BEN BELL                           42",
                   "08|    3     ANN ASH                            36",
                   "09|    4     DON DOE                            17"}},
        QuotaPage{
            "IndividualNet",
            2,
            1,
            {kIndividual, kHeading1, kHeading2, "06|        1 CY CROW                                   63",
             "07|        2 BEN BELL                                  42",
             "08|        3 ANN ASH                                   38",
             "09|        4 DON DOE                                   17"}},
        QuotaPage{"GroupTotalsGross",
                  1,
                  2,
                  {kGroupTotal, kHeading1, kHeading2, "06|          ANN ASH                            36",
                   "07|          CY CROW                            52", "08|   2      SUMMARY",
                   "09|                                             88",
                   "11|          BEN BELL                           42",
                   "12|          DON DOE                            17", "13|          ED ELM",
                   "14|          FAY FOX", "15|   1      SUMMARY",
                   "16|                                             59"}},
        QuotaPage{
            "GroupTotalsNet",
            2,
            2,
            {kGroupTotal, kHeading1, kHeading2, "06|          ANN ASH                                   38",
             "07|          CY CROW                                   63", "08|        2 SUMMARY",
             "09|                                                   101",
             "11|          BEN BELL                                  42",
             "12|          DON DOE                                   17", "13|          ED ELM",
             "14|          FAY FOX", "15|        1 SUMMARY",
             "16|                                                    59"}}),
    [](const testing::TestParamInfo<QuotaPage>& info) { return info.param.name; });

TEST(Quota, SummaryLinesAreBold) {
    TempFolder dir;
    writeFixture(dir.path());
    const ReportOutput out = run(dir.path(), 1, 2, OutputTarget::Printer);
    const std::vector<PrintedLine>& lines = out.printed.pages()[0].lines;
    ASSERT_EQ(lines.size(), 13u);
    for (std::size_t i : {0, 1, 2, 5, 6, 11, 12})
        for (const PrintedRun& r : lines[i].runs) EXPECT_TRUE(r.bold) << lines[i].text();
    for (std::size_t i : {3, 4, 7, 8, 9, 10})
        for (const PrintedRun& r : lines[i].runs) EXPECT_FALSE(r.bold) << lines[i].text();
}

TEST(Quota, DisplayedRows) {
    TempFolder dir;
    writeFixture(dir.path());
    const ResultsGrid totals = run(dir.path(), 1, 2, OutputTarget::Display).grid;
    EXPECT_EQ(gridHeadingRow(totals), "GR|NT|PLAYER|GR|HC|NT|");
    EXPECT_EQ(gridRows(totals), (std::vector<std::string>{
                                    "Gross Sort - Quota Points  Group Total ",
                                    "||ANN ASH                    |36|||",
                                    "||CY CROW                    |52|||",
                                    "||SUMMARY GROUP  2|88|  ||",
                                    "||||||",
                                    "||BEN BELL                   |42|||",
                                    "||DON DOE                    |17|||",
                                    "||ED ELM                     |0|||",
                                    "||FAY FOX                    |0|||",
                                    "||SUMMARY GROUP  1|59|  ||",
                                }));
    // Within groups the running numbers go on from group 1 into group 2.
    EXPECT_EQ(gridRows(run(dir.path(), 2, 3, OutputTarget::Display).grid),
              (std::vector<std::string>{
                  "Net Quota Points  In Group ",
                  "|1| BEN BELL                   |||42|",
                  "|2| DON DOE                    |||17|",
                  "||||||",
                  "|3| CY CROW                    |||63|",
                  "|4| ANN ASH                    |||38|",
              }));
}

TEST(Quota, PointsOfAHole) {
    const Allowances distinct{1, 2, 3, 4, 5, 6};
    const Allowances zeros{};
    const Allowances someZero{7, 0, 9, 0, 11, 0};
    struct Row {
        int value, par;
        Allowances allowances;
        int points;
    };
    const Row rows[] = {
        // Par 4: double eagle, eagle, birdie, par, bogey, double bogey, then nothing.
        {1, 4, distinct, 6},
        {2, 4, distinct, 5},
        {3, 4, distinct, 4},
        {4, 4, distinct, 3},
        {5, 4, distinct, 2},
        {6, 4, distinct, 1},
        {7, 4, distinct, 0},
        {1, 5, distinct, 0},  // four under
        {2, 5, distinct, 6},
        {1, 3, distinct, 5},
        {0, 4, distinct, 0},   // no score
        {-1, 4, distinct, 0},  // a net below 1
        // Zero allowances take their defaults but the double bogey's.
        {6, 4, zeros, 0},
        {5, 4, zeros, 1},
        {4, 4, zeros, 2},
        {3, 4, zeros, 3},
        {2, 4, zeros, 4},
        {2, 5, zeros, 5},
        {7, 4, zeros, 0},
        {6, 4, someZero, 7},
        {5, 4, someZero, 1},
        {4, 4, someZero, 9},
        {3, 4, someZero, 3},
        {2, 4, someZero, 11},
        {2, 5, someZero, 5},
    };
    for (const Row& r : rows)
        EXPECT_EQ(quotaPoints(r.value, r.par, r.allowances), r.points)
            << r.value << " on a par " << r.par << " with double bogey " << r.allowances[0];
}

// Par rounds are worth 36 with the defaults, a birdie makes 37; the file
// holds group 2 before group 1.
TEST(Quota, EqualGroupTotalsListTheLowerGroupFirst) {
    TempFolder dir;
    writeLeague(dir.path(),
                {{"P2", 2, 'Y', 0, league::kPars},
                 {"P1", 1, 'Y', 0, league::kPars},
                 {"P3", 3, 'Y', 0, {4, 4, 2, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5}}},
                {});
    EXPECT_EQ(
        summaries(run(dir.path(), 1, 2, OutputTarget::Display).grid),
        (std::vector<std::string>{"SUMMARY GROUP  3 37", "SUMMARY GROUP  1 36", "SUMMARY GROUP  2 36"}));
}

// Groups 1 to 22 of one player each; group 5's is out of play and takes no
// slot, so groups 1 to 21 fill the 20 and group 22, with the best total, is
// dropped.
TEST(Quota, TwentyGroupSlots) {
    std::vector<Card> cards;
    for (std::int16_t g = 1; g <= 22; ++g) {
        cards::Holes holes = league::kPars;
        if (g >= 21) holes[2] = std::int16_t(2);
        cards.push_back({"PLAYER " + std::to_string(g), g, g == 5 ? 'N' : 'Y', 0, holes});
    }
    TempFolder dir;
    writeLeague(dir.path(), cards, {});
    std::vector<std::string> expected{"SUMMARY GROUP  21 37"};
    for (int g = 1; g <= 20; ++g)
        if (g != 5) expected.push_back("SUMMARY GROUP  " + std::to_string(g) + " 36");
    EXPECT_EQ(summaries(run(dir.path(), 1, 2, OutputTarget::Display).grid), expected);
}

// Both fields are zeroed in every record, then the sort's filled for the
// players in play with a gross; the net counts ANN's bogeys where she gets
// a stroke as pars. A second run writes nothing.
TEST(Quota, StoresOnlyTheSortsPoints) {
    TempFolder dir;
    writeFixture(dir.path());
    const std::filesystem::path file = dir.path() / "LEAGUE.REC";
    for (std::size_t n = 1; n <= kCards.size(); ++n)
        changeRecordAt<PlayerRecord>(file, n, [](PlayerRecord& r) {
            r.QuotaPointsGross = 99;
            r.QuotaPointsNet = 77;
        });
    const std::string before = fileBytes(file);
    const std::int16_t gross[] = {36, 42, 52, 17, 0, 0, 0};
    const std::int16_t net[] = {38, 42, 63, 17, 0, 0, 0};
    auto expected = [&](const std::int16_t* g, const std::int16_t* n) {
        std::string bytes = before;
        for (std::size_t i = 0; i < kCards.size(); ++i)
            changeRecordIn<PlayerRecord>(bytes, i + 1, [&](PlayerRecord& r) {
                r.QuotaPointsGross = g ? g[i] : std::int16_t(0);
                r.QuotaPointsNet = n ? n[i] : std::int16_t(0);
            });
        return bytes;
    };
    run(dir.path(), 2, 1, OutputTarget::Display);
    EXPECT_EQ(fileBytes(file), expected(nullptr, net));
    run(dir.path(), 1, 2, OutputTarget::Printer);
    EXPECT_EQ(fileBytes(file), expected(gross, nullptr));

    const FileStamp stamp = fileStamp(file);
    run(dir.path(), 1, 1, OutputTarget::Display);
    const FileStamp again = fileStamp(file);
    EXPECT_EQ(again.bytes, stamp.bytes);
    EXPECT_EQ(again.inode, stamp.inode);
    EXPECT_TRUE(again.modified == stamp.modified);
}
