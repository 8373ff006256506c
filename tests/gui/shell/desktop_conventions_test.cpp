// What a desktop user expects of every window: Enter presses the focused
// button, typing in a drop-down list picks the entry, the focus mark shows,
// questions that delete default to No, F1 opens the screen's help, help
// opens over the program, and no screen can be shrunk until its text is cut
// nor enlarged into small text in huge boxes.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "clipping.hpp"
#include "gui/screens/roster_screen.hpp"
#include "gui/widgets/qt_dialogs.hpp"
#include "program_windows.hpp"
#include "screen_harness.hpp"
#include "support/sample_league.hpp"

using namespace teecard;

namespace {

// Every program window, shown and active over the sample league with
// something in its boxes and lists: a player read, the club's title, and the
// first entry of each list picked.
struct Opened : ScreenHarness<QWidget> {
    explicit Opened(const QString& name) {
        writeSampleLeague(f.ws, true);
        QVERIFY(f.ws.readplayer(1));
        const char* title = "Pine Valley Golf Club";
        for (int i = 0; title[i]; ++i) f.ws.settings().OwnerTitle[std::size_t(i)] = title[i];
        adopt(makeProgramWindow(f, name));
        active = ready();
        for (auto* list : window->findChildren<QListWidget*>())
            if (list->count() > 0) list->item(0)->setSelected(true);
        QApplication::processEvents();
    }
    ~Opened() {
        f.ctx.ending = true;  // no screen brings another forward as they go
        window.reset();
        f.help.closeAll();
    }
    Screen* screen() const { return window->findChild<Screen*>(); }
    // A window with a fixed border keeps its size.
    bool fixedSize() const { return window->minimumSize() == window->maximumSize(); }
    // The controls a user can reach with Tab.
    template <class W> QList<W*> reachable() const {
        QList<W*> out;
        for (W* c : window->findChildren<W*>())
            if ((c->focusPolicy() & Qt::TabFocus) && c->isEnabled() && c->isVisibleTo(window.get())) out << c;
        return out;
    }

    bool active = false;
};

}  // namespace

class DesktopConventionsTest : public QObject {
    Q_OBJECT

private slots:
    void enterPressesTheFocusedButton_data() { addProgramWindowRows(); }
    void enterPressesTheFocusedButton();
    void theFocusedControlShowsItsMark_data() { addProgramWindowRows(); }
    void theFocusedControlShowsItsMark();
    void enterAnswersTheDefaultButton_data();
    void enterAnswersTheDefaultButton();
    void helpOpensCentredOverTheProgramAndEscCloses();
    void f1OpensTheScreensHelp_data() { addProgramWindowRows(); }
    void f1OpensTheScreensHelp();
    void typingInADropDownListPicksTheEntry();
    void noTextIsCutAtAnySize_data() { addProgramWindowRows(); }
    void noTextIsCutAtAnySize();
    void fontsGrowWithTheSmallerFactor_data() { addProgramWindowRows(); }
    void fontsGrowWithTheSmallerFactor();
    void aFontSetWhileEnlargedStaysInScale();
};

void DesktopConventionsTest::enterPressesTheFocusedButton() {
    QFETCH(QString, window);
    Opened s(window);
    QVERIFY(s.active);
    const auto buttons = s.reachable<QAbstractButton>();
    if (buttons.isEmpty()) QSKIP("no button takes the focus");
    for (QAbstractButton* b : buttons) {
        // Only the press is wanted here, not what the button does.
        QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
        QSignalSpy clicked(b, &QAbstractButton::clicked);
        b->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), b);
        QTest::keyClick(b, Qt::Key_Return);
        QTest::keyClick(b, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY2(clicked.count() == 2, qPrintable(b->objectName()));
    }
}

