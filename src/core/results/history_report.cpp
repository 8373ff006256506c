/*
 * Prints the scores editor's history report: a bold title line with the date, then for each chosen
 * player a bold handicap header, five lines of four rounds and, when statistics are allowed, four
 * headed rows of per-round counts. historyPrintout picks the records and skips players without
 * history. printPlayer lays out one player and calls pagecheck before each block, so a page break
 * falls between lines and no heading is repeated. All output goes to one PrintedReport, which is
 * finished even when a record read stops the loop.
 */
#include "core/results/history_report.hpp"

#include <array>
#include <string>

#include "core/data/workspace.hpp"
#include "core/results/report_title.hpp"

namespace teecard {

namespace {

constexpr int kPageLimit = 54;
// Twenty rounds per player: the history loop steps through them four at a time, giving five lines,
// and each statistic row prints all twenty values.
constexpr int kEntries = 20;
const std::string kIndent(5, ' ');

// No headings repeat on a new page: each block stands on its own.
void pagecheck(PrintedReport& pr) { pr.pagecheck(kPageLimit, {}); }

void boldLine(PrintedReport& pr, const std::string& text) {
    pr.bold(true);
    pr.text(text);
    pr.endLine();
    pr.bold(false);
}

void line(PrintedReport& pr, const std::string& text) {
    pr.text(text);
    pr.endLine();
}

std::string header(const PlayerRecord& p) {
    return kIndent + raw(p.Name) + "ESC:" + numtext(static_cast<long long>(p.EscLimit)) +
           "  GAMES:" + fmtint(p.Games, 3) + " HCINDEX: " + fmtdec(p.HcIndex, 4) +
           "   HCAP: " + fmtint(p.CourseHandicap, 2);
}

// Four rounds a line, newest first: date, then the differential.
std::string historyLine(const PlayerRecord& p, int first) {
    // Prints entries first to first+3, so first must be a multiple of four below kEntries; for
    // example, first 16 prints rounds 16 to 19, the oldest.
    std::string s = kIndent;
    for (int i = first; i < first + 4; ++i) {
        if (i > first) s += "  ";
        // A missed round (score 0) is no round: it prints as an empty entry,
        // not as the differential of a score of 0.
        const bool played = p.HistScores[std::size_t(i)] != 0;
        // An empty entry keeps the column layout: eight blanks stand for the date and a zero
        // differential is printed.
        s += (played ? raw(p.HistDates[std::size_t(i)]) : std::string(8, ' ')) + "  " +
             fmtdec(played ? p.HistDiffs[std::size_t(i)] : 0.0f, 4) + " ";
    }
    return s;
}

std::string statisticLine(const std::array<std::int16_t, kEntries>& values) {
    std::string s = kIndent;
    // Each value is formatted at width 3, one after another after the indent.
    for (std::int16_t v : values) s += fmtint(v, 3);
    return s + " ";
}

void printPlayer(PrintedReport& pr, const PlayerRecord& p, bool statistics) {
    pagecheck(pr);
    boldLine(pr, header(p));
    line(pr, " ");
    for (int first = 0; first < kEntries; first += 4) {
        pagecheck(pr);
        line(pr, historyLine(p, first));
    }
    if (statistics) {
        pr.endLine();
        // The sections refer to the player's arrays instead of copying them, so they are good only
        // while `p` is.
        const struct {
            const char* heading;
            const std::array<std::int16_t, kEntries>& values;
        } sections[] = {
            {"     FAIRWAYS HIT", p.HistFairways},
            {"     SAND SAVES", p.HistSandSaves},
            {"     GREENS IN REGULATION", p.HistGreens},
            {"     PUTTS", p.HistPutts},
        };
        for (const auto& section : sections) {
            pagecheck(pr);
            boldLine(pr, section.heading);
            pagecheck(pr);
            line(pr, statisticLine(section.values));
        }
    }
    pr.endLine();
}

}  // namespace

Status historyPrintout(Workspace& ws, int record, const Date& date, PrintedReport& out) {
    boldLine(out, kIndent + upperCp1252(reptitle(ws.settings())) + std::string(12, ' ') + dateText10(date));
    const bool statistics = statisticsAllowed(ws.settings());
    // A record of 0 or less selects every record from 1 to playercount; a positive record makes
    // the loop run once, over that record alone.
    const int first = record > 0 ? record : 1;
    const int last = record > 0 ? record : ws.playercount();
    Status status;
    for (int n = first; n <= last; ++n) {
        const Result<PlayerRecord> p = ws.playerRecord(n);
        // A failed read keeps its status and ends the loop; players already printed stay in the
        // output.
        if (!p) {
            status = p.status();
            break;
        }
        // The newest round's date tells whether there is any history.
        if (val(raw(p->HistDates[0])) == 0) {
            // A single requested record with no history ends the loop with nothing printed for it;
            // when every record is printed, that player is only skipped.
            if (record > 0) break;
            continue;
        }
        printPlayer(out, *p, statistics);
    }
    out.finish();
    return status;
}

}  // namespace teecard
