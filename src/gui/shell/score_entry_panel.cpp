/*
 * Builds and drives the score-entry panel at the centre of the main window: the player list, the
 * information panels, four round statistics, eighteen hole boxes under their par or rating labels,
 * the total and net, and the Clear and Save commands. Every control is placed through the shared
 * Screen at design coordinates and given a tip, and some a help topic. User edits and focus
 * leaving a box go to the ScoreEntry model in `m_entry`; after each step `showState` copies the
 * model's texts back into the controls and `applyFocus` moves the focus where the model asks.
 * `m_filling` marks list changes made by code, so `playerClicked` ignores them.
 */
#include "gui/shell/score_entry_panel.hpp"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/data/workspace.hpp"
#include "core/models/dialogs.hpp"
#include "gui/widgets/box_filter.hpp"
#include "gui/widgets/emblem.hpp"
#include "gui/widgets/screen_window.hpp"
#include "gui/widgets/text.hpp"
#include "paint/fonts.hpp"

namespace teecard {

namespace {
// Help topics for the player area and for the statistics boxes.
constexpr int kPlayerHelp = 220;
constexpr int kStatsHelp = 240;
constexpr int kWidth = 776;

// Columns of the hole row: the two nines, then TOT and NET.
constexpr int holeX(int i) { return i < 9 ? 8 + i * 36 : 340 + (i - 9) * 36; }
// Hole boxes are 32 wide on a 36 pitch; the back nine starts at 340, not 332 (holeX(8) = 296 plus
// 36), leaving a wider gap between the nines.
constexpr int kColumn = 32;
// TOT and NET sit at 672 and 722, each 44 wide, so NET ends at 766 like the information panels
// above.
constexpr int kTotX = 672;
constexpr int kNetX = 722;
constexpr int kWide = 44;
// Rows: hole numbers at 244, pars or ratings at 268, score boxes at 292.
constexpr int kHeaderY = 244, kLabelY = 268, kBoxY = 292;

// Toggle caption colour for pars; the ratings colour serves both the toggle caption and the label
// backgrounds.
const QColor kParColour(0, 128, 0);
const QColor kHcpColour(192, 0, 0);
const QColor kParLabels(0, 192, 0);

// The header caption as the program has always spelled it; the numbers are
// drawn over their columns.
const QString kHeaderCaption = QStringLiteral(
    " 1    2    3    4    5    6    7    8    9     10  11  12  13  14  15  16  17  18    TOT   NET");

// Tips 1 to 12; the main window adds 13 to 19 to the same Screen.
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
};

// A sunken framed label in the design font with an indent of 4, used for the information panels,
// the net, the banner and the status line.
QLabel* panel(QWidget* parent, const char* name, const QString& caption = {}) {
    auto* p = new QLabel(caption, parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p->setFont(ScreenWindow::designFont());
    p->setIndent(4);
    return p;
}
}  // namespace

// The Screen takes the main window as well as this panel and carries the main window's object
// name; the main window reaches it through `screen()`.
ScoreEntryPanel::ScoreEntryPanel(AppContext& ctx, QWidget* window)
    : QWidget(window), m_ctx(ctx), m_entry(ctx.ws, ctx.dialogs) {
    setObjectName(QStringLiteral("scorCanvas"));
    m_screen = new Screen(ctx, window, this, QStringLiteral("scor"));
}

void ScoreEntryPanel::buildControls() {
    QWidget* canvas = this;
    Screen& s = *m_screen;

    // The player list, in a fixed-pitch font: each entry ends, far to the
    // right, with its record number.
    m_list = s.put(new QListWidget(canvas), QStringLiteral("List1"), {8, 48, 300, 186});
    m_list->setFont(fixedFont(9, true));
    // Sorting is on, so the list is ordered by its text and not by the order `activate` adds
    // entries.
    m_list->setSortingEnabled(true);
    // No horizontal scroll and no eliding: the text is cut to the name in `activate` instead.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setTextElideMode(Qt::ElideNone);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &ScoreEntryPanel::playerClicked);
    s.setTip(m_list, 1);
    s.setHelpTopic(m_list, kPlayerHelp);
    // The first-steps text lies over the list and is shown only while the model gives it text.
    m_firstSteps = s.put(new QLabel(canvas), QStringLiteral("lblFirstSteps"), {20, 60, 276, 162});
    m_firstSteps->setFont(sansFont(9.75, false));
    m_firstSteps->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_firstSteps->setWordWrap(true);
    // A clicking user means the list beneath it.
    m_firstSteps->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Information panels.
    m_panels[0] = s.put(panel(canvas, "SSPanel1_0", QStringLiteral("File")), {318, 48, 64, 24});
    m_panels[1] = s.put(panel(canvas, "SSPanel1_1", QStringLiteral("Course")), {318, 76, 64, 24});
    m_panels[2] = s.put(panel(canvas, "SSPanel1_2"), {386, 48, 380, 24});
    m_panels[3] = s.put(panel(canvas, "SSPanel1_3"), {386, 76, 380, 24});
    m_panels[4] = s.put(panel(canvas, "SSPanel1_4"), {318, 110, 448, 24});
    auto* groupCaption =
        s.put(new QLabel(QStringLiteral("Group"), canvas), QStringLiteral("lblGroup"), {318, 138, 50, 24});
    m_panels[5] = s.put(panel(canvas, "SSPanel1_5"), {370, 138, 60, 24});
    auto* hcpCaption = s.put(new QLabel(QStringLiteral("Handicap"), canvas), QStringLiteral("lblHandicap"),
                             {446, 138, 74, 24});
    m_panels[6] = s.put(panel(canvas, "SSPanel1_6"), {522, 138, 60, 24});
    for (QLabel* caption : {groupCaption, hcpCaption}) {
        caption->setFont(ScreenWindow::designFont());
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setIndent(6);
    }
    for (int k = 0; k < 7; ++k) {
        // Panels 0 and 2 share the file tip (2), 1 and 3 the course tip (3), and 4 to 6 the player
        // tip (4).
        s.setTip(m_panels[k], k == 0 || k == 2 ? 2 : k == 1 || k == 3 ? 3 : 4);
        s.setHelpTopic(m_panels[k], kPlayerHelp);
    }

    // Round statistics, each box in its own frame.
    const char* statCaptions[4] = {"FH", "SS", "GR", "PT"};
    // Four frames 112 apart, each 108 wide, from 318 to 762.
    for (int k = 0; k < 4; ++k) {
        auto* frame =
            s.put(new QFrame(canvas), QStringLiteral("Frame1_%1").arg(k), {318 + k * 112, 172, 108, 56});
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        auto* caption = s.put(new QLabel(QString::fromLatin1(statCaptions[k]), frame),
                              QStringLiteral("Label4_%1").arg(k), {6, 4, 96, 18});
        caption->setFont(ScreenWindow::designFont());
        caption->setAlignment(Qt::AlignCenter);
        auto* box = s.put(new QLineEdit(frame), QStringLiteral("text4_%1").arg(k), {30, 24, 48, 26});
        box->setFont(sansFont(9.75));
        box->setAlignment(Qt::AlignCenter);
        // Up to three digits, with the key filter keeping them digits.
        box->setMaxLength(3);
        installKeyFilter(box, KeyFilterMode::Digits, m_ctx.dialogs);
        // textEdited fires for user edits only, not for setText, so `showState` writing the boxes
        // does not feed back into the model.
        connect(box, &QLineEdit::textEdited, this,
                [this, k](const QString& t) { m_entry.statChanged(k, ss(t)); });
        s.setTip(box, 7 + k);
        s.setHelpTopic(box, kStatsHelp);
        m_statFrames[k] = frame;
        m_stats[k] = box;
    }

    // Header row: the hole numbers over their columns.
    auto* header = s.put(new QFrame(canvas), QStringLiteral("Panel3D4"), {8, kHeaderY, 758, 22});
    header->setFrameStyle(QFrame::Panel | QFrame::Raised);
    header->setAccessibleName(kHeaderCaption);
    // Labels sit inside the header, which starts at canvas x 8, so they take x − 8; hole 1 at
    // canvas 8 lands at header x 0, over its box.
    auto headerLabel = [&](const QString& text, int x, int width, int index) {
        auto* l = s.put(new QLabel(text, header), QStringLiteral("hdr_%1").arg(index), {x - 8, 2, width, 18});
        l->setFont(ScreenWindow::designFont());
        l->setAlignment(Qt::AlignCenter);
    };
    for (int i = 0; i < 18; ++i) headerLabel(QString::number(i + 1), holeX(i), kColumn, i);
    headerLabel(QStringLiteral("TOT"), kTotX, kWide, 18);
    headerLabel(QStringLiteral("NET"), kNetX, kWide, 19);

    // Pars or ratings, then the score row.
    for (int i = 0; i <= 18; ++i) {
        int x = i < 18 ? holeX(i) : kTotX;
        int w = i < 18 ? kColumn : kWide;
        auto* l = s.put(new QLabel(canvas), QStringLiteral("Label3_%1").arg(i), {x, kLabelY, w, 22});
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        m_labels[i] = l;
    }
    m_toggle = s.put(new QPushButton(QStringLiteral("Par"), canvas), QStringLiteral("pan4"),
                     {kNetX, kLabelY, kWide, 22});
    m_toggle->setFlat(true);
    m_toggle->setFont(ScreenWindow::designFont());
    // With no focus, clicking the toggle leaves the focus in the box being typed.
    m_toggle->setFocusPolicy(Qt::NoFocus);
    connect(m_toggle, &QPushButton::clicked, this, &ScoreEntryPanel::toggleClicked);

    for (int i = 0; i < 18; ++i) {
        auto* box =
            s.put(new QLineEdit(canvas), QStringLiteral("text2_%1").arg(i), {holeX(i), kBoxY, kColumn, 28});
        box->setFont(sansFont(9.75));
        box->setAlignment(Qt::AlignCenter);
        // Two digits per hole; the key filter allows only digits.
        box->setMaxLength(2);
        box->setFrame(false);
        installKeyFilter(box, KeyFilterMode::Digits, m_ctx.dialogs);
        // Leaving a hole box lets the model check it, then the form shows the result.
        s.whenLeft(box, [this, i] {
            m_entry.holeLeft(i);
            showState();
        });
        // Each keystroke goes through `holeEdited`, so a focus move the model asks for takes
        // effect at once.
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString& t) { holeEdited(i, t); });
        s.setTip(box, 5);
        m_holes[i] = box;
    }
    m_total = s.put(new QLineEdit(canvas), QStringLiteral("text3"), {kTotX, kBoxY, kWide, 28});
    m_total->setFont(sansFont(9.75, true));
    m_total->setAlignment(Qt::AlignCenter);
    m_total->setMaxLength(3);
    installKeyFilter(m_total, KeyFilterMode::Digits, m_ctx.dialogs);
    s.whenLeft(m_total, [this] {
        m_entry.totalLeft();
        showState();
    });
    // Typing only updates the model's total; the check on leaving is `totalLeft`.
    connect(m_total, &QLineEdit::textEdited, this, [this](const QString& t) { m_entry.totalChanged(ss(t)); });
    s.setTip(m_total, 6);
    // The net is a panel, not a box: the user cannot type into it.
    m_netDisplay = s.put(panel(canvas, "NetDisplay"), {kNetX, kBoxY, kWide, 28});
    m_netDisplay->setFont(sansFont(9.75, true));
    m_netDisplay->setAlignment(Qt::AlignCenter);
    m_netDisplay->setIndent(0);

    // Bottom: the emblem, the banner and the two commands.
    auto* picture = s.put(new QLabel(canvas), QStringLiteral("Picture1"), {8, 336, 48, 48});
    picture->setPixmap(emblemPixmap(44));
    picture->setAlignment(Qt::AlignCenter);

    m_banner = s.put(panel(canvas, "SSPanel2"), {64, 340, 480, 40});
    m_banner->setFont(sansFont(12, true));
    m_banner->setAlignment(Qt::AlignCenter);

    m_clear =
        s.put(new QPushButton(QStringLiteral("&Clear "), canvas), QStringLiteral("cmd2"), {560, 344, 98, 32});
    // Alt+C belongs to the "&Competition" menu; the button keeps its caption.
    m_clear->setShortcut(QKeySequence());
    connect(m_clear, &QPushButton::clicked, this, &ScoreEntryPanel::clearClicked);
    s.setTip(m_clear, 11);
    m_save =
        s.put(new QPushButton(QStringLiteral("Sa&ve"), canvas), QStringLiteral("cmd3"), {668, 344, 98, 32});
    connect(m_save, &QPushButton::clicked, this, &ScoreEntryPanel::saveClicked);
    s.setTip(m_save, 12);
    for (QPushButton* b : {m_clear, m_save}) b->setFont(ScreenWindow::designFont());

    // The status line spans the full width at the bottom and becomes the line where tips are
    // shown.
    m_status = s.put(panel(canvas, "Panel3D5"), {0, 392, kWidth, 22});
    s.setTipLine(m_status);
    s.addTips(kTips);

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

