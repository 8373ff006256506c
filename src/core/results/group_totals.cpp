#include "core/results/group_totals.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/data/conv.hpp"
#include "core/results/callaway.hpp"
#include "core/results/ranking.hpp"
#include "core/results/report_lines.hpp"

namespace teecard {

namespace {

// The group totals go on below headings of their own; the first page and
// the adjusted report have the row's.
const std::vector<std::string> kContinuedHeadings{
    "   NAME                                                             GRS HC NET",
    "   ----                                                             --- -- ---"};
constexpr int kTotalsPageLimit = 53;
constexpr int kAdjustedPageLimit = 54;
// The adjusted report keeps its groups in lists of this many entries.
constexpr std::size_t kAdjustedGroups = 20;
// A Best Ball hole on which no member scored below this is left out.
constexpr int kNoBestBall = 20;

// The first `length` characters of the name as the file holds it (the
// renderers show a zero byte of a damaged file as a blank).
std::string nameText(const PlayerRecord& p, std::size_t length) { return raw(p.Name).substr(0, length); }

// The members of each group in file order.
using Groups = std::map<int, std::vector<const PlayerRecord*>>;

Groups groupsOf(const PlayerSnapshot& players) {
    Groups groups;
    for (const PlayerRecord& p : players.records()) groups[p.Group].push_back(&p);
    return groups;
}

// The qualifying members of a group; groups are numbered from 1.
std::vector<const PlayerRecord*> qualifyingMembers(int g, const std::vector<const PlayerRecord*>& members) {
    std::vector<const PlayerRecord*> out;
    if (g < 1) return out;
    for (const PlayerRecord* p : members)
        if (ranked(*p)) out.push_back(p);
    return out;
}

// A group's total over as many cards as the largest group: each missing
// card counts as the average of the group's own cards, in whole strokes. A
// group with fewer than half the largest group's cards is not ranked.
struct GroupTotal {
    long long total = 0;
    int cards = 0;
    int atAverage = 0;
    bool ranked = true;
};

GroupTotal evenedUp(long long ownTotal, int cards, int largest) {
    GroupTotal t{ownTotal, cards, 0, 2 * cards >= largest};
    if (!t.ranked || cards < 1) return t;
    t.atAverage = largest - cards;
    // Half to even, as every whole-stroke figure of the reports.
    const long long average = roundedValue(static_cast<double>(ownTotal) / cards);
    // In double precision: a damaged file's huge totals must not overflow.
    t.total = roundedValue(static_cast<double>(ownTotal) + static_cast<double>(average) * t.atAverage);
    return t;
}

using GroupTotals = std::map<int, GroupTotal>;

// Every group's cards counted over the largest group's.
GroupTotals evenedUp(const std::map<int, std::pair<long long, int>>& own) {
    int largest = 0;
    for (const auto& [group, t] : own) largest = std::max(largest, t.second);
    GroupTotals out;
    for (const auto& [group, t] : own) out[group] = evenedUp(t.first, t.second, largest);
    return out;
}

// The ranked groups in ascending total, equal totals in ascending group
// order; then the groups too small to rank, by number.
RankingList rankGroups(const GroupTotals& totals) {
    RankingList list;
    for (const auto& [group, t] : totals)
        if (t.ranked) list.push_back({static_cast<double>(t.total), static_cast<std::int16_t>(group)});
    exchangeSort(list);
    for (const auto& [group, t] : totals)
        if (!t.ranked) list.push_back({static_cast<double>(t.total), static_cast<std::int16_t>(group)});
    return list;
}

std::string cardsText(int n) { return std::to_string(n) + (n == 1 ? " card" : " cards"); }

// What a summary says of the cards behind its total; empty for a full group.
std::string cardsNote(const GroupTotal& t) {
    if (!t.ranked) return cardsText(t.cards) + ", not ranked";
    if (t.atAverage > 0) return cardsText(t.cards) + " + " + std::to_string(t.atAverage) + " at average";
    return "";
}

// The note goes on a line of its own under the summary, below "SUMMARY".
void printNote(PrintedReport& pr, const std::string& note, int limit,
               const std::vector<std::string>& headings) {
    if (note.empty()) return;
    pr.tab(6);
    pr.text(note);
    pr.endLine();
    pr.pagecheck(limit, headings);
}

void setMemberRow(ResultsGrid& grid, int row, const std::string& name, const Shown& v) {
    grid.set(row, 2, name);
    setFigures(grid, row, v);
}

void printMember(PrintedReport& pr, const PlayerRecord& p, const std::array<std::int16_t, 18>& holes,
                 const Shown& v, int limit, const std::vector<std::string>& headings) {
    pr.text(" " + nameText(p, 12));
    for (std::int16_t h : holes) pr.text(fmtint(h, 3));
    pr.bold(true);
    pr.text(" ");
    printFigures(pr, v);
    pr.pagecheck(limit, headings);
}

// One group's accumulation in grptotals.
struct GroupHoles {
    int group = 0;
    long long total = 0;
    std::array<long long, 18> values{};
};

GroupHoles accumulate(int g, const std::vector<const PlayerRecord*>& members, bool bestBall, bool gross) {
    GroupHoles acc{g, 0, {}};
    for (std::size_t h = 0; h < 18; ++h) {
        long long best = kNoBestBall;
        bool scored = false;
        for (const PlayerRecord* p : members) {
            const long long v = gross ? p->HoleScores[h] : p->NetHoles[h];
            if (!bestBall) {
                acc.values[h] += v;
            } else if (p->HoleScores[h] > 0) {
                // A member without a score on the hole (a total-only entry,
                // a nine not played) has no ball to count there.
                scored = true;
                best = std::min(best, v);
            }
        }
        if (bestBall) acc.values[h] = scored ? best : 0;
        if (!bestBall || (scored && best < kNoBestBall)) acc.total += acc.values[h];
    }
    // A card handed in by its total alone adds that total, in whole strokes,
    // or its group would rank ahead on fewer strokes.
    if (!bestBall)
        for (const PlayerRecord* p : members)
            if (std::all_of(p->HoleScores.begin(), p->HoleScores.end(),
                            [](std::int16_t s) { return s == 0; }))
                acc.total += roundedValue(gross ? p->Gross : p->Net);
    return acc;
}

}  // namespace

Status grptotals(ReportRun& run) {
    const bool bestBall = run.competition == Competition::BestBall;
    const bool gross = run.gross();

    const Groups groups = groupsOf(run.players);
    std::map<int, GroupHoles> written;
    std::map<int, std::pair<long long, int>> own;
    for (const auto& [g, all] : groups) {
        const std::vector<const PlayerRecord*> members = qualifyingMembers(g, all);
        if (members.empty()) continue;
        written[g] = accumulate(g, members, bestBall, gross);
        own[g] = {written[g].total, static_cast<int>(members.size())};
    }
    // Best Ball takes one ball a hole, however many cards a group has.
    GroupTotals totals = evenedUp(own);
    if (bestBall)
        for (auto& [g, t] : totals) t = {own.at(g).first, own.at(g).second, 0, true};

    run.begin();
    const bool printer = run.printer();
    PrintedReport& pr = run.out.printed;
    ResultsGrid& grid = run.out.grid;
    const auto pagecheck = [&pr] { pr.pagecheck(kTotalsPageLimit, kContinuedHeadings); };

    int row = 0;
    for (const RankingEntry& e : rankGroups(totals)) {
        const GroupHoles& acc = written.at(e.record);
        const GroupTotal& t = totals.at(e.record);
        for (const PlayerRecord* p : groups.at(e.record)) {
            const Shown v = shownFor(*p, Competition::Standard);
            if (printer)
                printMember(pr, *p, gross ? p->HoleScores : p->NetHoles, v, kTotalsPageLimit,
                            kContinuedHeadings);
            else
                setMemberRow(grid, ++row, nameText(*p, 27), v);
        }
        const std::string total = fmtint(t.total, 3);
        const std::string grossText = gross ? total : "";
        const std::string netText = gross ? "" : total;
        if (printer) {
            pr.bold(true);
            pr.text(" " + fmtint(acc.group, 3) + " SUMMARY ");
            for (long long v : acc.values) pr.text(fmtint(v, 3));
            pr.text(" " + grossText + std::string(7, ' ') + netText);
            pr.endLine();
            pr.bold(false);
            pagecheck();
            printNote(pr, cardsNote(t), kTotalsPageLimit, kContinuedHeadings);
            pr.endLine();
            pagecheck();
        } else {
            ++row;
            grid.set(row, 2, "SUMMARY GROUP " + numtext(static_cast<long long>(acc.group)));
            grid.set(row, 3, trimBlanks(grossText));
            grid.set(row, 4, "  ");
            grid.set(row, 5, trimBlanks(netText));
            if (!cardsNote(t).empty()) grid.set(++row, 2, cardsNote(t));
            ++row;
        }
    }
    run.finish();
    return Status::success();
}

Status grpadjtotals(ReportRun& run) {
    const bool callawayFormat = run.competition == Competition::Callaway;
    const bool gross = run.gross();

    // The players' own figures first: the members' lines and totals read them.
    RankingList ranking;
    const std::array<std::int16_t, 18>& pars = run.ws.currentCourse().Pars;
    if (callawayFormat)
        callaway(run.players, pars, ranking);
    else
        hiddenhole(run.players, pars, run.ws.settings(), ranking);
    Status status = run.store();
    if (!status && !run.filesOpen()) return status;

    const Groups groups = groupsOf(run.players);
    const Competition competition = run.competition;
    auto shown = [competition](const PlayerRecord& p) { return shownFor(p, competition); };
    std::map<int, std::pair<long long, int>> own;
    for (const auto& [g, all] : groups) {
        if (own.size() == kAdjustedGroups) break;  // a group beyond the lists is left out
        const std::vector<const PlayerRecord*> members = qualifyingMembers(g, all);
        if (members.empty()) continue;
        // Summed in double precision: a damaged file's huge values must not overflow.
        double total = 0;
        for (const PlayerRecord* p : members)
            total += static_cast<double>(gross ? shown(*p).gross : shown(*p).net);
        own[g] = {roundedValue(total), static_cast<int>(members.size())};
    }
    const GroupTotals totals = evenedUp(own);

    run.begin();
    const bool printer = run.printer();
    PrintedReport& pr = run.out.printed;
    ResultsGrid& grid = run.out.grid;
    const std::vector<std::string>& headings = run.row.paperHeadings;
    const auto pagecheck = [&pr, &headings] { pr.pagecheck(kAdjustedPageLimit, headings); };

    int row = 0;
    for (const RankingEntry& e : rankGroups(totals)) {
        long long reduction = 0;
        for (const PlayerRecord* p : groups.at(e.record)) {
            if (callawayFormat) reduction += p->DoubleParReduction;
            if (printer)
                printMember(pr, *p, p->HoleScores, shown(*p), kAdjustedPageLimit, headings);
            else
                setMemberRow(grid, ++row, rtrimBlanks(nameText(*p, 27)), shown(*p));
        }
        const GroupTotal& t = totals.at(e.record);
        const std::string total = fmtint(t.total, 3);
        const bool showReduction = !gross && reduction > 0;
        if (printer) {
            pr.bold(true);
            pr.text(" " + fmtint(e.record, 3));
            if (showReduction)
                pr.text(" SUMMARY" + fmtint(e.record, 3) + "       DOUBLE PAR REDUCTION " +
                        fmtint(reduction, 3));
            else
                pr.text(" SUMMARY " + fmtint(e.record, 3));
            pr.tab(gross ? 69 : 76);
            pr.text(total);
            pr.endLine();
            pagecheck();
            pr.bold(false);
            printNote(pr, cardsNote(t), kAdjustedPageLimit, headings);
            pr.endLine();
            pagecheck();
        } else {
            ++row;
            std::string summary = "SUMMARY GROUP" + numtext(static_cast<long long>(e.record));
            if (showReduction) summary += "   RED:" + std::to_string(reduction);
            grid.set(row, 2, summary);
            grid.set(row, 3, gross ? trimBlanks(total) : "");
            grid.set(row, 4, "  ");
            grid.set(row, 5, gross ? "" : trimBlanks(total));
            if (!cardsNote(t).empty()) grid.set(++row, 2, cardsNote(t));
            ++row;
        }
    }
    run.finish();
    return status;
}

}  // namespace teecard
