/*
 * Renders report outputs as text. printedText lays each page's lines out by unit, with a form feed
 * between pages. gridText, gridCsv and gridHtml share the same grid walk: the heading row, then
 * rows 1 to lastUsedRow. They differ in heading names, cell treatment and separators, and every
 * cell passes through shownText.
 */
#include "core/results/report_render.hpp"

#include <algorithm>
#include <string_view>

#include "core/data/conv.hpp"

namespace teecard {

std::string printedText(const PrintedReport& report) {
    std::string out;
    bool first = true;
    for (const PrintedPage& page : report.pages()) {
        // The form feed line goes between pages, never before the first page.
        if (!first) out += "\f\n";
        first = false;
        int unit = 0;
        for (const PrintedLine& line : page.lines) {
            // Blank lines fill the units before this line, so the first line of a page at unit 3
            // is preceded by three empty lines.
            for (; unit < line.unit; ++unit) out += "\n";
            out += rtrimBlanks(shownText(line.text())) + "\n";
            unit = line.unit + 1;
        }
    }
    return out;
}

namespace {

// Spreadsheets and scripts key the columns of an export by name: plain and
// unique ones, where the grid repeats "GR" and "NT".
std::string exportHeading(const ResultsGrid& grid, int c) {
    static const char* const kPlain[ResultsGrid::kColumns] = {"Gross place", "Net place", "Player",
                                                              "Gross",       "Handicap",  "Net"};
    // Skins puts the hole where the stroke reports put the places.
    if (c < 2 && grid.heading(c) == "Hl") return c == 0 ? "Gross hole" : "Net hole";
    return kPlain[c];
}

template <class Cell, class Heading> std::string rows(const ResultsGrid& grid, Cell cell, Heading heading,
                                                      const std::string& sep, const std::string& end) {
    std::string out;
    auto row = [&](auto text) {
        // The separator goes before every cell but the first.
        for (int c = 0; c < ResultsGrid::kColumns; ++c) out += (c ? sep : "") + cell(text(c));
        out += end;
    };
    row(heading);
    const int last = grid.lastUsedRow();
    // Rows after lastUsedRow are not written, even when the grid offers more.
    for (int r = 1; r <= last; ++r) row([&](int c) { return shownText(grid.cell(r, c)); });
    return out;
}

// A number as a spreadsheet reads one: a sign, digits, a decimal fraction.
bool isNumber(const std::string& t) {
    const auto digits = [&t](std::size_t from, std::size_t to) {
        return to > from &&
               std::all_of(t.begin() + static_cast<long>(from), t.begin() + static_cast<long>(to),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    // It reads t[0] unchecked; its only caller passes non-empty text.
    const std::size_t start = t[0] == '-' || t[0] == '+' ? 1 : 0;
    const std::size_t dot = t.find('.', start);
    if (dot == std::string::npos) return digits(start, t.size());
    return digits(start, dot) && digits(dot + 1, t.size());
}

std::string csvCell(const std::string& text) {
    std::string t = trimBlanks(text);
    // A text that a spreadsheet would take for a formula is kept a text.
    if (!t.empty() && std::string_view("=+-@\t\r").find(t[0]) != std::string_view::npos && !isNumber(t))
        t.insert(0, 1, '\'');
    // Quoting is applied only when the cell holds a comma, a quote, CR or LF.
    if (t.find_first_of(",\"\r\n") == std::string::npos) return t;
    std::string q = "\"";
    // Quotes inside the text are doubled, as RFC 4180 requires.
    for (char ch : t) q += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return q + "\"";
}

std::string escaped(const std::string& text) {
    std::string out;
    for (char ch : text) {
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += ch;
        }
    }
    return out;
}

}  // namespace

std::string gridText(const ResultsGrid& grid) {
    return shownText(grid.caption()) + "\n" +
           rows(
               grid, [](const std::string& s) { return s; },
               [&grid](int c) { return shownText(grid.heading(c)); }, "\t", "\n");
}

std::string gridCsv(const ResultsGrid& grid) {
    return rows(
        grid, csvCell, [&grid](int c) { return exportHeading(grid, c); }, ",", "\r\n");
}

std::string gridHtml(const ResultsGrid& grid, const std::string& title, const std::string& date) {
    std::string out =
        "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + escaped(title) + "</title>\n" +
        "<style>table{border-collapse:collapse;font-family:monospace}th,td{border:1px solid #999;"
        "padding:2px 6px;text-align:left;white-space:pre}</style>\n</head>\n<body>\n<h1>" +
        escaped(title) + "</h1>\n<h2>" + escaped(shownText(grid.caption())) + "</h2>\n<h3>" + escaped(date) +
        "</h3>\n<table>\n<tr>";
    // The HTML header uses the plain export names, like CSV, not the grid's own headings.
    for (int c = 0; c < ResultsGrid::kColumns; ++c) out += "<th>" + escaped(exportHeading(grid, c)) + "</th>";
    out += "</tr>\n";
    const int last = grid.lastUsedRow();
    for (int r = 1; r <= last; ++r) {
        out += "<tr>";
        for (int c = 0; c < ResultsGrid::kColumns; ++c)
            out += "<td>" + escaped(rtrimBlanks(shownText(grid.cell(r, c)))) + "</td>";
        out += "</tr>\n";
    }
    return out + "</table>\n</body>\n</html>\n";
}

}  // namespace teecard
