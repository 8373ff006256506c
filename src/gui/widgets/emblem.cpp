/*
 * Draws the program's emblem and the main window's button pictures with QPainter at run time. The
 * emblem and pictureIcon's pictures are each laid out in fractions of a square side `s`, so one
 * drawing serves every size. emblemPixmap paints one size; emblemIcon and pictureIcon each collect
 * several sizes into a QIcon, from which the desktop picks the size it shows. The "course" picture
 * reuses the emblem, so a change to emblemPixmap changes that button too. An unknown kind gives an
 * icon of transparent squares, since drawPicture paints nothing for it.
 */
#include "gui/widgets/emblem.hpp"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace teecard {

// The pixmap starts transparent, so only the green, hole, pin and flag show. Each coordinate is a
// fraction of `size`: at 32 px the green spans 28.16 px wide from x 1.92.
QPixmap emblemPixmap(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // The green.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 0));
    p.drawEllipse(QRectF(s * 0.06, s * 0.62, s * 0.88, s * 0.32));
    // The hole.
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(s * 0.46, s * 0.74, s * 0.12, s * 0.06));
    // The pin and its flag.
    p.setPen(QPen(QColor(60, 60, 60), qMax(1.0, s * 0.04)));
    p.drawLine(QPointF(s * 0.52, s * 0.77), QPointF(s * 0.52, s * 0.08));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(192, 0, 0));
    // The flag is a triangle hung from the top of the pin, pointing right to 88% of the side.
    QPainterPath flag;
    flag.moveTo(s * 0.53, s * 0.08);
    flag.lineTo(s * 0.88, s * 0.2);
    flag.lineTo(s * 0.53, s * 0.32);
    flag.closeSubpath();
    p.drawPath(flag);
    return pm;
}

QIcon emblemIcon() {
    QIcon icon;
    // The sizes the desktop may ask for in title bars and task bars; each is drawn afresh rather
    // than scaled.
    for (int size : {16, 24, 32, 48, 64}) icon.addPixmap(emblemPixmap(size));
    return icon;
}

}  // namespace teecard

namespace teecard {

namespace {

// Paints the picture named by `kind` in an `s` by `s` square, outlined in dark grey. The pen width
// is s/16 but at least one pixel: 1 at 16 px, 3 at 48 px.
void drawPicture(QPainter& p, const QString& kind, qreal s) {
    p.setRenderHint(QPainter::Antialiasing);
    const QPen outline(QColor(50, 50, 50), qMax(1.0, s / 16));
    p.setPen(outline);
    if (kind == QLatin1String("folder")) {
        QPainterPath back;
        back.moveTo(s * 0.08, s * 0.25);
        back.lineTo(s * 0.38, s * 0.25);
        back.lineTo(s * 0.45, s * 0.33);
        back.lineTo(s * 0.88, s * 0.33);
        back.lineTo(s * 0.88, s * 0.82);
        back.lineTo(s * 0.08, s * 0.82);
        back.closeSubpath();
        p.setBrush(QColor(230, 180, 60));
        p.drawPath(back);
        QPainterPath front;
        front.moveTo(s * 0.08, s * 0.82);
        front.lineTo(s * 0.2, s * 0.45);
        front.lineTo(s * 0.96, s * 0.45);
        front.lineTo(s * 0.88, s * 0.82);
        front.closeSubpath();
        p.setBrush(QColor(250, 210, 90));
        p.drawPath(front);
    } else if (kind == QLatin1String("results")) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(s * 0.18, s * 0.1, s * 0.64, s * 0.8));
        p.setPen(QPen(QColor(0, 100, 0), qMax(1.0, s / 14)));
        // Five lines of a page: the first, a heading, reaches to 72% of the width, the others to
        // 58%, each 13% lower than the last.
        for (int k = 0; k < 5; ++k) {
            qreal y = s * (0.24 + 0.13 * k);
            p.drawLine(QPointF(s * 0.28, y), QPointF(s * (k == 0 ? 0.72 : 0.58), y));
        }
    } else if (kind == QLatin1String("players")) {
        const QColor shirts[2] = {QColor(40, 90, 180), QColor(0, 128, 0)};
        // Two figures, the second shifted right by 30% of the side; each is a head above the upper
        // half of an ellipse as shoulders.
        for (int k = 0; k < 2; ++k) {
            qreal x = s * (k == 0 ? 0.12 : 0.42);
            p.setBrush(QColor(240, 200, 160));
            p.drawEllipse(QRectF(x + s * 0.1, s * 0.12, s * 0.26, s * 0.26));
            p.setBrush(shirts[k]);
            p.drawChord(QRectF(x, s * 0.42, s * 0.46, s * 0.8), 0, 180 * 16);
        }
    } else if (kind == QLatin1String("course")) {
        p.setPen(Qt::NoPen);
        // The emblem drawn at the picture's own size, so it is copied one to one.
        p.drawPixmap(QRectF(0, 0, s, s), emblemPixmap(static_cast<int>(s)), QRectF(0, 0, s, s));
    } else if (kind == QLatin1String("settings")) {
        p.setBrush(QColor(120, 120, 130));
        const QPointF c(s / 2, s / 2);
        QPainterPath gear;
        // Sixteen corners pairs, 22.5 degrees apart, alternate between a tooth at 44% of the side
        // and a gap at 32%; each pair spans 8 degrees either side of its angle. At 32 px that is
        // radius 14.08 for teeth and 10.24 for gaps.
        for (int k = 0; k < 16; ++k) {
            qreal r = (k % 2 == 0) ? s * 0.44 : s * 0.32;
            qreal a1 = (k * 22.5 - 8) * 3.14159265 / 180, a2 = (k * 22.5 + 8) * 3.14159265 / 180;
            QPointF p1(c.x() + r * std::cos(a1), c.y() + r * std::sin(a1));
            QPointF p2(c.x() + r * std::cos(a2), c.y() + r * std::sin(a2));
            if (k == 0)
                gear.moveTo(p1);
            else
                gear.lineTo(p1);
            gear.lineTo(p2);
        }
        gear.closeSubpath();
        gear.addEllipse(c, s * 0.12, s * 0.12);
        // Odd-even filling leaves the centre circle, radius 12% of the side, as a hole.
        gear.setFillRule(Qt::OddEvenFill);
        p.drawPath(gear);
    } else if (kind == QLatin1String("help")) {
        p.setBrush(QColor(40, 90, 180));
        p.drawEllipse(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
        QFont f;
        f.setBold(true);
        // The question mark fills 62% of the side whatever the size.
        f.setPixelSize(static_cast<int>(s * 0.62));
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, QStringLiteral("?"));
    } else if (kind == QLatin1String("backup")) {
        p.setBrush(QColor(40, 70, 140));
        QPainterPath disk;
        disk.moveTo(s * 0.12, s * 0.12);
        disk.lineTo(s * 0.76, s * 0.12);
        disk.lineTo(s * 0.88, s * 0.24);
        disk.lineTo(s * 0.88, s * 0.88);
        disk.lineTo(s * 0.12, s * 0.88);
        disk.closeSubpath();
        p.drawPath(disk);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(s * 0.26, s * 0.52, s * 0.48, s * 0.36));
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(QRectF(s * 0.3, s * 0.12, s * 0.36, s * 0.24));
    }
}

}  // namespace

QIcon pictureIcon(const QString& kind) {
    QIcon icon;
    // p.end() finishes painting before the pixmap is handed to the icon.
    for (int size : {16, 22, 24, 32, 48}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        drawPicture(p, kind, size);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

}  // namespace teecard
