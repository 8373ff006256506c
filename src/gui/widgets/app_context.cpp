/*
 * Ends the program only once: a repeated call during the end returns at once, so closing windows
 * cannot re-enter it.
 */
#include "gui/widgets/app_context.hpp"

#include <QApplication>

namespace teecard {

void endex(AppContext& ctx) {
    if (ctx.ending) return;
    ctx.ending = true;
    ctx.help.closeAll();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != ctx.mainWindow && w->isVisible()) w->close();
    if (ctx.mainWindow) ctx.mainWindow->close();
    ctx.ws.closefiles();
    if (ctx.quit) ctx.quit();
}

}  // namespace teecard
