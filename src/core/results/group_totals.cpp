#include "core/results/group_totals.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/data/conv.hpp"
#include "core/results/callaway.hpp"
#include "core/results/ranking.hpp"
#include "core/results/report_lines.hpp"
#include "core/results/report_title.hpp"

namespace teecard {

namespace {

const std::vector<std::string> kFirstHeadings{
    " NAME                                                               GRS HC NET",
    " ----                                                               --- -- ---"};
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

// Every record of the competition file, read once: the members of each
// group in file order.
using Groups = std::map<int, std::vector<PlayerRecord>>;

Groups readGroups(const Workspace& ws, std::int16_t n) {
    Groups groups;
    for (std::int16_t j = 1; j <= n && j > 0; ++j)
        if (Result<PlayerRecord> p = ws.playerRecord(j)) groups[p->Group].push_back(*p);
    return groups;
}

// The qualifying members of a group; groups are numbered from 1.
std::vector<const PlayerRecord*> qualifyingMembers(int g, const std::vector<PlayerRecord>& members) {
    std::vector<const PlayerRecord*> out;
    if (g < 1) return out;
    for (const PlayerRecord& p : members)
        if (ranked(p)) out.push_back(&p);
    return out;
}

// The groups in ascending total; equal totals keep ascending group order.
RankingList rankGroups(const std::map<int, long long>& totals) {
    RankingList list;
    for (const auto& [group, total] : totals)
        list.push_back({static_cast<double>(total), static_cast<std::int16_t>(group)});
    exchangeSort(list);
    return list;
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

// The title line and headings on paper, or a fresh grid with its caption.
void begin(Workspace& ws, ReportOutput& out, std::int16_t records, bool gross, const std::string& words,
           const std::string& gap) {
    if (out.target == OutputTarget::Printer) {
        PrintedReport& pr = out.printed;
        pr.bold(true);
        pr.text(" " + upperCp1252(reptitle(ws.settings()) + words) + gap + dateText10(out.date));
        pr.endLine();
        pr.headings(kFirstHeadings);
    } else {
        out.grid = ResultsGrid(records);
        out.grid.setCaption(std::string(gross ? "Gross" : "Net") + " Sort -" + words);
    }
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
    return acc;
}

}  // namespace

Status grptotals(Workspace& ws, ReportOutput& out) {
    const std::int16_t n = ws.playercount();
    if (n < 1) return Status::success();
    out.produced = true;
    const ResultsSelection sel = ws.results();
    const bool bestBall = sel.CompetitionType == 6;
    const bool gross = sel.SortMethod == 1;
    const std::string words = std::string(bestBall ? " Best Ball " : " Standard ") + " Group Total ";

    const Groups groups = readGroups(ws, n);
    std::map<int, GroupHoles> written;
    std::map<int, long long> totals;
    for (const auto& [g, all] : groups) {
        const std::vector<const PlayerRecord*> members = qualifyingMembers(g, all);
        if (members.empty()) continue;
        written[g] = accumulate(g, members, bestBall, gross);
        totals[g] = written[g].total;
    }

    begin(ws, out, n, gross, words, "     ");
    const bool printer = out.target == OutputTarget::Printer;
    PrintedReport& pr = out.printed;
    ResultsGrid& grid = out.grid;
    const auto pagecheck = [&pr] { pr.pagecheck(kTotalsPageLimit, kContinuedHeadings); };

    int row = 0;
    for (const RankingEntry& e : rankGroups(totals)) {
        const GroupHoles& acc = written.at(e.record);
        for (const PlayerRecord& p : groups.at(e.record)) {
            const Shown v = shownFor(p, 1);
            if (printer)
                printMember(pr, p, gross ? p.HoleScores : p.NetHoles, v, kTotalsPageLimit,
                            kContinuedHeadings);
            else
                setMemberRow(grid, ++row, nameText(p, 27), v);
        }
        const std::string total = fmtint(acc.total, 3);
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
            pr.endLine();
            pagecheck();
        } else {
            ++row;
            grid.set(row, 2, "SUMMARY GROUP " + numtext(static_cast<long long>(acc.group)));
            grid.set(row, 3, trimBlanks(grossText));
            grid.set(row, 4, "  ");
            grid.set(row, 5, trimBlanks(netText));
            ++row;
        }
    }
    if (printer) pr.finish();
    return Status::success();
}

Status grpadjtotals(Workspace& ws, ReportOutput& out) {
    const std::int16_t n = ws.playercount();
    if (n < 1) return Status::success();
    out.produced = true;
    const ResultsSelection sel = ws.results();
    const bool callawayFormat = sel.CompetitionType == 2;
    const bool gross = sel.SortMethod == 1;
    const std::string words = std::string(callawayFormat ? " Callaway " : " Hidden Hole ") + "Group Total ";

    // The players' own figures first: the members' lines and totals read them.
    RankingList ranking;
    Status status = callawayFormat ? callaway(ws, ranking) : hiddenhole(ws, ranking);

    const Groups groups = readGroups(ws, n);
    auto shown = [callawayFormat](const PlayerRecord& p) { return shownFor(p, callawayFormat ? 2 : 5); };
    std::map<int, long long> totals;
    for (const auto& [g, all] : groups) {
        if (totals.size() == kAdjustedGroups) break;  // a group beyond the lists is left out
        const std::vector<const PlayerRecord*> members = qualifyingMembers(g, all);
        if (members.empty()) continue;
        // Summed in double precision: a damaged file's huge values must not overflow.
        double total = 0;
        for (const PlayerRecord* p : members)
            total += static_cast<double>(gross ? shown(*p).gross : shown(*p).net);
        totals[g] = roundedValue(total);
    }

    begin(ws, out, n, gross, words, "  ");
    const bool printer = out.target == OutputTarget::Printer;
    PrintedReport& pr = out.printed;
    ResultsGrid& grid = out.grid;
    const auto pagecheck = [&pr] { pr.pagecheck(kAdjustedPageLimit, kFirstHeadings); };

    int row = 0;
    for (const RankingEntry& e : rankGroups(totals)) {
        long long reduction = 0;
        for (const PlayerRecord& p : groups.at(e.record)) {
            if (callawayFormat) reduction += p.DoubleParReduction;
            if (printer)
                printMember(pr, p, p.HoleScores, shown(p), kAdjustedPageLimit, kFirstHeadings);
            else
                setMemberRow(grid, ++row, rtrimBlanks(nameText(p, 27)), shown(p));
        }
        const std::string total = fmtint(totals.at(e.record), 3);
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
            ++row;
        }
    }
    if (printer) pr.finish();
    return status;
}

}  // namespace teecard
