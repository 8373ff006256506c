// report exports that cannot hurt: where --output may write and how, what a
// spreadsheet or a terminal makes of the names, a failed store, no font.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <algorithm>
#include <fstream>

#include "support/cli_run.hpp"
#include "support/folder_files.hpp"
#include "support/record_bytes.hpp"
#include "support/temp_folder.hpp"

using teecard::PlayerRecord;
using teecard::SettingsRecord;

namespace fs = std::filesystem;

namespace {

struct Demo {
    TempFolder dir;
    Demo() { EXPECT_EQ(cliIn(dir.path(), {"demo"}).code, 0); }
    fs::path file(const std::string& name) const { return dir.path() / name; }
    CliRun report(const QStringList& options,
                  const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
        return cli(
            QStringList{"--data-folder", q(dir.path()), "report", "--competition", "LEAGUE.REC"} + options,
            env);
    }
};

unsigned modeOf(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777u : 0u;
}

QProcessEnvironment withVariable(const QString& name, const QString& value) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(name, value);
    return env;
}

}  // namespace

// Every file the data folder keeps for itself is refused as --output, by any
// name that leads to it, before anything is opened: exit 2, every file as it was.
TEST(CliExport, NeverReplacesADataFile) {
    Demo demo;
    TempFolder out;
    writeBytes(demo.file("scores.bak"), "old scores");
    writeBytes(demo.file("courses.bak"), "old courses");
    fs::create_symlink(demo.file("LEAGUE.REC"), out.path() / "link.csv");
    fs::create_hard_link(demo.file("Settings.fpl"), out.path() / "hard.csv");
    fs::create_directory_symlink(demo.dir.path(), out.path() / "data");
    const FolderFiles before = folderEntries(demo.dir.path());
    const QString renderings[] = {"csv", "html", "pdf", "screen", "print"};
    int n = 0;
    for (const fs::path& path : {demo.file("LEAGUE.REC"), demo.file("league.rec"), demo.file("Settings.fpl"),
                                 demo.file("COURSES.FPL"), demo.file("scores.bak"), demo.file("Courses.BAK"),
                                 demo.file(".teecard.lock"), demo.file(".teecard.journal"),
                                 demo.file("LEAGUE.REC.new"), demo.file("OTHER.REC"), out.path() / "link.csv",
                                 out.path() / "hard.csv", out.path() / "data" / "League.Rec",
                                 demo.dir.path() / ".." / demo.dir.path().filename() / "Settings.fpl"}) {
        const QString to = renderings[n++ % std::size(renderings)];
        const CliRun r = demo.report({"--format", "callaway", "--to", to, "--output", q(path)});
        EXPECT_EQ(r.code, 2) << path << " " << to.toStdString() << ": " << r.err;
        EXPECT_NE(r.err.find("one of the data folder's own files"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    EXPECT_TRUE(folderEntries(demo.dir.path()) == before);
    EXPECT_TRUE(fileBytes(out.path() / "hard.csv") == before.at("Settings.fpl"));
}

// A regular file is replaced whole and keeps its mode, through a symlink,
// which stays a link; nothing is left beside it.
TEST(CliExport, ReplacesARegularFileKeepingItsModeAndLinks) {
    Demo demo;
    TempFolder out;
    for (const QString to : {"csv", "html", "pdf"}) {
        const fs::path target = out.path() / ("private." + to.toStdString());
        const fs::path link = out.path() / ("link." + to.toStdString());
        writeBytes(target, "a much longer old export that the new one must not leave a tail of " +
                               std::string(40000, 'x'));
        ::chmod(target.c_str(), 0600);
        fs::create_symlink(target.filename(), link);
        const CliRun r = demo.report({"--format", "standard", "--to", to, "--output", q(link)});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_TRUE(fs::is_symlink(link)) << to.toStdString();
        EXPECT_EQ(modeOf(target), 0600u) << to.toStdString();
        const std::string bytes = fileBytes(target);
        EXPECT_EQ(bytes.find("old export"), std::string::npos);
        EXPECT_TRUE(bytes.starts_with(to == "pdf"   ? "%PDF"
                                      : to == "csv" ? "Gross place,"
                                                    : "<!DOCTYPE"))
            << to.toStdString();
    }
    const CliRun fresh =
        demo.report({"--format", "standard", "--to", "csv", "--output", q(out.path() / "new.csv")});
    ASSERT_EQ(fresh.code, 0) << fresh.err;
    EXPECT_EQ(modeOf(out.path() / "new.csv") & 0600u, 0600u);
    QStringList expected{"link.csv",    "link.html",    "link.pdf",   "new.csv",
                         "private.csv", "private.html", "private.pdf"};
    EXPECT_EQ(filesIn(out.path()), expected);
}

// A device, a pipe or the command's own output is written in place.
TEST(CliExport, WritesDevicesAndPipesInPlace) {
    Demo demo;
    TempFolder out;
    // As root a program that got this wrong would replace /dev/full and
    // /dev/stdout themselves: root gets stand-ins of its own, the same device
    // and the same link.
    fs::path full = "/dev/full";
    fs::path stdoutLink = "/dev/stdout";
    if (::getuid() == 0) {
        full = out.path() / "full";
        stdoutLink = out.path() / "stdout";
        ASSERT_EQ(::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
        fs::create_symlink("/proc/self/fd/1", stdoutLink);
    }
    const CliRun onFull = demo.report({"--format", "standard", "--to", "csv", "--output", q(full)});
    EXPECT_EQ(onFull.code, 1);
    EXPECT_NE(onFull.err.find("No space left on device"), std::string::npos) << onFull.err;
    struct stat st {};
    ASSERT_EQ(::lstat(full.c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));

    const CliRun stdoutRun = demo.report({"--format", "standard", "--to", "csv", "--output", q(stdoutLink)});
    ASSERT_EQ(stdoutRun.code, 0) << stdoutRun.err;
    EXPECT_TRUE(stdoutRun.out.starts_with("Gross place,Net place,Player,")) << stdoutRun.out;
    EXPECT_TRUE(fs::is_symlink(stdoutLink));

    const fs::path fifo = out.path() / "results.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The reader end open first, so that the writer need not wait for one.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const CliRun piped = demo.report({"--format", "standard", "--to", "html", "--output", q(fifo)});
    ASSERT_EQ(piped.code, 0) << piped.err;
    std::string got(65536, '\0');
    const ssize_t n = ::read(reader, got.data(), got.size());
    ::close(reader);
    ASSERT_GT(n, 0);
    EXPECT_TRUE(got.starts_with("<!DOCTYPE html>"));
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// Without a fixed-pitch font no PDF is made: the text would be missing or
// in a stand-in whose columns do not line up.
TEST(CliExport, NoFontNoPdf) {
    Demo demo;
    TempFolder out;
    const fs::path conf = out.path() / "fonts.conf";
    writeBytes(conf,
               "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig><cachedir>" +
                   (out.path() / "cache").string() + "</cachedir></fontconfig>\n");
    const fs::path pdf = out.path() / "results.pdf";
    writeBytes(pdf, "old");
    const CliRun r = demo.report({"--format", "standard", "--to", "pdf", "--output", q(pdf)},
                                 withVariable("FONTCONFIG_FILE", q(conf)));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "No Font Selected\n");
    EXPECT_EQ(fileBytes(pdf), "old");
}

// Names a spreadsheet would run as formulas stay texts; numbers stay numbers.
TEST(CliExport, CsvCellsCannotRunAsFormulas) {
    Demo demo;
    struct Case {
        const char* name;
        const char* cell;
    };
    const Case cases[] = {{"=HYPERLINK(\"HTTP://E.VL\")", "\"'=HYPERLINK(\"\"HTTP://E.VL\"\")\""},
                          {"@SUM(A1)", "'@SUM(A1)"},
                          {"+ONE", "'+ONE"},
                          {"-TWO", "'-TWO"}};
    for (std::size_t i = 0; i < std::size(cases); ++i)
        changeRecordAt<PlayerRecord>(demo.file("LEAGUE.REC"), i + 1,
                                     [&](PlayerRecord& p) { teecard::setText(p.Name, cases[i].name); });
    // A plus handicap is a negative number.
    ASSERT_EQ(cliIn(demo.dir.path(),
                    {"player", "edit", "--competition", "LEAGUE.REC", "--record", "5", "--index", "-3.0"})
                  .code,
              0);
    const CliRun r = demo.report({"--format", "standard", "--sort", "net", "--to", "csv"});
    ASSERT_EQ(r.code, 0) << r.err;
    for (const Case& c : cases)
        EXPECT_NE(r.out.find(std::string(",") + c.cell + ","), std::string::npos) << c.cell << "\n" << r.out;
    EXPECT_EQ(r.out.find(",="), std::string::npos);
    EXPECT_NE(r.out.find(",-"), std::string::npos);  // the plus handicap, a number
    EXPECT_EQ(r.out.find(",'-2"), std::string::npos);
}

// Control bytes in a name or the title show as "?" in every rendering; the
// files keep them.
TEST(CliExport, ControlBytesNeverReachTheOutput) {
    Demo demo;
    const std::string hostile = "A\x1b]0;OWNED\x07\x1b[2J\tB\nC\x0c\x7f";
    changeRecordAt<PlayerRecord>(demo.file("LEAGUE.REC"), 1,
                                 [&](PlayerRecord& p) { teecard::setText(p.Name, hostile); });
    changeRecordAt<SettingsRecord>(demo.file("Settings.fpl"), 1, [](SettingsRecord& s) {
        // The title keeps its characters as codes: a DEL among them.
        const std::string title = "CLUB\x7f[31m";
        s.OwnerTitle.fill(32);
        std::copy(title.begin(), title.end(), s.OwnerTitle.begin());
    });
    const std::string league = fileBytes(demo.file("LEAGUE.REC"));
    const std::string shown = "A?]0;OWNED??[2J?B?C??";
    for (const QString to : {"screen", "print", "csv", "html"}) {
        const CliRun r = demo.report({"--format", "standard", "--to", to});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.out.find(shown), std::string::npos) << to.toStdString() << "\n" << r.out;
        const auto controls = std::count_if(r.out.begin(), r.out.end(), [](char c) {
            return (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\r' && c != '\t' &&
                    c != '\f') ||
                   c == '\x7f';
        });
        EXPECT_EQ(controls, 0) << to.toStdString();
        // Only the renderings' own separators: a TAB between cells, no page break within one page.
        if (to == "screen") {
            EXPECT_NE(r.out.find("\t " + shown), std::string::npos);
        }
        if (to == "print") {
            EXPECT_EQ(r.out.find('\f'), std::string::npos);
        }
    }
    const CliRun html = demo.report({"--format", "standard", "--to", "html"});
    EXPECT_NE(html.out.find("<title>CLUB?[31m"), std::string::npos) << html.out.substr(0, 400);
    EXPECT_TRUE(fileBytes(demo.file("LEAGUE.REC")) == league);
}

// When the figures cannot be stored, an existing export stays as it was and
// both failures are said; the figures shown are the ones just worked out.
TEST(CliExport, AFailedStoreLeavesNoHalfTrueExport) {
    Demo failing;
    Demo working;
    TempFolder out;
    const fs::path csv = out.path() / "r.csv";
    writeBytes(csv, "old export");
    const QStringList options{"--format", "callaway", "--sort", "net", "--to", "csv"};
    const CliRun r =
        failing.report(options + QStringList{"--output", q(csv)}, withVariable("TEECARD_FAIL_WRITE", "2"));
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("Cannot write LEAGUE.REC: No space left on device"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("r.csv not written"), std::string::npos) << r.err;
    EXPECT_EQ(fileBytes(csv), "old export");
    EXPECT_EQ(filesIn(out.path()), QStringList{"r.csv"});

    // On stdout the ranking and its columns agree: as a store that worked shows them.
    Demo again;
    const CliRun shown = again.report(options, withVariable("TEECARD_FAIL_WRITE", "2"));
    EXPECT_EQ(shown.code, 1);
    const CliRun stored = working.report(options);
    ASSERT_EQ(stored.code, 0) << stored.err;
    EXPECT_EQ(shown.out, stored.out);
}

// A damaged multiplier saturates the hidden-hole handicap at the field's
// range however many strokes over par the player is.
TEST(CliExport, HiddenHoleHandicapSaturates) {
    Demo demo;
    ASSERT_EQ(cliIn(demo.dir.path(), {"settings", "set", "hidden-holes", "1,2,3,4,5,6"}).code, 0);
    changeRecordAt<SettingsRecord>(demo.file("Settings.fpl"), 1,
                                   [](SettingsRecord& s) { s.HhMultiplier = 3e38f; });
    const std::string courses = fileBytes(demo.file("Courses.fpl"));
    for (int over : {1, 2, 5}) {
        changeRecordAt<PlayerRecord>(
            demo.file("LEAGUE.REC"), static_cast<std::size_t>(over), [&](PlayerRecord& p) {
                const auto pars =
                    recordAt<teecard::CourseRecord>(courses, static_cast<std::size_t>(p.CourseNo)).Pars;
                teecard::setText(p.Name, "OVER " + std::to_string(over));
                p.InPlay = 'Y';
                p.HoleScores = pars;
                p.HoleScores[0] = static_cast<std::int16_t>(pars[0] + over);
                p.Gross = 0;
                for (std::int16_t h : p.HoleScores) p.Gross += h;
            });
    }
    const CliRun r = demo.report({"--format", "hidden", "--sort", "net", "--to", "csv"});
    ASSERT_EQ(r.code, 0) << r.err;
    for (int over : {1, 2, 5}) {
        const std::string name = "OVER " + std::to_string(over) + ",";
        const std::size_t at = r.out.find(name);
        ASSERT_NE(at, std::string::npos) << r.out;
        const std::string line = r.out.substr(at, r.out.find('\n', at) - at);
        EXPECT_NE(line.find(",32767,"), std::string::npos) << line;
    }
}
