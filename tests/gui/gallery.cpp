// The screenshot gallery: opens every screen of the program over a sample
// league under the offscreen platform and saves one PNG per view, and fails
// when a view cuts a caption. A new screen is in it with its row of the
// main window's command table; a GalleryEntry in a gallery_<name>.cpp adds
// views of it with data of their own.

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <QTextBrowser>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include <QListWidget>
#include <QPushButton>

#include "clipping.hpp"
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

// The plain view of each screen of the command table, named as the screen
// (a second row of one screen adds its menu entry: "bkup_restore"), unless a
// gallery file shows that screen under that name. Returns every row's name.
QStringList addCommandScreens(std::vector<GalleryScreen>& screens) {
    QStringList rows;
    for (const ScreenCommand& c : screenCommands()) {
        GuiFixture probe;
        const std::unique_ptr<ScreenWindow> made(c.make(probe.ctx));
        QString name = made->objectName();
        if (rows.contains(name)) name += "_" + QString::fromLatin1(c.action).mid(3).toLower();
        rows << name;
        const bool shown = std::any_of(screens.begin(), screens.end(),
                                       [&](const GalleryScreen& s) { return s.file == name.toStdString(); });
        if (!shown)
            screens.push_back({name.toStdString(), [&c](GuiFixture& f) -> QWidget* {
                                   ScreenWindow* w = c.make(f.ctx);
                                   w->show();
                                   return w;
                               }});
    }
    return rows;
}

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
    std::vector<GalleryScreen>& screens = galleryScreens();
    const QStringList rows = addCommandScreens(screens);
    for (const auto& s : screens) {
        GuiFixture f;
        writeSampleLeague(f.ws, true);
        QWidget* w = s.open(f);
        const QString file = QString::fromStdString(s.file);
        if (!w || !QTest::qWaitForWindowExposed(w)) {
            std::fprintf(stderr, "gallery: %s did not open\n", qPrintable(file));
            ++failures;
            continue;
        }
        QApplication::processEvents();
        // Each screen as it opens; the program's screens also at their
        // smallest and full screen.
        std::vector<std::pair<QString, QSize>> shots{{file, QSize()}};
        if (rows.contains(file) || (!file.contains('_') && w != f.help.window()))
            shots.insert(shots.end(),
                         {{file + "_smallest", QSize(1, 1)}, {file + "_full", QSize(1920, 1080)}});
        for (const auto& [name, size] : shots) {
            if (size.isValid()) {
                w->resize(size);
                QApplication::processEvents();
            }
            if (const QStringList cut = clippedTexts(w); !cut.isEmpty()) {
                std::fprintf(stderr, "gallery: %s at %dx%d cuts %s\n", qPrintable(name), w->width(),
                             w->height(), qPrintable(cut.join("; ")));
                ++failures;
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
    std::printf("gallery: %zu screens, %d failed\n", screens.size(), failures);
    return failures == 0 ? 0 : 1;
}
