#pragma once
// The fonts the screens use: the desktop's sans font for captions, and a
// fixed-pitch font wherever columns are counted (lists, grid, printout).

#include <QFont>

namespace teecard {

QFont fixedFont(qreal pointSize, bool bold = false);
QFont sansFont(qreal pointSize, bool bold = true);

}  // namespace teecard
