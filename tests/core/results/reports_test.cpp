// The report table: which report every selection reaches, with its words and
// headings, and how a run reads and stores the players.

#include "core/results/reports.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "core/data/file_io.hpp"
#include "core/results/report_render.hpp"
#include "support/cards.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

namespace {

using K = ReportKind;

// Format × group method; each runs with both sorts. The caption follows the
// sort word; the title line follows the club's title "Hill Club".
struct DispatchCase {
    std::int16_t competition, group;
    ReportKind kind;
    const char* caption;
    const char* titleLine;
};

const DispatchCase kDispatch[] = {
    {1, 1, K::Individual, " Sort -  Standard  Individual", "  HILL CLUB STANDARD  INDIVIDUAL  07-04-2026"},
    {1, 2, K::GroupTotals, " Sort - Standard  Group Total ",
     " HILL CLUB STANDARD  GROUP TOTAL      07-04-2026"},
    {1, 3, K::Individual, " Sort -  Standard  In Group", "  HILL CLUB STANDARD  IN GROUP  07-04-2026"},
    {1, 4, K::MultipleRounds, " Sort -  Standard Totals  Season ",
     "  HILL CLUB STANDARD TOTALS  SEASON   07-04-2026"},
    {2, 1, K::Individual, " Sort -  Callaway  Individual", "  HILL CLUB CALLAWAY  INDIVIDUAL  07-04-2026"},
    {2, 2, K::AdjustedGroupTotals, " Sort - Callaway Group Total ",
     " HILL CLUB CALLAWAY GROUP TOTAL   07-04-2026"},
    {2, 3, K::Individual, " Sort -  Callaway  In Group", "  HILL CLUB CALLAWAY  IN GROUP  07-04-2026"},
    {2, 4, K::MultipleRounds, " Sort -  Callaway Totals  Season ",
     "  HILL CLUB CALLAWAY TOTALS  SEASON   07-04-2026"},
    // Skins plays the whole field for every group method but Within Groups.
    {3, 1, K::Skins, " Skins Competition  Individual", "  HILL CLUB SKINS INDIVIDUAL  07-04-2026"},
    {3, 2, K::Skins, " Skins Competition  Individual", "  HILL CLUB SKINS INDIVIDUAL  07-04-2026"},
    {3, 3, K::Skins, " Skins Competition  In Group", "  HILL CLUB SKINS IN GROUP  07-04-2026"},
    {3, 4, K::Skins, " Skins Competition  Individual", "  HILL CLUB SKINS INDIVIDUAL  07-04-2026"},
    {4, 1, K::QuotaIndividual, " Quota Points  Individual ",
     "  HILL CLUB QUOTA POINTS INDIVIDUAL   07-04-2026"},
    {4, 2, K::QuotaGroups, " Sort - Quota Points  Group Total ",
     "  HILL CLUB QUOTA POINTS  GROUP TOTAL   07-04-2026"},
    {4, 3, K::QuotaIndividual, " Quota Points  In Group ", "  HILL CLUB QUOTA POINTS IN GROUP   07-04-2026"},
    {4, 4, K::MultipleRounds, " Sort -  Quota Points Totals  Season ",
     "  HILL CLUB QUOTA POINTS TOTALS  SEASON   07-04-2026"},
    {5, 1, K::Individual, " Sort -  Hidden Hole  Individual",
     "  HILL CLUB HIDDEN HOLE  INDIVIDUAL  07-04-2026"},
    {5, 2, K::AdjustedGroupTotals, " Sort - Hidden Hole Group Total ",
     " HILL CLUB HIDDEN HOLE GROUP TOTAL   07-04-2026"},
    {5, 3, K::Individual, " Sort -  Hidden Hole  In Group", "  HILL CLUB HIDDEN HOLE  IN GROUP  07-04-2026"},
    {5, 4, K::MultipleRounds, " Sort -  Hidden Hole Totals  Season ",
     "  HILL CLUB HIDDEN HOLE TOTALS  SEASON   07-04-2026"},
    // Best Ball gives its group totals whatever the group method.
    {6, 1, K::GroupTotals, " Sort - Best Ball  Group Total ",
     " HILL CLUB BEST BALL  GROUP TOTAL      07-04-2026"},
    {6, 2, K::GroupTotals, " Sort - Best Ball  Group Total ",
     " HILL CLUB BEST BALL  GROUP TOTAL      07-04-2026"},
    {6, 3, K::GroupTotals, " Sort - Best Ball  Group Total ",
     " HILL CLUB BEST BALL  GROUP TOTAL      07-04-2026"},
    {6, 4, K::GroupTotals, " Sort - Best Ball  Group Total ",
     " HILL CLUB BEST BALL  GROUP TOTAL      07-04-2026"},
    {7, 1, K::MatchPlay, " Match Play  Individual ", "  HILL CLUB MATCH PLAY  INDIVIDUAL   07-04-2026"},
    {7, 2, K::None, "", ""},
    {7, 3, K::MatchPlay, " Match Play  In Group ", "  HILL CLUB MATCH PLAY  IN GROUP   07-04-2026"},
    {7, 4, K::None, "", ""},
};

constexpr Date kDate{2026, 7, 4};

std::string gridHeadings(const ReportRow& row) {
    std::string out;
    for (const char* h : row.gridHeadings) out += std::string(h) + "|";
    return out;
}

}  // namespace

