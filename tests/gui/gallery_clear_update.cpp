// The clear/update screen ticked for the end of a season: the scores and
// the season cleared.

#include <QCheckBox>

#include "gallery.hpp"
#include "gui/screens/clear_update_screen.hpp"

using namespace teecard;

namespace {

const GalleryEntry kClrsSeasonEnd("clrs_season_end", [](GuiFixture& f) -> QWidget* {
    auto* w = new ClearUpdateScreen(f.ctx);
    w->show();
    for (const char* name : {"Chk1", "chk3"})
        w->findChild<QCheckBox*>(QString::fromLatin1(name))->setChecked(true);
    return w;
});

}  // namespace