bool ScoreEntryPanel::cardSettled() {
    // Nothing unsaved settles at once, without touching the focus or the list.
    if (!m_entry.unsaved) return true;
    // A menu leaves the focus in the box being typed; it counts as left, as
    // it would be on the way to "Sa&ve".
    QWidget* focused = QApplication::focusWidget();
    if (focused == m_total) m_entry.totalLeft();
    for (int i = 0; i < 18; ++i)
        if (focused == m_holes[i]) m_entry.holeLeft(i);
    // The model decides whether the card may be left; its failures are shown whatever it returns.
    const Done<bool> left = m_entry.leaveForScreen();
    m_ctx.dialogs.failure(left.failures);
    const bool settled = left.result;
    // A settled card clears the list selection; a refused one keeps the player shown, and the form
    // is refreshed in both cases.
    if (settled) deselectPlayer();
    showState();
    return settled;
}

void ScoreEntryPanel::activate() {
    // The model's failures are shown before the list is refilled with whatever entries it
    // returned.
    const Done<std::vector<ListEntry>> activated = m_entry.activate();
    m_ctx.dialogs.failure(activated.failures);
    // Clearing and refilling changes the selection; `m_filling` makes `playerClicked` ignore those
    // changes.
    m_filling = true;
    m_list->clear();
    for (const auto& e : activated.result) {
        // The list shows the name alone, so a wide window does not show the
        // numbers at its edge; the item keeps its record.
        auto* item = new QListWidgetItem(qs(rtrimBlanks(e.text.substr(0, e.text.size() - 5))));
        item->setData(Qt::UserRole, e.record);
        m_list->addItem(item);
    }
    m_filling = false;
    showState();
}

