/*
 * Builds the window that edits one course setting: 18 pars, 18 handicap holes, six rating and
 * slope boxes, a name for a new setting and a list of saved settings. All rules live in the
 * CourseEditor held by value; every edit, focus loss, list pick or button press is passed to it,
 * and showState then copies its fields back into the widgets and moves the focus it asks for.
 * Widgets are wired through textEdited and QComboBox::activated, which fire only on user action,
 * so showState writing into them never feeds back into the editor. m_closing is set in closeEvent
 * and cleared in showEvent, and it stops focus-out handling while the window is closing.
 */
#include "screens/course_editor_screen.hpp"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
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
// Help topic for the window background and the ratings strip.
constexpr int kHelpTopic = 100;

// The design is laid out in pixels of a 96 dpi screen and placed in twips.
constexpr int tw(int px) {
    // Every position and size in the layout goes through this, so the numbers below read as pixels
    // of the design.
    return px * kTwipsPerPixel;
}
constexpr int kWidth = 760;
constexpr int kHeight = 318;

// Columns of the hole rows inside the upper frame: two nines, then TOT.
constexpr int holeX(int i) {
    // Front nine at 30 + i*36 (hole 1 at 30, hole 9 at 318). The back nine restarts at 362 (hole
    // 10 at 362, hole 18 at 650), which leaves a wider gap between the nines than between holes.
    return i < 9 ? 30 + i * 36 : 362 + (i - 9) * 36;
}
// Width of each hole box; hole 9 therefore ends at 350 and hole 18 at 682, short of the TOT column
// at kTotX.
constexpr int kColumn = 32;
constexpr int kTotX = 692;
constexpr int kWide = 44;

// The header caption as the program has always spelled it; the numbers are
// drawn over their columns.
const QString kHeaderCaption = QStringLiteral(
    " 1    2    3    4    5    6    7    8    9     10  11  12  13  14  15  16  17  18    TOT");

// Tip numbers passed to setTip pick an entry here; frames and captions are given 0, which has no
// entry.
const TipTable kTips = {
    {1, " Enter a new course or descriptive setting name. (eg.) Identify course and/or tee name"},
    {2, " Select a course setting for editing or display"},
    {3, "Enter the course hole pars"},
    {4, "Enter the course handicap holes. Enter 1{TAB} for 1st handicap hole rating"},
    {5, " Enter or edit the ratings "},
    {8, " Deletes the selected setting (if previously saved)"},
    {9, " Saves a new or edited course setting and clears the form"},
};

// A label owned by parent in the small sans font, always vertically centred; callers choose only
// the horizontal alignment.
QLabel* caption(QWidget* parent, const char* name, const QString& text, Qt::Alignment align) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(sansFont(8.25));
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

// Writes only on a real difference, because setText moves the cursor to the end and drops any
// selection, which would disturb the box being typed in each time showState runs.
void setTextIfChanged(QLineEdit* box, const std::string& text) {
    QString t = qs(text);
    if (box->text() != t) box->setText(t);
}
} // namespace

// m_screen must exist before buildControls, which places every widget through it; the tip line is
// handed over only after buildControls has created it.
CourseEditorScreen::CourseEditorScreen(AppContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window), m_ctx(ctx), m_editor(ctx.ws, ctx.dialogs) {
    setObjectName(QStringLiteral("tcrs"));
    setWindowTitle(QStringLiteral("Ratings, Pars & Handicap Holes"));
    setWindowIcon(emblemIcon());
    m_screen = new Screen(ctx, this, this, QStringLiteral("tcrs"));
    buildControls();
    m_screen->setTipLine(m_tipLine);
    m_screen->setTipTable(kTips);
    m_screen->setBackgroundHelp(kHelpTopic);
    m_screen->setDesignSize(tw(kWidth), tw(kHeight));
    // The Screen's activated signal drives activate(), which refreshes the editor and redraws the
    // whole form.
    connect(m_screen, &Screen::activated, this, &CourseEditorScreen::activate);
}

// Every hole and strip box is made here: 26 px high, centred, length-limited, with a key filter
// for its mode and this window as event filter so eventFilter sees the box lose focus.
QLineEdit* CourseEditorScreen::box(QWidget* parent, const QString& name, int left, int top,
                                   int width, KeyFilterMode mode, int maxLength) {
    auto* b = m_screen->place(new QLineEdit(parent), tw(left), tw(top), tw(width), tw(26));
    b->setObjectName(name);
    b->setFont(sansFont(9.75));
    b->setAlignment(Qt::AlignCenter);
    b->setMaxLength(maxLength);
    installKeyFilter(b, mode, m_ctx.dialogs);
    b->installEventFilter(this);
    return b;
}

