/*
 * Tests the Callaway and Hidden Hole figures, first with callawayFor and hiddenHoleHcpFor on
 * single cards against tables of worked rows, then with callaway and hiddenhole over a whole
 * competition file. The file-level tests read every record into a PlayerSnapshot and let the
 * routine fill the figures and a RankingList. They then store the snapshot back and compare the
 * file byte for byte with records encoded from the expected figures. They also check that a second
 * run writes nothing, and that a failing write leaves the file untouched while the ranking is
 * still made.
 */
#include "core/results/callaway.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "core/data/file_io.hpp"
#include "support/file_bytes.hpp"
#include "support/league.hpp"
#include "support/record_bytes.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

namespace {

using Holes = std::array<std::int16_t, 18>;

// An 18-hole array with every hole at v, used for par rows of 5 and 10 and for a card of tens.
Holes filled(std::int16_t v) {
    Holes h{};
    h.fill(v);
    return h;
}

// A card on all-fours: 85 with an 8 and a 7 as the worst eligible holes.
constexpr Holes kEightyFive = {8, 7, 5, 5, 5, 5, 5, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
// Also 85, but the second worst is an 8: a larger deduction, rounding the same.
constexpr Holes kEightyFiveTwoEights = {8, 8, 5, 5, 5, 5, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
// 77 on all-fours with a 10 on hole 3, capped at 8.
constexpr Holes kTenOnAFour = {4, 4, 10, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};

}  // namespace

TEST(Callaway, DeductionFollowsTheTables) {
    const Holes fours = league::kAllFours;
    const Holes fives = filled(5);
    const Holes tens = filled(10);
    struct Row {
        const char* what;
        Holes holes;
        Holes pars;
        std::int16_t reduction;
        float d;
        std::int16_t hcp;
        double net;
    };
    // Net is the hole total less the double-par reduction and the rounded handicap, plus 0.002
    // times the unrounded deduction. The first row gives 85 - 14 + 0.027 = 71.027. In the second,
    // the 10 on a par 4 counts 8, so the reduction is 2 and 78 - 2 - 6 + 0.012 = 70.012. The 99
    // passed as gross below never enters these nets.
    const Row rows[] = {
        {"85, worst 8 and 7", kEightyFive, fours, 0, 13.5f, 14, 71.027},
        {"a 10 on a par 4 counts 8", kTenOnAFour, fours, 2, 6, 6, 70.012},
        {"72 deducts nothing", fours, fours, 0, 0, 0, 72},
        {"73, worst 7: half rounds up",
         {7, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
         fours,
         0,
         2,
         2,
         71.004},
        {"17 and 18 never deducted",
         {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 8, 8},
         fours,
         0,
         6,
         6,
         74.012},
        {"146 is the first of its band",
         {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 6, 6, 6, 6, 6, 6, 20, 20},
         tens,
         0,
         47,
         47,
         99.094},
        {"147", {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 6, 6, 6, 6, 6, 20, 20}, tens, 0, 48, 48, 99.096},
        {"18 holes capped at 50", filled(10), tens, 0, 50, 50, 130.1},
        // A nine: hole 9 or hole 18 without a score.
        {"9 holes, 37 with a worst 6",
         {6, 4, 4, 4, 4, 4, 4, 4, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         fours,
         0,
         1,
         1,
         36.002},
        {"9 holes, 70 with 9, 8, 8 capped at 25",
         {9, 8, 8, 8, 8, 8, 7, 7, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         fives,
         0,
         25,
         25,
         45.05},
        {"no hole 9: hole 17 counts, 18 does not",
         {4, 4, 4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 4, 7, 9},
         fours,
         1,
         16,
         16,
         59.032},
        {"9 holes below 37", {4, 4, 4, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}, fours, 0, 0, 0, 36},
        {"9 holes, 41: three quarters of 8 less a half",
         {8, 5, 4, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         fours,
         0,
         5.5f,
         6,
         35.011},
        // Damaged cards: negative scores and pars count as no score and no cap.
        {"negative score and par",
         {-4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 30},
         {-4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, -1},
         0,
         11,
         11,
         83.022},
    };
    for (const Row& r : rows) {
        // In the damaged row the -4 counts as no score, and the 30 stands uncapped under par -1:
        // 64 + 30 = 94, and 94 - 11 + 0.022 = 83.022.
        const CallawayFigures f = callawayFor(r.holes, 99, r.pars);
        EXPECT_EQ(f.DoubleParReduction, r.reduction) << r.what;
        // Deductions step in halves, which float holds exactly; the nets carry thousandths, which
        // binary cannot, hence the tolerance.
        EXPECT_EQ(f.deduction, r.d) << r.what;
        EXPECT_EQ(f.CallawayHcp, r.hcp) << r.what;
        EXPECT_NEAR(f.CallawayNet, r.net, 1e-9) << r.what;
    }
}

// A total-only entry has no holes to deduct: its net is its gross in whole
// strokes, not 0.
TEST(Callaway, RoundWithoutHoleScoresNetsItsGross) {
    // A card of zeros with a gross given: the net is the gross cut to whole strokes, 85.4 to 85
    // and 84.5 to 84, and a NaN gross gives 0.
    for (auto [gross, net] :
         {std::pair{85.4, 85.0}, {84.5, 84.0}, {std::numeric_limits<double>::quiet_NaN(), 0.0}}) {
        const CallawayFigures f = callawayFor(Holes{}, gross, league::kAllFours);
        EXPECT_EQ(f.CallawayHcp, 0) << gross;
        EXPECT_EQ(f.DoubleParReduction, 0) << gross;
        EXPECT_EQ(f.CallawayNet, net) << gross;
    }
}

TEST(HiddenHole, OverParOnTheChosenHolesTimesTheMultiplier) {
    Holes pars = league::kAllFours;
    // Making hole 8 a par 3 lets its +5 show the per-hole cap.
    pars[7] = 3;  // hole 8
    // Hole numbers from 1, not indexes: 2 reads HoleScores[1].
    const std::array<std::int16_t, 6> chosen = {2, 5, 8, 11, 14, 17};
    struct Row {
        const char* what;
        Holes holes;
        std::array<std::int16_t, 6> hidden;
        float multiplier;
        std::int16_t hcp;
    };
    Holes six = league::kAllFours;
    six[1] = 5;   // +1
    six[7] = 8;   // +5 on a par 3 counts 3
    six[13] = 6;  // +2
    six[16] = 3;  // under par counts nothing
    Holes three = league::kAllFours;
    three[7] = 6;
    Holes unplayed = six;
    unplayed[7] = 0;
    // Only chosen holes over par count, each at most its par, and the sum times the multiplier
    // rounds half up. The six card is 1 + 3 + 2 = 6 over, and 6 × 2.5 = 15. The three card gives
    // 7.5, taken as 8. The out-of-range list keeps only hole 2's 1, and 2.5 is taken as 3.
    const Row rows[] = {
        {"c = 6", six, chosen, 2.5f, 15},
        {"c = 3: 7.5 rounds up", three, chosen, 2.5f, 8},
        {"an unplayed hidden hole counts 0", unplayed, chosen, 2.5f, 8},
        {"holes outside 1 to 18 count nothing", six, {19, 40, -3, 2, 0, 32767}, 2.5f, 3},
        {"no multiplier", six, chosen, std::numeric_limits<float>::quiet_NaN(), 0},
        {"a damaged multiplier saturates", six, chosen, 3e38f, 32767},
        {"a damaged negative one too", three, chosen, -3e38f, -32768},
    };
    // A NaN multiplier gives 0, and huge ones clamp to the int16 ends, 32767 and -32768.
    for (const Row& r : rows)
        EXPECT_EQ(hiddenHoleHcpFor(r.holes, pars, r.hidden, r.multiplier), r.hcp) << r.what;
}

namespace {

// A competition with stale figures in every record: the routines must
// leave nothing of them.
struct Competition {
    TempFolder dir;
    Workspace ws;
    // Each record as written, stale figures included; tests copy it to build the expected records,
    // so fields a routine leaves alone keep these values.
    std::vector<PlayerRecord> players;

    // Six records from 1: three 85s in play (two with two eights), an 85 not in play, a record
    // without a round, and the 10-on-a-four card, whose stored gross is 79 while its holes total
    // 78.
    Competition() {
        must(ws.openfiles(dir.path()));
        league::writeCourses(ws, {{"OAK", league::kAllFours, league::kRatedInOrder, {}, {}, 72}});
        struct Card {
            Holes holes;
            double gross;
            char inPlay;
        };
        const Card cards[] = {
            {kEightyFiveTwoEights, 85, 'Y'},
            {kEightyFive, 85, 'Y'},
            {kEightyFiveTwoEights, 85, 'Y'},
            {kEightyFive, 85, 'N'},  // not in play
            {Holes{}, 0, 'Y'},       // no round
            {kTenOnAFour, 79, 'Y'},
        };
        must(ws.opencompetition("LEAGUE.REC"));
        long long n = 0;
        for (const Card& c : cards) {
            PlayerRecord p = league::playerRecord({"PLAYER " + std::to_string(n + 1)});
            p.HoleScores = c.holes;
            p.Gross = c.gross;
            p.InPlay = c.inPlay;
            // Stale values in every figure, so a record the routine skips must still come back
            // zeroed.
            p.DoubleParReduction = 7;
            p.CallawayHcp = 99;
            p.CallawayNet = 1.5;
            p.HiddenHoleHcp = 5;
            p.HiddenHoleNet = 2.5;
            must(ws.writePlayerRecord(++n, p));
            players.push_back(p);
        }
        // The course loaded here supplies the pars that storeCallaway and storeHiddenHole read
        // through currentCourse.
        if (!ws.readcourse(1)) std::abort();
    }
    std::string bytes() const { return fileBytes(dir.path() / "LEAGUE.REC"); }
};

// The figures put into the file's players and stored, as a report does.
Status storeCallaway(Workspace& ws, RankingList& ranking) {
    PlayerSnapshot players;
    // A failed read returns before callaway runs, so the ranking stays empty.
    if (Status s = players.read(ws); !s) return s;
    callaway(players, ws.currentCourse().Pars, ranking);
    // The status of this write back is what the failure test checks.
    return players.store(ws);
}

Status storeHiddenHole(Workspace& ws, RankingList& ranking) {
    PlayerSnapshot players;
    if (Status s = players.read(ws); !s) return s;
    hiddenhole(players, ws.currentCourse().Pars, ws.settings(), ranking);
    return players.store(ws);
}

std::string encoded(const std::vector<PlayerRecord>& records) {
    std::string out;
    for (const PlayerRecord& p : records) {
        // Records are encoded in file order with nothing between them, which is the whole file
        // when every record was stored in place.
        std::array<std::uint8_t, PlayerRecord::Size> b{};
        encode(p, b);
        out.append(b.begin(), b.end());
    }
    return out;
}

}  // namespace

TEST(Callaway, StoresEveryRecordOnceAndRanksByNet) {
    Competition c;
    // Callaway clears its own three figures on every record and then fills them for in-play cards
    // with holes; the hidden-hole fields keep their stale 5 and 2.5.
    std::vector<PlayerRecord> expected = c.players;
    for (PlayerRecord& p : expected) {
        p.DoubleParReduction = 0;
        p.CallawayHcp = 0;
        p.CallawayNet = 0;
    }
    // Two eights deduct a full 14, so the net carries 0.028; the 8-and-7 card deducts 13.5,
    // rounded to the same 14, so its net carries 0.027.
    for (int i : {0, 2}) {
        expected[i].CallawayHcp = 14;
        expected[i].CallawayNet = 85 - 14 + 0.002 * 14.0;
    }
    expected[1].CallawayHcp = 14;
    expected[1].CallawayNet = 85 - 14 + 0.002 * 13.5;
    expected[5].DoubleParReduction = 2;
    expected[5].CallawayHcp = 6;
    // Net uses the hole total 78 less reduction 2, not the stored gross 79.
    expected[5].CallawayNet = 76 - 6 + 0.002 * 6.0;

    RankingList ranking;
    ASSERT_TRUE(storeCallaway(c.ws, ranking));
    EXPECT_EQ(c.bytes(), encoded(expected));
    // Run again, nothing changes and nothing is written.
    const long before = fileio::callCount(fileio::Op::Write);
    RankingList again;
    ASSERT_TRUE(storeCallaway(c.ws, again));
    EXPECT_EQ(fileio::callCount(fileio::Op::Write), before);
    // The sixth record still holds 79, so the store leaves Gross as it was.
    EXPECT_EQ(recordAt<PlayerRecord>(c.bytes(), 6).Gross, 79);
    // Equal rounded handicaps: the smaller deduction first, then record order.
    const RankingList want = {{expected[5].CallawayNet, 6},
                              {expected[1].CallawayNet, 2},
                              {expected[0].CallawayNet, 1},
                              {expected[2].CallawayNet, 3}};
    // Only the four in-play records with holes are ranked; 71.027 puts record 2 ahead of records 1
    // and 3 at 71.028.
    EXPECT_EQ(ranking, want);
}

TEST(HiddenHole, StoresEveryRecordOnceAndRanksByNet) {
    Competition c;
    // Holes 19, 0 and -3 are out of range, so only holes 1 to 3 count, each at most its par of 4.
    c.ws.settings().HiddenHoles = {1, 2, 3, 19, 0, -3};
    c.ws.settings().HhMultiplier = 2;
    std::vector<PlayerRecord> expected = c.players;
    for (PlayerRecord& p : expected) {
        p.HiddenHoleHcp = 0;
        p.HiddenHoleNet = 0;
    }
    // Index and handicap: 8, 8, 5 on holes 1 to 3 is 9 over, giving 18; 8, 7, 5 is 8 over, giving
    // 16; the 10 on hole 3 counts 4, giving 8.
    const std::pair<int, std::int16_t> ranked[] = {
        {0, 18}, {1, 16}, {2, 18}, {5, 8}};  // holes 1 to 3 over par, × 2
    for (auto [i, hcp] : ranked) {
        expected[i].HiddenHoleHcp = hcp;
        // Hidden Hole nets come from the stored Gross, so the sixth record nets 79 - 8 = 71.
        expected[i].HiddenHoleNet = expected[i].Gross - hcp;
    }
    RankingList ranking;
    ASSERT_TRUE(storeHiddenHole(c.ws, ranking));
    EXPECT_EQ(c.bytes(), encoded(expected));
    // The tie at 67 keeps record order.
    EXPECT_EQ(ranking, (RankingList{{67, 1}, {67, 3}, {69, 2}, {71, 6}}));
}

// A failed write leaves the file as it was, every record of it; the
// ranking is still made and the failure returned.
TEST(Callaway, FailedWriteLeavesTheWholeFileAsItWas) {
    // Each pass fails the nth write, n = 1, 2, and so on, until a run makes fewer than n writes
    // and so succeeds.
    for (long n = 1;; ++n) {
        Competition c;
        const std::string before = c.bytes();
        RankingList ranking;
        fileio::failNth(fileio::Op::Write, n, ENOSPC);
        const Status s = storeCallaway(c.ws, ranking);
        fileio::clearFaults();
        // The ranking is made before the store, so it has four entries even when the write fails.
        EXPECT_EQ(ranking.size(), 4u);
        if (s.ok) {
            // Success at n = 1 would mean the store wrote nothing at all.
            EXPECT_GT(n, 1);
            break;
        }
        EXPECT_EQ(s.message.rfind("Cannot write ", 0), 0u) << s.message;
        // Whichever write failed, the file keeps every byte it had.
        EXPECT_EQ(c.bytes(), before) << "write " << n;
    }
}
