/*
 * Tests the handicap arithmetic: course handicaps under three rounding variants, strokes per hole
 * rating on a 9 or 18 scale, per-hole nets from ranker and whole-round nets from rerankRecord, the
 * stroke-control ladder behind getesc, and the tie-break weights that retroRecord adds to totals.
 * Most cases are table rows looped over, with the inputs printed on failure. The courses come from
 * courseRated or the league support's one-nine setting. The last test runs rerank and retro
 * through a Workspace over a temporary folder and reads the stored record back.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/data/workspace.hpp"
#include "core/scoring/handicap.hpp"
#include "support/league.hpp"
#include "support/must.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

namespace {

using Holes = std::array<std::int16_t, 18>;

// Ratings 1 to 18 over the course, odd on the front and even on the back:
// both nines are on the 18 scale.
constexpr Holes kInterleaved = {7, 15, 1, 11, 3, 17, 9, 5, 13, 8, 16, 2, 12, 4, 18, 10, 6, 14};
// Front nine rated 1 to 9 on its own (9 scale), back nine rated 10 to 18 (18 scale).
constexpr Holes kFrontAlone = {5, 9, 1, 7, 3, 8, 2, 6, 4, 14, 10, 18, 12, 16, 11, 17, 13, 15};

// Both nine ratings are non-zero, so the course counts as having both nines rated, and slope 113
// makes the slope factor 1, so rows can be checked by hand.
CourseRecord courseRated(const Holes& ratings) {
    CourseRecord c;
    c.HcpHoles = ratings;
    c.Pars.fill(4);
    c.Slopes = {113, 113, 113};
    c.Ratings = {36.0f, 36.0f, 72.0f};
    return c;
}

}  // namespace

// The three variants differ only in rounding. Roster takes halves up (12.5 → 13, −1.5 → −1), Index
// takes halves to even (12.5 → 12, 13.5 → 14, −1.5 → −2), and Attach adds 0.001 before rounding.
// Slope 0 and NaN give 0, and results clamp to the int16 range.
TEST(Handicap, CourseHandicapVariants) {
    enum Variant { Roster, Attach, Index };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Three cases a line, the variants side by side.
    // clang-format off
    struct Row {
        Variant v;
        float index;
        std::int16_t slope;
        int want;
    } rows[] = {
        // A typed half goes up on the roster, to even after an index update.
        {Roster, 12.5f, 113, 13}, {Index, 12.5f, 113, 12}, {Attach, 12.5f, 113, 13},
        {Roster, 6.5f, 113, 7},   {Index, 6.5f, 113, 6},   {Roster, 12.25f, 113, 12},
        {Roster, -1.5f, 113, -1}, {Index, -1.5f, 113, -2}, {Index, 13.5f, 113, 14},
        // The single-precision index is widened, not re-read as a decimal.
        {Roster, 11.3f, 125, 13}, {Attach, 11.3f, 125, 13}, {Index, 11.3f, 125, 13},
        // 13.2 at 107 is 12.4991: only the attach variant's 0.001 tips it.
        {Roster, 13.2f, 107, 12}, {Attach, 13.2f, 107, 13}, {Index, 13.2f, 107, 12},
        {Roster, 12.5f, 0, 0},    {Attach, 12.5f, 0, 0},   {Index, 12.5f, 0, 0},
        {Roster, nan, 113, 0},    {Attach, nan, 113, 0},   {Index, nan, 113, 0},
        {Roster, 1e6f, 113, 32767}, {Index, -1e6f, 113, -32768},
    };
    // clang-format on
    for (const auto& r : rows) {
        // Selects the function under test from the row's variant, so one table covers all three.
        int got = r.v == Roster   ? coursehcpRoster(r.index, r.slope)
                  : r.v == Attach ? coursehcpAttach(r.index, r.slope)
                                  : coursehcpIndex(r.index, r.slope);
        EXPECT_EQ(got, r.want) << "variant " << r.v << " index " << r.index << " slope " << r.slope;
    }
}

// On a setting rated as one nine every variant gives the nine-hole course
// handicap: the index halved to a tenth, × slope / 113, halves upwards.
TEST(Handicap, ASettingRatedAsOneNineGivesTheNineHoleCourseHandicap) {
    struct Row {
        float index;
        std::int16_t slope;
        int want;
    } rows[] = {
        {.index = 8.4f, .slope = 130, .want = 5},    // 4.2 × 130 / 113 = 4.83, not 10
        {.index = 16.8f, .slope = 130, .want = 10},  // 8.4 × 130 / 113 = 9.66
        {.index = 8.7f, .slope = 117, .want = 5},    // 4.35 → 4.4: 4.56 (4.3 would give 4.45)
        {.index = 9.0f, .slope = 113, .want = 5},    // 4.5 stays 4.5 and goes up
        {.index = 12.5f, .slope = 113, .want = 6},   // 6.25 → 6.3
        {.index = -1.0f, .slope = 113, .want = 0},   // -0.5 goes up to 0
        {.index = -1.2f, .slope = 113, .want = -1},  // -0.6
        {.index = 8.4f, .slope = 0, .want = 0},
    };
    // Every source must give the same nine-hole result on a one-nine setting, and it must match
    // nineHoleCourseHandicap directly.
    for (const auto& r : rows)
        for (HandicapFrom from : {HandicapFrom::Roster, HandicapFrom::Attach, HandicapFrom::Index}) {
            EXPECT_EQ(courseHandicap(r.index, league::oneNineSetting(r.slope), from), r.want)
                << r.index << " at " << r.slope << " from " << static_cast<int>(from);
            EXPECT_EQ(nineHoleCourseHandicap(r.index, r.slope), r.want) << r.index << " at " << r.slope;
        }
    // Both nines rated: the 18-hole variants as they were.
    EXPECT_EQ(courseHandicap(12.5f, courseRated(kInterleaved), HandicapFrom::Roster), 13);
    // With both nines rated, the variants keep their 18-hole rounding: 12.5 gives 13 from the
    // roster but 12 from an index.
    EXPECT_EQ(courseHandicap(12.5f, courseRated(kInterleaved), HandicapFrom::Index), 12);
}

// ratingScale reports 9 for a nine whose holes are rated 1 to 9 among themselves, else 18.
// kFrontAlone mixes the two, so each nine is judged separately.
TEST(Handicap, RatingScaleIsPerNine) {
    EXPECT_EQ(ratingScale(courseRated(kInterleaved), 0), 18);
    EXPECT_EQ(ratingScale(courseRated(kInterleaved), 1), 18);
    EXPECT_EQ(ratingScale(courseRated(kFrontAlone), 0), 9);
    EXPECT_EQ(ratingScale(courseRated(kFrontAlone), 1), 18);
}

// The course handicap spreads as a whole number per rating plus a remainder on the lowest ratings.
// For 22 on 18, every rating gets 1 and ratings 1 to 4 get one more. A negative handicap gives
// strokes back, so −2 takes one from ratings 1 and 2.
TEST(Handicap, StrokesOnEveryRating) {
    // strokes(ch, r) = every + (r <= through ? extra : 0) for r from 1 to the scale.
    struct Row {
        int ch, scale, every, through, extra;
    } rows[] = {
        {12, 18, 0, 12, 1}, {22, 18, 1, 4, 1},  {40, 18, 2, 4, 1}, {-2, 18, 0, 2, -1}, {12, 9, 1, 3, 1},
        {0, 18, 0, 0, 0},   {18, 18, 0, 18, 1}, {19, 18, 1, 1, 1}, {36, 18, 1, 18, 1}, {37, 18, 2, 1, 1},
        {54, 18, 2, 18, 1}, {9, 9, 0, 9, 1},    {18, 9, 1, 9, 1},  {-9, 9, 0, 9, -1},  {-1, 9, 0, 1, -1},
    };
    for (const auto& r : rows)
        for (int rating = 1; rating <= r.scale; ++rating)
            EXPECT_EQ(strokes(r.ch, rating, r.scale), r.every + (rating <= r.through ? r.extra : 0))
                << "CH " << r.ch << " rating " << rating << " scale " << r.scale;
}

// The hole argument is the 0-based array index. Each row's rating comes from that index in the
// course's array, for example kInterleaved[7] = 5, and the stroke count comes from the scale of
// the nine holding the hole.
TEST(Handicap, RankerNetsEachHoleOnItsNinesScale) {
    const CourseRecord interleaved = courseRated(kInterleaved);
    const CourseRecord frontAlone = courseRated(kFrontAlone);
    struct Row {
        const CourseRecord* course;
        int ch, hole, score, want;
    } rows[] = {
        {&interleaved, 12, 7, 4, 3},   // rated 5
        {&interleaved, 12, 8, 4, 4},   // rated 13
        {&interleaved, 22, 13, 5, 3},  // rated 4
        {&interleaved, 40, 14, 6, 4},  // rated 18
        {&interleaved, -2, 2, 4, 5},   // rated 1
        {&interleaved, -2, 11, 4, 5},  // rated 2
        {&interleaved, -2, 4, 4, 4},   // rated 3
        {&interleaved, 12, 2, 1, 0},   // hole in one with a stroke
        {&interleaved, 12, 2, 0, 0},   // empty box
        {&frontAlone, 12, 2, 5, 3},    // front rated 1: two strokes on the 9 scale
        {&frontAlone, 12, 1, 5, 4},    // front rated 9: one stroke
        {&frontAlone, 12, 12, 5, 4},   // back rated 12 on the 18 scale
        {&frontAlone, 12, 9, 5, 5},    // back rated 14: none
    };
    // Each row starts from a fresh net array.
    for (const auto& r : rows) {
        NetWork net;
        // Filling with 99 makes a skipped write show as a failure rather than a coincidental
        // match.
        net.fill(99);
        // Scores of 0 and 1 show that the net is held at 0 rather than going negative when a
        // stroke exceeds the score.
        EXPECT_TRUE(ranker(*r.course, r.ch, r.hole, r.score, net)) << "hole " << r.hole;
        EXPECT_EQ(net[r.hole], r.want) << "CH " << r.ch << " hole " << r.hole;
    }
}

// On a setting rated as one nine a hole's strokes go by its order in the
// nine, whatever numbers the scorecard gives: with 1, 3, 5 ... 17 a course
// handicap of 5 gets five strokes, not three. Ranker and rerank agree.
TEST(Handicap, StrokesOnASettingRatedAsOneNineGoByTheNinesOrder) {
    // Scores go only on the front nine, so the back nets stay 0 in every expected row.
    const CourseRecord oneNine = league::oneNineSetting(130);
    struct Row {
        int ch;
        Holes wantNet;
    } rows[] = {
        // holes in order 1 to 9: 4 2 9 1 6 3 8 5 7
        {.ch = 5, .wantNet = {4, 4, 5, 4, 5, 4, 5, 4, 5}},
        {.ch = 12, .wantNet = {4, 3, 4, 3, 4, 3, 4, 4, 4}},  // every hole, the first three twice
        {.ch = -2, .wantNet = {5, 6, 5, 6, 5, 5, 5, 5, 5}},  // a plus two gives back on 1 and 2
    };
    // Reading the existing order comment as each hole's place in the nine, CH 5 strokes the holes
    // placed 1 to 5: holes 4, 2, 6, 1 and 8.
    for (const auto& r : rows) {
        PlayerRecord p = emptyPlayer();
        p.CourseHandicap = static_cast<std::int16_t>(r.ch);
        for (int h = 0; h < 9; ++h) p.HoleScores[h] = 5;
        // rerankRecord must agree hole by hole with ranker called directly, and its total must be
        // the sum of those nets.
        rerankRecord(p, oneNine);
        EXPECT_EQ(p.NetHoles, r.wantNet) << "CH " << r.ch;
        double total = 0;
        for (int h = 0; h < 9; ++h) {
            NetWork net{};
            ASSERT_TRUE(ranker(oneNine, r.ch, h, 5, net));
            EXPECT_EQ(net[h], r.wantNet[h]) << "CH " << r.ch << " hole " << h + 1;
            total += r.wantNet[h];
        }
        // p.Net is a double, so the expected total is accumulated as a double too.
        EXPECT_EQ(p.Net, total) << "CH " << r.ch;
    }
    // Both nines rated: the scorecard's numbers on the 18 scale, three strokes.
    CourseRecord eighteen = oneNine;
    // Giving the back nine a rating switches stroke allocation back to the scorecard's own numbers
    // on the 18 scale, so CH 5 strokes fewer holes.
    eighteen.Ratings = {36.0f, 36.0f, 72.0f};
    PlayerRecord p = emptyPlayer();
    p.CourseHandicap = 5;
    for (int h = 0; h < 9; ++h) p.HoleScores[h] = 5;
    rerankRecord(p, eighteen);
    EXPECT_EQ(p.Net, 45 - 3);
}

// A hole whose rating is 0 makes ranker return false and leave the net as it was, whether the box
// is empty or scored.
TEST(Handicap, RankerWithoutARatingLeavesTheNet) {
    CourseRecord c = courseRated(kInterleaved);
    c.HcpHoles[3] = 0;
    for (int score : {0, 5}) {
        NetWork net{};
        net[3] = 7;
        EXPECT_FALSE(ranker(c, 12, 3, score, net));
        EXPECT_EQ(net[3], 7);
    }
}

// One scale is chosen for the whole round from which nines are complete. For front only with CH 12
// on the 9 scale, ratings 1 to 3 get 2 strokes and the rest 1: 36 − 12 = 24. A full round applies
// the front's 9 scale to the back as well, so every back hole is netted to 3.
TEST(Handicap, RerankUsesOneScaleForTheRound) {
    const CourseRecord interleaved = courseRated(kInterleaved);
    const CourseRecord frontAlone = courseRated(kFrontAlone);
    struct Row {
        const char* what;
        const CourseRecord* course;
        int ch;
        Holes scores, wantNet;
        double wantTotal;
    } rows[] = {
        {"front only: the front's 9 scale",
         &frontAlone,
         12,
         {4, 4, 4, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {3, 3, 2, 3, 2, 3, 2, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         24},
        {"hole 9 empty: the back's 18 scale",
         &frontAlone,
         12,
         {0, 0, 4, 0, 0, 0, 0, 0, 0, 5, 5, 5, 5, 5, 5, 5, 5, 5},
         {0, 0, 3, 0, 0, 0, 0, 0, 0, 5, 4, 5, 4, 5, 4, 5, 5, 5},
         45},
        {"full round: the front's scale on the back too",
         &frontAlone,
         12,
         {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
         {3, 3, 2, 3, 2, 3, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
         51},
        {"neither finished: 9 scale, nets below 1 kept",
         &interleaved,
         40,
         {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {-2, -2, -2, -2, -2, -2, -2, -2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         -16},
    };
    for (const auto& r : rows) {
        PlayerRecord p = emptyPlayer();
        p.CourseHandicap = static_cast<std::int16_t>(r.ch);
        p.HoleScores = r.scores;
        // The stale 9s must be replaced, and any empty hole's net must come back as 0.
        p.NetHoles.fill(9);  // stale nets from an earlier handicap
        rerankRecord(p, *r.course);
        EXPECT_EQ(p.NetHoles, r.wantNet) << r.what;
        EXPECT_EQ(p.Net, r.wantTotal) << r.what;
    }
}

// The ladder gives an answer for every input. On 18 holes, 9 or less (negatives included) gives 2,
// then 7, 8 and 9 by tens from 10, and 10 from 40 up. The 9-hole column steps at 5, 10, 15 and 20.
TEST(Handicap, EscLadderIsTotal) {
    struct Row {
        int ch, holes, want;
    } rows[] = {
        {-5, 18, 2}, {0, 18, 2},  {1, 18, 2},  {9, 18, 2},   {10, 18, 7},  {19, 18, 7},  {20, 18, 8},
        {29, 18, 8}, {30, 18, 9}, {39, 18, 9}, {40, 18, 10}, {49, 18, 10}, {50, 18, 10}, {300, 18, 10},
        {-3, 9, 2},  {0, 9, 2},   {4, 9, 2},   {5, 9, 7},    {9, 9, 7},    {10, 9, 8},   {14, 9, 8},
        {15, 9, 9},  {19, 9, 9},  {20, 9, 10}, {24, 9, 10},  {25, 9, 10},
    };
    for (const auto& r : rows)
        EXPECT_EQ(escladder(r.ch, r.holes), r.want) << "CH " << r.ch << " holes " << r.holes;
}

// getesc stores the handicap floored at −2 and capped at 32767, and picks the ladder column from
// the setting: the 9-hole column on a one-nine setting, otherwise the 18-hole one.
TEST(Handicap, GetescStoresTheHandicapAndTheSettingsLimit) {
    const CourseRecord eighteen = courseRated(kInterleaved);
    const CourseRecord oneNine = league::oneNineSetting(113);
    struct Row {
        const CourseRecord* course;
        int ch, wantCh, wantEsc;
    } rows[] = {
        {&eighteen, -5, -2, 2}, {&eighteen, -2, -2, 2},  {&eighteen, -1, -1, 2},
        {&eighteen, 0, 0, 2},   {&eighteen, 5, 5, 2},  // the 9-hole column would give 7
        {&eighteen, 15, 15, 7}, {&eighteen, 45, 45, 10}, {&eighteen, 70000, 32767, 10},
        {&oneNine, 5, 5, 7},    {&oneNine, 15, 15, 9},   {&oneNine, -5, -2, 2},
    };
    for (const auto& r : rows) {
        PlayerRecord p = emptyPlayer();
        // The 99 shows that the limit is always overwritten, never kept.
        p.EscLimit = 99;
        getesc(p, r.ch, *r.course);
        const char* setting = r.course == &oneNine ? " on one nine" : "";
        EXPECT_EQ(p.CourseHandicap, r.wantCh) << r.ch << setting;
        EXPECT_EQ(p.EscLimit, r.wantEsc) << r.ch << setting;
    }
}

// Counting back from hole 18 and skipping empty boxes, the last scored hole adds 0.012 × its score
// and the next 0.0036 × its score. Gross uses the scores and Net uses the net holes. Hole 1 never
// adds a weight, and a card with no hole scores leaves the totals as typed.
TEST(Handicap, RetroWeightsTheLastScoredHolesFromEighteenBack) {
    struct Row {
        const char* what;
        Holes scores, nets;
        double gross, net, wantGross, wantNet;
    } rows[] = {
        {"holes 18 and 17",
         {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 5},
         {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4},
         12,
         9,
         12 + (5 * 0.012 + 4 * 0.0036),
         9 + (4 * 0.012 + 3 * 0.0036)},
        {"empty holes are skipped",
         {3, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 5, 0},
         {3, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 5, 0},
         12,
         12,
         12 + (5 * 0.012 + 4 * 0.0036),
         12 + (5 * 0.012 + 4 * 0.0036)},
        {"hole 1 never counts",
         {9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         9,
         8,
         9,
         8},
        {"a total alone", {}, {}, 85, 73, 85, 73},
    };
    // The comparison tolerance is 1e-12 because the weights are fractions that are not exact in
    // binary.
    for (const auto& r : rows) {
        PlayerRecord p = emptyPlayer();
        p.HoleScores = r.scores;
        p.NetHoles = r.nets;
        p.Gross = r.gross;
        p.Net = r.net;
        retroRecord(p);
        EXPECT_NEAR(p.Gross, r.wantGross, 1e-12) << r.what;
        EXPECT_NEAR(p.Net, r.wantNet, 1e-12) << r.what;
    }
}

// The weighting ranks equal totals by the closing holes: the card with the lower 18th ends with
// the smaller total.
TEST(Handicap, RetroBreaksATieTowardsTheBetterFinish) {
    // Same scores on holes 2 to 17; a 5 on hole 18 against a 4, hole 1
    // making up the difference so both total 80.
    auto card = [](int first, int last) {
        PlayerRecord p = emptyPlayer();
        // Holes 2 to 17 alternate 5 and 4, eight of each, for 72. Hole 17 (index 16) is a 4 on
        // both cards, so only hole 18 differs among the weighted holes.
        for (int k = 1; k <= 16; ++k) p.HoleScores[k] = k % 2 ? 5 : 4;
        p.HoleScores[0] = static_cast<std::int16_t>(first);
        p.HoleScores[17] = static_cast<std::int16_t>(last);
        p.NetHoles = p.HoleScores;
        double sum = 0;
        for (auto s : p.HoleScores) sum += s;
        p.Gross = p.Net = sum;
        return p;
    };
    PlayerRecord fiveOn18 = card(3, 5);
    PlayerRecord fourOn18 = card(4, 4);
    ASSERT_EQ(fiveOn18.Gross, 80);
    ASSERT_EQ(fourOn18.Gross, 80);
    retroRecord(fiveOn18);
    retroRecord(fourOn18);
    // 5 × 0.012 − 4 × 0.012 leaves exactly 0.012 between the cards, in gross and in net alike.
    EXPECT_NEAR(fiveOn18.Gross - fourOn18.Gross, 0.012, 1e-12);
    EXPECT_NEAR(fiveOn18.Net - fourOn18.Net, 0.012, 1e-12);
    EXPECT_LT(fourOn18.Gross, fiveOn18.Gross);
    // The fraction is small enough that rounding recovers the plain total of 80.
    EXPECT_EQ(std::round(fiveOn18.Gross), 80);
}

// Runs once for each operation. Both players are stored empty first, so a stray write to the wrong
// record would show in player 2.
TEST(Handicap, RerankAndRetroWriteTheRecordBack) {
    for (bool doRetro : {false, true}) {
        TempFolder dir;
        Workspace ws;
        ASSERT_TRUE(ws.openfiles(dir.path()));
        ASSERT_TRUE(ws.opencompetition("LEAGUE.REC"));
        ws.clrplayer();
        ASSERT_TRUE(ws.writeplayer(1));
        ws.clrplayer();
        ASSERT_TRUE(ws.writeplayer(2));

        ASSERT_TRUE(ws.readplayer(1));
        // The workspace's current course and player are what the workspace forms of rerank and
        // retro work on.
        ws.currentCourse() = courseRated(kInterleaved);
        ws.currentPlayer().CourseHandicap = 12;
        ws.currentPlayer().HoleScores.fill(4);
        ws.currentPlayer().NetHoles.fill(4);
        ws.currentPlayer().Gross = ws.currentPlayer().Net = 72;
        if (doRetro)
            must(retro(ws));
        else
            must(rerank(ws));
        // Snapshot of the in-memory result, compared with what comes back from the file.
        const PlayerRecord want = ws.currentPlayer();

        // Clearing before the read ensures the checked values come from storage, not from memory
        // left over.
        ws.clrplayer();
        ASSERT_TRUE(ws.readplayer(1));
        EXPECT_EQ(ws.currentPlayer().NetHoles, want.NetHoles) << (doRetro ? "retro" : "rerank");
        EXPECT_EQ(ws.currentPlayer().Gross, want.Gross);
        EXPECT_EQ(ws.currentPlayer().Net, want.Net);
        if (doRetro)
            EXPECT_NEAR(ws.currentPlayer().Gross, 72.07, 0.005);  // weights sum to about 0.0171
        else
            EXPECT_EQ(ws.currentPlayer().Net, 60);  // holes rated 1 to 12 one stroke each
        ASSERT_TRUE(ws.readplayer(2));
        // Player 2 still has a net of 0, so only the current record was written.
        EXPECT_EQ(ws.currentPlayer().Net, 0);
    }
}
