#pragma once
// The results selection's values as the code names them. The workspace and
// the files keep the 16-bit numbers; these enums take them over unchanged,
// so a value out of its row's range stays what it is and matches no report.

#include <cstdint>

#include "core/data/workspace.hpp"

namespace teecard {

enum class Competition : std::int16_t { Standard = 1, Callaway, Skins, Quota, Hidden, BestBall, MatchPlay };
enum class Sort : std::int16_t { Gross = 1, Net };
enum class Grouping : std::int16_t { Individual = 1, GroupTotals, WithinGroups, MultipleRounds };

inline Competition competitionOf(const ResultsSelection& s) { return Competition{s.CompetitionType}; }
inline Sort sortOf(const ResultsSelection& s) { return Sort{s.SortMethod}; }
inline Grouping groupingOf(const ResultsSelection& s) { return Grouping{s.GroupMethod}; }

}  // namespace teecard
