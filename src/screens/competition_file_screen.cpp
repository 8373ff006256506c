/*
 * Each user action here (a pick in the file list, a course choice, typing in or leaving the
 * new-name box, Continue, Delete) goes to the CompetitionFile model, and showState() then copies
 * the model's files, picked file, new name, courses and focus request back into the widgets. While
 * showState() fills them, m_filling makes the selection handler ignore the signals the filling
 * itself raises. m_closing stops a focus loss during a close from counting as leaving the new-name
 * box, and closing also closes any visible course settings editor window.
 */
#include "screens/competition_file_screen.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "data/workspace.hpp"
#include "ui/box_filter.hpp"
#include "ui/dialogs.hpp"
#include "ui/emblem.hpp"
#include "ui/fonts.hpp"
#include "ui/text.hpp"

namespace teecard {

namespace {
constexpr int kHelpTopic = 90;

// The design is laid out in pixels of a 96 dpi screen and placed in twips.
constexpr int tw(int px) {
    return px * kTwipsPerPixel;
}
constexpr int kWidth = 520;
constexpr int kHeight = 312;

// Each id is the one a control passes to setTip() below.
const TipTable kTips = {
    {1, " Click on competition filename to select"},
    {2, " Attach a course setting to the selected file"},
    {3, " Deletes file. Use with caution!"},
    {5, " Enter a new filename. Maximum 8 letters with no extension"},
    {6, " Displays selected filename"},
    {7, " Return to main screen"},
};

// A label drawn as a sunken panel, used for the picked-file display and for the status line that
// shows the tips.
QLabel* sunkenPanel(QWidget* parent, const char* name) {
    auto* p = new QLabel(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p->setIndent(6);
    return p;
}

// A course entry shows its name; the record number travels in the item.
QString courseCaption(const std::string& entry) {
    // Drops the last five characters and trims blanks; a 20-character entry shows its first 15,
    // trimmed. An entry shorter than five makes the unsigned count wrap, and substr then keeps the
    // whole entry.
    return qs(trimBlanks(entry.substr(0, entry.size() - 5)));
}
} // namespace

CompetitionFileScreen::CompetitionFileScreen(AppContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window), m_ctx(ctx), m_model(ctx.ws, ctx.dialogs) {
    setObjectName(QStringLiteral("tfil"));
    setWindowTitle(QStringLiteral("Select Competition File"));
    setWindowIcon(emblemIcon());
    m_screen = new Screen(ctx, this, this, QStringLiteral("tfil"));
    buildControls(this);
    m_screen->setTipLine(m_status);
    m_screen->setTipTable(kTips);
    m_screen->setBackgroundHelp(kHelpTopic);
    m_screen->setDesignSize(tw(kWidth), tw(kHeight));
    // The model is refreshed each time the screen becomes active again, not only when it opens.
    connect(m_screen, &Screen::activated, this, &CompetitionFileScreen::activate);
}

void CompetitionFileScreen::buildControls(QWidget* canvas) {
    Screen& s = *m_screen;
    setFont(sansFont(8.25, false));

    m_selected = s.place(sunkenPanel(canvas, "Panel3D1"), tw(12), tw(12), tw(232), tw(26));
    m_selected->setFont(fixedFont(10, true));
    s.setTip(m_selected, 6);

    m_files = s.place(new QListWidget(canvas), tw(12), tw(46), tw(232), tw(230));
    m_files->setObjectName(QStringLiteral("File1"));
    m_files->setFont(fixedFont(10));
    m_files->setAccessibleName(QStringLiteral("Competition files"));
    // A pick is a selection: the focus alone only moves the list's cursor.
    connect(m_files, &QListWidget::itemSelectionChanged, this,
            &CompetitionFileScreen::fileSelected);
    s.setTip(m_files, 1);
    s.setHelpTopic(m_files, kHelpTopic);

    m_newFrame = s.place(new QGroupBox(QStringLiteral("Add New Competition File"), canvas), tw(258),
                         tw(8), tw(250), tw(92));
    m_newFrame->setObjectName(QStringLiteral("Frame1"));
    auto* label = s.place(new QLabel(QStringLiteral("New &Filename"), m_newFrame), tw(14), tw(40),
                          tw(92), tw(24));
    label->setObjectName(QStringLiteral("Label1"));
    m_newName = s.place(new QLineEdit(m_newFrame), tw(110), tw(38), tw(124), tw(26));
    m_newName->setObjectName(QStringLiteral("Text1"));
    label->setBuddy(m_newName);
    installKeyFilter(m_newName, KeyFilterMode::Capitals, m_ctx.dialogs);
    // The screen watches the box too, so eventFilter() sees its focus leaving.
    m_newName->installEventFilter(this);
    connect(m_newName, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_model.newNameChanged(ss(t)); });
    s.setTip(m_newFrame, 5);
    s.setHelpTopic(m_newFrame, kHelpTopic);

    m_courseFrame = s.place(new QGroupBox(QStringLiteral("Select Course Setting"), canvas), tw(258),
                            tw(110), tw(250), tw(80));
    m_courseFrame->setObjectName(QStringLiteral("Frame2"));
    m_courses = s.place(new QComboBox(m_courseFrame), tw(14), tw(36), tw(222), tw(26));
    m_courses->setObjectName(QStringLiteral("Combo1"));
    m_courses->setAccessibleName(QStringLiteral("Course setting"));
    // activated fires only on a user choice, so setCurrentIndex() in showState() does not call the
    // model back.
    connect(m_courses, &QComboBox::activated, this, &CompetitionFileScreen::courseActivated);
    s.setTip(m_courseFrame, 2);
    s.setHelpTopic(m_courseFrame, kHelpTopic);

