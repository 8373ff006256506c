// The help window: every screen's topic opens that screen's page, and the
// full-text search finds the pages that hold a word.

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>

#include "gui_fixture.hpp"

using namespace teecard;

class HelpViewerTest : public QObject {
    Q_OBJECT
private slots:
    void topicOpensThePageOfItsScreen_data();
    void topicOpensThePageOfItsScreen();
    void searchFindsThePagesHoldingAWord_data();
    void searchFindsThePagesHoldingAWord();
    void unknownTopicShowsTheContents();
};

// Maps each screen's help topic number to a text its page title must contain; the topic numbers
// match those the main window opens.
void HelpViewerTest::topicOpensThePageOfItsScreen_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("title");
    QTest::newRow("score entry") << 10 << "Score Entry";
    QTest::newRow("file selection") << 90 << "Select Competition File";
    QTest::newRow("course settings") << 100 << "Course Settings";
    QTest::newRow("settings") << 120 << "Default Settings";
    QTest::newRow("backup") << 130 << "Backup and Restore";
    QTest::newRow("roster") << 160 << "Add/Edit Players";
    QTest::newRow("scores editor") << 190 << "Scores and Handicaps";
    QTest::newRow("results") << 200 << "Sorted Scores";
    QTest::newRow("player list") << 220 << "Player List";
    QTest::newRow("clear") << 230 << "Clear All Scores";
    QTest::newRow("chart") << 240 << "Statistics Chart";
    QTest::newRow("rules") << 250 << "Golf Rules";
}

void HelpViewerTest::topicOpensThePageOfItsScreen() {
    QFETCH(int, topic);
    QFETCH(QString, title);
    GuiFixture f;
    QVERIFY(f.help.showhelp(topic));
    QCOMPARE(f.help.shownTopic(), topic);
    auto* browser = f.help.window()->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
    QVERIFY(browser);
    // On failure the title actually shown is printed.
    QVERIFY2(browser->documentTitle().contains(title), qPrintable(browser->documentTitle()));
    // A page that came out empty would still carry its title.
    QVERIFY(browser->toPlainText().size() > 400);
}

void HelpViewerTest::unknownTopicShowsTheContents() {
    GuiFixture f;
    // showhelp still returns true for a topic no page has, shows the contents page and reports
    // topic 0.
    QVERIFY(f.help.showhelp(9999));
    QCOMPARE(f.help.shownTopic(), 0);
    auto* browser = f.help.window()->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
    QCOMPARE(browser->source().fileName(), QStringLiteral("index.html"));
}

// The rows cover a search with either case, a plural form found on its page and a title whose
// ampersand must be shown as plain text.
void HelpViewerTest::searchFindsThePagesHoldingAWord_data() {
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::newRow("Callaway") << "Callaway"
                              << "formats.html"
                              << "Competition Formats";
    QTest::newRow("lower case") << "callaway"
                                << "formats.html"
                                << "Competition Formats";
    QTest::newRow("differential") << "differentials"
                                  << "handicaps.html"
                                  << "Handicaps";
    QTest::newRow("the season page") << "absence"
                                     << "season.html"
                                     << "Running a Season";
    // The page's title is listed as it reads, not as its markup spells it.
    QTest::newRow("an ampersand in the title") << "Lakeside"
                                               << "course_settings.html"
                                               << "Course Settings: Ratings, Pars & Handicap Holes";
}

void HelpViewerTest::searchFindsThePagesHoldingAWord() {
    QFETCH(QString, words);
    QFETCH(QString, page);
    QFETCH(QString, title);
    // Standard paths are switched to Qt's test locations, so the test does not touch the user's
    // own ones.
    QStandardPaths::setTestModeEnabled(true);
    GuiFixture f;
    // The search box lives in the help window, so the window is first opened at a topic.
    QVERIFY(f.help.showhelp(10));
    QWidget* w = f.help.window();
    auto* box = w->findChild<QLineEdit*>(QStringLiteral("searchBox"));
    auto* results = w->findChild<QListWidget*>(QStringLiteral("searchResults"));
    QVERIFY(box && results);
    box->setText(words);
    QTest::keyClick(box, Qt::Key_Return);
    // The search can take a while, so this polls for up to 20 seconds for a non-empty, visible
    // result list.
    QTRY_VERIFY_WITH_TIMEOUT(results->isVisibleTo(w) && results->count() > 0, 20000);
    QListWidgetItem* hit = nullptr;
    // Results are matched by the page URL stored under Qt::UserRole and not by position, since
    // other pages may also hold the word.
    for (int i = 0; i < results->count() && !hit; ++i)
        if (results->item(i)->data(Qt::UserRole).toUrl().fileName() == page) hit = results->item(i);
    QVERIFY2(hit, qPrintable(page));
    QCOMPARE(hit->text(), title);
    // Choosing a result opens its page.
    auto* browser = w->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
    // The signal is emitted directly, so the page opens without needing the item's on-screen
    // position.
    emit results->itemClicked(hit);
    QCOMPARE(browser->source().fileName(), page);

    // A word no page holds says so instead of leaving the last results up.
    box->setText(QStringLiteral("xylophone"));
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("searchButton")), Qt::LeftButton);
    // A search with no match leaves exactly one disabled item in place of the earlier results.
    QTRY_VERIFY_WITH_TIMEOUT(results->count() == 1 && !(results->item(0)->flags() & Qt::ItemIsEnabled),
                             20000);
}

QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
