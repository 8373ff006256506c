/*
 * Draws one of the current player's history series as a line over kChartPoints rounds, the newest
 * at round 1. The constructor builds a QChart holding one line series and two value axes;
 * showSeries refills the line and rescales the vertical axis with chartScale. step moves to the
 * neighbouring series through stepChartSeries, and opening rereads the current player before
 * showing series 1 again.
 */
#include "gui/screens/chart_screen.hpp"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QValueAxis>

#include "core/data/workspace.hpp"
#include "core/models/chart_series.hpp"
#include "gui/widgets/spin_arrows.hpp"
#include "gui/widgets/text.hpp"
#include "paint/fonts.hpp"

namespace teecard {

namespace {
constexpr int kHelpTopic = 240;
constexpr int kWidth = 520;
constexpr int kHeight = 340;
}  // namespace

ChartScreen::ChartScreen(AppContext& ctx, QWidget* parent)
    : ScreenWindow(ctx, QStringLiteral("chart"), QStringLiteral("Statistics"), parent) {
    Screen& s = *m_screen;

    // The chart has no parent here; the QChartView it goes to takes ownership of it, and the
    // series and axes are parented to the chart.
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setTitleFont(sansFont(8, true));
    m_line = new QLineSeries(chart);
    m_line->setPointsVisible(true);
    m_line->setMarkerSize(6);
    chart->addSeries(m_line);
    m_rounds = new QValueAxis(chart);
    // Newest round at 1, one tick per round.
    m_rounds->setRange(1, kChartPoints);
    m_rounds->setTickCount(kChartPoints);
    m_rounds->setLabelFormat(QStringLiteral("%d"));
    m_rounds->setTitleText(QStringLiteral("Round"));
    m_values = new QValueAxis(chart);
    m_values->setLabelFormat(QStringLiteral("%d"));
    // Twenty labels side by side: small enough that "20" is not cut to "...".
    for (QValueAxis* axis : {m_rounds, m_values}) axis->setLabelsFont(sansFont(7, false));
    m_rounds->setTitleFont(sansFont(7.5));
    chart->addAxis(m_rounds, Qt::AlignBottom);
    chart->addAxis(m_values, Qt::AlignLeft);
    m_line->attachAxis(m_rounds);
    m_line->attachAxis(m_values);

    // The view is 16 pixels narrower than the window, leaving an 8-pixel margin each side.
    m_view = s.put(new QChartView(chart, this), QStringLiteral("MSChart1"), {8, 8, kWidth - 16, 268});
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    s.setHelpTopic(m_view, kHelpTopic);

    m_title = s.put(new QLabel(this), QStringLiteral("pan3"), {8, 290, 280, 32});
    m_title->setFont(designFont());
    m_title->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_title->setLineWidth(2);
    m_title->setAlignment(Qt::AlignCenter);
    auto* arrows = s.put(new SpinArrows(this), QStringLiteral("SpinButton1"), {292, 288, 24, 36});
    arrows->setAccessibleName(QStringLiteral("Series"));
    connect(arrows, &SpinArrows::stepped, this, &ChartScreen::step);
    auto* exit = s.put(new QPushButton(QStringLiteral("&Exit"), this), QStringLiteral("cmd1"),
                       {kWidth - 138, 290, 130, 32});
    exit->setFont(designFont());
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    setTabOrder(arrows, exit);

    setDesign(kWidth, kHeight, kHelpTopic);
    showSeries(1);
}

void ChartScreen::opening() {
    // The record may have changed since the main window read it.
    Workspace& ws = m_ctx.ws;
    // Only a read failure is reported; any other false status is silent, and either way the player
    // is blank, so no earlier player's data is charted.
    const Status read = ws.readplayer(ws.currentPosition());
    if (read.isReadFailure()) m_ctx.dialogs.failure(read.message);
    m_player = read ? ws.currentPlayer() : PlayerRecord{};
    // Charts of several players look alike: the name says whose this is.
    m_view->chart()->setTitle(qs(trimmed(m_player.Name)));
    // The smallest screen keeps room for the longest title the arrows show.
    m_title->setText(qs(std::string(chartSeriesTitle(4))));
    // The minimum size is measured while series 4's title is shown; showSeries then puts series
    // 1's title back.
    m_screen->updateMinimumSize();
    showSeries(1);
}

void ChartScreen::step(int delta) { showSeries(stepChartSeries(m_series, delta)); }

void ChartScreen::showSeries(int series) {
    m_series = series;
    m_title->setText(qs(std::string(chartSeriesTitle(series))));
    const auto values = chartSeriesValues(m_player, series);
    QList<QPointF> points;
    for (int n = 0; n < kChartPoints; ++n)
        if (const std::optional<double>& v = values[std::size_t(n)]) points.append(QPointF(n + 1, *v));
    m_line->replace(points);
    const ChartScale scale = chartScale(values);
    // Each series gets its own range and tick count from chartScale, so the vertical axis changes
    // as the arrows step.
    m_values->setRange(scale.low, scale.high);
    m_values->setTickCount(scale.ticks());
}

}  // namespace teecard
