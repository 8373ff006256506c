#pragma once
// A program context over a fresh data folder, with scripted message boxes,
// for tests that drive the real screens.

#include <QString>
#include <filesystem>
#include <memory>

#include "core/data/workspace.hpp"
#include "core/models/dialogs.hpp"
#include "gui/widgets/app_context.hpp"
#include "gui/widgets/help_viewer.hpp"
#include "gui/widgets/screen.hpp"
#include "support/file_bytes.hpp"
#include "support/must.hpp"
#include "support/temp_folder.hpp"

struct GuiFixture {
    explicit GuiFixture(QString helpCollection = QStringLiteral(TEECARD_TEST_HELP))
        : help(helpCollection, dialogs), ctx(ws, dialogs, help, [this] { ++quits; }) {
        must(ws.openfiles(folder.path()));
    }

    TempFolder folder;
    teecard::Workspace ws;
    teecard::ScriptedDialogs dialogs;
    teecard::HelpViewer help;
    int quits = 0;
    teecard::AppContext ctx;
};
