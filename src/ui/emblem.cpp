/*
 * Paints the emblem with QPainter on a transparent square of any size: a green ellipse, a black
 * hole on it, a grey pin rising from the hole and a red triangular flag. Every coordinate is a
 * fraction of the side, so each size shows the same picture.
 */
#include "ui/emblem.hpp"

#include <QPainter>
#include <QPainterPath>

namespace teecard {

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
    // Five sizes go into one icon so that each place showing it can take the nearest one instead
    // of scaling a single picture.
    for (int size : {16, 24, 32, 48, 64}) icon.addPixmap(emblemPixmap(size));
    return icon;
}

}  // namespace teecard
