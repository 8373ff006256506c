/*
 * Builds the course first and writes it as record 1. It then opens LEAGUE.REC and writes the four
 * players as records 1 to 4, each set to course 1. Last, it makes course 1 current, reads it back
 * and marks the competition loaded. With adamsHasARound it then keys a round for player 1, the
 * first name, through the score-entry logic one hole at a time and saves it, with scripted dialogs
 * in place of real ones.
 */
#pragma once
// A small league for screen tests and the gallery: one course setting rated
// 1 to 18 over the course, and four players in two groups.

#include <string>

#include "data/workspace.hpp"
#include "scoring/score_entry.hpp"
#include "ui/dialogs.hpp"
#include "../must.hpp"

inline constexpr int kSampleRound[18] = {5, 4, 3, 6, 4, 5, 3, 4, 5, 4, 3, 5, 6, 4, 5, 3, 4, 5};  // 78

inline void writeSampleLeague(teecard::Workspace& ws, bool adamsHasARound = false) {
    using namespace teecard;
    ws.currentCourse() = CourseRecord{};
    setText(ws.currentCourse().CourseName, "PINE VALLEY WHITE");
    const std::int16_t pars[18] = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5};
    const std::int16_t hcp[18] = {7, 3, 17, 1, 11, 5, 15, 9, 13, 8, 18, 2, 12, 6, 16, 4, 14, 10};
    for (int i = 0; i < 18; ++i) {
        ws.currentCourse().Pars[i] = pars[i];
        ws.currentCourse().HcpHoles[i] = hcp[i];
        // TotalPar grows from whatever the reset record holds, so the reset above must come before
        // this loop.
        ws.currentCourse().TotalPar = static_cast<std::int16_t>(ws.currentCourse().TotalPar + pars[i]);
    }
    ws.currentCourse().Ratings = {35.6f, 35.7f, 71.3f};
    ws.currentCourse().Slopes = {120, 125, 123};
    must(ws.writecourse(1));
    ws.recountCourses();
    must(ws.opencompetition("LEAGUE.REC"));
    const char* names[] = {"ADAMS JOHN", "BAKER SUE", "CLARK TOM", "DAVIS ANN"};
    for (int i = 0; i < 4; ++i) {
        ws.clrplayer();
        setText(ws.currentPlayer().Name, names[i]);
        ws.currentPlayer().InPlay = 'Y';
        ws.currentPlayer().CourseNo = 1;
        ws.currentPlayer().Group = static_cast<std::int16_t>(1 + i / 2);
        // In order, the four players get index 8, 12, 16 and 20 and course handicap 9, 13, 17 and
        // 21.
        ws.currentPlayer().HcIndex = 8.0f + 4.0f * static_cast<float>(i);
        ws.currentPlayer().CourseHandicap = static_cast<std::int16_t>(9 + 4 * i);
        must(ws.writeplayer(i + 1));
    }
    ws.setCurrentCourseNo(1);
    ws.readcourse(1);
    ws.setCompetitionLoaded(true);

    if (adamsHasARound) {
        ScriptedDialogs quiet;
        ScoreEntry entry(ws, quiet);
        entry.activate();
        entry.selectPlayer(1);
        for (int h = 0; h < 18; ++h) {
            // Each hole is changed and then left before the next hole, as keying one cell after
            // another would do.
            entry.holeChanged(h, std::to_string(kSampleRound[h]));
            entry.holeLeft(h);
        }
        entry.statChanged(0, "9");
        entry.statChanged(3, "31");
        entry.save();
    }
}