TEST(ReportTable, EverySelectionReachesItsReportWithItsWords) {
    int reached = 0;
    for (const DispatchCase& c : kDispatch)
        for (std::int16_t sort : {1, 2}) {
            const ResultsSelection sel{c.competition, sort, c.group};
            const std::string what =
                std::to_string(c.competition) + "/" + std::to_string(sort) + "/" + std::to_string(c.group);
            EXPECT_EQ(reportFor(sel), c.kind) << what;
            const ReportChoice choice = chooseReport(sel);
            ASSERT_EQ(choice.row == nullptr, c.kind == K::None) << what;
            if (!choice.row) continue;
            ++reached;
            EXPECT_EQ(captionText(Sort{sort}, *choice.words),
                      (sort == 1 ? "Gross" : "Net") + std::string(c.caption))
                << what;
            EXPECT_EQ(titleLine("Hill Club", *choice.row, *choice.words, kDate), c.titleLine) << what;
            // Skins shows the hole in the place columns.
            EXPECT_EQ(gridHeadings(*choice.row),
                      c.kind == K::Skins ? "Hl|Hl|PLAYER|GR|HC|NT|" : "GR|NT|PLAYER|GR|HC|NT|")
                << what;
        }
    EXPECT_EQ(reached, 2 * 26);
}

TEST(ReportTable, ValuesOutsideTheirRowsReachNothing) {
    for (const ResultsSelection& sel :
         {ResultsSelection{0, 1, 1}, ResultsSelection{8, 1, 1}, ResultsSelection{1, 1, 0},
          ResultsSelection{6, 1, 5}, ResultsSelection{3, 2, -1}}) {
        EXPECT_EQ(reportFor(sel), K::None) << sel.CompetitionType << "/" << sel.GroupMethod;
        EXPECT_EQ(documentTitle(SettingsRecord{}, sel, kDate), "");
    }
}

TEST(ReportTable, OneRowPerKindInTheOrderOfTheKinds) {
    int expected = static_cast<int>(K::Individual);
    for (const ReportRow& row : reportTable()) {
        EXPECT_EQ(static_cast<int>(row.kind), expected++);
        EXPECT_FALSE(row.reaches.empty()) << row.name;
    }
    EXPECT_EQ(expected, static_cast<int>(K::MultipleRounds) + 1);
}

