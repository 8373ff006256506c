// The scores editor's printout: golden pages for one player and for every
// player, with and without the statistics, and where a page breaks.

#include "core/results/history_report.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/workspace.hpp"
#include "support/league.hpp"
#include "support/must.hpp"
#include "support/record_bytes.hpp"
#include "support/report_text.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

namespace {

// A round as the history keeps it.
struct Round {
    const char* date;
    float diff;
    std::int16_t fairways, sandSaves, greens, putts;
};

struct Player {
    league::Player who;
    std::int16_t escLimit, games;
    std::vector<Round> rounds;
};

// ADAMS has six rounds, one of them under the course rating; BAKER none;
// CLARK one.
const std::vector<Player> kPlayers = {
    {{"ADAMS JOHN", 1, 11.4f, 13, 1, 'Y'},
     5,
     6,
     {{"07-01-26", 13.0f, 7, 1, 8, 31},
      {"06-24-26", 16.0f, 5, 0, 6, 33},
      {"06-17-26", 8.0f, 9, 2, 10, 30},
      {"06-10-26", 18.0f, 4, 0, 5, 34},
      {"06-03-26", 12.0f, 6, 1, 7, 32},
      {"05-27-26", -1.5f, 10, 3, 12, 28}}},
    {{"BAKER SUE", 1, 12.0f, 13, 1, 'Y'}, 7, 0, {}},
    {{"CLARK TOM", 1, 16.0f, 17, 2, 'Y'}, 7, 1, {{"07-01-26", 20.4f, 3, 0, 2, 36}}},
};

// Builds a league folder with one course, PINE, and the given players, filling each player
// record's history from the matching Player, then stores AllowStats in the settings. The value
// 'Y', 'N' or '\0' decides whether the statistics blocks print.
void writeLeague(const std::filesystem::path& dir, const std::vector<Player>& players, char allowStats) {
    std::vector<league::Player> who;
    for (const Player& p : players) who.push_back(p.who);
    // The callback pairs each record with the player at the same position by counting its calls,
    // so it assumes one call per record in the order of who.
    std::size_t n = 0;
    league::writeFolder(dir, {{.name = "PINE", .pars = league::kPars, .slopes = {120, 125, 123}}}, who,
                        [&](PlayerRecord& r) {
                            const Player& p = players[n++];
                            r.EscLimit = p.escLimit;
                            r.Games = p.games;
                            for (std::size_t i = 0; i < p.rounds.size(); ++i) {
                                const Round& round = p.rounds[i];
                                setText(r.HistDates[i], round.date);
                                // Every round gets a score of 85, which is not zero. The
                                // missed-round test sets a score of 0 to mark a round as not
                                // played.
                                r.HistScores[i] = 85;
                                r.HistDiffs[i] = round.diff;
                                r.HistFairways[i] = round.fairways;
                                r.HistSandSaves[i] = round.sandSaves;
                                r.HistGreens[i] = round.greens;
                                r.HistPutts[i] = round.putts;
                            }
                        });
    // A second workspace opens the written folder just to change and save the settings.
    Workspace ws;
    must(ws.openfiles(dir));
    ws.settings().AllowStats = allowStats;
    must(ws.writesettings());
}

// Builds a fresh league in its own temporary folder, loads LEAGUE.REC and prints the history dated
// 2026-07-04. It then returns the printed lines; record 0 asks for every player.
std::vector<std::string> printout(const std::vector<Player>& players, char allowStats, int record) {
    TempFolder dir;
    writeLeague(dir.path(), players, allowStats);
    Workspace ws;
    must(ws.openfiles(dir.path()));
    must(ws.loadCompetition("LEAGUE.REC"));
    PrintedReport out;
    must(historyPrintout(ws, record, {2026, 7, 4}, out));
    return printedLines(out);
}

// Joins golden blocks in order. The left side is taken by value so it can be extended and
// returned.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each expected line starts with its two-digit line number on the page. The title carries the
// printout's date, 07-04-2026.
const std::vector<std::string> kTitle = {"03|     TEECARD ~ PERSONAL EDITION            07-04-2026"};
// Six rounds print four to a line, so the rounds take two lines: four, then two. Three blank lines
// close the block.
const std::vector<std::string> kAdams = {
    "04|     ADAMS JOHN                 ESC: 5  GAMES:  6 HCINDEX: 11.4   HCAP: 13",
    "05|",
    "06|     07-01-26  13.0   06-24-26  16.0   06-17-26   8.0   06-10-26  18.0",
    "07|     06-03-26  12.0   05-27-26  -1.5",
    "08|",
    "09|",
    "10|",
};
// Zeros print as blanks. The sand saves 1, 0, 2, 0, 1, 3 show as 1, gap, 2, gap, 1, 3.
const std::vector<std::string> kAdamsStatistics = {
    "12|     FAIRWAYS HIT",
    "13|       7  5  9  4  6 10",
    "14|     SAND SAVES",
    "15|       1     2     1  3",
    "16|     GREENS IN REGULATION",
    "17|       8  6 10  5  7 12",
    "18|     PUTTS",
    "19|      31 33 30 34 32 28",
};
// Numbering runs on from the Adams block, and the gaps at 20 and 28 are part of the expected
// output. Sand saves of 0 leave that row empty.
const std::vector<std::string> kClarkAfterStatistics = {
    "21|     CLARK TOM                  ESC: 7  GAMES:  1 HCINDEX: 16.0   HCAP: 17",
    "22|",
    "23|     07-01-26  20.4",
    "24|",
    "25|",
    "26|",
    "27|",
    "29|     FAIRWAYS HIT",
    "30|       3",
    "31|     SAND SAVES",
    "32|",
    "33|     GREENS IN REGULATION",
    "34|       2",
    "35|     PUTTS",
    "36|      36",
};
const std::vector<std::string> kClarkAfterHistory = {
    "12|     CLARK TOM                  ESC: 7  GAMES:  1 HCINDEX: 16.0   HCAP: 17",
    "13|",
    "14|     07-01-26  20.4",
    "15|",
    "16|",
    "17|",
    "18|",
};

struct Case {
    const char* name;
    char allowStats;
    int record;  // 0: every player
    std::vector<std::string> lines;
};

class HistoryPrintout : public testing::TestWithParam<Case> {};

// Compares the whole printout, line by line, with the golden lines.
TEST_P(HistoryPrintout, Golden) {
    const Case& c = GetParam();
    EXPECT_EQ(printout(kPlayers, c.allowStats, c.record), c.lines);
}

// Baker, record 2, has no rounds. The every-player cases show no block for him.
INSTANTIATE_TEST_SUITE_P(
    History, HistoryPrintout,
    testing::Values(Case{"OnePlayerWithStatistics", 'Y', 1, kTitle + kAdams + kAdamsStatistics},
                    // Statistics are on unless switched off.
                    Case{"OnePlayerStatisticsNotSet", '\0', 1, kTitle + kAdams + kAdamsStatistics},
                    Case{"OnePlayerWithoutStatistics", 'N', 1, kTitle + kAdams},
                    Case{"EveryPlayerWithStatistics", 'Y', 0,
                         kTitle + kAdams + kAdamsStatistics + kClarkAfterStatistics},
                    Case{"EveryPlayerWithoutStatistics", 'N', 0, kTitle + kAdams + kClarkAfterHistory},
                    // A player without a round prints nothing but the title.
                    Case{"APlayerWithoutHistory", 'Y', 2, kTitle}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(HistoryPrintout, ABlockThatReachesLineFiftyFourGoesOnTheNextPage) {
    // Seven players of one round, eight lines each: the seventh's header and
    // its blank line end page 1 at 52 and 53, his rounds start page 2.
    std::vector<Player> seven;
    // Handicap index and handicap of 0 print as blanks in the header, as the expected lines show.
    for (int i = 1; i <= 7; ++i)
        seven.push_back(
            {{"PLAYER " + std::to_string(i), 1, 0, 0, 1, 'Y'}, 2, 1, {{"07-01-26", 9.5f, 0, 0, 0, 0}}});
    // With statistics off, each block is eight lines: header, blank, one rounds line and five
    // more.
    const std::vector<std::string> lines = printout(seven, 'N', 0);
    const std::vector<std::string> end = {
        "44|     PLAYER 6                   ESC: 2  GAMES:  1 HCINDEX:        HCAP:",
        "45|",
        "46|     07-01-26   9.5",
        "47|",
        "48|",
        "49|",
        "50|",
        "52|     PLAYER 7                   ESC: 2  GAMES:  1 HCINDEX:        HCAP:",
        "53|",
        "--",
        "03|     07-01-26   9.5",
        "04|",
        "05|",
        "06|",
        "07|",
    };
    // Checked first so that taking the tail below cannot run past the start.
    ASSERT_GE(lines.size(), end.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - long(end.size()), lines.end()), end);
}

}  // namespace

// A missed round keeps a date and the differential of a score of 0; the
// printout shows it as an empty entry, not as a round of -63.7.
TEST(HistoryPrintout, AMissedRoundPrintsAsAnEmptyEntry) {
    TempFolder dir;
    writeLeague(dir.path(), {kPlayers[0]}, 'N');
    // Record 1 is ADAMS; index 1 is his second round, 06-24-26.
    changeRecordAt<PlayerRecord>(dir.path() / "LEAGUE.REC", 1, [](PlayerRecord& r) {
        r.HistScores[1] = 0;
        r.HistDiffs[1] = -63.7f;
    });
    Workspace ws;
    must(ws.openfiles(dir.path()));
    must(ws.loadCompetition("LEAGUE.REC"));
    PrintedReport out;
    must(historyPrintout(ws, 1, {2026, 7, 4}, out));
    const std::vector<std::string> lines = printedLines(out);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[3], "06|     07-01-26  13.0" + std::string(20, ' ') + "06-17-26   8.0   06-10-26  18.0");
}