// `m_filling` is passed in so the selection cleared here does not count as a click.
void ScoreEntryPanel::deselectPlayer() { clearPick(m_list, m_filling); }

void ScoreEntryPanel::playerClicked() {
    if (m_filling) return;
    QList<QListWidgetItem*> selected = m_list->selectedItems();
    // No selected item gives record 0.
    int record = selected.isEmpty() ? 0 : selected.first()->data(Qt::UserRole).toInt();
    m_ctx.dialogs.failure(m_entry.selectPlayer(record));
    // A card the save refused stays, so the list goes back to its player.
    if (m_entry.unsaved) reselectPlayer();
    showState();
}

void ScoreEntryPanel::reselectPlayer() {
    // Only items whose record equals the workspace's current position are selected again, under
    // `m_filling` so this does not re-enter `playerClicked`.
    m_filling = true;
    m_list->clearSelection();
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        if (item->data(Qt::UserRole).toInt() == m_ctx.ws.currentPosition()) {
            m_list->setCurrentItem(item);
            item->setSelected(true);
        }
    }
    m_filling = false;
}

void ScoreEntryPanel::holeEdited(int i, const QString& text) {
    m_entry.holeChanged(i, ss(text));
    // The model may ask for a new focus after a keystroke; it is applied straight away.
    applyFocus();
}

