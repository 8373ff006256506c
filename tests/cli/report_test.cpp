// report, run as a script would, over the demo league.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDate>
#include <filesystem>

#include "support/cli_run.hpp"
#include "support/folder_files.hpp"
#include "support/record_bytes.hpp"
#include "support/temp_folder.hpp"

namespace fs = std::filesystem;

namespace {

// Each Demo runs the demo command into its own temporary folder. report runs over its league,
// named in lower case, with the given options appended.
struct Demo {
    TempFolder dir;
    Demo() { EXPECT_EQ(cliIn(dir.path(), {"demo"}).code, 0); }
    CliRun report(const QStringList& options) {
        return cliIn(dir.path(), QStringList{"report", "--competition", "league.rec"} + options);
    }
};

// The demo league with a skins wager shared by carry-over, so that every
// one of these reports has figures to store.
struct StakedDemo : Demo {
    // Sets a skins wager of 120 shared by the carry scheme, so the skins report has money to
    // store.
    StakedDemo() {
        EXPECT_EQ(cliIn(dir.path(), {"settings", "set", "skins-wager", "120", "skins-scheme", "carry"}).code,
                  0);
    }
};

// Option sets for the three reports that store figures in the competition file, shared by the
// tests below.
const QStringList kSkins{"--format", "skins", "--group", "within", "--sort", "net"};
const QStringList kQuota{"--format", "quota", "--group", "totals"};
const QStringList kMatch{"--format", "match", "--sort", "net"};

}  // namespace

