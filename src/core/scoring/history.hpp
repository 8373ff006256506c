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

// What a round covered: nothing (no gross, no hole scores), one nine, or
// eighteen holes.
enum class Played { Nothing, FrontNine, BackNine, Eighteen };

// Both nines with scores are eighteen holes, one nine is that nine. A total
// entered without hole scores is eighteen holes, except on a setting rated
// as one nine, where it is the nine.
Played roundPlayed(const PlayerRecord& player, const CourseRecord& course);

// The differential of an adjusted score over what was played. A nine is
// rated against that nine's rating and slope (half the whole course's
// rating and its slope when the nine has no rating), rounded as every
// differential and doubled, so that an index stays an 18-hole figure.
float roundDifferential(double score, const CourseRecord& course, Played played);

// A score typed into the history: a nine's on a setting rated as one nine,
// otherwise eighteen holes'.
float typedDifferential(double score, const CourseRecord& course);

// Ten times the average of the k lowest counting differentials (score and
// differential both non-zero), k from the table of how many count; 0 with
// fewer than five.
float bestdiffs(const PlayerRecord& player);

// Index, course handicap and stroke-control limit from the history, only
// when history entry 4 holds a score and at least five differentials count;
// otherwise all three stay as they were. `holes` picks the ladder column
// (always 9 on a setting rated as one nine).
void recompute(PlayerRecord& player, const CourseRecord& course, int holes);

// Add the current round to the history (dated `day`), recompute and keep the
// record in memory; addround() also writes it back. The round is adjusted by
// the stroke-control limit read by its value (1 or 2 over par, 3 and above
// the most strokes on a hole); a limit of 0 or below first takes this
// round's ladder and keeps it. A player without a score enters nothing:
// returns whether a round was entered.
bool addroundRecord(PlayerRecord& player, const CourseRecord& course, const Date& day);
Status addround(Workspace& ws);

// Recompute from the history as it stands (the setting's ladder column) and
// write back.
Status recalcindex(Workspace& ws);

}  // namespace teecard
