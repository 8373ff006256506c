#pragma once
// How much room a control needs to show its text whole: what keeps a
// screen from shrinking until a caption would be cut.

#include <QFont>
#include <QSize>
#include <QStringList>

class QWidget;

namespace teecard {

// The smallest size at which `control` shows its text whole in `font`, or
// an empty size for a control whose size its text does not bound. A label
// also fits each of `alsoShown` (a tip line, every tip); `fontFactor` is the
// scale (100 = designed) the control's own sizes are measured in now.
QSize neededRoom(QWidget* control, const QFont& font, const QStringList& alsoShown = {},
                 int fontFactor = 100);

}  // namespace teecard
