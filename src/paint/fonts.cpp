#include "paint/fonts.hpp"

#include <QFontDatabase>
#include <QFontInfo>

namespace teecard {

QFont fixedFont(qreal pointSize, bool bold) {
    QFont f;
    for (const char* family : {"Liberation Mono", "DejaVu Sans Mono"}) {
        f = QFont(QString::fromLatin1(family));
        if (QFontInfo(f).fixedPitch()) break;
    }
    if (!QFontInfo(f).fixedPitch()) f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

QFont sansFont(qreal pointSize, bool bold) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

}  // namespace teecard
