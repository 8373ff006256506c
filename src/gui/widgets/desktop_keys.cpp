#include "gui/widgets/desktop_keys.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace teecard {

namespace {

class DesktopKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress: {
                auto* button = qobject_cast<QAbstractButton*>(watched);
                auto* key = static_cast<QKeyEvent*>(event);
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
