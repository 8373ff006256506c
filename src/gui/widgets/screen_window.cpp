/*
 * Provides the top-level window each screen derives from, plus small helpers for line edits, lists
 * and sunken labels. The window is its own Screen canvas. Its show, close, hide and key handlers
 * run the screen's open and close sequence around the opening, closing and mayClose hooks.
 */
#include "gui/widgets/screen_window.hpp"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShowEvent>

#include "gui/widgets/emblem.hpp"
#include "gui/widgets/text.hpp"
#include "paint/fonts.hpp"

namespace teecard {

// Leaves the box alone when it already shows the text.
void setTextIfChanged(QLineEdit* box, const std::string& text) {
    QString t = qs(text);
    if (box->text() != t) box->setText(t);
}

// The flag is raised around the clearing so selection handlers that check it can ignore the
// changes this causes.
void clearPick(QListWidget* list, bool& filling) {
    filling = true;
    list->clearSelection();
    list->setCurrentItem(nullptr);
    filling = false;
}

QLabel* sunkenPanel(QWidget* parent) {
    auto* p = new QLabel(parent);
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return p;
}

// The window passes itself as both window and canvas, so the controls are its direct children.
ScreenWindow::ScreenWindow(AppContext& ctx, const QString& name, const QString& caption, QWidget* parent)
    : QWidget(parent, Qt::Window), m_ctx(ctx), m_screen(new Screen(ctx, this, this, name)) {
    setObjectName(name);
    setWindowTitle(caption);
    setWindowIcon(emblemIcon());
}

QFont ScreenWindow::designFont(bool bold) { return sansFont(8.25, bold); }

QLabel* ScreenWindow::tipLine(const QString& name, QRect design, TipTable tips) {
    QLabel* line = m_screen->put(sunkenPanel(this), name, design);
    line->setFont(designFont());
    line->setIndent(4);
    m_screen->setTipLine(line);
    m_screen->setTipTable(std::move(tips));
    return line;
}

// Width and height are 96-dpi pixels, converted to twips; the topic serves F1 and right clicks on
// the background.
void ScreenWindow::setDesign(int width, int height, int helpTopic) {
    m_screen->setBackgroundHelp(helpTopic);
    m_screen->setDesignSize(twips(width), twips(height));
}

void ScreenWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Restoring a minimised window is not opening the screen.
    if (m_open || event->spontaneous()) return;
    // m_open keeps a second show from reopening. The order is: closing flag cleared, window
    // centred, opening hook run, and tips started last.
    m_open = true;
    m_screen->setClosing(false);
    m_screen->centerform();
    opening();
    m_screen->startTips();
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    // While the program is ending, mayClose is not asked and the close always goes through.
    if (!m_ctx.ending && !mayClose()) {
        event->ignore();
        return;
    }
    // Closing the screen is not leaving the box that has the focus.
    m_screen->setClosing(true);
    closing();
    m_screen->stopTips();
    // Clearing m_open lets the next show run the opening sequence again.
    m_open = false;
    event->accept();
}

void ScreenWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Emitted only for hides the program makes, not for system ones such as minimising, and not
    // while the program ends.
    if (!event->spontaneous() && !m_ctx.ending) emit left();
}

void ScreenWindow::keyPressEvent(QKeyEvent* event) {
    // Esc leaves at once, whatever was typed.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace teecard
