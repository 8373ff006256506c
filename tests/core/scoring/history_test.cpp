#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/conv.hpp"
#include "core/data/workspace.hpp"
#include "core/scoring/history.hpp"
#include "support/must.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

namespace {

using Holes = std::array<std::int16_t, 18>;

CourseRecord course(float rating, std::int16_t slope) {
    CourseRecord c;
    c.Pars.fill(4);
    for (int h = 0; h < 18; ++h) c.HcpHoles[h] = static_cast<std::int16_t>(h + 1);
    c.Ratings = {rating / 2, rating / 2, rating};
    c.Slopes = {slope, slope, slope};
    return c;
}

// A history whose first entries carry these differentials, each with a score.
PlayerRecord withDiffs(const std::vector<float>& diffs) {
    PlayerRecord p = emptyPlayer();
    for (std::size_t i = 0; i < diffs.size(); ++i) {
        p.HistScores[i] = 85;
        p.HistDiffs[i] = diffs[i];
    }
    return p;
}

double sum(const Holes& h) {
    double s = 0;
    for (auto v : h) s += v;
    return s;
}

}  // namespace

TEST(History, Differential) {
    struct Row {
        double score;
        float rating;
        std::int16_t slope;
        float want;
    } rows[] = {
        {85, 72.0f, 113, 13.0f},  {85, 72.0f, 125, 11.8f},  {85, 72.0f, 0, 0.0f},
        {70, 72.0f, 113, -2.0f},  {85, 72.25f, 113, 12.8f},  // 127.5 tenths: half to even
        {85, 72.75f, 113, 12.2f},                            // 122.5 tenths
        {0, 72.0f, 113, -72.0f},                             // a missed round still gets one
    };
    for (const auto& r : rows)
        EXPECT_FLOAT_EQ(differential(r.score, course(r.rating, r.slope)), r.want)
            << r.score << " on " << r.rating << "/" << r.slope;
}

TEST(History, BestdiffsFollowsTheTableOfHowManyCount) {
    // k lowest by number counting, n = 0 to 20.
    const int k[21] = {0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8, 9, 10};
    for (int n = 0; n <= 20; ++n) {
        std::vector<float> diffs;
        for (int i = n; i >= 1; --i) diffs.push_back(static_cast<float>(i));  // highest first
        // Diffs 1..k average (k + 1) / 2.
        const float want = k[n] == 0 ? 0.0f : 5.0f * static_cast<float>(k[n] + 1);
        EXPECT_FLOAT_EQ(bestdiffs(withDiffs(diffs)), want) << n << " counting";
    }
}

TEST(History, BestdiffsCountsOnlyEntriesWithScoreAndDifferential) {
    PlayerRecord p = withDiffs({12, 13, 14, 15, 16});
    p.HistDiffs[5] = 1.0f;  // no score: not counted
    p.HistScores[6] = 85;   // differential 0: not counted
    EXPECT_FLOAT_EQ(bestdiffs(p), 120.0f);
    p.HistScores[2] = 0;  // four left
    EXPECT_FLOAT_EQ(bestdiffs(p), 0.0f);

    // The average is kept to single precision, not rounded to a tenth.
    EXPECT_FLOAT_EQ(bestdiffs(withDiffs({20, 10.3f, 19, 10.4f, 18, 17, 16})), 103.5f);
}

