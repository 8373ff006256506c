/*
 * Runs the group-total reports over folders of cards and compares their output line for line:
 * printed pages as unit-numbered text, on-screen grids as bar-separated cells. The expected titles
 * and captions bear out the competition codes 1 Standard, 2 Callaway, 5 Hidden Hole and 6 Best
 * Ball, and the sort codes 1 gross and 2 net. Each test writes its own folder through writeLeague,
 * which also stores the hidden holes and multiplier, and run hands that folder to cards::report.
 * Beyond the goldens, the tests cover bold runs, an empty file, page breaks, the twenty-group
 * limit of the adjusted reports, a damaged file and groups short of cards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

#include "core/results/group_totals.hpp"
#include "core/results/reports.hpp"
#include "core/scoring/handicap.hpp"
#include "support/cards.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

namespace {

using cards::Card;
using cards::Holes;
using cards::kHillside;

// Hole numbers counted from 1, as the hidden-hole figures in the kCards comment use them.
constexpr std::array<std::int16_t, 6> kHiddenHoles{2, 5, 8, 11, 14, 17};

// The cards, with the hidden holes and multiplier the tests use.
void writeLeague(const std::filesystem::path& dir, const std::vector<Card>& cards) {
    // The report is run from the folder alone, so the hidden holes and multiplier reach it only
    // through the settings file that writesettings stores.
    cards::writeCards(dir, cards);
    Workspace ws;
    must(ws.openfiles(dir));
    ws.settings().HiddenHoles = kHiddenHoles;
    ws.settings().HhMultiplier = 1.5f;
    must(ws.writesettings());
}

ReportOutput run(const std::filesystem::path& dir, std::int16_t competition, std::int16_t sort,
                 OutputTarget target, std::int16_t group = 2) {
    // The triple is competition, sort and group method; the method defaults to 2, and
    // BestBallWhateverTheGroupMethod checks that Best Ball ignores it.
    return cards::report(dir, {competition, sort, group}, target);
}

// Each printed line as "unit|text" without trailing blanks, a page break as "--".
std::vector<std::string> printed(const PrintedReport& pr) {
    std::vector<std::string> lines;
    for (const PrintedPage& page : pr.pages()) {
        // A page break is marked only between pages, so a one-page report has no "--" at all.
        if (!lines.empty()) lines.push_back("--");
        for (const PrintedLine& l : page.lines) {
            char unit[8];
            // Units print as two digits, so unit 6 reads "06|"; the buffer holds the digits, the
            // bar and the terminator.
            std::snprintf(unit, sizeof unit, "%02d|", l.unit);
            lines.push_back(unit + rtrimBlanks(l.text()));
        }
    }
    return lines;
}

// Each grid row up to the last one used, its cells between bars.
std::vector<std::string> rows(const ResultsGrid& grid) {
    // The caption comes first, then rows 1 to lastUsedRow; every cell is followed by a bar, so an
    // empty separator row shows as bars alone.
    std::vector<std::string> out{grid.caption()};
    for (int r = 1; r <= grid.lastUsedRow(); ++r) {
        std::string row;
        for (int c = 0; c < ResultsGrid::kColumns; ++c) row += grid.cell(r, c) + "|";
        out.push_back(row);
    }
    return out;
}

const Holes kGary = {7, 7, 6, 8, 7, 7, 6, 7, 7, 6, 5, 6, 7, 6, 6, 5, 6, 7};  // 116
const Holes kAlan = {5, 5, 4, 6, 5, 5, 4, 5, 6, 5, 3, 4, 5, 4, 4, 3, 4, 5};  // 82
const Holes kBob = {5, 9, 4, 7, 6, 5, 4, 5, 6, 5, 4, 5, 5, 5, 4, 4, 5, 6};   // 94, a 9 on a par 4
const Holes kCarl = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5};  // 72
const Holes kDave = {4, 5, 3, 5, 4, 4, 3, 4, 6, 4, 3, 5, 5, 4, 4, 3, 4, 5};  // 75
// Only nine entries are given; the other holes stay 0, and the reports print EDDIE's holes 10 to
// 18 blank.
const Holes kEddie = {5, 4, 4, 6, 4, 5, 3, 5, 5};                            // 41, the front nine

// Group 4 first in the file, one card against the others' two, so it counts
// GARY's card twice; group 1 with a member not in play; group 2 with a
// nine-hole player; group 3 without a score. Callaway, worked out by hand:
// GARY 34 off 116, ALAN 8 off 82, BOB (a 9 capped at 8: reduction 1) 18 off
// 93, DAVE 3 off 75, EDDIE (nine holes) 4 off 41. Hidden holes 2, 5, 8, 11,
// 14, 17 at 1.5 a stroke over par: GARY 23, ALAN 5, BOB 15, DAVE 2, EDDIE 2.
const std::vector<Card> kCards = {
    {"GARY GRAY", 4, 'Y', 20, kGary}, {"ALAN ABLE", 1, 'Y', 10, kAlan}, {"BOB BAKER", 1, 'Y', 18, kBob},
    {"CARL COLE", 1, 'N', 12, kCarl}, {"DAVE DUNN", 2, 'Y', 5, kDave},  {"EDDIE EVANS", 2, 'Y', 24, kEddie},
    {"FRED FOX", 3, 'Y', 8, {}},
};

}  // namespace

// Printed columns: the name in 2-13, hole 1 in 14-16, hole 18 in 65-67,
// gross, handicap and net in 69-71, 73-74 and 76-78; a group total stands
// under the key's column. Group 2's Best Ball takes the back nine from its
// one member who played it, and group 3, without a score, is left out.
struct PrintedCase {
    // The name becomes the test's name through the lambda closing INSTANTIATE_TEST_SUITE_P, so it
    // must be unique and usable as a gtest test name.
    const char* name;
    std::int16_t competition, sort;
    std::vector<std::string> lines;
};

class PrintedGroupTotals : public testing::TestWithParam<PrintedCase> {};

// Every case writes a fresh folder of kCards. Groups run lowest total first: Standard gross gives
// group 2 at 116 = 75 + 41, group 1 at 176 = 82 + 94, and group 4 at 232 = 116 × 2. CARL, not in
// play, is printed but counts neither in the hole sums nor in the total, and FRED's group 3 never
// appears.
TEST_P(PrintedGroupTotals, Golden) {
    TempFolder dir;
    writeLeague(dir.path(), kCards);
    const PrintedCase& c = GetParam();
    const ReportOutput out = run(dir.path(), c.competition, c.sort, OutputTarget::Printer);
    ASSERT_TRUE(out.produced);
    // Group 4's hole columns show GARY's strokes once while its total doubles them: the card at
    // average enters only the total, and the note under it says so. Best Ball takes each hole's
    // lowest score instead. Group 2 reaches 73, from 36 of front-nine lows plus DAVE's back 37.
    // Group 4 stays at 116, and no note is printed.
    EXPECT_EQ(printed(out.printed), c.lines);
}

// Callaway and Hidden Hole sorted by net total the adjusted nets: Callaway gives 109 = 72 + 37,
// 149 = 74 + 75 and 164 = 82 × 2, and Hidden Hole gives 112, 156 and 186 the same way. Sorted by
// gross, they total gross as Standard does. Only the Callaway net case prints a double-par
// reduction line, under group 1, whose BOB has a reduction of 1.
INSTANTIATE_TEST_SUITE_P(
    GroupTotals, PrintedGroupTotals,
    testing::Values(
        PrintedCase{"StandardGross",
                    1,
                    1,
                    {"03| TEECARD ~ PERSONAL EDITION STANDARD  GROUP TOTAL      07-04-2026",
                     "04| NAME                                                               GRS HC NET",
                     "05| ----                                                               --- -- ---",
                     "06| DAVE DUNN     4  5  3  5  4  4  3  4  6  4  3  5  5  4  4  3  4  5  75  5  70",
                     "07| EDDIE EVANS   5  4  4  6  4  5  3  5  5                             41 24  29",
                     "08|   2 SUMMARY   9  9  7 11  8  9  6  9 11  4  3  5  5  4  4  3  4  5 116",
                     "10| ALAN ABLE     5  5  4  6  5  5  4  5  6  5  3  4  5  4  4  3  4  5  82 10  72",
                     "11| BOB BAKER     5  9  4  7  6  5  4  5  6  5  4  5  5  5  4  4  5  6  94 18  76",
                     "12| CARL COLE     4  4  3  5  4  4  3  4  5  4  3  4  5  4  4  3  4  5  72 12  60",
                     "13|   1 SUMMARY  10 14  8 13 11 10  8 10 12 10  7  9 10  9  8  7  9 11 176",
                     "15| GARY GRAY     7  7  6  8  7  7  6  7  7  6  5  6  7  6  6  5  6  7 116 20  96",
                     "16|   4 SUMMARY   7  7  6  8  7  7  6  7  7  6  5  6  7  6  6  5  6  7 232",
                     "17|     1 card + 1 at average"}},
        PrintedCase{"StandardNet",
                    1,
                    2,
                    {"03| TEECARD ~ PERSONAL EDITION STANDARD  GROUP TOTAL      07-04-2026",
                     "04| NAME                                                               GRS HC NET",
                     "05| ----                                                               --- -- ---",
                     "06| DAVE DUNN     4  4  3  4  4  3  3  4  6  4  3  4  5  4  4  2  4  5  75  5  70",
                     "07| EDDIE EVANS   4  2  3  4  3  3  2  4  4                             41 24  29",
                     "08|   2 SUMMARY   8  6  6  8  7  6  5  8 10  4  3  4  5  4  4  2  4  5         99",
                     "10| ALAN ABLE     4  4  4  5  5  4  4  4  6  4  3  3  5  3  4  2  4  4  82 10  72",
                     "11| BOB BAKER     4  8  3  6  5  4  3  4  5  4  3  4  4  4  3  3  4  5  94 18  76",
                     "12| CARL COLE     3  3  3  4  3  3  3  3  5  3  3  3  4  3  4  2  4  4  72 12  60",
                     "13|   1 SUMMARY   8 12  7 11 10  8  7  8 11  8  6  7  9  7  7  5  8  9        148",
                     "15| GARY GRAY     6  6  5  6  6  6  5  6  6  5  4  4  6  5  5  4  5  6 116 20  96",
                     "16|   4 SUMMARY   6  6  5  6  6  6  5  6  6  5  4  4  6  5  5  4  5  6        192",
                     "17|     1 card + 1 at average"}},
        PrintedCase{"BestBallGross",
                    6,
                    1,
                    {
                        "03| TEECARD ~ PERSONAL EDITION BEST BALL  GROUP TOTAL      07-04-2026",
                        "04| NAME                                                               GRS HC NET",
                        "05| ----                                                               --- -- ---",
                        "06| DAVE DUNN     4  5  3  5  4  4  3  4  6  4  3  5  5  4  4  3  4  5  75  5  70",
                        "07| EDDIE EVANS   5  4  4  6  4  5  3  5  5                             41 24  29",
                        "08|   2 SUMMARY   4  4  3  5  4  4  3  4  5  4  3  5  5  4  4  3  4  5  73",
                        "10| ALAN ABLE     5  5  4  6  5  5  4  5  6  5  3  4  5  4  4  3  4  5  82 10  72",
                        "11| BOB BAKER     5  9  4  7  6  5  4  5  6  5  4  5  5  5  4  4  5  6  94 18  76",
                        "12| CARL COLE     4  4  3  5  4  4  3  4  5  4  3  4  5  4  4  3  4  5  72 12  60",
                        "13|   1 SUMMARY   5  5  4  6  5  5  4  5  6  5  3  4  5  4  4  3  4  5  82",
                        "15| GARY GRAY     7  7  6  8  7  7  6  7  7  6  5  6  7  6  6  5  6  7 116 20  96",
                        "16|   4 SUMMARY   7  7  6  8  7  7  6  7  7  6  5  6  7  6  6  5  6  7 116",
                    }},
        PrintedCase{"BestBallNet",
                    6,
                    2,
                    {
                        "03| TEECARD ~ PERSONAL EDITION BEST BALL  GROUP TOTAL      07-04-2026",
                        "04| NAME                                                               GRS HC NET",
                        "05| ----                                                               --- -- ---",
                        "06| DAVE DUNN     4  4  3  4  4  3  3  4  6  4  3  4  5  4  4  2  4  5  75  5  70",
                        "07| EDDIE EVANS   4  2  3  4  3  3  2  4  4                             41 24  29",
                        "08|   2 SUMMARY   4  2  3  4  3  3  2  4  4  4  3  4  5  4  4  2  4  5         64",
                        "10| ALAN ABLE     4  4  4  5  5  4  4  4  6  4  3  3  5  3  4  2  4  4  82 10  72",
                        "11| BOB BAKER     4  8  3  6  5  4  3  4  5  4  3  4  4  4  3  3  4  5  94 18  76",
                        "12| CARL COLE     3  3  3  4  3  3  3  3  5  3  3  3  4  3  4  2  4  4  72 12  60",
                        "13|   1 SUMMARY   4  4  3  5  5  4  3  4  5  4  3  3  4  3  3  2  4  4         67",
                        "15| GARY GRAY     6  6  5  6  6  6  5  6  6  5  4  4  6  5  5  4  5  6 116 20  96",
                        "16|   4 SUMMARY   6  6  5  6  6  6  5  6  6  5  4  4  6  5  5  4  5  6         96",
                    }},
        PrintedCase{"CallawayGross",
                    2,
                    1,
                    {"03| TEECARD ~ PERSONAL EDITION CALLAWAY GROUP TOTAL   07-04-2026",
                     "04| NAME                                                               GRS HC NET",
                     "05| ----                                                               --- -- ---",
                     "06| DAVE DUNN     4  5  3  5  4  4  3  4  6  4  3  5  5  4  4  3  4  5  75  3  72",
                     "07| EDDIE EVANS   5  4  4  6  4  5  3  5  5                             41  4  37",
                     "08|   2 SUMMARY   2                                                    116",
                     "10| ALAN ABLE     5  5  4  6  5  5  4  5  6  5  3  4  5  4  4  3  4  5  82  8  74",
                     "11| BOB BAKER     5  9  4  7  6  5  4  5  6  5  4  5  5  5  4  4  5  6  94 18  75",
                     "12| CARL COLE     4  4  3  5  4  4  3  4  5  4  3  4  5  4  4  3  4  5  72",
                     "13|   1 SUMMARY   1                                                    176",
                     "15| GARY GRAY     7  7  6  8  7  7  6  7  7  6  5  6  7  6  6  5  6  7 116 34  82",
                     "16|   4 SUMMARY   4                                                    232",
                     "17|     1 card + 1 at average"}},
        PrintedCase{"CallawayNet",
                    2,
                    2,
                    {"03| TEECARD ~ PERSONAL EDITION CALLAWAY GROUP TOTAL   07-04-2026",
                     "04| NAME                                                               GRS HC NET",
                     "05| ----                                                               --- -- ---",
                     "06| DAVE DUNN     4  5  3  5  4  4  3  4  6  4  3  5  5  4  4  3  4  5  75  3  72",
                     "07| EDDIE EVANS   5  4  4  6  4  5  3  5  5                             41  4  37",
                     "08|   2 SUMMARY   2                                                           109",
                     "10| ALAN ABLE     5  5  4  6  5  5  4  5  6  5  3  4  5  4  4  3  4  5  82  8  74",
                     "11| BOB BAKER     5  9  4  7  6  5  4  5  6  5  4  5  5  5  4  4  5  6  94 18  75",
                     "12| CARL COLE     4  4  3  5  4  4  3  4  5  4  3  4  5  4  4  3  4  5  72",
                     "13|   1 SUMMARY  1       DOUBLE PAR REDUCTION   1                             149",
                     "15| GARY GRAY     7  7  6  8  7  7  6  7  7  6  5  6  7  6  6  5  6  7 116 34  82",
                     "16|   4 SUMMARY   4                                                           164",
                     "17|     1 card + 1 at average"}},
        PrintedCase{"HiddenHoleGross",
                    5,
                    1,
                    {"03| TEECARD ~ PERSONAL EDITION HIDDEN HOLE GROUP TOTAL   07-04-2026",
                     "04| NAME                                                               GRS HC NET",
                     "05| ----                                                               --- -- ---",
                     "06| DAVE DUNN     4  5  3  5  4  4  3  4  6  4  3  5  5  4  4  3  4  5  75  2  73",
                     "07| EDDIE EVANS   5  4  4  6  4  5  3  5  5                             41  2  39",
                     "08|   2 SUMMARY   2                                                    116",
                     "10| ALAN ABLE     5  5  4  6  5  5  4  5  6  5  3  4  5  4  4  3  4  5  82  5  77",
                     "11| BOB BAKER     5  9  4  7  6  5  4  5  6  5  4  5  5  5  4  4  5  6  94 15  79",
                     "12| CARL COLE     4  4  3  5  4  4  3  4  5  4  3  4  5  4  4  3  4  5  72",
                     "13|   1 SUMMARY   1                                                    176",
                     "15| GARY GRAY     7  7  6  8  7  7  6  7  7  6  5  6  7  6  6  5  6  7 116 23  93",
                     "16|   4 SUMMARY   4                                                    232",
                     "17|     1 card + 1 at average"}},
        PrintedCase{"HiddenHoleNet",
                    5,
                    2,
                    {"03| TEECARD ~ PERSONAL EDITION HIDDEN HOLE GROUP TOTAL   07-04-2026",
                     "04| NAME                                                               GRS HC NET",
                     "05| ----                                                               --- -- ---",
                     "06| DAVE DUNN     4  5  3  5  4  4  3  4  6  4  3  5  5  4  4  3  4  5  75  2  73",
                     "07| EDDIE EVANS   5  4  4  6  4  5  3  5  5                             41  2  39",
                     "08|   2 SUMMARY   2                                                           112",
                     "10| ALAN ABLE     5  5  4  6  5  5  4  5  6  5  3  4  5  4  4  3  4  5  82  5  77",
                     "11| BOB BAKER     5  9  4  7  6  5  4  5  6  5  4  5  5  5  4  4  5  6  94 15  79",
                     "12| CARL COLE     4  4  3  5  4  4  3  4  5  4  3  4  5  4  4  3  4  5  72",
                     "13|   1 SUMMARY   1                                                           156",
                     "15| GARY GRAY     7  7  6  8  7  7  6  7  7  6  5  6  7  6  6  5  6  7 116 23  93",
                     "16|   4 SUMMARY   4                                                           186",
                     "17|     1 card + 1 at average"}}),
    [](const testing::TestParamInfo<PrintedCase>& info) { return info.param.name; });

// On screen the group total takes the cell of the sorted column, here the sixth (net), and a row
// of empty cells separates groups. The average note is the row right after its group's summary.
TEST(GroupTotals, DisplayedRows) {
    TempFolder dir;
    writeLeague(dir.path(), kCards);
    EXPECT_EQ(rows(run(dir.path(), 1, 2, OutputTarget::Display).grid),
              (std::vector<std::string>{
                  "Net Sort - Standard  Group Total ",
                  "||DAVE DUNN                  |75|5|70|",
                  "||EDDIE EVANS                |41|24|29|",
                  "||SUMMARY GROUP  2||  |99|",
                  "||||||",
                  "||ALAN ABLE                  |82|10|72|",
                  "||BOB BAKER                  |94|18|76|",
                  "||CARL COLE                  |72|12|60|",
                  "||SUMMARY GROUP  1||  |148|",
                  "||||||",
                  "||GARY GRAY                  |116|20|96|",
                  "||SUMMARY GROUP  4||  |192|",
                  "||1 card + 1 at average||||",
              }));
    // The Callaway grid pads neither names nor group numbers as Standard does, shows CARL with 0
    // handicap and 0 net, and appends RED:1 to group 1's summary.
    EXPECT_EQ(rows(run(dir.path(), 2, 2, OutputTarget::Display).grid),
              (std::vector<std::string>{
                  "Net Sort - Callaway Group Total ",
                  "||DAVE DUNN|75|3|72|",
                  "||EDDIE EVANS|41|4|37|",
                  "||SUMMARY GROUP 2||  |109|",
                  "||||||",
                  "||ALAN ABLE|82|8|74|",
                  "||BOB BAKER|94|18|75|",
                  "||CARL COLE|72|0|0|",
                  "||SUMMARY GROUP 1   RED:1||  |149|",
                  "||||||",
                  "||GARY GRAY|116|34|82|",
                  "||SUMMARY GROUP 4||  |164|",
                  "||1 card + 1 at average||||",
              }));
}

TEST(GroupTotals, BoldTitleHeadingsTotalsAndSummary) {
    TempFolder dir;
    writeLeague(dir.path(), kCards);
    const ReportOutput out = run(dir.path(), 1, 1, OutputTarget::Printer);
    // Only the first page is examined; all three groups fit on it.
    const std::vector<PrintedLine>& lines = out.printed.pages()[0].lines;
    // The title and both heading lines are each a single bold run.
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(lines[i].runs.size(), 1u);
        EXPECT_TRUE(lines[i].runs[0].bold);
    }
    // The name and holes plain, the gross and net bold, the handicap plain.
    EXPECT_EQ(lines[3].runs,
              (std::vector<PrintedRun>{
                  {" DAVE DUNN     4  5  3  5  4  4  3  4  6  4  3  5  5  4  4  3  4  5", false},
                  {"  75 ", true},
                  {" 5", false},
                  {"  70", true}}));
    // Index 5 is group 2's summary at unit 08, printed as one bold run.
    ASSERT_EQ(lines[5].runs.size(), 1u);
    EXPECT_TRUE(lines[5].runs[0].bold);
}

TEST(GroupTotals, BestBallWhateverTheGroupMethod) {
    TempFolder dir;
    writeLeague(dir.path(), kCards);
    // Group methods 1, 3 and 4 must print exactly what method 2 prints for Best Ball.
    for (std::int16_t method : {1, 3, 4})
        EXPECT_EQ(printed(run(dir.path(), 6, 1, OutputTarget::Printer, method).printed),
                  printed(run(dir.path(), 6, 1, OutputTarget::Printer, 2).printed));
}

TEST(GroupTotals, NothingWithoutRecords) {
    TempFolder dir;
    // No cards are written; the reports then run through runReport on a workspace of the test's
    // own, opened on EMPTY.REC.
    writeLeague(dir.path(), {});
    Workspace ws;
    must(ws.openfiles(dir.path()));
    must(ws.opencompetition("EMPTY.REC"));
    // grptotals, then grpadjtotals.
    for (std::int16_t competition : {1, 2}) {
        // Sort 1 and group method 2, the same as run's default.
        ws.results() = {competition, 1, 2};
        ReportOutput out;
        out.target = OutputTarget::Printer;
        // An empty file is no failure: the status is ok, nothing is marked produced, and the first
        // page has no lines.
        EXPECT_TRUE(runReport(ws, out).ok);
        EXPECT_FALSE(out.produced);
        EXPECT_TRUE(out.printed.pages()[0].lines.empty());
    }
}

// Eleven groups of three pass the page limit: 53 with the continuation
// headings for the group totals, 54 with the first page's for Callaway.
TEST(GroupTotals, PageBreakRepeatsTheHeadings) {
    // Thirty-three players at 72 on all fours, three to a group, fill groups 1 to 11. Each group
    // takes five units: three players, its summary and a gap. Group 1 starts at unit 6, so group
    // 10 starts at 51 = 6 + 9 × 5, and its third player would reach 53.
    std::vector<Card> cards;
    for (int i = 0; i < 33; ++i)
        cards.push_back({"PLAYER " + std::to_string(i + 1), static_cast<std::int16_t>(i / 3 + 1), 'Y', 0,
                         league::kAllFours});
    TempFolder dir;
    writeLeague(dir.path(), cards);
    // Keeps everything from the first line at unit 50, or the first page break, onward; the "--"
    // test comes first so stoi never sees the marker.
    auto tail = [](const std::vector<std::string>& lines) {
        std::vector<std::string> out;
        for (const std::string& l : lines)
            if (l == "--" || std::stoi(l.substr(0, 2)) >= 50 || !out.empty()) out.push_back(l);
        return out;
    };
    // Page 1 ends with the last line printed before the limit; the rest of
    // group 10 follows the headings on page 2.
    const std::string player = "     4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  4  72     72";
    const std::string summary = " SUMMARY  12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12 216";
    // Standard ends page 1 at unit 52 and prints its continuation headings, with two more leading
    // blanks, at units 3 and 4. Unit 7, the gap after group 10's summary, holds no line.
    EXPECT_EQ(tail(printed(run(dir.path(), 1, 1, OutputTarget::Printer).printed)),
              (std::vector<std::string>{
                  "51| PLAYER 28" + player,
                  "52| PLAYER 29" + player,
                  "--",
                  "03|   NAME                                                             GRS HC NET",
                  "04|   ----                                                             --- -- ---",
                  "05| PLAYER 30" + player,
                  "06|  10" + summary,
                  "08| PLAYER 31" + player,
                  "09| PLAYER 32" + player,
                  "10| PLAYER 33" + player,
                  "11|  11" + summary,
              }));
    // Callaway keeps PLAYER 30 on page 1 at unit 53 and repeats the first page's headings; group
    // 10's summary then opens page 2 at unit 5.
    EXPECT_EQ(tail(printed(run(dir.path(), 2, 1, OutputTarget::Printer).printed)),
              (std::vector<std::string>{
                  "51| PLAYER 28" + player,
                  "52| PLAYER 29" + player,
                  "53| PLAYER 30" + player,
                  "--",
                  "03| NAME                                                               GRS HC NET",
                  "04| ----                                                               --- -- ---",
                  "05|  10 SUMMARY  10                                                    216",
                  "07| PLAYER 31" + player,
                  "08| PLAYER 32" + player,
                  "09| PLAYER 33" + player,
                  "10|  11 SUMMARY  11                                                    216",
              }));
}

// The adjusted report ranks the first 20 groups that scored, by number; a
// later group is left out even with the best total.
TEST(GroupTotals, AdjustedReportRanksTwentyGroups) {
    std::vector<Card> cards;
    // One player per group, 25 groups; a hole-1 score of 30 - g gives group g a gross of 98 - g,
    // so group 1 has 97 and group 25 the best, 73.
    for (int g = 1; g <= 25; ++g) {
        Holes holes = league::kAllFours;
        holes[0] = static_cast<std::int16_t>(30 - g);
        cards.push_back({"PLAYER " + std::to_string(g), static_cast<std::int16_t>(g), 'Y', 0, holes});
    }
    TempFolder dir;
    writeLeague(dir.path(), cards);
    // Competition 5, an adjusted report, sorted by gross.
    const ResultsGrid grid = run(dir.path(), 5, 1, OutputTarget::Display).grid;
    std::vector<std::string> summaries;
    for (int r = 1; r <= grid.lastUsedRow(); ++r)
        if (grid.cell(r, 2).starts_with("SUMMARY"))
            summaries.push_back(grid.cell(r, 2) + " " + grid.cell(r, 3));
    // Groups 21 to 25 beat every group kept, yet only groups 1 to 20 appear, best first: group 20
    // with 78 down to group 1 with 97.
    ASSERT_EQ(summaries.size(), 20u);
    EXPECT_EQ(summaries.front(), "SUMMARY GROUP 20 78");
    EXPECT_EQ(summaries.back(), "SUMMARY GROUP 1 97");
}

// A damaged file: thousands of records, groups from -32768 to 32767, grosses
// that are NaN, infinite or huge, hole scores at the ends of their range.
TEST(GroupTotals, HostileFileNeitherCrashesNorLeavesItsLists) {
    TempFolder dir;
    // Only 1e300 and 80 are finite and positive. Gross takes grosses[i % 5], so the records with i
    // % 5 of 2 or 4 have a usable gross, and each net field is offset so a gross meets different
    // nets.
    const double grosses[] = {std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(), 1e300, -5, 80};
    std::vector<league::Player> players(3000);
    int i = 0;
    // The callback edits records in order, so i is the record's position from 0, which lets the
    // loop below recompute each group.
    league::writeFolder(dir.path(), {kHillside}, players, [&](PlayerRecord& r) {
        // Every seventh name is all null bytes.
        r.Name.fill(i % 7 == 0 ? '\0' : 'X');
        // The product modulo 65536, shifted down by 32768, spreads groups over the whole int16
        // range; every eleventh record goes to 32767.
        r.Group = static_cast<std::int16_t>(i % 11 == 0 ? 32767 : (i * 7919) % 65536 - 32768);
        r.InPlay = 'Y';
        r.Gross = grosses[i % 5];
        r.Net = grosses[(i + 1) % 5];
        r.CallawayNet = grosses[(i + 2) % 5];
        r.HiddenHoleNet = grosses[(i + 3) % 5];
        for (std::size_t h = 0; h < 18; ++h) {
            // Holes 1, 4, 7 and so on hold 32767, holes 2, 5, 8 and so on hold -32768, and the
            // rest hold 0 to 8; the net holes are minus half of these.
            r.HoleScores[h] = static_cast<std::int16_t>(h % 3 == 0 ? 32767 : h % 3 == 1 ? -32768 : i % 9);
            r.NetHoles[h] = static_cast<std::int16_t>(-r.HoleScores[h] / 2);
        }
        ++i;
    });
    std::set<int> scored;  // groups from 1 with a finite positive gross
    for (int j = 0; j < 3000; ++j) {
        // The same group formula as the callback, record by record.
        const int g = j % 11 == 0 ? 32767 : (j * 7919) % 65536 - 32768;
        // The same test as grosses[j % 5] being 1e300 or 80.
        if (g >= 1 && (j % 5 == 2 || j % 5 == 4)) scored.insert(g);
    }
    // Every report, both sorts and both targets, run over the same file.
    for (std::int16_t competition : {1, 6, 2, 5})
        for (std::int16_t sort : {1, 2})
            for (OutputTarget target : {OutputTarget::Display, OutputTarget::Printer}) {
                const ReportOutput out = run(dir.path(), competition, sort, target);
                std::size_t summaries = 0;
                // Summaries are counted in the grid and on paper together.
                for (int r = 1; r <= out.grid.lastUsedRow(); ++r)
                    summaries += out.grid.cell(r, 2).starts_with("SUMMARY");
                for (const PrintedPage& page : out.printed.pages())
                    for (const PrintedLine& l : page.lines) {
                        // Every printed line must keep its unit inside the printer's range.
                        EXPECT_GE(l.unit, PrintedReport::kFirstUnit);
                        EXPECT_LT(l.unit, PrintedReport::kUnits);
                        summaries += l.text().find(" SUMMARY") != std::string::npos;
                    }
                const bool adjusted = competition == 2 || competition == 5;
                // Each scored group shows exactly one summary, except that the adjusted reports, 2
                // and 5, stop at twenty groups.
                EXPECT_EQ(summaries, adjusted ? std::min<std::size_t>(20, scored.size()) : scored.size())
                    << competition << " " << sort;
            }
}

namespace {

// A front nine of `total` strokes: fours, and a five on the first holes for
// every stroke over 36.
Holes nine(int total) {
    Holes h{};
    // nine(42) gives six fives and three fours, 30 + 12 = 42; totals of 36 to 45 keep every hole
    // at 4 or 5.
    for (int i = 0; i < 9; ++i) h[std::size_t(i)] = static_cast<std::int16_t>(i < total - 36 ? 5 : 4);
    return h;
}

// A night of nines: group 1 three cards, 42 + 43 + 43 = 128; group 2 two
// cards, 40 + 41 = 81, and a member without a card; group 3 one card of 38.
const std::vector<Card> kShortGroups = {
    {"AL", 1, 'Y', 0, nine(42)},  {"BO", 1, 'Y', 0, nine(43)}, {"CY", 1, 'Y', 0, nine(43)},
    {"DI", 2, 'Y', 0, nine(40)},  {"ED", 2, 'Y', 0, nine(41)}, {"FAY", 2, 'Y', 0, {}},
    {"GUS", 3, 'Y', 0, nine(38)},
};

// The summary rows, each with the row under it: group, total and note.
std::vector<std::string> summaries(const ResultsGrid& grid) {
    std::vector<std::string> out;
    for (int r = 1; r <= grid.lastUsedRow(); ++r)
        if (grid.cell(r, 2).starts_with("SUMMARY"))
            out.push_back(grid.cell(r, 2) + "|" + grid.cell(r, 3) + "|" + grid.cell(r + 1, 2));
    return out;
}

}  // namespace

// A group short of cards counts each missing card at the average of its own,
// whole strokes half to even (81 / 2 = 40.5 counts 40), and says so; a group
// with fewer than half the largest group's cards comes after, not ranked.
// Summing only the cards in put the two cards' 81 ahead of three cards' 128.
TEST(GroupTotals, ShortGroupsCountTheirAverageForAMissingCard) {
    // Competition and Sort values are the codes the reports take.
    struct Case {
        Competition competition;
        std::vector<std::string> rows;
    };
    // Group 2 totals 40 + 41 plus their average 40.5, taken as 40, for 121, and ranks above group
    // 1's 128. Group 3 has one card, fewer than half of the largest group's three, so it comes
    // last and unranked although 38 is lowest. Sorted by gross, the three competitions that total
    // cards give the same rows; only Standard pads the group number.
    const Case cases[] = {
        {.competition = Competition::Standard,
         .rows = {"SUMMARY GROUP  2|121|2 cards + 1 at average", "SUMMARY GROUP  1|128|",
                  "SUMMARY GROUP  3|38|1 card, not ranked"}},
        {.competition = Competition::Callaway,
         .rows = {"SUMMARY GROUP 2|121|2 cards + 1 at average", "SUMMARY GROUP 1|128|",
                  "SUMMARY GROUP 3|38|1 card, not ranked"}},
        {.competition = Competition::Hidden,
         .rows = {"SUMMARY GROUP 2|121|2 cards + 1 at average", "SUMMARY GROUP 1|128|",
                  "SUMMARY GROUP 3|38|1 card, not ranked"}},
        // Best Ball needs no missing card: group 3's lone 38 wins.
        {.competition = Competition::BestBall,
         .rows = {"SUMMARY GROUP  3|38|", "SUMMARY GROUP  2|40|", "SUMMARY GROUP  1|42|"}},
    };
    TempFolder dir;
    writeLeague(dir.path(), kShortGroups);
    // One folder serves all four cases, each run sorted by gross on screen.
    for (const Case& c : cases)
        EXPECT_EQ(summaries(run(dir.path(), static_cast<std::int16_t>(c.competition),
                                static_cast<std::int16_t>(Sort::Gross), OutputTarget::Display)
                                .grid),
                  c.rows)
            << static_cast<int>(c.competition);
}

// On paper the note stands under the summary, from the column of "SUMMARY".
TEST(GroupTotals, PrintedNoteUnderTheSummary) {
    TempFolder dir;
    writeLeague(dir.path(), kShortGroups);
    const std::vector<std::string> lines =
        printed(run(dir.path(), static_cast<std::int16_t>(Competition::Standard),
                    static_cast<std::int16_t>(Sort::Gross), OutputTarget::Printer)
                    .printed);
    // Past the title and headings, FAY prints with the name alone. The hole columns sum only the
    // cards played (hole 5: DI's 4 and ED's 5 make 9), while 121 includes the average card. The
    // note takes the next unit, and a gap unit separates groups.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end()),
              (std::vector<std::string>{
                  "06| DI            5  5  5  5  4  4  4  4  4                             40     40",
                  "07| ED            5  5  5  5  5  4  4  4  4                             41     41",
                  "08| FAY",
                  "09|   2 SUMMARY  10 10 10 10  9  8  8  8  8                            121",
                  "10|     2 cards + 1 at average",
                  "12| AL            5  5  5  5  5  5  4  4  4                             42     42",
                  "13| BO            5  5  5  5  5  5  5  4  4                             43     43",
                  "14| CY            5  5  5  5  5  5  5  4  4                             43     43",
                  "15|   1 SUMMARY  15 15 15 15 15 15 14 12 12                            128",
                  "17| GUS           5  5  4  4  4  4  4  4  4                             38     38",
                  "18|   3 SUMMARY   5  5  4  4  4  4  4  4  4                             38",
                  "19|     1 card, not ranked",
              }));
}
