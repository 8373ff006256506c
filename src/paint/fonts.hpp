#pragma once
// The fonts the screens use: the desktop's sans font for captions, and a
// fixed-pitch font wherever columns are counted (lists, grid, printout).

#include <QFont>

namespace teecard {

QFont fixedFont(qreal pointSize, bool bold = false);
// Whether the fixed-pitch font really resolves to a fixed-pitch face with
// glyphs: without one, the pages would count columns in a stand-in's widths,
// or print no text at all.
bool fixedFontUsable();
QFont sansFont(qreal pointSize, bool bold = true);

}  // namespace teecard
