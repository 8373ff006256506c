// The season table: the ranking by season totals, the display rows, the
// printed blocks with each game, and the round's figures Callaway and Hidden
// Hole store first.

#include "core/results/season_report.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/scoring/season.hpp"
#include "support/cards.hpp"
#include "support/file_bytes.hpp"
#include "support/report_text.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

namespace {

// A player's games, gross, 0 for a missed one; each game's other figures
// follow from the gross and the handicap, added as closing a round adds them.
struct SeasonPlayer {
    std::string name;
    char inPlay;
    std::int16_t handicap;
    // games[i] is game i counting from 0, and a 0 there is a missed game that playSeason skips.
    std::vector<int> games;
};

// For each game, playSeason sets the round figures and then calls addSeasonGame. For ANN's first
// game, 80 with handicap 10, it sets Net 70, CallawayNet 80 − 5 − 0 = 75, HiddenHoleNet 72, and
// quota points 30 gross and 40 net.
void playSeason(PlayerRecord& r, const SeasonPlayer& s) {
    for (std::size_t i = 0; i < s.games.size(); ++i) {
        const int x = s.games[i];
        if (x == 0) continue;
        r.Gross = x;
        r.Net = x - s.handicap;
        // Games at odd indices take one stroke more off, so the Callaway figures vary between
        // games: ANN's second game, 82, gives 82 − 5 − 1 = 76.
        r.CallawayNet = x - s.handicap / 2 - static_cast<int>(i % 2);
        r.HiddenHoleNet = x - s.handicap + 2;
        r.QuotaPointsGross = static_cast<std::int16_t>(110 - x);
        r.QuotaPointsNet = static_cast<std::int16_t>(110 - x + s.handicap);
        addSeasonGame(r, static_cast<int>(i));
    }
    // No round in play today.
    r.Gross = r.Net = r.CallawayNet = r.HiddenHoleNet = 0;
    r.QuotaPointsGross = r.QuotaPointsNet = 0;
}

// The callback takes the seasons in turn. Each record therefore gets the season at its own place
// in the list only when writeFolder visits the records in the order the players were given.
void writeSeason(const std::filesystem::path& dir, const std::vector<SeasonPlayer>& season) {
    std::vector<league::Player> players;
    for (const SeasonPlayer& s : season) players.push_back({s.name, 1, 0, s.handicap, 1, s.inPlay});
    std::size_t i = 0;
    league::writeFolder(dir, {cards::kHillside}, players,
                        [&](PlayerRecord& r) { playSeason(r, season[i++]); });
}

// Group method 4 is the one the report table sends to the season totals report for the
// competitions used here.
ReportOutput run(const std::filesystem::path& dir, std::int16_t competition, std::int16_t sort,
                 OutputTarget target) {
    return cards::report(dir, {competition, sort, 4}, target);
}

// ANN plays fifteen games, so every row goes on under itself after game 13;
// BEN, out of play, misses game 3 and has fewer than half ANN's games; CY has no season; DON misses game 13
// and plays game 14.
const std::vector<SeasonPlayer> kSeason = {
    {"ANN ASH", 'Y', 10, {80, 82, 79, 85, 81, 78, 84, 80, 83, 79, 81, 82, 80, 77, 86}},
    {"BEN BELL", 'N', 4, {78, 75, 0, 80}},
    {"CY CROW", 'Y', 0, {}},
    {"DON DOE", 'Y', 20, {95, 92, 97, 90, 94, 99, 93, 96, 91, 98, 95, 92, 0, 90}},
};

// Each printed line is read back with its unit in front. On the first page the title takes unit 3,
// so the headings sit on units 4 and 5 and the players start at unit 6.
const std::string kHeading1 = "04|   GR  NT  NAME                                                  GRS   NET";
const std::string kHeading2 = "05|  --- ---  ----                                                 ----  ----";

}  // namespace

struct SeasonPage {
    const char* name;
    std::int16_t competition, sort;
    std::vector<std::string> lines;
};

class PrintedSeason : public testing::TestWithParam<SeasonPage> {};