void CourseEditorScreen::buildControls() {
    Screen& s = *m_screen;

    // The hole frame: header, the par row and the handicap row.
    auto* holes = s.place(new QFrame(this), tw(8), tw(8), tw(744), tw(100));
    holes->setObjectName(QStringLiteral("Frame1"));
    holes->setFrameStyle(QFrame::Box | QFrame::Sunken);
    s.setTip(holes, 0);
    // The header starts 26 px into the hole frame, so header labels subtract 26 from the
    // frame-based column x.
    auto* header = s.place(new QFrame(holes), tw(26), tw(6), tw(714), tw(22));
    header->setObjectName(QStringLiteral("Panel3D1"));
    header->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The whole caption string goes into the accessible name; the visible numbers are separate
    // labels.
    header->setAccessibleName(kHeaderCaption);
    s.setTip(header, 0);
    auto headerLabel = [&](const QString& text, int x, int width, int index) {
        // For example, hole 1 at frame x 30 lands at header x 4, directly over its par box.
        auto* l = s.place(new QLabel(text, header), tw(x - 26), tw(2), tw(width), tw(18));
        l->setObjectName(QStringLiteral("hdr_%1").arg(index));
        l->setFont(sansFont(8.25));
        l->setAlignment(Qt::AlignCenter);
    };
    for (int i = 0; i < 18; ++i)
        headerLabel(QString::number(i + 1), holeX(i), kColumn, i);
    headerLabel(QStringLiteral("TOT"), kTotX, kWide, 18);

    auto* p = s.place(caption(holes, "Label1_0", QStringLiteral("P"), Qt::AlignCenter), tw(4),
                      tw(34), tw(20), tw(26));
    auto* h = s.place(caption(holes, "Label1_1", QStringLiteral("H"), Qt::AlignCenter), tw(4),
                      tw(66), tw(20), tw(26));
    s.setTip(p, 0);
    s.setTip(h, 0);
    for (int i = 0; i < 18; ++i) {
        // Par boxes sit on row y 34 and handicap boxes on row y 66, each limited to two digits.
        m_pars[i] = box(holes, QStringLiteral("Text1_%1").arg(i), holeX(i), 34, kColumn, KeyFilterMode::Digits, 2);
        s.setTip(m_pars[i], 3);
        // The lambda captures i by value, so each box reports its own hole index to the editor.
        connect(m_pars[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            m_editor.parChanged(i, ss(t));
            showState();
        });
        m_hcps[i] = box(holes, QStringLiteral("Text2_%1").arg(i), holeX(i), 66, kColumn, KeyFilterMode::Digits, 2);
        s.setTip(m_hcps[i], 4);
        connect(m_hcps[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            m_editor.hcpChanged(i, ss(t));
            showState();
        });
    }
    // The total par is worked out, never typed.
    m_totalPar = box(holes, QStringLiteral("Text1_18"), kTotX, 34, kWide, KeyFilterMode::Digits, 3);
    // Read-only with no focus, so Tab skips it and eventFilter never reports it; its text comes
    // only from the editor's totalPar in showState.
    m_totalPar->setReadOnly(true);
    m_totalPar->setFocusPolicy(Qt::NoFocus);
    m_totalPar->setFont(sansFont(9.75, true));
    s.setTip(m_totalPar, 3);
    // caption() set 8.25 pt; the row letters are made larger and bold afterwards.
    for (QLabel* l : {p, h})
        l->setFont(sansFont(9.75, true));

    // The ratings strip.
    auto* strip = s.place(new QFrame(this), tw(8), tw(116), tw(744), tw(40));
    strip->setObjectName(QStringLiteral("Panel3D2"));
    strip->setFrameStyle(QFrame::Panel | QFrame::Raised);
    s.setTip(strip, 5);
    s.setHelpTopic(strip, kHelpTopic);
    const char* stripNames[3] = {"Label2_0", "Label2_1", "Label2_2"};
    const QString stripCaptions[3] = {QStringLiteral("Rating/Slope    Front"),
                                      QStringLiteral("Back"), QStringLiteral("Total")};
    const int captionX[3] = {40, 308, 528};
    const int captionW[3] = {170, 60, 60};
    for (int k = 0; k < 3; ++k) {
        auto* l = s.place(caption(strip, stripNames[k], stripCaptions[k], Qt::AlignRight),
                          tw(captionX[k]), tw(7), tw(captionW[k]), tw(26));
        s.setTip(l, 5);
        // Each rating box starts 8 px right of its caption: Front at 218, Back at 376, Total at
        // 596, with the slope box 60 px further on. m_strip therefore runs front rating, front
        // slope, back rating, back slope, total rating, total slope.
        const int x = captionX[k] + captionW[k] + 8;
        // Ratings take a number up to six characters; slopes take up to three digits.
        m_strip[2 * k] = box(strip, QStringLiteral("Text3_%1").arg(2 * k), x, 7, 56, KeyFilterMode::Number, 6);
        m_strip[2 * k + 1] =
            box(strip, QStringLiteral("Text3_%1").arg(2 * k + 1), x + 60, 7, 48, KeyFilterMode::Digits, 3);
        // The caption's buddy is the rating box, not the slope.
        l->setBuddy(m_strip[2 * k]);
    }
    for (int k = 0; k < 6; ++k) {
        s.setTip(m_strip[k], 5);
        connect(m_strip[k], &QLineEdit::textEdited, this, [this, k](const QString& t) {
            // k is the m_strip index, so even values are ratings and odd values are slopes.
            m_editor.stripChanged(k, ss(t));
            showState();
        });
    }

    // The lower frame: a new setting by name, or one of the list.
    auto* lower = s.place(new QFrame(this), tw(8), tw(164), tw(744), tw(76));
    lower->setObjectName(QStringLiteral("Frame2"));
    lower->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* addCaption =
        s.place(caption(lower, "Label3", QStringLiteral("Add New Setting"), Qt::AlignLeft), tw(12),
                tw(8), tw(260), tw(20));
    // The name box is not made by box(): it is left-aligned, 28 px high, forces capitals and has
    // no length limit, but it shares the same focus-out filter.
    m_name = s.place(new QLineEdit(lower), tw(12), tw(32), tw(260), tw(28));
    m_name->setObjectName(QStringLiteral("Text4"));
    m_name->setFont(sansFont(9.75));
    installKeyFilter(m_name, KeyFilterMode::Capitals, m_ctx.dialogs);
    m_name->installEventFilter(this);
    // Typing a name does not redraw the form; the editor is asked again only when the box loses
    // focus.
    connect(m_name, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_editor.nameChanged(ss(t)); });
    addCaption->setBuddy(m_name);
    s.setTip(addCaption, 1);
    s.setTip(m_name, 1);

    auto* editCaption =
        s.place(caption(lower, "Label4", QStringLiteral("Edit Setting"), Qt::AlignLeft), tw(290),
                tw(8), tw(300), tw(20));
    s.setTip(editCaption, 2);
    // Fixed pitch: each entry ends, after its name, with its record number.
    m_list = s.place(new QComboBox(lower), tw(290), tw(32), tw(442), tw(28));
    m_list->setObjectName(QStringLiteral("Combo1"));
    m_list->setFont(fixedFont(9, true));
    m_list->setMaxVisibleItems(12);
    editCaption->setBuddy(m_list);
    // activated fires only on a user choice, never on the setCurrentIndex calls in showState.
    connect(m_list, &QComboBox::activated, this, &CourseEditorScreen::picked);

    // The commands, right-aligned above the tip line.
    m_delete = s.place(new QPushButton(QStringLiteral("&Delete"), this), tw(432), tw(250), tw(100),
                       tw(32));
    m_delete->setObjectName(QStringLiteral("Command1"));
    s.setTip(m_delete, 8);
    connect(m_delete, &QPushButton::clicked, this, &CourseEditorScreen::deleteClicked);
    m_save =
        s.place(new QPushButton(QStringLiteral("&Save"), this), tw(542), tw(250), tw(100), tw(32));
    m_save->setObjectName(QStringLiteral("Command2"));
    s.setTip(m_save, 9);
    connect(m_save, &QPushButton::clicked, this, &CourseEditorScreen::saveClicked);
    m_exit =
        s.place(new QPushButton(QStringLiteral("E&xit"), this), tw(652), tw(250), tw(100), tw(32));
    m_exit->setObjectName(QStringLiteral("Command3"));
    connect(m_exit, &QPushButton::clicked, this, &CourseEditorScreen::exitClicked);
    for (QPushButton* b : {m_delete, m_save, m_exit})
        b->setFont(sansFont(8.25));

    // 24 px high at y 294, so it ends exactly at the design height of 318.
    m_tipLine = s.place(new QLabel(this), 0, tw(294), tw(kWidth), tw(24));
    m_tipLine->setObjectName(QStringLiteral("Panel3D3"));
    m_tipLine->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_tipLine->setFont(sansFont(8.25));
    m_tipLine->setIndent(4);

    // Tab order: pars, handicap holes, the strip, the name, the list, commands.
    QWidget* previous = nullptr;
    // Links each widget after the one chained before it; the first call only records its widget.
    auto chain = [&](QWidget* w) {
        if (previous) setTabOrder(previous, w);
        previous = w;
    };
    for (QWidget* w : m_pars)
        chain(w);
    for (QWidget* w : m_hcps)
        chain(w);
    for (QWidget* w : m_strip)
        chain(w);
    // The casts give the braced list one element type so it can be iterated.
    for (QWidget* w : {static_cast<QWidget*>(m_name), static_cast<QWidget*>(m_list),
                       static_cast<QWidget*>(m_delete), static_cast<QWidget*>(m_save),
                       static_cast<QWidget*>(m_exit)})
        chain(w);
}

