#include "core/models/clear_update.hpp"

#include "core/data/conv.hpp"
#include "core/data/workspace.hpp"
#include "core/models/dialogs.hpp"
#include "core/scoring/season.hpp"

namespace teecard {

ClearUpdate::ClearUpdate(Workspace& ws, Dialogs& dialogs) : m_ws(ws), m_dialogs(dialogs) {}

void ClearUpdate::open() {
    updateSeason = true;
    clearScores = false;
    clearSeason = false;
}

Done<ClearUpdate::Outcome> ClearUpdate::cont(const PlanHook& hook) {
    // Clearing the season alone is no reason to close the round.
    if (!clearScores && !updateSeason) {
        m_dialogs.beep();
        return Outcome::Nothing;
    }
    if (clearScores && !m_dialogs.askDefaultNo(kClearScoresQuestion)) return Outcome::Declined;
    if (clearSeason) {
        // A season about to be emptied takes no game.
        updateSeason = false;
        if (!m_dialogs.askDefaultNo(kClearSeasonQuestion)) return Outcome::Declined;
    }
    if (updateSeason && m_ws.settings().GamesCount >= kSeasonGames) {
        m_dialogs.warn(kSeasonFull);
        return Outcome::SeasonFull;
    }

    CloseRound how;
    how.calcHandicaps = m_ws.settings().CalcHandicaps == 'Y';
    how.updateSeason = updateSeason;
    how.clearScores = clearScores;
    how.clearSeason = clearSeason;
    how.day = today();
    if (Status s = closeRound(m_ws, how, hook); !s) return {Outcome::Failed, std::move(s)};
    // The player in memory shows the closed round.
    Failures failures;
    if (m_ws.currentPosition() > 0) failures.add(m_ws.readplayer(m_ws.currentPosition()));
    return {Outcome::Closed, std::move(failures)};
}

}  // namespace teecard
