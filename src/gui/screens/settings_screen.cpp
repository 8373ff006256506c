/*
 * Edits the program and competition settings on four tabs through a SettingsForm record: showForm
 * copies a form into the controls and gather reads them back into a new one. The form is loaded
 * from the workspace's settings at construction and on each opening, and saved by the Save button
 * and on closing. mayClose keeps the screen open while the form's refusal is not empty. An event
 * filter moves the focus into a tab's first box when the tab bar has focus, and sets the tip line
 * from the area under the mouse.
 */
#include "gui/screens/settings_screen.hpp"

#include "core/models/dialogs.hpp"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "core/data/workspace.hpp"
#include "gui/widgets/box_filter.hpp"
#include "gui/widgets/text.hpp"

namespace teecard {

namespace {
constexpr int kSettingsHelp = 120;
// The Hidden Hole frame has its own help topic; every other area uses kSettingsHelp.
constexpr int kHiddenHoleHelp = 100;

constexpr int kWidth = 496;
constexpr int kHeight = 348;
// Each tab's frame, inside the tab's page.
constexpr int kFrameX = 8, kFrameY = 8, kFrameW = 456, kFrameH = 216;

// The tab indexes, in the order buildControls adds the tabs; they index pages[] and are passed to
// setCurrentIndex.
enum Tab { General, QuotaPoints, HiddenHole, Wagers };

const TipTable kTips = {
    {1, " Sets program for handicap calculation"},
    {2, " Calculates Canadian handicaps. Uncheck for US calculation "},
    {3, " Displays entry boxs for putts, sand saves, etc. on main screen.  "},
    {4, " Allocates points for pars, birds, etc. on holes played."},
    {5, " Multiplies 3/6 hole handicaps to 9 or 18. Usual range - 2.5 to 3"},
    {6, " Holes selected for handicapping. See [Help]for Hidden Hole rules"},
    {7, " Randomly selects handicap holes"},
    {8, " Show help tips on the bottom of the screen"},
    {9, " Total wager for each group or total for individual skins"},
    {10, " Total wager divided by the number of skins"},
    {11, " Tie holes are carried over to next skin that is won"},
};

// Indexed like m_allowances and the form's allowances: 0 to 2 go in the left column and 3 to 5 in
// the right.
const char* kAllowanceCaptions[6] = {"Double Bogey", "Bogey", "Par", "Birdie", "Eagle", "Double Eagle"};

// Sets the object name, applies the design font and returns the widget with its own type, so calls
// can chain.
template <class W> W* named(W* w, const QString& name) {
    w->setObjectName(name);
    return inDesignFont(w);
}

// A centred box with a length cap, shared by the allowance, multiplier and hole boxes.
QLineEdit* numberBox(QWidget* parent, const QString& name, int maxLength) {
    auto* box = named(new QLineEdit(parent), name);
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(maxLength);
    return box;
}

// The buddy lets the label's mnemonic move the focus into its box.
QLabel* caption(QWidget* parent, const QString& name, const QString& text, QWidget* buddy) {
    auto* l = named(new QLabel(text, parent), name);
    l->setBuddy(buddy);
    return l;
}
}  // namespace

SettingsScreen::SettingsScreen(AppContext& ctx, QWidget* parent)
    : ScreenWindow(ctx, QStringLiteral("dflt"), QStringLiteral("Program and Competition Settings"), parent) {
    buildControls();
    setDesign(kWidth, kHeight, kSettingsHelp);
    // Controls are filled from the stored settings before the first show.
    showForm(SettingsForm::load(ctx.ws.settings()));
}

void SettingsScreen::buildControls() {
    Screen& s = *m_screen;

    m_tabs = inDesignFont(s.put(new QTabWidget(this), QStringLiteral("SSTab1"), {8, 8, 480, 262}));
    QWidget* pages[4];
    const char* tabNames[4] = {"General", "Quota Points", "Hidden Hole", "Wagers"};
    for (int t = 0; t < 4; ++t) {
        pages[t] = new QWidget;
        pages[t]->setObjectName(QStringLiteral("SSTab1_page%1").arg(t));
        m_tabs->addTab(pages[t], QString::fromLatin1(tabNames[t]));
        // m_areaTips maps each area to the tip shown when the mouse moves over it; pages and most
        // frames map to 0. Each area later gets mouse tracking and this filter.
        m_areaTips.insert(pages[t], 0);
        s.setHelpTopic(pages[t], kSettingsHelp);
    }
    s.setHelpTopic(m_tabs, kSettingsHelp);
    s.setHelpTopic(m_tabs->tabBar(), kSettingsHelp);
    s.setTip(m_tabs, 0);
    // The filter sees the tab bar gain focus; eventFilter then moves into the tab's first box.
    m_tabs->tabBar()->installEventFilter(this);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        // A tab changed from the keyboard while the bar has focus moves into the first box at
        // once.
        if (m_tabs->tabBar()->hasFocus()) focusFirstBoxOfTab();
    });

    // General: the four switches and the club title.
    auto* general = inDesignFont(
        s.put(new QGroupBox(pages[General]), QStringLiteral("Frame1"), {kFrameX, kFrameY, kFrameW, kFrameH}));
    m_areaTips.insert(general, 0);
    s.setHelpTopic(general, kSettingsHelp);
    struct Check {
        QCheckBox** box;
        const char* name;
        const char* caption;
        int tip;
    };
    // Each entry carries the member to fill, so the loop both builds a box and stores it. The
    // boxes are 32 apart from y = 18.
    const Check checks[4] = {
        {&m_calc, "chk4", " Calculate Player Handicaps", 1},
        {&m_canadian, "chk5", " Set for Canadian Handicapping ", 2},
        {&m_stats, "chk1", " Allow Statistics Entry", 3},
        {&m_tips, "Chk3", " Show Help Tips on Lower Screen", 8},
    };
    for (int k = 0; k < 4; ++k) {
        auto* box = named(
            s.put(new QCheckBox(QString::fromLatin1(checks[k].caption), general), {20, 18 + k * 32, 320, 26}),
            QString::fromLatin1(checks[k].name));
        s.setTip(box, checks[k].tip);
        *checks[k].box = box;
    }
    m_title = inDesignFont(s.put(new QLineEdit(general), QStringLiteral("txtTitle"), {116, 162, 320, 26}));
    // The title box holds at most SettingsForm::kTitleLength characters.
    m_title->setMaxLength(static_cast<int>(SettingsForm::kTitleLength));
    installTextGuard(m_title, m_ctx.dialogs);
    s.put(caption(general, QStringLiteral("lblTitle"), QStringLiteral("Club &Title"), m_title),
          {20, 162, 92, 26});

    // Quota Points: the six allowances in two columns.
    m_allowFrame = inDesignFont(s.put(new QGroupBox(QStringLiteral("Point Allowances"), pages[QuotaPoints]),
                                      QStringLiteral("Frame2"), {kFrameX, kFrameY, kFrameW, kFrameH}));
    s.setTip(m_allowFrame, 4);
    m_areaTips.insert(m_allowFrame, 4);
    s.setHelpTopic(m_allowFrame, kSettingsHelp);
    for (int k = 0; k < 6; ++k) {
        // k = 4 sits in the right column at x = 244, y = 44 + 52 = 96, with its box 124 further
        // right at 368.
        const int x = k < 3 ? 24 : 244, y = 44 + (k % 3) * 52;
        auto* box =
            s.put(numberBox(m_allowFrame, QStringLiteral("text4_%1").arg(k), 3), {x + 124, y, 56, 26});
        // Allowance boxes take digits only and hold up to three characters.
        installKeyFilter(box, KeyFilterMode::Digits, m_ctx.dialogs);
        auto* label = s.put(caption(m_allowFrame, QStringLiteral("Label4_%1").arg(k),
                                    QString::fromLatin1(kAllowanceCaptions[k]), box),
                            {x, y, 118, 26});
        s.setTip(box, 4);
        s.setTip(label, 4);
        m_allowances[k] = box;
    }

    // Hidden Hole: the multiplier, the two rows of holes and the random choice.
    auto* hidden = inDesignFont(s.put(new QGroupBox(pages[HiddenHole]), QStringLiteral("Frame3"),
                                      {kFrameX, kFrameY, kFrameW, kFrameH}));
    m_areaTips.insert(hidden, 0);
    s.setHelpTopic(hidden, kHiddenHoleHelp);
    m_multiplier = s.put(numberBox(hidden, QStringLiteral("text3"), 8), {236, 22, 64, 26});
    // Unlike the allowance and hole boxes, the multiplier uses Number mode, since the tip gives
    // fractional values such as 2.5.
    installKeyFilter(m_multiplier, KeyFilterMode::Number, m_ctx.dialogs);
    s.setTip(m_multiplier, 5);
    s.put(
        caption(hidden, QStringLiteral("lblMultiplier"), QStringLiteral("Handicap Multiplier"), m_multiplier),
        {20, 22, 200, 26});
    const char* rows[2] = {"Front Nine Handicap Holes", "Back Nine Handicap Holes"};
    for (int r = 0; r < 2; ++r) {
        for (int k = 0; k < 3; ++k) {
            // Front-nine holes fill indexes 0 to 2 and back-nine holes 3 to 5: the back row's
            // second box is text2_4 at x = 292, y = 112.
            auto* box = s.put(numberBox(hidden, QStringLiteral("text2_%1").arg(r * 3 + k), 2),
                              {236 + k * 56, 72 + r * 40, 44, 26});
            installKeyFilter(box, KeyFilterMode::Digits, m_ctx.dialogs);
            s.setTip(box, 6);
            m_holes[r * 3 + k] = box;
        }
        // Each row's label is the buddy of that row's first hole box.
        s.put(caption(hidden, QStringLiteral("lblHoles_%1").arg(r), QString::fromLatin1(rows[r]),
                      m_holes[r * 3]),
              {20, 72 + r * 40, 200, 26});
    }
    auto* random = inDesignFont(s.put(new QPushButton(QStringLiteral("&Random Selection"), hidden),
                                      QStringLiteral("cmdRandom"), {236, 160, 156, 32}));
    s.setTip(random, 7);
    connect(random, &QPushButton::clicked, this, &SettingsScreen::randomClicked);

    // Wagers: the skins frame.
    auto* skins = inDesignFont(s.put(new QGroupBox(QStringLiteral("Skins "), pages[Wagers]),
                                     QStringLiteral("Frame4"), {kFrameX, kFrameY, kFrameW, kFrameH}));
    m_areaTips.insert(skins, 0);
    // The wager is right-aligned and capped at 12 characters.
    m_wager = inDesignFont(s.put(new QLineEdit(skins), QStringLiteral("Text1"), {236, 40, 96, 26}));
    m_wager->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_wager->setMaxLength(12);
    auto* wagerLabel =
        s.put(caption(skins, QStringLiteral("Label1"), QStringLiteral("Total for Group or Overall"), m_wager),
              {20, 40, 210, 26});
    s.setTip(m_wager, 9);
    s.setTip(wagerLabel, 9);
    // Both radio buttons share the skins frame, which makes them mutually exclusive except while
    // showForm lifts that.
    m_average = inDesignFont(s.put(new QRadioButton(QStringLiteral("Average on Number of Skins"), skins),
                                   QStringLiteral("Option1"), {20, 96, 360, 26}));
    m_carry = inDesignFont(s.put(new QRadioButton(QStringLiteral("Carry-Over Holes - Accumulative"), skins),
                                 QStringLiteral("Option2"), {20, 130, 360, 26}));
    s.setTip(m_average, 10);
    s.setTip(m_carry, 11);

    // The commands under the tabs, and the tip line across the foot.
    auto* save = inDesignFont(
        s.put(new QPushButton(QStringLiteral("Sa&ve"), this), QStringLiteral("cmdSave"), {282, 280, 98, 32}));
    connect(save, &QPushButton::clicked, this, &SettingsScreen::save);
    auto* exit = inDesignFont(
        s.put(new QPushButton(QStringLiteral("E&xit"), this), QStringLiteral("cmdExit"), {390, 280, 98, 32}));
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    tipLine(QStringLiteral("Panel3D1"), {0, kHeight - 22, kWidth, 22}, kTips);

    for (auto it = m_areaTips.begin(); it != m_areaTips.end(); ++it) {
        // Mouse tracking makes MouseMove reach the filter without a button held.
        it.key()->setMouseTracking(true);
        it.key()->installEventFilter(this);
    }

    // Tab order: the tabs, each tab's controls in reading order, then the commands.
    QList<QWidget*> order{m_tabs, m_calc, m_canadian, m_stats, m_tips, m_title};
    // Allowances are tabbed across each row: left, then right, row by row.
    for (int k : {0, 3, 1, 4, 2, 5}) order << m_allowances[k];
    order << m_multiplier;
    for (QLineEdit* h : m_holes) order << h;
    order << random << m_wager << m_average << m_carry << save << exit;
    // Each control is chained to the next, in list order.
    for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void SettingsScreen::showForm(const SettingsForm& f) {
    m_calc->setChecked(f.calcHandicaps);
    m_canadian->setChecked(f.canadian);
    m_stats->setChecked(f.allowStats);
    m_tips->setChecked(f.showTips);
    m_title->setText(qs(f.title));
    for (int k = 0; k < 6; ++k) m_allowances[k]->setText(qs(f.allowances[k]));
    m_multiplier->setText(qs(f.multiplier));
    for (int k = 0; k < 6; ++k) m_holes[k]->setText(qs(f.holes[k]));
    m_wager->setText(qs(f.wager));
    // Neither option may be chosen: lift the frame's exclusivity to clear both.
    m_average->setAutoExclusive(false);
    m_carry->setAutoExclusive(false);
    m_average->setChecked(f.average);
    m_carry->setChecked(f.carry);
    // Exclusivity is restored afterwards, so a click by the user picks one option again.
    m_average->setAutoExclusive(true);
    m_carry->setAutoExclusive(true);
}

