#pragma once
// The program's windows as the tests walk them: the main window, then the
// screen of each row of the main window's command table, named by its menu
// entry. A new screen is walked as soon as its row exists.

#include <QString>
#include <QTest>
#include <functional>
#include <vector>

#include "gui/shell/main_window.hpp"
#include "gui_fixture.hpp"

struct ProgramWindow {
    QString name;  // "scor", or the object name of the row's menu entry
    std::function<QWidget*(GuiFixture&)> make;
};

inline std::vector<ProgramWindow> programWindows() {
    std::vector<ProgramWindow> out{{QStringLiteral("scor"), [](GuiFixture& f) -> QWidget* {
                                        auto* w = new teecard::MainWindow(f.ctx);
                                        f.ctx.mainWindow = w;
                                        return w;
                                    }}};
    for (const teecard::ScreenCommand& c : teecard::screenCommands())
        out.push_back(
            {QString::fromLatin1(c.action), [&c](GuiFixture& f) -> QWidget* { return c.make(f.ctx); }});
    return out;
}

inline QWidget* makeProgramWindow(GuiFixture& f, const QString& name) {
    for (const ProgramWindow& w : programWindows())
        if (w.name == name) return w.make(f);
    return nullptr;
}

// One data row per program window, in a column "window".
inline void addProgramWindowRows() {
    QTest::addColumn<QString>("window");
    for (const ProgramWindow& w : programWindows()) QTest::newRow(qPrintable(w.name)) << w.name;
}
