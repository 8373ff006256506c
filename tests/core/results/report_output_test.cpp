/*
 * Exercises the output side of a report. ResultsGrid is a six-column grid that a report fills cell
 * by cell with set. PrintedReport lays text on numbered units of pages, with tabs, bold runs and
 * continuation headings. The renderers turn either one into plain text, CSV or HTML. The printed
 * tests write items, end lines and break pages, then call finish before anything is rendered.
 */
#include <gtest/gtest.h>

#include "core/results/report_output.hpp"
#include "core/results/report_render.hpp"

using namespace teecard;

// Numbers are right-aligned in the width, a zero shows as blanks, and a value wider than the field
// is kept whole. Decimals show one place without a leading zero, and the exact halves 4.25 and
// 88.75 both land on the even tenth.
TEST(ReportFields, FmtintAndFmtdec) {
    struct Int {
        long long v;
        int w;
        const char* text;
    };
    for (const Int& c : {Int{7, 3, "  7"}, Int{0, 3, "   "}, Int{112, 3, "112"}, Int{5, 7, "      5"},
                         Int{-4, 3, " -4"}, Int{12345, 3, "12345"}})
        EXPECT_EQ(fmtint(c.v, c.w), c.text) << c.v;
    struct Dec {
        float v;
        int w;
        const char* text;
    };
    for (const Dec& c : {Dec{12.3f, 5, " 12.3"}, Dec{0.5f, 5, "   .5"}, Dec{0, 7, "       "},
                         Dec{4.25f, 5, "  4.2"}, Dec{88.75f, 7, "   88.8"}, Dec{-0.5f, 5, "  -.5"}})
        EXPECT_EQ(fmtdec(c.v, c.w), c.text) << c.v;
}

TEST(ResultsGrid, RowsOfferedForTheRecordsAndGrowOnDemand) {
    EXPECT_EQ(ResultsGrid(2).rows(), 12);
    EXPECT_EQ(ResultsGrid(3).rows(), 13);
    EXPECT_EQ(ResultsGrid(10).rows(), 41);
    ResultsGrid g(2);
    // Writing past the offered rows grows the grid to the row written, while a column outside the
    // six is ignored.
    g.set(20, 2, "X");
    g.set(3, 9, "ignored");
    EXPECT_EQ(g.rows(), 20);
    EXPECT_EQ(g.lastUsedRow(), 20);
    EXPECT_EQ(g.cell(20, 2), "X");
    EXPECT_EQ(g.cell(3, 9), "");
}

// A report may write an empty text into a used row: the last used row is
// still the last one holding any text.
TEST(ResultsGrid, LastUsedRowFollowsCellsWrittenEmpty) {
    ResultsGrid g(2);
    g.set(4, 1, "A");
    g.set(7, 2, "B");
    g.set(7, 3, "C");
    g.set(7, 2, "");
    EXPECT_EQ(g.lastUsedRow(), 7);
    g.set(7, 3, "");
    EXPECT_EQ(g.lastUsedRow(), 4);
    // An empty cell written past the last used row grows nothing that counts, so the last used row
    // stays 4.
    g.set(30, 0, "");
    EXPECT_EQ(g.lastUsedRow(), 4);
    // The CSV has the heading line, then every row from 1 to the last used one. An empty row is
    // five commas, and each line ends in CR LF.
    EXPECT_EQ(gridCsv(g),
              "Gross place,Net place,Player,Gross,Handicap,Net\r\n"
              ",,,,,\r\n,,,,,\r\n,,,,,\r\n,A,,,,\r\n");
    g.set(4, 1, "");
    EXPECT_EQ(g.lastUsedRow(), 0);
    EXPECT_EQ(gridCsv(g), "Gross place,Net place,Player,Gross,Handicap,Net\r\n");
}

TEST(PrintedReport, ItemsTabsNumbersAndBoldRuns) {
    PrintedReport pr;
    pr.bold(true);
    pr.text("AB");
    pr.bold(false);
    pr.tab(6);
    pr.tab(2);  // already past: nothing
    pr.number(13);
    pr.number(-2);
    pr.endLine();
    ASSERT_EQ(pr.pages()[0].lines.size(), 1u);
    const PrintedLine& l = pr.pages()[0].lines[0];
    // The first line of a page lands on unit 3, and the line end moves the position on to unit 4.
    EXPECT_EQ(l.unit, 3);
    EXPECT_EQ(l.text(), "AB    13 -2 ");
    EXPECT_EQ(l.runs[0], (PrintedRun{"AB", true}));
    EXPECT_EQ(pr.position(), 4);
}

