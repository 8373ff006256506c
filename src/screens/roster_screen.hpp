#pragma once
// The player roster `jadd`, caption "Add/Edit Player": adds, edits and
// deletes the players of the open competition file.

#include <QWidget>

#include "screens/roster.hpp"
#include "ui/screen.hpp"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace teecard {

class RosterScreen : public QWidget {
    Q_OBJECT
public:
    explicit RosterScreen(AppContext& ctx, QWidget* parent = nullptr);

    Screen& screen() { return *m_screen; }
    Roster& roster() { return m_roster; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void playerClicked();
    void addClicked();
    void editClicked();
    void deleteClicked();
    void exitClicked();
    void deselect();
    // Puts the model's state into the widgets and moves the focus it asks for.
    void showState();

    AppContext& m_ctx;
    Roster m_roster;
    Screen* m_screen = nullptr;
    bool m_filling = false;
    bool m_open = false;

    QListWidget* m_list = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_index = nullptr;
    QComboBox* m_group = nullptr;
    QComboBox* m_inPlay = nullptr;
    QLabel* m_tipLine = nullptr;
};

}  // namespace teecard
