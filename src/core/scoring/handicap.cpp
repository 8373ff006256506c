#include "core/scoring/handicap.hpp"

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
    const int n = score - strokes(ch, r, ratingScale(course, h / 9));
    // An empty hole and a hole in one with a stroke both show 0.
    net[h] = n > 0 ? toInt16(n) : 0;
    return true;
}

void rerankRecord(PlayerRecord& player, const CourseRecord& course) {
    // One scale for the whole round, taken from the nine that was finished.
    int scale = 9;
    if (player.HoleScores[8] != 0)
        scale = ratingScale(course, 0);
    else if (player.HoleScores[17] != 0)
        scale = ratingScale(course, 1);
    double sum = 0;
    for (int k = 0; k < 18; ++k) {
        const int score = player.HoleScores[k];
        player.NetHoles[k] = score > 0
                                 ? toInt16(score - strokes(player.CourseHandicap, course.HcpHoles[k], scale))
                                 : std::int16_t{0};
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

void getesc(PlayerRecord& player, int ch) {
    player.CourseHandicap = ch < -1 ? std::int16_t{-2} : toInt16(ch);
    // The roster has no round at hand; a course handicap is an 18-hole figure.
    player.EscLimit = escladder(player.CourseHandicap, 18);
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
