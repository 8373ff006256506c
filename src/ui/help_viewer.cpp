/*
 * Shows help pages from a Qt help collection in one shared top-level window. ensureEngine opens
 * the collection on first need and keeps it until closeAll. showhelp builds the window and its
 * browser on first use, then maps a topic number to the page registered under the identifier
 * "teecard.<topic>", falling back to the contents page. helpCollectionFile chooses which
 * collection file the viewer is given.
 */
#include "ui/help_viewer.hpp"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "ui/desktop_keys.hpp"
#include "ui/dialogs.hpp"
#include "ui/scaling.hpp"

namespace teecard {

namespace {
// Pages with the qthelp scheme are read through the help engine by HelpBrowser::loadResource, not
// from disk.
const QUrl kContents(QStringLiteral("qthelp://org.teecard.help/doc/index.html"));
// No page claims topic 0, so it opens the contents page, the start page.
constexpr int kStartTopic = 0;

// A browser that reads its pages out of the help collection.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(QHelpEngineCore& engine, QWidget* parent) : QTextBrowser(parent), m_engine(engine) {
        // Clicked links are not handed to the desktop's own browser.
        setOpenExternalLinks(false);
    }
    // Pages, images and style sheets addressed by qthelp come from the engine's stored file data;
    // any other scheme takes the ordinary QTextBrowser path.
    QVariant loadResource(int type, const QUrl& name) override {
        if (name.scheme() == QLatin1String("qthelp")) return m_engine.fileData(name);
        return QTextBrowser::loadResource(type, name);
    }

private:
    // Held by reference, so the engine must outlive this browser.
    QHelpEngineCore& m_engine;
};

// Centres a new window over the one the user works in (the whole display
// when there is none), kept within that display.
void centreOver(QWidget* w, QWidget* anchor) {
    // Without an anchor window the primary screen is used, and with no screen at all the window is
    // left where it is.
    QScreen* screen = anchor ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect avail = screen->availableGeometry();
    const QRect over = anchor ? anchor->frameGeometry() : avail;
    const QSize size = w->frameGeometry().size();
    const int x = over.x() + centerOffset(over.width(), size.width());
    const int y = over.y() + centerOffset(over.height(), size.height());
    // The upper bound is the last position at which the window still fits the available area;
    // std::max keeps that bound from falling below the left or top edge. Example: a 1920-wide area
    // from 0 and a 640-wide window give an upper bound of 1280. A window wider than the area is
    // pinned to the left edge.
    w->move(std::clamp(x, avail.left(), std::max(avail.left(), avail.right() + 1 - size.width())),
            std::clamp(y, avail.top(), std::max(avail.top(), avail.bottom() + 1 - size.height())));
}
}  // namespace

// The collection beside the program wins; the installed folder is taken only when the beside file
// is missing and the installed one exists. When neither exists the beside path is returned, and
// ensureEngine then reports it as missing.
QString helpCollectionFile(const QString& programFolder) {
    const QDir folder(programFolder);
    const QString beside = folder.filePath(QString::fromLatin1(kHelpCollection));
    const QString installed = QDir::cleanPath(folder.filePath(QString::fromLatin1(kInstalledHelpFolder) +
                                                              '/' + QString::fromLatin1(kHelpCollection)));
    return !QFileInfo::exists(beside) && QFileInfo::exists(installed) ? installed : beside;
}

HelpViewer::HelpViewer(QString collectionFile, Dialogs& dialogs)
    : m_collectionFile(std::move(collectionFile)), m_dialogs(dialogs) {}

HelpViewer::~HelpViewer() { closeAll(); }

// A missing file or a failed setupData leaves m_engine empty, so the next call tries again from
// the start.
bool HelpViewer::ensureEngine() {
    if (m_engine) return true;
    if (!QFileInfo::exists(m_collectionFile)) return false;
    auto engine = std::make_unique<QHelpEngineCore>(m_collectionFile);
    engine->setReadOnly(true);
    if (!engine->setupData()) return false;
    m_engine = std::move(engine);
    return true;
}

bool HelpViewer::showhelp(int topic) {
    if (!ensureEngine()) {
        m_dialogs.warn("Help File Not Found!");
        return false;
    }
    if (!m_window) {
        useDesktopKeys();
        // A window of its own, without an owner, so that it stays open beside
        // any screen.
        QWidget* asking = QApplication::activeWindow();
        auto* w = new QWidget(nullptr, Qt::Window);
        w->setObjectName(QStringLiteral("Main"));
        w->setWindowTitle(QStringLiteral("Teecard Help"));
        w->setAttribute(Qt::WA_DeleteOnClose);
        auto* browser = new HelpBrowser(*m_engine, w);
        browser->setObjectName(QStringLiteral("helpBrowser"));
        auto* back = new QPushButton(QStringLiteral("&Back"), w);
        auto* forward = new QPushButton(QStringLiteral("&Forward"), w);
        auto* contents = new QPushButton(QStringLiteral("&Contents"), w);
        connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
        connect(forward, &QPushButton::clicked, browser, &QTextBrowser::forward);
        connect(contents, &QPushButton::clicked, browser, [browser] { browser->setSource(kContents); });
        connect(browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
        connect(browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
        // Both start disabled: a fresh browser has no history, and the availability signals only
        // follow later changes to it.
        back->setEnabled(false);
        forward->setEnabled(false);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(back);
        buttons->addWidget(forward);
        buttons->addWidget(contents);
        buttons->addStretch();
        auto* layout = new QVBoxLayout(w);
        layout->addLayout(buttons);
        layout->addWidget(browser);
        auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), w);
        connect(esc, &QShortcut::activated, w, &QWidget::close);
        w->resize(640, 520);
        // Run after resize, because centreOver centres by the frame's current size.
        centreOver(w, asking);
        m_window = w;
        m_browser = browser;
    }
    // An unknown topic shows the contents page and is recorded as topic 0.
    QList<QHelpLink> links = m_engine->documentsForIdentifier(QStringLiteral("teecard.%1").arg(topic));
    m_browser->setSource(links.isEmpty() ? kContents : links.first().url);
    m_topic = links.isEmpty() ? 0 : topic;
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return true;
}

// Topic 0 has no identifier, so this lands on the contents page.
bool HelpViewer::showStartPage() { return ensureEngine() && showhelp(kStartTopic); }

// Drops the engine as well as the window, so the next showhelp reopens the collection and builds a
// new window.
void HelpViewer::closeAll() {
    if (m_window) m_window->close();
    m_engine.reset();
}

}  // namespace teecard
