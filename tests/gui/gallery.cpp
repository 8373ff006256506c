// The screenshot gallery: opens every screen of the program over a sample
// league under the offscreen platform and saves one PNG per screen. A new
// screen adds itself to kScreens.

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <QTextBrowser>
#include <cstdio>
#include <functional>

#include "gui_fixture.hpp"
#include "scoring/score_entry_screen.hpp"
#include "ui/text.hpp"

using namespace teecard;

namespace {

// A course setting and a competition of four players.
void writeSampleLeague(Workspace& ws) {
    ws.course = CourseRecord{};
    setText(ws.course.CourseName, "PINE VALLEY WHITE");
    const std::int16_t pars[18] = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5};
    const std::int16_t hcp[18] = {7, 3, 17, 1, 11, 5, 15, 9, 13, 8, 18, 2, 12, 6, 16, 4, 14, 10};
    for (int i = 0; i < 18; ++i) {
        ws.course.Pars[i] = pars[i];
        ws.course.HcpHoles[i] = hcp[i];
        ws.course.TotalPar = static_cast<std::int16_t>(ws.course.TotalPar + pars[i]);
    }
    ws.course.Ratings = {35.6f, 35.7f, 71.3f};
    ws.course.Slopes = {120, 125, 123};
    ws.writecourse(1);
    ws.courseCountValue = ws.coursecount();
    ws.opencompetition("LEAGUE.REC");
    const char* names[] = {"ADAMS JOHN", "BAKER SUE", "CLARK TOM", "DAVIS ANN"};
    for (int i = 0; i < 4; ++i) {
        ws.clrplayer();
        setText(ws.player.Name, names[i]);
        ws.player.InPlay = 'Y';
        ws.player.CourseNo = 1;
        ws.player.Group = static_cast<std::int16_t>(1 + i / 2);
        ws.player.HcIndex = 8.0f + 4.0f * static_cast<float>(i);
        ws.writeplayer(i + 1);
    }
    ws.currentCourseNo = 1;
    ws.readcourse(1);
    ws.competitionLoaded = true;
}

struct GalleryScreen {
    const char* file;
    std::function<QWidget*(GuiFixture&)> open;
};

const std::vector<GalleryScreen> kScreens = {
    {"scor", [](GuiFixture& f) -> QWidget* {
         auto* w = new ScoreEntryScreen(f.ctx);
         w->show();
         w->activate();
         return w;
     }},
    {"help", [](GuiFixture& f) -> QWidget* {
         f.help.showhelp(10);
         return f.help.window();
     }},
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QString out = qEnvironmentVariable("TEECARD_GALLERY_DIR", QDir::current().filePath("gallery"));
    QDir().mkpath(out);
    int failures = 0;
    for (const auto& s : kScreens) {
        GuiFixture f;
        writeSampleLeague(f.ws);
        QWidget* w = s.open(f);
        if (!w || !QTest::qWaitForWindowExposed(w)) {
            std::fprintf(stderr, "gallery: %s did not open\n", s.file);
            ++failures;
            continue;
        }
        QApplication::processEvents();
        QString path = QDir(out).filePath(QString::fromLatin1(s.file) + ".png");
        QPixmap shot = w->grab();
        if (shot.isNull() || !shot.save(path)) {
            std::fprintf(stderr, "gallery: cannot save %s\n", qPrintable(path));
            ++failures;
        } else {
            std::printf("gallery: %s (%dx%d)\n", qPrintable(path), shot.width(), shot.height());
        }
        f.help.closeAll();
        if (w != f.help.window()) delete w;
    }
    std::printf("gallery: %zu screens, %d failed\n", kScreens.size(), failures);
    return failures == 0 ? 0 : 1;
}
