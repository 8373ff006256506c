#pragma once
// Closing a round over the whole competition file, the season count each
// competition file keeps for itself, and taking the last close back.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/data/file_plan.hpp"
#include "core/data/records.hpp"
#include "core/data/status.hpp"
#include "core/scoring/season.hpp"

namespace teecard {

class Workspace;

// What the last close kept, in the data folder under a name no list of
// competition files, backup or restore picks up.
inline constexpr const char* kLastCloseName = ".lastclose.bak";

// True when the round holds a score: a gross or any hole.
bool holdsScore(const PlayerRecord& player);

// The season count of a competition file: the count the first record
// carrying one holds; for a file that never carried its own, 0 when its
// season is empty, else `fallback` (the settings' GamesCount, which such a
// file shared).
std::int16_t seasonCountOf(const std::vector<PlayerRecord>& players, std::int16_t fallback);

// On opening a competition file that carries its own count, the settings'
// GamesCount takes it; the settings are written only when that changes them.
Status adoptSeasonCount(Workspace& ws);

// This round's Callaway, hidden-hole and quota figures worked out from the
// card as the reports store them (both quota sorts); a player who is not
// ranked gets zeros.
void workOutRoundFigures(PlayerRecord& player, const std::array<std::int16_t, 18>& pars,
                         const SettingsRecord& settings);

// What a close is about to do, for the organiser to confirm.
struct CloseFacts {
    std::string file;  // the competition file
    int seasonCount = 0;
    int cards = 0;  // records holding a score
    bool calcHandicaps = false;
    bool updateSeason = false;
    bool clearScores = false;
    bool clearSeason = false;
};
Result<CloseFacts> closeFacts(const Workspace& ws, const CloseRound& how);
// "Close LEAGUE.REC as game 5: 11 cards, handicaps updated, cards cleared."
std::string closeSummary(const CloseFacts& facts);

// Closes the round for every player of the open competition file on the
// current course, as game `seasonCountOf` of the file. An update counts one
// more game, a cleared season starts the count at 0; either writes the new
// count into every record and the settings' GamesCount. The files as they
// were are kept for "Undo Last Close". The competition file, the settings
// and the kept copy change together or not at all; the current player
// record in memory is left as it was (the caller reads it again).
Status closeRound(Workspace& ws, const CloseRound& how, const PlanHook& hook = {});

// The close that can be undone.
struct LastClose {
    std::string file;           // the competition file it closed
    int game = 0;               // the game it added, 0 when none
    bool changedSince = false;  // the file or the settings changed after it
};
// Nothing when no close is kept.
Result<std::optional<LastClose>> lastClose(const Workspace& ws);
// The question naming the file and the game.
std::string undoQuestion(const LastClose& last);
// Puts the competition file and the settings back as they were before the
// last close, all or nothing; afterwards there is nothing to undo. Refused
// for a close of another file than the open one.
Status undoLastClose(Workspace& ws, const PlanHook& hook = {});

}  // namespace teecard
