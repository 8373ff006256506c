#pragma once
// The results selection on the sample league, shown and ready for the
// arrows, the option pair and "&Continue".

#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include "gui/results/selection_screen.hpp"
#include "screen_harness.hpp"
#include "support/sample_league.hpp"

struct Tsrt : ScreenHarness<teecard::SelectionScreen> {
    explicit Tsrt(char showTips = 'N', bool adamsHasARound = false) {
        writeSampleLeague(f.ws, adamsHasARound);
        f.ws.settings().ShowTips = showTips;
        open();
    }
    QString panel(const char* name) { return find<QLabel>(QString::fromLatin1(name))->text(); }
    QStringList panels() { return {panel("pan1"), panel("pan2"), panel("pan3")}; }
    void arrow(const char* spin, bool up) {
        QTest::mouseClick(find(QString::fromLatin1(spin))->findChild<QToolButton*>(up ? "up" : "down"),
                          Qt::LeftButton);
    }
    void go() { QTest::mouseClick(find("cmd1"), Qt::LeftButton); }
};
