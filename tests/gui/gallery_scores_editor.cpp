// The scores and handicaps editor in the gallery: ADAMS's rounds in history
// order and sorted, and the first page of the printout of every player.

#include <QComboBox>
#include <QPushButton>
#include <cstdlib>

#include "core/data/conv.hpp"
#include "core/models/dialogs.hpp"
#include "core/models/scores_editor.hpp"
#include "gallery.hpp"
#include "gui/screens/scores_editor_screen.hpp"

using namespace teecard;

namespace {

// Eight rounds for ADAMS and three for BAKER, with their statistics.
void recordRounds(Workspace& ws) {
    // Row 0 is ADAMS, player 1, and row 1 is BAKER, player 2; a zero score marks where a player's
    // rounds end.
    const std::int16_t scores[2][8] = {{82, 85, 79, 88, 84, 90, 81, 86}, {91, 95, 89, 0, 0, 0, 0, 0}};
    const float diffs[2][8] = {{9.8f, 12.6f, 7.0f, 15.4f, 11.7f, 17.3f, 8.9f, 13.5f},
                               {18.2f, 21.9f, 16.4f, 0, 0, 0, 0, 0}};
    // Newest first, a week apart, so slot 0 holds the latest round.
    const char* dates[8] = {"07-01-26", "06-24-26", "06-17-26", "06-10-26",
                            "06-03-26", "05-27-26", "05-20-26", "05-13-26"};
    for (int n = 1; n <= 2; ++n) {
        if (!ws.readplayer(n)) std::abort();
        PlayerRecord& p = ws.currentPlayer();
        // The loop stops at the first zero score, and Games goes up once per round written, so
        // ADAMS gains eight games and BAKER three.
        for (std::size_t i = 0; i < 8 && scores[n - 1][i] > 0; ++i) {
            p.HistScores[i] = scores[n - 1][i];
            p.HistDiffs[i] = diffs[n - 1][i];
            setText(p.HistDates[i], dates[i]);
            // Statistics derived from the slot: for i = 2, putts 29 + 6 % 6 = 29, fairways 5 + 2 %
            // 4 = 7, greens 6 + 10 % 7 = 9, sand saves 2.
            p.HistPutts[i] = static_cast<std::int16_t>(29 + (i * 3) % 6);
            p.HistFairways[i] = static_cast<std::int16_t>(5 + i % 4);
            p.HistGreens[i] = static_cast<std::int16_t>(6 + (i * 5) % 7);
            p.HistSandSaves[i] = static_cast<std::int16_t>(i % 3);
            ++p.Games;
        }
        // A failed read or write aborts the whole run rather than leaving a shot without these
        // rounds.
        if (!ws.writeback()) std::abort();
    }
}

// Index 0 of Combo1 is taken as ADAMS; activated is emitted by hand because setCurrentIndex alone
// does not emit it, and sorted then clicks SSCommand2.
QWidget* editorOnAdams(GuiFixture& f, bool sorted) {
    recordRounds(f.ws);
    auto* w = new ScoresEditorScreen(f.ctx, {});
    w->show();
    auto* players = w->findChild<QComboBox*>("Combo1");
    players->setCurrentIndex(0);
    emit players->activated(0);
    if (sorted) w->findChild<QPushButton*>("SSCommand2")->click();
    return w;
}

const GalleryEntry kHcpp("hcpp", [](GuiFixture& f) { return editorOnAdams(f, false); });
const GalleryEntry kHcppSorted("hcpp_sorted", [](GuiFixture& f) { return editorOnAdams(f, true); });
// Prints through the editor model rather than the screen, with a fixed date, and shows the first
// page through printedPage.
const GalleryEntry kPrintHistory("print_history", [](GuiFixture& f) -> QWidget* {
    recordRounds(f.ws);
    ScriptedDialogs yes;
    ScoresEditor editor(f.ws, yes);
    if (!editor.open().empty()) std::abort();
    PrintedReport out;
    if (!editor.print({2026, 7, 4}, out).failures.empty()) std::abort();
    return printedPage(out);
});

}  // namespace
