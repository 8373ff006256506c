#pragma once
// The clear/update screen (`clrs`) without its widgets: its three boxes and
// what "&Continue" asks before it closes the round.

#include "core/data/file_plan.hpp"
#include "core/models/outcome.hpp"

namespace teecard {

class Workspace;
class Dialogs;

inline constexpr const char* kClearScoresQuestion = "Are you Sure?";
inline constexpr const char* kClearSeasonQuestion = "This Clears Seasonal Totals. Are you Sure?";
inline constexpr const char* kSeasonFull = "Maximum 26 Games Entered. Print and Clear Multiple Rounds";

class ClearUpdate {
public:
    enum class Outcome {
        Nothing,     // neither the season update nor the clearing of scores: a beep
        Declined,    // a question was answered No: nothing changed
        SeasonFull,  // 26 games are in: refused with a message, nothing changed
        Closed,      // the round is closed; the screen closes
        Failed,      // the files are as they were; the failure is handed back
    };

    ClearUpdate(Workspace& ws, Dialogs& dialogs);

    bool updateSeason = true;  // chk2 "Update Multiple Rounds"
    bool clearScores = false;  // Chk1 "Clear Current Scores"
    bool clearSeason = false;  // chk3 "Clear Multiple Rounds"

    // The boxes as the screen opens.
    void open();

    // "&Continue". After a close, the failures are those of reading the
    // current player again.
    Done<Outcome> cont(const PlanHook& hook = {});

private:
    Workspace& m_ws;
    Dialogs& m_dialogs;
};

}  // namespace teecard
