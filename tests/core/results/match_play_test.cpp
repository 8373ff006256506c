// Match play: every scored player against every player in play of the field
// or of his group, hole by hole; the listing and the holes won stored.

#include "core/results/match_play.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/cards.hpp"
#include "support/record_bytes.hpp"
#include "support/report_text.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

namespace {

using cards::Card;
using cards::Holes;

ReportOutput run(const std::filesystem::path& dir, std::int16_t sort, std::int16_t group,
                 OutputTarget target) {
    return cards::report(dir, {7, sort, group}, target);
}

// Each displayed row as "place|name|holes won", trailing blanks trimmed; "" for an empty row.
std::vector<std::string> listing(const ResultsGrid& grid) {
    std::vector<std::string> out;
    for (int r = 1; r <= grid.lastUsedRow(); ++r) {
        const std::string row = grid.cell(r, 0) + grid.cell(r, 1) + "|" + rtrimBlanks(grid.cell(r, 2)) + "|" +
                                grid.cell(r, 3) + grid.cell(r, 5);
        out.push_back(row == "||" ? "" : row);
    }
    return out;
}

// All fours but the holes given (hole from 1, score).
Holes fours(std::initializer_list<std::pair<int, std::int16_t>> changed) {
    Holes h = league::kAllFours;
    for (auto [hole, score] : changed) h[std::size_t(hole - 1)] = score;
    return h;
}

const Holes kFives = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};

