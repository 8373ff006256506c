#pragma once
// The season: one game slot per closed round in each of the seven seasonal
// arrays of a player, with a running total beside each.

#include "core/data/conv.hpp"
#include "core/data/records.hpp"

namespace teecard {

inline constexpr int kSeasonGames = 26;

// Fills game slot `slot` (0 to 25) from the current round as the record
// holds it and adds each value to its total: Gross and Net rounded to whole
// strokes (dropping the tie-break fraction), putts, the Callaway and hidden
// hole nets rounded, the quota points. Returns false for a slot out of range.
bool addSeasonGame(PlayerRecord& player, int slot);

// Empties every slot and total of the season.
void clearSeason(PlayerRecord& player);

// What closing a round does to each player record.
struct CloseRound {
    bool calcHandicaps = false;  // enter the round into the handicap history
    bool updateSeason = true;    // add the round to the season as game `slot`
    bool clearScores = false;    // empty the current round
    bool clearSeason = false;    // empty the whole season
    int slot = 0;                // the competition file's game count
    Date day;                    // the date of the history entry
};

// Closes the round for one player, in this order: season slot, history
// (and one more game), current round emptied, season emptied.
void closeRoundRecord(PlayerRecord& player, const CourseRecord& course, const CloseRound& how);

}  // namespace teecard