void ScoreEntryPanel::saveClicked() {
    // The box being left still counts, as when the focus moves to Save.
    // A card on the disk leaves the form, even when reopening the files failed.
    const Done<ScoreEntry::SaveResult> saved = m_entry.save();
    m_ctx.dialogs.failure(saved.failures);
    // Only the two saved results clear the list selection; any other result leaves the player
    // selected with the card still in the form.
    if (saved.result == ScoreEntry::SaveResult::Saved ||
        saved.result == ScoreEntry::SaveResult::SavedNotReopened)
        deselectPlayer();
    showState();
}

void ScoreEntryPanel::clearClicked() {
    // Whatever the outcome, the form shows it.
    m_ctx.dialogs.failure(m_entry.clear().failures);
    showState();
}

void ScoreEntryPanel::toggleClicked() {
    // Switches the labels between pars and ratings; `showState` redraws them and the toggle
    // caption.
    m_entry.toggle();
    showState();
}

void ScoreEntryPanel::showState() {
    const ScoreEntry& e = m_entry;
    // Boxes the user types in are written only when their text differs; the panels are set every
    // time.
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
    m_firstSteps->setText(qs(e.firstSteps));
    // The first-steps label is hidden when the model's text is empty, uncovering the list.
    m_firstSteps->setVisible(!e.firstSteps.empty());

    // Pars in green, ratings in dark red.
    QColor back = e.showHcp ? kHcpColour : kParLabels;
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
    // The caption names what the labels show now: "Hcp" for ratings, "Par" for pars.
    m_toggle->setText(e.showHcp ? QStringLiteral("Hcp") : QStringLiteral("Par"));
    QPalette tp = m_toggle->palette();
    tp.setColor(QPalette::ButtonText, e.showHcp ? kHcpColour : kParColour);
    m_toggle->setPalette(tp);
    // Every refresh ends by applying any focus the model has asked for.
    applyFocus();
}

void ScoreEntryPanel::applyFocus() {
    // The model hands over its pending focus request; kNoFocus means none is waiting.
    int f = m_entry.takeFocus();
    if (f == ScoreEntry::kNoFocus) return;
    // 0 to 17 pick a hole box (4 is the fifth hole), kTotalBox the total, kSaveButton Save, and
    // any other value the player list.
    QWidget* target = f < 18                         ? static_cast<QWidget*>(m_holes[f])
                      : f == ScoreEntry::kTotalBox   ? static_cast<QWidget*>(m_total)
                      : f == ScoreEntry::kSaveButton ? static_cast<QWidget*>(m_save)
                                                     : static_cast<QWidget*>(m_list);
    target->setFocus(Qt::OtherFocusReason);
}

}  // namespace teecard
