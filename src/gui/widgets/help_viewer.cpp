/*
 * Shows the program's help in a window of its own, reading pages from a Qt help collection. The
 * help engine is set up on first use and kept; the window is built on the first showhelp and
 * reused while m_window holds it. A search builds a search engine over copies of the help files in
 * the cache folder, indexes them, and runs the words waiting in m_pendingSearch once indexing
 * finishes; showResults then lists the hits, each carrying its page address. closeAll closes the
 * window and drops the search engine before the help engines it reads.
 */
#include "gui/widgets/help_viewer.hpp"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "core/models/dialogs.hpp"
#include "core/models/scaling.hpp"
#include "gui/widgets/desktop_keys.hpp"

namespace teecard {

namespace {
// The contents page, opened by the Contents button and by any topic no page claims.
const QUrl kContents(QStringLiteral("qthelp://org.teecard.help/doc/index.html"));
// No page claims topic 0, so it opens the contents page, the start page.
constexpr int kStartTopic = 0;

// A browser that reads its pages out of the help collection.
class HelpBrowser : public QTextBrowser {
public:
    // Links are not handed to the desktop, so help links stay in this browser and load through
    // loadResource.
    HelpBrowser(QHelpEngineCore& engine, QWidget* parent) : QTextBrowser(parent), m_engine(engine) {
        setOpenExternalLinks(false);
    }
    // qthelp addresses are read from the collection; any other scheme falls back to QTextBrowser's
    // own loading.
    QVariant loadResource(int type, const QUrl& name) override {
        if (name.scheme() == QLatin1String("qthelp")) return m_engine.fileData(name);
        return QTextBrowser::loadResource(type, name);
    }

private:
    QHelpEngineCore& m_engine;
};

// Centres a new window over the one the user works in (the whole display
// when there is none), kept within that display.
void centreOver(QWidget* w, QWidget* anchor) {
    // The clamp keeps the window inside the display; the std::max keeps the upper bound from
    // falling below the lower. On a display from x 0 to 1919, a 640 px window's x is at most 1280;
    // a 2000 px window gets x 0.
    QScreen* screen = anchor ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect avail = screen->availableGeometry();
    const QRect over = anchor ? anchor->frameGeometry() : avail;
    const QSize size = w->frameGeometry().size();
    const int x = over.x() + centerOffset(over.width(), size.width());
    const int y = over.y() + centerOffset(over.height(), size.height());
    w->move(std::clamp(x, avail.left(), std::max(avail.left(), avail.right() + 1 - size.width())),
            std::clamp(y, avail.top(), std::max(avail.top(), avail.bottom() + 1 - size.height())));
}
}  // namespace

// The collection beside the program wins; the installed one is used only when that is missing and
// the installed one exists. When neither exists, `beside` is returned and ensureEngine reports no
// file.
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

// A failed setup leaves m_engine empty, so the next call tries again.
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
        // Enter on buttons and the focus mark then hold in this window too; later calls do
        // nothing.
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
        // Back and Forward follow the browser's history; both start disabled as there is none yet.
        connect(browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
        connect(browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
        back->setEnabled(false);
        forward->setEnabled(false);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(back);
        buttons->addWidget(forward);
        buttons->addWidget(contents);
        buttons->addStretch();
        auto* box = new QLineEdit(w);
        box->setObjectName(QStringLiteral("searchBox"));
        box->setPlaceholderText(QStringLiteral("Search the help"));
        auto* find = new QPushButton(QStringLiteral("&Search"), w);
        find->setObjectName(QStringLiteral("searchButton"));
        buttons->addWidget(box, 1);
        buttons->addWidget(find);
        auto* results = new QListWidget(w);
        results->setObjectName(QStringLiteral("searchResults"));
        results->hide();
        connect(box, &QLineEdit::returnPressed, this, [this, box] { search(box->text()); });
        connect(find, &QPushButton::clicked, this, [this, box] { search(box->text()); });
        // Each result holds its page in Qt::UserRole; an entry with no valid address opens
        // nothing.
        auto open = [browser](QListWidgetItem* item) {
            const QUrl url = item->data(Qt::UserRole).toUrl();
            if (url.isValid()) browser->setSource(url);
        };
        connect(results, &QListWidget::itemClicked, browser, open);
        connect(results, &QListWidget::itemActivated, browser, open);
        auto* split = new QSplitter(Qt::Vertical, w);
        split->addWidget(results);
        split->addWidget(browser);
        split->setStretchFactor(1, 3);
        auto* layout = new QVBoxLayout(w);
        layout->addLayout(buttons);
        layout->addWidget(split);
        auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), w);
        connect(esc, &QShortcut::activated, w, &QWidget::close);
        w->resize(640, 520);
        centreOver(w, asking);
        m_window = w;
        m_browser = browser;
        m_searchBox = box;
        m_results = results;
    }
    // Topic 12 looks up the identifier "teecard.12"; with no match the contents page opens and
    // m_topic becomes 0.
    QList<QHelpLink> links = m_engine->documentsForIdentifier(QStringLiteral("teecard.%1").arg(topic));
    m_browser->setSource(links.isEmpty() ? kContents : links.first().url);
    m_topic = links.isEmpty() ? 0 : topic;
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return true;
}

