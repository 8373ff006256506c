/*
 * Gives a fixed-pitch font and a sans font, and checks that the fixed-pitch one can draw text.
 * fixedFont tries two families in turn and falls back to the system's fixed font when neither
 * resolves to fixed pitch. sansFont starts from the desktop's general font.
 */
#include "paint/fonts.hpp"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>

namespace teecard {

QFont fixedFont(qreal pointSize, bool bold) {
    QFont f;
    for (const char* family : {"Liberation Mono", "DejaVu Sans Mono"}) {
        f = QFont(QString::fromLatin1(family));
        // QFontInfo reports the face actually matched, which may be a substitute when the family
        // is not installed.
        if (QFontInfo(f).fixedPitch()) break;
    }
    if (!QFontInfo(f).fixedPitch()) f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

bool fixedFontUsable() {
    const QFont font = fixedFont(12);
    const QFontInfo info(font);
    if (!info.fixedPitch() || info.family().isEmpty()) return false;
    // Beyond the metrics, the raw font must load and have glyphs for a letter and a digit.
    const QRawFont raw = QRawFont::fromFont(font);
    return raw.isValid() && raw.supportsCharacter(QLatin1Char('M')) &&
           raw.supportsCharacter(QLatin1Char('0'));
}

QFont sansFont(qreal pointSize, bool bold) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

}  // namespace teecard
