#pragma once
// The course settings editor `tcrs`, caption "Ratings, Pars & Handicap
// Holes": pars, handicap holes, ratings and slopes of each course setting.
// The rules live in CourseEditor; this window mirrors its state.

#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "screens/course_editor.hpp"
#include "ui/screen.hpp"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace teecard {

class CourseEditorScreen : public QWidget {
    Q_OBJECT
  public:
    explicit CourseEditorScreen(AppContext& ctx, QWidget* parent = nullptr);

    // Runs whenever the window becomes the program's active screen.
    void activate();
    Screen& screen() { return *m_screen; }
    CourseEditor& editor() { return m_editor; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    QLineEdit* box(QWidget* parent, const QString& name, int left, int top, int width, KeyFilterMode mode,
                   int maxLength);
    void picked(int index);
    void deleteClicked();
    void saveClicked();
    void exitClicked();
    // Puts the editor's state into the widgets and moves the focus it asks for.
    void showState();
    void applyFocus();

    AppContext& m_ctx;
    CourseEditor m_editor;
    Screen* m_screen = nullptr;
    bool m_closing = false;
    std::vector<ListEntry> m_shownEntries;

    std::array<QLineEdit*, 18> m_pars{};
    QLineEdit* m_totalPar = nullptr;
    std::array<QLineEdit*, 18> m_hcps{};
    std::array<QLineEdit*, 6> m_strip{};
    QLineEdit* m_name = nullptr;
    QComboBox* m_list = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_exit = nullptr;
    QLabel* m_tipLine = nullptr;
};

} // namespace teecard
