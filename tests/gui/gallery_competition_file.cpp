// The competition file screen in the gallery: as it opens, and with a file
// picked.

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <fstream>

#include "gallery.hpp"
#include "gui/screens/competition_file_screen.hpp"
#include "support/league.hpp"
#include "support/must.hpp"

using namespace teecard;

namespace {

// A second course setting and two more competition files beside the league.
void addSamples(GuiFixture& f) {
    league::appendCourse(f.ws, league::courseRecord({.name = "OAK HILLS BLUE", .slopes = {128, 132, 130}}));
    for (const char* name : {"CUP2024.REC", "Seniors.rec"}) std::ofstream(f.folder.path() / name);
}

QWidget* openScreen(GuiFixture& f, const QString& pick, const QString& typed) {
    addSamples(f);
    auto* w = new CompetitionFileScreen(f.ctx);
    w->show();
    w->activateWindow();
    // Becoming active chooses the first course; a pick then takes the file's.
    if (!QTest::qWaitForWindowActive(w)) return w;
    auto* list = w->findChild<QListWidget*>("File1");
    if (!pick.isEmpty())
        for (QListWidgetItem* item : list->findItems(pick, Qt::MatchExactly)) item->setSelected(true);
    if (!typed.isEmpty()) w->findChild<QLineEdit*>("Text1")->setText(typed);
    return w;
}

const GalleryEntry kTfil("tfil",
                         [](GuiFixture& f) { return openScreen(f, QStringLiteral("LEAGUE.REC"), {}); });
const GalleryEntry kTfilNew("tfil_new",
                            [](GuiFixture& f) { return openScreen(f, {}, QStringLiteral("CLUBCUP")); });

}  // namespace
