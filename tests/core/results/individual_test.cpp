#include <gtest/gtest.h>

#include "core/results/individual.hpp"
#include "core/results/report_render.hpp"
#include "core/scoring/handicap.hpp"
#include "support/cards.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

namespace {

using cards::Card;
using cards::Holes;

ReportOutput run(const std::filesystem::path& dir, std::int16_t competition, std::int16_t sort,
                 std::int16_t group, OutputTarget target) {
    return cards::report(dir, {competition, sort, group}, target);
}
using cards::writeCards;

const Holes kFull = {5, 4, 3, 6, 4, 5, 3, 4, 5, 4, 3, 5, 5, 4, 4, 3, 4, 6};       // 77
const Holes kFullToo = {4, 5, 3, 5, 4, 5, 4, 4, 5, 4, 4, 4, 6, 4, 4, 3, 4, 5};    // 77
const Holes kFront = {4, 4, 2, 5, 4, 4, 3, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0};      // 34
const Holes kBack = {0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 3, 4, 3, 4, 5, 3, 4, 5};       // 36
const Holes kNotInPlay = {6, 6, 4, 6, 6, 6, 4, 6, 6, 6, 4, 6, 6, 6, 6, 4, 6, 6};  // 100

const std::vector<Card> kCards = {
    {"ADAMS JOHN", 1, 'Y', 5, kFull},      {"BAKER SUE", 2, 'Y', 9, kFront},
    {"CLARK TOM", 1, 'N', 14, kNotInPlay}, {"DAVIS ANN", 4, 'Y', 16, kBack},
    {"EVANS MIKE", 1, 'Y', 0, kFullToo},   {"NOBODY YET", 2, 'Y', 3, {}},
};

}  // namespace

// Two 74s with the same handicap, one finishing 5-5 and one 3-3 (hole 1
// making up the difference), saved as the score entry saves them: every
// ranking on the stored totals gives the tie to the better finish, whoever
// comes first in the file.
TEST(IndividualResults, TiesGoToTheBetterFinish) {
    const Holes fives = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5};
    const Holes threes = {8, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 3};
    // Group totals add whole strokes, so they have no fraction to rank on.
    struct Case {
        const char* what;
        ResultsSelection selection;
    } cases[] = {
        {"standard gross", {1, 1, 1}},      {"standard net", {1, 2, 1}},
        {"gross within groups", {1, 1, 3}}, {"net within groups", {1, 2, 3}},
        {"hidden hole gross", {5, 1, 1}},   {"hidden hole net", {5, 2, 1}},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        const std::vector<Holes> holes = {fives, threes};
        std::size_t i = 0;
        league::writeFolder(dir.path(), {cards::kHillside},
                            {{"FIVES FINISH", 1, 0, 10, 1, 'Y'}, {"THREES FINISH", 1, 0, 10, 1, 'Y'}},
                            [&](PlayerRecord& r) {
                                r.HoleScores = holes[i++];
                                r.Gross = 74;
                                rerankRecord(r, league::courseRecord(cards::kHillside));
                                retroRecord(r);
                            });
        const std::string shown =
            gridText(cards::report(dir.path(), c.selection, OutputTarget::Display).grid);
        ASSERT_NE(shown.find("FIVES FINISH"), std::string::npos) << c.what << "\n" << shown;
        EXPECT_LT(shown.find("THREES FINISH"), shown.find("FIVES FINISH")) << c.what << "\n" << shown;
        // The shown totals stay whole strokes.
        EXPECT_NE(shown.find("\t74\t"), std::string::npos) << c.what << "\n" << shown;
    }
}

