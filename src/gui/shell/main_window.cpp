/*
 * Builds the main window: a menu bar and a row of picture buttons over the score-entry panel, each
 * wired by object name to one row of a static table of screen commands. Triggering an entry or
 * button calls `run`, which checks the row's guard against the card the panel shows, asks the
 * panel to settle an unsaved card, then makes a new window or brings forward the one already open
 * for that row. `m_open` keys open windows by the screen's object name. When a screen is left, the
 * main window comes forward and `activate` reloads the panel and re-enables two menu entries from
 * the workspace's current state.
 */
#include "gui/shell/main_window.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QPushButton>

#include "core/data/conv.hpp"
#include "core/data/workspace.hpp"
#include "core/models/clear_update.hpp"
#include "core/models/dialogs.hpp"
#include "gui/results/report_printer.hpp"
#include "gui/results/selection_screen.hpp"
#include "gui/screens/about_screen.hpp"
#include "gui/screens/backup_screen.hpp"
#include "gui/screens/chart_screen.hpp"
#include "gui/screens/clear_update_screen.hpp"
#include "gui/screens/competition_file_screen.hpp"
#include "gui/screens/course_editor_screen.hpp"
#include "gui/screens/roster_screen.hpp"
#include "gui/screens/rules_screen.hpp"
#include "gui/screens/scores_editor_screen.hpp"
#include "gui/screens/settings_screen.hpp"
#include "gui/widgets/emblem.hpp"
#include "gui/widgets/help_viewer.hpp"
#include "gui/widgets/text.hpp"

