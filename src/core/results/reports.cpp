/*
 * Holds the table of every report and picks the one a results selection reaches. Each row gives a
 * report kind, the competition and grouping combinations that lead to it with their title words,
 * its headings and the function that produces it. chooseReport scans the rows in order and takes
 * the first match. reportFor, documentTitle, reportWarnings and runReport all start from that
 * choice. runReport reads the players once and hands everything to the row's function in a
 * ReportRun.
 */
#include "core/results/reports.hpp"

#include <algorithm>
#include <vector>

#include "core/data/conv.hpp"
#include "core/results/group_totals.hpp"
#include "core/results/individual.hpp"
#include "core/results/match_play.hpp"
#include "core/results/quota.hpp"
#include "core/results/report_title.hpp"
#include "core/results/season_report.hpp"
#include "core/results/skins.hpp"

namespace teecard {

namespace {

using C = Competition;
using G = Grouping;
// Each set holds one grouping bit; sets joined with | let a single entry accept several group
// methods, as the second Skins entry does.
constexpr Groupings kIndividual = only(G::Individual);
constexpr Groupings kTotals = only(G::GroupTotals);
constexpr Groupings kWithin = only(G::WithinGroups);
constexpr Groupings kSeason = only(G::MultipleRounds);

const std::vector<std::string> kIndividualHeadings{
    "   GR  NT  NAME                                                     GRS HC NET",
    "  --- ---  ----                                                     --- -- ---"};
const std::vector<std::string> kGroupHeadings{
    " NAME                                                               GRS HC NET",
    " ----                                                               --- -- ---"};
// Quota points and match play.
const std::vector<std::string> kPointsHeadings{"   GR  NT NAME                              GRS    NET",
                                               "  --- --- ----                              ---    ---"};
const std::vector<std::string> kSeasonHeadings{
    "   GR  NT  NAME                                                  GRS   NET",
    "  --- ---  ----                                                 ----  ----"};
// Skins puts the hole into the place columns.
constexpr GridHeadings kSkinsGridHeadings{"Hl", "Hl", "PLAYER", "GR", "HC", "NT"};

// The function-local static is built once on first use and lives to the end of the program, so the
// row and words pointers in a ReportChoice never dangle. Row order matters: when two entries could
// match, the earlier row wins.
const std::vector<ReportRow>& table() {
    static const std::vector<ReportRow> rows{
        {ReportKind::Individual,
         "Individual",
         {{C::Standard, kIndividual, " Sort -  Standard  Individual", " Standard  Individual"},
          {C::Standard, kWithin, " Sort -  Standard  In Group", " Standard  In Group"},
          {C::Callaway, kIndividual, " Sort -  Callaway  Individual", " Callaway  Individual"},
          {C::Callaway, kWithin, " Sort -  Callaway  In Group", " Callaway  In Group"},
          {C::Hidden, kIndividual, " Sort -  Hidden Hole  Individual", " Hidden Hole  Individual"},
          {C::Hidden, kWithin, " Sort -  Hidden Hole  In Group", " Hidden Hole  In Group"}},
         "  ",
         "  ",
         kIndividualHeadings,
         kStrokeHeadings,
         indresults},
        {ReportKind::GroupTotals,
         "Group Totals",
         {{C::Standard, kTotals, " Sort - Standard  Group Total ", " Standard  Group Total "},
          // Best Ball gives its group totals whatever the group method.
          {C::BestBall, kEveryGrouping, " Sort - Best Ball  Group Total ", " Best Ball  Group Total "}},
         " ",
         "     ",
         kGroupHeadings,
         kStrokeHeadings,
         grptotals},
        {ReportKind::AdjustedGroupTotals,
         "Group Totals",
         {{C::Callaway, kTotals, " Sort - Callaway Group Total ", " Callaway Group Total "},
          {C::Hidden, kTotals, " Sort - Hidden Hole Group Total ", " Hidden Hole Group Total "}},
         " ",
         "  ",
         kGroupHeadings,
         kStrokeHeadings,
         grpadjtotals},
        {ReportKind::Skins,
         "Skins",
         {{C::Skins, kWithin, " Skins Competition  In Group", " Skins In Group"},
          // Every other group method plays the whole field.
          {C::Skins, kIndividual | kTotals | kSeason, " Skins Competition  Individual", " Skins Individual"}},
         "  ",
         "  ",
         {},  // each scope prints its own headings
         kSkinsGridHeadings,
         skins,
         true},
        {ReportKind::QuotaIndividual,
         "Quota Points",
         {{C::Quota, kIndividual, " Quota Points  Individual ", " Quota Points Individual "},
          {C::Quota, kWithin, " Quota Points  In Group ", " Quota Points In Group "}},
         "  ",
         "  ",
         kPointsHeadings,
         kStrokeHeadings,
         quotaIndividual},
        {ReportKind::QuotaGroups,
         "Quota Points",
         {{C::Quota, kTotals, " Sort - Quota Points  Group Total ", " Quota Points  Group Total "}},
         "  ",
         "  ",
         kPointsHeadings,
         kStrokeHeadings,
         quotaGroupTotals},
        {ReportKind::MatchPlay,
         "Match Play",
         {{C::MatchPlay, kIndividual, " Match Play  Individual ", " Match Play  Individual "},
          {C::MatchPlay, kWithin, " Match Play  In Group ", " Match Play  In Group "}},
         "  ",
         "  ",
         kPointsHeadings,
         kStrokeHeadings,
         matchPlay,
         true},
        {ReportKind::MultipleRounds,
         "Multiple Rounds",
         {{C::Standard, kSeason, " Sort -  Standard Totals  Season ", " Standard Totals  Season "},
          {C::Callaway, kSeason, " Sort -  Callaway Totals  Season ", " Callaway Totals  Season "},
          {C::Quota, kSeason, " Sort -  Quota Points Totals  Season ", " Quota Points Totals  Season "},
          {C::Hidden, kSeason, " Sort -  Hidden Hole Totals  Season ", " Hidden Hole Totals  Season "}},
         "  ",
         "  ",
         kSeasonHeadings,
         kStrokeHeadings,
         seasonReport},
    };
    return rows;
}

}  // namespace

// The span views the static table, so it stays valid for the caller's whole run.
std::span<const ReportRow> reportTable() { return table(); }

ReportChoice chooseReport(const ResultsSelection& selection) {
    // GroupMethod is the stored row value, 1 to 4; zero or anything past MultipleRounds is
    // rejected here, before it is turned into a bit.
    const int group = selection.GroupMethod;
    // A group method out of its range is no bit of a set.
    if (group < 1 || group > static_cast<int>(Grouping::MultipleRounds)) return {};
    const Groupings bit = only(groupingOf(selection));
    // The competition must match exactly and the group bit must lie in the entry's set. For
    // example, Skins with Group Totals misses the In Group entry and reaches the second Skins
    // entry, which prints " Skins Individual".
    for (const ReportRow& row : table())
        for (const ReportWords& words : row.reaches)
            if (words.competition == competitionOf(selection) && (words.groupings & bit))
                return {&row, &words};
    return {};
}

ReportKind reportFor(const ResultsSelection& selection) {
    const ReportChoice choice = chooseReport(selection);
    // A selection that reaches no row maps to ReportKind::None.
    return choice.row ? choice.row->kind : ReportKind::None;
}

std::string documentTitle(const SettingsRecord& settings, const ResultsSelection& selection,
                          const Date& date) {
    const ReportChoice choice = chooseReport(selection);
    if (!choice.row) return {};
    // The title line joins the owner title or banner, the chosen words and the date; shownText
    // turns it into the text that is displayed.
    const std::string line = shownText(titleLine(reportTitle(settings), *choice.row, *choice.words, date));
    std::string title;
    // Leading blanks are skipped, and each later blank is kept only when the previous kept
    // character is not a blank. For example, "  Standard   Individual " becomes "Standard
    // Individual ".
    for (char c : line) {
        const bool blank = c == ' ';
        if (blank && (title.empty() || title.back() == ' ')) continue;
        title += c;
    }
    // After runs are collapsed, at most one trailing blank can remain, and this drops it.
    if (!title.empty() && title.back() == ' ') title.pop_back();
    return title;
}

std::vector<std::string> reportWarnings(const ResultsSelection& selection, const SettingsRecord& settings) {
    std::vector<std::string> warnings;
    // Only holes 1 to 18 take part in the calculation.
    const bool hiddenHoleSet = std::any_of(settings.HiddenHoles.begin(), settings.HiddenHoles.end(),
                                           [](std::int16_t hole) { return hole >= 1 && hole <= 18; });
    // The reportFor check keeps the warning from showing for a Hidden Hole combination that runs
    // no report.
    if (competitionOf(selection) == Competition::Hidden && reportFor(selection) != ReportKind::None &&
        !hiddenHoleSet)
        warnings.emplace_back(kNoHiddenHolesMessage);
    return warnings;
}

Status runReport(Workspace& ws, ReportOutput& out) {
    const ReportChoice choice = chooseReport(ws.results());
    // A selection with no report produces no output and still reports success.
    if (!choice.row) return Status::success();
    PlayerSnapshot players;
    // A failed read is returned unchanged, before any output is touched.
    if (Status read = players.read(ws); !read) return read;
    // With no players, the only effect is the row's beep flag, which is true for Skins and Match
    // Play.
    if (players.count() < 1) {
        out.beep = choice.row->beepsWithoutPlayers;
        return Status::success();
    }
    const ResultsSelection& sel = ws.results();
    // Competition, sort and grouping are taken from the selection once, so the report function
    // sees the same values that chose its row.
    ReportRun run{
        ws, out, *choice.row, *choice.words, players, competitionOf(sel), sortOf(sel), groupingOf(sel)};
    return choice.row->run(run);
}

}  // namespace teecard