// A fresh form is built from every control, so it always reflects what the screen shows at that
// moment.
SettingsForm SettingsScreen::gather() const {
    SettingsForm f;
    f.calcHandicaps = m_calc->isChecked();
    f.canadian = m_canadian->isChecked();
    f.allowStats = m_stats->isChecked();
    f.showTips = m_tips->isChecked();
    f.title = ss(m_title->text());
    for (int k = 0; k < 6; ++k) f.allowances[k] = ss(m_allowances[k]->text());
    f.multiplier = ss(m_multiplier->text());
    for (int k = 0; k < 6; ++k) f.holes[k] = ss(m_holes[k]->text());
    f.wager = ss(m_wager->text());
    f.average = m_average->isChecked();
    f.carry = m_carry->isChecked();
    return f;
}

void SettingsScreen::save() {
    // The form is gathered on each call, so what is stored is what the controls show then.
    const SettingsForm f = gather();
    // A hole off the course is refused and nothing is stored.
    if (const std::string why = f.refusal(); !why.empty()) {
        m_ctx.dialogs.warn(why);
        return;
    }
    // A settings file that cannot be written keeps the record in memory for
    // the rest of the run; the user is told so.
    if (Status s = f.save(m_ctx.ws); !s) m_ctx.dialogs.failure(s.message);
}

