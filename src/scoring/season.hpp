#pragma once
// The season: one game slot per closed round in each of the seven seasonal
// arrays of a player, with a running total beside each.

#include "data/records.hpp"

namespace teecard {

inline constexpr int kSeasonGames = 26;

// Fills game slot `slot` (0 to 25) from the current round as the record
// holds it and adds each value to its total: Gross and Net rounded to whole
// strokes (dropping the tie-break fraction), putts, the Callaway and hidden
// hole nets rounded, the quota points. Returns false for a slot out of range.
bool addSeasonGame(PlayerRecord& player, int slot);

// Empties every slot and total of the season.
void clearSeason(PlayerRecord& player);

}  // namespace teecard
