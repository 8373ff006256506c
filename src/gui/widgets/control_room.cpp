#include "gui/widgets/control_room.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

namespace teecard {

namespace {
// A box of digits shows its longest number whole; a longer text box
// scrolls, as boxes do, so only its current text counts.
constexpr int kDigitBoxLength = 4;
}  // namespace

QSize neededRoom(QWidget* control, const QFont& font, const QStringList& alsoShown, int fontFactor) {
    const QFontMetrics fm(font);
    QStyle* style = control->style();
    const QRect r = control->rect();
    // The width and height a text needs, and the room the control keeps
    // around its text area whatever its size.
    auto around = [&](const QRect& area, QSize text) {
        return QSize(r.width() - area.width() + text.width(), r.height() - area.height() + text.height());
    };

    if (auto* label = qobject_cast<QLabel*>(control)) {
        QStringList texts = alsoShown;
        texts.prepend(label->text());
        const int flags = label->buddy() ? Qt::TextShowMnemonic : 0;
        QSize text;
        for (const QString& t : texts)
            if (!t.isEmpty()) text = text.expandedTo(fm.size(flags, t));
        if (text.isEmpty() || !label->pixmap().isNull()) return {};
        // The indent QLabel keeps on its aligned side (its default half an x
        // inside a frame).
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0)
            indent = fm.horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
        const Qt::Alignment a = label->alignment();
        QRect area = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        if (indent > 0 && (a & (Qt::AlignLeft | Qt::AlignRight))) area.setWidth(area.width() - indent);
        if (indent > 0 && (a & (Qt::AlignTop | Qt::AlignBottom))) area.setHeight(area.height() - indent);
        return around(area, text);
    }
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        opt.icon = button->icon();
        opt.iconSize = button->iconSize();
        if (button->isFlat()) opt.features |= QStyleOptionButton::Flat;
        if (button->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
        // A caption keeps the style's margin clear of the button's edges.
        QSize text = opt.text.isEmpty()
                         ? QSize(0, 0)
                         : fm.size(Qt::TextShowMnemonic, opt.text) +
                               QSize(style->pixelMetric(QStyle::PM_ButtonMargin, &opt, button), 0);
        if (!opt.icon.isNull())
            text = QSize(text.width() + opt.iconSize.width() + (text.isEmpty() ? 0 : 4),
                         std::max(text.height(), opt.iconSize.height()));
        if (text.isEmpty()) return {};
        return around(style->subElementRect(QStyle::SE_PushButtonContents, &opt, button), text);
    }
    if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)) {
        auto* button = static_cast<QAbstractButton*>(control);
        if (button->text().isEmpty()) return {};
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        const bool check = qobject_cast<QCheckBox*>(control);
        QRect area = style->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, button);
        const int indicator = style->pixelMetric(
            check ? QStyle::PM_IndicatorHeight : QStyle::PM_ExclusiveIndicatorHeight, &opt, button);
        QSize need = around(area, fm.size(Qt::TextShowMnemonic, opt.text));
        return {need.width(), std::max(fm.height(), indicator)};
    }
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        QStyleOptionFrame opt;
        opt.initFrom(box);
        opt.rect = r;
        opt.lineWidth = box->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
        opt.state |= QStyle::State_Sunken;
        QRect area =
            style->subElementRect(QStyle::SE_LineEditContents, &opt, box).marginsRemoved(box->textMargins());
        QString longest = box->text();
        if (box->maxLength() <= kDigitBoxLength && box->maxLength() > longest.size())
            longest = QString(box->maxLength(), QLatin1Char('0'));
        // QLineEdit keeps two pixels either side and one for the cursor.
        return around(area, QSize(fm.horizontalAdvance(longest) + 5, fm.height()));
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        opt.frame = combo->hasFrame();
        opt.currentText = combo->currentText();
        QRect area = style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
        return around(area, QSize(fm.horizontalAdvance(opt.currentText), fm.height()));
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
        // Every tab's caption whole, without scroll arrows; the bar measures
        // in the font it has now.
        return {tabs->tabBar()->sizeHint().width() * 100 / fontFactor, 0};
    }
    return {};
}

}  // namespace teecard