TEST(CliReport, ScreenCsvHtmlAndPrintOfOneReport) {
    Demo demo;
    // A screen report's first two lines are a caption and a tab-separated heading row. A data row
    // follows with an empty gross place cell, net place 1 and a player cell that starts with a
    // space.
    const CliRun screen = demo.report({"--format", "standard", "--sort", "net"});
    ASSERT_EQ(screen.code, 0) << screen.err;
    EXPECT_EQ(screen.out.substr(0, screen.out.find('\n', screen.out.find('\n') + 1) + 1),
              "Net Sort -  Standard  Individual\nGR\tNT\tPLAYER\tGR\tHC\tNT\n");
    EXPECT_NE(screen.out.find("\n\t1\t "), std::string::npos);

    const CliRun csv = demo.report({"--format=standard", "--sort=net", "--to=csv"});
    ASSERT_EQ(csv.code, 0) << csv.err;
    // The CSV heading is 49 bytes with its CRLF. The first data row then starts ,1, because cells
    // are trimmed and the gross place is empty.
    EXPECT_EQ(csv.out.substr(0, 49), "Gross place,Net place,Player,Gross,Handicap,Net\r\n");
    EXPECT_EQ(csv.out.substr(49, 3), ",1,");  // cells trimmed

    const CliRun html = demo.report({"--format", "standard", "--to", "html"});
    ASSERT_EQ(html.code, 0) << html.err;
    // rfind from position 0 can only match at the start, so this checks a prefix.
    EXPECT_EQ(html.out.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(html.out.find("<th>Gross place</th><th>Net place</th><th>Player</th>"), std::string::npos);

    const CliRun print = demo.report({"--format", "standard", "--to", "print"});
    ASSERT_EQ(print.code, 0) << print.err;
    // The printed form begins with three line breaks ahead of its title line.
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
    // A print run changes Settings.fpl, where the hole averages are kept, but not the league file.
    EXPECT_NE(after.at("Settings.fpl"), before.at("Settings.fpl"));
    EXPECT_EQ(after.at("LEAGUE.REC"), before.at("LEAGUE.REC"));
}

TEST(CliReport, RefusalsAndUsageErrors) {
    Demo demo;
    const FolderFiles before = folderFiles(demo.dir.path());
    struct Case {
        QStringList options;
        int code;
        const char* says = "";
    };
    // The exit-1 cases are format and group pairs that have no report. The rest are usage errors
    // with exit 2: an unknown format, --sort without --format, pdf with no --output, and an
    // unknown target. Usage cases check only that stderr is not empty, since the empty expected
    // text is found in any message.
    for (const Case& c : {Case{{"--format", "match", "--group", "totals"}, 1, "No report for match"},
                          Case{{"--format", "match", "--group", "season", "--to", "print"}, 1, "No report"},
                          Case{{"--format", "golf"}, 2}, Case{{"--sort", "net"}, 2},
                          Case{{"--format", "standard", "--to", "pdf"}, 2},
                          Case{{"--format", "standard", "--to", "fax"}, 2}}) {
        const CliRun r = demo.report(c.options);
        EXPECT_EQ(r.code, c.code) << c.options.join(' ').toStdString() << ": " << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(r.err.empty());
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    EXPECT_EQ(folderFiles(demo.dir.path()), before);
}

// Hidden Hole without hidden holes (the demo's settings) warns on stderr and
// still reports, for every group method; with one set it says nothing.
TEST(CliReport, HiddenHoleWithoutHiddenHolesWarnsAndRuns) {
    Demo demo;
    // The demo sets no hidden holes, so every group method prints the warning and still renders.
    for (const char* group : {"individual", "totals", "within", "season"}) {
        const CliRun r = demo.report({"--format", "hidden", "--group", group});
        EXPECT_EQ(r.code, 0) << group;
        EXPECT_EQ(r.err, "No Hidden Holes Set: Setup > Default Settings\n") << group;
        EXPECT_NE(r.out.find("Hidden Hole"), std::string::npos) << group << ": " << r.out;
    }
    // Setting a single hidden hole, 16 in the sixth place, silences the warning.
    ASSERT_EQ(cliIn(demo.dir.path(), {"settings", "set", "hidden-holes", "0,0,0,0,0,16"}).code, 0);
    const CliRun r = demo.report({"--format", "hidden"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("Hidden Hole"), std::string::npos);
}

// Two 74s, the first in the file finishing 5-5 and the second 3-3, typed in
// as cards: the better finish places first, with the shown totals whole.
TEST(CliReport, TiesGoToTheBetterFinish) {
    // Both cards total 74: sixteen 4s plus 5 and 5, and 8 plus fifteen 4s plus 3 and 3. With equal
    // indexes the handicaps match too. Gross and net sorts alike must put THREES FINISH ahead,
    // though it comes second in the file.
    TempFolder dir;
    const QStringList steps[] = {
        {"course", "add", "--name", "hill", "--pars", "4,4,3,5,4,4,3,4,5,4,3,4,5,4,4,3,4,5", "--hcp-holes",
         "7,3,17,1,11,5,15,9,13,8,18,2,12,6,16,4,14,10", "--front", "35.6/120", "--back", "35.7/125"},
        {"new-competition", "TIE"},
        {"player", "add", "--competition", "TIE.REC", "--name", "FIVES FINISH", "--index", "8.0"},
        {"player", "add", "--competition", "TIE.REC", "--name", "THREES FINISH", "--index", "8.0"},
        {"attach", "--competition", "TIE.REC", "--course", "1"},
        {"score", "--competition", "TIE.REC", "--record", "1", "--holes",
         "4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,5,5"},
        {"score", "--competition", "TIE.REC", "--record", "2", "--holes",
         "8,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,3,3"},
    };
    for (const QStringList& step : steps)
        ASSERT_EQ(cliIn(dir.path(), step).code, 0) << step.join(' ').toStdString();
    for (const char* sort : {"gross", "net"}) {
        const CliRun r =
            cliIn(dir.path(), {"report", "--competition", "TIE.REC", "--format", "standard", "--sort", sort});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.out.find(" THREES FINISH"), std::string::npos) << r.out;
        EXPECT_LT(r.out.find(" THREES FINISH"), r.out.find(" FIVES FINISH")) << sort << "\n" << r.out;
        EXPECT_NE(r.out.find("\t74\t"), std::string::npos) << r.out;
    }
}

// The season table to every target: the standard one writes nothing,
// Callaway stores the round's figures first, the same whatever the target
// (the demo's past rounds were closed without them, so it lists nobody).
TEST(CliReport, TheSeasonToEveryTarget) {
    // Each target runs in a fresh copy of the demo folder, and the PDF goes to a separate folder.
    // All five targets must leave the same files, the league file changes only for Callaway, and
    // the settings never change.
    Demo demo;
    const FolderFiles before = folderFiles(demo.dir.path());
    for (const char* format : {"standard", "callaway"}) {
        const std::string type = std::string(format) == "standard" ? "STANDARD" : "CALLAWAY";
        const std::string caption = std::string(format) == "standard" ? "Standard" : "Callaway";
        const std::pair<const char*, std::string> targets[] = {
            {"screen", "Gross Sort -  " + caption + " Totals  Season \nGR\tNT\tPLAYER\tGR\tHC\tNT\n"},
            {"print", "\n\n\n  TEECARD ~ PERSONAL EDITION " + type + " TOTALS  SEASON   "},
            {"csv", "Gross place,Net place,Player,Gross,Handicap,Net\r\n"},
            {"html", "<!DOCTYPE html>"},
            {"pdf", "%PDF"}};
        FolderFiles first;
        for (const auto& [to, starts] : targets) {
            const std::string what = std::string(format) + " --to " + to;
            TempFolder dir, out;
            fs::copy(demo.dir.path(), dir.path(), fs::copy_options::recursive);
            QStringList args{"report",  "--competition", "LEAGUE.REC", "--format", format,
                             "--group", "season",        "--to",       to};
            if (std::string(to) == "pdf") args << "--output" << q(out.path() / "season.pdf");
            const CliRun r = cliIn(dir.path(), args);
            ASSERT_EQ(r.code, 0) << what << ": " << r.err;
            EXPECT_EQ(r.err, "") << what;
            // The PDF is read from its file; every other target from stdout.
            const std::string text = std::string(to) == "pdf" ? fileBytes(out.path() / "season.pdf") : r.out;
            EXPECT_EQ(text.rfind(starts, 0), 0u) << what << ": " << text.substr(0, 80);
            const FolderFiles after = folderFiles(dir.path());
            if (first.empty()) first = after;
            EXPECT_TRUE(after == first) << what << ":" << differences(after, first);
            EXPECT_EQ(after.at("LEAGUE.REC") == before.at("LEAGUE.REC"), std::string(format) == "standard")
                << what;
            EXPECT_EQ(after.at("Settings.fpl"), before.at("Settings.fpl")) << what;
        }
    }
    // Every player of the demo has played some of its past rounds.
    const std::string screen = demo.report({"--format", "standard", "--group", "season"}).out;
    // A twelfth gross place in the season table shows the last of the demo's twelve players is
    // listed.
    EXPECT_NE(screen.find("\n12\t\t "), std::string::npos) << screen;
}

// A competition with no records reports nothing and still exits 0.
TEST(CliReport, AFileWithoutRecordsGivesNothing) {
    Demo demo;
    ASSERT_EQ(cliIn(demo.dir.path(), {"new-competition", "EMPTY"}).code, 0);
    const CliRun r = cliIn(demo.dir.path(), {"report", "--competition", "EMPTY.REC", "--format", "standard"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
}

// With --output the CSV goes to the file and stdout stays empty. A path into a folder that does
// not exist exits 1, and the message names the file.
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

// The Callaway printout fits one page: /Count 1 in the PDF's page tree.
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
    // The expected title is the club title, the format and group words, and today's date as
    // MM-dd-yyyy. The PDF stores it in UTF-16 big-endian after the FE FF byte order mark, so each
    // character is split into its high and low byte.
    const QString title =
        "RIVERSIDE GOLF CLUB STANDARD IN GROUP " + QDate::currentDate().toString("MM-dd-yyyy");
    // The document information holds it in UTF-16, big-endian with its mark.
    std::string utf16 = "/Title (\xFE\xFF";
    for (QChar c : title) utf16 += {char(c.unicode() >> 8), char(c.unicode() & 0xFF)};
    EXPECT_NE(fileBytes(path).find(utf16 + ")"), std::string::npos);
}

namespace {

// The grid rows of a screen report, caption and heading row left out.
std::vector<std::vector<std::string>> gridRows(const std::string& screen) {
    // Splits each newline-ended line at tabs, skipping the first two lines. A tab past the line's
    // end counts as the end, empty cells are kept, and text after the last newline is dropped. For
    // example, a, tab, tab, b gives the cells a, empty and b.
    std::vector<std::vector<std::string>> rows;
    std::size_t line = 0;
    for (std::size_t at = 0, end; (end = screen.find('\n', at)) != std::string::npos; at = end + 1) {
        if (line++ < 2) continue;
        std::vector<std::string>& row = rows.emplace_back();
        for (std::size_t cell = at, tab;; cell = tab + 1) {
            tab = screen.find('\t', cell);
            if (tab == std::string::npos || tab > end) tab = end;
            row.push_back(screen.substr(cell, tab - cell));
            if (tab == end) break;
        }
    }
    return rows;
}

// Strips spaces only, from both ends; a text of spaces alone gives the empty string.
std::string trimmedText(const std::string& s) {
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The player record named `name`, from the competition file's bytes.
teecard::PlayerRecord playerNamed(const std::string& league, const std::string& name) {
    // Searches the file's records in order by trimmed name. When none matches, it records a
    // failure and returns an empty record, so the calling test goes on.
    for (const teecard::PlayerRecord& p : recordsIn<teecard::PlayerRecord>(league))
        if (teecard::trimmed(p.Name) == name) return p;
    ADD_FAILURE() << "no player " << name;
    return {};
}

}  // namespace

// Whatever the target, each of these reports stores its figures (and only
// in the competition file) the same way.
TEST(CliReport, SkinsQuotaAndMatchStoreTheSameFiguresWhateverTheTarget) {
    // Each report runs to all five targets, each in a fresh copy. The first run must change
    // LEAGUE.REC and leave the settings and courses alone. Every later target must leave exactly
    // the same files as the first.
    StakedDemo demo;
    const FolderFiles before = folderFiles(demo.dir.path());
    const std::pair<const char*, const char*> targets[] = {{"screen", ""},
                                                           {"print", "\n\n\n  TEECARD"},
                                                           {"csv", ""},
                                                           {"html", "<!DOCTYPE html>"},
                                                           {"pdf", "%PDF"}};
    for (const QStringList& report : {kSkins, kQuota, kMatch}) {
        FolderFiles first;
        for (const auto& [to, starts] : targets) {
            const std::string what = report.join(' ').toStdString() + " --to " + to;
            TempFolder dir, out;
            fs::copy(demo.dir.path(), dir.path(), fs::copy_options::recursive);
            QStringList args = QStringList{"report", "--competition", "LEAGUE.REC", "--to", to} + report;
            if (std::string(to) == "pdf") args << "--output" << q(out.path() / "report.pdf");
            const CliRun r = cliIn(dir.path(), args);
            ASSERT_EQ(r.code, 0) << what << ": " << r.err;
            EXPECT_EQ(r.err, "") << what;
            const std::string text = std::string(to) == "pdf" ? fileBytes(out.path() / "report.pdf") : r.out;
            // Screen and CSV are checked with an empty prefix, which any text starts with, so only
            // the size check applies to them.
            EXPECT_GT(text.size(), 100u) << what;
            EXPECT_EQ(text.rfind(starts, 0), 0u) << what;
            const FolderFiles after = folderFiles(dir.path());
            if (first.empty()) {
                first = after;
                EXPECT_NE(after.at("LEAGUE.REC"), before.at("LEAGUE.REC")) << what;
                EXPECT_EQ(after.at("Settings.fpl"), before.at("Settings.fpl")) << what;
                EXPECT_EQ(after.at("Courses.fpl"), before.at("Courses.fpl")) << what;
            }
            EXPECT_TRUE(after == first) << what << ":" << differences(after, first);
        }
    }
}

// What the screen shows is what was stored: each group's skins share its
// wager, each listed player his points or holes won.
TEST(CliReport, SkinsQuotaAndMatchShowWhatTheyStore) {
    StakedDemo demo;
    const auto league = [&] { return fileBytes(demo.dir.path() / "LEAGUE.REC"); };
    const auto heading = [](const std::string& screen) {
        return screen.substr(0, screen.find('\n', screen.find('\n') + 1) + 1);
    };

    const CliRun skins = demo.report(kSkins);
    ASSERT_EQ(skins.code, 0) << skins.err;
    EXPECT_EQ(heading(skins.out), "Net Skins Competition  In Group\nHl\tHl\tPLAYER\tGR\tHC\tNT\n");
    int skinRows = 0, summaries = 0;
    // Rows with a hole in column 1 are skins. Rows with only column 2 are summaries of name, three
    // spaces, winnings. They are split at the last such gap and checked against SkinsWon to half a
    // cent.
    for (const std::vector<std::string>& row : gridRows(skins.out)) {
        ASSERT_EQ(row.size(), 6u);
        if (!row[1].empty()) {
            ++skinRows;
        } else if (!row[2].empty()) {
            // A summary row: " NAME   winnings".
            const std::size_t gap = row[2].rfind("   ");
            const teecard::PlayerRecord p = playerNamed(league(), trimmedText(row[2].substr(0, gap)));
            EXPECT_NEAR(p.SkinsWon, std::stod(row[2].substr(gap + 3)), 0.005) << row[2];
            ++summaries;
        }
    }
    // Every player with winnings must have exactly one summary row. Winnings over all players come
    // to 120 for each of the three groups, 360 in all.
    double won = 0;
    int winners = 0;
    for (const teecard::PlayerRecord& p : recordsIn<teecard::PlayerRecord>(league())) {
        won += p.SkinsWon;
        winners += p.SkinsWon > 0;
    }
    EXPECT_EQ(summaries, winners);
    // The three groups play for the whole wager each, paid out to the cent.
    EXPECT_GT(skinRows, 0);
    EXPECT_NEAR(won, 3 * 120, 0.0001);

    const CliRun quota = demo.report(kQuota);
    ASSERT_EQ(quota.code, 0) << quota.err;
    EXPECT_EQ(heading(quota.out), "Gross Sort - Quota Points  Group Total \nGR\tNT\tPLAYER\tGR\tHC\tNT\n");
    // Each SUMMARY GROUP row's gross must equal the sum of its member rows since the previous
    // summary. Each member's figure must equal the stored QuotaPointsGross. The demo gives three
    // groups and twelve players.
    int members = 0, groups = 0;
    long total = 0;
    for (const std::vector<std::string>& row : gridRows(quota.out)) {
        ASSERT_EQ(row.size(), 6u);
        if (row[2].starts_with("SUMMARY GROUP ")) {
            EXPECT_EQ(std::stol(row[3]), total) << row[2];
            total = 0;
            ++groups;
        } else if (!row[2].empty()) {
            EXPECT_EQ(playerNamed(league(), trimmedText(row[2])).QuotaPointsGross, std::stoi(row[3]))
                << row[2];
            total += std::stol(row[3]);
            ++members;
        }
    }
    EXPECT_EQ(groups, 3);
    EXPECT_EQ(members, 12);

    const CliRun match = demo.report(kMatch);
    ASSERT_EQ(match.code, 0) << match.err;
    EXPECT_EQ(heading(match.out), "Net Match Play  Individual \nGR\tNT\tPLAYER\tGR\tHC\tNT\n");
    // last starts far above any count of holes, so the first row passes the ordering check. Places
    // must run 1, 2, 3 in order, and holes won must never rise down the table and must match
    // MatchWonNet. The rows must be exactly the in-play players who won at least one hole.
    int place = 0, last = 1 << 20, holders = 0;
    for (const std::vector<std::string>& row : gridRows(match.out)) {
        ASSERT_EQ(row.size(), 6u);
        EXPECT_EQ(row[1], std::to_string(++place));
        const int holes = std::stoi(row[5]);
        EXPECT_EQ(playerNamed(league(), trimmedText(row[2])).MatchWonNet, holes) << row[2];
        EXPECT_LE(holes, last) << row[2];
        last = holes;
    }
    for (const teecard::PlayerRecord& p : recordsIn<teecard::PlayerRecord>(league()))
        holders += p.InPlay == 'Y' && p.MatchWonNet >= 1;
    EXPECT_EQ(place, holders);
    EXPECT_GE(place, 2);
}

// A run that finds every figure already stored rewrites nothing.
TEST(CliReport, SkinsQuotaAndMatchRunAgainWriteNothing) {
    StakedDemo demo;
    const fs::path league = demo.dir.path() / "LEAGUE.REC";
    for (const QStringList& report : {kSkins, kQuota, kMatch}) {
        const std::string what = report.join(' ').toStdString();
        ASSERT_EQ(demo.report(report).code, 0) << what;
        // After the first run has stored the figures, a second run to print must keep the league
        // file's inode, its modification time to the nanosecond, and its bytes. This rules out a
        // rewrite, even with the same content, or a replace by rename.
        struct stat first {};
        ASSERT_EQ(::stat(league.c_str(), &first), 0);
        const std::string bytes = fileBytes(league);
        const CliRun again = demo.report(report + QStringList{"--to", "print"});
        ASSERT_EQ(again.code, 0) << what << ": " << again.err;
        struct stat second {};
        ASSERT_EQ(::stat(league.c_str(), &second), 0);
        EXPECT_EQ(second.st_ino, first.st_ino) << what;
        EXPECT_EQ(second.st_mtim.tv_sec, first.st_mtim.tv_sec) << what;
        EXPECT_EQ(second.st_mtim.tv_nsec, first.st_mtim.tv_nsec) << what;
        EXPECT_EQ(fileBytes(league), bytes) << what;
    }
}

namespace {

// Eighteen holes of `total` strokes (72 to 108): fours and a stroke more on
// each hole, the first holes first, until the total is reached.
QString holesOf(int total) {
    // Spreads the strokes over 72 evenly. Total 80 leaves 8 over, so holes 1 to 8 take 5 and the
    // rest 4. Total 100 leaves 28, one on every hole and ten more, so holes 1 to 10 take 6 and the
    // rest 5.
    QStringList holes;
    for (int h = 0; h < 18; ++h)
        holes << QString::number(4 + (total - 72) / 18 + (h < (total - 72) % 18 ? 1 : 0));
    return holes.join(',');
}

// Column 2 (the player or summary text) of every row that has one.
std::vector<std::string> playerColumn(const std::string& screen) {
    // Each entry joins the trimmed column 2 text with columns 3 and 5, the gross and net cells, by
    // bars.
    std::vector<std::string> out;
    for (const std::vector<std::string>& row : gridRows(screen))
        if (row.size() > 2 && !row[2].empty())
            out.push_back(trimmedText(row[2]) + "|" + row[3] + "|" + row[5]);
    return out;
}

}  // namespace

// Three weeks closed from the command line: ANN plays one round of 100, BEN
// three of 80, CY two of 85. The season ranks by the average per game, ANN
// after the others with fewer than half of BEN's games. Tonight group 2 is
// one card short: its two cards count a third at their average.
TEST(CliReport, SeasonByAverageAndGroupsOverEqualCards) {
    TempFolder dir;
    const auto run = [&](const QStringList& step) {
        const CliRun r = cliIn(dir.path(), step);
        EXPECT_EQ(r.code, 0) << step.join(' ').toStdString() << ": " << r.err;
        return r.out;
    };
    run({"course", "add", "--name", "hill", "--pars", "4,4,3,5,4,4,3,4,5,4,3,4,5,4,4,3,4,5", "--hcp-holes",
         "7,3,17,1,11,5,15,9,13,8,18,2,12,6,16,4,14,10", "--front", "35.6/120", "--back", "35.7/125"});
    run({"new-competition", "WEEK"});
    for (const auto& [name, group] :
         {std::pair{"ANN", "1"}, {"BEN", "1"}, {"CY", "1"}, {"DON", "2"}, {"ED", "2"}, {"FAY", "2"}})
        run({"player", "add", "--competition", "WEEK.REC", "--name", name, "--group", group});
    run({"attach", "--competition", "WEEK.REC", "--course", "1"});
    const auto score = [&](int record, int total) {
        run({"score", "--competition", "WEEK.REC", "--record", QString::number(record), "--holes",
             holesOf(total)});
    };
    // Records 1 to 3: ANN, BEN, CY; each week's cards, 0 for a missed game.
    const int weeks[][3] = {{100, 80, 85}, {0, 80, 85}, {0, 80, 0}};
    // Each week's cards are scored and the round is closed with scores cleared, so the next week
    // starts blank. A 0 skips the card, a missed game.
    for (const auto& week : weeks) {
        for (int n = 0; n < 3; ++n)
            if (week[n] > 0) score(n + 1, week[n]);
        run({"close-round", "--competition", "WEEK.REC", "--clear-scores"});
    }
    const QStringList report{"report", "--competition", "WEEK.REC", "--format", "standard", "--group"};
    // BEN's 240 over 3 games averages 80.0 and CY's 170 over 2 averages 85.0. ANN's single game is
    // fewer than half of BEN's three, so she is starred and listed last.
    EXPECT_EQ(playerColumn(run(report + QStringList{"season"})),
              (std::vector<std::string>{"BEN                          GAMES  3  AVG  80.0|240|240",
                                        "CY                           GAMES  2  AVG  85.0|170|170",
                                        "ANN                          GAMES  1  AVG 100.0 *|100|100",
                                        "* fewer than half the games||"}));

    // Summary rows follow their members: group 1's 285 comes ahead of group 2's 295. FAY's counted
    // card shows as 0, and a closing line gives the count of cards.
    for (const auto& [record, total] : {std::pair{1, 90}, {2, 95}, {3, 100}, {4, 98}, {5, 99}})
        score(record, total);
    // Group 2: 98 + 99 and their average 98.5, to the even 98, for FAY; its
    // two cards alone would have ranked first.
    EXPECT_EQ(playerColumn(run(report + QStringList{"totals"})),
              (std::vector<std::string>{"ANN|90|90", "BEN|95|95", "CY|100|100", "SUMMARY GROUP  1|285|",
                                        "DON|98|98", "ED|99|99", "FAY|0|0", "SUMMARY GROUP  2|295|",
                                        "2 cards + 1 at average||"}));
}
