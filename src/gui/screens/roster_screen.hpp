#pragma once
// The player roster `jadd`, caption "Add/Edit Player": adds, edits and
// deletes the players of the open competition file.

#include "core/models/roster.hpp"
#include "gui/widgets/screen_window.hpp"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace teecard {

class RosterScreen : public ScreenWindow {
    Q_OBJECT
public:
    explicit RosterScreen(AppContext& ctx, QWidget* parent = nullptr);

    Roster& roster() { return m_roster; }

protected:
    void opening() override;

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

    Roster m_roster;
    bool m_filling = false;

    QListWidget* m_list = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_index = nullptr;
    QComboBox* m_group = nullptr;
    QComboBox* m_inPlay = nullptr;
};

}  // namespace teecard
