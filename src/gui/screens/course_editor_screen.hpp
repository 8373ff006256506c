#pragma once
// The course settings editor `tcrs`, caption "Ratings, Pars & Handicap
// Holes": pars, handicap holes, ratings and slopes of each course setting.
// The rules live in CourseEditor; this window mirrors its state.

#include <array>
#include <string>
#include <vector>

#include "core/models/course_editor.hpp"
#include "gui/widgets/screen_window.hpp"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace teecard {

class CourseEditorScreen : public ScreenWindow {
    Q_OBJECT
public:
    explicit CourseEditorScreen(AppContext& ctx, QWidget* parent = nullptr);

    // Runs whenever the window becomes the program's active screen.
    void activate();
    CourseEditor& editor() { return m_editor; }

protected:
    void closing() override;

private:
    void buildControls();
    // A centred box of the hole rows or the strip; `left` runs as the focus leaves it.
    QLineEdit* box(QWidget* parent, const QString& name, QRect design, KeyFilterMode mode, int maxLength,
                   std::function<void()> left);
    void picked(int index);
    void deleteClicked();
    void saveClicked();
    void exitClicked();
    // Puts the editor's state into the widgets and moves the focus it asks for.
    void showState();
    void applyFocus();

    CourseEditor m_editor;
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
};

}  // namespace teecard
