#pragma once
// The main window `scor`, caption "Score Entry": the hub from which every
// other screen opens.

#include <QMainWindow>

#include "ui/screen.hpp"

class QAction;
class QLabel;

namespace teecard {

class ScoreEntryScreen : public QMainWindow {
    Q_OBJECT
public:
    explicit ScoreEntryScreen(AppContext& ctx);

    // "E&xit": asks "Exit Program?"; Yes ends the program.
    void askexit();
    // Runs whenever the window becomes the program's active window.
    void activate();
    Screen& screen() { return *m_screen; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    QAction* addEntry(QMenu* menu, const char* objectName, const QString& caption);

    AppContext& m_ctx;
    Screen* m_screen = nullptr;
    QLabel* m_banner = nullptr;
    QLabel* m_status = nullptr;
};

}  // namespace teecard
