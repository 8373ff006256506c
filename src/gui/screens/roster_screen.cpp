/*
 * An add/edit window for a Roster, with the player list on the left and name, handicap index,
 * group and in-play controls in a frame on the right. Changes in the boxes and combos go straight
 * into the roster unless m_filling is set. Add, Edit and Delete each call the roster, show its
 * failures, clear the list's pick and redraw. showState refills the list only when the names
 * changed, then sets the controls from the roster and applies its focus request.
 */
#include "gui/screens/roster_screen.hpp"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/data/workspace.hpp"
#include "core/models/dialogs.hpp"
#include "gui/widgets/box_filter.hpp"
#include "gui/widgets/text.hpp"
#include "paint/fonts.hpp"

namespace teecard {

namespace {
// The help topic of the window and of the player list.
constexpr int kHelpTopic = 160;
constexpr int kWidth = 560;
constexpr int kHeight = 226;
// The frame and the button row share this left edge; the buttons sit at y 156, just below the
// frame, which ends at 148.
constexpr int kFrameX = 236;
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
}  // namespace

RosterScreen::RosterScreen(AppContext& ctx, QWidget* parent)
    : ScreenWindow(ctx, QStringLiteral("jadd"), QStringLiteral("Add/Edit Player"), parent),
      m_roster(ctx.ws, ctx.dialogs) {
    buildControls();
    m_screen->setHelpTopic(m_list, kHelpTopic);
    setDesign(kWidth, kHeight, kHelpTopic);
}

void RosterScreen::buildControls() {
    Screen& s = *m_screen;

    // No horizontal scrolling and no eliding, so each fixed-pitch entry shows unshortened and
    // clipped at the edge.
    m_list = s.put(new QListWidget(this), QStringLiteral("List1"), {8, 8, 220, 180});
    m_list->setFont(fixedFont(9, true));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setTextElideMode(Qt::ElideNone);
    // Picks go through playerClicked, which ignores the selection changes that showState makes.
    connect(m_list, &QListWidget::itemSelectionChanged, this, &RosterScreen::playerClicked);
    s.setTip(m_list, 1);

    // The player's boxes in a frame on the right.
    auto* frame = s.put(new QFrame(this), QStringLiteral("Frame1"), {kFrameX, 8, 316, 140});
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto label = [&](const char* objectName, const QString& caption, int x, int y, int w) {
        auto* l = s.put(new QLabel(caption, frame), QString::fromLatin1(objectName), {x, y, w, 18});
        l->setFont(designFont());
        return l;
    };
    auto box = [&](const char* objectName, int x, int y, int w, KeyFilterMode mode) {
        auto* b = s.put(new QLineEdit(frame), QString::fromLatin1(objectName), {x, y, w, 26});
        b->setFont(sansFont(9.75));
        installKeyFilter(b, mode, m_ctx.dialogs);
        return b;
    };
    auto combo = [&](const char* objectName, const QStringList& entries, int x, int y, int w) {
        auto* c = s.put(new QComboBox(frame), QString::fromLatin1(objectName), {x, y, w, 26});
        c->setFont(sansFont(9.75));
        c->addItems(entries);
        return c;
    };

    QLabel* nameLabel = label("Label1", QStringLiteral("&Name of Player"), 12, 12, 200);
    m_name = box("Text1", 12, 32, 292, KeyFilterMode::Capitals);
    QLabel* indexLabel = label("Label2", QStringLiteral("&HcIndex"), 12, 72, 90);
    m_index = box("Text2", 12, 92, 90, KeyFilterMode::Number);
    QLabel* groupLabel = label("Label3", QStringLiteral("&Group"), 116, 72, 80);
    // Row i stands for group i + 1, so " 3" at row 2 is group 3.
    m_group = combo("Combo1",
                    {QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 3"), QStringLiteral(" 4")},
                    116, 92, 80);
    QLabel* inPlayLabel = label("Label4", QStringLiteral("In Pla&y"), 210, 72, 94);
    // Row 0 means in play, row 1 means not.
    m_inPlay = combo("Combo3", {QStringLiteral(" Yes"), QStringLiteral(" No ")}, 210, 92, 94);
    nameLabel->setBuddy(m_name);
    indexLabel->setBuddy(m_index);
    groupLabel->setBuddy(m_group);
    inPlayLabel->setBuddy(m_inPlay);
    s.setTip(m_name, 2);
    s.setTip(m_index, 3);
    s.setTip(groupLabel, 4);
    s.setTip(inPlayLabel, 5);

    // textChanged also fires on the setText calls in showState, so m_filling keeps those from
    // being fed back into the roster.
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!m_filling) m_roster.setName(ss(t));
    });
    connect(m_index, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!m_filling) m_roster.setIndex(ss(t));
    });
    // showState may set row -1 when there is no group; m_filling keeps that -1 from reaching
    // setGroup as group 0.
    connect(m_group, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_filling) m_roster.setGroup(i + 1);
    });
    connect(m_inPlay, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_filling) m_roster.setInPlay(i == 0);
    });

    // The four commands in a row under the frame.
    auto button = [&](const char* objectName, const QString& caption, int k, int tip) {
        auto* b = s.put(new QPushButton(caption, this), QString::fromLatin1(objectName),
                        {kFrameX + k * 80, kButtonY, 76, 32});
        b->setFont(designFont());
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

    // The tip line fills the last 22 units of the window, from y 204.
    tipLine(QStringLiteral("Panel3D5"), {0, kHeight - 22, kWidth, 22}, kTips);

    setTabOrder(m_list, m_name);
    setTabOrder(m_name, m_index);
    setTabOrder(m_index, m_group);
    setTabOrder(m_group, m_inPlay);
    setTabOrder(m_inPlay, add);
    setTabOrder(add, edit);
    setTabOrder(edit, del);
    setTabOrder(del, exit);
}

