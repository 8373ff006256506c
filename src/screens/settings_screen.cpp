/*
 * Edits program and competition settings on four tabs, filling the controls from the workspace's
 * settings record through a SettingsForm and reading them back into one. showForm runs at
 * construction and on every opening; gather feeds both save and the random hole choice, and
 * closeEvent saves, so every way of closing stores what is shown. Tips come from two places:
 * Screen's per-widget tips, and for the tab pages and frames listed in m_areaTips, the number this
 * window's eventFilter sends on mouse movement. When the tab bar has keyboard focus as a tab is
 * chosen, the focus moves into the first box of Quota Points or Hidden Hole.
 */
#include "screens/settings_screen.hpp"

#include "ui/dialogs.hpp"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "data/workspace.hpp"
#include "ui/box_filter.hpp"
#include "ui/emblem.hpp"
#include "ui/fonts.hpp"
#include "ui/text.hpp"

namespace teecard {

namespace {
constexpr int kSettingsHelp = 120;
// The Hidden Hole frame uses its own help topic; everything else uses kSettingsHelp.
constexpr int kHiddenHoleHelp = 100;

// The design is laid out in pixels of a 96 dpi screen and placed in twips.
constexpr int tw(int px) { return px * kTwipsPerPixel; }
constexpr int kWidth = 496;
constexpr int kHeight = 348;
// Each tab's frame, inside the tab's page.
constexpr int kFrameX = 8, kFrameY = 8, kFrameW = 456, kFrameH = 216;

// Values match the order the pages are added and are compared with the tab widget's current index.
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

// Index k names allowance box k: the first three fill the left column, the rest the right.
const char* kAllowanceCaptions[6] = {"Double Bogey", "Bogey", "Par", "Birdie", "Eagle", "Double Eagle"};

// Returns its argument with its own type, so the calls can wrap a place() call in one expression.
template <class W> W* named(W* w, const QString& name) {
    w->setObjectName(name);
    w->setFont(sansFont(8.25));
    return w;
}

// Centred and length-limited; callers install the key filter themselves.
QLineEdit* numberBox(QWidget* parent, const QString& name, int maxLength) {
    auto* box = named(new QLineEdit(parent), name);
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(maxLength);
    return box;
}

// The buddy lets the caption's & mnemonic move focus to its box.
QLabel* caption(QWidget* parent, const QString& name, const QString& text, QWidget* buddy) {
    auto* l = named(new QLabel(text, parent), name);
    l->setBuddy(buddy);
    return l;
}
}  // namespace

SettingsScreen::SettingsScreen(AppContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), m_ctx(ctx) {
    setObjectName(QStringLiteral("dflt"));
    setWindowTitle(QStringLiteral("Program and Competition Settings"));
    setWindowIcon(emblemIcon());
    m_screen = new Screen(ctx, this, this, QStringLiteral("dflt"));
    buildControls();
    m_screen->setTipLine(m_tipLine);
    m_screen->setTipTable(kTips);
    m_screen->setBackgroundHelp(kSettingsHelp);
    m_screen->setDesignSize(tw(kWidth), tw(kHeight));
    showForm(SettingsForm::load(ctx.ws.settings()));
}

void SettingsScreen::buildControls() {
    Screen& s = *m_screen;

    m_tabs = named(s.place(new QTabWidget(this), tw(8), tw(8), tw(480), tw(262)), QStringLiteral("SSTab1"));
    QWidget* pages[4];
    const char* tabNames[4] = {"General", "Quota Points", "Hidden Hole", "Wagers"};
    for (int t = 0; t < 4; ++t) {
        // Made without a parent; addTab gives the page to the tab widget.
        pages[t] = new QWidget;
        pages[t]->setObjectName(QStringLiteral("SSTab1_page%1").arg(t));
        m_tabs->addTab(pages[t], QString::fromLatin1(tabNames[t]));
        // Pages join m_areaTips with tip 0, so hovering empty page space gives tip 0.
        m_areaTips.insert(pages[t], 0);
        s.setHelpTopic(pages[t], kSettingsHelp);
    }
    s.setHelpTopic(m_tabs, kSettingsHelp);
    s.setHelpTopic(m_tabs->tabBar(), kSettingsHelp);
    s.setTip(m_tabs, 0);
    // Lets eventFilter see the tab bar gain focus.
    m_tabs->tabBar()->installEventFilter(this);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        // Keyboard changes with the tab bar focused land in the tab's first box; changes made in
        // code, such as the reset in showEvent, happen without that focus and leave focus alone.
        if (m_tabs->tabBar()->hasFocus()) focusFirstBoxOfTab();
    });

    // General: the four switches and the club title.
    auto* general = named(s.place(new QGroupBox(pages[General]), tw(kFrameX), tw(kFrameY), tw(kFrameW), tw(kFrameH)),
                          QStringLiteral("Frame1"));
    m_areaTips.insert(general, 0);
    s.setHelpTopic(general, kSettingsHelp);
    // Each entry says which member pointer receives the created check box.
    struct Check {
        QCheckBox** box;
        const char* name;
        const char* caption;
        int tip;
    };
    const Check checks[4] = {
        {&m_calc, "chk4", " Calculate Player Handicaps", 1},
        {&m_canadian, "chk5", " Set for Canadian Handicapping ", 2},
        {&m_stats, "chk1", " Allow Statistics Entry", 3},
        {&m_tips, "Chk3", " Show Help Tips on Lower Screen", 8},
    };
    for (int k = 0; k < 4; ++k) {
        // Rows at y 18, 50, 82 and 114, 32 px apart.
        auto* box = named(s.place(new QCheckBox(QString::fromLatin1(checks[k].caption), general), tw(20),
                                  tw(18 + k * 32), tw(320), tw(26)),
                          QString::fromLatin1(checks[k].name));
        s.setTip(box, checks[k].tip);
        *checks[k].box = box;
    }
    m_title = named(s.place(new QLineEdit(general), tw(116), tw(162), tw(320), tw(26)), QStringLiteral("txtTitle"));
    // The box limit equals the form's title length, so a title can't be typed longer than the form
    // holds.
    m_title->setMaxLength(static_cast<int>(SettingsForm::kTitleLength));
    installTextGuard(m_title, m_ctx.dialogs);
    s.place(caption(general, QStringLiteral("lblTitle"), QStringLiteral("Club &Title"), m_title), tw(20), tw(162),
            tw(92), tw(26));

    // Quota Points: the six allowances in two columns.
    m_allowFrame = named(s.place(new QGroupBox(QStringLiteral("Point Allowances"), pages[QuotaPoints]), tw(kFrameX),
                                 tw(kFrameY), tw(kFrameW), tw(kFrameH)),
                         QStringLiteral("Frame2"));
    s.setTip(m_allowFrame, 4);
    m_areaTips.insert(m_allowFrame, 4);
    s.setHelpTopic(m_allowFrame, kSettingsHelp);
    for (int k = 0; k < 6; ++k) {
        // Columns at x 24 and 244, rows at y 44, 96 and 148; each box sits 124 px right of its
        // caption.
        const int x = k < 3 ? 24 : 244, y = 44 + (k % 3) * 52;
        auto* box = s.place(numberBox(m_allowFrame, QStringLiteral("text4_%1").arg(k), 3), tw(x + 124), tw(y),
                            tw(56), tw(26));
        installKeyFilter(box, KeyFilterMode::Digits, m_ctx.dialogs);
        auto* label = s.place(caption(m_allowFrame, QStringLiteral("Label4_%1").arg(k),
                                      QString::fromLatin1(kAllowanceCaptions[k]), box),
                              tw(x), tw(y), tw(118), tw(26));
        s.setTip(box, 4);
        s.setTip(label, 4);
        m_allowances[k] = box;
    }

    // Hidden Hole: the multiplier, the two rows of holes and the random choice.
    auto* hidden = named(s.place(new QGroupBox(pages[HiddenHole]), tw(kFrameX), tw(kFrameY), tw(kFrameW), tw(kFrameH)),
                         QStringLiteral("Frame3"));
    m_areaTips.insert(hidden, 0);
    s.setHelpTopic(hidden, kHiddenHoleHelp);
    // The multiplier is a number of up to eight characters, for decimals such as the 2.5 to 3
    // named in its tip.
    m_multiplier = s.place(numberBox(hidden, QStringLiteral("text3"), 8), tw(236), tw(22), tw(64), tw(26));
    installKeyFilter(m_multiplier, KeyFilterMode::Number, m_ctx.dialogs);
    s.setTip(m_multiplier, 5);
    s.place(caption(hidden, QStringLiteral("lblMultiplier"), QStringLiteral("Handicap Multiplier"), m_multiplier),
            tw(20), tw(22), tw(200), tw(26));
    const char* rows[2] = {"Front Nine Handicap Holes", "Back Nine Handicap Holes"};
    for (int r = 0; r < 2; ++r) {
        for (int k = 0; k < 3; ++k) {
            // Indices 0 to 2 hold the front nine's boxes and 3 to 5 the back nine's, in rows at y
            // 72 and 112.
            auto* box = s.place(numberBox(hidden, QStringLiteral("text2_%1").arg(r * 3 + k), 2), tw(236 + k * 56),
                                tw(72 + r * 40), tw(44), tw(26));
            installKeyFilter(box, KeyFilterMode::Digits, m_ctx.dialogs);
            s.setTip(box, 6);
            m_holes[r * 3 + k] = box;
        }
        // Each row's caption points at its first box.
        s.place(caption(hidden, QStringLiteral("lblHoles_%1").arg(r), QString::fromLatin1(rows[r]), m_holes[r * 3]),
                tw(20), tw(72 + r * 40), tw(200), tw(26));
    }
    auto* random = named(s.place(new QPushButton(QStringLiteral("&Random Selection"), hidden), tw(236), tw(160),
                                 tw(156), tw(32)),
                         QStringLiteral("cmdRandom"));
    s.setTip(random, 7);
    connect(random, &QPushButton::clicked, this, &SettingsScreen::randomClicked);

    // Wagers: the skins frame.
    auto* skins = named(s.place(new QGroupBox(QStringLiteral("Skins "), pages[Wagers]), tw(kFrameX), tw(kFrameY),
                                tw(kFrameW), tw(kFrameH)),
                        QStringLiteral("Frame4"));
    m_areaTips.insert(skins, 0);
    // The wager box has no key filter: any characters up to twelve are kept.
    m_wager = named(s.place(new QLineEdit(skins), tw(236), tw(40), tw(96), tw(26)), QStringLiteral("Text1"));
    m_wager->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_wager->setMaxLength(12);
    auto* wagerLabel = s.place(caption(skins, QStringLiteral("Label1"), QStringLiteral("Total for Group or Overall"),
                                       m_wager),
                               tw(20), tw(40), tw(210), tw(26));
    s.setTip(m_wager, 9);
    s.setTip(wagerLabel, 9);
    // The two radio buttons share a parent frame, which is what makes them exclusive.
    m_average = named(s.place(new QRadioButton(QStringLiteral("Average on Number of Skins"), skins), tw(20), tw(96),
                              tw(360), tw(26)),
                      QStringLiteral("Option1"));
    m_carry = named(s.place(new QRadioButton(QStringLiteral("Carry-Over Holes - Accumulative"), skins), tw(20),
                            tw(130), tw(360), tw(26)),
                    QStringLiteral("Option2"));
    s.setTip(m_average, 10);
    s.setTip(m_carry, 11);

    // The commands under the tabs, and the tip line across the foot.
    auto* save = named(s.place(new QPushButton(QStringLiteral("Sa&ve"), this), tw(282), tw(280), tw(98), tw(32)),
                       QStringLiteral("cmdSave"));
    connect(save, &QPushButton::clicked, this, &SettingsScreen::save);
    auto* exit = named(s.place(new QPushButton(QStringLiteral("E&xit"), this), tw(390), tw(280), tw(98), tw(32)),
                       QStringLiteral("cmdExit"));
    // Tips are stopped here and again in closeEvent, which also saves.
    connect(exit, &QPushButton::clicked, this, [this] {
        m_screen->stopTips();
        close();
    });
    m_tipLine = named(s.place(new QLabel(this), 0, tw(kHeight - 22), tw(kWidth), tw(22)), QStringLiteral("Panel3D1"));
    m_tipLine->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_tipLine->setIndent(4);

    for (auto it = m_areaTips.begin(); it != m_areaTips.end(); ++it) {
        // Mouse tracking makes MouseMove arrive with no button held, so an area tip follows the
        // pointer.
        it.key()->setMouseTracking(true);
        it.key()->installEventFilter(this);
    }

    // Tab order: the tabs, each tab's controls in reading order, then the commands.
    QList<QWidget*> order{m_tabs, m_calc, m_canadian, m_stats, m_tips, m_title};
    // Reading order goes across each row: Double Bogey, Birdie, Bogey, Eagle, Par, Double Eagle.
    for (int k : {0, 3, 1, 4, 2, 5}) order << m_allowances[k];
    order << m_multiplier;
    for (QLineEdit* h : m_holes) order << h;
    order << random << m_wager << m_average << m_carry << save << exit;
    // Links each widget to the next in the list, from the tabs through to Exit.
    for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// Writes every control from the form.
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
    m_average->setAutoExclusive(true);
    m_carry->setAutoExclusive(true);
}