// A page break repeats the headings; one that no line follows leaves no page.
TEST(PrintedReport, PagecheckContinuesWithHeadingsAndDropsAnEmptyLastPage) {
    PrintedReport pr;
    pr.headings({"H1", "H2"});
    // Lines are written until the position reaches unit 54, so the pagecheck with limit 54 breaks
    // the page. The new page opens with the continuation heading in bold at unit 3 and takes the
    // next line at unit 4.
    for (int i = 0; pr.position() < 54; ++i) {
        pr.text("line " + std::to_string(i));
        pr.endLine();
    }
    pr.pagecheck(54, {"C1"});
    pr.text("after");
    pr.endLine();
    pr.pagecheck(54, {"C1"});
    ASSERT_EQ(pr.pages().size(), 2u);
    EXPECT_EQ(pr.pages()[1].lines[0].text(), "C1");
    EXPECT_TRUE(pr.pages()[1].lines[0].runs[0].bold);
    EXPECT_EQ(pr.pages()[1].lines[1].unit, 4);
    // After blank lines run past the limit, the break at limit 4 opens a page that gets only a
    // blank line. Finish leaves the count at two and turns bold off.
    for (int i = 0; i < 60; ++i) pr.endLine();  // blank lines past the limit
    pr.pagecheck(4, {"C1"});
    pr.endLine();
    pr.finish();
    EXPECT_EQ(pr.pages().size(), 2u);
    EXPECT_FALSE(pr.isBold());
}

TEST(PrintedReport, PlainTextKeepsTheUnitsAndOverflowsWithoutHeadings) {
    PrintedReport pr;
    for (int i = 0; i < 58; ++i) {
        pr.text("x" + std::to_string(i) + "  ");
        pr.endLine();
    }
    pr.finish();
    const std::string text = printedText(pr);
    // Units 0 to 2 are empty, 3 to 59 hold lines 0 to 56, then a form feed
    // and line 57 at unit 3 of the next page.
    std::string expected = "\n\n\n";
    for (int i = 0; i < 57; ++i) expected += "x" + std::to_string(i) + "\n";
    expected += "\f\n\n\n\nx57\n";
    EXPECT_EQ(text, expected);
}

TEST(GridRenderers, TextCsvAndHtml) {
    ResultsGrid g(2);
    // Text keeps the caption as its first line, the short headings and the cell's leading blank.
    // CSV uses the long heading names, drops that blank, and quotes the field holding a comma with
    // its quotes doubled. HTML escapes &, <, >, ' and " in the club title, the caption and the
    // cells.
    g.setCaption("Gross Sort - <A>");
    g.set(1, 0, "1");
    g.set(1, 2, " O'NEIL, \"JR\"");
    g.set(3, 5, "70");
    EXPECT_EQ(gridText(g),
              "Gross Sort - <A>\nGR\tNT\tPLAYER\tGR\tHC\tNT\n1\t\t O'NEIL, "
              "\"JR\"\t\t\t\n\t\t\t\t\t\n\t\t\t\t\t70\n");
    EXPECT_EQ(gridCsv(g),
              "Gross place,Net place,Player,Gross,Handicap,Net\r\n1,,\"O'NEIL, "
              "\"\"JR\"\"\",,,\r\n,,,,,\r\n,,,,,70\r\n");
    const std::string html = gridHtml(g, "Hill & Dale", "12-13-2026");
    EXPECT_NE(html.find("<h1>Hill &amp; Dale</h1>"), std::string::npos);
    EXPECT_NE(html.find("<h2>Gross Sort - &lt;A&gt;</h2>"), std::string::npos);
    EXPECT_NE(html.find("<td> O&#39;NEIL, &quot;JR&quot;</td>"), std::string::npos);
    EXPECT_EQ(html.find("<script"), std::string::npos);
}

// A report with headings of its own (skins show the hole over both place
// columns): the text takes the grid's, the exports name the columns plainly.
TEST(GridRenderers, TheGridsOwnHeadings) {
    ResultsGrid g(1, {"Hl", "Hl", "PLAYER", "GR", "HC", "NT"});
    g.set(1, 0, "7");
    EXPECT_EQ(gridText(g), "\nHl\tHl\tPLAYER\tGR\tHC\tNT\n7\t\t\t\t\t\n");
    // 47 is the length of that heading line with its CR LF.
    EXPECT_EQ(gridCsv(g).substr(0, 47), "Gross hole,Net hole,Player,Gross,Handicap,Net\r\n");
    EXPECT_NE(gridHtml(g, "T", "D").find("<tr><th>Gross hole</th><th>Net hole</th><th>Player</th>"),
              std::string::npos);
    EXPECT_EQ(ResultsGrid(3).heading(0), "GR");
}