// Points show no game count, no average and no star. ANN's net points are 433 + 15 × 10 = 583, and
// BEN's are 36 + 39 + 34 = 109. Callaway ranks ANN on 1135 / 15 = 75.7 and DON on 1085 / 13 =
// 83.5, with the season's gross strokes beside the Callaway total.
TEST_P(PrintedSeason, Golden) {
    const SeasonPage& c = GetParam();
    TempFolder dir;
    writeSeason(dir.path(), kSeason);
    const ReportOutput out = run(dir.path(), c.competition, c.sort, OutputTarget::Printer);
    ASSERT_TRUE(out.produced);
    EXPECT_EQ(printedLines(out.printed), c.lines);
}

// ANN averages 1217 / 15 = 81.1 and DON 1222 / 13 = 94.0. BEN's 233 / 3 = 77.7 is lower, yet his 3
// games are fewer than half of ANN's 15, so he comes last with the star and the footnote at unit
// 16. Thirteen games fill a row, the rest go on the next row before the totals, and a missed game
// leaves its column blank. The place sits under GR for the gross sort and under NT otherwise.
INSTANTIATE_TEST_SUITE_P(
    Season, PrintedSeason,
    testing::Values(
        SeasonPage{"StandardGross",
                   1,
                   1,
                   {"03|  TEECARD ~ PERSONAL EDITION STANDARD TOTALS  SEASON   07-04-2026", kHeading1,
                    kHeading2, "06|    1      ANN ASH                      GAMES 15  AVG  81.1",
                    "07|           80  82  79  85  81  78  84  80  83  79  81  82  80",
                    "08|           77  86                                               1217  1067",
                    "09|    2      DON DOE                      GAMES 13  AVG  94.0",
                    "10|           95  92  97  90  94  99  93  96  91  98  95  92",
                    "11|           90                                                   1222   962",
                    "12|    3      BEN BELL                     GAMES  3  AVG  77.7 *",
                    "13|           78  75      80",
                    "14|                                                                 233   221",
                    "16| * fewer than half the games"}},
        SeasonPage{"StandardNet",
                   1,
                   2,
                   {"03|  TEECARD ~ PERSONAL EDITION STANDARD TOTALS  SEASON   07-04-2026", kHeading1,
                    kHeading2, "06|        1  ANN ASH                      GAMES 15  AVG  71.1",
                    "07|           70  72  69  75  71  68  74  70  73  69  71  72  70",
                    "08|           67  76                                               1217  1067",
                    "09|        2  DON DOE                      GAMES 13  AVG  74.0",
                    "10|           75  72  77  70  74  79  73  76  71  78  75  72",
                    "11|           70                                                   1222   962",
                    "12|        3  BEN BELL                     GAMES  3  AVG  73.7 *",
                    "13|           74  71      76",
                    "14|                                                                 233   221",
                    "16| * fewer than half the games"}},
        // Points: the highest total first, the gross points beside the net.
        SeasonPage{
            "QuotaNet",
            4,
            2,
            {"03|  TEECARD ~ PERSONAL EDITION QUOTA POINTS TOTALS  SEASON   07-04-2026", kHeading1, kHeading2,
             "06|        1  ANN ASH", "07|           40  38  41  35  39  42  36  40  37  41  39  38  40",
             "08|           43  34                                                433   583",
             "09|        2  DON DOE", "10|           35  38  33  40  36  31  37  34  39  32  35  38",
             "11|           40                                                    208   468",
             "12|        3  BEN BELL", "13|           36  39      34",
             "14|                                                                  97   109"}},
        // Callaway ranks by net whatever the sort, the season's gross
        // strokes beside it.
        SeasonPage{"CallawayGrossChosen",
                   2,
                   1,
                   {"03|  TEECARD ~ PERSONAL EDITION CALLAWAY TOTALS  SEASON   07-04-2026", kHeading1,
                    kHeading2, "06|        1  ANN ASH                      GAMES 15  AVG  75.7",
                    "07|           75  76  74  79  76  72  79  74  78  73  76  76  75",
                    "08|           71  81                                               1217  1135",
                    "09|        2  DON DOE                      GAMES 13  AVG  83.5",
                    "10|           85  81  87  79  84  88  83  85  81  87  85  81",
                    "11|           79                                                   1222  1085",
                    "12|        3  BEN BELL                     GAMES  3  AVG  75.0 *",
                    "13|           76  72      77",
                    "14|                                                                 233   225",
                    "16| * fewer than half the games"}}),
    [](const testing::TestParamInfo<SeasonPage>& info) { return info.param.name; });

