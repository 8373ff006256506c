#pragma once
// The main window `scor`, caption "Score Entry": the menus and picture
// buttons over the score-entry panel, and the table of commands that open
// every other screen.

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <vector>

#include "gui/shell/score_entry_panel.hpp"
#include "gui/widgets/screen_window.hpp"

class QAction;
class QMenu;
class QPushButton;

namespace teecard {

// One row per screen the main window opens: the menu entry (and picture
// button) that open it, the message shown instead when it cannot open yet,
// and how to make it. A menu entry without a row stays disabled.
struct ScreenCommand {
    const char* action;  // the menu entry's object name
    const char* button;  // its picture button, or nullptr
    // nullptr, or what it needs first ("" beeps); it sees the card the main
    // window shows.
    std::function<const char*(AppContext&, const ScoreEntry&)> guard;
    bool busy;  // the hourglass while it opens
    std::function<ScreenWindow*(AppContext&)> make;
};

// The commands of the program's screens, in menu order.
const std::vector<ScreenCommand>& screenCommands();

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(AppContext& ctx);

    // "E&xit": asks "Exit Program?"; Yes ends the program.
    void askexit();
    // Runs at start-up and whenever the user comes back from another screen.
    void activate();
    Screen& screen() { return m_panel->screen(); }
    ScoreEntry& entry() { return m_panel->entry(); }
    ScoreEntryPanel& panel() { return *m_panel; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPictureButtons();
    void buildMenus();
    QAction* addEntry(QMenu* menu, const char* objectName, const QString& caption);
    // A picture button; `command`: it opens the screen of its row (disabled
    // until there is one).
    QPushButton* pictureButton(const char* name, int left, int tip, const char* themeIcon,
                               const char* picture, bool command = true);
    // Opens the screen of a command: its guard, the unsaved card, then one
    // window of each screen (a second command brings the open one forward).
    void run(const ScreenCommand& command);
    // Makes `control` open the screen of `command`; without a row it stays
    // disabled.
    template <class Control, class Signal>
    void bindCommand(Control* control, Signal signal, const ScreenCommand* command);
    void screenLeft();
    // "Undo Last Close": the card settled, its question, then the panel shows
    // the files as they were.
    void undoLastClose();

    struct OpenScreen {
        QPointer<ScreenWindow> window;
        const ScreenCommand* command = nullptr;
    };

    AppContext& m_ctx;
    ScoreEntryPanel* m_panel;
    QHash<QString, OpenScreen> m_open;  // by the screen's object name
};

}  // namespace teecard
