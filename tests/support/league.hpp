#pragma once
// Small leagues for tests: course settings and competition files written
// through the workspace, as the program writes them. Each test states the
// values it depends on; what it leaves out stays as a new record has it.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/data/workspace.hpp"
#include "support/must.hpp"

namespace league {

// The par-72 card and the hole ratings most of the leagues here play.
inline constexpr std::array<std::int16_t, 18> kPars = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5};
inline constexpr std::array<std::int16_t, 18> kHcpHoles = {7, 3,  17, 1,  11, 5,  15, 9,  13,
                                                           8, 18, 2,  12, 6,  16, 4,  14, 10};
inline constexpr std::array<std::int16_t, 18> kAllFours = {4, 4, 4, 4, 4, 4, 4, 4, 4,
                                                           4, 4, 4, 4, 4, 4, 4, 4, 4};
// Hole h rated h: the front nine 1 to 9, the back nine 10 to 18.
inline constexpr std::array<std::int16_t, 18> kRatedInOrder = {1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                               10, 11, 12, 13, 14, 15, 16, 17, 18};

// A setting rated as one nine, as the editor stores it: the back nine's
// rating empty, its slope 113, the totals those of the front. The scorecard
// numbers the nine's handicap holes 1, 3, 5 ... 17.
inline teecard::CourseRecord oneNineSetting(std::int16_t slope) {
    teecard::CourseRecord c;
    c.Pars = {4, 4, 3, 5, 4, 4, 3, 4, 5};
    c.HcpHoles = {7, 3, 17, 1, 11, 5, 15, 9, 13};
    c.Ratings = {36.0f, 0.0f, 36.0f};
    c.Slopes = {slope, 113, slope};
    return c;
}

struct Course {
    std::string name;
    std::array<std::int16_t, 18> pars{};
    std::array<std::int16_t, 18> hcpHoles{};
    std::array<float, 3> ratings{};  // front, back, whole course
    std::array<std::int16_t, 3> slopes{};
    std::int16_t totalPar = 0;
};

inline teecard::CourseRecord courseRecord(const Course& c) {
    teecard::CourseRecord r{};
    teecard::setText(r.CourseName, c.name);
    r.Pars = c.pars;
    r.HcpHoles = c.hcpHoles;
    r.Ratings = c.ratings;
    r.Slopes = c.slopes;
    r.TotalPar = c.totalPar;
    return r;
}

// Course settings 1, 2, ... in the order given; the last stays current in `ws`.
inline void writeCourses(teecard::Workspace& ws, const std::vector<Course>& courses) {
    for (std::size_t i = 0; i < courses.size(); ++i) {
        ws.currentCourse() = courseRecord(courses[i]);
        must(ws.writecourse(static_cast<long long>(i) + 1));
    }
}

// Appends a course setting after the last, the current course in `ws` kept.
inline void appendCourse(teecard::Workspace& ws, const teecard::CourseRecord& c) {
    must(ws.writeCourseRecord(ws.coursecount() + 1, c));
}

struct Player {
    std::string name;
    std::int16_t courseNo = 1;
    float index = 0;
    std::int16_t courseHandicap = 0;
    std::int16_t group = 0;
    char inPlay = ' ';  // as a cleared record has it
};

inline teecard::PlayerRecord playerRecord(const Player& p) {
    teecard::PlayerRecord r = teecard::emptyPlayer();
    teecard::setText(r.Name, p.name);
    r.CourseNo = p.courseNo;
    r.HcIndex = p.index;
    r.CourseHandicap = p.courseHandicap;
    r.Group = p.group;
    r.InPlay = p.inPlay;
    return r;
}

// Players "PLAYER <first>", "PLAYER <first + 1>", ... on the given course settings.
inline std::vector<Player> playersOn(const std::vector<std::int16_t>& courses, int first = 1) {
    std::vector<Player> out;
    for (std::size_t i = 0; i < courses.size(); ++i)
        out.push_back({"PLAYER " + std::to_string(first + static_cast<int>(i)), courses[i]});
    return out;
}

// Opens (making it) competition file `file` in `ws` and writes the players
// as records 1, 2, ...; `also` fills in what a test needs beyond them.
inline void writePlayers(teecard::Workspace& ws, const std::string& file, const std::vector<Player>& players,
                         const std::function<void(teecard::PlayerRecord&)>& also = {}) {
    must(ws.opencompetition(file));
    for (std::size_t i = 0; i < players.size(); ++i) {
        ws.currentPlayer() = playerRecord(players[i]);
        if (also) also(ws.currentPlayer());
        must(ws.writeplayer(static_cast<long long>(i) + 1));
    }
}

// A data folder opened and given the courses and, when there are players,
// LEAGUE.REC with them.
inline void writeFolder(const std::filesystem::path& dir, const std::vector<Course>& courses,
                        const std::vector<Player>& players = {},
                        const std::function<void(teecard::PlayerRecord&)>& also = {}) {
    teecard::Workspace ws;
    must(ws.openfiles(dir));
    writeCourses(ws, courses);
    if (!players.empty()) writePlayers(ws, "LEAGUE.REC", players, also);
}

// Player n of a competition file as stored, read by a workspace of its own.
inline teecard::PlayerRecord storedPlayer(const std::filesystem::path& dir, int n,
                                          const std::string& file = "LEAGUE.REC") {
    teecard::Workspace ws;
    ws.setDataFolder(dir);
    must(ws.opencompetition(file));
    must(ws.readplayer(n));
    return ws.currentPlayer();
}

}  // namespace league