// The name line and the totals are bold, the games not.
TEST(Season, NamesAndTotalsAreBold) {
    TempFolder dir;
    writeSeason(dir.path(), kSeason);
    const ReportOutput out = run(dir.path(), 1, 1, OutputTarget::Printer);
    const std::vector<PrintedLine>& lines = out.printed.pages()[0].lines;
    ASSERT_EQ(lines.size(), 13u);
    // Indices 3, 6 and 9 are the name lines of ANN, DON and BEN, after the title and the two
    // headings. Indices 4, 7 and 10 are their first game rows, and 12 is the footnote.
    for (std::size_t i : {3, 6, 9})
        for (const PrintedRun& r : lines[i].runs) EXPECT_TRUE(r.bold) << lines[i].text();
    for (std::size_t i : {4, 7, 10, 12})
        for (const PrintedRun& r : lines[i].runs) EXPECT_FALSE(r.bold) << lines[i].text();
    // BEN's second row holds only blanks for games 14 and 15, then his totals.
    const std::vector<PrintedRun> totals{{std::string(17, ' '), false},
                                         {std::string(46, ' ') + "  233   221", true}};
    // BEN's row opens with the nine-blank indent and two four-wide empty game columns, 9 + 4 + 4 =
    // 17 plain blanks, before the bold run of totals.
    EXPECT_EQ(lines[11].runs, totals);
    // ANN's second row ends with the same bold totals run, after her two plain games.
    EXPECT_EQ(lines[5].runs.back(), (PrintedRun{std::string(46, ' ') + " 1217  1067", true}));
}

// A page fills after any line of a block, the first half of a game row
// included: the second half goes on under the headings of the next page.
TEST(Season, APageBreaksInsideAGameRow) {
    // Seasons of fourteen games, ranked in file order, three lines each:
    // pages 2 and 3 start one line off, so page 3 fills inside PLAYER 49's row.
    std::vector<SeasonPlayer> season;
    // Every game of PLAYER n is 50 + n strokes with no handicap, so his average is 50 + n and the
    // players rank by n. PLAYER 49 totals 14 × 99 = 1386, gross and net alike.
    for (int n = 1; n <= 49; ++n)
        season.push_back({"PLAYER " + std::to_string(n), 'Y', 0, std::vector<int>(14, 50 + n)});
    TempFolder dir;
    writeSeason(dir.path(), season);
    const std::vector<std::string> lines = printedLines(run(dir.path(), 1, 1, OutputTarget::Printer).printed);
    // A line of two dashes stands between pages, so three of them mean four pages.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "--"), 3);
    // This points at the last dash line, and the check takes the lines from two before it to the
    // end.
    const auto pageBreak = std::find(lines.rbegin(), lines.rend(), "--").base() - 1;
    // Thirteen games of `strokes` from column 10.
    auto row = [](const std::string& strokes) {
        std::string out(9, ' ');
        for (int g = 0; g < 13; ++g) out += "  " + strokes;
        return out;
    };
    // Pages after the first carry no title line, so their headings sit on units 3 and 4 and the
    // second half of the game row lands on unit 5.
    EXPECT_EQ(
        std::vector<std::string>(pageBreak - 2, lines.end()),
        (std::vector<std::string>{
            "52|   49      PLAYER 49" + std::string(18, ' ') + "  GAMES 14  AVG  99.0", "53|" + row("99"),
            "--", "03|   GR  NT  NAME                                                  GRS   NET",
            "04|  --- ---  ----                                                 ----  ----",
            "05|           99                                                   1386  1386"}));
}

