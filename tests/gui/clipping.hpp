/*
 * Walks every child widget of a window that is not hidden. For labels, push buttons, check boxes,
 * radio buttons and line edits, it measures the text with the widget's own font metrics and works
 * out the room the control leaves for it after frames, margins, indents and indicators. The check
 * lambda records a line whenever the needed width or height exceeds that room. Other widget types
 * are not checked.
 */
#pragma once
// Finds the texts a window cuts: every label, button and box whose text,
// measured in its own font, does not fit the room the control draws it in.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QWidget>

// "name 'text' needs WxH in WxH" for each control that cuts its text.
inline QStringList clippedTexts(const QWidget* window) {
    QStringList out;
    // Width and height are compared separately, so a text that is too tall but narrow enough is
    // still reported.
    auto check = [&](const QWidget* w, const QString& text, QSize need, QSize room) {
        if (need.width() > room.width() || need.height() > room.height())
            out << QStringLiteral("%1 '%2' needs %3x%4 in %5x%6")
                       .arg(w->objectName(), text)
                       .arg(need.width())
                       .arg(need.height())
                       .arg(room.width())
                       .arg(room.height());
    };
    // findChildren searches recursively, so widgets nested in layouts and frames are checked too.
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        // Skips widgets hidden themselves, such as unused controls.
        if (w->isHidden()) continue;
        const QFontMetrics fm(w->font());
        const QStyle* style = w->style();
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            // Empty labels and labels showing a pixmap have no text to cut.
            if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
            // contentsRect already excludes the frame; the margin is then removed from all four
            // sides.
            QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                        -label->margin());
            // QLabel's own indent on the side it aligns to: half an x in a frame.
            int indent = label->indent();
            // A negative indent means automatic. With a frame, it becomes half the width of an x
            // minus the margin.
            if (indent < 0 && label->frameWidth() > 0)
                indent = fm.horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
            // The indent only narrows the room when the text is aligned left or right.
            if (indent > 0 && (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)))
                room.setWidth(room.width() - indent);
            // With a buddy, the ampersand marks a mnemonic and takes no room; without one, it is
            // drawn and measured.
            check(w, label->text(), fm.size(label->buddy() ? Qt::TextShowMnemonic : 0, label->text()),
                  room.size());
        } else if (auto* button = qobject_cast<const QPushButton*>(w)) {
            const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
            QSize need =
                button->text().isEmpty() ? QSize(0, 0) : fm.size(Qt::TextShowMnemonic, button->text());
            // The icon sits beside the text, so their widths add and the taller of the two sets
            // the height. Any gap between them is not counted.
            if (!button->icon().isNull())
                need = QSize(need.width() + button->iconSize().width(),
                             std::max(need.height(), button->iconSize().height()));
            // The room is the button less one frame width on each side.
            check(w, button->text(), need, button->size() - QSize(2 * frame, 2 * frame));
        } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
            auto* button = static_cast<const QAbstractButton*>(w);
            const bool box = qobject_cast<const QCheckBox*>(w);
            // The indicator and the spacing before the label come before the text on the same
            // line, so they add to the width needed.
            const int indicator = style->pixelMetric(
                box ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, w);
            const int spacing = style->pixelMetric(
                box ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
            QSize text = fm.size(Qt::TextShowMnemonic, button->text());
            check(w, button->text(), QSize(indicator + spacing + text.width(), text.height()),
                  button->size());
        } else if (auto* box = qobject_cast<const QLineEdit*>(w)) {
            // The frame, then QLineEdit's margins: two pixels across, one down.
            const int frame =
                box->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w) : 0;
            // One line of text against the box less the frame and the margins. For example, with a
            // frame of 1, a 100x24 box gives 94x20 of room.
            check(w, box->text(), QSize(fm.horizontalAdvance(box->text()), fm.height()),
                  box->size() - QSize(2 * (frame + 2), 2 * (frame + 1)));
        }
    }
    // Empty when nothing is cut.
    return out;
}
