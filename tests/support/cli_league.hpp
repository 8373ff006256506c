#pragma once
// The league the failure tables of teecard-cli run over: the demo league
// with the club's own title, a skins wager shared by carry-over and hidden
// holes set (so a Hidden Hole report says nothing before its failure), and
// CUP.REC with one player and no course yet.
// Made once per test program; each case copies it.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/cli_run.hpp"
#include "support/temp_folder.hpp"

inline const std::filesystem::path& cliLeague() {
    static TempFolder dir;
    static bool made = false;
    if (!made) {
        made = true;
        const QString d = q(dir.path());
        EXPECT_EQ(cli({"demo", "--data-folder", d}).code, 0);
        EXPECT_EQ(cli({"settings", "set", "title", "RIVERSIDE GOLF CLUB", "skins-wager", "120",
                       "skins-scheme", "carry", "hidden-holes", "3,6,8,11,14,17", "--data-folder", d})
                      .code,
                  0);
        EXPECT_EQ(cli({"new-competition", "CUP", "--data-folder", d}).code, 0);
        EXPECT_EQ(
            cli({"player", "add", "--competition", "CUP.REC", "--name", "EVANS BOB", "--data-folder", d})
                .code,
            0);
    }
    return dir.path();
}