namespace {

// A season given by its totals alone.
struct Totals {
    const char* name;
    char inPlay;
    // Gross and net are doubles so that totals with halves can test the rounding, while Callaway
    // and points are whole numbers.
    double gross, net;
    std::int16_t callaway, quotaGross, quotaNet;
};

struct DisplayCase {
    const char* what;
    std::int16_t competition, sort;
    std::vector<Totals> players;
    std::vector<std::string> rows;
};

// Every player gets handicap 0, and only the season totals are written. The callaway figure goes
// into both the Callaway and the Hidden Hole totals, so that one field serves both competitions.
void writeTotals(const std::filesystem::path& dir, const std::vector<Totals>& totals) {
    std::vector<league::Player> players;
    for (const Totals& t : totals) players.push_back({t.name, 1, 0, 0, 1, t.inPlay});
    std::size_t i = 0;
    league::writeFolder(dir, {cards::kHillside}, players, [&](PlayerRecord& r) {
        const Totals& t = totals[i++];
        r.SeasonGrossTotal = t.gross;
        r.SeasonNetTotal = t.net;
        r.SeasonCallawayTotal = t.callaway;
        r.SeasonHiddenHoleTotal = t.callaway;
        r.SeasonQuotaGrossTotal = t.quotaGross;
        r.SeasonQuotaNetTotal = t.quotaNet;
    });
}

// Puts one blank before the name and pads it to 27 characters, so names must be at most 27
// characters long.
std::string named(const std::string& name) { return " " + name + std::string(27 - name.size(), ' '); }

}  // namespace

TEST(Season, DisplayRows) {
    const std::string a = named("ANN ASH"), b = named("BEN BELL"), c = named("CY CROW"), d = named("DON DOE");
    // A season given by its totals alone counts as one game; points show no games.
    auto one = [](const std::string& average) { return "  GAMES  1  AVG " + average; };
    // In the rounding case, 240.5 and 239.5 both round to 240 and keep file order. 0.6 rounds to 1
    // and ranks first, 0.4 rounds to 0 so CY has no season and is left out, and DON's net of 1.5
    // shows as 2. Hidden Hole ranks on the copied Callaway field, so ANN is listed with a gross of
    // 0.
    const DisplayCase cases[] = {
        {"the lowest gross first, a player without a season left out",
         1,
         1,
         {{"ANN ASH", 'Y', 250, 230, 0, 0, 0},
          {"BEN BELL", 'Y', 240, 228, 0, 0, 0},
          {"CY CROW", 'Y', 0, 0, 0, 0, 0}},
         {"Gross Sort -  Standard Totals  Season ", "1||" + b + one("240.0") + "|240||228|",
          "2||" + a + one("250.0") + "|250||230|"}},
        {"equal totals keep the file's order; out of play counts",
         1,
         2,
         {{"ANN ASH", 'Y', 250, 230, 0, 0, 0},
          {"BEN BELL", 'N', 240, 230, 0, 0, 0},
          {"CY CROW", 'Y', 260, 229, 0, 0, 0}},
         {"Net Sort -  Standard Totals  Season ", "|1|" + c + one("229.0") + "|260||229|",
          "|2|" + a + one("230.0") + "|250||230|", "|3|" + b + one("230.0") + "|240||230|"}},
        {"totals rounded half to even before they rank",
         1,
         1,
         {{"ANN ASH", 'Y', 240.5, 0, 0, 0, 0},
          {"BEN BELL", 'Y', 239.5, 0, 0, 0, 0},
          {"CY CROW", 'Y', 0.4, 0, 0, 0, 0},
          {"DON DOE", 'Y', 0.6, 1.5, 0, 0, 0}},
         {"Gross Sort -  Standard Totals  Season ", "1||" + d + one("  1.0") + "|1||2|",
          "2||" + a + one("240.0") + "|240||0|", "3||" + b + one("240.0") + "|240||0|"}},
        {"points: the highest first, below 1 left out",
         4,
         2,
         {{"ANN ASH", 'Y', 0, 0, 0, 30, 40},
          {"BEN BELL", 'Y', 0, 0, 0, 35, 48},
          {"CY CROW", 'Y', 0, 0, 0, 4, -3}},
         {"Net Sort -  Quota Points Totals  Season ", "|1|" + b + "|35||48|", "|2|" + a + "|30||40|"}},
        {"points by gross",
         4,
         1,
         {{"ANN ASH", 'Y', 0, 0, 0, 30, 40}, {"BEN BELL", 'Y', 0, 0, 0, 35, 38}},
         {"Gross Sort -  Quota Points Totals  Season ", "1||" + b + "|35||38|", "2||" + a + "|30||40|"}},
        {"Callaway ranks by net whatever the sort",
         2,
         1,
         {{"ANN ASH", 'Y', 250, 0, 230, 0, 0}, {"BEN BELL", 'Y', 240.5, 0, 235, 0, 0}},
         {"Gross Sort -  Callaway Totals  Season ", "|1|" + a + one("230.0") + "|250||230|",
          "|2|" + b + one("235.0") + "|240||235|"}},
        {"Hidden Hole likewise",
         5,
         2,
         {{"ANN ASH", 'Y', 0, 0, 230, 0, 0}, {"BEN BELL", 'Y', 240, 0, 229, 0, 0}},
         {"Net Sort -  Hidden Hole Totals  Season ", "|1|" + b + one("229.0") + "|240||229|",
          "|2|" + a + one("230.0") + "|0||230|"}},
    };
    // Each case gets a fresh folder. The rows read back as cells joined by bars: the place under
    // GR or NT, the player with games and average, gross, an empty handicap, and net.
    for (const DisplayCase& c : cases) {
        TempFolder dir;
        writeTotals(dir.path(), c.players);
        const ResultsGrid grid = run(dir.path(), c.competition, c.sort, OutputTarget::Display).grid;
        EXPECT_EQ(gridHeadingRow(grid), "GR|NT|PLAYER|GR|HC|NT|") << c.what;
        EXPECT_EQ(gridRows(grid), c.rows) << c.what;
    }
}

