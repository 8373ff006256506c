// A whole season run from the command line as an organiser's script runs it:
// a 12-player league over 26 weeks with absences, a late joiner, one
// nine-hole night, a card handed in as a total, formats run on some weeks
// and not on others, a group short of a card, a second competition file
// with a season of its own, a nine-hole league on a setting rated as one
// nine, and a season clear. After every close the handicaps are held
// against a table worked out by hand from the rules; at the end the season
// standings, the games counts and the skins payout.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "core/data/records.hpp"
#include "support/cli_run.hpp"
#include "support/file_bytes.hpp"
#include "support/record_bytes.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

namespace {

constexpr int kWeeks = 26;
constexpr std::array<int, 18> kPars = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 5, 4, 4, 3, 4, 5, 4};
// The scorecard's stroke index. The one-nine setting keeps the front nine's
// 18-hole numbers (7, 11, 15, 1, ...), so its strokes go by their order.
constexpr std::array<int, 18> kHcpHoles = {7, 11, 15, 1, 3, 13, 17, 5, 9, 8, 16, 2, 12, 4, 18, 10, 6, 14};

struct Member {
    const char* name;
    const char* index;
    int skill;  // strokes over par a round, give or take
};

const std::vector<Member> kLeague = {
    {.name = "ADAMS JOHN", .index = "4.2", .skill = 4},  {.name = "BAKER TOM", .index = "12.8", .skill = 13},
    {.name = "CLARK SAM", .index = "6.8", .skill = 7},   {.name = "DAVIS RAY", .index = "8.4", .skill = 8},
    {.name = "EVANS BOB", .index = "10.1", .skill = 10}, {.name = "FOX LEE", .index = "11.7", .skill = 12},
    {.name = "GRANT AL", .index = "14.3", .skill = 14},  {.name = "HILL DAN", .index = "15.0", .skill = 15},
    {.name = "IRWIN JIM", .index = "16.8", .skill = 17}, {.name = "JONES MAX", .index = "18.6", .skill = 19},
    {.name = "KING ED", .index = "21.4", .skill = 21},   {.name = "LANE PAT", .index = "24.9", .skill = 25},
};
const std::vector<Member> kSeniors = {
    {.name = "OWENS ART", .index = "20.2", .skill = 20},
    {.name = "PRICE HAL", .index = "17.5", .skill = 17},
    {.name = "QUINN GUS", .index = "22.0", .skill = 22},
    {.name = "ROSS WALT", .index = "26.3", .skill = 26},
};
const std::vector<Member> kNines = {
    {.name = "DAVIS RAY", .index = "8.4", .skill = 8},
    {.name = "IRWIN JIM", .index = "16.8", .skill = 17},
    {.name = "MOORE KEN", .index = "12.0", .skill = 12},
};

constexpr int kNineHoleNight = 9;
constexpr int kTotalOnlyPlayer = 7, kTotalOnlyWeek = 15;  // HILL DAN hands in a total
constexpr int kSeniorsClear = 16;                         // the seniors start their season again
bool seniorsPlay(int week) { return week == 4 || week == 8 || week == 12 || week == 20; }

// Who misses which week: ADAMS, the best player, joins in week 15 (fewer
// than half the games), BAKER misses week 2 of the first five, the others
// miss a week or two.
bool absent(int p, int week) {
    if (p == 0) return week <= 14;
    if (p == 1) return week == 2;
    return week > 2 && (p * 5 + week * 3) % 13 == 0;
}

// Strokes over par on a hole: a fixed spread around the player's skill, the
// same in every run.
int overPar(int p, int week, int hole, int skill) {
    const std::uint64_t u =
        (std::uint64_t(p + 1) * 7919 + std::uint64_t(week + 1) * 104729 + std::uint64_t(hole + 1) * 1299709) *
        2654435761ULL % (1ULL << 32);
    const int r = int((u >> 8) % 100);
    return (r * (skill + 4) * 2 + 900) / 1800 - (r < 4 ? 1 : 0);
}

// `seed` keeps one file's cards apart from another's.
std::array<int, 18> card(int p, int week, int skill, bool frontOnly, int seed = 0) {
    std::array<int, 18> holes{};
    for (int h = 0; h < 18; ++h)
        holes[std::size_t(h)] =
            frontOnly && h >= 9 ? 0 : kPars[std::size_t(h)] + overPar(p + seed, week, h, skill);
    return holes;
}

