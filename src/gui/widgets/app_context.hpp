#pragma once
// The program-wide context every window shares: the workspace, the
// services behind the screens, and the state of the program's end.

#include <QPointer>
#include <QWidget>
#include <functional>

#include "core/data/workspace.hpp"
#include "core/models/dialogs.hpp"
#include "core/models/scaling.hpp"
#include "core/models/tips.hpp"
#include "gui/widgets/help_viewer.hpp"

namespace teecard {

// One per program run (or per test): the shared state and the services.
struct AppContext {
    AppContext(Workspace& w, Dialogs& d, HelpViewer& h, std::function<void()> q)
        : ws(w), dialogs(d), help(h), quit(std::move(q)) {}
    Workspace& ws;
    Dialogs& dialogs;
    HelpViewer& help;
    LayoutTables layouts;        // the scaling tables, program-wide
    std::function<void()> quit;  // ends the event loop
    QPointer<QWidget> mainWindow;
    QPointer<QWidget> lastActiveScreen;  // the program's screen that was active last
    bool ending = false;                 // set while endex() runs
    int tipIntervalMs = kTipIntervalMs;  // tests shorten it; the program keeps 1000 ms
    bool showTips() const { return ws.settings().ShowTips == 'Y'; }
};

// The orderly end of the program: close the help window, every screen (the
// main window last) and every file, then leave the event loop.
void endex(AppContext& ctx);

}  // namespace teecard