namespace teecard {

namespace {
// One help topic serves the Help picture button, the Help menu entry and the window's background
// help.
constexpr int kHelpTopic = 10;
// Design size of the whole window, converted with twips before it goes to the Screen.
constexpr int kWidth = 776;
constexpr int kHeight = 414;

// Tips 13 to 19 belong to this window; the panel's own table holds 1 to 12, and both are added to
// the same Screen, so the numbers must not overlap.
const TipTable kTips = {
    {13, " Select competition sort method and display or print competition results"},
    {14, " Displays competition file selection form"},
    {15, " Edit/add course ratings. Editing may affect net scores on new entries"},
    {16, " Change competition default settings"},
    {17, " Add/edit players, handicaps and groupings  "},
    {18, " Display help screen"},
    {19, " Backup files to selected disk. Save frequently!"},
};

// Returns a factory that captures the extra arguments by value, so each call makes a fresh screen
// with the same arguments; make<BackupScreen>(BackupMode::Restore), for example, always yields a
// screen made in restore mode.
template <class S, class... Args> std::function<ScreenWindow*(AppContext&)> make(Args... args) {
    return [=](AppContext& ctx) -> ScreenWindow* { return new S(ctx, args...); };
}

// What a screen needs before it opens: nullptr, or the message that says so.
const char* needsCourses(AppContext& ctx, const ScoreEntry&) {
    // A course count of zero or less keeps the competition file screen from opening.
    return ctx.ws.coursecount() <= 0 ? "Enter Course Rating First" : nullptr;
}
const char* needsCompetition(AppContext& ctx, const ScoreEntry&) {
    return ctx.ws.competitionLoaded() ? nullptr : "Load a Competition File First!";
}
// An empty text beeps: a loaded file without records has nothing to show.
const char* needsPlayers(AppContext& ctx, const ScoreEntry& card) {
    // The competition is checked first, so an unloaded file gets its warning rather than the beep
    // given for an empty one.
    if (const char* needed = needsCompetition(ctx, card)) return needed;
    return ctx.ws.playercount() > 0 ? nullptr : "";
}
// The history editor works out indexes: only while handicaps are calculated.
const char* needsHandicaps(AppContext& ctx, const ScoreEntry& card) {
    // Any setting other than 'Y' beeps before the competition and players are checked at all.
    if (ctx.ws.settings().CalcHandicaps != 'Y') return "";
    return needsPlayers(ctx, card);
}
// The player whose card is shown; a name panel of blanks shows none.
const char* needsShownPlayer(AppContext& ctx, const ScoreEntry& card) {
    // A name that, once trimmed, does not compare greater than a single blank asks for a player; a
    // shown player while the workspace holds no player records beeps.
    if (!(trimBlanks(card.playerName) > " ")) return "Select a Player";
    return ctx.ws.playercount() > 0 ? nullptr : "";
}
}  // namespace

const std::vector<ScreenCommand>& screenCommands() {
    // Built once on first call and never changed afterwards: `bindCommand` and `m_open` keep
    // pointers to its rows. The two backup rows make the same screen class in different modes.
    static const std::vector<ScreenCommand> commands = {
        {"mnuSelectFile", "cmd5", needsCourses, false, make<CompetitionFileScreen>()},
        {"mnuClearAll", nullptr, needsCompetition, false, make<ClearUpdateScreen>()},
        {"mnuSortedScores", "cmd4", needsPlayers, false, make<SelectionScreen>()},
        {"mnuAddEdit", "cmd8", needsCompetition, true, make<RosterScreen>()},
        {"mnuChart", nullptr, needsShownPlayer, false, make<ChartScreen>()},
        {"mnuScoresHcp", nullptr, needsHandicaps, false,
         make<ScoresEditorScreen>(ScoresEditorScreen::Printer(printReport))},
        {"mnuDefaults", "cmd7", nullptr, false, make<SettingsScreen>()},
        {"mnuCourses", "cmd6", nullptr, true, make<CourseEditorScreen>()},
        {"mnuRules", nullptr, nullptr, false, make<RulesScreen>()},
        {"mnuSave", "cmd10", nullptr, false, make<BackupScreen>(BackupMode::Backup)},
        {"mnuRestore", nullptr, nullptr, false, make<BackupScreen>(BackupMode::Restore)},
        {"mnuAbout", nullptr, nullptr, false, make<AboutScreen>()},
    };
    return commands;
}

namespace {
// Linear search of the menu-entry column, or of the button column when `button` is set; the first
// row whose name matches wins, and a control with no row gets nullptr.
const ScreenCommand* commandOf(const char* control, bool button) {
    for (const ScreenCommand& c : screenCommands())
        if (const char* name = button ? c.button : c.action; name && qstrcmp(name, control) == 0) return &c;
    return nullptr;
}
}  // namespace

template <class Control, class Signal>
void MainWindow::bindCommand(Control* control, Signal signal, const ScreenCommand* command) {
    // The lambda keeps the row pointer, which stays valid because the table is a function-local
    // static.
    if (command)
        connect(control, signal, this, [this, command] { run(*command); });
    else
        control->setEnabled(false);  // its screen is not part of the program yet
}

// The panel is created in the initialiser, so `screen()` is usable from the first line of the
// body.
MainWindow::MainWindow(AppContext& ctx) : m_ctx(ctx), m_panel(new ScoreEntryPanel(ctx, this)) {
    setObjectName(QStringLiteral("scor"));
    setWindowTitle(QStringLiteral("Score Entry"));
    setWindowIcon(emblemIcon());
    setCentralWidget(m_panel);
    // The picture buttons are placed on the panel through its Screen before the panel builds its
    // own controls.
    buildPictureButtons();
    m_panel->buildControls();
    buildMenus();
    Screen& s = screen();
    s.addTips(kTips);
    s.setBackgroundHelp(kHelpTopic);
    s.setDesignSize(twips(kWidth), twips(kHeight));
    // The height adds the menu bar's size hint to the panel's, so the menus must already exist at
    // this point.
    resize(m_panel->width(), m_panel->height() + menuBar()->sizeHint().height());
    // Tips start only after this window's table and the panel's table have both been added.
    s.startTips();
    connect(&s, &Screen::activated, this, &MainWindow::activate);
}

QPushButton* MainWindow::pictureButton(const char* name, int left, int tip, const char* themeIcon,
                                       const char* picture, bool command) {
    // Each button is 34 by 34 at y 6; callers step `left` by 38, from 8 to 236.
    auto* b = screen().put(new QPushButton(m_panel), QString::fromLatin1(name), {left, 6, 34, 34});
    // The desktop's own icons where its theme has them, ours otherwise.
    QIcon icon = QIcon::fromTheme(QString::fromLatin1(themeIcon));
    if (icon.isNull()) icon = pictureIcon(QString::fromLatin1(picture));
    b->setIcon(icon);
    b->setIconSize(QSize(22, 22));
    // The button's accessible name is the text of its tip.
    b->setAccessibleName(qs(tipText(kTips, tip)));
    screen().setTip(b, tip);
    // A button built with `command` false is left for the caller to connect.
    if (!command) return b;
    bindCommand(b, &QPushButton::clicked, commandOf(name, true));
    return b;
}

void MainWindow::buildPictureButtons() {
    pictureButton("cmd5", 8, 14, "document-open", "folder");
    pictureButton("cmd4", 46, 13, "x-office-spreadsheet", "results");
    pictureButton("cmd8", 84, 17, "system-users", "players");
    pictureButton("cmd6", 122, 15, "flag", "course");
    pictureButton("cmd7", 160, 16, "preferences-system", "settings");
    // Help has no row in the table; it opens the help viewer directly on this window's topic.
    QPushButton* help = pictureButton("cmd9", 198, 18, "help-browser", "help", false);
    connect(help, &QPushButton::clicked, this, [this] { m_ctx.help.showhelp(kHelpTopic); });
    pictureButton("cmd10", 236, 19, "document-save", "backup");
}

QAction* MainWindow::addEntry(QMenu* menu, const char* objectName, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(objectName));
    bindCommand(a, &QAction::triggered, commandOf(objectName, false));
    return a;
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* competition = bar->addMenu(QStringLiteral("&Competition"));
    competition->setObjectName(QStringLiteral("mnuCompetition"));
    addEntry(competition, "mnuSelectFile", QStringLiteral("&Select File"));
    addEntry(competition, "mnuClearAll", QStringLiteral("Clear All Scores"));
    // "Undo Last Close" has no row either; it starts disabled and is re-enabled when the menu
    // opens and in `activate`.
    QAction* undo = competition->addAction(QStringLiteral("Undo Last Close"));
    undo->setObjectName(QStringLiteral("mnuUndoClose"));
    undo->setEnabled(false);
    connect(undo, &QAction::triggered, this, &MainWindow::undoLastClose);
    // Greyed while the open file has no close to undo.
    connect(competition, &QMenu::aboutToShow, this,
            [this, undo] { undo->setEnabled(m_ctx.ws.competitionLoaded() && closeToUndo(m_ctx.ws)); });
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
    connect(exit, &QAction::triggered, this, &MainWindow::askexit);
}

