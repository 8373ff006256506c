// The About box: its caption and text line, the shadow drawn again after the
// box was covered, and the link to the help document's start page.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>

#include "gui/screens/about_screen.hpp"
#include "gui/shell/main_window.hpp"
#include "gui_fixture.hpp"

using namespace teecard;

namespace {
const QColor kShadow(128, 128, 128);

// The pixels the shadow shows on: a column right of the picture box and a
// row below it, each a pixel short of its ends.
bool shadowShows(const QImage& window, const QRect& box) {
    for (int y = box.top() + 2; y <= box.bottom(); ++y)
        if (window.pixelColor(box.right() + 1, y) != kShadow) return false;
    for (int x = box.left() + 2; x <= box.right(); ++x)
        if (window.pixelColor(x, box.bottom() + 1) != kShadow) return false;
    return true;
}

// Whether the picture box shows anything in text colour right of the
// emblem's square, where only the version line is drawn.
bool textShows(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 40; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 100) return true;
    return false;
}
}  // namespace

class AboutScreenTest : public QObject {
    Q_OBJECT

private slots:
    void captionTextAndShadow();
    void coveredAndUncoveredDrawsAgain();
    void linkOpensTheStartPage();
    void failingLinkIsSilent();
    void openedFromTheSetupMenu();
};

void AboutScreenTest::captionTextAndShadow() {
    GuiFixture f;
    AboutScreen about(f.ctx);
    about.show();
    QCOMPARE(about.objectName(), QStringLiteral("about"));
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    QVERIFY(!(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(about.minimumSize(), about.maximumSize());
    auto* picture = about.findChild<QWidget*>("Picture1");
    QVERIFY(picture);
    const QImage window = about.grab().toImage();
    QVERIFY(shadowShows(window, picture->geometry()));
    // The shadow stays behind the box: its top left corner is the box's own.
    QVERIFY(window.pixelColor(picture->geometry().topLeft() + QPoint(2, 2)) != kShadow);
    QVERIFY(textShows(picture->grab().toImage()));
    auto* link = about.findChild<QLabel*>("Label1");
    QVERIFY(link->font().underline());
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::darkBlue));
}

void AboutScreenTest::coveredAndUncoveredDrawsAgain() {
    GuiFixture f;
    AboutScreen about(f.ctx);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QImage before = about.grab().toImage();
    QWidget cover(nullptr, Qt::Window);
    cover.setGeometry(about.geometry());
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    cover.hide();
    about.repaint();
    const QImage after = about.grab().toImage();
    QCOMPARE(after, before);
    QVERIFY(shadowShows(after, about.findChild<QWidget*>("Picture1")->geometry()));
}

void AboutScreenTest::linkOpensTheStartPage() {
    GuiFixture f;
    AboutScreen about(f.ctx);
    about.show();
    QTest::mouseClick(about.findChild<QLabel*>("Label1"), Qt::LeftButton);
    QVERIFY(f.help.window() && f.help.window()->isVisible());
    auto* browser = f.help.window()->findChild<QTextBrowser*>("helpBrowser");
    QCOMPARE(browser->source().fileName(), QStringLiteral("index.html"));
    QVERIFY(!browser->toPlainText().isEmpty());
    QVERIFY(!f.dialogs.busyNow);
    QVERIFY(f.dialogs.messages.empty());
    f.help.closeAll();
}

void AboutScreenTest::failingLinkIsSilent() {
    GuiFixture f(QStringLiteral("/nonexistent/teecard.qhc"));
    AboutScreen about(f.ctx);
    about.show();
    f.dialogs.busyNow = true;  // so the test sees it set back
    QTest::mouseClick(about.findChild<QLabel*>("Label1"), Qt::LeftButton);
    QVERIFY(!f.help.window());
    QVERIFY(f.dialogs.messages.empty());
    QVERIFY(!f.dialogs.busyNow);
    QVERIFY(about.isVisible());
}

void AboutScreenTest::openedFromTheSetupMenu() {
    GuiFixture f;  // an empty folder: the About box needs nothing first
    MainWindow scor(f.ctx);
    f.ctx.mainWindow = &scor;
    scor.show();
    scor.findChild<QAction*>("mnuAbout")->trigger();
    QPointer<QWidget> about;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("about") && w->isVisible()) about = w;
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), QStringLiteral("About"));
    QVERIFY(f.dialogs.messages.empty());
    QTest::keyClick(about, Qt::Key_Escape);
    // Esc closes it, and the main window lets it go.
    QVERIFY(QTest::qWaitFor([&] { return !about; }));
}

QTEST_MAIN(AboutScreenTest)
#include "about_screen_test.moc"
