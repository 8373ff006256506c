#include "core/scoring/handicap.hpp"

#include <cmath>
#include <string>

#include "core/data/conv.hpp"
#include "core/data/workspace.hpp"

namespace teecard {

std::int16_t coursehcpRoster(float index, std::int16_t slope) {
    if (slope == 0) return 0;
    double x = finiteOr0(index);
    // A typed half must not fall to the even neighbour: nudge it up.
    const std::string text = numtextSingle(index);
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".5") == 0) x += 0.001;
    return toInt16(x * (slope / 113.0));
}

std::int16_t coursehcpAttach(float index, std::int16_t slope) {
    if (slope == 0) return 0;
    return toInt16(slope * finiteOr0(index) / 113.0 + 0.001);
}

std::int16_t coursehcpIndex(float index, std::int16_t slope) {
    if (slope == 0) return 0;
    return toInt16(finiteOr0(index) * (slope / 113.0));
}

bool ratedAsOneNine(const CourseRecord& course) {
    return finiteOr0(course.Ratings[0]) > 0 && finiteOr0(course.Ratings[1]) == 0;
}

namespace {

// Division rounding towards minus infinity, so that "half upwards" holds
// for plus handicaps too.
long long floorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

std::int16_t nineHoleCourseHandicap(float index, std::int16_t slope) {
    if (slope == 0) return 0;
    // In whole hundredths and tenths: a float such as 8.7 lies just below
    // its decimal and would halve to 4.3 instead of 4.4.
    const long long hundredths = std::llround(finiteOr0(index) * 100);
    const long long halfTenths = floorDiv(hundredths + 10, 20);
    return toInt16(static_cast<double>(floorDiv(2 * halfTenths * slope + 1130, 2260)));
}

std::int16_t courseHandicap(float index, const CourseRecord& course, HandicapFrom from) {
    // The nine's own slope: with the back nine not rated the editor's total
    // is the front slope anyway, but an empty front slope leaves a total of
    // 0 beside the standard 113 it stores for the nine.
    if (ratedAsOneNine(course)) return nineHoleCourseHandicap(index, course.Slopes[0]);
    const std::int16_t slope = course.Slopes[2];
    switch (from) {
        case HandicapFrom::Roster:
            return coursehcpRoster(index, slope);
        case HandicapFrom::Attach:
            return coursehcpAttach(index, slope);
        case HandicapFrom::Index:
            break;
    }
    return coursehcpIndex(index, slope);
}

int ladderHoles(const CourseRecord& course, int holes) { return ratedAsOneNine(course) ? 9 : holes; }

int nineRank(const CourseRecord& course, int h) {
    const int r = course.HcpHoles[h];
    if (r <= 0) return 0;
    const int first = h / 9 * 9;
    int rank = 1;
    for (int j = first; j < first + 9; ++j) {
        const int o = course.HcpHoles[j];
        if (o > 0 && (o < r || (o == r && j < h))) ++rank;
    }
    return rank;
}

int ratingScale(const CourseRecord& course, int nine) {
    const int first = nine == 0 ? 0 : 9;
    for (int h = first; h < first + 9; ++h)
        if (course.HcpHoles[h] > 9) return 18;
    return 9;
}

int strokes(int ch, int r, int scale) {
    const int t = scale;
    if (ch > 2 * t) return 2 + (ch - 2 * t >= r ? 1 : 0);
    if (ch > t) return 1 + (ch - t >= r ? 1 : 0);
    int s = ch >= r ? 1 : 0;
    if (ch < 0 && -ch >= r) s = -1;
    return s;
}

bool ranker(const CourseRecord& course, int ch, int h, int score, NetWork& net) {
    if (h < 0 || h >= 18) return false;
    const int r = course.HcpHoles[h];
    if (r == 0) return false;
    if (score == 0) {
        net[h] = 0;
        return true;
    }
    const int n = ratedAsOneNine(course) ? score - strokes(ch, nineRank(course, h), 9)
                                         : score - strokes(ch, r, ratingScale(course, h / 9));
    // An empty hole and a hole in one with a stroke both show 0.
    net[h] = n > 0 ? toInt16(n) : 0;
    return true;
}

void rerankRecord(PlayerRecord& player, const CourseRecord& course) {
    // One scale for the whole round, taken from the nine that was finished;
    // a setting rated as one nine goes by its holes' order on the 9 scale.
    const bool oneNine = ratedAsOneNine(course);
    int scale = 9;
    if (!oneNine && player.HoleScores[8] != 0)
        scale = ratingScale(course, 0);
    else if (!oneNine && player.HoleScores[17] != 0)
        scale = ratingScale(course, 1);
    double sum = 0;
    for (int k = 0; k < 18; ++k) {
        const int score = player.HoleScores[k];
        const int r = oneNine ? nineRank(course, k) : course.HcpHoles[k];
        player.NetHoles[k] =
            score > 0 ? toInt16(score - strokes(player.CourseHandicap, r, scale)) : std::int16_t{0};
        sum += player.NetHoles[k];
    }
    player.Net = sum;
}

Status rerank(Workspace& ws) {
    rerankRecord(ws.currentPlayer(), ws.currentCourse());
    return ws.writeback();
}

std::int16_t escladder(int ch, int holes) {
    // Rows are ten strokes wide on 18 holes, five on 9. A course handicap of
    // 0 or below falls in the first row, one above the last in the last row.
    const int width = holes == 18 ? 10 : 5;
    if (ch < width) return 2;
    if (ch < 2 * width) return 7;
    if (ch < 3 * width) return 8;
    if (ch < 4 * width) return 9;
    return 10;
}

void getesc(PlayerRecord& player, int ch, const CourseRecord& course) {
    player.CourseHandicap = ch < -1 ? std::int16_t{-2} : toInt16(ch);
    // The roster has no round at hand: the column the setting's course
    // handicaps belong to.
    player.EscLimit = escladder(player.CourseHandicap, ladderHoles(course, 18));
}

void retroRecord(PlayerRecord& player) {
    double w = 0.04;
    double g = 0;
    double n = 0;
    for (int k = 17; k >= 1; --k) {  // hole 1 never takes part
        if (player.HoleScores[k] > 0) {
            w *= 0.3;
            g += player.HoleScores[k] * w;
            n += player.NetHoles[k] * w;
        }
    }
    // Added, so among equal whole strokes the lower scores on the last holes place first.
    player.Gross += g;
    player.Net += n;
}

Status retro(Workspace& ws) {
    retroRecord(ws.currentPlayer());
    return ws.writeback();
}

}  // namespace teecard
