#pragma once
// The program's emblem: a flag on a green, drawn rather than shipped.

#include <QIcon>
#include <QPixmap>

namespace teecard {

QPixmap emblemPixmap(int size);
QIcon emblemIcon();

}  // namespace teecard
