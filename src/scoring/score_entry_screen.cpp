#include "scoring/score_entry_screen.hpp"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>

#include "data/workspace.hpp"
#include "results/report_title.hpp"
#include "ui/dialogs.hpp"
#include "ui/help_viewer.hpp"
#include "ui/text.hpp"

namespace teecard {

namespace {
constexpr int kHelpTopic = 10;
constexpr int kDesignWidth = 10500;  // twips
constexpr int kDesignHeight = 6300;

const TipTable kTips = {
    {1, " Player listing. Click Name to select"},
    {2, " Diplays current competition file. Click open folder icon for new selection"},
    {3, " Displays selected course"},
    {4, " Displays selected player, foursome and handicap."},
    {5, " Enter players hole scores. Press 1{TAB} for a hole-in-one "},
    {6, " May optionally enter only the total score"},
    {7, " Total Fairways hit for the round"},
    {8, " Total Sand Saves for the round"},
    {9, " Total Greens In Regulation for the round"},
    {10, " Total Putts for the round"},
    {11, " Clears the current player's score entry. This does not delete the handicap differential"},
    {12, " Saves the player's score and clears entries for next player"},
    {13, " Select competition sort method and display or print competition results"},
    {14, " Displays competition file selection form"},
    {15, " Edit/add course ratings. Editing may affect net scores on new entries"},
    {16, " Change competition default settings"},
    {17, " Add/edit players, handicaps and groupings  "},
    {18, " Display help screen"},
    {19, " Backup files to selected disk. Save frequently!"},
};
}  // namespace

ScoreEntryScreen::ScoreEntryScreen(AppContext& ctx) : m_ctx(ctx) {
    setObjectName(QStringLiteral("scor"));
    setWindowTitle(QStringLiteral("Score Entry"));
    auto* canvas = new QWidget(this);
    canvas->setObjectName(QStringLiteral("scorCanvas"));
    setCentralWidget(canvas);
    m_screen = new Screen(ctx, this, canvas, QStringLiteral("scor"));

    QFont bold = font();
    bold.setBold(true);

    m_banner = m_screen->place(new QLabel(canvas), 1800, 5160, 6900, 540);
    m_banner->setObjectName(QStringLiteral("SSPanel2"));
    m_banner->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_banner->setAlignment(Qt::AlignCenter);
    QFont bannerFont = bold;
    bannerFont.setPointSizeF(bold.pointSizeF() * 1.25);
    m_banner->setFont(bannerFont);

    m_status = m_screen->place(new QLabel(canvas), 0, 5940, kDesignWidth, 360);
    m_status->setObjectName(QStringLiteral("Panel3D5"));
    m_status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_status->setFont(bold);

    m_screen->setTipLine(m_status);
    m_screen->setTipTable(kTips);
    m_screen->setBackgroundHelp(kHelpTopic);
    m_screen->setF1Help(kHelpTopic);

    buildMenus();
    m_screen->setDesignSize(kDesignWidth, kDesignHeight);
    resize(canvas->width(), canvas->height() + menuBar()->sizeHint().height());
    m_screen->startTips();
}

QAction* ScoreEntryScreen::addEntry(QMenu* menu, const char* objectName, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(objectName));
    // The screens behind these entries are not part of the program yet.
    a->setEnabled(false);
    return a;
}

void ScoreEntryScreen::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* competition = bar->addMenu(QStringLiteral("&Competition"));
    competition->setObjectName(QStringLiteral("mnuCompetition"));
    addEntry(competition, "mnuSelectFile", QStringLiteral("&Select File"));
    addEntry(competition, "mnuClearAll", QStringLiteral("Clear All Scores"));
    addEntry(competition, "mnuSortedScores", QStringLiteral("&Display/Print Sorted Scores"));

    QMenu* players = bar->addMenu(QStringLiteral("&Players"));
    players->setObjectName(QStringLiteral("mnuPlayers"));
    addEntry(players, "mnuAddEdit", QStringLiteral("&Add/Edit Players"));
    addEntry(players, "mnuChart", QStringLiteral("Display &Statistics Chart"));
    addEntry(players, "mnuScoresHcp", QStringLiteral("&Display/Print Scores, Handicaps"));

    QMenu* setup = bar->addMenu(QStringLiteral("&Setup"));
    setup->setObjectName(QStringLiteral("mnuSetup"));
    addEntry(setup, "mnuDefaults", QStringLiteral("&Default Settings"));
    addEntry(setup, "mnuCourses", QStringLiteral("&Course Settings"));
    addEntry(setup, "mnuRules", QStringLiteral("&Golf Rules/Penalties"));
    addEntry(setup, "mnuAbout", QStringLiteral("&About Teecard"));

    QMenu* backup = bar->addMenu(QStringLiteral("&Backup"));
    backup->setObjectName(QStringLiteral("mnuBackup"));
    addEntry(backup, "mnuSave", QStringLiteral("&Save Files"));
    addEntry(backup, "mnuRestore", QStringLiteral("&Restore Files"));

    // "&Help" and "E&xit" are commands of the menu bar itself.
    QAction* help = bar->addAction(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    connect(help, &QAction::triggered, this, [this] { m_ctx.help.showhelp(kHelpTopic); });
    QAction* exit = bar->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &ScoreEntryScreen::askexit);
}

void ScoreEntryScreen::askexit() {
    if (m_ctx.dialogs.ask("Exit Program?")) endex(m_ctx);
}

void ScoreEntryScreen::activate() {
    m_banner->setText(fromCp1252(reptitle(m_ctx.ws.settings)));
}

void ScoreEntryScreen::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) activate();
    QMainWindow::changeEvent(event);
}

void ScoreEntryScreen::closeEvent(QCloseEvent* event) {
    // The close box ends the program without asking.
    if (!m_ctx.ending) endex(m_ctx);
    event->accept();
}

}  // namespace teecard
