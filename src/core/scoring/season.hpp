#pragma once
// The season: one game slot per closed round in each of the seven seasonal
// arrays of a player, with a running total beside each.

#include "core/data/conv.hpp"
#include "core/data/file_plan.hpp"
#include "core/data/records.hpp"
#include "core/data/status.hpp"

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
    int slot = 0;                // the settings' game counter
    Date day;                    // the date of the history entry
};

// Closes the round for one player, in this order: history (and one more
// game), season slot, current round emptied, season emptied.
void closeRoundRecord(PlayerRecord& player, const CourseRecord& course, const CloseRound& how);

class Workspace;
// Closes the round for every player of the open competition file on the
// current course, with the settings' GamesCount as the season slot. An
// update counts one more game, a cleared season starts the count at 0;
// otherwise the settings stay as they are. The competition file and the
// settings change together or not at all; the current player record in
// memory is left as it was (the caller reads it again).
Status closeRound(Workspace& ws, const CloseRound& how, const PlanHook& hook = {});

}  // namespace teecard
