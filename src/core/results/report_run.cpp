/*
 * Builds the title line and caption and runs a report's shared steps. store writes the players
 * back, and filesOpen tells whether a failed store left the data files usable. begin opens the
 * output: on paper a bold title line and the row's headings, on screen a grid sized to the
 * players. finish closes the printed document.
 */
#include "core/results/report_run.hpp"

#include "core/data/conv.hpp"
#include "core/results/report_title.hpp"

namespace teecard {

std::string titleLine(const std::string& title, const ReportRow& row, const ReportWords& words,
                      const Date& date) {
    // The title and words are upper-cased together; lead and gap are not.
    return row.lead + upperCp1252(title + words.title) + row.gap + dateText10(date);
}

std::string captionText(Sort sort, const ReportWords& words) {
    return std::string(sort == Sort::Gross ? "Gross" : "Net") + words.caption;
}

Status ReportRun::store() { return players.store(ws); }

bool ReportRun::filesOpen() const { return ws.competitionOpen() && ws.settingsOpen() && ws.coursesOpen(); }

void ReportRun::begin() {
    // Set before either branch, so a report that reached begin counts as produced.
    out.produced = true;
    if (printer()) {
        PrintedReport& pr = out.printed;
        pr.bold(true);
        pr.text(titleLine(reptitle(ws.settings()), row, words, out.date));
        pr.endLine();
        pr.headings(row.paperHeadings);
    } else {
        // The grid is rebuilt for each run, sized to the player count, so earlier cells and the
        // caption are dropped.
        out.grid = ResultsGrid(players.count(), row.gridHeadings);
        out.grid.setCaption(captionText(sort, words));
    }
}

void ReportRun::finish() {
    if (printer()) out.printed.finish();
}

}  // namespace teecard
