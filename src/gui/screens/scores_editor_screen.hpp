#pragma once
// The scores and handicaps editor `hcpp`, caption "Display/Edit Scores and
// Handicaps": a player's recorded rounds, their correction or deletion, a
// sorted look at the differentials, and the printout.

#include <QString>
#include <array>
#include <filesystem>
#include <functional>

#include "core/models/scores_editor.hpp"
#include "gui/widgets/screen_window.hpp"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace teecard {

class ScoresEditorScreen : public ScreenWindow {
    Q_OBJECT
public:
    // Sends a printout to the printer (the results' printer back end, which
    // the main window hands in); false when nothing was printed.
    using Printer = std::function<bool(QWidget*, const PrintedReport&, Dialogs&, const QString& title,
                                       const std::filesystem::path& dataFolder)>;

    ScoresEditorScreen(AppContext& ctx, Printer print, QWidget* parent = nullptr);

    ScoresEditor& editor() { return m_editor; }

protected:
    void opening() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void playerChosen(int index);
    void editClicked();
    void sortClicked();
    void printClicked();
    // Puts the model's state into the widgets.
    void showState();
    // Column widths and row heights follow the grid's size, as designed.
    void fitGrid();
    // What each column needs for its widest text in `font`, and the rows'
    // height.
    std::array<int, 4> neededWidths(const QFont& font) const;
    int neededRow(const QFont& font) const;
    int neededHeader(const QFont& font) const;

    ScoresEditor m_editor;
    Printer m_print;
    QComboBox* m_players = nullptr;
    QTableWidget* m_grid = nullptr;
    QLineEdit* m_score = nullptr;
    QLineEdit* m_putts = nullptr;
    // Avg. Score, Avg. Putts, Games, the index and the course handicap.
    static constexpr std::size_t kShownValues = 5;
    std::array<QLabel*, kShownValues> m_values{};
};

}  // namespace teecard
