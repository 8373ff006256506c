#pragma once
// The window of every screen the main window opens: it owns the screen's
// Screen helper and what each screen does alike on opening and closing
// (centred, tips running, Esc closes, the leaving hook of its boxes), so a
// screen states only its controls and its own handlers.

#include <QWidget>
#include <string>

#include "gui/widgets/app_context.hpp"
#include "gui/widgets/screen.hpp"

class QLabel;
class QLineEdit;
class QListWidget;

namespace teecard {

// A box shows the model's text; setting the same text again would move its
// cursor and undo what the user is typing.
void setTextIfChanged(QLineEdit* box, const std::string& text);

// Leaves a list without a picked entry, so a click on the same entry picks
// it again; `filling` keeps the list's own handler out meanwhile.
void clearPick(QListWidget* list, bool& filling);

// The sunken status-style panel the screens use for tip lines and displays.
QLabel* sunkenPanel(QWidget* parent);

class ScreenWindow : public QWidget {
    Q_OBJECT
public:
    // `name` is the screen's object name, which also keys its scaling.
    ScreenWindow(AppContext& ctx, const QString& name, const QString& caption, QWidget* parent = nullptr);

    Screen& screen() { return *m_screen; }

    // The sans font the screens are designed in (8.25 pt), bold as most of
    // their captions are.
    static QFont designFont(bool bold = true);

signals:
    // The program hid the screen (it closed): the main window comes forward.
    void left();

protected:
    // The design in pixels (96 dpi) and the help topic of F1 and of a right
    // click on the background.
    void setDesign(int width, int height, int helpTopic);
    // Makes the screen's tip line, a sunken panel in the design font placed
    // at `design` (pixels) under its designer name, showing `tips`.
    QLabel* tipLine(const QString& name, QRect design, TipTable tips);

    // Each opening, after centring and before the tips start (a window
    // restored from the task bar is not opening again).
    virtual void opening() {}
    // Asked before each closing but the program's end: false keeps the
    // screen open (the screen has told the user why).
    virtual bool mayClose() { return true; }
    // Each closing, however it closes.
    virtual void closing() {}

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    AppContext& m_ctx;
    Screen* m_screen;

private:
    bool m_open = false;
};

// `w` in the design font, for a control made where it is placed.
template <class W> W* inDesignFont(W* w) {
    w->setFont(ScreenWindow::designFont());
    return w;
}

}  // namespace teecard