void CourseEditorScreen::activate() {
    m_editor.activate();
    showState();
}

void CourseEditorScreen::picked(int index) {
    m_editor.pickEntry(index);
    showState();
}

void CourseEditorScreen::deleteClicked() {
    m_editor.remove();
    showState();
}

void CourseEditorScreen::saveClicked() {
    m_editor.save();
    showState();
}

// Exit tells the editor first; close() then runs closeEvent, which also calls closed(). Esc skips
// exit() and reaches only closed().
void CourseEditorScreen::exitClicked() {
    m_editor.exit();
    close();
}

// Called after every change the editor may react to; it reads fields only, then lets applyFocus
// take the focus request.
void CourseEditorScreen::showState() {
    const CourseEditor& e = m_editor;
    for (int i = 0; i < 18; ++i) {
        setTextIfChanged(m_pars[i], e.pars[i]);
        setTextIfChanged(m_hcps[i], e.hcps[i]);
    }
    setTextIfChanged(m_totalPar, e.totalPar);
    for (int k = 0; k < 6; ++k)
        setTextIfChanged(m_strip[k], e.strip[k]);
    setTextIfChanged(m_name, e.newName);
    // Blocks the list's signals until the function returns, so clearing, refilling and setting the
    // index emit nothing.
    const QSignalBlocker block(m_list);
    // The list is rebuilt only when the entries differ from the copy last shown, which keeps an
    // open popup and its current item stable.
    if (m_shownEntries != e.entries) {
        m_list->clear();
        for (const ListEntry& entry : e.entries)
            m_list->addItem(qs(entry.text));
        m_shownEntries = e.entries;
    }
    // A selected value of -1 leaves the list with no current item.
    m_list->setCurrentIndex(e.selected);
    applyFocus();
}