QString list(const std::array<int, 18>& values) {
    QStringList out;
    for (int v : values) out << QString::number(v);
    return out.join(',');
}

// Index / course handicap / stroke-control limit of every player after each
// week's close, worked out by hand from the rules: an absence leaves the
// handicap alone; the week-9 nines are rated against the front nine and
// doubled; HILL's total counts as 18 holes; ADAMS keeps his roster index until
// his fifth round; a limit set before the course was attached stays 2 until
// the first index is worked out.
constexpr std::array<const char*, kWeeks> kLeagueAfterWeek = {
    "4.2/5/2 12.8/14/2 6.8/8/2 8.4/9/2 10.1/11/2 11.7/13/2 14.3/16/2 15.0/17/2 16.8/19/2 18.6/21/2 21.4/24/2 "
    "24.9/28/2",
    "4.2/5/2 12.8/14/2 6.8/8/2 8.4/9/2 10.1/11/2 11.7/13/2 14.3/16/2 15.0/17/2 16.8/19/2 18.6/21/2 21.4/24/2 "
    "24.9/28/2",
    "4.2/5/2 12.8/14/2 6.8/8/2 8.4/9/2 10.1/11/2 11.7/13/2 14.3/16/2 15.0/17/2 16.8/19/2 18.6/21/2 21.4/24/2 "
    "24.9/28/2",
    "4.2/5/2 12.8/14/2 6.8/8/2 8.4/9/2 10.1/11/2 11.7/13/2 14.3/16/2 15.0/17/2 16.8/19/2 18.6/21/2 21.4/24/2 "
    "24.9/28/2",
    "4.2/5/2 12.8/14/2 0.2/0/2 1.9/2/2 1.9/2/2 0.2/0/2 14.3/16/2 2.7/3/2 16.8/19/2 12.1/14/7 21.4/24/2 "
    "11.3/13/7",
    "4.2/5/2 2.7/3/2 0.2/0/2 1.9/2/2 1.9/2/2 0.2/0/2 7.1/8/2 2.7/3/2 7.1/8/2 12.1/14/7 4.5/5/2 8.8/10/7",
    "4.2/5/2 2.7/3/2 0.2/0/2 1.5/2/2 1.9/2/2 7.5/8/2 7.1/8/2 2.7/3/2 4.5/5/2 12.6/14/7 4.5/5/2 10.0/11/7",
    "4.2/5/2 5.3/6/2 0.2/0/2 1.5/2/2 1.9/2/2 1.1/1/2 7.9/9/2 2.7/3/2 5.8/7/2 12.6/14/7 5.3/6/2 10.0/11/7",
    "4.2/5/2 5.3/6/7 0.3/0/2 1.5/2/2 4.2/5/7 1.1/1/2 7.9/9/7 1.4/2/2 5.8/7/7 12.7/14/8 5.3/6/7 13.0/15/9",
    "4.2/5/2 6.2/7/2 0.3/0/2 2.2/2/2 3.0/3/2 5.6/6/2 6.2/7/2 1.4/2/2 9.0/10/7 12.7/14/7 8.5/10/7 9.0/10/7",
    "4.2/5/2 6.2/7/2 1.1/1/2 0.8/1/2 4.5/5/2 4.8/5/2 6.2/7/2 1.4/2/2 4.8/5/2 12.7/14/7 8.5/10/7 11.5/13/7",
    "4.2/5/2 7.1/8/2 0.9/1/2 1.5/2/2 4.5/5/2 5.1/6/2 8.3/9/2 3.2/4/2 7.5/8/2 13.0/15/7 10.0/11/7 11.5/13/7",
    "4.2/5/2 7.1/8/2 1.4/2/2 1.5/2/2 4.1/5/2 5.1/6/2 8.3/9/2 3.2/4/2 7.5/8/2 11.3/13/7 10.0/11/7 10.9/12/7",
    "4.2/5/2 6.9/8/2 1.4/2/2 2.6/3/2 3.8/4/2 7.0/8/2 7.0/8/2 4.8/5/2 8.7/10/7 11.8/13/7 11.3/13/7 10.3/12/7",
    "4.2/5/2 6.9/8/2 1.4/2/2 1.2/1/2 3.8/4/2 6.2/7/2 7.0/8/2 4.8/5/2 6.9/8/2 11.8/13/7 10.6/12/7 10.3/12/7",
    "4.2/5/2 8.3/9/2 1.4/2/2 2.2/2/2 4.6/5/2 6.3/7/2 7.0/8/2 5.2/6/2 8.3/9/2 12.4/14/7 11.6/13/7 11.7/13/7",
    "4.2/5/2 8.3/9/2 1.4/2/2 2.2/2/2 3.5/4/2 6.3/7/2 8.5/10/7 5.2/6/2 8.3/9/2 10.7/12/7 11.6/13/7 11.0/12/7",
    "4.2/5/2 7.5/8/2 1.7/2/2 2.8/3/2 4.1/5/2 7.5/8/2 6.3/7/2 6.3/7/2 7.6/9/2 11.4/13/7 11.6/13/7 10.8/12/7",
    "-0.6/-1/2 8.5/10/7 1.9/2/2 2.6/3/2 4.7/5/2 7.6/9/2 7.6/9/2 7.3/8/2 7.4/8/2 12.0/13/7 11.4/13/7 "
    "11.9/13/7",
    "-0.6/-1/2 9.3/10/7 1.7/2/2 3.4/4/2 5.3/6/2 7.5/8/2 8.6/10/7 6.8/8/2 8.4/9/2 12.4/14/7 12.2/14/7 "
    "12.7/14/7",
    "-0.2/0/2 9.9/11/7 2.3/3/2 3.4/4/2 4.7/5/2 8.3/9/2 9.2/10/7 7.6/9/2 9.2/10/7 11.4/13/7 13.2/15/7 "
    "12.9/14/7",
    "-0.2/0/2 8.7/10/7 3.0/3/2 3.4/4/2 4.8/5/2 8.3/9/2 8.9/10/7 8.8/10/7 9.3/10/7 11.7/13/7 13.7/15/7 "
    "12.6/14/7",
    "0.0/0/2 10.0/11/7 3.0/3/2 2.6/3/2 5.9/7/2 7.2/8/2 8.9/10/7 8.8/10/7 9.1/10/7 12.3/14/7 12.4/14/7 "
    "13.5/15/7",
    "0.0/0/2 10.0/11/7 2.2/2/2 2.6/3/2 5.5/6/2 7.1/8/2 9.6/11/7 7.4/8/2 9.1/10/7 12.3/14/7 12.4/14/7 "
    "13.8/16/7",
    "0.0/0/2 9.7/11/7 2.2/2/2 3.5/4/2 4.6/5/2 7.1/8/2 9.2/10/7 7.4/8/2 9.9/11/7 11.1/12/7 12.9/14/7 "
    "13.8/16/7",
    "0.0/0/2 9.3/10/7 3.2/4/2 3.2/4/2 4.8/5/2 8.6/10/7 9.0/10/7 7.6/9/2 9.0/10/7 11.1/12/7 14.1/16/7 "
    "13.8/16/7",
};
// The nine-hole league on the setting rated as one nine: nine-hole course
// handicaps from the halved index, nine-hole differentials doubled.
constexpr std::array<const char*, 6> kNinesAfterWeek = {
    "8.4/4/2 16.8/9/2 12.0/6/2", "8.4/4/2 16.8/9/2 12.0/6/2", "8.4/4/2 16.8/9/2 12.0/6/2",
    "8.4/4/2 16.8/9/2 12.0/6/2", "-1.2/-1/2 6.1/3/2 6.1/3/2", "-1.2/-1/2 0.7/0/2 6.1/3/2",
};
// Rounds entered into each player's history over the season.
constexpr std::array<int, 12> kGames = {12, 25, 25, 24, 25, 24, 24, 24, 24, 24, 24, 24};

