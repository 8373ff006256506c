// close-round, run as a script would.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/data/workspace.hpp"
#include "core/models/clear_update.hpp"
#include "core/models/round_close.hpp"
#include "support/cli_run.hpp"
#include "support/folder_files.hpp"
#include "support/league.hpp"
#include "support/must.hpp"
#include "support/sample_league.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

namespace {

// The sample league with Adams's 78 entered, `games` games into the season.
struct League {
    explicit League(int games, char calcHandicaps = 'N') {
        Workspace ws;
        must(ws.openfiles(dir.path()));
        writeSampleCloseRound(ws, games, calcHandicaps);
    }
    CliRun run(const QStringList& flags) {
        return cliIn(dir.path(), QStringList{"close-round", "--competition", "league.rec"} + flags);
    }
    PlayerRecord player(int n) { return league::storedPlayer(dir.path(), n); }
    int games() {
        Workspace ws;
        must(ws.openfiles(dir.path()));
        return ws.settings().GamesCount;
    }
    TempFolder dir;
};

}  // namespace

TEST(CliCloseRound, ClosesTheRoundAsTheScreenDoes) {
    struct Row {
        const char* name;
        QStringList flags;
        int games;
        int gamesAfter;
        double seasonGross;  // Adams's game in slot `games`, as stored after
        double gross;        // Adams's gross after
    };
    const Row rows[] = {
        {"update, scores kept", {"--keep-scores"}, 4, 5, 78, 78},
        {"update and clear", {}, 4, 5, 78, 0},
        {"--clear-scores still accepted", {"--clear-scores"}, 4, 5, 78, 0},
        {"clear only", {"--no-update-season"}, 4, 4, 0, 0},
        {"last game", {"--keep-scores"}, 25, 26, 78, 78},
        {"clear the season", {"--clear-season", "--keep-scores"}, 4, 0, 0, 78},
    };
    for (const Row& r : rows) {
        League l(r.games);
        const CliRun run = l.run(r.flags);
        EXPECT_EQ(run.code, 0) << r.name << ": " << run.err;
        EXPECT_EQ(run.out + run.err, "") << r.name;
        EXPECT_EQ(l.games(), r.gamesAfter) << r.name;
        const PlayerRecord adams = l.player(1);
        EXPECT_EQ(adams.SeasonGross[std::size_t(r.games)], r.seasonGross) << r.name;
        EXPECT_EQ(adams.SeasonGrossTotal, r.seasonGross) << r.name;
        EXPECT_EQ(std::round(adams.Gross), r.gross) << r.name;
        EXPECT_EQ(adams.Games, 0) << r.name;  // handicaps are not calculated
    }
}

TEST(CliCloseRound, WithHandicapsOnlyAPlayerWithAScoreEntersTheHistory) {
    League l(0, 'Y');
    ASSERT_EQ(l.run({}).code, 0);
    for (int n = 1; n <= 4; ++n) {
        const PlayerRecord p = l.player(n);
        EXPECT_EQ(p.Games, n == 1 ? 1 : 0) << n;
        EXPECT_EQ(p.HistScores[0], n == 1 ? 78 : 0) << n;
        EXPECT_EQ(p.HoleScores[0], 0) << n;
    }
    EXPECT_EQ(l.games(), 1);
}

// Refusals say why on stderr, exit 1 and change nothing.
TEST(CliCloseRound, RefusalsChangeNothing) {
    struct Row {
        QStringList flags;
        int games;
        std::string err;  // "" for the short description of a beep
    };
    const Row rows[] = {
        {{"--no-update-season", "--keep-scores"}, 0, ""},
        {{"--no-update-season", "--keep-scores", "--clear-season"}, 3, ""},
        {{}, 26, std::string(kSeasonFull) + "\n"},
        {{"--keep-scores"}, 26, std::string(kSeasonFull) + "\n"},
    };
    for (const Row& r : rows) {
        League l(r.games);
        const FolderFiles before = folderFiles(l.dir.path());
        const CliRun run = l.run(r.flags);
        const std::string name = r.flags.join(' ').toStdString() + " at " + std::to_string(r.games);
        EXPECT_EQ(run.code, 1) << name;
        EXPECT_EQ(run.out, "") << name;
        if (r.err.empty())
            EXPECT_NE(run.err.find("nothing to do"), std::string::npos) << name << ": " << run.err;
        else
            EXPECT_EQ(run.err, r.err) << name;
        EXPECT_TRUE(folderFiles(l.dir.path()) == before) << name;
    }
}

