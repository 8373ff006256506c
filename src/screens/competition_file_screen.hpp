#pragma once
// The competition file screen `tfil`, caption "Select Competition File":
// picks, creates and deletes competition files and attaches a course
// setting to the chosen one.

#include <QWidget>

#include "screens/competition_file.hpp"
#include "ui/screen.hpp"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace teecard {

class CompetitionFileScreen : public QWidget {
    Q_OBJECT
  public:
    explicit CompetitionFileScreen(AppContext& ctx, QWidget* parent = nullptr);

    // Runs each time the screen becomes the program's active screen.
    void activate();
    Screen& screen() { return *m_screen; }
    CompetitionFile& model() { return m_model; }

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls(QWidget* canvas);
    void fileSelected();
    void courseActivated(int index);
    void continueClicked();
    void deleteClicked();
    // Puts the model's state into the widgets.
    void showState();

    AppContext& m_ctx;
    CompetitionFile m_model;
    Screen* m_screen = nullptr;
    bool m_filling = false;
    bool m_closing = false;

    QLabel* m_selected = nullptr;
    QListWidget* m_files = nullptr;
    QGroupBox* m_newFrame = nullptr;
    QLineEdit* m_newName = nullptr;
    QGroupBox* m_courseFrame = nullptr;
    QComboBox* m_courses = nullptr;
    QPushButton* m_continue = nullptr;
    QPushButton* m_delete = nullptr;
    QLabel* m_status = nullptr;
};

} // namespace teecard