struct Expected {
    double index = 0;
    int courseHandicap = 0;
    int limit = 0;
};

std::vector<Expected> expectedRow(const char* row) {
    std::vector<Expected> out;
    std::istringstream in(row);
    std::string cell;
    while (in >> cell) {
        Expected e;
        char slash = 0;
        std::istringstream c(cell);
        c >> e.index >> slash >> e.courseHandicap >> slash >> e.limit;
        out.push_back(e);
    }
    return out;
}

struct Folder {
    TempFolder dir;

    CliRun run(const QStringList& args) { return cliIn(dir.path(), args); }
    // Runs a command that must succeed; its output.
    std::string ok(const QStringList& args) {
        const CliRun r = run(args);
        EXPECT_EQ(r.code, 0) << args.join(' ').toStdString() << "\n" << r.err;
        return r.out;
    }
    std::vector<PlayerRecord> players(const char* file) {
        return recordsIn<PlayerRecord>(fileBytes(dir.path() / file));
    }
    int gamesCount() {
        return recordAt<SettingsRecord>(fileBytes(dir.path() / "Settings.fpl"), 1).GamesCount;
    }

    void newFile(const char* name, const std::vector<Member>& members, int course) {
        ok({"new-competition", name});
        const QString file = QString(name) + ".REC";
        for (std::size_t p = 0; p < members.size(); ++p)
            ok({"player", "add", "--competition", file, "--name", members[p].name, "--index",
                members[p].index, "--group", QString::number(p / 4 + 1)});
        ok({"attach", "--competition", file, "--course", QString::number(course)});
    }
    void enter(const QString& file, int record, const std::array<int, 18>& holes) {
        ok({"score", "--competition", file, "--record", QString::number(record), "--holes", list(holes)});
    }
    // The league's cards of a week.
    void enterLeague(int week) {
        for (int p = 0; p < int(kLeague.size()); ++p) {
            if (absent(p, week)) continue;
            const std::array<int, 18> holes =
                card(p, week, kLeague[std::size_t(p)].skill, week == kNineHoleNight);
            if (p == kTotalOnlyPlayer && week == kTotalOnlyWeek)
                ok({"score", "--competition", "LEAGUE.REC", "--record", QString::number(p + 1), "--total",
                    QString::number(std::accumulate(holes.begin(), holes.end(), 0))});
            else
                enter("LEAGUE.REC", p + 1, holes);
        }
    }
    std::string report(const QStringList& args) {
        return ok(QStringList{"report", "--competition", "LEAGUE.REC"} + args);
    }
};