// A nine-hole league set up and run for six weeks as an organiser would from
// the command line: the players are added before the course is attached, so
// the roster gives each of them the first row's limit (par plus two) until
// the fifth round sets the nine-hole ladder from the new course handicap.
// The setting is rated as one nine, so the course handicaps are nine-hole
// ones and each nine's differential is doubled: the indexes stay 18-hole
// figures.
// Every round is recorded within the limits of the ladder: never a hole
// counted below par plus two, never more than the gross.
TEST(CliCloseRound, ANineHoleLeagueRecordsEveryRoundWithinTheLadder) {
    TempFolder dir;
    auto ok = [&](const QStringList& args) {
        const CliRun r = cliIn(dir.path(), args);
        ASSERT_EQ(r.code, 0) << args.join(' ').toStdString() << ": " << r.err;
    };
    const std::int16_t pars[9] = {4, 4, 3, 5, 4, 4, 3, 4, 5};
    ASSERT_NO_FATAL_FAILURE(
        ok({"course", "add", "--name", "CEDAR CREEK FRONT", "--pars", "4,4,3,5,4,4,3,4,5,4,3,4,5,4,4,3,4,5",
            "--hcp-holes", "7,3,17,1,11,5,15,9,13,8,16,4,2,12,6,18,10,14", "--front", "35.6/120"}));
    ASSERT_NO_FATAL_FAILURE(ok({"new-competition", "league"}));
    const QStringList f{"--competition", "LEAGUE.REC"};
    // Nine-hole course handicaps on a slope of 120: 1.4, 3.3 and 7.05 → 7.1
    // give 1.49, 3.50 and 7.54.
    for (const char* player : {"HILL ANN:2.8", "MORGAN PETE:6.6", "WEBB CARL:14.1"}) {
        const QStringList nameIndex = QString(player).split(':');
        ASSERT_NO_FATAL_FAILURE(ok(QStringList{"player", "add"} + f +
                                   QStringList{"--name", nameIndex[0], "--index", nameIndex[1]}));
    }
    ASSERT_NO_FATAL_FAILURE(ok(QStringList{"attach"} + f + QStringList{"--course", "1"}));
    ASSERT_NO_FATAL_FAILURE(ok({"settings", "set", "calc-handicaps", "Y"}));
    auto expectHandicaps = [&](std::array<float, 3> index, std::array<int, 3> ch, std::array<int, 3> esc,
                               int games) {
        for (int n = 1; n <= 3; ++n) {
            const PlayerRecord p = league::storedPlayer(dir.path(), n);
            EXPECT_FLOAT_EQ(p.HcIndex, index[n - 1]) << n << " after " << games;
            EXPECT_EQ(p.CourseHandicap, ch[n - 1]) << n << " after " << games;
            EXPECT_EQ(p.EscLimit, esc[n - 1]) << n << " after " << games;
            EXPECT_EQ(p.Games, games) << n;
        }
    };
    expectHandicaps({2.8f, 6.6f, 14.1f}, {1, 4, 8}, {2, 2, 2}, 0);

    using Nine = std::array<std::int16_t, 9>;
    struct Week {
        Nine cards[3];
        int recorded[3];  // HILL, MORGAN, WEBB
    } weeks[6] = {
        {{{5, 4, 3, 6, 5, 4, 3, 4, 6}, {5, 5, 4, 6, 5, 5, 3, 5, 5}, {6, 5, 4, 7, 6, 9, 4, 5, 6}},
         {40, 43, 49}},
        {{{4, 5, 4, 5, 4, 7, 3, 4, 5}, {5, 5, 5, 5, 5, 5, 5, 5, 5}, {7, 6, 4, 6, 5, 5, 5, 6, 8}},
         {40, 45, 50}},
        {{{4, 4, 3, 6, 4, 5, 3, 5, 5}, {6, 4, 3, 8, 5, 4, 4, 5, 6}, {6, 6, 5, 6, 5, 6, 4, 10, 6}},
         {39, 44, 50}},
        {{{5, 4, 3, 5, 4, 4, 6, 4, 5}, {5, 6, 4, 6, 4, 5, 3, 5, 7}, {5, 5, 4, 7, 6, 5, 4, 5, 6}},
         {39, 45, 47}},
        {{{4, 4, 3, 5, 5, 4, 3, 4, 5}, {5, 4, 4, 6, 5, 4, 4, 5, 6}, {6, 5, 5, 6, 5, 5, 4, 6, 7}},
         {37, 43, 49}},
        // From here on the nine-hole ladder: course handicaps 1, 7 and 11
        // give par plus two, at most 7 and at most 8. The lowest nines, 37,
        // 43 and 47, are 1.3, 7.0 and 10.7 over 35.6/120, doubled: indexes
        // 2.4, 13.4 and 20.5, halved 1.2, 6.7 and 10.3 (a half upwards).
        {{{5, 4, 3, 6, 4, 4, 3, 5, 5}, {7, 5, 4, 5, 5, 5, 3, 4, 6}, {8, 5, 4, 6, 6, 5, 4, 5, 6}},
         {39, 44, 49}},
    };
    for (int w = 0; w < 6; ++w) {
        for (int n = 1; n <= 3; ++n) {
            QStringList holes;
            for (std::int16_t s : weeks[w].cards[n - 1]) holes << QString::number(s);
            for (int h = 9; h < 18; ++h) holes << "0";
            ASSERT_NO_FATAL_FAILURE(
                ok(QStringList{"score"} + f +
                   QStringList{"--record", QString::number(n), "--holes", holes.join(',')}));
        }
        ASSERT_NO_FATAL_FAILURE(ok(QStringList{"close-round"} + f + QStringList{"--clear-scores"}));
        for (int n = 1; n <= 3; ++n) {
            const Nine& card = weeks[w].cards[n - 1];
            int gross = 0, atParPlusTwo = 0;
            for (int h = 0; h < 9; ++h) {
                gross += card[h];
                atParPlusTwo += std::min<int>(card[h], pars[h] + 2);
            }
            const int recorded = league::storedPlayer(dir.path(), n).HistScores[0];
            const std::string at = "week " + std::to_string(w + 1) + ", player " + std::to_string(n);
            EXPECT_EQ(recorded, weeks[w].recorded[n - 1]) << at;
            EXPECT_GE(recorded, atParPlusTwo) << at;
            EXPECT_LE(recorded, gross) << at;
        }
    }
    expectHandicaps({2.4f, 13.4f, 20.5f}, {1, 7, 11}, {2, 7, 8}, 6);
}