// The printed layout column by column: position under GR (3-5) or NT (3-9),
// the name from column 12, hole 1 in 10-12, hole 18 in 65-67 after a front
// nine subtotal, gross, handicap and net in 69-71, 73-74 and 76-78.
TEST(IndividualResults, PrintedStandardGrossWithHoleStatistics) {
    TempFolder dir;
    writeCards(dir.path(), kCards);
    const ReportOutput out = run(dir.path(), 1, 1, 1, OutputTarget::Printer);
    ASSERT_TRUE(out.produced);
    EXPECT_EQ(printedText(out.printed),
              "\n\n\n"
              "  TEECARD ~ PERSONAL EDITION STANDARD  INDIVIDUAL  07-04-2026\n"
              "   GR  NT  NAME                                                     GRS HC NET\n"
              "  --- ---  ----                                                     --- -- ---\n"
              "    1      BAKER SUE\n"
              "           4  4  2  5  4  4  3  4  4  34                             34  9  29\n"
              "    2      DAVIS ANN\n"
              "                                      5  3  4  3  4  5  3  4  5      36 16  28\n"
              "    3      ADAMS JOHN\n"
              "           5  4  3  6  4  5  3  4  5  39  4  3  5  5  4  4  3  4  6  77  5  72\n"
              "    4      EVANS MIKE\n"
              "           4  5  3  5  4  5  4  4  5  39  4  4  4  6  4  4  3  4  5  77     77\n"
              "\n"
              "           AVERAGE STROKES PER HOLE - PLAYERS: 5\n"
              "\n"
              "           4.8  4.8  3.0  5.5  4.5  5.0  3.5  4.5  5.0   40.6\n"
              "           4.8  3.5  4.8  5.0  4.5  4.8  3.2  4.5  5.5   81.2\n"
              "\n"
              "           PARS: 39    BIRDIES: 2    EAGLES 1\n");
    // The name line and the totals are bold, the handicap is not.
    const PrintedLine& scores = out.printed.pages()[0].lines[8];
    EXPECT_EQ(scores.unit, 11);
    EXPECT_EQ(scores.runs.back(), (PrintedRun{"  72", true}));
    EXPECT_EQ(scores.runs[scores.runs.size() - 2], (PrintedRun{" 5", false}));
}

TEST(IndividualResults, HoleStatisticsAreStored) {
    TempFolder dir;
    writeCards(dir.path(), kCards);
    (void)run(dir.path(), 1, 1, 1, OutputTarget::Printer);
    Workspace ws;
    must(ws.openfiles(dir.path()));
    // Hole 1 over the four players who played it (CLARK counts though not
    // in play), hole 10 over the three who played the back nine.
    EXPECT_FLOAT_EQ(ws.settings().HoleAverages[0], 4.8f);
    EXPECT_FLOAT_EQ(ws.settings().HoleAverages[9], 4.8f);
    EXPECT_EQ(ws.settings().AveragePlayers, 5);
}

TEST(IndividualResults, NetRankingWithinGroupsOnScreenAndOnPaper) {
    TempFolder dir;
    writeCards(dir.path(), kCards);
    const ReportOutput shown = run(dir.path(), 1, 2, 3, OutputTarget::Display);
    EXPECT_EQ(gridText(shown.grid),
              "Net Sort -  Standard  In Group\n"
              "GR\tNT\tPLAYER\tGR\tHC\tNT\n"
              "\t1\t ADAMS JOHN\t77\t5\t72\n"
              "\t2\t EVANS MIKE\t77\t0\t77\n"
              "\t\t\t\t\t\n"
              "\t3\t BAKER SUE\t34\t9\t29\n"
              "\t\t\t\t\t\n"
              "\t\t\t\t\t\n"
              "\t4\t DAVIS ANN\t36\t16\t28\n");
    EXPECT_EQ(shown.grid.rows(), 25);
    const ReportOutput printed = run(dir.path(), 1, 2, 3, OutputTarget::Printer);
    const std::string text = printedText(printed.printed);
    EXPECT_NE(text.find("  TEECARD ~ PERSONAL EDITION STANDARD  IN GROUP  07-04-2026\n"), std::string::npos);
    EXPECT_NE(text.find("\n        1  ADAMS JOHN\n"), std::string::npos);
    EXPECT_NE(text.find("\n        4  DAVIS ANN\n"), std::string::npos);
    // Group 3 leaves its empty line; no statistics with the net key.
    EXPECT_NE(text.find("29\n\n\n        4  DAVIS ANN"), std::string::npos);
    EXPECT_EQ(text.find("AVERAGE"), std::string::npos);
}