// A folder with both settings, the handicaps calculated, the skins wager and
// the hidden holes set.
void setUpClub(Folder& f) {
    f.ok({"course", "add", "--name", "OAK HILL", "--pars", list(kPars), "--hcp-holes", list(kHcpHoles),
          "--front", "35.8/126", "--back", "35.9/128"});
    std::array<int, 18> frontPars = kPars;
    for (int h = 9; h < 18; ++h) frontPars[std::size_t(h)] = 0;
    f.ok({"course", "add", "--name", "OAK HILL FRONT", "--pars", list(frontPars), "--hcp-holes",
          list(kHcpHoles), "--front", "35.6/120"});
    f.ok({"settings", "set", "calc-handicaps", "Y", "skins-wager", "60", "skins-scheme", "average",
          "hidden-holes", "3,6,8,11,14,17"});
}

// Formats the organiser runs on some weeks and not on others.
struct FormatRun {
    int every;
    QStringList args;
};
const std::vector<FormatRun> kSomeWeeks = {
    {.every = 2, .args = {"--format", "callaway", "--sort", "net"}},
    {.every = 3, .args = {"--format", "quota", "--sort", "net"}},
    {.every = 4, .args = {"--format", "hidden", "--sort", "net"}},
    {.every = 5, .args = {"--format", "skins"}},
    {.every = 6, .args = {"--format", "match", "--sort", "net"}},
    {.every = 7, .args = {"--format", "bestball"}},
    {.every = 8, .args = {"--format", "quota", "--sort", "gross", "--group", "totals"}},
};

void expectHandicaps(const std::vector<PlayerRecord>& players, const char* row, const std::string& what) {
    const std::vector<Expected> want = expectedRow(row);
    ASSERT_EQ(players.size(), want.size()) << what;
    for (std::size_t p = 0; p < want.size(); ++p) {
        const std::string who = what + " " + trimmed(players[p].Name);
        EXPECT_NEAR(players[p].HcIndex, want[p].index, 1e-4) << who;
        EXPECT_EQ(players[p].CourseHandicap, want[p].courseHandicap) << who;
        EXPECT_EQ(players[p].EscLimit, want[p].limit) << who;
    }
}

int cardsInGroup(int week, int group) {
    int cards = 0;
    for (int p = (group - 1) * 4; p < group * 4; ++p) cards += absent(p, week) ? 0 : 1;
    return cards;
}

// The player names of a season table in the order listed.
std::vector<std::string> namesListed(const std::string& screen) {
    std::vector<std::string> names;
    std::istringstream in(screen);
    std::string line;
    while (std::getline(in, line))
        for (const Member& m : kLeague)
            if (line.find(m.name) != std::string::npos) names.push_back(m.name);
    return names;
}

}  // namespace

