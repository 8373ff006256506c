/*
 * The main score entry window. Each control is placed in design pixels converted to twips through
 * the Screen helper, and every user action goes to the ScoreEntry model m_entry. A handler tells
 * the model what happened, then showState copies the model's texts into the boxes and panels, and
 * applyFocus moves the focus where the model asks. Other screens open one window each through
 * QPointer slots, always after cardSettled has dealt with an unsaved card. When one of them hides,
 * the event filter brings this window forward and reloads it through activate.
 */
#include "scoring/score_entry_screen.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>

#include "data/workspace.hpp"
#include "screens/backup_screen.hpp"
#include "screens/competition_file_screen.hpp"
#include "screens/course_editor_screen.hpp"
#include "screens/roster_screen.hpp"
#include "screens/settings_screen.hpp"
#include "ui/box_filter.hpp"
#include "ui/dialogs.hpp"
#include "ui/emblem.hpp"
#include "ui/fonts.hpp"
#include "ui/help_viewer.hpp"
#include "ui/text.hpp"

namespace teecard {

namespace {
constexpr int kHelpTopic = 10;
constexpr int kPlayerHelp = 220;
constexpr int kStatsHelp = 240;

// The design is laid out in pixels of a 96 dpi screen and placed in twips.
constexpr int tw(int px) { return px * kTwipsPerPixel; }
constexpr int kWidth = 776;
constexpr int kHeight = 414;

// Columns of the hole row: the two nines, then TOT and NET.
constexpr int holeX(int i) { return i < 9 ? 8 + i * 36 : 340 + (i - 9) * 36; }
constexpr int kColumn = 32;
constexpr int kTotX = 672;
constexpr int kNetX = 722;
constexpr int kWide = 44;
constexpr int kHeaderY = 244, kLabelY = 268, kBoxY = 292;

const QColor kParColour(0, 128, 0);
const QColor kHcpColour(192, 0, 0);
const QColor kParLabels(0, 192, 0);

// The header caption as the program has always spelled it; the numbers are
// drawn over their columns.
const QString kHeaderCaption = QStringLiteral(
    " 1    2    3    4    5    6    7    8    9     10  11  12  13  14  15  16  17  18    TOT   NET");

// The numbers are the ones setTip and tipText use for each control.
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

// A sunken label in the 8.25 pt sans font with a 4 px indent, used for the information panels, the
// net display, the banner and the status line.
QLabel* panel(QWidget* parent, const char* name, const QString& caption = {}) {
    auto* p = new QLabel(caption, parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p->setFont(sansFont(8.25));
    p->setIndent(4);
    return p;
}

// Comparing first leaves a box that already shows the model's text untouched, so its cursor and
// selection stay where the user put them.
void setTextIfChanged(QLineEdit* box, const std::string& text) {
    QString t = qs(text);
    if (box->text() != t) box->setText(t);
}
}  // namespace

// The order matters: the controls must exist before m_status becomes the tip line, and the tip
// table is set before tips start. The activated connection comes last, after the screen is fully
// built.
ScoreEntryScreen::ScoreEntryScreen(AppContext& ctx) : m_ctx(ctx), m_entry(ctx.ws, ctx.dialogs) {
    setObjectName(QStringLiteral("scor"));
    setWindowTitle(QStringLiteral("Score Entry"));
    setWindowIcon(emblemIcon());
    auto* canvas = new QWidget(this);
    canvas->setObjectName(QStringLiteral("scorCanvas"));
    setCentralWidget(canvas);
    m_screen = new Screen(ctx, this, canvas, QStringLiteral("scor"));
    buildControls(canvas);
    buildMenus();
    m_screen->setTipLine(m_status);
    m_screen->setTipTable(kTips);
    m_screen->setBackgroundHelp(kHelpTopic);
    m_screen->setF1Help(kHelpTopic);
    m_screen->setDesignSize(tw(kWidth), tw(kHeight));
    // The window is the canvas plus the menu bar's height, so the canvas keeps its design size
    // under the menu.
    resize(canvas->width(), canvas->height() + menuBar()->sizeHint().height());
    m_screen->startTips();
    connect(m_screen, &Screen::activated, this, &ScoreEntryScreen::activate);
}

QPushButton* ScoreEntryScreen::pictureButton(QWidget* canvas, const char* name, int left, int tip,
                                             const char* themeIcon, const char* picture) {
    // The top-row buttons are 34 px square at y 6, and callers space them 38 px apart.
    auto* b = m_screen->place(new QPushButton(canvas), tw(left), tw(6), tw(34), tw(34));
    b->setObjectName(QString::fromLatin1(name));
    // The desktop's own icons where its theme has them, ours otherwise.
    QIcon icon = QIcon::fromTheme(QString::fromLatin1(themeIcon));
    if (icon.isNull()) icon = pictureIcon(QString::fromLatin1(picture));
    b->setIcon(icon);
    b->setIconSize(QSize(22, 22));
    // The button shows only a picture, so its tip text also serves as its accessible name.
    b->setAccessibleName(qs(tipText(kTips, tip)));
    m_screen->setTip(b, tip);
    return b;
}

void ScoreEntryScreen::buildControls(QWidget* canvas) {
    Screen& s = *m_screen;

    // Picture buttons along the top. The results screen comes later: its
    // button stays disabled until then.
    connect(pictureButton(canvas, "cmd5", 8, 14, "document-open", "folder"), &QPushButton::clicked, this,
            &ScoreEntryScreen::selectFile);
    pictureButton(canvas, "cmd4", 46, 13, "x-office-spreadsheet", "results")->setEnabled(false);
    connect(pictureButton(canvas, "cmd8", 84, 17, "system-users", "players"), &QPushButton::clicked, this,
            &ScoreEntryScreen::roster);
    connect(pictureButton(canvas, "cmd6", 122, 15, "flag", "course"), &QPushButton::clicked, this,
            &ScoreEntryScreen::courseSettings);
    connect(pictureButton(canvas, "cmd7", 160, 16, "preferences-system", "settings"), &QPushButton::clicked,
            this, &ScoreEntryScreen::defaultSettings);
    QPushButton* help = pictureButton(canvas, "cmd9", 198, 18, "help-browser", "help");
    connect(help, &QPushButton::clicked, this, [this] { m_ctx.help.showhelp(kHelpTopic); });
    connect(pictureButton(canvas, "cmd10", 236, 19, "document-save", "backup"), &QPushButton::clicked, this,
            [this] { backupFiles(BackupMode::Backup); });

    // The player list, in a fixed-pitch font: each entry ends, far to the
    // right, with its record number.
    m_list = s.place(new QListWidget(canvas), tw(8), tw(48), tw(300), tw(186));
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setFont(fixedFont(9, true));
    // Sorting orders the entries by their shown text; with no horizontal scroll bar and no
    // eliding, long entries are cut at the list's edge.
    m_list->setSortingEnabled(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setTextElideMode(Qt::ElideNone);
    // Every selection change, even one made by code, reaches playerClicked, which is why refills
    // set m_filling.
    connect(m_list, &QListWidget::itemSelectionChanged, this, &ScoreEntryScreen::playerClicked);
    s.setTip(m_list, 1);
    s.setHelpTopic(m_list, kPlayerHelp);

    // Information panels.
    m_panels[0] = s.place(panel(canvas, "SSPanel1_0", QStringLiteral("File")), tw(318), tw(48), tw(64), tw(24));
    m_panels[1] = s.place(panel(canvas, "SSPanel1_1", QStringLiteral("Course")), tw(318), tw(76), tw(64), tw(24));
    m_panels[2] = s.place(panel(canvas, "SSPanel1_2"), tw(386), tw(48), tw(380), tw(24));
    m_panels[3] = s.place(panel(canvas, "SSPanel1_3"), tw(386), tw(76), tw(380), tw(24));
    m_panels[4] = s.place(panel(canvas, "SSPanel1_4"), tw(318), tw(110), tw(448), tw(24));
    auto* groupCaption = s.place(new QLabel(QStringLiteral("Group"), canvas), tw(318), tw(138), tw(50), tw(24));
    groupCaption->setObjectName(QStringLiteral("lblGroup"));
    m_panels[5] = s.place(panel(canvas, "SSPanel1_5"), tw(370), tw(138), tw(60), tw(24));
    auto* hcpCaption = s.place(new QLabel(QStringLiteral("Handicap"), canvas), tw(446), tw(138), tw(74), tw(24));
    hcpCaption->setObjectName(QStringLiteral("lblHandicap"));
    m_panels[6] = s.place(panel(canvas, "SSPanel1_6"), tw(522), tw(138), tw(60), tw(24));
    for (QLabel* caption : {groupCaption, hcpCaption}) {
        caption->setFont(sansFont(8.25));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setIndent(6);
    }
    for (int k = 0; k < 7; ++k) {
        // Panels 0 and 2 (the File caption and the file name) share tip 2, panels 1 and 3 share
        // tip 3, and panels 4 to 6 share tip 4.
        s.setTip(m_panels[k], k == 0 || k == 2 ? 2 : k == 1 || k == 3 ? 3 : 4);
        s.setHelpTopic(m_panels[k], kPlayerHelp);
    }

    // Round statistics, each box in its own frame.
    const char* statCaptions[4] = {"FH", "SS", "GR", "PT"};
    for (int k = 0; k < 4; ++k) {
        // The four frames sit at x 318, 430, 542 and 654, each 108 wide.
        auto* frame = s.place(new QFrame(canvas), tw(318 + k * 112), tw(172), tw(108), tw(56));
        frame->setObjectName(QStringLiteral("Frame1_%1").arg(k));
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        auto* caption = s.place(new QLabel(QString::fromLatin1(statCaptions[k]), frame), tw(6), tw(4), tw(96), tw(18));
        caption->setObjectName(QStringLiteral("Label4_%1").arg(k));
        caption->setFont(sansFont(8.25));
        caption->setAlignment(Qt::AlignCenter);
        auto* box = s.place(new QLineEdit(frame), tw(30), tw(24), tw(48), tw(26));
        box->setObjectName(QStringLiteral("text4_%1").arg(k));
        box->setFont(sansFont(9.75));
        box->setAlignment(Qt::AlignCenter);
        box->setMaxLength(3);
        installKeyFilter(box, KeyFilterMode::Digits, m_ctx.dialogs);
        // textEdited fires only on the user's edits, never on setText from showState, so
        // refreshing the boxes does not feed the model again.
        connect(box, &QLineEdit::textEdited, this, [this, k](const QString& t) { m_entry.statChanged(k, ss(t)); });
        s.setTip(box, 7 + k);
        s.setHelpTopic(box, kStatsHelp);
        m_statFrames[k] = frame;
        m_stats[k] = box;
    }

    // Header row: the hole numbers over their columns.
    auto* header = s.place(new QFrame(canvas), tw(8), tw(kHeaderY), tw(758), tw(22));
    header->setObjectName(QStringLiteral("Panel3D4"));
    header->setFrameStyle(QFrame::Panel | QFrame::Raised);
    header->setAccessibleName(kHeaderCaption);
    auto headerLabel = [&](const QString& text, int x, int width, int index) {
        // The labels are children of the header frame, which starts at x 8, so their columns shift
        // left by 8.
        auto* l = s.place(new QLabel(text, header), tw(x - 8), tw(2), tw(width), tw(18));
        l->setObjectName(QStringLiteral("hdr_%1").arg(index));
        l->setFont(sansFont(8.25));
        l->setAlignment(Qt::AlignCenter);
    };
    for (int i = 0; i < 18; ++i) headerLabel(QString::number(i + 1), holeX(i), kColumn, i);
    headerLabel(QStringLiteral("TOT"), kTotX, kWide, 18);
    headerLabel(QStringLiteral("NET"), kNetX, kWide, 19);

    // Pars or ratings, then the score row.
    for (int i = 0; i <= 18; ++i) {
        int x = i < 18 ? holeX(i) : kTotX;
        int w = i < 18 ? kColumn : kWide;
        auto* l = s.place(new QLabel(canvas), tw(x), tw(kLabelY), tw(w), tw(22));
        l->setObjectName(QStringLiteral("Label3_%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        m_labels[i] = l;
    }
    m_toggle = s.place(new QPushButton(QStringLiteral("Par"), canvas), tw(kNetX), tw(kLabelY), tw(kWide), tw(22));
    m_toggle->setObjectName(QStringLiteral("pan4"));
    m_toggle->setFlat(true);
    m_toggle->setFont(sansFont(8.25));
    // The toggle never takes the focus, so clicking it leaves the score box being typed focused,
    // and no leaving of that box is reported.
    m_toggle->setFocusPolicy(Qt::NoFocus);
    connect(m_toggle, &QPushButton::clicked, this, &ScoreEntryScreen::toggleClicked);

    for (int i = 0; i < 18; ++i) {
        auto* box = s.place(new QLineEdit(canvas), tw(holeX(i)), tw(kBoxY), tw(kColumn), tw(28));
        box->setObjectName(QStringLiteral("text2_%1").arg(i));
        box->setFont(sansFont(9.75));
        box->setAlignment(Qt::AlignCenter);
        box->setMaxLength(2);
        box->setFrame(false);
        installKeyFilter(box, KeyFilterMode::Digits, m_ctx.dialogs);
        // The filter catches this box's focus-out, which tells the model the box was left.
        box->installEventFilter(this);
        // After each keystroke the model may ask for the focus to move, which holeEdited carries
        // out.
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString& t) { holeEdited(i, t); });
        s.setTip(box, 5);
        m_holes[i] = box;
    }
    m_total = s.place(new QLineEdit(canvas), tw(kTotX), tw(kBoxY), tw(kWide), tw(28));
    m_total->setObjectName(QStringLiteral("text3"));
    m_total->setFont(sansFont(9.75, true));
    m_total->setAlignment(Qt::AlignCenter);
    m_total->setMaxLength(3);
    installKeyFilter(m_total, KeyFilterMode::Digits, m_ctx.dialogs);
    m_total->installEventFilter(this);
    // Total edits go straight to the model; any focus the model asks for is applied at the next
    // showState.
    connect(m_total, &QLineEdit::textEdited, this, [this](const QString& t) { m_entry.totalChanged(ss(t)); });
    s.setTip(m_total, 6);
    m_netDisplay = s.place(panel(canvas, "NetDisplay"), tw(kNetX), tw(kBoxY), tw(kWide), tw(28));
    m_netDisplay->setFont(sansFont(9.75, true));
    m_netDisplay->setAlignment(Qt::AlignCenter);
    // The panel helper's 4 px indent would push the centred number off centre.
    m_netDisplay->setIndent(0);

    // Bottom: the emblem, the banner and the two commands.
    auto* picture = s.place(new QLabel(canvas), tw(8), tw(336), tw(48), tw(48));
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setPixmap(emblemPixmap(44));
    picture->setAlignment(Qt::AlignCenter);

    m_banner = s.place(panel(canvas, "SSPanel2"), tw(64), tw(340), tw(480), tw(40));
    m_banner->setFont(sansFont(12, true));
    m_banner->setAlignment(Qt::AlignCenter);

    m_clear = s.place(new QPushButton(QStringLiteral("&Clear "), canvas), tw(560), tw(344), tw(98), tw(32));
    m_clear->setObjectName(QStringLiteral("cmd2"));
    // Alt+C belongs to the "&Competition" menu; the button keeps its caption.
    m_clear->setShortcut(QKeySequence());
    connect(m_clear, &QPushButton::clicked, this, &ScoreEntryScreen::clearClicked);
    s.setTip(m_clear, 11);
    m_save = s.place(new QPushButton(QStringLiteral("Sa&ve"), canvas), tw(668), tw(344), tw(98), tw(32));
    m_save->setObjectName(QStringLiteral("cmd3"));
    connect(m_save, &QPushButton::clicked, this, &ScoreEntryScreen::saveClicked);
    s.setTip(m_save, 12);
    for (QPushButton* b : {m_clear, m_save}) b->setFont(sansFont(8.25));

    // The status line runs across the full design width at the bottom, from y 392 to 414.
    m_status = s.place(panel(canvas, "Panel3D5"), 0, tw(392), tw(kWidth), tw(22));

    // Tab order: list, holes, total, statistics, Save, Clear.
    QWidget* previous = m_list;
    for (QWidget* w : m_holes) {
        setTabOrder(previous, w);
        previous = w;
    }
    setTabOrder(previous, m_total);
    previous = m_total;
    for (QWidget* w : m_stats) {
        setTabOrder(previous, w);
        previous = w;
    }
    setTabOrder(previous, m_save);
    setTabOrder(m_save, m_clear);
}

QAction* ScoreEntryScreen::addEntry(QMenu* menu, const char* objectName, const QString& caption,
                                    void (ScoreEntryScreen::*command)()) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(objectName));
    // Without a command the entry is disabled; a caller that connects the action itself must
    // enable it again.
    if (command)
        connect(a, &QAction::triggered, this, command);
    else
        a->setEnabled(false);  // its screen is not part of the program yet
    return a;
}

void ScoreEntryScreen::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* competition = bar->addMenu(QStringLiteral("&Competition"));
    competition->setObjectName(QStringLiteral("mnuCompetition"));
    addEntry(competition, "mnuSelectFile", QStringLiteral("&Select File"), &ScoreEntryScreen::selectFile);
    addEntry(competition, "mnuClearAll", QStringLiteral("Clear All Scores"));
    addEntry(competition, "mnuSortedScores", QStringLiteral("&Display/Print Sorted Scores"));

