/*
 * Checks which names isCompetitionFileName takes as competition files: a non-empty stem ending in
 * .REC in any letter case, where blanks, inner dots and bytes above 127 are allowed. Other
 * extensions, the program's own file names, path separators, parent references, a stem ending in a
 * dot and an embedded zero byte are refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/data/competition_name.hpp"

using namespace teecard;

TEST(CompetitionFileName, OnlyRecFilesOfTheDataFolder) {
    struct Row {
        std::string name;
        bool ok;
    } rows[] = {
        {"LEAGUE.REC", true},
        {"league.rec", true},
        {"Cup.Rec", true},
        {"MY CUP.REC", true},
        {"A.B.REC", true},
        {"\xC9T\xC9.REC", true},
        {".REC", false},
        {".rec", false},
        {"REC", false},
        {"", false},
        {"Courses.fpl", false},
        {"Settings.fpl", false},
        {".teecard.lock", false},
        {"scores.bak", false},
        {"courses.bak", false},
        {"LEAGUE.TXT", false},
        {"LEAGUE.REC.bak", false},
        {"LEAGUE.RECX", false},
        {"../x.REC", false},
        {"a/b.REC", false},
        {"a\\b.REC", false},
        {"X..REC", false},
        {"..REC", false},
        {std::string("A\0B.REC", 7), false},
    };
    for (const Row& r : rows) EXPECT_EQ(isCompetitionFileName(r.name), r.ok) << '"' << r.name << '"';
}