TEST(SeasonRegression, ATwentySixWeekLeagueStaysRight) {
    Folder f;
    setUpClub(f);
    f.newFile("LEAGUE", kLeague, 1);
    // The same league in a second folder where Callaway, Hidden Hole and
    // Quota Points run before every close: its season must come out the
    // same, so a format left out on a week never brings stale figures in.
    Folder twin;
    setUpClub(twin);
    twin.newFile("LEAGUE", kLeague, 1);
    f.newFile("SENIORS", kSeniors, 1);
    f.newFile("NINES", kNines, 2);

    bool shortGroupSeen = false;
    for (int week = 1; week <= kWeeks; ++week) {
        const std::string at = "week " + std::to_string(week);
        f.enterLeague(week);
        for (const FormatRun& r : kSomeWeeks)
            if (week % r.every == 0) f.report(r.args + QStringList{"--to", "csv"});
        // A group short of a card counts the missing card at its own average.
        if (!shortGroupSeen && cardsInGroup(week, 1) == 4 && cardsInGroup(week, 2) == 3) {
            shortGroupSeen = true;
            const std::string page =
                f.report({"--format", "standard", "--group", "totals", "--to", "screen"});
            EXPECT_NE(page.find("3 cards + 1 at average"), std::string::npos) << at << "\n" << page;
        }
        if (week == kWeeks) {
            f.report({"--format", "skins", "--to", "screen"});
            double cents = 0;
            for (const PlayerRecord& p : f.players("LEAGUE.REC")) {
                const double c = double(p.SkinsWon) * 100;
                EXPECT_NEAR(c, std::round(c), 1e-3) << trimmed(p.Name) << " is paid a whole number of cents";
                cents += std::round(c);
            }
            EXPECT_EQ(cents, 6000) << "the skins pay out the wager exactly";
        }
        f.ok({"close-round", "--competition", "LEAGUE.REC"});
        expectHandicaps(f.players("LEAGUE.REC"), kLeagueAfterWeek[std::size_t(week - 1)], at);
        EXPECT_EQ(f.gamesCount(), week) << at;

        // The twin: every figure the close takes in is the one its report stores.
        twin.enterLeague(week);
        twin.report({"--format", "quota", "--sort", "gross"});
        const std::vector<PlayerRecord> quotaGross = twin.players("LEAGUE.REC");
        twin.report({"--format", "quota", "--sort", "net"});
        twin.report({"--format", "callaway", "--sort", "net"});
        twin.report({"--format", "hidden", "--sort", "net"});
        const std::vector<PlayerRecord> before = twin.players("LEAGUE.REC");
        twin.ok({"close-round", "--competition", "LEAGUE.REC"});
        const std::vector<PlayerRecord> after = twin.players("LEAGUE.REC");
        const std::size_t slot = std::size_t(week - 1);
        for (std::size_t p = 0; p < after.size(); ++p) {
            const std::string who = at + " " + trimmed(after[p].Name);
            EXPECT_EQ(after[p].SeasonCallaway[slot], std::lround(before[p].CallawayNet)) << who;
            EXPECT_EQ(after[p].SeasonHiddenHole[slot], std::lround(before[p].HiddenHoleNet)) << who;
            EXPECT_EQ(after[p].SeasonQuotaGross[slot], quotaGross[p].QuotaPointsGross) << who;
            EXPECT_EQ(after[p].SeasonQuotaNet[slot], before[p].QuotaPointsNet) << who;
        }

        // The seniors keep a season of their own in the same data folder.
        if (seniorsPlay(week)) {
            for (int p = 0; p < int(kSeniors.size()); ++p)
                f.enter("SENIORS.REC", p + 1, card(p, week, kSeniors[std::size_t(p)].skill, false, 40));
            f.ok({"close-round", "--competition", "SENIORS.REC"});
        }
        if (week == kSeniorsClear) f.ok({"close-round", "--competition", "SENIORS.REC", "--clear-season"});
        // The nine-hole league's first six weeks.
        if (week <= int(kNinesAfterWeek.size())) {
            for (int p = 0; p < int(kNines.size()); ++p)
                f.enter("NINES.REC", p + 1, card(p, week, kNines[std::size_t(p)].skill, true, 20));
            f.ok({"close-round", "--competition", "NINES.REC"});
            expectHandicaps(f.players("NINES.REC"), kNinesAfterWeek[std::size_t(week - 1)], at + " nines");
        }
    }
    EXPECT_TRUE(shortGroupSeen);

    // Games counts: one per round played, none for an absence.
    const std::vector<PlayerRecord> league = f.players("LEAGUE.REC");
    for (std::size_t p = 0; p < league.size(); ++p) EXPECT_EQ(league[p].Games, kGames[p]) << kLeague[p].name;

    // The two folders hold the same season.
    const std::vector<PlayerRecord> twinLeague = twin.players("LEAGUE.REC");
    for (std::size_t p = 0; p < league.size(); ++p) {
        const PlayerRecord& a = league[p];
        const PlayerRecord& b = twinLeague[p];
        EXPECT_EQ(a.SeasonGross, b.SeasonGross) << kLeague[p].name;
        EXPECT_EQ(a.SeasonNet, b.SeasonNet) << kLeague[p].name;
        EXPECT_EQ(a.SeasonPutts, b.SeasonPutts) << kLeague[p].name;
        EXPECT_EQ(a.SeasonCallaway, b.SeasonCallaway) << kLeague[p].name;
        EXPECT_EQ(a.SeasonHiddenHole, b.SeasonHiddenHole) << kLeague[p].name;
        EXPECT_EQ(a.SeasonQuotaGross, b.SeasonQuotaGross) << kLeague[p].name;
        EXPECT_EQ(a.SeasonQuotaNet, b.SeasonQuotaNet) << kLeague[p].name;
        EXPECT_EQ(a.SeasonCallawayTotal, b.SeasonCallawayTotal) << kLeague[p].name;
        EXPECT_EQ(a.SeasonQuotaNetTotal, b.SeasonQuotaNetTotal) << kLeague[p].name;
    }

    // The season standings rank by the average per game played; ADAMS, whose
    // twelve rounds average best, has fewer than half the games and comes
    // after the others.
    const std::vector<std::string> grossOrder = {"CLARK SAM", "DAVIS RAY", "EVANS BOB", "BAKER TOM",
                                                 "FOX LEE",   "HILL DAN",  "GRANT AL",  "IRWIN JIM",
                                                 "JONES MAX", "KING ED",   "LANE PAT",  "ADAMS JOHN"};
    const std::vector<std::string> netOrder = {"EVANS BOB", "DAVIS RAY", "BAKER TOM", "JONES MAX",
                                               "CLARK SAM", "GRANT AL",  "IRWIN JIM", "FOX LEE",
                                               "HILL DAN",  "KING ED",   "LANE PAT",  "ADAMS JOHN"};
    EXPECT_EQ(namesListed(f.report({"--format", "standard", "--group", "season", "--to", "screen"})),
              grossOrder);
    EXPECT_EQ(namesListed(
                  f.report({"--format", "standard", "--group", "season", "--sort", "net", "--to", "screen"})),
              netOrder);
    const std::string printed = f.report({"--format", "standard", "--group", "season", "--to", "print"});
    EXPECT_NE(printed.find("ADAMS JOHN"), std::string::npos);

    // Each file counts its own season: the seniors' clear left the league
    // alone, and their game after it went into their first slot.
    f.ok({"player", "list", "--competition", "SENIORS.REC"});
    EXPECT_EQ(f.gamesCount(), 1) << "the count follows the open file";
    for (const PlayerRecord& p : f.players("SENIORS.REC")) {
        EXPECT_GT(p.SeasonGross[0], 0) << trimmed(p.Name);
        EXPECT_EQ(p.SeasonGrossTotal, p.SeasonGross[0]) << trimmed(p.Name);
        EXPECT_EQ(p.SeasonGross[1], 0) << trimmed(p.Name);
    }
    f.ok({"player", "list", "--competition", "LEAGUE.REC"});
    EXPECT_EQ(f.gamesCount(), kWeeks);
    for (std::size_t p = 0; p < league.size(); ++p) {
        double total = 0;
        for (double g : league[p].SeasonGross) total += g;
        EXPECT_EQ(league[p].SeasonGrossTotal, total)
            << kLeague[p].name << ": every game in the total has its slot";
    }

    // The end of the season: the league starts again, the seniors keep theirs.
    f.ok({"close-round", "--competition", "LEAGUE.REC", "--clear-season"});
    EXPECT_EQ(f.gamesCount(), 0);
    for (const PlayerRecord& p : f.players("LEAGUE.REC")) {
        EXPECT_EQ(p.SeasonGrossTotal, 0) << trimmed(p.Name);
        EXPECT_EQ(p.SeasonGross[25], 0) << trimmed(p.Name);
    }
    for (const PlayerRecord& p : f.players("SENIORS.REC"))
        EXPECT_GT(p.SeasonGrossTotal, 0) << trimmed(p.Name);
}
