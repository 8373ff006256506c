#pragma once
// One screen opened over a fresh program context as the main window opens
// it: the data is prepared first, then the window is made, shown and made
// active. Controls are found by their designer names and driven as the
// keyboard and the mouse drive them.

#include <QApplication>
#include <QListWidget>
#include <QStringList>
#include <QTest>
#include <memory>
#include <utility>

#include "gui_fixture.hpp"

template <class S> struct ScreenHarness {
    // Makes the screen over the fixture's context (`args` follow it), shows
    // it and asks for it to become active.
    template <class... Args> S& open(Args&&... args) {
        make(std::forward<Args>(args)...);
        show();
        return *window;
    }
    // The two halves of open(), for a screen that needs more before it shows.
    template <class... Args> S& make(Args&&... args) {
        window = std::make_unique<S>(f.ctx, std::forward<Args>(args)...);
        return *window;
    }
    // Takes a window made elsewhere (by a row of the command table) and
    // shows it as open() does.
    S& adopt(S* made) {
        window.reset(made);
        show();
        return *window;
    }
    void show() {
        window->show();
        window->activateWindow();
    }
    bool ready() { return QTest::qWaitForWindowActive(window.get()); }

    template <class W = QWidget> W* find(const QString& name) const {
        return window->template findChild<W*>(name);
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
    void click(const QString& name) { QTest::mouseClick(find(name), Qt::LeftButton); }
    // Types into whichever control has the focus, key by key, as the
    // keyboard does.
    void type(const QString& keys) {
        for (QChar k : keys) QTest::keyClick(focus(), k.toLatin1());
    }
    // Clicks entry `which` (0-based) of those in `list` that start with `text`.
    void pick(const QString& list, const QString& text, int which = 0) {
        auto* l = find<QListWidget>(list);
        QVERIFY(l);
        const auto items = l->findItems(text, Qt::MatchStartsWith);
        QVERIFY(items.size() > which);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(items[which]).center());
    }
    // Every message the screen showed, oldest first.
    QStringList messages() const {
        QStringList out;
        for (const auto& m : f.dialogs.messages) out << QString::fromStdString(m.text);
        return out;
    }
    QString lastMessage() const { return messages().value(messages().size() - 1); }

    GuiFixture f;
    std::unique_ptr<S> window;  // destroyed before the context it uses
};
