#pragma once
// A printed report made by hand, as a stroke-play report lays out its page:
// a bold title, bold headings, full 78-column lines with bold names, and a
// second page after a page break with its continuation headings.

#include <string>
#include <vector>

#include "core/results/report_output.hpp"

inline teecard::PrintedReport samplePrintedReport(int players = 60) {
    using teecard::PrintedReport;
    const std::vector<std::string> headings{
        "POS  NAME                        HC   1  2  3  4  5  6  7  8  9  OUT  TOT  NET",
        "---  --------------------------  --  -- -- -- -- -- -- -- -- --  ---  ---  ---"};
    PrintedReport r;
    r.bold(true);
    r.text("PINE VALLEY GOLF CLUB ~ INDIVIDUAL STROKE PLAY");
    r.tab(69);
    r.text("12-13-2026");
    r.endLine();
    r.headings(headings);
    for (int i = 1; i <= players; ++i) {
        r.text(teecard::fmtint(i, 3));
        r.tab(6);
        r.bold(true);
        r.text("PLAYER NUMBER " + std::to_string(i) + (i % 3 == 0 ? " \xC9LODIE" : ""));  // É in Windows-1252
        r.bold(false);
        r.tab(34);
        r.text(teecard::fmtint(i % 18, 2));
        r.tab(37);
        for (int h = 1; h <= 9; ++h) r.text(teecard::fmtint(3 + (i + h) % 4, 2) + " ");
        r.tab(66);
        r.text(teecard::fmtint(38 + i % 7, 3));
        r.tab(71);
        r.text(teecard::fmtint(76 + i % 9, 3));
        r.tab(76);
        r.text(teecard::fmtint(70 + i % 5, 3));
        r.endLine();
        r.pagecheck(54, headings);
    }
    r.endLine();
    r.text(std::string("1234567890123456789012345678901234567890123456789012345678901234567890") +
           "12345678");
    r.endLine();
    r.finish();
    return r;
}
