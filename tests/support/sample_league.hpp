#pragma once
// A small league for screen tests and the gallery: one course setting rated
// 1 to 18 over the course, and four players in two groups; and a season
// for them.

#include <string>

#include "core/data/workspace.hpp"
#include "core/models/dialogs.hpp"
#include "core/models/score_entry.hpp"
#include "core/scoring/season.hpp"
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

// A season behind the sample league's players, the current round kept:
// ADAMS 15 games, BAKER 14 less the sixth, CLARK 9, DAVIS none. The
// settings count 15 games.
inline void writeSampleSeason(teecard::Workspace& ws) {
    using namespace teecard;
    const int games[4] = {15, 14, 9, 0};
    for (int n = 1; n <= 4; ++n) {
        must(ws.readplayer(n));
        PlayerRecord& p = ws.currentPlayer();
        const PlayerRecord round = p;
        for (int g = 0; g < games[n - 1]; ++g) {
            if (n == 2 && g == 5) continue;  // a missed game
            const int gross = 74 + 3 * n + (g * 7 + n * 3) % 9;
            p.Gross = gross;
            p.Net = gross - p.CourseHandicap;
            p.CallawayNet = gross - 4 - (g + 2 * n) % 6;
            p.HiddenHoleNet = gross - 3 - (g * 5 + n) % 7;
            p.QuotaPointsGross = static_cast<std::int16_t>(30 - 2 * n + (g * 3 + n) % 8);
            p.QuotaPointsNet = static_cast<std::int16_t>(p.QuotaPointsGross + 4 + n);
            p.Putts = static_cast<std::int16_t>(30 + (g + n) % 5);
            addSeasonGame(p, g);
        }
        p.Gross = round.Gross;
        p.Net = round.Net;
        p.CallawayNet = round.CallawayNet;
        p.HiddenHoleNet = round.HiddenHoleNet;
        p.QuotaPointsGross = round.QuotaPointsGross;
        p.QuotaPointsNet = round.QuotaPointsNet;
        p.Putts = round.Putts;
        must(ws.writeplayer(n));
    }
    ws.settings().GamesCount = 15;
    must(ws.writesettings());
}

// The sample league with Adams's 78 entered, ready to close: `games` games
// into the season, handicaps calculated or not. Adams's stroke-control
// limit is the roster's double bogey.
inline void writeSampleCloseRound(teecard::Workspace& ws, int games, char calcHandicaps) {
    writeSampleLeague(ws, true);
    teecard::PlayerRecord adams = must(ws.playerRecord(1));
    adams.EscLimit = 2;
    must(ws.writePlayerRecord(1, adams));
    // The file carries its count, as a close writes it.
    for (int n = 1; n <= 4; ++n) {
        teecard::PlayerRecord p = must(ws.playerRecord(n));
        p.SeasonGames = static_cast<std::int16_t>(games + 1);
        must(ws.writePlayerRecord(n, p));
    }
    ws.settings().GamesCount = static_cast<std::int16_t>(games);
    ws.settings().CalcHandicaps = calcHandicaps;
    must(ws.writesettings());
}
