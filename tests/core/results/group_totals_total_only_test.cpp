// Standard group totals with a member who handed in only his total: the
// total counts for his group, the hole columns add the hole scores alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/results/reports.hpp"
#include "support/cards.hpp"
#include "support/record_bytes.hpp"
#include "support/report_text.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

namespace {

std::string repeated(const std::string& cell) {
    std::string s;
    for (int h = 0; h < 18; ++h) s += cell;
    return s;
}

}  // namespace

// Group 1: two rounds of 72 and CY's 92 (net 82) without holes: 236 gross,
// 226 net. Group 2: three rounds of 72, 216, fewer strokes either way, so
// it ranks first; without CY's total group 1 would rank first on 144.
TEST(GroupTotals, ATotalWithoutHolesCountsForTheGroup) {
    TempFolder dir;
    cards::writeCards(dir.path(), {{"AL ONE", 1, 'Y', 0, league::kAllFours},
                                   {"BO ONE", 1, 'Y', 0, league::kAllFours},
                                   {"CY ONE", 1, 'Y', 10, {}},
                                   {"DI TWO", 2, 'Y', 0, league::kAllFours},
                                   {"ED TWO", 2, 'Y', 0, league::kAllFours},
                                   {"FI TWO", 2, 'Y', 0, league::kAllFours}});
    changeRecordAt<PlayerRecord>(dir.path() / "LEAGUE.REC", 3, [](PlayerRecord& r) {
        r.Gross = 92;
        r.Net = 82;
    });
    struct Case {
        std::int16_t sort;
        std::vector<std::string> summaries;
    };
    const Case cases[] = {
        {1, {"   2 SUMMARY " + repeated(" 12") + " 216", "   1 SUMMARY " + repeated("  8") + " 236"}},
        {2,
         {"   2 SUMMARY " + repeated(" 12") + "        216",
          "   1 SUMMARY " + repeated("  8") + "        226"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> summaries;
        for (const std::string& line :
             printedLines(cards::report(dir.path(), {1, c.sort, 2}, OutputTarget::Printer).printed))
            if (line.find("SUMMARY") != std::string::npos) summaries.push_back(line.substr(3));
        EXPECT_EQ(summaries, c.summaries) << c.sort;
        const ResultsGrid grid = cards::report(dir.path(), {1, c.sort, 2}, OutputTarget::Display).grid;
        std::vector<std::string> shown;
        for (int r = 1; r <= grid.lastUsedRow(); ++r)
            if (grid.cell(r, 2).starts_with("SUMMARY"))
                shown.push_back(grid.cell(r, 2) + " " + grid.cell(r, c.sort == 1 ? 3 : 5));
        EXPECT_EQ(shown,
                  (std::vector<std::string>{"SUMMARY GROUP  2 216",
                                            c.sort == 1 ? "SUMMARY GROUP  1 236" : "SUMMARY GROUP  1 226"}))
            << c.sort;
    }
}
