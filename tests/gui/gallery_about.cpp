// The About box.

#include "gallery.hpp"
#include "gui/screens/about_screen.hpp"

using namespace teecard;

namespace {

// Built during static initialisation: the constructor appends this screen to galleryScreens()
// under the name "about".
const GalleryEntry kAbout("about", [](GuiFixture& f) -> QWidget* {
    auto* w = new AboutScreen(f.ctx);
    w->show();
    return w;
});

}  // namespace