// Setting the box shows the words even when a search comes from outside the window. Blank words
// run nothing.
void HelpViewer::search(const QString& words) {
    if (!m_window || !m_engine) return;
    m_searchBox->setText(words);
    m_pendingSearch = words.trimmed();
    if (m_pendingSearch.isEmpty()) return;
    if (!m_search) {
        // While indexing runs, m_indexed is false, so later searches only replace m_pendingSearch;
        // indexingFinished then runs the last words asked.
        m_search = std::make_unique<QHelpSearchEngine>(searchableEngine());
        connect(m_search.get(), &QHelpSearchEngine::indexingFinished, this, [this] {
            m_indexed = true;
            runSearch();
        });
        connect(m_search.get(), &QHelpSearchEngine::searchingFinished, this, &HelpViewer::showResults);
        // Rebuilt once per run, so that an index left by an older help file never answers.
        m_search->reindexDocumentation();
        return;
    }
    if (m_indexed) runSearch();
}

// Copies the collection and every documentation file it registers into the cache, removing any old
// copy first since QFile::copy does not overwrite. The index thus lands in the cache folder; any
// failure falls back to the main engine.
QHelpEngineCore* HelpViewer::searchableEngine() {
    // The index is written beside the collection it searches.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache + QStringLiteral("/help"))) return m_engine.get();
    const QDir to(cache + QStringLiteral("/help"));
    QStringList files{m_collectionFile};
    for (const QString& ns : m_engine->registeredDocumentations())
        files << m_engine->documentationFileName(ns);
    for (const QString& from : files) {
        const QString copy = to.filePath(QFileInfo(from).fileName());
        QFile::remove(copy);
        if (!QFile::copy(from, copy)) return m_engine.get();
    }
    auto engine = std::make_unique<QHelpEngineCore>(to.filePath(QFileInfo(m_collectionFile).fileName()));
    engine->setReadOnly(true);
    if (!engine->setupData()) return m_engine.get();
    m_searchCopy = std::move(engine);
    return m_searchCopy.get();
}

void HelpViewer::runSearch() {
    if (m_search && !m_pendingSearch.isEmpty()) m_search->search(m_pendingSearch);
}

void HelpViewer::showResults() {
    if (!m_search || !m_results) return;
    m_results->clear();
    // Asks for every result, from the first to the count found.
    const QList<QHelpSearchResult> found = m_search->searchResults(0, m_search->searchResultCount());
    for (const QHelpSearchResult& r : found) {
        // The index keeps a title as the page's markup spells it ("&amp;").
        auto* item = new QListWidgetItem(QTextDocumentFragment::fromHtml(r.title()).toPlainText(), m_results);
        item->setData(Qt::UserRole, r.url());
    }
    // A single entry without flags says nothing was found; it cannot be selected or opened.
    if (found.isEmpty()) {
        auto* none = new QListWidgetItem(QStringLiteral("No page holds these words."), m_results);
        none->setFlags(Qt::NoItemFlags);
    }
    m_results->show();
}

// Unlike showhelp, a missing help file fails here without a warning, since ensureEngine is checked
// first.
bool HelpViewer::showStartPage() { return ensureEngine() && showhelp(kStartTopic); }

void HelpViewer::closeAll() {
    if (m_window) m_window->close();
    // The search engine works over the help engine; it goes first.
    m_search.reset();
    m_searchCopy.reset();
    m_indexed = false;
    // The help engine goes last; the next showhelp sets it up again.
    m_engine.reset();
}

}  // namespace teecard
