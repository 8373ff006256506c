// The statistics chart over Adams's last rounds, on the differentials and
// on the putts; his fifth round was missed and has no point.

#include "gallery.hpp"
#include "gui/screens/chart_screen.hpp"

using namespace teecard;

namespace {

QWidget* chartOf(GuiFixture& f, int series) {
    // Twelve past rounds, newest first, as the round history stores them.
    PlayerRecord p = *f.ws.playerRecord(1);
    const float diffs[12] = {9.4f, 11.2f, 7.5f, 8.5f, 12.9f, 10.1f, 6.8f, 9.9f, 13.4f, 8.0f, 10.6f, 11.8f};
    const std::int16_t putts[12] = {31, 33, 29, 30, 35, 32, 28, 31, 34, 30, 32, 33};
    const std::int16_t fairways[12] = {9, 7, 10, 8, 6, 8, 11, 9, 5, 8, 7, 7};
    for (std::size_t i = 0; i < 12; ++i) {
        p.HistScores[i] = std::int16_t(i == 4 ? 0 : 80 + diffs[i]);
        p.HistDiffs[i] = diffs[i];
        p.HistPutts[i] = putts[i];
        p.HistFairways[i] = fairways[i];
        p.HistGreens[i] = std::int16_t(fairways[i] - 1);
        p.HistSandSaves[i] = std::int16_t(i % 3);
    }
    if (!f.ws.writePlayerRecord(1, p) || !f.ws.readplayer(1)) return nullptr;
    auto* w = new ChartScreen(f.ctx);
    w->show();
    for (int k = 1; k < series; ++k) w->step(+1);
    return w;
}

const GalleryEntry kChart("chart", [](GuiFixture& f) { return chartOf(f, 1); });
const GalleryEntry kChartPutts("chart_putts", [](GuiFixture& f) { return chartOf(f, 5); });

}  // namespace