    QMenu* players = bar->addMenu(QStringLiteral("&Players"));
    players->setObjectName(QStringLiteral("mnuPlayers"));
    addEntry(players, "mnuAddEdit", QStringLiteral("&Add/Edit Players"), &ScoreEntryScreen::roster);
    addEntry(players, "mnuChart", QStringLiteral("Display &Statistics Chart"));
    addEntry(players, "mnuScoresHcp", QStringLiteral("&Display/Print Scores, Handicaps"));

    QMenu* setup = bar->addMenu(QStringLiteral("&Setup"));
    setup->setObjectName(QStringLiteral("mnuSetup"));
    addEntry(setup, "mnuDefaults", QStringLiteral("&Default Settings"), &ScoreEntryScreen::defaultSettings);
    addEntry(setup, "mnuCourses", QStringLiteral("&Course Settings"), &ScoreEntryScreen::courseSettings);
    addEntry(setup, "mnuRules", QStringLiteral("&Golf Rules/Penalties"));
    addEntry(setup, "mnuAbout", QStringLiteral("&About Teecard"));

    QMenu* backup = bar->addMenu(QStringLiteral("&Backup"));
    backup->setObjectName(QStringLiteral("mnuBackup"));
    connect(addEntry(backup, "mnuSave", QStringLiteral("&Save Files")), &QAction::triggered, this,
            [this] { backupFiles(BackupMode::Backup); });
    connect(addEntry(backup, "mnuRestore", QStringLiteral("&Restore Files")), &QAction::triggered, this,
            [this] { backupFiles(BackupMode::Restore); });
    // The backup entries were made without a member command, so they start disabled; they are
    // connected above and enabled here.
    for (QAction* a : backup->actions()) a->setEnabled(true);

