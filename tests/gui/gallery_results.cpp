// The results selection, as it opens and set for a printed Best Ball, and
// the display screen with a report of a full field.

#include <QRadioButton>
#include <QToolButton>

#include "gallery.hpp"
#include "results/display_screen.hpp"
#include "results/selection_screen.hpp"

using namespace teecard;

namespace {

const GalleryEntry kTsrt("tsrt", [](GuiFixture& f) -> QWidget* {
    auto* w = new SelectionScreen(f.ctx);
    w->show();
    return w;
});

const GalleryEntry kTsrtBestBall("tsrt_bestball_print", [](GuiFixture& f) -> QWidget* {
    auto* w = new SelectionScreen(f.ctx);
    w->show();
    auto* down = w->findChild<QWidget*>("SpinButton1")->findChild<QToolButton*>("down");
    down->click();
    down->click();
    w->findChild<QRadioButton*>("opt1_1")->setChecked(true);
    return w;
});

// A net ranking within two groups, as the individual results lay it out;
// the longest name fills its 27 characters.
const GalleryEntry kDisp("disp", [](GuiFixture& f) -> QWidget* {
    const char* rows[][4] = {
        {"1", " ADAMS JOHN", "78", "9"},
        {"2", " BAKER SUE", "86", "13"},
        {"3", " FITZGERALD-MONTGOMERY ALEX", "92", "18"},
        {"4", " CLARK TOM", "95", "17"},
        {"", "", "", ""},
        {"5", " DAVIS ANN", "99", "21"},
        {"6", " O'NEILL MARY", "101", "22"},
        {"7", " ZIMMERMAN \xC9MILE", "104", "24"},
    };
    ResultsGrid grid(f.ws.playercount());
    grid.setCaption("Net Sort - Standard Within Groups");
    int row = 0;
    for (const auto& r : rows) {
        ++row;
        if (!*r[0]) continue;
        grid.set(row, 1, r[0]);
        grid.set(row, 2, r[1]);
        grid.set(row, 3, r[2]);
        grid.set(row, 4, r[3]);
        grid.set(row, 5, std::to_string(std::stoi(r[2]) - std::stoi(r[3])));
    }
    auto* w = new DisplayScreen(f.ctx);
    w->showReport(grid);
    w->show();
    return w;
});

}  // namespace
