#include "core/scoring/history.hpp"

#include <algorithm>
#include <vector>

#include "core/data/workspace.hpp"
#include "core/scoring/handicap.hpp"

namespace teecard {

namespace {

constexpr int kHistory = 20;

// How many of the lowest counting differentials make the index, by how many
// count (the pre-2020 USGA table).
int countingLowest(int n) {
    static constexpr int table[kHistory + 1] = {0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3,
                                                4, 4, 5, 5, 6, 6, 7, 8, 9, 10};
    return table[std::clamp(n, 0, kHistory)];
}

double ratedDifferential(double score, double rating, int slope) {
    if (slope == 0) return 0;
    return roundHalfEven((score - rating) * 113 / slope * 10) / 10;
}

int countingDifferentials(const PlayerRecord& player) {
    int n = 0;
    for (int i = 0; i < kHistory; ++i)
        if (player.HistScores[i] != 0 && finiteOr0(player.HistDiffs[i]) != 0) ++n;
    return n;
}

}  // namespace

float differential(double score, const CourseRecord& course) {
    return toFloat32(ratedDifferential(score, finiteOr0(course.Ratings[2]), course.Slopes[2]));
}

Played roundPlayed(const PlayerRecord& player, const CourseRecord& course) {
    bool front = false, back = false;
    for (int k = 0; k < 18; ++k)
        if (player.HoleScores[k] > 0) (k < 9 ? front : back) = true;
    if (front && back) return Played::Eighteen;
    if (front) return Played::FrontNine;
    if (back) return Played::BackNine;
    if (finiteOr0(player.Gross) <= 0) return Played::Nothing;
    return ratedAsOneNine(course) ? Played::FrontNine : Played::Eighteen;
}

float roundDifferential(double score, const CourseRecord& course, Played played) {
    const bool oneNine = ratedAsOneNine(course);
    if (played == Played::Eighteen) {
        // The one rated nine played twice.
        if (oneNine)
            return toFloat32(ratedDifferential(score, 2 * finiteOr0(course.Ratings[0]), course.Slopes[0]));
        return differential(score, course);
    }
    const int nine = played == Played::BackNine && !oneNine ? 1 : 0;
    double rating = finiteOr0(course.Ratings[nine]);
    int slope = course.Slopes[nine];
    if (rating == 0) {
        rating = finiteOr0(course.Ratings[2]) / 2;
        slope = course.Slopes[2];
    }
    return toFloat32(2 * ratedDifferential(score, rating, slope));
}

float typedDifferential(double score, const CourseRecord& course) {
    return roundDifferential(score, course, ratedAsOneNine(course) ? Played::FrontNine : Played::Eighteen);
}

float bestdiffs(const PlayerRecord& player) {
    std::vector<double> diffs;
    for (int i = 0; i < kHistory; ++i) {
        const double d = finiteOr0(player.HistDiffs[i]);
        if (player.HistScores[i] != 0 && d != 0) diffs.push_back(d);
    }
    const int k = countingLowest(static_cast<int>(diffs.size()));
    if (k == 0) return 0.0f;
    std::sort(diffs.begin(), diffs.end());
    double sum = 0;
    for (int i = 0; i < k; ++i) sum += diffs[i];
    return toFloat32(sum * 10 / k);
}

void recompute(PlayerRecord& player, const CourseRecord& course, int holes) {
    // Fewer than five rounds on record, or fewer than five that count: keep
    // what the roster or the last recompute set rather than play off 0.
    if (player.HistScores[4] == 0 || countingDifferentials(player) < 5) return;
    const double out = bestdiffs(player);
    float index = toFloat32(intFloor(out * 0.96) / 10);
    if (index > kMaxIndex) index = kMaxIndex;
    player.HcIndex = index;
    int ch = courseHandicap(index, course, HandicapFrom::Index);
    if (ch < kMinCourseHandicap) ch = kMinCourseHandicap;
    player.CourseHandicap = static_cast<std::int16_t>(ch);
    player.EscLimit = escladder(ch, ladderHoles(course, holes));
}

bool addroundRecord(PlayerRecord& player, const CourseRecord& course, const Date& day) {
    const Played played = roundPlayed(player, course);
    // An absence leaves the history and the handicap as they were.
    if (played == Played::Nothing) return false;
    const int holes = ladderHoles(course, played == Played::Eighteen ? 18 : 9);

    // A new player with no index yet: count at most ten strokes a hole.
    if (player.HistScores[4] == 0 && finiteOr0(player.HcIndex) == 0) player.EscLimit = 10;
    // A limit never set (a record written elsewhere) takes this round's ladder
    // and keeps it.
    if (player.EscLimit <= 0) player.EscLimit = escladder(player.CourseHandicap, holes);

    // The limit is read by its value, whichever column of the ladder set it
    // (the roster's 18-hole one or the last round's): the first row, 1 or 2,
    // is strokes over par; 3 and above is the most strokes counted on a hole.
    const bool overPar = player.EscLimit <= 2;
    int excess = 0;
    for (int k = 0; k < 18; ++k) {
        const int score = player.HoleScores[k];
        if (score <= 0) continue;
        int e = 0;
        if (!overPar)
            e = score - player.EscLimit;
        else if (course.Pars[k] > 0)
            e = score - (course.Pars[k] + player.EscLimit);
        if (e > 0) excess += e;
    }

    const std::int16_t g = toInt16(roundHalfEven(finiteOr0(player.Gross)) - excess);
    const std::int16_t p = player.Putts > 0 ? player.Putts : std::int16_t{0};
    const float d = roundDifferential(g, course, played);

    // Newest first: every parallel array moves one place, the oldest drops.
    auto shift = [](auto& a) { std::move_backward(a.begin(), a.end() - 1, a.end()); };
    shift(player.HistScores);
    shift(player.HistDiffs);
    shift(player.HistDates);
    shift(player.HistPutts);
    shift(player.HistGreens);
    shift(player.HistFairways);
    shift(player.HistSandSaves);

    player.HistScores[0] = g;
    player.HistDiffs[0] = d;
    setText(player.HistDates[0], dateText8(day));
    player.HistPutts[0] = p;
    player.HistGreens[0] = player.Greens;
    player.HistFairways[0] = player.Fairways;
    player.HistSandSaves[0] = player.SandSaves;

    // The statistics now live in the history; the round itself stays until
    // the clear step removes it.
    player.Greens = 0;
    player.Fairways = 0;
    player.SandSaves = 0;
    player.Putts = 0;

    recompute(player, course, holes);
    return true;
}

Status addround(Workspace& ws) {
    if (!addroundRecord(ws.currentPlayer(), ws.currentCourse(), today())) return Status::success();
    return ws.writeback();
}

Status recalcindex(Workspace& ws) {
    // The editor has no round at hand: the 18-hole column, or the 9-hole one
    // on a setting rated as one nine.
    recompute(ws.currentPlayer(), ws.currentCourse(), 18);
    return ws.writeback();
}

}  // namespace teecard