// Every Hidden Hole report warns when no hole from 1 to 18 is set, and no
// other report does; the warning is the same for every group method.
TEST(ReportWarnings, HiddenHoleWithoutHiddenHoles) {
    using Holes6 = std::array<std::int16_t, 6>;
    struct Case {
        const char* what;
        Holes6 hidden;
        bool warns;
    } cases[] = {
        {"the default settings", {0, 0, 0, 0, 0, 0}, true},
        {"one hole set", {0, 0, 0, 0, 0, 18}, false},
        {"a damaged hole 19 alone", {19, 0, 0, 0, 0, 0}, true},
        {"a damaged negative hole alone", {-3, 0, 0, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SettingsRecord s{};
        s.HiddenHoles = c.hidden;
        for (std::int16_t competition = 1; competition <= 7; ++competition)
            for (std::int16_t group = 1; group <= 4; ++group) {
                const ResultsSelection sel{competition, 1, group};
                const bool hidden = competition == static_cast<std::int16_t>(Competition::Hidden);
                const std::vector<std::string> want = hidden && c.warns
                                                          ? std::vector<std::string>{kNoHiddenHolesMessage}
                                                          : std::vector<std::string>{};
                EXPECT_EQ(reportWarnings(sel, s), want) << c.what << " " << competition << "/" << group;
            }
    }
    EXPECT_STREQ(kNoHiddenHolesMessage, "No Hidden Holes Set: Setup > Default Settings");
}

// The printed document is named by its title line: the club's own title, the
// report's words and the date, blanks made single.
TEST(DocumentTitle, TheTitleLineOfTheReport) {
    SettingsRecord s{};
    EXPECT_EQ(documentTitle(s, {1, 1, 2}, kDate),
              "TEECARD ~ PERSONAL EDITION STANDARD GROUP TOTAL 07-04-2026");
    const std::string club = "  RIVERSIDE GOLF CLUB";
    for (std::size_t i = 0; i < club.size(); ++i) s.OwnerTitle[i] = club[i];
    const SettingsRecord before = s;
    EXPECT_EQ(documentTitle(s, {2, 2, 3}, kDate), "RIVERSIDE GOLF CLUB CALLAWAY IN GROUP 07-04-2026");
    EXPECT_EQ(s.TitleBuf, before.TitleBuf);
}

namespace {

const std::vector<cards::Card> kCards = {
    {"ADAMS JOHN", 1, 'Y', 5, {5, 4, 3, 6, 4, 5, 3, 4, 5, 4, 3, 5, 5, 4, 4, 3, 4, 6}},
    {"BAKER SUE", 2, 'Y', 9, {4, 4, 2, 5, 4, 4, 3, 4, 4, 9, 4, 4, 4, 4, 4, 4, 4, 4}},
};

struct Reporting {
    Workspace ws;
    ReportOutput out;
    Reporting(const std::filesystem::path& dir, ResultsSelection sel, OutputTarget target) {
        must(ws.openfiles(dir));
        must(ws.loadCompetition("LEAGUE.REC"));
        ws.results() = sel;
        out.target = target;
        out.date = kDate;
    }
};

}  // namespace

// Storing the figures puts the competition file in place and opens the data
// files again; when that opening fails the report stops there: it shows
// nothing and writes nothing more (no hole averages of nobody).
TEST(ReportRun, StopsWhenTheStoreCannotOpenTheFilesAgain) {
    struct Case {
        ResultsSelection sel;
        OutputTarget target;
    };
    for (const Case& c : {Case{{2, 1, 1}, OutputTarget::Printer}, Case{{5, 1, 1}, OutputTarget::Printer},
                          Case{{2, 2, 2}, OutputTarget::Display}, Case{{3, 2, 3}, OutputTarget::Printer},
                          Case{{4, 1, 2}, OutputTarget::Display}, Case{{7, 2, 1}, OutputTarget::Printer},
                          Case{{5, 1, 4}, OutputTarget::Printer}}) {
        TempFolder dir;
        cards::writeCards(dir.path(), kCards);
        Reporting r(dir.path(), c.sel, c.target);
        // The averages of an earlier round, which nothing may overwrite with those of nobody.
        r.ws.settings().HoleAverages.fill(4.5f);
        r.ws.settings().AveragePlayers = 9;
        // Skins with a wager to share, so that they store something.
        r.ws.settings().SkinsWager = 60;
        r.ws.settings().SkinsCarry = 'Y';
        must(r.ws.writesettings());
        const std::string settings = fileBytes(dir.path() / "Settings.fpl");
        // A folder in place of the course file: it cannot be opened again.
        std::filesystem::remove(dir.path() / "Courses.fpl");
        std::filesystem::create_directory(dir.path() / "Courses.fpl");
        const Status s = runReport(r.ws, r.out);
        const std::string what = std::to_string(c.sel.CompetitionType);
        EXPECT_FALSE(s.ok) << what;
        EXPECT_EQ(s.message.rfind("Cannot open Courses.fpl", 0), 0u) << s.message;
        EXPECT_FALSE(r.out.produced) << what;
        EXPECT_TRUE(r.out.printed.pages()[0].lines.empty()) << what;
        EXPECT_EQ(r.out.grid.lastUsedRow(), 0) << what;
        EXPECT_EQ(fileBytes(dir.path() / "Settings.fpl"), settings) << what;
    }
}

// A store that fails while the files come back leaves the competition file
// as it was; the report still lists the figures it ranked by, as a run whose
// store succeeds lists them, and says why they were not kept.
TEST(ReportRun, AFailedStoreStillListsTheRankedFigures) {
    // Callaway, skins within groups, quota group totals, match play.
    for (const ResultsSelection& sel : {ResultsSelection{2, 2, 1}, ResultsSelection{3, 2, 3},
                                        ResultsSelection{4, 1, 2}, ResultsSelection{7, 2, 1}}) {
        const std::string what = std::to_string(sel.CompetitionType);
        auto league = [](const std::filesystem::path& dir) {
            cards::writeCards(dir, kCards);
            Workspace ws;
            must(ws.openfiles(dir));
            ws.settings().SkinsWager = 60;
            ws.settings().SkinsCarry = 'Y';
            must(ws.writesettings());
        };
        TempFolder stored;
        league(stored.path());
        const std::string before = fileBytes(stored.path() / "LEAGUE.REC");
        Reporting ok(stored.path(), sel, OutputTarget::Display);
        must(runReport(ok.ws, ok.out));
        ASSERT_NE(fileBytes(stored.path() / "LEAGUE.REC"), before) << what;

        TempFolder dir;
        league(dir.path());
        Reporting r(dir.path(), sel, OutputTarget::Display);
        fileio::failNth(fileio::Op::Write, 1, ENOSPC);
        const Status s = runReport(r.ws, r.out);
        fileio::clearFaults();
        EXPECT_EQ(s.message.rfind("Cannot write ", 0), 0u) << what << ": " << s.message;
        EXPECT_EQ(fileBytes(dir.path() / "LEAGUE.REC"), before) << what;
        ASSERT_TRUE(r.out.produced) << what;
        EXPECT_EQ(gridText(r.out.grid), gridText(ok.out.grid)) << what;
    }
}

// Over a file without players skins and match play end with a beep; the
// other reports end without a sound.
TEST(ReportRun, WithoutPlayersSkinsAndMatchPlayBeep) {
    TempFolder dir;
    cards::writeCards(dir.path(), {});
    Workspace ws;
    must(ws.openfiles(dir.path()));
    must(ws.opencompetition("EMPTY.REC"));
    for (std::int16_t competition = 1; competition <= 7; ++competition) {
        ws.results() = {competition, 1, 1};
        ReportOutput out;
        must(runReport(ws, out));
        EXPECT_FALSE(out.produced) << competition;
        EXPECT_EQ(out.beep, competition == 3 || competition == 7) << competition;
    }
}
