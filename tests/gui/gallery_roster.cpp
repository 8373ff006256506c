// The player roster in the gallery: as it opens, with a player picked, and
// enlarged.

#include <QListWidget>

#include "gallery.hpp"
#include "gui/screens/roster_screen.hpp"

using namespace teecard;

namespace {

// Selects the first List1 row starting with BAKER; if there is no such row, the roster comes back
// as it opened, with nothing picked.
QWidget* rosterWithPick(GuiFixture& f) {
    auto* w = new RosterScreen(f.ctx);
    w->show();
    auto* list = w->findChild<QListWidget*>("List1");
    auto found = list->findItems(QStringLiteral("BAKER"), Qt::MatchStartsWith);
    if (!found.isEmpty()) found.first()->setSelected(true);
    return w;
}

const GalleryEntry kJadd("jadd", [](GuiFixture& f) -> QWidget* {
    auto* w = new RosterScreen(f.ctx);
    w->show();
    return w;
});
// The plain function converts to the std::function the entry takes, so this shot needs no lambda
// of its own.
const GalleryEntry kJaddPicked("jadd_picked", rosterWithPick);
// Grown by half in each direction after the pick, e.g. 400 by 300 becomes 600 by 450; integer
// division drops any remainder.
const GalleryEntry kJaddEnlarged("jadd_enlarged", [](GuiFixture& f) {
    QWidget* w = rosterWithPick(f);
    w->resize(w->width() * 3 / 2, w->height() * 3 / 2);
    return w;
});

}  // namespace