    m_continue = s.place(new QPushButton(QStringLiteral("&Continue"), canvas), tw(258), tw(244),
                         tw(118), tw(32));
    m_continue->setObjectName(QStringLiteral("Cmd3"));
    connect(m_continue, &QPushButton::clicked, this, &CompetitionFileScreen::continueClicked);
    s.setTip(m_continue, 7);
    m_delete = s.place(new QPushButton(QStringLiteral("&Delete File"), canvas), tw(390), tw(244),
                       tw(118), tw(32));
    m_delete->setObjectName(QStringLiteral("Cmd2"));
    connect(m_delete, &QPushButton::clicked, this, &CompetitionFileScreen::deleteClicked);
    s.setTip(m_delete, 3);

    // The status line spans the full 520-pixel width from 290 down, ending at the 312-pixel design
    // height.
    m_status = s.place(sunkenPanel(canvas, "Panel3D3"), 0, tw(290), tw(kWidth), tw(22));
    m_status->setIndent(2);

    // Tab order: the file list, the new name, the course, Continue, Delete.
    setTabOrder(m_files, m_newName);
    // The two sunken panels stay out of the tab order.
    setTabOrder(m_newName, m_courses);
    setTabOrder(m_courses, m_continue);
    setTabOrder(m_continue, m_delete);
}

void CompetitionFileScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Each opening, not a window coming back from the task bar.
    if (event->spontaneous()) return;
    // closeEvent() set m_closing; without clearing it on each opening the new-name box would never
    // report being left again.
    m_closing = false;
    m_screen->centerform();
    m_screen->startTips();
    // The model opens before the widgets are filled; the focus then starts in the file list.
    m_model.open();
    showState();
    m_files->setFocus(Qt::OtherFocusReason);
}

void CompetitionFileScreen::activate() {
    m_model.activate();
    showState();
}

void CompetitionFileScreen::fileSelected() {
    const QList<QListWidgetItem*> selected = m_files->selectedItems();
    // Signals raised while showState() fills the list, and selections that end empty, are ignored.
    if (m_filling || selected.isEmpty()) return;
    m_model.pickFile(ss(selected.first()->text()));
    showState();
}

void CompetitionFileScreen::courseActivated(int index) {
    m_model.chooseCourse(index);
    showState();
}

void CompetitionFileScreen::continueClicked() {
    CompetitionFile::Outcome outcome = m_model.continueClicked();
    showState();
    // Only the Close outcome closes; otherwise the screen stays open showing the model's new
    // state.
    if (outcome == CompetitionFile::Outcome::Close) close();
}

void CompetitionFileScreen::deleteClicked() {
    m_model.deleteFile();
    showState();
}

void CompetitionFileScreen::showState() {
    const CompetitionFile& m = m_model;
    // While set, the selection signals from clear(), addItems() and setCurrentRow() below are
    // dropped by fileSelected().
    m_filling = true;
    m_selected->setText(qs(m.selectedFile));

    QStringList files;
    for (const std::string& f : m.files)
        files << qs(f);
    QStringList shown;
    for (int i = 0; i < m_files->count(); ++i)
        shown << m_files->item(i)->text();
    // The list is rebuilt only when its names or their order changed, so an unchanged list keeps
    // its scroll position.
    if (files != shown) {
        m_files->clear();
        m_files->addItems(files);
    }
    // The list marks the picked file only, so a click on any other file,
    // or on the same one after the display was emptied, picks it.
    const int row = static_cast<int>(files.indexOf(qs(m.selectedFile)));
    // A picked name missing from the list gives row -1 and is shown as no pick.
    if (m.selectedFile.empty() || row < 0) {
        m_files->setCurrentRow(-1);
        m_files->clearSelection();
    } else {
        m_files->setCurrentRow(row);
    }

    // Setting the text only on a difference leaves the cursor where the user is typing, since
    // setText() would move it to the end.
    if (m_newName->text() != qs(m.newName)) m_newName->setText(qs(m.newName));

    // Item data holds each full entry, so comparing it with the model's texts also catches a
    // change in the characters the caption drops.
    bool same = m_courses->count() == static_cast<int>(m.courses.size());
    for (int i = 0; same && i < m_courses->count(); ++i)
        same = m_courses->itemData(i).toString() == qs(m.courses[static_cast<std::size_t>(i)].text);
    if (!same) {
        m_courses->clear();
        for (const ListEntry& e : m.courses)
            m_courses->addItem(courseCaption(e.text), qs(e.text));
    }
    // A courseIndex of -1 leaves the box showing no course.
    m_courses->setCurrentIndex(m.courseIndex);
    m_filling = false;

    // The focus moves only after m_filling is cleared and every widget holds the model's state.
    if (m_model.takeNewNameFocus()) m_newName->setFocus(Qt::OtherFocusReason);
}

bool CompetitionFileScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_newName && event->type() == QEvent::FocusOut && !m_closing) {
        // Leaving for another window or a menu is not leaving the box.
        auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Any other focus loss, such as a click or Tab to another control, tells the model the box
        // was left and shows the result.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            m_model.leaveNewName();
            showState();
        }
    }
    // The event is passed on and never consumed here.
    return QWidget::eventFilter(watched, event);
}

void CompetitionFileScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CompetitionFileScreen::closeEvent(QCloseEvent* event) {
    // Closing the screen is not leaving the new-name box.
    m_closing = true;
    // m_closing is set first, so a focus loss raised while the window goes away does not also call
    // leaveNewName().
    m_model.leave();
    m_screen->stopTips();
    // The course settings editor goes with this screen.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->objectName() == QLatin1String("tcrs") && w->isVisible()) w->close();
    // The close is always accepted.
    event->accept();
}

} // namespace teecard
