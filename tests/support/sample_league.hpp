#pragma once
// A small league for screen tests and the gallery: one course setting rated
// 1 to 18 over the course, and four players in two groups.

#include <string>

#include "core/data/workspace.hpp"
#include "core/models/dialogs.hpp"
#include "core/models/score_entry.hpp"
#include "support/league.hpp"
#include "support/must.hpp"

inline constexpr int kSampleRound[18] = {5, 4, 3, 6, 4, 5, 3, 4, 5, 4, 3, 5, 6, 4, 5, 3, 4, 5};  // 78

inline void writeSampleLeague(teecard::Workspace& ws, bool adamsHasARound = false) {
    using namespace teecard;
    league::writeCourses(ws, {{.name = "PINE VALLEY WHITE",
                               .pars = league::kPars,
                               .hcpHoles = league::kHcpHoles,
                               .ratings = {35.6f, 35.7f, 71.3f},
                               .slopes = {120, 125, 123},
                               .totalPar = 72}});
    ws.recountCourses();
    league::writePlayers(ws, "LEAGUE.REC",
                         {{"ADAMS JOHN", 1, 8.0f, 9, 1, 'Y'},
                          {"BAKER SUE", 1, 12.0f, 13, 1, 'Y'},
                          {"CLARK TOM", 1, 16.0f, 17, 2, 'Y'},
                          {"DAVIS ANN", 1, 20.0f, 21, 2, 'Y'}});
    ws.setCurrentCourseNo(1);
    must(ws.readcourse(1));
    ws.setCompetitionLoaded(true);

    if (adamsHasARound) {
        ScriptedDialogs quiet;
        ScoreEntry entry(ws, quiet);
        Failures steps = entry.activate().failures;
        steps.add(entry.selectPlayer(1));
        for (const Status& s : steps.list()) must(s);
        for (int h = 0; h < 18; ++h) {
            entry.holeChanged(h, std::to_string(kSampleRound[h]));
            entry.holeLeft(h);
        }
        entry.statChanged(0, "9");
        entry.statChanged(3, "31");
        if (entry.save().result != teecard::ScoreEntry::SaveResult::Saved)
            must(teecard::Status::failure("saving the sample round"));
    }
}