// Reads every control without changing any; the form's save decides what the text values mean.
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
    // A settings file that cannot be written keeps the record in memory for
    // the rest of the run; the user is told so.
    if (Status s = gather().save(m_ctx.ws); !s) m_ctx.dialogs.failure(s.message);
}

void SettingsScreen::randomClicked() {
    // The whole form is gathered so the random choice starts from what is on screen; only the six
    // hole boxes are written back, and nothing is saved until save runs.
    SettingsForm f = gather();
    f.randomSelection(systemRandom());
    for (int k = 0; k < 6; ++k) m_holes[k]->setText(qs(f.holes[k]));
}

void SettingsScreen::focusFirstBoxOfTab() {
    // General and Wagers have no first box to jump to.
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

void SettingsScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    // Opening: every control from the record, centred, tips, "General".
    showForm(SettingsForm::load(m_ctx.ws.settings()));
    m_screen->centerform();
    m_screen->startTips();
    // Each opening starts on the first tab, whichever tab was last shown.
    m_tabs->setCurrentIndex(General);
}

void SettingsScreen::closeEvent(QCloseEvent* event) {
    // Leaving the screen in any way keeps what it shows.
    save();
    m_screen->stopTips();
    event->accept();
}

void SettingsScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();  // the main window comes forward as a screen closes
        return;
    }
    QWidget::keyPressEvent(event);
}

bool SettingsScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_tabs->tabBar() && event->type() == QEvent::FocusIn) {
        // A click lands the focus before the tab changes: look once it has.
        QTimer::singleShot(0, this, [this] {
            if (m_tabs->tabBar()->hasFocus()) focusFirstBoxOfTab();
        });
    } else if (event->type() == QEvent::MouseMove) {
        // Only widgets registered in m_areaTips set a tip here; movement over any other widget is
        // passed on untouched.
        if (auto* w = qobject_cast<QWidget*>(watched); w && m_areaTips.contains(w))
            m_screen->settip(m_areaTips.value(w));
    }
    // The event continues to its target in every case.
    return QWidget::eventFilter(watched, event);
}

}  // namespace teecard
