#pragma once
// The results selection on the sample league, shown and ready for the
// arrows, the option pair and "&Continue".

#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "gui/results/selection_screen.hpp"
#include "gui_fixture.hpp"
#include "support/sample_league.hpp"

struct Tsrt {
    explicit Tsrt(char showTips = 'N', bool adamsHasARound = false) {
        writeSampleLeague(f.ws, adamsHasARound);
        f.ws.settings().ShowTips = showTips;
        f.ctx.tipIntervalMs = 10;  // the tips tick without the second's wait
        window = std::make_unique<teecard::SelectionScreen>(f.ctx);
        window->show();
        window->activateWindow();
    }
    bool ready() { return QTest::qWaitForWindowActive(window.get()); }
    template <class W = QWidget> W* find(const QString& name) { return window->findChild<W*>(name); }
    QString panel(const char* name) { return find<QLabel>(QString::fromLatin1(name))->text(); }
    QStringList panels() { return {panel("pan1"), panel("pan2"), panel("pan3")}; }
    void arrow(const char* spin, bool up) {
        QTest::mouseClick(find(QString::fromLatin1(spin))->findChild<QToolButton*>(up ? "up" : "down"),
                          Qt::LeftButton);
    }
    void go() { QTest::mouseClick(find("cmd1"), Qt::LeftButton); }

    GuiFixture f;
    std::unique_ptr<teecard::SelectionScreen> window;
};
