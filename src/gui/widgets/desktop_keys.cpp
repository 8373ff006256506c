#include "gui/widgets/desktop_keys.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>

namespace teecard {

namespace {

// The entry after the current one (round to the start) whose text, leading
// blanks aside, starts with `typed`; -1 when none does, or when an entry
// starts with it as it stands (the list's own search finds those).
int entryStartingWith(const QComboBox* list, const QString& typed) {
    const int count = list->count();
    for (int row = 0; row < count; ++row)
        if (list->itemText(row).startsWith(typed, Qt::CaseInsensitive)) return -1;
    for (int step = 1; step <= count; ++step) {
        const int row = (list->currentIndex() + step) % count;
        if (list->itemText(row).trimmed().startsWith(typed, Qt::CaseInsensitive)) return row;
    }
    return -1;
}

class DesktopKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress: {
                auto* key = static_cast<QKeyEvent*>(event);
                // A closed drop-down list whose entries begin with a blank (" 1",
                // " Yes") still picks the entry a typed character starts.
                auto* list = qobject_cast<QComboBox*>(watched);
                if (list && !list->isEditable() && key->text().size() == 1 && key->text()[0].isPrint() &&
                    !key->text()[0].isSpace() &&
                    !(key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
                    const int row = entryStartingWith(list, key->text());
                    if (row < 0) break;
                    list->setCurrentIndex(row);
                    emit list->activated(row);
                    return true;
                }
                auto* button = qobject_cast<QAbstractButton*>(watched);
                const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
                if (!button || !enter || (key->modifiers() & ~Qt::KeypadModifier) || !button->hasFocus())
                    break;
                // A held Enter presses once, as a held Space does.
                if (!key->isAutoRepeat() && button->isEnabled()) button->click();
                return true;
            }
            case QEvent::FocusIn:
                // Styles draw the focus mark only in a window marked as changed by
                // the keyboard; every window of ours is.
                if (auto* w = qobject_cast<QWidget*>(watched))
                    w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
                break;
            default:
                break;
        }
        return false;
    }
};

}  // namespace

void useDesktopKeys() {
    static QPointer<DesktopKeys> installed;
    if (installed || !qApp) return;
    installed = new DesktopKeys(qApp);
    qApp->installEventFilter(installed);
}

}  // namespace teecard
