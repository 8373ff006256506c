#pragma once
// Skins: hole by hole, the player who won the hole outright takes a skin;
// the wager is shared among the skins and each player's winnings stored.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/records.hpp"
#include "core/data/status.hpp"
#include "core/results/player_snapshot.hpp"
#include "core/results/report_choice.hpp"
#include "core/results/report_run.hpp"

namespace teecard {

// The "####.##" pattern: no leading zero, the point always, at most two
// decimals (half to even) and no trailing zeros: 12.5, 10., .25, and 0 as ".".
std::string skinsText(double value);

// The winning score of each hole among the players a scope holds (0: no
// skin): the one lowest score from 1 to 18; a tie leaves the hole without.
std::array<std::int16_t, 18> winningScores(const std::vector<const PlayerRecord*>& players, Sort sort);

enum class SkinsScheme { None, Average, Carry };
SkinsScheme skinsScheme(const SettingsRecord& s);

// One skin of a scope: the hole (from 1), its winner's record, its value as
// printed and the winning score.
struct Skin {
    int hole = 0;
    std::int16_t record = 0;
    std::string value;
    std::int16_t score = 0;
};

// A pot of whole cents shared by weight: each share is cut to the cent and
// the cents left over go one each to the largest remainders, the earlier
// share first on a tie, so the shares add up to the pot. A pot or weights
// below 1 share nothing.
std::vector<long long> shareOut(long long potCents, const std::vector<long long>& weights);

// The skins of one scope: the players of the scope in record order (with
// their record numbers), sharing `wager` by the scheme, to the cent. Adds
// each skin's shown value to its winner's SkinsWon.
std::vector<Skin> playSkins(PlayerSnapshot& players, const std::vector<std::int16_t>& scope, Sort sort,
                            SkinsScheme scheme, double wager);

// The skins report.
Status skins(ReportRun& run);

}  // namespace teecard
