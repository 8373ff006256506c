// The main window keeping a half-typed card: Baker's front nine stops at
// hole 4, Yes to saving it on a click on Adams is refused, and the card,
// its player and his list entry stay.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "gallery.hpp"
#include "gui/shell/main_window.hpp"

using namespace teecard;

namespace {

void pick(QListWidget* list, const char* name) {
    const auto found = list->findItems(QString::fromLatin1(name), Qt::MatchStartsWith);
    if (!found.isEmpty()) list->setCurrentItem(found.first());
}

const GalleryEntry kScorKeptCard("scor_kept_card", [](GuiFixture& f) -> QWidget* {
    auto* w = new MainWindow(f.ctx);
    w->show();
    w->activate();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w)) return w;
    auto* list = w->findChild<QListWidget*>("List1");
    pick(list, "BAKER");
    for (const char* score : {"5", "4", "3", "6"})
        if (QWidget* box = QApplication::focusWidget()) QTest::keyClicks(box, score);
    f.dialogs.answers = {Dialogs::Answer::Yes};
    pick(list, "ADAMS");
    return w;
});

}  // namespace