// The roster opens before the widgets are filled from it.
void RosterScreen::opening() {
    m_roster.open();
    showState();
}

void RosterScreen::playerClicked() {
    if (m_filling) return;
    QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty()) return;
    // The entry's text is passed as the key of the player to load, and any failure is shown.
    m_ctx.dialogs.failure(m_roster.pick(ss(selected.first()->text())));
    showState();
}

void RosterScreen::addClicked() {
    // After a command the pick is cleared, so the list no longer claims to match the boxes.
    m_ctx.dialogs.failure(m_roster.add().failures);
    deselect();
    showState();
}

void RosterScreen::editClicked() {
    m_ctx.dialogs.failure(m_roster.edit().failures);
    deselect();
    showState();
}

void RosterScreen::deleteClicked() {
    m_ctx.dialogs.failure(m_roster.remove().failures);
    deselect();
    showState();
}

void RosterScreen::deselect() {
    // The boxes no longer show the entry, and a click on it must load it again.
    clearPick(m_list, m_filling);
}

void RosterScreen::exitClicked() {
    // The failures of gtout are shown and the state is redrawn before the window closes.
    m_ctx.dialogs.failure(m_roster.gtout());
    showState();
    close();
}

void RosterScreen::showState() {
    const Roster& r = m_roster;
    // Set while the list and controls are written, so their change signals are not taken as user
    // edits.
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
    // A group outside 1 to kRosterGroups shows no row; for example, group 2 shows row 1 and group
    // 0 shows row -1.
    m_group->setCurrentIndex(r.group >= 1 && r.group <= kRosterGroups ? r.group - 1 : -1);
    m_inPlay->setCurrentIndex(r.inPlay ? 0 : 1);
    m_filling = false;
    // Only the name and index box codes move the focus; any other value leaves it where it is.
    const int focus = m_roster.takeFocus();
    if (focus == Roster::kNameBox) m_name->setFocus(Qt::OtherFocusReason);
    if (focus == Roster::kIndexBox) m_index->setFocus(Qt::OtherFocusReason);
}

}  // namespace teecard
