#include "gui/widgets/box_filter.hpp"

#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QValidator>

#include "core/models/dialogs.hpp"
#include "core/models/keyfilter.hpp"
#include "gui/widgets/text.hpp"

namespace teecard {

namespace {

class BoxFilter : public QObject {
public:
    BoxFilter(QLineEdit* box, KeyFilterMode mode, Dialogs& dialogs)
        : QObject(box), m_box(box), m_mode(mode), m_dialogs(dialogs) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* ke = static_cast<QKeyEvent*>(event);
        int code = 0;
        switch (ke->key()) {
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Escape:
                return false;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // Types nothing; the box hears it, so a screen can press the button beside it.
                return false;
            case Qt::Key_Backspace:
                code = kKeyBackspace;
                break;
            default:
                if (ke->text().isEmpty()) return false;  // arrows, Home, Delete, ...
                code = static_cast<int>(ke->text().toUcs4().value(0));
                break;
        }
        KeyFilterResult r = keyfilter(code, m_mode, m_box->hasSelectedText(), m_box->cursorPosition(),
                                      static_cast<int>(m_box->text().size()));
        if (r.beep) m_dialogs.beep();
        if (r.key == 0) return true;
        if (r.overtype) m_box->setSelection(m_box->cursorPosition(), 1);
        if (r.key != code) {
            // The filter changed the character (a capital): type that one.
            const char32_t c = static_cast<char32_t>(r.key);
            m_box->insert(QString::fromUcs4(&c, 1));
            return true;
        }
        return false;
    }

private:
    QLineEdit* m_box;
    KeyFilterMode m_mode;
    Dialogs& m_dialogs;
};

// Text that reaches a box without a key press (a paste, a drop, an input
// method) loses the characters the data files cannot hold, with a beep.
class StorableText : public QValidator {
public:
    StorableText(QLineEdit* box, Dialogs& dialogs) : QValidator(box), m_dialogs(dialogs) {}

    State validate(QString& input, int& pos) const override {
        if (!firstWithoutCp1252Code(ss(input))) return Acceptable;
        QString kept;
        int keptPos = 0;
        int at = 0;
        for (char32_t c : input.toUcs4()) {
            const QString one = QString::fromUcs4(&c, 1);
            if (hasCp1252Code(c)) {
                kept += one;
                if (at < pos) keptPos += static_cast<int>(one.size());
            }
            at += static_cast<int>(one.size());
        }
        input = kept;
        pos = keptPos;
        m_dialogs.beep();
        return Acceptable;
    }

private:
    Dialogs& m_dialogs;
};

}  // namespace

void installKeyFilter(QLineEdit* box, KeyFilterMode mode, Dialogs& dialogs) {
    box->installEventFilter(new BoxFilter(box, mode, dialogs));
    installTextGuard(box, dialogs);
}

void installTextGuard(QLineEdit* box, Dialogs& dialogs) { box->setValidator(new StorableText(box, dialogs)); }

}  // namespace teecard
