#pragma once
// Differentials and the handicap index: the twenty-round history of a
// player, the index from the best differentials, and the course handicap
// and stroke-control limit that follow from it.

#include <cstdint>

#include "core/data/conv.hpp"
#include "core/data/records.hpp"
#include "core/data/status.hpp"

namespace teecard {

class Workspace;

inline constexpr float kMaxIndex = 40.4f;
inline constexpr int kMinCourseHandicap = -3;

// round((score − R) × 113 / S × 10) / 10 in single precision, R and S the
// whole-course rating and slope; 0 when S is 0.
float differential(double score, const CourseRecord& course);

// Ten times the average of the k lowest counting differentials (score and
// differential both non-zero), k from the table of how many count; 0 with
// fewer than five.
float bestdiffs(const PlayerRecord& player);

// Index, course handicap and stroke-control limit from the history, only
// when history entry 4 holds a score. `holes` picks the ladder column.
void recompute(PlayerRecord& player, const CourseRecord& course, int holes);

// Add the current round to the history (dated `day`), recompute and keep the
// record in memory; addround() also writes it back. The round is adjusted by
// the stroke-control limit read by its value (1 or 2 over par, 3 and above
// the most strokes on a hole); a limit of 0 or below first takes this
// round's ladder and keeps it.
void addroundRecord(PlayerRecord& player, const CourseRecord& course, const Date& day);
Status addround(Workspace& ws);

// Recompute from the history as it stands (18-hole ladder) and write back.
Status recalcindex(Workspace& ws);

}  // namespace teecard
