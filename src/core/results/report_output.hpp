#pragma once
// Where a report writes: the display screen's grid or the printed page. Both
// are plain data, so the reports never talk to a widget or a printer; the
// display screen, the printer back end and the command line render them.
// Texts are Windows-1252 bytes, as the records hold them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/conv.hpp"

namespace teecard {

enum class OutputTarget { Display, Printer };

// The headings of the grid's six columns; each report gives its own.
using GridHeadings = std::array<const char*, 6>;
// Those of the stroke reports: places, player, gross, handicap, net.
inline constexpr GridHeadings kStrokeHeadings{"GR", "NT", "PLAYER", "GR", "HC", "NT"};

// The display screen's six-column grid. Data rows are numbered from 1; the
// grid offers 12 of them, or 4 × n + 1 for n records when that is more, and
// grows when a report writes past its last row.
class ResultsGrid {
public:
    static constexpr int kColumns = 6;
    // Column widths and row heights in twips.
    static constexpr std::array<int, kColumns> kWidths{300, 300, 3380, 480, 380, 480};
    static constexpr int kHeadingHeight = 265;
    static constexpr int kRowHeight = 230;

    ResultsGrid() : ResultsGrid(0) {}
    // setgrid for a competition file of `records` records.
    explicit ResultsGrid(long long records, const GridHeadings& headings = kStrokeHeadings);

    const std::string& caption() const { return m_caption; }
    void setCaption(std::string caption) { m_caption = std::move(caption); }
    // Row 0: the heading of a column from 0 to 5.
    const std::string& heading(int column) const;

    // Data rows offered (row 0, the headings, not counted).
    int rows() const { return static_cast<int>(m_cells.size()); }
    // Writes one cell; row from 1, column 0 to 5. Out-of-range columns and
    // rows below 1 are ignored.
    void set(int row, int column, std::string text);
    // A cell no report wrote is empty.
    const std::string& cell(int row, int column) const;
    // The last row with a non-empty cell, 0 when none.
    int lastUsedRow() const { return m_lastUsed; }

private:
    bool rowEmpty(int row) const;

    std::string m_caption;
    std::array<std::string, kColumns> m_headings;
    std::vector<std::array<std::string, kColumns>> m_cells;
    // Kept as cells are written: the renderers ask for it on every row.
    int m_lastUsed = 0;
};

// One run of characters printed in the same weight, starting right after the
// previous run of its line.
struct PrintedRun {
    std::string text;
    bool bold = false;
    bool operator==(const PrintedRun&) const = default;
};

// A line of a page at its print position (units from the top of the page).
struct PrintedLine {
    int unit = 0;
    std::vector<PrintedRun> runs;
    bool heading = false;  // printed by a page break
    // The characters of the line, runs joined.
    std::string text() const;
};

struct PrintedPage {
    std::vector<PrintedLine> lines;
};

// The printed report: Courier pages of 60 units, one unit per line, the
// first line at unit 3. Items are added to the line being built; endLine
// prints it at the print position and moves on one unit.
class PrintedReport {
public:
    static constexpr int kUnits = 60;
    static constexpr int kFirstUnit = 3;
    static constexpr int kColumns = 78;

    PrintedReport();

    // prbold: the weight of the items that follow.
    void bold(bool on) { m_bold = on; }
    bool isBold() const { return m_bold; }
    // A text item.
    void text(std::string_view s);
    // Tab(n): blanks up to column n (from 1); nothing when already there or past.
    void tab(int column);
    // A number item: a blank for a sign that is not negative ("-" otherwise),
    // the digits and one blank.
    void number(long long n);
    // Ends the line being built and prints it; an empty line prints nothing
    // but still takes its unit.
    void endLine();
    // The print position, in units from the top of the page.
    int position() const { return m_position; }
    // The column the next item starts in (from 1).
    int column() const;

    // Prints heading lines in bold at the print position, then bold off.
    void headings(const std::vector<std::string>& lines);
    // pagecheck: once the print position has reached `limit`, a new page
    // starting at unit 3 with the given heading lines in bold; bold is off
    // afterwards.
    void pagecheck(int limit, const std::vector<std::string>& lines);
    // Starts a new page at unit 3.
    void newPage();
    // Ends the document: a page that holds only headings and empty lines is
    // dropped (a page break that no line followed prints nothing).
    void finish();

    const std::vector<PrintedPage>& pages() const { return m_pages; }

private:
    void put(std::string_view s);

    std::vector<PrintedPage> m_pages;
    PrintedLine m_line;
    int m_position = kFirstUnit;
    bool m_bold = false;
    bool m_headingLine = false;
};

// fmtint: right-aligned in `width` characters, 0 as blanks; a number wider
// than the field keeps all its digits.
std::string fmtint(long long value, int width);
// fmtdec: one decimal place ("#######.0", so .5 for a half), right-aligned in
// `width` characters, 0 as blanks.
std::string fmtdec(float value, int width);
// Whole-number text of a stored value as the reports show it: rounded half
// to even, NaN and infinities as 0.
long long roundedValue(double x);

// What a report produced: nothing (no records), the grid or the pages.
struct ReportOutput {
    OutputTarget target = OutputTarget::Display;
    Date date;  // the date title lines show
    bool produced = false;
    bool beep = false;  // the report ended at once with the system beep
    ResultsGrid grid;
    PrintedReport printed;
};

}  // namespace teecard