void SettingsScreen::randomClicked() {
    // Starts from the current controls; only the six hole boxes are written back, so other unsaved
    // edits stay on the screen.
    SettingsForm f = gather();
    f.randomSelection(systemRandom());
    for (int k = 0; k < 6; ++k) m_holes[k]->setText(qs(f.holes[k]));
}

void SettingsScreen::focusFirstBoxOfTab() {
    // Only Quota Points and Hidden Hole move the focus; on General and Wagers it stays on the tab
    // bar.
    switch (m_tabs->currentIndex()) {
        case QuotaPoints:
            m_allowances[0]->setFocus(Qt::TabFocusReason);
            break;
        case HiddenHole:
            m_multiplier->setFocus(Qt::TabFocusReason);
            break;
        default:
            break;
    }
}

// Each opening reloads the stored settings, which drops any unsaved edits.
void SettingsScreen::opening() {
    // Every control from the record, on "General".
    showForm(SettingsForm::load(m_ctx.ws.settings()));
    m_tabs->setCurrentIndex(General);
}

bool SettingsScreen::mayClose() {
    // A refused value stays on the screen to be mended, with everything else
    // typed, rather than being lost with them.
    const std::string why = gather().refusal();
    if (why.empty()) return true;
    m_ctx.dialogs.warn(why);
    // The screen switches to Hidden Hole, where the refused holes are entered.
    m_tabs->setCurrentIndex(HiddenHole);
    return false;
}

void SettingsScreen::closing() {
    // Leaving the screen in any way keeps what it shows.
    save();
}

bool SettingsScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_tabs->tabBar() && event->type() == QEvent::FocusIn) {
        // A click lands the focus before the tab changes: look once it has.
        QTimer::singleShot(0, this, [this] {
            if (m_tabs->tabBar()->hasFocus()) focusFirstBoxOfTab();
        });
    } else if (event->type() == QEvent::MouseMove) {
        // The tip line follows the registered area the mouse is over.
        if (auto* w = qobject_cast<QWidget*>(watched); w && m_areaTips.contains(w))
            m_screen->settip(m_areaTips.value(w));
    }
    // The event is then passed on to the base filter's handling.
    return QWidget::eventFilter(watched, event);
}

}  // namespace teecard
