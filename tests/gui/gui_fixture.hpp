#pragma once
// A program context over a fresh data folder, with scripted message boxes,
// for tests that drive the real screens.

#include <QString>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "../temp_folder.hpp"
#include "data/workspace.hpp"
#include "ui/dialogs.hpp"
#include "ui/help_viewer.hpp"
#include "ui/screen.hpp"
#include "../must.hpp"

// The whole content of a file, to compare files byte for byte.
inline std::string fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct GuiFixture {
    explicit GuiFixture(QString helpCollection = QStringLiteral(TEECARD_TEST_HELP))
        : help(helpCollection, dialogs),
          ctx(ws, dialogs, help, [this] { ++quits; }) {
        must(ws.openfiles(folder.path()));
    }

    TempFolder folder;
    teecard::Workspace ws;
    teecard::ScriptedDialogs dialogs;
    teecard::HelpViewer help;
    int quits = 0;
    teecard::AppContext ctx;
};
