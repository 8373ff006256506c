#include "core/models/clear_update.hpp"

#include <optional>
#include <string>
#include <utility>

#include "core/data/conv.hpp"
#include "core/data/workspace.hpp"
#include "core/models/dialogs.hpp"
#include "core/models/round_close.hpp"

namespace teecard {

ClearUpdate::ClearUpdate(Workspace& ws, Dialogs& dialogs) : m_ws(ws), m_dialogs(dialogs) {}

void ClearUpdate::open() {
    updateSeason = true;
    // Ticked, so that a card is never counted twice.
    clearScores = true;
    clearSeason = false;
}

Done<ClearUpdate::Outcome> ClearUpdate::cont(const PlanHook& hook) {
    // Clearing the season alone is no reason to close the round.
    if (!clearScores && !updateSeason) {
        m_dialogs.beep();
        return Outcome::Nothing;
    }
    CloseRound how;
    how.calcHandicaps = m_ws.settings().CalcHandicaps == 'Y';
    how.updateSeason = updateSeason;
    how.clearScores = clearScores;
    how.clearSeason = clearSeason;
    how.day = today();
    Result<CloseFacts> facts = closeFacts(m_ws, how);
    if (!facts) return {Outcome::Failed, facts.status()};

    // A full season is refused before anything is asked; a season clear
    // takes no game.
    if (facts->updateSeason && facts->seasonCount >= kSeasonGames) {
        m_dialogs.warn(kSeasonFull);
        return Outcome::SeasonFull;
    }
    // The same round closed twice would add a game of nothing; a season
    // clear with no cards in is the end of a season, not a round.
    const bool closesARound = facts->updateSeason || (facts->calcHandicaps && !facts->clearSeason);
    if (closesARound && facts->cards == 0) {
        if (emptyRound == EmptyRound::Refuse) return Outcome::NoScores;
        if (emptyRound == EmptyRound::Ask && !m_dialogs.askDefaultNo(kNoScoresQuestion))
            return Outcome::Declined;
    }
    // The first question asked says what the close will do.
    std::string summary = closeSummary(*facts) + "\n";
    if (clearScores && !m_dialogs.askDefaultNo(std::exchange(summary, {}) + kClearScoresQuestion))
        return Outcome::Declined;
    if (clearSeason) {
        // A season about to be emptied takes no game.
        updateSeason = false;
        how.updateSeason = false;
        if (!m_dialogs.askDefaultNo(summary + kClearSeasonQuestion)) return Outcome::Declined;
    }
    if (Status s = closeRound(m_ws, how, hook); !s) return {Outcome::Failed, std::move(s)};
    // The player in memory shows the closed round.
    Failures failures;
    if (m_ws.currentPosition() > 0) failures.add(m_ws.readplayer(m_ws.currentPosition()));
    return {Outcome::Closed, std::move(failures)};
}

bool closeToUndo(const Workspace& ws) {
    if (!ws.competitionOpen()) return false;
    const Result<std::optional<LastClose>> last = lastClose(ws);
    return last && *last && (*last)->file == ws.competitionFileName();
}

Done<bool> undoClose(Workspace& ws, Dialogs& dialogs) {
    const Result<std::optional<LastClose>> last = lastClose(ws);
    if (!last) return {false, last.status()};
    // The undo itself says why one that is not there, or not of this file, is refused.
    if (*last && (*last)->file == ws.competitionFileName() && !dialogs.askDefaultNo(undoQuestion(**last)))
        return false;
    Failures failures;
    failures.add(undoLastClose(ws));
    const bool undone = failures.empty();
    if (ws.currentPosition() > 0) failures.add(ws.readplayer(ws.currentPosition()));
    return {undone, std::move(failures)};
}

}  // namespace teecard
