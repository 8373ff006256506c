#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/conv.hpp"
#include "core/data/workspace.hpp"
#include "core/scoring/handicap.hpp"
#include "core/scoring/history.hpp"
#include "core/scoring/season.hpp"
#include "support/league.hpp"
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

std::array<std::uint8_t, PlayerRecord::Size> encoded(const PlayerRecord& p) {
    std::array<std::uint8_t, PlayerRecord::Size> bytes;
    encode(p, bytes);
    return bytes;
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
        // Entry 4 holds a score but only four count: all three stay.
        {"fewer than five count", {12, 13, 14, 0, 15}, 113, 18, 33.3f, 33, 33},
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
        // A nine against its own 36.0, doubled; a total alone is 18 holes.
        const bool nineOnly = r.scores[0] != 0 && r.scores[17] == 0;
        EXPECT_FLOAT_EQ(p.HistDiffs[0], static_cast<float>(nineOnly ? 2 * (r.want - 36) : r.want - 72))
            << r.what;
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
    CourseRecord oneNine = course(36.0f, 113);
    oneNine.Ratings = {36.0f, 0.0f, 36.0f};
    addroundRecord(p, oneNine, Date{2024, 3, 7});
    EXPECT_EQ(p.HistScores[0], 45);
    EXPECT_FLOAT_EQ(p.HistDiffs[0], 18.0f);  // 9.0 over the nine, doubled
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
    p.HoleScores[17] = 5;  // both nines: eighteen holes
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

TEST(History, AnAbsenceAfterFiveRoundsChangesNothing) {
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
    EXPECT_EQ(p.EscLimit, 7);  // a total alone is 18 holes

    // Absent on the sixth day, with putts left from an earlier card: no
    // entry, nothing recomputed, nothing emptied.
    p.Gross = 0;
    p.Putts = 31;
    const PlayerRecord before = p;
    EXPECT_FALSE(addroundRecord(p, c, Date{2024, 5, 6}));
    EXPECT_EQ(encoded(p), encoded(before));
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

namespace {

// Two nines rated 35.5/120 and 36.5/126, the course 72.0/123.
CourseRecord twoNineSetting() {
    CourseRecord c = course(72.0f, 123);
    c.Ratings = {35.5f, 36.5f, 72.0f};
    c.Slopes = {120, 126, 123};
    return c;
}

Holes frontNine(std::int16_t each) {
    Holes h{};
    std::fill(h.begin(), h.begin() + 9, each);
    return h;
}

}  // namespace

TEST(History, ADifferentialIsTakenOverWhatWasPlayed) {
    const CourseRecord two = twoNineSetting();
    const CourseRecord one = league::oneNineSetting(130);
    CourseRecord unrated = course(72.0f, 113);  // nines without ratings of their own
    unrated.Ratings = {0.0f, 0.0f, 72.0f};
    Holes back{};
    std::fill(back.begin() + 9, back.end(), std::int16_t{5});
    Holes both = frontNine(5);
    std::fill(both.begin() + 9, both.end(), std::int16_t{4});
    struct Row {
        const char* what;
        const CourseRecord* course;
        Holes holes;
        double gross;
        Played wantPlayed;
        float want;
    } rows[] = {
        // (45 − 35.5) × 113 / 120 = 8.95 → 8.9, doubled; not 45 against 72.0.
        {.what = "front nine",
         .course = &two,
         .holes = frontNine(5),
         .gross = 45,
         .wantPlayed = Played::FrontNine,
         .want = 17.8f},
        // (45 − 36.5) × 113 / 126 = 7.62 → 7.6, doubled
        {.what = "back nine",
         .course = &two,
         .holes = back,
         .gross = 45,
         .wantPlayed = Played::BackNine,
         .want = 15.2f},
        // (81 − 72.0) × 113 / 123 = 8.27
        {.what = "both nines",
         .course = &two,
         .holes = both,
         .gross = 81,
         .wantPlayed = Played::Eighteen,
         .want = 8.3f},
        {.what = "a total alone on two rated nines",
         .course = &two,
         .holes = {},
         .gross = 81,
         .wantPlayed = Played::Eighteen,
         .want = 8.3f},
        // (40 − 36.0) × 113 / 130 = 3.48 → 3.5, doubled
        {.what = "a total alone on one rated nine",
         .course = &one,
         .holes = {},
         .gross = 40,
         .wantPlayed = Played::FrontNine,
         .want = 7.0f},
        {.what = "the one rated nine",
         .course = &one,
         .holes = frontNine(5),
         .gross = 45,
         .wantPlayed = Played::FrontNine,
         .want = 15.6f},
        // (45 − 36.0) × 113 / 113, doubled
        {.what = "a nine without a rating: half the course",
         .course = &unrated,
         .holes = back,
         .gross = 45,
         .wantPlayed = Played::BackNine,
         .want = 18.0f},
        {.what = "absent",
         .course = &two,
         .holes = {},
         .gross = 0,
         .wantPlayed = Played::Nothing,
         .want = 0.0f},
    };
    for (const auto& r : rows) {
        PlayerRecord p = emptyPlayer();
        p.HcIndex = 15.0f;
        p.CourseHandicap = 16;
        p.EscLimit = 10;
        p.HoleScores = r.holes;
        p.Gross = r.gross;
        EXPECT_EQ(roundPlayed(p, *r.course), r.wantPlayed) << r.what;
        const bool entered = addroundRecord(p, *r.course, Date{2024, 3, 7});
        EXPECT_EQ(entered, r.wantPlayed != Played::Nothing) << r.what;
        EXPECT_FLOAT_EQ(p.HistDiffs[0], r.want) << r.what;
    }
}

// Two players at 15.0 (four rounds of differential 15.7 on record) play one
// rain-shortened nine of 45, one the front and one the back: each new
// differential stands beside the 18-hole ones.
TEST(History, ANineOnAnEighteenHoleSettingKeepsTheIndexAnEighteenHoleFigure) {
    struct Row {
        const char* what;
        int firstHole;
        float wantIndex;
        int wantCh;
    } rows[] = {
        // 17.8 beside 15.7: Int(157 × 0.96) / 10; 15.0 × 123 / 113 = 16.3
        {.what = "front", .firstHole = 0, .wantIndex = 15.0f, .wantCh = 16},
        // 15.2 is the lowest: Int(152 × 0.96) / 10; 14.5 × 123 / 113 = 15.8
        {.what = "back", .firstHole = 9, .wantIndex = 14.5f, .wantCh = 16},
    };
    for (const auto& r : rows) {
        PlayerRecord p = withDiffs({15.7f, 15.7f, 15.7f, 15.7f});
        p.HcIndex = 15.0f;
        p.CourseHandicap = 16;
        p.EscLimit = 7;
        for (int k = r.firstHole; k < r.firstHole + 9; ++k) p.HoleScores[k] = 5;
        p.Gross = 45;
        ASSERT_TRUE(addroundRecord(p, twoNineSetting(), Date{2024, 3, 7}));
        EXPECT_EQ(p.HistScores[0], 45) << r.what;
        EXPECT_FLOAT_EQ(p.HcIndex, r.wantIndex) << r.what;
        EXPECT_EQ(p.CourseHandicap, r.wantCh) << r.what;
    }
}

// A nine-hole league on a setting rated as one nine (36.0/130): the 8.4
// player shoots 41 and the 16.8 player 45, five weeks running. The nine's
// differentials are doubled, so the indexes stay 18-hole figures and the
// course handicaps nine-hole ones.
TEST(History, ANineHoleLeagueKeepsItsIndexes) {
    struct Row {
        float index;
        std::int16_t nine;  // each hole
        int rosterCh, rosterEsc;
        float wantDiff, wantIndex;
        int wantCh, wantEsc;
    } rows[] = {
        // 4.2 × 130 / 113 = 4.83; (41 − 36) × 113 / 130 = 4.35 → 4.3, doubled;
        // Int(86 × 0.96) / 10 = 8.2; 4.1 × 130 / 113 = 4.72
        {.index = 8.4f,
         .nine = 0,
         .rosterCh = 5,
         .rosterEsc = 7,
         .wantDiff = 8.6f,
         .wantIndex = 8.2f,
         .wantCh = 5,
         .wantEsc = 7},
        // 8.4 × 130 / 113 = 9.66; (45 − 36) × 113 / 130 = 7.82 → 7.8, doubled;
        // Int(156 × 0.96) / 10 = 14.9, halved 7.45 → 7.5; × 130 / 113 = 8.63
        {.index = 16.8f,
         .nine = 5,
         .rosterCh = 10,
         .rosterEsc = 8,
         .wantDiff = 15.6f,
         .wantIndex = 14.9f,
         .wantCh = 9,
         .wantEsc = 7},
    };
    const CourseRecord c = league::oneNineSetting(130);
    for (const auto& r : rows) {
        PlayerRecord p = emptyPlayer();
        p.HcIndex = r.index;
        getesc(p, courseHandicap(r.index, c, HandicapFrom::Roster), c);
        EXPECT_EQ(p.CourseHandicap, r.rosterCh) << r.index;
        EXPECT_EQ(p.EscLimit, r.rosterEsc) << r.index;  // the 9-hole column
        for (int week = 1; week <= 5; ++week) {
            // 41 as 5 4 4 5 4 4 5 5 5; 45 as nine 5s
            p.HoleScores = r.nine != 0 ? frontNine(r.nine) : Holes{5, 4, 4, 5, 4, 4, 5, 5, 5};
            p.Gross = sum(p.HoleScores);
            ASSERT_TRUE(addroundRecord(p, c, Date{2024, 5, week}));
            EXPECT_FLOAT_EQ(p.HistDiffs[0], r.wantDiff) << r.index << " week " << week;
        }
        EXPECT_FLOAT_EQ(p.HcIndex, r.wantIndex) << r.index;
        EXPECT_EQ(p.CourseHandicap, r.wantCh) << r.index;
        EXPECT_EQ(p.EscLimit, r.wantEsc) << r.index;
    }
}

TEST(History, OnASettingRatedAsOneNineTheEditorWorksInNines) {
    League league;
    ASSERT_NO_FATAL_FAILURE(league.open());
    league.ws.currentCourse() = league::oneNineSetting(130);
    league.ws.currentPlayer() = withDiffs({15.2f, 10.3f, 12, 14, 13});
    must(recalcindex(league.ws));

    const PlayerRecord p = league.stored(1);
    EXPECT_FLOAT_EQ(p.HcIndex, 9.8f);
    EXPECT_EQ(p.CourseHandicap, 6);  // 4.9 × 130 / 113 = 5.64
    EXPECT_EQ(p.EscLimit, 7);        // the 18-hole column would give 2
    // A typed 41 is a nine: (41 − 36) × 113 / 130 = 4.35 → 4.3, doubled.
    EXPECT_FLOAT_EQ(typedDifferential(41, league.ws.currentCourse()), 8.6f);
    EXPECT_FLOAT_EQ(typedDifferential(85, twoNineSetting()), 11.9f);  // 13 × 113 / 123 = 11.94
}

// BAKER, index 12.8 off the roster, misses the second of five weeks: four
// rounds on record are too few to recompute, so he keeps his handicap and
// has played four games, not five.
TEST(History, AnAbsentWeekEntersNoRoundAndCountsNoGame) {
    const CourseRecord c = course(72.0f, 113);
    PlayerRecord baker = emptyPlayer();
    baker.HcIndex = 12.8f;
    getesc(baker, courseHandicap(baker.HcIndex, c, HandicapFrom::Roster), c);
    ASSERT_EQ(baker.CourseHandicap, 13);
    ASSERT_EQ(baker.EscLimit, 7);
    const int gross[5] = {84, 0, 86, 83, 88};
    for (int week = 0; week < 5; ++week) {
        baker.Gross = gross[week];
        closeRoundRecord(baker, c,
                         CloseRound{.calcHandicaps = true,
                                    .updateSeason = true,
                                    .clearScores = true,
                                    .slot = week,
                                    .day = Date{2024, 5, 1 + week}});
    }
    EXPECT_EQ(baker.Games, 4);
    const std::int16_t wantHistory[5] = {88, 83, 86, 84, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(baker.HistScores[i], wantHistory[i]) << i;
    EXPECT_FLOAT_EQ(baker.HcIndex, 12.8f);
    EXPECT_EQ(baker.CourseHandicap, 13);
    EXPECT_EQ(baker.EscLimit, 7);
    EXPECT_EQ(baker.SeasonGross[1], 0);  // the missed game keeps its slot
    EXPECT_EQ(baker.SeasonGrossTotal, 84 + 86 + 83 + 88);
}
