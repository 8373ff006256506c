#pragma once
// The display screen `disp`: a displayed report's grid under the caption the
// report gives it, with "E&xit" below. Closing it brings the results
// selection back (the selection connects to left()).

#include <QFont>
#include <array>
#include <utility>
#include <vector>

#include "core/results/report_output.hpp"
#include "gui/widgets/screen_window.hpp"

class QTableWidget;

namespace teecard {

class DisplayScreen : public ScreenWindow {
    Q_OBJECT
public:
    explicit DisplayScreen(AppContext& ctx, QWidget* parent = nullptr);

    // Shows a report's grid in place of whatever the screen held.
    void showReport(const ResultsGrid& grid);

    QTableWidget* grid() const { return m_grid; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Each column's width in `font`: the design's, or more where a heading or
    // a cell needs it.
    std::array<int, ResultsGrid::kColumns> naturalWidths(const QFont& font);
    // Rows and columns as the design gives them, grown where the font or a
    // cell needs more, and widened with the grid.
    void fitGrid();
    // The grid's frame and scroll bar, beside its columns.
    int chrome() const;
    // The window never gets so narrow that a column is cut at the design font.
    void keepColumnsWhole();

    QTableWidget* m_grid = nullptr;
    // The natural widths of the grid's contents by font: every resize asks
    // for them, and measuring a big report's every cell takes long.
    std::vector<std::pair<QFont, std::array<int, ResultsGrid::kColumns>>> m_naturalWidths;
};

}  // namespace teecard
