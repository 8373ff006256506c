/*
 * Holds the plain-data outputs of a report. ResultsGrid stores its rows in a vector that grows
 * when a report writes past the end, and it tracks the last non-empty row as cells change.
 * PrintedReport builds the current line as runs of one weight. endLine stores that line at the
 * print position, and a break starts a page at unit 3. finish later drops pages that carry only
 * headings. fmtint, fmtdec and roundedValue turn numbers into the fixed-width texts the reports
 * print.
 */
#include "core/results/report_output.hpp"

#include <algorithm>
#include <cmath>

namespace teecard {

namespace {
const std::string kEmpty;
}

// setgrid: 12 data rows, or one more for each of rows 12 to 4 × n.
ResultsGrid::ResultsGrid(long long records, const GridHeadings& headings) {
    for (int c = 0; c < kColumns; ++c) m_headings[std::size_t(c)] = headings[std::size_t(c)];
    long long rows = 12;
    // For example, 2 records give 12 rows (8 < 12), while 3 records give 13 (12 ≥ 12, so 4 × 3 +
    // 1).
    if (records > 0 && 4 * records >= 12) rows = 4 * records + 1;
    m_cells.resize(static_cast<std::size_t>(rows));
}

void ResultsGrid::set(int row, int column, std::string text) {
    if (row < 1 || column < 0 || column >= kColumns) return;
    // Writing past the last row grows the grid up to that row.
    if (static_cast<std::size_t>(row) > m_cells.size()) m_cells.resize(static_cast<std::size_t>(row));
    std::string& cell = m_cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)];
    cell = std::move(text);
    // When the last used row is cleared, the scan goes back to the nearest row that still has
    // text, or to 0.
    if (!cell.empty())
        m_lastUsed = std::max(m_lastUsed, row);
    else if (row == m_lastUsed)
        while (m_lastUsed > 0 && rowEmpty(m_lastUsed)) --m_lastUsed;
}

bool ResultsGrid::rowEmpty(int row) const {
    const auto& cells = m_cells[static_cast<std::size_t>(row - 1)];
    return std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); });
}

const std::string& ResultsGrid::heading(int column) const {
    // Out-of-range reads return a static empty string, so the reference stays valid.
    if (column < 0 || column >= kColumns) return kEmpty;
    return m_headings[static_cast<std::size_t>(column)];
}

const std::string& ResultsGrid::cell(int row, int column) const {
    if (row < 1 || static_cast<std::size_t>(row) > m_cells.size() || column < 0 || column >= kColumns)
        return kEmpty;
    return m_cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)];
}

std::string PrintedLine::text() const {
    std::string s;
    for (const PrintedRun& r : runs) s += r.text;
    return s;
}

PrintedReport::PrintedReport() { m_pages.emplace_back(); }

void PrintedReport::put(std::string_view s) {
    if (s.empty()) return;
    // Text of the same weight joins the previous run, so a line has one run per change of weight.
    if (!m_line.runs.empty() && m_line.runs.back().bold == m_bold)
        m_line.runs.back().text += s;
    else
        m_line.runs.push_back({std::string(s), m_bold});
}

void PrintedReport::text(std::string_view s) { put(s); }

int PrintedReport::column() const {
    std::size_t n = 0;
    for (const PrintedRun& r : m_line.runs) n += r.text.size();
    // Columns count from 1: an empty line is at column 1.
    return static_cast<int>(n) + 1;
}

void PrintedReport::tab(int n) {
    const int c = column();
    // For example, at column 1, tab(11) adds 10 blanks; at column 11 or beyond it adds nothing.
    if (c < n) put(std::string(static_cast<std::size_t>(n - c), ' '));
}

// For example, -5 prints as "-5 " and 5 as " 5 ".
void PrintedReport::number(long long n) { put((n < 0 ? "-" : " ") + std::to_string(n < 0 ? -n : n) + " "); }

void PrintedReport::endLine() {
    // The printer's own overflow: a line that would fall off the page goes
    // to the top of a new one, without headings.
    if (m_position >= kUnits) newPage();
    // The line is placed after any break, so its unit is on the page it lands on.
    m_line.unit = m_position;
    m_line.heading = m_headingLine;
    // An empty line is not stored, but the position still moves on one unit.
    if (!m_line.runs.empty()) m_pages.back().lines.push_back(std::move(m_line));
    m_line = PrintedLine{};
    ++m_position;
}

void PrintedReport::headings(const std::vector<std::string>& lines) {
    // headings sets bold and the heading flag itself and clears both afterwards, so bold is off
    // after it whatever it was before.
    m_bold = true;
    m_headingLine = true;
    for (const std::string& l : lines) {
        text(l);
        endLine();
    }
    m_headingLine = false;
    m_bold = false;
}

void PrintedReport::pagecheck(int limit, const std::vector<std::string>& lines) {
    // Below the limit nothing happens; at or past it a new page starts with the heading lines.
    if (m_position < limit) return;
    newPage();
    headings(lines);
}

void PrintedReport::newPage() {
    m_pages.emplace_back();
    m_position = kFirstUnit;
}

// A line still being built is ended first so it is not lost.
void PrintedReport::finish() {
    if (!m_line.runs.empty()) endLine();
    auto onlyHeadings = [](const PrintedPage& p) {
        return std::all_of(p.lines.begin(), p.lines.end(), [](const PrintedLine& l) { return l.heading; });
    };
    // The first page always stays: it carries the title.
    if (m_pages.size() > 1)
        m_pages.erase(std::remove_if(m_pages.begin() + 1, m_pages.end(), onlyHeadings), m_pages.end());
}

std::string fmtint(long long value, int width) {
    // For example, fmtint(0, 3) gives "   " and fmtint(7, 3) gives "  7".
    if (value == 0) return std::string(static_cast<std::size_t>(std::max(width, 0)), ' ');
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) >= width) return digits;
    return std::string(static_cast<std::size_t>(width) - digits.size(), ' ') + digits;
}

std::string fmtdec(float value, int width) {
    // A damaged file may hold any float; past this the tenths do not matter.
    const double v = std::clamp(finiteOr0(static_cast<double>(value)), -9e16, 9e16);
    if (v == 0) return std::string(static_cast<std::size_t>(std::max(width, 0)), ' ');
    // Half to even on tenths: 2.25 becomes 22.5 tenths, which rounds to 22, so the text is "2.2".
    const long long tenths = static_cast<long long>(roundHalfEven(v * 10));
    const long long whole = (tenths < 0 ? -tenths : tenths) / 10;
    std::string s = tenths < 0 ? "-" : "";
    // A zero whole part is left out, so 0.5 shows as ".5".
    if (whole > 0) s += std::to_string(whole);
    s += "." + std::to_string((tenths < 0 ? -tenths : tenths) % 10);
    if (static_cast<int>(s.size()) >= width) return s;
    return std::string(static_cast<std::size_t>(width) - s.size(), ' ') + s;
}

long long roundedValue(double x) {
    const double r = roundHalfEven(finiteOr0(x));
    // Clamped to ±9e15 so that the conversion to long long stays in range.
    if (r > 9e15) return 9'000'000'000'000'000LL;
    if (r < -9e15) return -9'000'000'000'000'000LL;
    return static_cast<long long>(r);
}

}  // namespace teecard
