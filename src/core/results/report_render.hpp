#pragma once
// Reports as text for the command line: the printed pages as plain text, and
// the display grid as tab-separated text, CSV and HTML. All UTF-8.

#include <string>

#include "core/results/report_output.hpp"

namespace teecard {

// Line k of a page is what was printed at unit k (so a page starts with
// three empty lines), without trailing blanks; a page ends at its last
// non-empty line and pages are separated by a line holding a form feed.
std::string printedText(const PrintedReport& report);

// The caption, then the heading row and every row up to the last one with a
// non-empty cell: cells verbatim, separated by a TAB.
std::string gridText(const ResultsGrid& grid);
// The heading row and the rows as above, cells trimmed, RFC 4180 quoting;
// the columns named plainly and uniquely (Gross place, Net place, Player,
// Gross, Handicap, Net; Gross hole and Net hole for skins).
std::string gridCsv(const ResultsGrid& grid);
// A standalone page: the title, the caption and the date as headings, the
// grid as a table under the columns' plain names; every text escaped.
std::string gridHtml(const ResultsGrid& grid, const std::string& title, const std::string& date);

}  // namespace teecard