void DesktopConventionsTest::theFocusedControlShowsItsMark() {
    QFETCH(QString, window);
    Opened s(window);
    QVERIFY(s.active);
    QList<QWidget*> controls;
    for (QAbstractButton* b : s.reachable<QAbstractButton>()) controls << b;
    for (QListWidget* l : s.reachable<QListWidget>()) controls << l;
    if (controls.isEmpty()) QSKIP("no control takes the focus");
    for (QWidget* c : controls) {
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
        QApplication::processEvents();
        const QImage without = c->grab().toImage();
        // Focus given by the program or the mouse, not by Tab.
        c->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QVERIFY2(c->grab().toImage() != without, qPrintable(c->objectName()));
    }
}

void DesktopConventionsTest::enterAnswersTheDefaultButton_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("want");
    using D = Dialogs;
    QTest::newRow("yes/no") << int(D::Buttons::YesNo) << int(D::Default::Accept) << int(D::Answer::Yes);
    QTest::newRow("yes/no, deletes") << int(D::Buttons::YesNo) << int(D::Default::Decline)
                                     << int(D::Answer::No);
    QTest::newRow("ok/cancel") << int(D::Buttons::OkCancel) << int(D::Default::Accept) << int(D::Answer::Ok);
    QTest::newRow("ok/cancel, deletes")
        << int(D::Buttons::OkCancel) << int(D::Default::Decline) << int(D::Answer::Cancel);
}

void DesktopConventionsTest::enterAnswersTheDefaultButton() {
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(int, want);
    QtDialogs boxes;
    // Enter on the box as it opens; a box still open after five seconds is
    // closed, so the test can fail but never hang.
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Return);
    });
    QTimer::singleShot(5000, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
    });
    Dialogs::Answer got = boxes.message("Delete?", Dialogs::Icon::Question, Dialogs::Buttons(buttons),
                                        "Attention", Dialogs::Default(defaultButton));
    QCOMPARE(int(got), want);
}

void DesktopConventionsTest::helpOpensCentredOverTheProgramAndEscCloses() {
    Opened s("scor");
    QVERIFY(s.active);
    s.window->move(10, 200);
    QVERIFY(s.f.help.showhelp(10));
    QWidget* help = s.f.help.window();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    const QPoint off = help->frameGeometry().center() - s.window->frameGeometry().center();
    // Within the frame the window system adds once the window shows.
    QVERIFY2(qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : help, Qt::Key_Escape);
    QVERIFY(!s.f.help.window() || !s.f.help.window()->isVisible());
}

void DesktopConventionsTest::f1OpensTheScreensHelp() {
    QFETCH(QString, window);
    Opened s(window);
    QVERIFY(s.active);
    // The topic of a right click on the background, found in the help file;
    // About has none and opens the start page.
    const int topic = s.screen()->backgroundHelp();
    QVERIFY(topic > 0 || window == QStringLiteral("mnuAbout"));
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : s.window.get(), Qt::Key_F1);
    QVERIFY(s.f.help.window() && s.f.help.window()->isVisible());
    QCOMPARE(s.f.help.shownTopic(), topic);
}

void DesktopConventionsTest::typingInADropDownListPicksTheEntry() {
    Opened s(QStringLiteral("mnuAddEdit"));
    QVERIFY(s.active);
    const Roster& roster = static_cast<RosterScreen*>(s.window.get())->roster();
    // The roster's entries start with a blank (" 1", " Yes"); the typed
    // character picks them all the same.
    const struct {
        const char* list;
        char key;
        const char* shown;
    } typed[] = {{"Combo1", '3', " 3"}, {"Combo1", '1', " 1"},   {"Combo1", '4', " 4"},
                 {"Combo1", '7', " 4"}, {"Combo3", 'Y', " Yes"}, {"Combo3", 'n', " No "}};
    for (const auto& t : typed) {
        auto* list = s.find<QComboBox>(QString::fromLatin1(t.list));
        list->setFocus();
        QTest::keyClick(list, t.key);
        QCOMPARE(list->currentText(), QString::fromLatin1(t.shown));
    }
    QCOMPARE(roster.group, 4);
    QVERIFY(!roster.inPlay);
}