// Callaway and Hidden Hole work out and store the round's figures first, as
// their individual reports do; the season itself stays as it was.
TEST(Season, CallawayAndHiddenHoleStoreTheRoundFirst) {
    // Two cards with handicaps, plus six hidden holes and a multiplier, give both Callaway and
    // Hidden Hole round figures to work out and store.
    const std::vector<cards::Card> field = {
        {"ANN ASH", 1, 'Y', 10, {5, 4, 3, 7, 4, 5, 3, 4, 5, 4, 3, 5, 5, 4, 4, 3, 4, 6}},
        {"BEN BELL", 1, 'Y', 4, {4, 4, 2, 5, 4, 4, 3, 4, 4, 9, 4, 4, 4, 4, 4, 4, 4, 4}},
    };
    auto league = [&](const std::filesystem::path& dir) {
        cards::writeCards(dir, field);
        Workspace ws;
        must(ws.openfiles(dir));
        ws.settings().HiddenHoles = {2, 4, 7, 11, 14, 17};
        ws.settings().HhMultiplier = 2.5f;
        must(ws.writesettings());
    };
    // Competition 2 is Callaway and 5 is Hidden Hole.
    for (std::int16_t competition : {2, 5}) {
        TempFolder season, individual;
        league(season.path());
        league(individual.path());
        const std::string before = fileBytes(season.path() / "LEAGUE.REC");
        // The season report runs with the gross sort, and the individual report with the net sort
        // and group method 1, each on its own twin folder.
        run(season.path(), competition, 1, OutputTarget::Display);
        cards::report(individual.path(), {competition, 2, 1}, OutputTarget::Display);
        const std::string after = fileBytes(season.path() / "LEAGUE.REC");
        // The competition file must change, and it must come out byte for byte the same from both
        // reports.
        EXPECT_NE(after, before) << competition;
        EXPECT_EQ(after, fileBytes(individual.path() / "LEAGUE.REC")) << competition;
    }
}

