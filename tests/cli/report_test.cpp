// report, run as a script would, over the demo league.

#include <gtest/gtest.h>

#include <QDate>

#include "support/cli_run.hpp"
#include "support/folder_files.hpp"
#include "support/temp_folder.hpp"

namespace {

struct Demo {
    TempFolder dir;
    Demo() { EXPECT_EQ(cliIn(dir.path(), {"demo"}).code, 0); }
    CliRun report(const QStringList& options) {
        return cliIn(dir.path(), QStringList{"report", "--competition", "league.rec"} + options);
    }
};

}  // namespace

TEST(CliReport, ScreenCsvHtmlAndPrintOfOneReport) {
    Demo demo;
    const CliRun screen = demo.report({"--format", "standard", "--sort", "net"});
    ASSERT_EQ(screen.code, 0) << screen.err;
    EXPECT_EQ(screen.out.substr(0, screen.out.find('\n', screen.out.find('\n') + 1) + 1),
              "Net Sort -  Standard  Individual\nGR\tNT\tPLAYER\tGR\tHC\tNT\n");
    EXPECT_NE(screen.out.find("\n\t1\t "), std::string::npos);

    const CliRun csv = demo.report({"--format=standard", "--sort=net", "--to=csv"});
    ASSERT_EQ(csv.code, 0) << csv.err;
    EXPECT_EQ(csv.out.substr(0, 49), "Gross place,Net place,Player,Gross,Handicap,Net\r\n");
    EXPECT_EQ(csv.out.substr(49, 3), ",1,");  // cells trimmed

    const CliRun html = demo.report({"--format", "standard", "--to", "html"});
    ASSERT_EQ(html.code, 0) << html.err;
    EXPECT_EQ(html.out.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(html.out.find("<th>Gross place</th><th>Net place</th><th>Player</th>"), std::string::npos);

    const CliRun print = demo.report({"--format", "standard", "--to", "print"});
    ASSERT_EQ(print.code, 0) << print.err;
    EXPECT_EQ(print.out.rfind("\n\n\n  TEECARD ~ PERSONAL EDITION STANDARD  INDIVIDUAL  ", 0), 0u);
    EXPECT_NE(print.out.find("AVERAGE STROKES PER HOLE - PLAYERS:"), std::string::npos);
}

// The screen leaves the files as they were; the printed gross report keeps
// its hole averages in the settings.
TEST(CliReport, WhatEachTargetWrites) {
    Demo demo;
    const FolderFiles before = folderFiles(demo.dir.path());
    ASSERT_EQ(demo.report({"--format", "standard"}).code, 0);
    EXPECT_EQ(folderFiles(demo.dir.path()), before);
    ASSERT_EQ(demo.report({"--format", "standard", "--to", "print"}).code, 0);
    const FolderFiles after = folderFiles(demo.dir.path());
    EXPECT_NE(after.at("Settings.fpl"), before.at("Settings.fpl"));
    EXPECT_EQ(after.at("LEAGUE.REC"), before.at("LEAGUE.REC"));
}

TEST(CliReport, RefusalsAndUsageErrors) {
    Demo demo;
    const FolderFiles before = folderFiles(demo.dir.path());
    struct Case {
        QStringList options;
        int code;
    };
    for (const Case& c : {Case{{"--format", "match", "--group", "totals"}, 1},
                          Case{{"--format", "match", "--group", "season"}, 1}, Case{{"--format", "golf"}, 2},
                          Case{{"--sort", "net"}, 2}, Case{{"--format", "standard", "--to", "pdf"}, 2},
                          Case{{"--format", "standard", "--to", "fax"}, 2}}) {
        const CliRun r = demo.report(c.options);
        EXPECT_EQ(r.code, c.code) << c.options.join(' ').toStdString() << ": " << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(r.err.empty());
    }
    EXPECT_EQ(folderFiles(demo.dir.path()), before);
}

TEST(CliReport, AFileWithoutRecordsGivesNothing) {
    Demo demo;
    ASSERT_EQ(cliIn(demo.dir.path(), {"new-competition", "EMPTY"}).code, 0);
    const CliRun r = cliIn(demo.dir.path(), {"report", "--competition", "EMPTY.REC", "--format", "standard"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
}

TEST(CliReport, OutputGoesToTheNamedFile) {
    Demo demo;
    TempFolder out;
    const auto path = out.path() / "results.csv";
    const CliRun r = demo.report({"--format", "standard", "--to", "csv", "--output", q(path)});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(fileBytes(path).substr(0, 49), "Gross place,Net place,Player,Gross,Handicap,Net\r\n");
    const CliRun bad =
        demo.report({"--format", "standard", "--to", "csv", "--output", q(out.path() / "no/such/x.csv")});
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find("x.csv"), std::string::npos);
}

TEST(CliReport, PdfOfThePrintedPages) {
    Demo demo;
    TempFolder out;
    const auto path = out.path() / "callaway.pdf";
    const CliRun r =
        demo.report({"--format", "callaway", "--sort", "net", "--to", "pdf", "--output", q(path)});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    const std::string pdf = fileBytes(path);
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
}

// The PDF is titled by the report's title line, with the club's own title,
// as the window names the document it prints.
TEST(CliReport, PdfTitledByTheTitleLine) {
    Demo demo;
    ASSERT_EQ(cliIn(demo.dir.path(), {"settings", "set", "title", "RIVERSIDE GOLF CLUB"}).code, 0);
    TempFolder out;
    const auto path = out.path() / "standard.pdf";
    const CliRun r =
        demo.report({"--format", "standard", "--group", "within", "--to", "pdf", "--output", q(path)});
    ASSERT_EQ(r.code, 0) << r.err;
    const QString title =
        "RIVERSIDE GOLF CLUB STANDARD IN GROUP " + QDate::currentDate().toString("MM-dd-yyyy");
    // The document information holds it in UTF-16, big-endian with its mark.
    std::string utf16 = "/Title (\xFE\xFF";
    for (QChar c : title) utf16 += {char(c.unicode() >> 8), char(c.unicode() & 0xFF)};
    EXPECT_NE(fileBytes(path).find(utf16 + ")"), std::string::npos);
}
