#pragma once
// What the competition file screen's tests share: a data folder with two
// course settings and a league, and the screen open over it.

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/data/conv.hpp"
#include "core/data/workspace.hpp"
#include "core/models/competition_file.hpp"
#include "core/models/course_editor.hpp"
#include "core/models/dialogs.hpp"
#include "support/file_bytes.hpp"
#include "support/league.hpp"
#include "support/must.hpp"
#include "support/no_failures.hpp"
#include "support/temp_folder.hpp"

namespace competition_file_test {

using namespace teecard;
namespace fs = std::filesystem;

using Texts = std::vector<std::string>;

// The texts the screen shows for the failures an event handed back.
inline Texts shownTexts(const Failures& failures) {
    Texts texts;
    for (const Status& s : failures.list()) texts.push_back(fileFailureMessage(s));
    return texts;
}

inline void touch(const fs::path& p, const std::string& bytes = {}) { writeBytes(p, bytes); }

// A data folder with two course settings, PINE VALLEY WHITE (1, slope 123)
// and OAK HILLS (2, slope 130), and LEAGUE.REC with three players on course
// 1: ADAMS (index 8.0), BAKER (index 10.0) and CLARK (no index, CH 7). The
// screen is open and active, as the main window leaves it: no competition
// file open.
struct Folder {
    Folder() {
        league::writeFolder(dir.path(),
                            {{.name = "PINE VALLEY WHITE", .slopes = {120, 125, 123}},
                             {.name = "OAK HILLS", .slopes = {120, 125, 130}}},
                            {{"ADAMS", 1, 8.0f, 9}, {"BAKER", 1, 10.0f, 11}, {"CLARK", 1, 0.0f, 7}},
                            [](PlayerRecord& p) {
                                p.EscLimit = 5;
                                p.NetHoles[0] = 3;
                                p.Net = 70.5;
                            });
        must(ws.openfiles(dir.path()));
        screen.open();
        must(screen.activate());
    }

    PlayerRecord stored(int n, const std::string& file = "LEAGUE.REC") {
        return league::storedPlayer(dir.path(), n, file);
    }
    std::vector<std::string> folderNames() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.path()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder dir;
    Workspace ws;
    ScriptedDialogs dialogs;
    CompetitionFile screen{ws, dialogs};
};

}  // namespace competition_file_test
