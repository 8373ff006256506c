/*
 * Mirrors a CourseEditor in a window with 18 par boxes, 18 handicap-hole boxes, a read-only total
 * par box, six rating boxes, a new-setting name box, a list of settings and three commands. Each
 * keystroke goes to the editor through textEdited, and each focus exit runs the editor's matching
 * Left method. Either one is followed by showState, which writes the editor's strings back into
 * the boxes. showState then calls applyFocus, which moves the focus to any box whose code the
 * editor's takeFocus returns. Each command passes its failures to dialogs; closing tells the
 * editor through closed.
 */
#include "gui/screens/course_editor_screen.hpp"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/data/workspace.hpp"
#include "core/models/dialogs.hpp"
#include "gui/widgets/box_filter.hpp"
#include "gui/widgets/text.hpp"
#include "paint/fonts.hpp"

namespace teecard {

namespace {
// The help topic of the whole window and of the ratings strip.
constexpr int kHelpTopic = 100;

// The design size given to setDesign; all rectangles below use the same units.
constexpr int kWidth = 760;
constexpr int kHeight = 318;

// Columns of the hole rows inside the upper frame: two nines, then TOT.
constexpr int holeX(int i) { return i < 9 ? 30 + i * 36 : 362 + (i - 9) * 36; }
// Width of a hole box. With holeX, box 0 is at x 30, box 8 at 318, box 9 at 362 and box 17 at 650,
// which leaves a gap between the two nines.
constexpr int kColumn = 32;
// The TOT column at x 692, kWide (44) wide, ends at 736, inside the 744-wide hole frame.
constexpr int kTotX = 692;
constexpr int kWide = 44;

// The header caption as the program has always spelled it; the numbers are
// drawn over their columns.
const QString kHeaderCaption = QStringLiteral(
    " 1    2    3    4    5    6    7    8    9     10  11  12  13  14  15  16  17  18    TOT");

const TipTable kTips = {
    {1, " Enter a new course or descriptive setting name. (eg.) Identify course and/or tee name"},
    {2, " Select a course setting for editing or display"},
    {3, "Enter the course hole pars"},
    {4, "Enter the course handicap holes. Enter 1{TAB} for 1st handicap hole rating"},
    {5, " Enter or edit the ratings "},
    {8, " Deletes the selected setting (if previously saved)"},
    {9, " Saves a new or edited course setting and clears the form"},
};

// Makes a label in the design font, aligned as asked and always centred vertically.
QLabel* caption(QWidget* parent, const QString& text, Qt::Alignment align) {
    auto* l = new QLabel(text, parent);
    l->setFont(ScreenWindow::designFont());
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}
}  // namespace

CourseEditorScreen::CourseEditorScreen(AppContext& ctx, QWidget* parent)
    : ScreenWindow(ctx, QStringLiteral("tcrs"), QStringLiteral("Ratings, Pars & Handicap Holes"), parent),
      m_editor(ctx.ws, ctx.dialogs) {
    buildControls();
    setDesign(kWidth, kHeight, kHelpTopic);
    // Each time this window becomes the active screen, the editor refreshes and the widgets are
    // redrawn.
    connect(m_screen, &Screen::activated, this, &CourseEditorScreen::activate);
}

// Every hole and strip box is centred and limited to maxLength characters, and keys pass through
// the filter for the given mode.
QLineEdit* CourseEditorScreen::box(QWidget* parent, const QString& name, QRect design, KeyFilterMode mode,
                                   int maxLength, std::function<void()> left) {
    auto* b = m_screen->put(new QLineEdit(parent), name, design);
    b->setFont(sansFont(9.75));
    b->setAlignment(Qt::AlignCenter);
    b->setMaxLength(maxLength);
    installKeyFilter(b, mode, m_ctx.dialogs);
    // With an empty `left`, as for the total par box, no focus-exit handler is installed.
    if (left)
        m_screen->whenLeft(b, [this, left = std::move(left)] {
            left();
            showState();
        });
    return b;
}

void CourseEditorScreen::buildControls() {
    Screen& s = *m_screen;

    // The hole frame: header, the par row and the handicap row.
    auto* holes = s.put(new QFrame(this), QStringLiteral("Frame1"), {8, 8, 744, 100});
    holes->setFrameStyle(QFrame::Box | QFrame::Sunken);
    s.setTip(holes, 0);
    // The accessible name holds the whole caption, while the numbers are drawn as separate labels.
    auto* header = s.put(new QFrame(holes), QStringLiteral("Panel3D1"), {26, 6, 714, 22});
    header->setFrameStyle(QFrame::Panel | QFrame::Raised);
    header->setAccessibleName(kHeaderCaption);
    s.setTip(header, 0);
    // Labels belong to the header, which sits at x 26 in the hole frame, so x - 26 puts each label
    // over its box; hole 1's box at 30 gets its label at 4 in the header.
    auto headerLabel = [&](const QString& text, int x, int width, int index) {
        auto* l =
            s.put(new QLabel(text, header), QStringLiteral("hdr_%1").arg(index), {x - 26, 2, width, 18});
        l->setFont(designFont());
        l->setAlignment(Qt::AlignCenter);
    };
    for (int i = 0; i < 18; ++i) headerLabel(QString::number(i + 1), holeX(i), kColumn, i);
    headerLabel(QStringLiteral("TOT"), kTotX, kWide, 18);

    auto* p = s.put(caption(holes, QStringLiteral("P"), Qt::AlignCenter), QStringLiteral("Label1_0"),
                    {4, 34, 20, 26});
    auto* h = s.put(caption(holes, QStringLiteral("H"), Qt::AlignCenter), QStringLiteral("Label1_1"),
                    {4, 66, 20, 26});
    s.setTip(p, 0);
    s.setTip(h, 0);
    // Box i of each row is named Text1_i for par and Text2_i for handicap hole, and each takes at
    // most two digits.
    for (int i = 0; i < 18; ++i) {
        m_pars[i] = box(holes, QStringLiteral("Text1_%1").arg(i), {holeX(i), 34, kColumn, 26},
                        KeyFilterMode::Digits, 2, [this, i] { m_editor.parLeft(i); });
        s.setTip(m_pars[i], 3);
        // showState runs after every keystroke, so whatever the editor changes in response shows
        // at once.
        connect(m_pars[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            m_editor.parChanged(i, ss(t));
            showState();
        });
        m_hcps[i] = box(holes, QStringLiteral("Text2_%1").arg(i), {holeX(i), 66, kColumn, 26},
                        KeyFilterMode::Digits, 2, [this, i] { m_editor.hcpLeft(i); });
        s.setTip(m_hcps[i], 4);
        connect(m_hcps[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            m_editor.hcpChanged(i, ss(t));
            showState();
        });
    }
    // The total par is worked out, never typed.
    m_totalPar = box(holes, QStringLiteral("Text1_18"), {kTotX, 34, kWide, 26}, KeyFilterMode::Digits, 3, {});
    m_totalPar->setReadOnly(true);
    // With no focus policy, the box is never a tab stop and is absent from the tab chain below.
    m_totalPar->setFocusPolicy(Qt::NoFocus);
    m_totalPar->setFont(sansFont(9.75, true));
    s.setTip(m_totalPar, 3);
    for (QLabel* l : {p, h}) l->setFont(sansFont(9.75, true));

    // The ratings strip.
    auto* strip = s.put(new QFrame(this), QStringLiteral("Panel3D2"), {8, 116, 744, 40});
    strip->setFrameStyle(QFrame::Panel | QFrame::Raised);
    s.setTip(strip, 5);
    s.setHelpTopic(strip, kHelpTopic);
    const char* stripNames[3] = {"Label2_0", "Label2_1", "Label2_2"};
    const QString stripCaptions[3] = {QStringLiteral("Rating/Slope    Front"), QStringLiteral("Back"),
                                      QStringLiteral("Total")};
    const int captionX[3] = {40, 308, 528};
    const int captionW[3] = {170, 60, 60};
    // Caption k is followed by two boxes: index 2k takes a number of up to six characters, index
    // 2k+1 up to three digits.
    for (int k = 0; k < 3; ++k) {
        auto* l = s.put(caption(strip, stripCaptions[k], Qt::AlignRight), QString::fromLatin1(stripNames[k]),
                        {captionX[k], 7, captionW[k], 26});
        s.setTip(l, 5);
        // The boxes start 8 past the caption's right edge; for k = 1 the caption covers 308 to
        // 368, so the boxes sit at 376 and 436.
        const int x = captionX[k] + captionW[k] + 8;
        m_strip[2 * k] = box(strip, QStringLiteral("Text3_%1").arg(2 * k), {x, 7, 56, 26},
                             KeyFilterMode::Number, 6, [this, k] { m_editor.stripLeft(2 * k); });
        m_strip[2 * k + 1] = box(strip, QStringLiteral("Text3_%1").arg(2 * k + 1), {x + 60, 7, 48, 26},
                                 KeyFilterMode::Digits, 3, [this, k] { m_editor.stripLeft(2 * k + 1); });
        l->setBuddy(m_strip[2 * k]);
    }
    // Every strip box reports its own index k to stripChanged, the same index its exit handler
    // passes to stripLeft.
    for (int k = 0; k < 6; ++k) {
        s.setTip(m_strip[k], 5);
        connect(m_strip[k], &QLineEdit::textEdited, this, [this, k](const QString& t) {
            m_editor.stripChanged(k, ss(t));
            showState();
        });
    }

    // The lower frame: a new setting by name, or one of the list.
    auto* lower = s.put(new QFrame(this), QStringLiteral("Frame2"), {8, 164, 744, 76});
    lower->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* addCaption = s.put(caption(lower, QStringLiteral("Add New Setting"), Qt::AlignLeft),
                             QStringLiteral("Label3"), {12, 8, 260, 20});
    // Built without box(), so it is not centred, has no length limit, and gets its own exit
    // handler below.
    m_name = s.put(new QLineEdit(lower), QStringLiteral("Text4"), {12, 32, 260, 28});
    m_name->setFont(sansFont(9.75));
    installKeyFilter(m_name, KeyFilterMode::Capitals, m_ctx.dialogs);
    s.whenLeft(m_name, [this] {
        // The focus has already moved on when the box hears it left.
        m_ctx.dialogs.failure(m_editor.nameLeft(QApplication::focusWidget() == m_save));
        showState();
    });
    // No showState here; the name is shown again only after the focus leaves the box or another
    // update runs.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& t) { m_editor.nameChanged(ss(t)); });
    addCaption->setBuddy(m_name);
    s.setTip(addCaption, 1);
    s.setTip(m_name, 1);

    auto* editCaption = s.put(caption(lower, QStringLiteral("Edit Setting"), Qt::AlignLeft),
                              QStringLiteral("Label4"), {290, 8, 300, 20});
    s.setTip(editCaption, 2);
    // Fixed pitch: each entry ends, after its name, with its record number.
    m_list = s.put(new QComboBox(lower), QStringLiteral("Combo1"), {290, 32, 442, 28});
    m_list->setFont(fixedFont(9, true));
    m_list->setMaxVisibleItems(12);
    editCaption->setBuddy(m_list);
    // Only the user's choice fires activated; showState also blocks the list's signals while it
    // refills it.
    connect(m_list, &QComboBox::activated, this, &CourseEditorScreen::picked);

    // The commands, right-aligned above the tip line.
    m_delete = s.put(new QPushButton(QStringLiteral("&Delete"), this), QStringLiteral("Command1"),
                     {432, 250, 100, 32});
    s.setTip(m_delete, 8);
    connect(m_delete, &QPushButton::clicked, this, &CourseEditorScreen::deleteClicked);
    m_save = s.put(new QPushButton(QStringLiteral("&Save"), this), QStringLiteral("Command2"),
                   {542, 250, 100, 32});
    s.setTip(m_save, 9);
    connect(m_save, &QPushButton::clicked, this, &CourseEditorScreen::saveClicked);
    m_exit = s.put(new QPushButton(QStringLiteral("E&xit"), this), QStringLiteral("Command3"),
                   {652, 250, 100, 32});
    connect(m_exit, &QPushButton::clicked, this, &CourseEditorScreen::exitClicked);
    for (QPushButton* b : {m_delete, m_save, m_exit}) b->setFont(designFont());

    tipLine(QStringLiteral("Panel3D3"), {0, 294, kWidth, 24}, kTips);

    // Tab order: pars, handicap holes, the strip, the name, the list, commands.
    QWidget* previous = nullptr;
    // Links each widget after the one before it, so the loops below set the full tab order in
    // sequence.
    auto chain = [&](QWidget* w) {
        if (previous) setTabOrder(previous, w);
        previous = w;
    };
    for (QWidget* w : m_pars) chain(w);
    for (QWidget* w : m_hcps) chain(w);
    for (QWidget* w : m_strip) chain(w);
    for (QWidget* w :
         {static_cast<QWidget*>(m_name), static_cast<QWidget*>(m_list), static_cast<QWidget*>(m_delete),
          static_cast<QWidget*>(m_save), static_cast<QWidget*>(m_exit)})
        chain(w);
}

void CourseEditorScreen::activate() {
    m_ctx.dialogs.failure(m_editor.activate());
    showState();
}

// The index is the combo row, which matches the editor's entries because showState fills the list
// in that order.
void CourseEditorScreen::picked(int index) {
    m_ctx.dialogs.failure(m_editor.pickEntry(index));
    showState();
}

void CourseEditorScreen::deleteClicked() {
    m_ctx.dialogs.failure(m_editor.remove().failures);
    showState();
}

void CourseEditorScreen::saveClicked() {
    m_ctx.dialogs.failure(m_editor.save().failures);
    showState();
}

// The failures of exit are shown, and the window closes whatever they were.
void CourseEditorScreen::exitClicked() {
    m_ctx.dialogs.failure(m_editor.exit());
    close();
}

// Writes every box from the editor's strings, refreshes the list when needed, then applies any
// focus request.
void CourseEditorScreen::showState() {
    const CourseEditor& e = m_editor;
    for (int i = 0; i < 18; ++i) {
        setTextIfChanged(m_pars[i], e.pars[i]);
        setTextIfChanged(m_hcps[i], e.hcps[i]);
    }
    setTextIfChanged(m_totalPar, e.totalPar);
    for (int k = 0; k < 6; ++k) setTextIfChanged(m_strip[k], e.strip[k]);
    setTextIfChanged(m_name, e.newName);
    // Signals from the list are blocked until showState returns, covering the clear, the refill
    // and setCurrentIndex.
    const QSignalBlocker block(m_list);
    // The cached m_shownEntries lets the list be rebuilt only when the editor's entries changed.
    if (m_shownEntries != e.entries) {
        m_list->clear();
        for (const ListEntry& entry : e.entries) m_list->addItem(qs(entry.text));
        m_shownEntries = e.entries;
    }
    m_list->setCurrentIndex(e.selected);
    // Runs last, so the focus lands after all the text is in place.
    applyFocus();
}

// takeFocus returns a box code, which is mapped to a box by range: strip first, then handicap
// holes, then pars. For example, kHcpBox + 4 selects m_hcps[4].
void CourseEditorScreen::applyFocus() {
    const int f = m_editor.takeFocus();
    QLineEdit* target = nullptr;
    if (f >= CourseEditor::kStripBox && f < CourseEditor::kStripBox + 6)
        target = m_strip[f - CourseEditor::kStripBox];
    else if (f >= CourseEditor::kHcpBox && f < CourseEditor::kHcpBox + 18)
        target = m_hcps[f - CourseEditor::kHcpBox];
    else if (f >= CourseEditor::kParBox && f < CourseEditor::kParBox + 18)
        target = m_pars[f - CourseEditor::kParBox];
    // A code outside all three ranges leaves the focus where it is.
    if (!target) return;
    target->setFocus(Qt::OtherFocusReason);
    // What the box holds is replaced by the next key.
    target->selectAll();
}

// The editor is told the window closed; no failures are reported here.
void CourseEditorScreen::closing() { m_editor.closed(); }

}  // namespace teecard