// Six weeks on a setting whose nines are rated 35.5/120 and 36.5/126 (the
// course 72.0/123): ALLEN (15.0) plays every week, BAKER (12.8) misses the
// second; the sixth night is washed out after nine holes. After each close
// the handicaps are those worked out by hand.
TEST(CliCloseRound, AbsencesAndANineLeaveTheHandicapsAsWorkedOutByHand) {
    TempFolder dir;
    auto ok = [&](const QStringList& args) {
        const CliRun r = cliIn(dir.path(), args);
        ASSERT_EQ(r.code, 0) << args.join(' ').toStdString() << ": " << r.err;
    };
    ASSERT_NO_FATAL_FAILURE(
        ok({"course", "add", "--name", "OAK HILL", "--pars", "4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4",
            "--hcp-holes", "1,3,5,7,9,11,13,15,17,2,4,6,8,10,12,14,16,18", "--front", "35.5/120", "--back",
            "36.5/126"}));
    ASSERT_NO_FATAL_FAILURE(ok({"new-competition", "league"}));
    const QStringList f{"--competition", "LEAGUE.REC"};
    ASSERT_NO_FATAL_FAILURE(
        ok(QStringList{"player", "add"} + f + QStringList{"--name", "ALLEN TOM", "--index", "15.0"}));
    ASSERT_NO_FATAL_FAILURE(
        ok(QStringList{"player", "add"} + f + QStringList{"--name", "BAKER SUE", "--index", "12.8"}));
    ASSERT_NO_FATAL_FAILURE(ok(QStringList{"attach"} + f + QStringList{"--course", "1"}));
    ASSERT_NO_FATAL_FAILURE(ok({"settings", "set", "calc-handicaps", "Y"}));

    // A card of 5s, the first holes changed by one stroke to reach `gross`;
    // `holes` 9 leaves the back nine empty. Never above par plus two.
    auto card = [](int gross, int holes) {
        QStringList scores;
        const int off = gross - 5 * holes;
        for (int h = 0; h < 18; ++h) {
            int s = h < holes ? 5 : 0;
            if (h < std::abs(off)) s += off < 0 ? -1 : 1;
            scores << QString::number(s);
        }
        return scores.join(',');
    };
    struct Figures {
        int recorded;  // 0: absent, no entry
        int games;
        float index;
        int ch, esc;
    };
    struct Week {
        int holes;
        Figures allen, baker;
    } weeks[] = {
        // Attach: 15.0 × 123 / 113 = 16.3 and 12.8 × 123 / 113 = 13.9; the
        // roster's limit, par plus two, until an index is worked out.
        // Differentials (score − 72.0) × 113 / 123: 88 14.7, 90 16.5, 87 13.8,
        // 91 17.5, 89 15.6; 86 12.9, 85 11.9, 88 14.7, 84 11.0.
        {.holes = 18, .allen = {88, 1, 15.0f, 16, 2}, .baker = {86, 1, 12.8f, 14, 2}},
        {.holes = 18, .allen = {90, 2, 15.0f, 16, 2}, .baker = {0, 1, 12.8f, 14, 2}},
        {.holes = 18, .allen = {87, 3, 15.0f, 16, 2}, .baker = {85, 2, 12.8f, 14, 2}},
        {.holes = 18, .allen = {91, 4, 15.0f, 16, 2}, .baker = {88, 3, 12.8f, 14, 2}},
        // ALLEN's fifth: lowest 13.8, Int(138 × 0.96) / 10 = 13.2, × 123 / 113
        // = 14.4. BAKER has four rounds: his handicap stays.
        {.holes = 18, .allen = {89, 5, 13.2f, 14, 7}, .baker = {84, 4, 12.8f, 14, 2}},
        // Nines over the front's 35.5/120, doubled: 45 (9.5 × 113 / 120 =
        // 8.9) 17.8, 44 (8.0) 16.0. BAKER's fifth round: lowest 11.0 gives
        // 10.5 and 11.4. The round's nine-hole ladder sets the limits.
        {.holes = 9, .allen = {45, 6, 13.2f, 14, 8}, .baker = {44, 5, 10.5f, 11, 8}},
    };
    for (int w = 0; w < 6; ++w) {
        const Week& week = weeks[w];
        const Figures* figures[2] = {&week.allen, &week.baker};
        for (int n = 1; n <= 2; ++n)
            if (figures[n - 1]->recorded != 0) {
                ASSERT_NO_FATAL_FAILURE(ok(QStringList{"score"} + f +
                                           QStringList{"--record", QString::number(n), "--holes",
                                                       card(figures[n - 1]->recorded, week.holes)}));
            }
        ASSERT_NO_FATAL_FAILURE(ok(QStringList{"close-round"} + f + QStringList{"--clear-scores"}));
        for (int n = 1; n <= 2; ++n) {
            const Figures& want = *figures[n - 1];
            const PlayerRecord p = league::storedPlayer(dir.path(), n);
            const std::string at = "week " + std::to_string(w + 1) + ", player " + std::to_string(n);
            EXPECT_EQ(p.Games, want.games) << at;
            if (want.recorded != 0) {
                EXPECT_EQ(p.HistScores[0], want.recorded) << at;
            }
            EXPECT_EQ(p.HistScores[want.games], 0) << at << ": one entry a game played";
            EXPECT_FLOAT_EQ(p.HcIndex, want.index) << at;
            EXPECT_EQ(p.CourseHandicap, want.ch) << at;
            EXPECT_EQ(p.EscLimit, want.esc) << at;
        }
    }
}