TEST(History, RecomputeFromTheBestDifferentials) {
    struct Row {
        const char* what;
        std::vector<float> diffs;
        std::int16_t slope;
        int holes;
        float wantIndex;
        int wantCh, wantEsc;
    } rows[] = {
        {"five, lowest 10.3", {15.2f, 10.3f, 12, 14, 13}, 113, 18, 9.8f, 10, 7},
        {"seven, two lowest 10 and 11", {16, 10, 12, 14, 13, 11, 15}, 113, 18, 10.0f, 10, 7},
        {"steeper slope", {15.2f, 10.3f, 12, 14, 13}, 125, 18, 9.8f, 11, 7},
        {"nine-hole column", {15.2f, 10.3f, 12, 14, 13}, 113, 9, 9.8f, 10, 8},
        {"index capped", {45, 46, 47, 48, 49}, 113, 18, 40.4f, 40, 10},
        {"handicap floored at -3", {-5, -5, -5, -5, -5}, 113, 18, -4.8f, -3, 2},
        {"Int rounds down", {-1.1f, -1.1f, -1.1f, -1.1f, -1.1f}, 113, 18, -1.1f, -1, 2},
        {"fewer than five count", {12, 13, 14, 0, 15}, 113, 18, 0.0f, 0, 2},
        {"slope 0", {15.2f, 10.3f, 12, 14, 13}, 0, 18, 9.8f, 0, 2},
    };
    for (const auto& r : rows) {
        PlayerRecord p = withDiffs(r.diffs);
        p.HcIndex = 33.3f;
        p.CourseHandicap = 33;
        p.EscLimit = 33;
        recompute(p, course(72.0f, r.slope), r.holes);
        EXPECT_FLOAT_EQ(p.HcIndex, r.wantIndex) << r.what;
        EXPECT_EQ(p.CourseHandicap, r.wantCh) << r.what;
        EXPECT_EQ(p.EscLimit, r.wantEsc) << r.what;
    }
}

