#pragma once
// The clear/update screen (`clrs`) without its widgets: its three boxes and
// what "&Continue" asks before it closes the round. Every close can be
// taken back by "Undo Last Close" (round_close.hpp).

#include "core/data/file_plan.hpp"
#include "core/models/outcome.hpp"

namespace teecard {

class Workspace;
class Dialogs;

inline constexpr const char* kClearScoresQuestion = "Are you Sure?";
inline constexpr const char* kClearSeasonQuestion = "This Clears Seasonal Totals. Are you Sure?";
inline constexpr const char* kSeasonFull = "Maximum 26 Games Entered. Print and Clear Multiple Rounds";
inline constexpr const char* kNoScoresQuestion = "No scores entered. Close the round anyway?";

class ClearUpdate {
public:
    enum class Outcome {
        Nothing,     // neither the season update nor the clearing of scores: a beep
        Declined,    // a question was answered No: nothing changed
        SeasonFull,  // 26 games are in: refused with a message, nothing changed
        NoScores,    // no card holds a score and empty rounds are refused
        Closed,      // the round is closed; the screen closes
        Failed,      // the files are as they were; the failure is handed back
    };

    ClearUpdate(Workspace& ws, Dialogs& dialogs);

    bool updateSeason = true;  // chk2 "Update Multiple Rounds"
    bool clearScores = true;   // Chk1 "Clear Current Scores"
    bool clearSeason = false;  // chk3 "Clear Multiple Rounds"

    // A close that would add a game or enter rounds into the histories while
    // no card holds a score: asked (the window), closed or refused (the
    // command line, by --empty).
    enum class EmptyRound { Ask, Close, Refuse };
    EmptyRound emptyRound = EmptyRound::Ask;

    // The boxes as the screen opens.
    void open();

    // "&Continue". After a close, the failures are those of reading the
    // current player again.
    Done<Outcome> cont(const PlanHook& hook = {});

private:
    Workspace& m_ws;
    Dialogs& m_dialogs;
};

// "Undo Last Close" (Competition menu): whether the open competition file
// has a close to undo, and the undo itself after its question (default No).
// Undone is false when the question was answered No or the undo failed; the
// current player is read again afterwards.
bool closeToUndo(const Workspace& ws);
Done<bool> undoClose(Workspace& ws, Dialogs& dialogs);

}  // namespace teecard