// Closing the same round twice added a game of nothing: a round with no
// score is closed only with --empty; a season clear alone needs none.
TEST(CliCloseRound, ARoundWithNoScoresIsClosedOnlyWithEmpty) {
    League l(4);
    ASSERT_EQ(l.run({}).code, 0);
    const FolderFiles closed = folderFiles(l.dir.path());
    const CliRun again = l.run({});
    EXPECT_EQ(again.code, 1);
    EXPECT_EQ(again.err,
              "No scores entered in LEAGUE.REC: nothing closed (--empty closes the round anyway)\n");
    EXPECT_TRUE(folderFiles(l.dir.path()) == closed);
    EXPECT_EQ(l.games(), 5);

    const CliRun empty = l.run({"--empty"});
    EXPECT_EQ(empty.code, 0) << empty.err;
    EXPECT_EQ(l.games(), 6);
    const CliRun newSeason = l.run({"--no-update-season", "--clear-season"});
    EXPECT_EQ(newSeason.code, 0) << newSeason.err;
    EXPECT_EQ(l.games(), 0);
}

TEST(CliCloseRound, UndoPutsTheFilesBackAsBeforeTheLastClose) {
    League l(4, 'Y');
    FolderFiles before = folderFiles(l.dir.path());
    ASSERT_EQ(l.run({}).code, 0);
    ASSERT_EQ(l.player(1).Gross, 0);
    const CliRun undo = l.run({"--undo"});
    EXPECT_EQ(undo.code, 0) << undo.err;
    EXPECT_EQ(undo.out + undo.err, "");
    FolderFiles after = folderFiles(l.dir.path());
    EXPECT_EQ(after[kLastCloseName], "");
    after.erase(kLastCloseName);
    EXPECT_TRUE(after == before) << differences(after, before);
    EXPECT_EQ(std::round(l.player(1).Gross), 78);

    const CliRun nothing = l.run({"--undo"});
    EXPECT_EQ(nothing.code, 1);
    EXPECT_EQ(nothing.err, "Nothing to undo: no close of LEAGUE.REC is kept\n");
}

