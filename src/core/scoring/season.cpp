/*
 * Records a closed round in a player's season and clears the season; closeRoundRecord runs the
 * closing steps on one record in a fixed order. The season step must come before the history step,
 * because addroundRecord zeroes Putts. The scores are cleared after both steps, because both read
 * Gross, Net and the hole scores.
 */
#include "core/scoring/season.hpp"

#include <array>
#include <span>
#include <utility>

#include "core/data/conv.hpp"
#include "core/scoring/history.hpp"

namespace teecard {

bool addSeasonGame(PlayerRecord& p, int slot) {
    if (slot < 0 || slot >= kSeasonGames) return false;
    // Rounding half to even drops the tie-break fraction that retroRecord adds to Gross and Net,
    // so the slot and its total hold whole strokes: 85.0123 becomes 85.
    const double gross = roundHalfEven(finiteOr0(p.Gross));
    const double net = roundHalfEven(finiteOr0(p.Net));
    p.SeasonGross[slot] = gross;
    p.SeasonGrossTotal = finiteOr0(p.SeasonGrossTotal) + gross;
    p.SeasonNet[slot] = net;
    p.SeasonNetTotal = finiteOr0(p.SeasonNetTotal) + net;
    // The cell is converted first, and the total grows by the converted cell, so each total stays
    // the sum of its cells.
    auto add = [](std::int16_t& cell, std::int16_t& total, double value) {
        cell = toInt16(value);
        total = toInt16(static_cast<double>(total) + cell);
    };
    add(p.SeasonPutts[slot], p.SeasonPuttsTotal, p.Putts);
    add(p.SeasonCallaway[slot], p.SeasonCallawayTotal, finiteOr0(p.CallawayNet));
    add(p.SeasonHiddenHole[slot], p.SeasonHiddenHoleTotal, finiteOr0(p.HiddenHoleNet));
    add(p.SeasonQuotaGross[slot], p.SeasonQuotaGrossTotal, p.QuotaPointsGross);
    add(p.SeasonQuotaNet[slot], p.SeasonQuotaNetTotal, p.QuotaPointsNet);
    return true;
}

void clearSeason(PlayerRecord& p) {
    p.SeasonGross.fill(0);
    p.SeasonGrossTotal = 0;
    p.SeasonNet.fill(0);
    p.SeasonNetTotal = 0;
    for (auto* a :
         {&p.SeasonPutts, &p.SeasonCallaway, &p.SeasonHiddenHole, &p.SeasonQuotaGross, &p.SeasonQuotaNet})
        a->fill(0);
    p.SeasonPuttsTotal = p.SeasonCallawayTotal = p.SeasonHiddenHoleTotal = 0;
    p.SeasonQuotaGrossTotal = p.SeasonQuotaNetTotal = 0;
}

}  // namespace teecard

namespace teecard {

void closeRoundRecord(PlayerRecord& p, const CourseRecord& course, const CloseRound& how) {
    // The season takes the round before the history step empties its putts.
    if (how.updateSeason) addSeasonGame(p, how.slot);
    // A game counts only for a player who entered a round.
    if (how.calcHandicaps && addroundRecord(p, course, how.day))
        p.Games = toInt16(static_cast<double>(p.Games) + 1);
    // This runs after addroundRecord, which needs the hole scores and Gross to find what was
    // played and the adjusted score.
    if (how.clearScores) {
        p.HoleScores.fill(0);
        p.NetHoles.fill(0);
        p.Gross = 0;
        p.Net = 0;
    }
    if (how.clearSeason) clearSeason(p);
}

}  // namespace teecard
