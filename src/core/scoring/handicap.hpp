#pragma once
// Handicap strokes and net hole scores: course handicaps from an index, the
// strokes a hole receives, net hole scores, the equitable-stroke-control
// ladder and the tie-break fraction of a saved round.

#include <array>
#include <cstdint>

#include "core/data/records.hpp"
#include "core/data/status.hpp"

namespace teecard {

class Workspace;

using NetWork = std::array<std::int16_t, 18>;  // the screen's net-hole work array

// Course handicap from an index and the whole-course slope S; 0 when S is 0.
// Single-precision indexes are widened to double first.
// Roster: the index's shortest text (at most seven significant digits)
// ending in ".5" adds 0.001; CH = round(index × (S / 113)).
std::int16_t coursehcpRoster(float index, std::int16_t slope);
// Attaching a course: CH = round(S × index / 113 + 0.001).
std::int16_t coursehcpAttach(float index, std::int16_t slope);
// After an index update: CH = round(index × (S / 113)).
std::int16_t coursehcpIndex(float index, std::int16_t slope);

// A setting rated as one nine: its front nine has a rating, its back nine
// none. The rating decides, for the editor stores an empty slope as 113.
bool ratedAsOneNine(const CourseRecord& course);

// The nine-hole course handicap: the index halved and rounded to a tenth,
// × slope / 113, rounded to a whole number; halves upwards in both steps.
std::int16_t nineHoleCourseHandicap(float index, std::int16_t slope);

// Where a course handicap is worked out: the roster, attaching a course, or
// after the index was recomputed.
enum class HandicapFrom { Roster, Attach, Index };
// The course handicap an index gives on a setting: on one rated as one nine
// the nine-hole one (the same wherever it is worked out), otherwise the
// 18-hole one of the variant above.
std::int16_t courseHandicap(float index, const CourseRecord& course, HandicapFrom from);

// The ladder column a setting's course handicaps belong to: 9 on a setting
// rated as one nine, otherwise `holes`.
int ladderHoles(const CourseRecord& course, int holes);

// Rating scale of a nine (0 front, 1 back): 18 when any of its ratings is
// above 9, else 9.
int ratingScale(const CourseRecord& course, int nine);

// The order of hole h among the rated holes of its nine, 1 to 9 (0 for a
// hole without a rating): what its strokes go by on a setting rated as one
// nine, whatever numbers the scorecard gives.
int nineRank(const CourseRecord& course, int h);

// Strokes received on a hole of rating r by course handicap ch on a scale of
// 18 or 9; negative for a plus handicap.
int strokes(int ch, int r, int scale);

// Net score of hole h (0 to 17) for a gross score into net[h]; on a setting
// rated as one nine the hole's order in its nine on the 9 scale. Returns false,
// leaving net[h] as it was, when the hole has no rating (the caller shows
// "Enter Course Hole Pars/Ratings First!").
bool ranker(const CourseRecord& course, int ch, int h, int score, NetWork& net);

// Recompute NetHoles and Net of a record after its course handicap changed:
// one scale for the round (the 9 scale and the holes' order in their nine on
// a setting rated as one nine), nets below 1 kept.
void rerankRecord(PlayerRecord& player, const CourseRecord& course);
// The same on the current player record, written back.
Status rerank(Workspace& ws);

// The equitable-stroke-control limit for a course handicap on 18 or 9 holes.
// Every course handicap falls in a row: at most 0 gives 2 (par plus two),
// above the last row gives 10.
std::int16_t escladder(int ch, int holes);

// Store a course handicap computed by the roster (below -1.5 stored as -2)
// and set EscLimit from it: the 18-hole ladder, the 9-hole one on a setting
// rated as one nine.
void getesc(PlayerRecord& player, int ch, const CourseRecord& course);

// Fold the tie-break fraction into Gross and Net: the scored holes from 18
// back to 2 weighted 0.012, 0.0036, ... and added, so a tie on whole strokes
// goes to the better finish.
void retroRecord(PlayerRecord& player);
// The same on the current player record, written back.
Status retro(Workspace& ws);

}  // namespace teecard