// One round of a second file used the first file's slot 14, and its season
// clear reset the first file's count.
TEST(CliCloseRound, EachCompetitionFileCountsItsOwnSeason) {
    League l(13);
    auto ok = [&](const QStringList& args) {
        const CliRun r = cliIn(l.dir.path(), args);
        ASSERT_EQ(r.code, 0) << args.join(' ').toStdString() << ": " << r.err;
    };
    const QStringList seniors{"--competition", "SENIORS.REC"};
    ASSERT_NO_FATAL_FAILURE(ok({"new-competition", "seniors"}));
    ASSERT_NO_FATAL_FAILURE(ok(QStringList{"player", "add"} + seniors + QStringList{"--name", "EVANS BOB"}));
    ASSERT_NO_FATAL_FAILURE(ok(QStringList{"attach"} + seniors + QStringList{"--course", "1"}));
    ASSERT_NO_FATAL_FAILURE(
        ok(QStringList{"score"} + seniors +
           QStringList{"--record", "1", "--holes", "6,5,4,6,5,5,4,5,6,5,4,5,6,5,5,4,5,8"}));
    ASSERT_NO_FATAL_FAILURE(ok(QStringList{"close-round"} + seniors));
    const PlayerRecord evans = league::storedPlayer(l.dir.path(), 1, "SENIORS.REC");
    EXPECT_EQ(evans.SeasonGross[0], 93);
    EXPECT_EQ(evans.SeasonGrossTotal, 93);
    EXPECT_EQ(l.games(), 1);

    // The last close is the seniors': LEAGUE.REC has none to undo.
    const CliRun other = l.run({"--undo"});
    EXPECT_EQ(other.code, 1);
    EXPECT_EQ(other.err,
              "The last close was of SENIORS.REC, not of LEAGUE.REC: open SENIORS.REC to undo it\n");

    ASSERT_NO_FATAL_FAILURE(
        ok(QStringList{"close-round"} + seniors + QStringList{"--clear-season", "--empty"}));
    ASSERT_EQ(l.run({}).code, 0);
    const PlayerRecord adams = l.player(1);
    EXPECT_EQ(adams.SeasonGross[13], 78);
    EXPECT_EQ(adams.SeasonGross[0], 0);
    EXPECT_EQ(adams.SeasonGrossTotal, 78);
    EXPECT_EQ(l.games(), 14);
}
