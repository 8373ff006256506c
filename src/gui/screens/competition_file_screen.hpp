#pragma once
// The competition file screen `tfil`, caption "Select Competition File":
// picks, creates and deletes competition files and attaches a course
// setting to the chosen one.

#include "core/models/competition_file.hpp"
#include "gui/widgets/screen_window.hpp"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace teecard {

class CompetitionFileScreen : public ScreenWindow {
    Q_OBJECT
public:
    explicit CompetitionFileScreen(AppContext& ctx, QWidget* parent = nullptr);

    // Runs each time the screen becomes the program's active screen.
    void activate();
    CompetitionFile& model() { return m_model; }

protected:
    void opening() override;
    void closing() override;

private:
    void buildControls(QWidget* canvas);
    void fileSelected();
    void courseActivated(int index);
    void continueClicked();
    void deleteClicked();
    // Puts the model's state into the widgets.
    void showState();

    CompetitionFile m_model;
    bool m_filling = false;

    QLabel* m_selected = nullptr;
    QListWidget* m_files = nullptr;
    QGroupBox* m_newFrame = nullptr;
    QLineEdit* m_newName = nullptr;
    QGroupBox* m_courseFrame = nullptr;
    QComboBox* m_courses = nullptr;
    QPushButton* m_continue = nullptr;
    QPushButton* m_delete = nullptr;
};

}  // namespace teecard