    // "&Help" and "E&xit" are commands of the menu bar itself.
    QAction* help = bar->addAction(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    connect(help, &QAction::triggered, this, [this] { m_ctx.help.showhelp(kHelpTopic); });
    QAction* exit = bar->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &ScoreEntryScreen::askexit);
}

// The slot becomes null once its window is deleted, and WA_DeleteOnClose deletes it on closing, so
// the next call builds a fresh window.
template <class S, class... Args> S* ScoreEntryScreen::openScreen(QPointer<S>& slot, Args&&... args) {
    // One window of each screen: a second command brings the open one forward.
    if (!slot) {
        slot = new S(m_ctx, std::forward<Args>(args)...);
        slot->setAttribute(Qt::WA_DeleteOnClose);
        // Closing a screen brings the main window forward, which reloads it
        // (a desktop without a window manager would not activate it).
        slot->installEventFilter(this);
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

void ScoreEntryScreen::selectFile() {
    // A competition file needs a course, so without one the file screen does not open at all.
    if (m_ctx.ws.coursecount() <= 0) {
        m_ctx.dialogs.warn("Enter Course Rating First");
        return;
    }
    if (!cardSettled()) return;
    // This must be read before openScreen fills the slot. Only a newly made window gets the
    // destroyed connection, so repeated commands do not stack connections.
    const bool opening = !m_tfil;
    CompetitionFileScreen* tfil = openScreen(m_tfil);
    // The course editor goes when the file screen goes.
    if (opening)
        connect(tfil, &QObject::destroyed, this, [this] {
            if (m_tcrs) m_tcrs->close();
        });
}

void ScoreEntryScreen::roster() {
    if (!m_ctx.ws.competitionLoaded()) {
        m_ctx.dialogs.warn("Load a Competition File First!");
        return;
    }
    if (!cardSettled()) return;
    // busy(true) and busy(false) bracket the making of the screen.
    m_ctx.dialogs.busy(true);
    openScreen(m_jadd);
    m_ctx.dialogs.busy(false);
}

void ScoreEntryScreen::defaultSettings() {
    if (cardSettled()) openScreen(m_dflt);
}

void ScoreEntryScreen::courseSettings() {
    if (!cardSettled()) return;
    m_ctx.dialogs.busy(true);
    openScreen(m_tcrs);
    m_ctx.dialogs.busy(false);
}

void ScoreEntryScreen::backupFiles(BackupMode mode) {
    if (!cardSettled()) return;
    // The screen takes its mode when it opens.
    if (m_bkup && m_backupMode != mode) {
        m_bkup->close();
        delete m_bkup.data();
    }
    m_backupMode = mode;
    openScreen(m_bkup, mode);
}

// Answers at once when the card has nothing unsaved. Otherwise the model's leaveForScreen decides,
// and the screen opens only when the card is settled, with no player left picked.
bool ScoreEntryScreen::cardSettled() {
    if (!m_entry.unsaved) return true;
    // A menu leaves the focus in the box being typed; it counts as left, as
    // it would be on the way to "Sa&ve".
    QWidget* focused = QApplication::focusWidget();
    // The focused box is reported as left before leaveForScreen, so the model judges the value the
    // user typed.
    if (focused == m_total) m_entry.totalLeft();
    for (int i = 0; i < 18; ++i)
        if (focused == m_holes[i]) m_entry.holeLeft(i);
    const bool settled = m_entry.leaveForScreen();
    if (settled) deselectPlayer();
    showState();
    return settled;
}

void ScoreEntryScreen::askexit() {
    // endex runs only when the user confirms.
    if (m_ctx.dialogs.ask("Exit Program?")) endex(m_ctx);
}

void ScoreEntryScreen::activate() {
    std::vector<ListEntry> entries = m_entry.activate();
    // m_filling keeps clear() and the new items from reaching playerClicked while the list
    // refills.
    m_filling = true;
    m_list->clear();
    for (const auto& e : entries) {
        // The list shows the name alone, so a wide window does not show the
        // numbers at its edge; the item keeps its record.
        auto* item = new QListWidgetItem(qs(rtrimBlanks(e.text.substr(0, e.text.size() - 5))));
        // The record number stays on the item, and playerClicked reads it back from there.
        item->setData(Qt::UserRole, e.record);
        m_list->addItem(item);
    }
    m_filling = false;
    showState();
}

void ScoreEntryScreen::deselectPlayer() {
    m_filling = true;
    m_list->clearSelection();
    // Clearing the current item as well as the selection lets a click on the same entry pick it
    // again.
    m_list->setCurrentItem(nullptr);
    m_filling = false;
}

void ScoreEntryScreen::playerClicked() {
    if (m_filling) return;
    QList<QListWidgetItem*> selected = m_list->selectedItems();
    int record =
        selected.isEmpty() ? 0 : selected.first()->data(Qt::UserRole).toInt();
    m_entry.selectPlayer(record);
    showState();
}

void ScoreEntryScreen::holeEdited(int i, const QString& text) {
    m_entry.holeChanged(i, ss(text));
    applyFocus();
}

void ScoreEntryScreen::saveClicked() {
    // The box being left still counts, as when the focus moves to Save.
    if (ScoreEntry::SaveResult r = m_entry.save(); r == ScoreEntry::SaveResult::Saved) deselectPlayer();
    showState();
}

void ScoreEntryScreen::clearClicked() {
    m_entry.clear();
    showState();
}

void ScoreEntryScreen::toggleClicked() {
    m_entry.toggle();
    showState();
}

void ScoreEntryScreen::showState() {
    const ScoreEntry& e = m_entry;
    // Boxes the user types into are set only when their text changes; display-only panels take the
    // text outright.
    for (int i = 0; i < 18; ++i) setTextIfChanged(m_holes[i], e.holes[i]);
    setTextIfChanged(m_total, e.total);
    for (int k = 0; k < 4; ++k) {
        setTextIfChanged(m_stats[k], e.stats[k]);
        m_statFrames[k]->setVisible(e.statsVisible);
    }
    m_netDisplay->setText(qs(e.netDisplay));
    m_panels[2]->setText(qs(e.fileName));
    m_panels[3]->setText(qs(e.courseName));
    m_panels[4]->setText(qs(e.playerName));
    m_panels[5]->setText(qs(e.group));
    m_panels[6]->setText(qs(e.courseHandicap));
    m_banner->setText(qs(e.banner));

    // Pars in green, ratings in dark red.
    QColor back = e.showHcp ? kHcpColour : kParLabels;
    // Ratings show in 10 pt and pars in 9.75 pt.
    QFont labelFont = sansFont(e.showHcp ? 10 : 9.75);
    for (int i = 0; i <= 18; ++i) {
        QLabel* l = m_labels[i];
        QPalette p = l->palette();
        p.setColor(QPalette::Window, back);
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
        l->setFont(labelFont);
        l->setText(qs(e.labels[i]));
    }
    m_toggle->setText(e.showHcp ? QStringLiteral("Hcp") : QStringLiteral("Par"));
    QPalette tp = m_toggle->palette();
    // The toggle's caption uses a darker green than the par labels' background; for ratings it
    // uses the same dark red.
    tp.setColor(QPalette::ButtonText, e.showHcp ? kHcpColour : kParColour);
    m_toggle->setPalette(tp);
    applyFocus();
}

void ScoreEntryScreen::applyFocus() {
    // takeFocus hands over the model's pending request. Values 0 to 17 are hole boxes, then the
    // total box and the Save button, and any other value means the list.
    int f = m_entry.takeFocus();
    if (f == ScoreEntry::kNoFocus) return;
    QWidget* target = f < 18                          ? static_cast<QWidget*>(m_holes[f])
                      : f == ScoreEntry::kTotalBox    ? static_cast<QWidget*>(m_total)
                      : f == ScoreEntry::kSaveButton  ? static_cast<QWidget*>(m_save)
                                                      : static_cast<QWidget*>(m_list);
    target->setFocus(Qt::OtherFocusReason);
}

bool ScoreEntryScreen::eventFilter(QObject* watched, QEvent* event) {
    // Only a hide the program caused (not a spontaneous one from the window system, such as
    // minimizing) of another top-level window counts, and none while the program is ending.
    if (event->type() == QEvent::Hide && !event->spontaneous() && watched != this && !m_ctx.ending) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->isWindow()) {
            raise();
            activateWindow();
            activate();
        }
    }
    if (event->type() == QEvent::FocusOut) {
        // Leaving a box for another window or a menu is not leaving it.
        auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Any other reason, such as Tab or a click in another box, counts as leaving, and the
        // model settles the box before the state is shown again.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == m_total) {
                m_entry.totalLeft();
                showState();
            } else {
                for (int i = 0; i < 18; ++i)
                    if (watched == m_holes[i]) {
                        m_entry.holeLeft(i);
                        showState();
                    }
            }
        }
    }
    // This filter never consumes an event; every event goes on to the base class.
    return QMainWindow::eventFilter(watched, event);
}

void ScoreEntryScreen::closeEvent(QCloseEvent* event) {
    // The close box ends the program without asking.
    if (!m_ctx.ending) endex(m_ctx);
    event->accept();
}

}  // namespace teecard
