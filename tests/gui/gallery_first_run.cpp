// The main window as a new organiser first sees it: an empty data folder.

#include <memory>

#include "gallery.hpp"
#include "gui/shell/main_window.hpp"

using namespace teecard;

namespace {

const GalleryEntry kScorFirstRun("scor_first_run", [](GuiFixture&) -> QWidget* {
    // Not the sample league: a fixture of its own, kept while the window lives.
    static std::unique_ptr<GuiFixture> fresh;
    fresh = std::make_unique<GuiFixture>();
    auto* w = new MainWindow(fresh->ctx);
    w->show();
    w->activate();
    return w;
});

}  // namespace
