#pragma once
// The program's help window ("Main"): opens the help collection built from
// help/ at a numeric topic.

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QHelpEngineCore;
class QHelpSearchEngine;
class QLineEdit;
class QListWidget;
class QTextBrowser;
class QWidget;

namespace teecard {

class Dialogs;

inline constexpr const char* kHelpCollection = "teecard.qhc";
// Where an installed program keeps its help, from its own folder.
inline constexpr const char* kInstalledHelpFolder = "../share/teecard";

// The help collection of the program in `programFolder`: beside it (a build
// or copied folder), else where installing puts it; when neither holds one,
// the one beside it, so that opening the help says it is missing.
QString helpCollectionFile(const QString& programFolder);

class HelpViewer : public QObject {
    Q_OBJECT
public:
    // `collectionFile`: the help collection in the program folder.
    HelpViewer(QString collectionFile, Dialogs& dialogs);
    ~HelpViewer() override;

    // Opens the help window at `topic`. A missing help file is reported by a
    // message and nothing opens; a topic the file does not hold shows the
    // contents page. Returns whether the window shows.
    bool showhelp(int topic);
    // Opens the help window at the start page ("Getting started"); a missing
    // help file opens nothing and says nothing. Returns whether it shows.
    bool showStartPage();
    // Closes the help window and releases the help file.
    void closeAll();

    QWidget* window() const { return m_window; }
    int shownTopic() const { return m_topic; }

    // Searches the whole help text for `words` and lists the pages that hold
    // them in the window's result list; the index is built at the first search.
    void search(const QString& words);

private:
    bool ensureEngine();
    QHelpEngineCore* searchableEngine();
    void runSearch();
    void showResults();

    QString m_collectionFile;
    Dialogs& m_dialogs;
    std::unique_ptr<QHelpEngineCore> m_engine;
    // A copy of the help in the user's cache folder, where the search index
    // can be written even when the program folder is read-only.
    std::unique_ptr<QHelpEngineCore> m_searchCopy;
    std::unique_ptr<QHelpSearchEngine> m_search;
    bool m_indexed = false;
    QString m_pendingSearch;
    QPointer<QWidget> m_window;
    QPointer<QTextBrowser> m_browser;
    QPointer<QLineEdit> m_searchBox;
    QPointer<QListWidget> m_results;
    int m_topic = 0;
};

}  // namespace teecard
