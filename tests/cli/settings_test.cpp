// settings show and settings set, run as a script would.

#include <gtest/gtest.h>

#include "core/data/records.hpp"
#include "support/cli_run.hpp"
#include "support/file_bytes.hpp"
#include "support/record_bytes.hpp"
#include "support/temp_folder.hpp"

namespace {

// Decodes the record at position 1 of Settings.fpl from the file's raw bytes, so the assertions
// check what was stored rather than what show prints.
teecard::SettingsRecord settingsIn(const std::filesystem::path& dir) {
    return recordAt<teecard::SettingsRecord>(fileBytes(dir / "Settings.fpl"), 1);
}

// Puts --data-folder and the settings command before the given words, so each test passes only the
// subcommand and its arguments.
CliRun settings(const std::filesystem::path& dir, const QStringList& words) {
    return cli(QStringList{"--data-folder", q(dir), "settings"} + words);
}

}  // namespace

// With no settings saved yet, show prints one "key value" line for each setting in a fixed order;
// the empty title still leaves the blank after the key.
TEST(CliSettings, ShowOnANewFolder) {
    TempFolder dir;
    CliRun r = settings(dir.path(), {"show"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "calc-handicaps N\n"
              "canadian N\n"
              "allow-stats Y\n"
              "show-tips Y\n"
              "quota-allowances 0,1,2,3,4,5\n"
              "hh-multiplier 0\n"
              "hidden-holes 0,0,0,0,0,0\n"
              "skins-wager 0\n"
              "skins-scheme none\n"
              "title \n");
}

// Yes and no values are taken in either case ("y" is stored as 'Y'), and skins-scheme carry is
// stored as SkinsAverage 'N' with SkinsCarry 'Y'.
TEST(CliSettings, SetStoresAsTheScreenDoes) {
    TempFolder dir;
    // A negative value goes after a lone "--".
    CliRun r = settings(dir.path(), {"set", "--", "canadian", "Y", "calc-handicaps", "y", "quota-allowances",
                                     "0,1,2,6,4,5", "hh-multiplier", "2.5", "hidden-holes", "3,0,7,12,15,18",
                                     "skins-wager", "-10", "skins-scheme", "carry", "title", "Glen Café"});
    ASSERT_EQ(r.code, 0) << r.err;
    // A successful set prints nothing on standard output.
    EXPECT_EQ(r.out, "");
    teecard::SettingsRecord s = settingsIn(dir.path());
    // canadian Y is stored as 'N' in UsHandicap; show later reads it back as canadian Y.
    EXPECT_EQ(s.UsHandicap, 'N');
    EXPECT_EQ(s.CalcHandicaps, 'Y');
    EXPECT_EQ(s.AllowStats, 'Y');  // statistics were on: the file held neither
    EXPECT_EQ(s.ShowTips, 'Y');
    EXPECT_EQ(s.QuotaAllow, (std::array<std::int16_t, 6>{0, 1, 2, 6, 4, 5}));
    EXPECT_EQ(s.HhMultiplier, 2.5f);
    EXPECT_EQ(s.HiddenHoles, (std::array<std::int16_t, 6>{3, 0, 7, 12, 15, 18}));
    // The -10 given after "--" is parsed, but a wager that is not positive is stored as 0.
    EXPECT_EQ(s.SkinsWager, 0.0f);  // a wager that is not positive
    EXPECT_EQ(s.SkinsAverage, 'N');
    EXPECT_EQ(s.SkinsCarry, 'Y');
    // "Glen Caf" fills indexes 0 to 7; the é is stored as the single byte 0xE9 at index 8, and
    // index 9 holds 0 after the title.
    EXPECT_EQ(s.OwnerTitle[8], 0xE9);
    EXPECT_EQ(s.OwnerTitle[9], 0);
    // After this save, the 25 bytes from offset 26 of the file are all blanks.
    EXPECT_EQ(fileBytes(dir.path() / "Settings.fpl").substr(26, 25), std::string(25, ' '));

    // Changing one key keeps the others.
    r = cli({"--data-folder", q(dir.path()), "settings", "set", "skins-scheme", "average", "--",
             "hh-multiplier", "-1.5"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The second set named only skins-scheme and hh-multiplier, yet show still reports the
    // calc-handicaps, canadian, list and title values from the first set.
    r = settings(dir.path(), {"show"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "calc-handicaps Y\n"
              "canadian Y\n"
              "allow-stats Y\n"
              "show-tips Y\n"
              "quota-allowances 0,1,2,6,4,5\n"
              "hh-multiplier -1.5\n"
              "hidden-holes 3,0,7,12,15,18\n"
              "skins-wager 0\n"
              "skins-scheme average\n"
              "title Glen Café\n");
}

TEST(CliSettings, ShownValuesSetAgainChangeNothing) {
    TempFolder dir;
    // These values differ from the defaults, so the round trip below covers a wager, a list and a
    // title that were actually set.
    const QStringList first{"set",          "allow-stats",    "Y",     "skins-wager", "17.25",
                            "hidden-holes", "1,2,3,10,11,12", "title", "Oak"};
    // Twice: a save writes the report title built at start-up, which the
    // first run built from the title before.
    ASSERT_EQ(settings(dir.path(), first).code, 0);
    ASSERT_EQ(settings(dir.path(), first).code, 0);
    const std::string before = fileBytes(dir.path() / "Settings.fpl");
    CliRun shown = settings(dir.path(), {"show"});
    QStringList words{"set"};
    // Each line is split at its first blank: the key, then everything after it, so a title with
    // inner blanks stays one value and "title " gives an empty one.
    for (const QString& line : QString::fromStdString(shown.out).split('\n', Qt::SkipEmptyParts))
        words << line.section(' ', 0, 0) << line.section(' ', 1);
    CliRun r = settings(dir.path(), words);
    ASSERT_EQ(r.code, 0) << r.err;
    // Feeding every shown value back must leave the file identical byte for byte.
    EXPECT_EQ(fileBytes(dir.path() / "Settings.fpl"), before);
}

// Each command has a malformed or missing part: no key, a key without a value, an unknown key, a
// value that is not Y or N, a list of three items, a non-number in a list or wager, an unknown
// scheme, or a comma decimal after a valid key.
TEST(CliSettings, UsageErrorsChangeNoSetting) {
    TempFolder dir;
    // The first show runs start-up, so the snapshot is taken of the file that start-up leaves.
    ASSERT_EQ(settings(dir.path(), {"show"}).code, 0);
    const std::string before = fileBytes(dir.path() / "Settings.fpl");
    for (const QStringList& words :
         {QStringList{"set"}, QStringList{"set", "canadian"}, QStringList{"set", "colour", "red"},
          QStringList{"set", "canadian", "maybe"}, QStringList{"set", "hidden-holes", "1,2,3"},
          QStringList{"set", "quota-allowances", "1,2,3,4,5,x"}, QStringList{"set", "skins-wager", "ten"},
          QStringList{"set", "skins-scheme", "double"},
          QStringList{"set", "calc-handicaps", "Y", "hh-multiplier", "2,5"}, QStringList{"show", "extra"}}) {
        CliRun r = settings(dir.path(), words);
        // Exit code 2 marks a usage error; a well-formed value that fails its range check exits 1
        // instead, as the next test shows.
        EXPECT_EQ(r.code, 2) << words.join(' ').toStdString();
        EXPECT_FALSE(r.err.empty());
        EXPECT_EQ(fileBytes(dir.path() / "Settings.fpl"), before) << words.join(' ').toStdString();
    }
}

// A hidden hole above 18 is refused with the screen's message and changes
// nothing; the other keys of the same command are not saved either.
TEST(CliSettings, HiddenHoleOffTheCourseIsRefused) {
    TempFolder dir;
    ASSERT_EQ(settings(dir.path(), {"show"}).code, 0);
    const std::string before = fileBytes(dir.path() / "Settings.fpl");
    // The list parses as six numbers, but 19 is outside the range, so calc-handicaps Y from the
    // same command is not saved either.
    CliRun r = settings(dir.path(), {"set", "calc-handicaps", "Y", "hidden-holes", "2,5,8,11,19,17"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "Hidden Holes must be between 1 and 18, or empty\n");
    EXPECT_EQ(fileBytes(dir.path() / "Settings.fpl"), before);
}
