#pragma once
// The program's emblem: a flag on a green, drawn rather than shipped.

#include <QIcon>
#include <QPixmap>

namespace teecard {

QPixmap emblemPixmap(int size);
QIcon emblemIcon();

}  // namespace teecard

namespace teecard {

// Pictures of the main window's buttons, drawn so that they read the same on
// every desktop: "folder", "results", "players", "course", "settings",
// "help", "backup".
QIcon pictureIcon(const QString& kind);

}  // namespace teecard