void CourseEditorScreen::applyFocus() {
    // Ranges are tested strip, then handicap, then par; a value outside all three moves no focus.
    const int f = m_editor.takeFocus();
    QLineEdit* target = nullptr;
    if (f >= CourseEditor::kStripBox && f < CourseEditor::kStripBox + 6)
        target = m_strip[f - CourseEditor::kStripBox];
    else if (f >= CourseEditor::kHcpBox && f < CourseEditor::kHcpBox + 18)
        target = m_hcps[f - CourseEditor::kHcpBox];
    else if (f >= CourseEditor::kParBox && f < CourseEditor::kParBox + 18)
        target = m_pars[f - CourseEditor::kParBox];
    if (!target) return;
    // OtherFocusReason is not one of the reasons eventFilter ignores, so moving focus here makes
    // the box being left report a focus-out to the editor.
    target->setFocus(Qt::OtherFocusReason);
    // What the box holds is replaced by the next key.
    target->selectAll();
}

bool CourseEditorScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && !m_closing) {
        // Leaving a box for another window, a message box or a menu is not
        // leaving it.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Only these two reasons are ignored; a click or Tab into another box counts as leaving.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            bool left = true;
            if (watched == m_name) {
                m_editor.nameLeft();
            } else {
                left = false;
                // Stops at the first box that matches, so one event reports at most one hole.
                for (int i = 0; i < 18 && !left; ++i) {
                    if (watched == m_pars[i]) {
                        m_editor.parLeft(i);
                        left = true;
                    } else if (watched == m_hcps[i]) {
                        m_editor.hcpLeft(i);
                        left = true;
                    }
                }
                for (int k = 0; k < 6 && !left; ++k)
                    if (watched == m_strip[k]) {
                        m_editor.stripLeft(k);
                        left = true;
                    }
            }
            // Focus-out from any widget not watched here changes nothing and skips the redraw.
            if (left) showState();
        }
    }
    // The event always goes on to the box itself, so its normal focus-out handling still runs.
    return QWidget::eventFilter(watched, event);
}

void CourseEditorScreen::keyPressEvent(QKeyEvent* event) {
    // Esc closes without a question; typing is not saved.
    if (event->key() == Qt::Key_Escape) {
        // close() runs closeEvent, so the editor still hears closed().
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CourseEditorScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A spontaneous show, such as a restore by the window system, is not an opening: nothing is
    // re-centred or restarted.
    if (event->spontaneous()) return;
    // Re-arms focus-out handling that closeEvent switched off.
    m_closing = false;
    m_screen->centerform();
    m_screen->startTips();
}

void CourseEditorScreen::closeEvent(QCloseEvent* event) {
    // Set first, so focus-outs raised while the window closes do not send leave calls to the
    // editor.
    m_closing = true;
    m_editor.closed();
    m_screen->stopTips();
    event->accept();  // the main window comes forward as a screen closes
}

} // namespace teecard