TEST(History, RecomputeWaitsForAScoreInEntryFive) {
    // Nine counting rounds, but entry 4 empty: nothing changes.
    PlayerRecord p = withDiffs({10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    p.HistScores[4] = 0;
    p.HcIndex = 7.7f;
    p.CourseHandicap = 9;
    p.EscLimit = 5;
    recompute(p, course(72.0f, 113), 18);
    EXPECT_FLOAT_EQ(p.HcIndex, 7.7f);
    EXPECT_EQ(p.CourseHandicap, 9);
    EXPECT_EQ(p.EscLimit, 5);
}

TEST(History, AddroundAdjustsTheScoreByStrokeControl) {
    struct Row {
        const char* what;
        int ch, esc;
        float index;
        Holes scores;
        int noParHole;  // -1: every hole par 4
        double gross;   // 0: the sum of the holes
        int want, wantEsc;
    } rows[] = {
        {"CH 15 on 18 holes: at most 7 a hole",
         15,
         7,
         13.0f,
         {9, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
         -1,
         0,
         88,
         7},
        {"CH 6 on 18 holes: par plus 2",
         6,
         2,
         5.0f,
         {7, 6, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
         -1,
         0,
         76,
         2},
        {"a hole without a par adds nothing",
         6,
         2,
         5.0f,
         {7, 6, 9, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
         2,
         0,
         81,
         2},
        {"CH 6 on 9 holes: at most 7 a hole",
         6,
         7,
         5.0f,
         {9, 4, 4, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         -1,
         0,
         39,
         7},
        {"a new player: at most 10 a hole",
         0,
         0,
         0.0f,
         {15, 4, 4, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         -1,
         0,
         42,
         10},
        {"a total alone, half to even", 12, 7, 10.0f, {}, -1, 84.5, 84, 7},
        {"the tie-break fraction rounds away", 12, 7, 10.0f, {}, -1, 80.0744, 80, 7},
    };
    for (const auto& r : rows) {
        CourseRecord c = course(72.0f, 113);
        if (r.noParHole >= 0) c.Pars[r.noParHole] = 0;
        PlayerRecord p = emptyPlayer();
        p.CourseHandicap = static_cast<std::int16_t>(r.ch);
        p.EscLimit = static_cast<std::int16_t>(r.esc);
        p.HcIndex = r.index;
        p.HoleScores = r.scores;
        p.Gross = r.gross != 0 ? r.gross : sum(r.scores);
        addroundRecord(p, c, Date{2024, 3, 7});
        EXPECT_EQ(p.HistScores[0], r.want) << r.what;
        EXPECT_FLOAT_EQ(p.HistDiffs[0], static_cast<float>(r.want - 72)) << r.what;
        EXPECT_EQ(p.EscLimit, r.wantEsc) << r.what;
        EXPECT_EQ(p.CourseHandicap, r.ch) << r.what;  // too few rounds to recompute
    }
}

namespace {

// On par 4s the nine 11 9 8 7 6 5 5 5 5 (61) records 50 at par plus two and
// 54, 57, 59 or 60 at most 7, 8, 9 or 10 a hole; eighteen holes play it twice.
const Holes nine = {11, 9, 8, 7, 6, 5, 5, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const Holes eighteen = {11, 9, 8, 7, 6, 5, 5, 5, 5, 11, 9, 8, 7, 6, 5, 5, 5, 5};

}  // namespace

// The limit is read by its value whichever column of the ladder set it: the
// roster sets it on the 18-hole column, a recompute on the last round's.
TEST(History, AddroundReadsTheLimitByItsValue) {
    struct Row {
        int ch;
        int esc;       // as the ladder set it on one column or the other
        int wantNine;  // recorded score of the nine
        int wantEighteen;
    } rows[] = {
        // course handicap 0 to 9: the 18-hole column's par plus two
        {0, 2, 50, 100},
        {4, 2, 50, 100},
        {5, 2, 50, 100},
        {7, 2, 50, 100},
        {9, 2, 50, 100},
        // the same handicaps on the 9-hole column
        {5, 7, 54, 108},
        {7, 7, 54, 108},
        {9, 7, 54, 108},
        {10, 8, 57, 114},  // 9-hole column; 7 on the 18-hole one
        {10, 7, 54, 108},
        {25, 8, 57, 114},  // 18-hole column; 10 on the 9-hole one
        {25, 10, 60, 120},
        {45, 10, 60, 120},  // both columns
        {12, 9, 59, 118},   // 9-hole column's fourth row
    };
    for (const auto& r : rows)
        for (const Holes* card : {&nine, &eighteen}) {
            const bool full = card == &eighteen;
            PlayerRecord p = emptyPlayer();
            p.HcIndex = 1.0f;  // not a new player
            p.CourseHandicap = static_cast<std::int16_t>(r.ch);
            p.EscLimit = static_cast<std::int16_t>(r.esc);
            p.HoleScores = *card;
            p.Gross = sum(*card);
            addroundRecord(p, course(72.0f, 113), Date{2024, 3, 7});
            EXPECT_EQ(p.HistScores[0], full ? r.wantEighteen : r.wantNine)
                << "CH " << r.ch << ", limit " << r.esc << (full ? ", 18 holes" : ", 9 holes");
            EXPECT_EQ(p.EscLimit, r.esc) << "CH " << r.ch << ": a set limit stays";
        }
}

TEST(History, AddroundSetsAMissingLimitFromThisRoundsLadder) {
    struct Row {
        int ch;
        bool full;
        int wantEsc, want;
    } rows[] = {
        {7, false, 7, 54},                         // 9-hole column: at most 7
        {7, true, 2, 100},                         // 18-hole column: par plus two
        {-2, false, 2, 50},                        // a plus handicap is par plus two, not par
        {45, true, 10, 120}, {30, false, 10, 60},  // beyond the last 9-hole row
    };
    for (const auto& r : rows)
        for (const int notSet : {0, -1}) {
            PlayerRecord p = emptyPlayer();
            p.HcIndex = 1.0f;
            p.CourseHandicap = static_cast<std::int16_t>(r.ch);
            p.EscLimit = static_cast<std::int16_t>(notSet);
            p.HoleScores = r.full ? eighteen : nine;
            p.Gross = sum(p.HoleScores);
            addroundRecord(p, course(72.0f, 113), Date{2024, 3, 7});
            EXPECT_EQ(p.HistScores[0], r.want) << "CH " << r.ch << ", limit " << notSet;
            EXPECT_EQ(p.EscLimit, r.wantEsc) << "CH " << r.ch << ", limit " << notSet;
        }
}

TEST(History, AddroundGivesANewPlayerTheMostOfTen) {
    // No index and fewer than five rounds: at most ten a hole, whatever the
    // roster set and however long the round.
    const Holes card = {15, 11, 4, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const int esc : {0, 2, 7}) {
        PlayerRecord p = emptyPlayer();
        p.EscLimit = static_cast<std::int16_t>(esc);
        p.HoleScores = card;
        p.Gross = sum(card);  // 54
        addroundRecord(p, course(72.0f, 113), Date{2024, 3, 7});
        EXPECT_EQ(p.HistScores[0], 48) << "roster limit " << esc;
        EXPECT_EQ(p.EscLimit, 10) << "roster limit " << esc;
    }
}

TEST(History, ANineOfFivesAtCourseHandicapSevenWithTheRostersLimit) {
    // The roster's double bogey on a nine-hole night: every 5 on a par 4
    // counts in full.
    PlayerRecord p = emptyPlayer();
    p.HcIndex = 6.2f;
    p.CourseHandicap = 7;
    p.EscLimit = 2;
    p.HoleScores = {5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    p.Gross = 45;
    addroundRecord(p, course(36.0f, 113), Date{2024, 3, 7});
    EXPECT_EQ(p.HistScores[0], 45);
    EXPECT_FLOAT_EQ(p.HistDiffs[0], 9.0f);
}

TEST(History, AddroundShiftsTheSevenArraysTogether) {
    PlayerRecord p = emptyPlayer();
    for (int i = 0; i < 20; ++i) {
        p.HistScores[i] = static_cast<std::int16_t>(70 + i);
        p.HistDiffs[i] = static_cast<float>(i) + 0.5f;
        setText(p.HistDates[i], dateText8(Date{2023, 1 + i % 12, 1 + i}));
        p.HistPutts[i] = static_cast<std::int16_t>(30 + i);
        p.HistGreens[i] = static_cast<std::int16_t>(100 + i);
        p.HistFairways[i] = static_cast<std::int16_t>(200 + i);
        p.HistSandSaves[i] = static_cast<std::int16_t>(300 + i);
    }
    const PlayerRecord before = p;
    p.CourseHandicap = 10;
    p.EscLimit = 7;
    p.HoleScores[0] = 5;
    p.Gross = 85;
    p.Net = 73;
    p.Putts = 31;
    p.Greens = 9;
    p.Fairways = 7;
    p.SandSaves = 2;

    addroundRecord(p, course(72.0f, 113), Date{2024, 3, 7});

    EXPECT_EQ(p.HistScores[0], 85);
    EXPECT_FLOAT_EQ(p.HistDiffs[0], 13.0f);
    EXPECT_EQ(raw(p.HistDates[0]), "03-07-24");
    EXPECT_EQ(p.HistPutts[0], 31);
    EXPECT_EQ(p.HistGreens[0], 9);
    EXPECT_EQ(p.HistFairways[0], 7);
    EXPECT_EQ(p.HistSandSaves[0], 2);
    for (int i = 1; i < 20; ++i) {
        EXPECT_EQ(p.HistScores[i], before.HistScores[i - 1]) << i;
        EXPECT_EQ(p.HistDiffs[i], before.HistDiffs[i - 1]) << i;
        EXPECT_EQ(p.HistDates[i], before.HistDates[i - 1]) << i;
        EXPECT_EQ(p.HistPutts[i], before.HistPutts[i - 1]) << i;
        EXPECT_EQ(p.HistGreens[i], before.HistGreens[i - 1]) << i;
        EXPECT_EQ(p.HistFairways[i], before.HistFairways[i - 1]) << i;
        EXPECT_EQ(p.HistSandSaves[i], before.HistSandSaves[i - 1]) << i;
    }
    // The statistics moved into the history; the round itself stays.
    EXPECT_EQ(p.Putts, 0);
    EXPECT_EQ(p.Greens, 0);
    EXPECT_EQ(p.Fairways, 0);
    EXPECT_EQ(p.SandSaves, 0);
    EXPECT_EQ(p.HoleScores[0], 5);
    EXPECT_EQ(p.Gross, 85);
    EXPECT_EQ(p.Net, 73);

    // Putts below 0 are recorded as none.
    p.Putts = -3;
    addroundRecord(p, course(72.0f, 113), Date{2024, 3, 14});
    EXPECT_EQ(p.HistPutts[0], 0);
    EXPECT_EQ(p.HistPutts[1], 31);
}

TEST(History, AMissedSixthRoundStillRecomputes) {
    const CourseRecord c = course(72.0f, 113);
    PlayerRecord p = emptyPlayer();
    for (int round = 0; round < 5; ++round) {
        p.Gross = 85 + round;  // differentials 13 to 17
        addroundRecord(p, c, Date{2024, 5, 1 + round});
        if (round < 4) {
            EXPECT_FLOAT_EQ(p.HcIndex, 0.0f) << round;
            EXPECT_EQ(p.EscLimit, 10) << round;
        }
    }
    EXPECT_FLOAT_EQ(p.HcIndex, 12.4f);  // Int(130 × 0.96) / 10
    EXPECT_EQ(p.CourseHandicap, 12);

    // Absent on the sixth day: an empty entry that pushes the others along.
    p.Gross = 0;
    p.HcIndex = 0;
    p.CourseHandicap = 0;
    p.EscLimit = 0;
    addroundRecord(p, c, Date{2024, 5, 6});
    EXPECT_EQ(p.HistScores[0], 0);
    EXPECT_EQ(p.HistScores[4], 86);
    EXPECT_EQ(p.HistScores[5], 85);
    EXPECT_FLOAT_EQ(p.HcIndex, 12.4f);
    EXPECT_EQ(p.CourseHandicap, 12);
    EXPECT_EQ(p.EscLimit, 8);  // a round without holes 9 and 18 reads the 9-hole column
}

namespace {

// A workspace over a fresh folder with two players, the first one current.
struct League {
    TempFolder dir;
    Workspace ws;
    void open() {
        ASSERT_TRUE(ws.openfiles(dir.path()));
        ASSERT_TRUE(ws.opencompetition("LEAGUE.REC"));
        ws.clrplayer();
        ASSERT_TRUE(ws.writeplayer(1));
        ASSERT_TRUE(ws.writeplayer(2));
        ASSERT_TRUE(ws.readplayer(1));
        ws.currentCourse() = course(72.0f, 113);
    }
    PlayerRecord stored(int n) {
        ws.clrplayer();
        EXPECT_TRUE(ws.readplayer(n));
        return ws.currentPlayer();
    }
};

}  // namespace

TEST(History, RecalcindexWritesBackWithTheEighteenHoleLadder) {
    League league;
    ASSERT_NO_FATAL_FAILURE(league.open());
    league.ws.currentPlayer() = withDiffs({15.2f, 10.3f, 12, 14, 13});
    must(recalcindex(league.ws));

    const PlayerRecord p = league.stored(1);
    EXPECT_FLOAT_EQ(p.HcIndex, 9.8f);
    EXPECT_EQ(p.CourseHandicap, 10);
    EXPECT_EQ(p.EscLimit, 7);  // the 9-hole column would give 8
    EXPECT_EQ(league.stored(2).HcIndex, 0.0f);
}

TEST(History, AddroundWritesBackDatedToday) {
    League league;
    ASSERT_NO_FATAL_FAILURE(league.open());
    league.ws.currentPlayer().Gross = 85;
    league.ws.currentPlayer().Putts = 30;
    const std::string before = dateText8(today());
    must(addround(league.ws));
    const std::string after = dateText8(today());

    const PlayerRecord p = league.stored(1);
    EXPECT_EQ(p.HistScores[0], 85);
    EXPECT_FLOAT_EQ(p.HistDiffs[0], 13.0f);
    EXPECT_EQ(p.HistPutts[0], 30);
    EXPECT_EQ(p.Putts, 0);
    EXPECT_TRUE(raw(p.HistDates[0]) == before || raw(p.HistDates[0]) == after) << raw(p.HistDates[0]);
    EXPECT_EQ(league.stored(2).HistScores[0], 0);
}