void DesktopConventionsTest::noTextIsCutAtAnySize() {
    QFETCH(QString, window);
    Opened s(window);
    QVERIFY(s.active);
    const QSize designed = s.window->size();
    QStringList cut = clippedTexts(s.window.get());
    QVERIFY2(cut.isEmpty(), qPrintable("designed size: " + cut.join("; ")));

    // Shrunk as far as it goes: no larger than designed, and nothing cut.
    s.window->resize(1, 1);
    QApplication::processEvents();
    cut = clippedTexts(s.window.get());
    QVERIFY2(cut.isEmpty(),
             qPrintable(QStringLiteral("at %1x%2: ").arg(s.window->width()).arg(s.window->height()) +
                        cut.join("; ")));
    QVERIFY(s.window->width() <= designed.width() && s.window->height() <= designed.height());

    // A full-screen window, and one only made wider or taller.
    for (QSize size : {QSize(1920, 1080), QSize(designed.width() * 2, designed.height()),
                       QSize(designed.width(), designed.height() * 2)}) {
        s.window->resize(size);
        QApplication::processEvents();
        cut = clippedTexts(s.window.get());
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("at %1x%2: ").arg(size.width()).arg(size.height()) +
                                           cut.join("; ")));
    }
}

void DesktopConventionsTest::fontsGrowWithTheSmallerFactor() {
    QFETCH(QString, window);
    Opened s(window);
    QVERIFY(s.active);
    if (s.fixedSize()) QSKIP("a fixed border does not grow");
    QWidget* canvas = s.screen()->canvas();
    const QSize designed = canvas->size();
    QHash<QWidget*, qreal> designedPoints;
    for (QWidget* c : canvas->findChildren<QWidget*>()) designedPoints.insert(c, c->font().pointSizeF());

    auto expectFactor = [&](qreal want, const char* where) {
        for (auto it = designedPoints.begin(); it != designedPoints.end(); ++it) {
            const qreal got = it.key()->font().pointSizeF() / it.value();
            QVERIFY2(qAbs(got - want) < 0.011, qPrintable(QStringLiteral("%1 %2: %3 not %4")
                                                              .arg(where, it.key()->objectName())
                                                              .arg(got)
                                                              .arg(want)));
        }
    };
    s.window->resize(1920, 1080);
    QApplication::processEvents();
    const qreal factor =
        std::min(qreal(canvas->width()) / designed.width(), qreal(canvas->height()) / designed.height());
    QVERIFY(factor > 1.5);
    expectFactor(factor, "full screen");
    // Wider only, or smaller: the designed fonts.
    s.window->resize(s.window->width(), s.window->height() - canvas->height() + designed.height());
    QApplication::processEvents();
    expectFactor(1.0, "wider");
    s.window->resize(1, 1);
    QApplication::processEvents();
    expectFactor(1.0, "smallest");
}

void DesktopConventionsTest::aFontSetWhileEnlargedStaysInScale() {
    Opened s("scor");
    QVERIFY(s.active);
    auto* par = s.window->findChild<QLabel*>("Label3_0");
    const qreal designed = par->font().pointSizeF();
    s.window->resize(s.window->width() * 2, s.window->height() * 2);
    QApplication::processEvents();
    const qreal enlarged = par->font().pointSizeF();
    QVERIFY(enlarged > designed * 1.8);
    // The ratings show in a font of their own, in the same proportion.
    s.window->findChild<QPushButton*>("pan4")->click();
    QCOMPARE(s.window->findChild<QPushButton*>("pan4")->text(), QStringLiteral("Hcp"));
    QVERIFY(qAbs(par->font().pointSizeF() / enlarged - 10 / designed) < 0.01);
}

QTEST_MAIN(DesktopConventionsTest)
#include "desktop_conventions_test.moc"