// Past unit 54 a page ends; the next starts with the headings in bold and
// the player goes on below them.
TEST(IndividualResults, PageBreakRepeatsTheHeadings) {
    TempFolder dir;
    std::vector<Card> cards;
    for (int i = 0; i < 30; ++i) cards.push_back({"PLAYER " + std::to_string(i + 1), 1, 'Y', 0, kFull});
    writeCards(dir.path(), cards);
    const ReportOutput out = run(dir.path(), 1, 1, 1, OutputTarget::Printer);
    const auto& pages = out.printed.pages();
    ASSERT_EQ(pages.size(), 2u);
    // Title and headings at 3 to 5, players from 6: the 24th player's
    // scores at unit 53 fill the page, and the 25th goes on below the
    // headings of the next.
    EXPECT_EQ(pages[0].lines.back().unit, 53);
    EXPECT_EQ(pages[0].lines[pages[0].lines.size() - 2].text().substr(0, 20), "   24      PLAYER 24");
    EXPECT_EQ(pages[1].lines[0].text(),
              "   GR  NT  NAME                                                     GRS HC NET");
    EXPECT_TRUE(pages[1].lines[1].heading);
    EXPECT_EQ(pages[1].lines[1].unit, 4);
    EXPECT_EQ(pages[1].lines[2].unit, 5);
    EXPECT_EQ(pages[1].lines[2].text().substr(0, 20), "   25      PLAYER 25");
}

TEST(IndividualResults, NoRecordsNoReport) {
    TempFolder dir;
    league::writeFolder(dir.path(), {{"HILLSIDE", league::kPars, league::kHcpHoles, {}, {}, 72}});
    Workspace ws;
    must(ws.openfiles(dir.path()));
    must(ws.loadCompetition("LEAGUE.REC"));
    ReportOutput out;
    must(runReport(ws, out));
    EXPECT_FALSE(out.produced);
}

// Callaway and hidden hole print their own handicap and net; a Callaway
// player whose double-par cap removed strokes shows " RED: " at column 68.
TEST(IndividualResults, PrintedCallawayAndHiddenHole) {
    TempFolder dir;
    std::vector<Card> cards = kCards;
    cards[0].holes[3] = 11;  // 11 on a par 5: 10 counts, 1 removed
    writeCards(dir.path(), cards);
    {
        Workspace ws;
        must(ws.openfiles(dir.path()));
        ws.settings().HiddenHoles = {1, 4, 7, 10, 13, 16};
        ws.settings().HhMultiplier = 1.5f;
        must(ws.writesettings());
    }
    const ReportOutput callaway = run(dir.path(), 2, 2, 1, OutputTarget::Printer);
    EXPECT_EQ(printedText(callaway.printed),
              "\n\n\n"
              "  TEECARD ~ PERSONAL EDITION CALLAWAY  INDIVIDUAL  07-04-2026\n"
              "   GR  NT  NAME                                                     GRS HC NET\n"
              "  --- ---  ----                                                     --- -- ---\n"
              "        1  BAKER SUE\n"
              "           4  4  2  5  4  4  3  4  4  34                             34     34\n"
              "        2  DAVIS ANN\n"
              "                                      5  3  4  3  4  5  3  4  5      36     36\n"
              "        3  ADAMS JOHN                                               RED: 1\n"
              "           5  4  3 11  4  5  3  4  5  44  4  3  5  5  4  4  3  4  6  82 11  70\n"
              "        4  EVANS MIKE\n"
              "           4  5  3  5  4  5  4  4  5  39  4  4  4  6  4  4  3  4  5  77  5  72\n");
    const ReportOutput hidden = run(dir.path(), 5, 2, 1, OutputTarget::Printer);
    EXPECT_EQ(printedText(hidden.printed),
              "\n\n\n"
              "  TEECARD ~ PERSONAL EDITION HIDDEN HOLE  INDIVIDUAL  07-04-2026\n"
              "   GR  NT  NAME                                                     GRS HC NET\n"
              "  --- ---  ----                                                     --- -- ---\n"
              "        1  BAKER SUE\n"
              "           4  4  2  5  4  4  3  4  4  34                             34     34\n"
              "        2  DAVIS ANN\n"
              "                                      5  3  4  3  4  5  3  4  5      36  2  34\n"
              "        3  ADAMS JOHN\n"
              "           5  4  3 11  4  5  3  4  5  44  4  3  5  5  4  4  3  4  6  82  9  73\n"
              "        4  EVANS MIKE\n"
              "           4  5  3  5  4  5  4  4  5  39  4  4  4  6  4  4  3  4  5  77  3  74\n");
}
