/*
 * Shows the player list of the open competition and edits one player's name, handicap index, group
 * and in-play flag, mirroring a Roster held by value. Each box and combo pushes its change into
 * the Roster as it happens, while the buttons call a Roster command, clear the list selection and
 * redraw through showState. m_filling is raised whenever the code itself writes to the widgets, so
 * those writes are not mistaken for user edits or picks. m_open makes showEvent open the Roster
 * only on the first non-spontaneous show after each close.
 */
#include "screens/roster_screen.hpp"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

#include "data/workspace.hpp"
#include "ui/box_filter.hpp"
#include "ui/dialogs.hpp"
#include "ui/emblem.hpp"
#include "ui/fonts.hpp"
#include "ui/text.hpp"

namespace teecard {

namespace {
// Help topic for the background and the player list.
constexpr int kHelpTopic = 160;

// The design is laid out in pixels of a 96 dpi screen and placed in twips.
constexpr int tw(int px) { return px * kTwipsPerPixel; }
constexpr int kWidth = 560;
constexpr int kHeight = 226;
// The player frame starts right of the list, which spans 8 to 228.
constexpr int kFrameX = 236;
// Just below the frame, which ends at y 148.
constexpr int kButtonY = 156;

const TipTable kTips = {
    {1, " Player listing. Click name to select for editing"},
    {2, " Enter/edit a player's name. Maximum entries, 12"},
    {3, " Enter handicap index. "},
    {4, " Create 2,3,4-somes by selecting the same number for players in a group "},
    {5, " Determines if player is included in a competition"},
    {6, " Adds a new player to the listing"},
    {7, " Saves changes to player's data"},
    {8, " Deletes a player's TOTAL record"},
};

// Writes only on a change so the cursor and selection in the box survive a redraw.
void setTextIfChanged(QLineEdit* box, const std::string& text) {
    QString t = qs(text);
    if (box->text() != t) box->setText(t);
}
}  // namespace

// The Roster is built from the workspace and dialogs; the Screen must exist before buildControls
// places widgets through it.
RosterScreen::RosterScreen(AppContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window), m_ctx(ctx), m_roster(ctx.ws, ctx.dialogs) {
    setObjectName(QStringLiteral("jadd"));
    setWindowTitle(QStringLiteral("Add/Edit Player"));
    setWindowIcon(emblemIcon());
    m_screen = new Screen(ctx, this, this, QStringLiteral("jadd"));
    buildControls();
    m_screen->setTipLine(m_tipLine);
    m_screen->setTipTable(kTips);
    m_screen->setBackgroundHelp(kHelpTopic);
    m_screen->setHelpTopic(m_list, kHelpTopic);
    m_screen->setDesignSize(tw(kWidth), tw(kHeight));
}

void RosterScreen::buildControls() {
    Screen& s = *m_screen;

    m_list = s.place(new QListWidget(this), tw(8), tw(8), tw(220), tw(180));
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setFont(fixedFont(9, true));
    // With no horizontal scrolling and no eliding, long names are cut off at the list's edge
    // rather than shortened with dots.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setTextElideMode(Qt::ElideNone);
    // This also fires when the selection is cleared in code; playerClicked ignores those cases.
    connect(m_list, &QListWidget::itemSelectionChanged, this, &RosterScreen::playerClicked);
    s.setTip(m_list, 1);

    // The player's boxes in a frame on the right.
    auto* frame = s.place(new QFrame(this), tw(kFrameX), tw(8), tw(316), tw(140));
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto label = [&](const char* objectName, const QString& caption, int x, int y, int w) {
        auto* l = s.place(new QLabel(caption, frame), tw(x), tw(y), tw(w), tw(18));
        l->setObjectName(QString::fromLatin1(objectName));
        l->setFont(sansFont(8.25));
        return l;
    };
    // Unlike the course editor's boxes, these have no length limit and no focus-out filter;
    // changes reach the Roster through textChanged instead.
    auto box = [&](const char* objectName, int x, int y, int w, KeyFilterMode mode) {
        auto* b = s.place(new QLineEdit(frame), tw(x), tw(y), tw(w), tw(26));
        b->setObjectName(QString::fromLatin1(objectName));
        b->setFont(sansFont(9.75));
        installKeyFilter(b, mode, m_ctx.dialogs);
        return b;
    };
    auto combo = [&](const char* objectName, const QStringList& entries, int x, int y, int w) {
        auto* c = s.place(new QComboBox(frame), tw(x), tw(y), tw(w), tw(26));
        c->setObjectName(QString::fromLatin1(objectName));
        c->setFont(sansFont(9.75));
        c->addItems(entries);
        return c;
    };

    QLabel* nameLabel = label("Label1", QStringLiteral("&Name of Player"), 12, 12, 200);
    m_name = box("Text1", 12, 32, 292, KeyFilterMode::Capitals);
    QLabel* indexLabel = label("Label2", QStringLiteral("&HcIndex"), 12, 72, 90);
    m_index = box("Text2", 12, 92, 90, KeyFilterMode::Number);
    QLabel* groupLabel = label("Label3", QStringLiteral("&Group"), 116, 72, 80);
    // Entry i stands for group i + 1.
    m_group = combo("Combo1", {QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 3"), QStringLiteral(" 4")},
                    116, 92, 80);
    QLabel* inPlayLabel = label("Label4", QStringLiteral("In Pla&y"), 210, 72, 94);
    // Entry 0 means in play.
    m_inPlay = combo("Combo3", {QStringLiteral(" Yes"), QStringLiteral(" No ")}, 210, 92, 94);
    nameLabel->setBuddy(m_name);
    indexLabel->setBuddy(m_index);
    groupLabel->setBuddy(m_group);
    inPlayLabel->setBuddy(m_inPlay);
    s.setTip(m_name, 2);
    s.setTip(m_index, 3);
    // The group and in-play tips go on their captions, not on the combos.
    s.setTip(groupLabel, 4);
    s.setTip(inPlayLabel, 5);

    // textChanged also fires on setText, hence the m_filling guard that keeps showState's writes
    // out of the Roster.
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!m_filling) m_roster.setName(ss(t));
    });
    connect(m_index, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!m_filling) m_roster.setIndex(ss(t));
    });
    // During showState an out-of-range group sets index -1, which would give group 0 here; the
    // guard keeps that from reaching the Roster.
    connect(m_group, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_filling) m_roster.setGroup(i + 1);
    });
    connect(m_inPlay, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_filling) m_roster.setInPlay(i == 0);
    });

    // The four commands in a row under the frame.
    auto button = [&](const char* objectName, const QString& caption, int k, int tip) {
        // Buttons step 80 px from the frame's left edge: Add at 236, Edit 316, Delete 396, Exit
        // 476, each 76 wide.
        auto* b = s.place(new QPushButton(caption, this), tw(kFrameX + k * 80), tw(kButtonY), tw(76), tw(32));
        b->setObjectName(QString::fromLatin1(objectName));
        b->setFont(sansFont(8.25));
        // A tip of 0 sets none, so Exit has no tip of its own.
        if (tip > 0) s.setTip(b, tip);
        return b;
    };
    QPushButton* add = button("Command3", QStringLiteral("&Add"), 0, 6);
    QPushButton* edit = button("command4", QStringLiteral("&Edit"), 1, 7);
    QPushButton* del = button("command2", QStringLiteral("&Delete"), 2, 8);
    QPushButton* exit = button("Command1", QStringLiteral("E&xit"), 3, 0);
    connect(add, &QPushButton::clicked, this, &RosterScreen::addClicked);
    connect(edit, &QPushButton::clicked, this, &RosterScreen::editClicked);
    connect(del, &QPushButton::clicked, this, &RosterScreen::deleteClicked);
    connect(exit, &QPushButton::clicked, this, &RosterScreen::exitClicked);

    // Across the full width along the bottom 22 px.
    m_tipLine = s.place(new QLabel(this), 0, tw(kHeight - 22), tw(kWidth), tw(22));
    m_tipLine->setObjectName(QStringLiteral("Panel3D5"));
    m_tipLine->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_tipLine->setFont(sansFont(8.25));
    m_tipLine->setIndent(4);

    setTabOrder(m_list, m_name);
    setTabOrder(m_name, m_index);
    setTabOrder(m_index, m_group);
    setTabOrder(m_group, m_inPlay);
    setTabOrder(m_inPlay, add);
    setTabOrder(add, edit);
    setTabOrder(edit, del);
    setTabOrder(del, exit);
}

void RosterScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Restoring a minimised window is not opening the screen.
    if (m_open || event->spontaneous()) return;
    // Set before the Roster opens so a repeated show before closing cannot open it twice.
    m_open = true;
    m_roster.open();
    showState();
    m_screen->centerform();
    m_screen->startTips();
}

void RosterScreen::closeEvent(QCloseEvent* event) {
    m_screen->stopTips();
    // The next show opens the Roster afresh; closing tells the Roster nothing.
    m_open = false;
    event->accept();
}

void RosterScreen::keyPressEvent(QKeyEvent* event) {
    // Esc leaves at once, whatever was typed.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void RosterScreen::playerClicked() {
    // Selections made while the code fills or clears the list are not picks.
    if (m_filling) return;
    QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty()) return;
    // The Roster is given the shown text of the first selected item, not its row number.
    m_roster.pick(ss(selected.first()->text()));
    showState();
}

// Each command clears the selection after the Roster acts, so clicking the same name again counts
// as a new pick.
void RosterScreen::addClicked() {
    m_roster.add();
    deselect();
    showState();
}

void RosterScreen::editClicked() {
    m_roster.edit();
    deselect();
    showState();
}

void RosterScreen::deleteClicked() {
    m_roster.remove();
    deselect();
    showState();
}

void RosterScreen::deselect() {
    // The boxes no longer show the entry, and a click on it must load it again.
    m_filling = true;
    m_list->clearSelection();
    m_list->setCurrentItem(nullptr);
    m_filling = false;
}

void RosterScreen::exitClicked() {
    // Only Exit calls gtout, and it redraws before closing; Esc closes without it.
    m_roster.gtout();
    showState();
    close();
}

void RosterScreen::showState() {
    const Roster& r = m_roster;
    m_filling = true;
    // Refill the list only when its names changed, so a picked entry stays
    // selected.
    QStringList names;
    for (const auto& n : r.list) names << qs(n);
    QStringList shown;
    for (int i = 0; i < m_list->count(); ++i) shown << m_list->item(i)->text();
    if (names != shown) {
        m_list->clear();
        m_list->addItems(names);
    }
    setTextIfChanged(m_name, r.name);
    setTextIfChanged(m_index, r.index);
    // Groups 1 to kRosterGroups map to entries 0 upward (group 3 shows entry 2); any other value
    // leaves the combo blank.
    m_group->setCurrentIndex(r.group >= 1 && r.group <= kRosterGroups ? r.group - 1 : -1);
    m_inPlay->setCurrentIndex(r.inPlay ? 0 : 1);
    // Cleared before focus moves, so later user edits reach the Roster again.
    m_filling = false;
    const int focus = m_roster.takeFocus();
    // Any other focus request leaves the focus where it is.
    if (focus == Roster::kNameBox) m_name->setFocus(Qt::OtherFocusReason);
    if (focus == Roster::kIndexBox) m_index->setFocus(Qt::OtherFocusReason);
}

}  // namespace teecard
