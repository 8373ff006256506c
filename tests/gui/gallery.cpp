// The screenshot gallery: opens every screen of the program over a sample
// league under the offscreen platform and saves one PNG per screen. A new
// screen adds itself with a GalleryEntry in a gallery_<name>.cpp.

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <QTextBrowser>
#include <cstdio>
#include <functional>

#include <QListWidget>
#include <QPushButton>

#include "core/models/score_entry.hpp"
#include "gallery.hpp"
#include "gui/shell/main_window.hpp"
#include "gui/widgets/text.hpp"
#include "gui_fixture.hpp"
#include "support/sample_league.hpp"

using namespace teecard;

namespace {

// The main window with Adams picked from the list, optionally showing the
// hole ratings instead of the pars.
QWidget* mainWindowWithRound(GuiFixture& f, bool ratings) {
    auto* w = new MainWindow(f.ctx);
    w->show();
    w->activate();
    auto* list = w->findChild<QListWidget*>("List1");
    auto found = list->findItems(QStringLiteral("ADAMS"), Qt::MatchStartsWith);
    if (!found.isEmpty()) found.first()->setSelected(true);
    if (ratings) w->findChild<QPushButton*>("pan4")->click();
    return w;
}

const GalleryEntry kScor("scor", [](GuiFixture& f) { return mainWindowWithRound(f, false); });
const GalleryEntry kScorHcp("scor_hcp", [](GuiFixture& f) { return mainWindowWithRound(f, true); });
const GalleryEntry kScorEnlarged("scor_enlarged", [](GuiFixture& f) {
    QWidget* w = mainWindowWithRound(f, false);
    w->resize(w->width() * 3 / 2, w->height() * 3 / 2);
    return w;
});
const GalleryEntry kScorEmpty("scor_empty", [](GuiFixture& f) -> QWidget* {
    auto* w = new MainWindow(f.ctx);
    w->show();
    w->activate();
    return w;
});
const GalleryEntry kHelp("help", [](GuiFixture& f) -> QWidget* {
    f.help.showhelp(10);
    return f.help.window();
});

}  // namespace

std::vector<GalleryScreen>& galleryScreens() {
    static std::vector<GalleryScreen> screens;
    return screens;
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QString out = qEnvironmentVariable("TEECARD_GALLERY_DIR", QDir::current().filePath("gallery"));
    QDir().mkpath(out);
    int failures = 0;
    for (const auto& s : galleryScreens()) {
        GuiFixture f;
        writeSampleLeague(f.ws, true);
        QWidget* w = s.open(f);
        if (!w || !QTest::qWaitForWindowExposed(w)) {
            std::fprintf(stderr, "gallery: %s did not open\n", s.file);
            ++failures;
            continue;
        }
        QApplication::processEvents();
        const QString file = QString::fromLatin1(s.file);
        // Each screen as it opens; the program's screens also at their
        // smallest and full screen.
        std::vector<std::pair<QString, QSize>> shots{{file, QSize()}};
        if (!file.contains('_') && w != f.help.window())
            shots.insert(shots.end(),
                         {{file + "_smallest", QSize(1, 1)}, {file + "_full", QSize(1920, 1080)}});
        for (const auto& [name, size] : shots) {
            if (size.isValid()) {
                w->resize(size);
                QApplication::processEvents();
            }
            QString path = QDir(out).filePath(name + ".png");
            QPixmap shot = w->grab();
            if (shot.isNull() || !shot.save(path)) {
                std::fprintf(stderr, "gallery: cannot save %s\n", qPrintable(path));
                ++failures;
            } else {
                std::printf("gallery: %s (%dx%d)\n", qPrintable(path), shot.width(), shot.height());
            }
        }
        f.help.closeAll();
        if (w != f.help.window()) delete w;
    }
    std::printf("gallery: %zu screens, %d failed\n", galleryScreens().size(), failures);
    return failures == 0 ? 0 : 1;
}