namespace {

// The grid row of a listed player: place, name with his games and average,
// gross and net totals.
std::string listedRow(const std::string& place, const std::string& name, const std::string& games,
                      const std::string& totals) {
    // The place argument carries its own bar, so "1|" puts the place under GR and leaves NT empty.
    return place + "|" + named(name) + games + "|" + totals + "|";
}

// Works like run but takes the typed values, cast to the int16 fields of the selection.
ReportOutput runSeason(const std::filesystem::path& dir, Competition competition, Sort sort,
                       OutputTarget target) {
    return cards::report(dir,
                         {static_cast<std::int16_t>(competition), static_cast<std::int16_t>(sort),
                          static_cast<std::int16_t>(Grouping::MultipleRounds)},
                         target);
}

}  // namespace

// Stroke figures rank by the average per game played, compared exactly;
// equal averages put more games first; a player with fewer than half the
// games of the most-played player comes after the others, marked.
TEST(Season, RanksByTheAveragePerGamePlayed) {
    struct Case {
        const char* what;
        std::vector<SeasonPlayer> players;
        std::vector<std::string> rows;
    };
    // In the first case ANN has 1 game against BEN's 3. One is below half of 3, so ANN follows BEN
    // with the star, and then come an empty row and the footnote row. In the second case CY's 2
    // games are exactly half of BEN's 4, so CY ranks normally, first on the lowest average.
    const Case cases[] = {
        {.what = "one round of 100 against three rounds of 80",
         .players = {{"ANN ASH", 'Y', 0, {100}}, {"BEN BELL", 'Y', 0, {80, 80, 80}}},
         .rows = {listedRow("1|", "BEN BELL", "  GAMES  3  AVG  80.0", "240||240"),
                  listedRow("2|", "ANN ASH", "  GAMES  1  AVG 100.0 *", "100||100"), "||||||",
                  "|| * fewer than half the games||||"}},
        {.what = "the average, not the total; half the games still ranks",
         .players = {{"ANN ASH", 'Y', 0, {90, 90}},
                     {"BEN BELL", 'Y', 0, {85, 85, 85, 85}},
                     {"CY CROW", 'Y', 0, {80, 0, 0, 80}}},
         .rows = {listedRow("1|", "CY CROW", "  GAMES  2  AVG  80.0", "160||160"),
                  listedRow("2|", "BEN BELL", "  GAMES  4  AVG  85.0", "340||340"),
                  listedRow("3|", "ANN ASH", "  GAMES  2  AVG  90.0", "180||180")}},
        {.what = "equal averages: more games first",
         .players = {{"ANN ASH", 'Y', 0, {80, 80}}, {"BEN BELL", 'Y', 0, {79, 81, 80}}},
         .rows = {listedRow("1|", "BEN BELL", "  GAMES  3  AVG  80.0", "240||240"),
                  listedRow("2|", "ANN ASH", "  GAMES  2  AVG  80.0", "160||160")}},
        // 323 / 4 = 80.75 and 404 / 5 = 80.8 both show 80.8, yet the lower
        // comes first despite fewer games; 325 / 4 = 81.25 shows 81.2, the
        // half to the even tenth.
        {.what = "averages compared exactly, shown half to even",
         .players = {{"ANN ASH", 'Y', 0, {80, 81, 81, 81, 81}},
                     {"BEN BELL", 'Y', 0, {81, 81, 81, 82}},
                     {"CY CROW", 'Y', 0, {80, 81, 81, 81}}},
         .rows = {listedRow("1|", "CY CROW", "  GAMES  4  AVG  80.8", "323||323"),
                  listedRow("2|", "ANN ASH", "  GAMES  5  AVG  80.8", "404||404"),
                  listedRow("3|", "BEN BELL", "  GAMES  4  AVG  81.2", "325||325")}},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        writeSeason(dir.path(), c.players);
        std::vector<std::string> rows =
            gridRows(runSeason(dir.path(), Competition::Standard, Sort::Gross, OutputTarget::Display).grid);
        // The first grid row is the caption, so it is dropped before comparing.
        rows.erase(rows.begin());
        EXPECT_EQ(rows, c.rows) << c.what;
    }
}
