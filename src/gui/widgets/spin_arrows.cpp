/*
 * Builds a spin button from two stacked tool buttons. Their clicks, the arrow and plus/minus keys,
 * and the wheel all end in one stepped signal carrying +1 or -1. The widget itself takes the focus
 * and the buttons never do, so keys arrive at keyPressEvent here. Painting adds only a focus
 * frame, and resizing scales both arrow icons together.
 */
#include "gui/widgets/spin_arrows.hpp"

#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

namespace teecard {

namespace {

// A triangle drawn large, so that it stays sharp as the screen grows.
QIcon arrowIcon(bool up, const QColor& color) {
    // The icon is drawn once at 64×64; the up triangle has its base at y 48 and its apex at y 16,
    // and the down triangle mirrors it.
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    const QPolygonF triangle =
        up ? QPolygonF{{8, 48}, {56, 48}, {32, 16}} : QPolygonF{{8, 16}, {56, 16}, {32, 48}};
    p.drawPolygon(triangle);
    return QIcon(pixmap);
}

// Room the focus mark keeps around the arrows.
constexpr int kFocusMargin = 2;

}  // namespace

SpinArrows::SpinArrows(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this)) {
    setFocusPolicy(Qt::StrongFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kFocusMargin, kFocusMargin, kFocusMargin, kFocusMargin);
    column->setSpacing(0);
    // Each button gets its sign here once, and its icon, its object name and the delta it emits
    // all follow from that sign.
    const std::pair<QToolButton*, int> arrows[2] = {{m_up, +1}, {m_down, -1}};
    for (const auto& [button, delta] : arrows) {
        button->setIcon(arrowIcon(delta > 0, palette().color(QPalette::ButtonText)));
        button->setObjectName(delta > 0 ? QStringLiteral("up") : QStringLiteral("down"));
        button->setFocusPolicy(Qt::NoFocus);
        // While a button is held, auto-repeat keeps sending clicked, so stepped fires again and
        // again.
        button->setAutoRepeat(true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        column->addWidget(button);
        // The delta is copied into the lambda, so each button keeps its own sign after the loop
        // ends.
        connect(button, &QToolButton::clicked, this, [this, d = delta] { emit stepped(d); });
    }
}

void SpinArrows::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Plus:
            emit stepped(+1);
            return;
        case Qt::Key_Down:
        case Qt::Key_Minus:
            emit stepped(-1);
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void SpinArrows::wheelEvent(QWheelEvent* event) {
    // Without the focus, or when the wheel moves only sideways, the base class handles the event.
    // Any vertical movement, however small, is exactly one step.
    if (!hasFocus() || event->angleDelta().y() == 0) return QWidget::wheelEvent(event);
    emit stepped(event->angleDelta().y() > 0 ? +1 : -1);
    event->accept();
}

// Only the focus rectangle is drawn here, because the buttons paint themselves; the kFocusMargin
// around the layout leaves room for it.
void SpinArrows::paintEvent(QPaintEvent*) {
    if (!hasFocus()) return;
    QStylePainter p(this);
    QStyleOptionFocusRect opt;
    opt.initFrom(this);
    p.drawPrimitive(QStyle::PE_FrameFocusRect, opt);
}

void SpinArrows::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The arrows grow with the screen, as its fonts do.
    const int side = std::max(6, std::min(width(), height() / 2) * 2 / 3);
    for (QToolButton* b : {m_up, m_down}) b->setIconSize(QSize(side, side));
}

}  // namespace teecard