// A guard's answer decides first: nullptr goes on, empty text beeps, any other text is shown as a
// warning; in both refusal cases nothing opens and the card is not touched.
void MainWindow::run(const ScreenCommand& command) {
    if (command.guard)
        if (const char* needed = command.guard(m_ctx, m_panel->entry())) {
            if (*needed)
                m_ctx.dialogs.warn(needed);
            else
                m_ctx.dialogs.beep();
            return;
        }
    // An unsaved card the panel cannot settle stops the command with no message of its own here.
    if (!m_panel->cardSettled()) return;
    if (command.busy) m_ctx.dialogs.busy(true);
    ScreenWindow* screen = nullptr;
    // A QPointer turns null once its window is destroyed, so a screen closed earlier (deleted on
    // close) is made again rather than reused.
    for (const OpenScreen& open : std::as_const(m_open))
        if (open.window && open.command == &command) screen = open.window;
    if (!screen) {
        // A screen opened by another command (Save and Restore share one)
        // goes: it took that command's mode when it was made.
        screen = command.make(m_ctx);
        // Slots are keyed by object name, so two rows making the same kind of screen share one
        // slot: opening Restore while the Backup window is open closes and deletes that window,
        // because it keeps the mode it was made with.
        OpenScreen& slot = m_open[screen->objectName()];
        if (slot.window) {
            slot.window->close();
            delete slot.window.data();
        }
        slot = {screen, &command};
        // Closing the screen deletes it, which is what nulls its QPointer in `m_open`.
        screen->setAttribute(Qt::WA_DeleteOnClose);
        // Closing a screen brings the main window forward, which reloads it
        // (a desktop without a window manager would not activate it).
        connect(screen, &ScreenWindow::left, this, &MainWindow::screenLeft);
    }
    // A reused window is also shown, raised and activated, so a second command brings it to the
    // front.
    screen->show();
    screen->raise();
    screen->activateWindow();
    // The hourglass is cleared only after the window is shown.
    if (command.busy) m_ctx.dialogs.busy(false);
}

void MainWindow::activate() {
    // The panel reloads first, so the handicap setting it reads is current when the history
    // editor's entry follows it.
    m_panel->activate();
    // The history editor follows the handicap setting as it stands now.
    if (auto* scores = findChild<QAction*>(QStringLiteral("mnuScoresHcp")))
        scores->setEnabled(entry().scoresEditorAllowed);
    if (auto* undo = findChild<QAction*>(QStringLiteral("mnuUndoClose")))
        undo->setEnabled(m_ctx.ws.competitionLoaded() && closeToUndo(m_ctx.ws));
}

void MainWindow::undoLastClose() {
    // The state is checked again here rather than trusting the entry's enabled state; nothing to
    // undo beeps.
    if (!m_ctx.ws.competitionLoaded() || !closeToUndo(m_ctx.ws)) {
        m_ctx.dialogs.beep();
        return;
    }
    // An unsaved card that cannot be settled stops the undo before any question is asked.
    if (!m_panel->cardSettled()) return;
    const Done<bool> done = teecard::undoClose(m_ctx.ws, m_ctx.dialogs);
    // Failures are reported, then `activate` reloads the panel and menu states whatever the undo
    // returned.
    m_ctx.dialogs.failure(done.failures);
    activate();
}

void MainWindow::screenLeft() {
    // Raising and activating comes first, then `activate` reloads what the left screen may have
    // changed.
    raise();
    activateWindow();
    activate();
}

void MainWindow::askexit() {
    // An unsaved card that cannot be settled keeps the program running without asking.
    if (!m_panel->cardSettled()) return;
    if (m_ctx.dialogs.ask("Exit Program?")) endex(m_ctx);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The close box ends the program without asking.
    if (!m_ctx.ending) endex(m_ctx);
    event->accept();
}

}  // namespace teecard