// Par but where noted; ANN's strokes fall on holes 4 and 12, where her
// bogeys are net pars. Holes won, gross (net), worked out pair by pair:
// ANN 1 + 2 + 3 = 6 (1 + 2 + 3 = 6) against BEN, CY, DON;
// BEN 4 + 3 + 4 = 11 (2 + 3 + 4 = 9) against ANN, CY, DON;
// CY 3 + 2 + 2 = 7 (1 + 2 + 2 = 5) against ANN, BEN, DON;
// DON 3 + 2 + 1 = 6 (1 + 2 + 1 = 4) against ANN, BEN, CY.
// ED is out of play with 9s and a 1 on hole 1; FAY in play without a score,
// GUS with a total of 80 alone: neither can be beaten, and GUS wins nothing.
// Groups: 1 = ANN, BEN, ED, GUS; 2 = CY, DON, FAY.
const std::vector<Card> kCards = {
    {"ANN ASH", 1, 'Y', 2, {3, 4, 3, 6, 4, 4, 3, 4, 5, 4, 3, 5, 5, 4, 4, 3, 4, 5}},
    {"BEN BELL", 1, 'Y', 0, {5, 3, 2, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5}},
    {"CY CROW", 2, 'Y', 0, {4, 4, 3, 5, 3, 5, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5}},
    {"DON DOE", 2, 'Y', 0, {4, 4, 3, 5, 5, 3, 4, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5}},
    {"ED ELM", 1, 'N', 0, {1, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
    {"FAY FOX", 2, 'Y', 0, {}},
    {"GUS GRAY", 1, 'Y', 0, {}},
};

void writeFixture(const std::filesystem::path& dir) {
    cards::writeCards(dir, kCards);
    cards::totalOnly(dir, 7, 80);
}

const std::string kHeading1 = "04|   GR  NT NAME                              GRS    NET";
const std::string kHeading2 = "05|  --- --- ----                              ---    ---";
const std::string kIndividual = "03|  TEECARD ~ PERSONAL EDITION MATCH PLAY  INDIVIDUAL   07-04-2026";
const std::string kInGroup = "03|  TEECARD ~ PERSONAL EDITION MATCH PLAY  IN GROUP   07-04-2026";

}  // namespace

// ANN and DON win 6 gross each: ANN, first in the file, is listed first.
// Within groups: ANN 1 and BEN 4 (net 1 and 2), CY 2 and DON 1.
struct MatchPage {
    const char* name;
    std::int16_t sort, group;
    std::vector<std::string> lines;
};

class PrintedMatchPlay : public testing::TestWithParam<MatchPage> {};

TEST_P(PrintedMatchPlay, Golden) {
    const MatchPage& c = GetParam();
    TempFolder dir;
    writeFixture(dir.path());
    const ReportOutput out = run(dir.path(), c.sort, c.group, OutputTarget::Printer);
    ASSERT_TRUE(out.produced);
    EXPECT_EQ(printedLines(out.printed), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    MatchPlay, PrintedMatchPlay,
    testing::Values(
        MatchPage{"IndividualGross",
                  1,
                  1,
                  {kIndividual, kHeading1, kHeading2, "06|    1     BEN BELL                           11",
                   "07|    2     CY CROW                             7",
                   "08|    3     ANN ASH                             6",
                   "09|    4     DON DOE                             6"}},
        MatchPage{
            "IndividualNet",
            2,
            1,
            {kIndividual, kHeading1, kHeading2, "06|        1 BEN BELL                                   9",
             "07|        2 ANN ASH                                    6",
             "08|        3 CY CROW                                    5",
             "09|        4 DON DOE                                    4"}},
        MatchPage{"InGroupGross",
                  1,
                  3,
                  {kInGroup, kHeading1, kHeading2, "06|    1     BEN BELL                            4",
                   "07|    2     ANN ASH                             1",
                   "09|    3     CY CROW                             2",
                   "10|    4     DON DOE                             1"}},
        MatchPage{
            "InGroupNet",
            2,
            3,
            {kInGroup, kHeading1, kHeading2, "06|        1 BEN BELL                                   2",
             "07|        2 ANN ASH                                    1",
             "09|        3 CY CROW                                    2",
             "10|        4 DON DOE                                    1"}}),
    [](const testing::TestParamInfo<MatchPage>& info) { return info.param.name; });

TEST(MatchPlay, DisplayedRows) {
    TempFolder dir;
    writeFixture(dir.path());
    const ResultsGrid grid = run(dir.path(), 1, 1, OutputTarget::Display).grid;
    EXPECT_EQ(gridHeadingRow(grid), "GR|NT|PLAYER|GR|HC|NT|");
    EXPECT_EQ(gridRows(grid), (std::vector<std::string>{
                                  "Gross Match Play  Individual ",
                                  "1|| BEN BELL                   |11|||",
                                  "2|| CY CROW                    |7|||",
                                  "3|| ANN ASH                    |6|||",
                                  "4|| DON DOE                    |6|||",
                              }));
    EXPECT_EQ(
        listing(run(dir.path(), 2, 3, OutputTarget::Display).grid),
        (std::vector<std::string>{"1| BEN BELL|2", "2| ANN ASH|1", "", "3| CY CROW|2", "4| DON DOE|1"}));
}

struct MatchEdge {
    const char* name;
    std::vector<Card> cards;
    std::size_t totalOnlyRecord;  // 0: none
    std::int16_t sort;
    std::vector<std::string> listed;
};

class MatchPlayEdges : public testing::TestWithParam<MatchEdge> {};

TEST_P(MatchPlayEdges, Listing) {
    const MatchEdge& c = GetParam();
    TempFolder dir;
    cards::writeCards(dir.path(), c.cards);
    if (c.totalOnlyRecord) cards::totalOnly(dir.path(), c.totalOnlyRecord, 60);
    EXPECT_EQ(listing(run(dir.path(), c.sort, 1, OutputTarget::Display).grid), c.listed);
}

INSTANTIATE_TEST_SUITE_P(
    MatchPlay, MatchPlayEdges,
    testing::Values(
        // One hole played, 4, 5 and 5: one hole won against each.
        MatchEdge{"ThreePlayersOnOneHole",
                  {{"AL", 1, 'Y', 0, {4}}, {"BO", 1, 'Y', 0, {5}}, {"CY", 1, 'Y', 0, {5}}},
                  0,
                  1,
                  {"1| AL|2"}},
        MatchEdge{"LevelPlayersWinNothing",
                  {{"AL", 1, 'Y', 0, league::kPars}, {"BO", 1, 'Y', 0, league::kPars}},
                  0,
                  1,
                  {}},
        // ZED, in play without a score, is an opponent nobody beats.
        MatchEdge{"AnUnscoredPlayerIsNeverBeaten",
                  {{"AL", 1, 'Y', 0, league::kAllFours}, {"ZED", 1, 'Y', 0, {}}, {"BO", 1, 'Y', 0, kFives}},
                  0,
                  1,
                  {"1| AL|18"}},
        // TOT, 60 without holes, neither wins a hole nor loses one.
        MatchEdge{"ATotalWithoutHolesWinsNothing",
                  {{"AL", 1, 'Y', 0, league::kAllFours}, {"TOT", 1, 'Y', 0, {}}, {"BO", 1, 'Y', 0, kFives}},
                  2,
                  1,
                  {"1| AL|18"}},
        MatchEdge{"EqualHolesWonKeepRecordOrder",
                  {{"BO", 1, 'Y', 0, fours({{2, 3}})},
                   {"AL", 1, 'Y', 0, fours({{1, 3}})},
                   {"CY", 1, 'Y', 0, league::kAllFours}},
                  0,
                  1,
                  {"1| BO|2", "2| AL|2"}},
        // AL's stroke falls on hole 4, rated 1.
        MatchEdge{"NetComparesNetHoles",
                  {{"AL", 1, 'Y', 1, league::kAllFours}, {"BO", 1, 'Y', 0, league::kAllFours}},
                  0,
                  2,
                  {"1| AL|1"}}),
    [](const testing::TestParamInfo<MatchEdge>& info) { return info.param.name; });

// Within groups zeroes both fields of every record first; Individual sets
// the sort's field of the players it scores and leaves every other field
// and record as it was. A second run writes nothing.
TEST(MatchPlay, StoresTheHolesWon) {
    TempFolder dir;
    writeFixture(dir.path());
    const std::filesystem::path file = dir.path() / "LEAGUE.REC";
    for (std::size_t n = 1; n <= kCards.size(); ++n)
        changeRecordAt<PlayerRecord>(file, n, [](PlayerRecord& r) {
            r.MatchWonGross = 50;
            r.MatchWonNet = 60;
        });
    const std::string before = fileBytes(file);
    auto expected = [&](const std::int16_t(&gross)[7], const std::int16_t(&net)[7]) {
        std::string bytes = before;
        for (std::size_t i = 0; i < kCards.size(); ++i)
            changeRecordIn<PlayerRecord>(bytes, i + 1, [&](PlayerRecord& r) {
                r.MatchWonGross = gross[i];
                r.MatchWonNet = net[i];
            });
        return bytes;
    };

    run(dir.path(), 1, 1, OutputTarget::Printer);
    EXPECT_EQ(fileBytes(file), expected({6, 11, 7, 6, 50, 50, 0}, {60, 60, 60, 60, 60, 60, 60}));
    const FileStamp stamp = fileStamp(file);
    run(dir.path(), 1, 1, OutputTarget::Display);
    const FileStamp again = fileStamp(file);
    EXPECT_EQ(again.bytes, stamp.bytes);
    EXPECT_EQ(again.inode, stamp.inode);
    EXPECT_TRUE(again.modified == stamp.modified);

    writeBytes(file, before);
    run(dir.path(), 2, 3, OutputTarget::Display);
    EXPECT_EQ(fileBytes(file), expected({0, 0, 0, 0, 0, 0, 0}, {1, 2, 2, 1, 0, 0, 0}));
}
