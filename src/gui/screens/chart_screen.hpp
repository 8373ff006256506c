#pragma once
// The statistics chart `chart`, caption "Statistics": one of the shown
// player's five history series over his last 20 rounds, stepped with the
// arrows.

#include "core/data/records.hpp"
#include "gui/widgets/screen_window.hpp"

class QChartView;
class QLabel;
class QLineSeries;
class QValueAxis;

namespace teecard {

class ChartScreen : public ScreenWindow {
    Q_OBJECT
public:
    explicit ChartScreen(AppContext& ctx, QWidget* parent = nullptr);

    // The series on show, 1 to 5.
    int shownSeries() const { return m_series; }
    // The arrows: +1 the next series, -1 the previous one, wrapping around.
    void step(int delta);

protected:
    void opening() override;

private:
    void showSeries(int series);

    PlayerRecord m_player;
    int m_series = 1;
    QChartView* m_view = nullptr;
    QLineSeries* m_line = nullptr;
    QValueAxis* m_rounds = nullptr;
    QValueAxis* m_values = nullptr;
    QLabel* m_title = nullptr;  // pan3
};

}  // namespace teecard
