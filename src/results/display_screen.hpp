#pragma once
// The display screen `disp`: a displayed report's grid under the caption the
// report gives it, with "E&xit" below. Closing it brings the results
// selection back (the selection connects to left()).

#include "results/report_output.hpp"
#include "ui/screen_window.hpp"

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
    void resizeEvent(QResizeEvent* event) override;

private:
    // Rows and columns as the design gives them, grown where the font or a
    // cell needs more, and widened with the window.
    void fitGrid();

    QTableWidget* m_grid = nullptr;
};

}  // namespace teecard
