/*
 * Keeps a window in step with a CompetitionFile model, where every user action goes to the model
 * and the model's state comes back to the widgets. Each handler calls one model method, passes the
 * failures it returns to showFileFailures, and then calls showState, which rewrites the label,
 * file list, name box and course combo from the model's fields. m_filling stays set while
 * showState fills the widgets, so the file list's selection signal ignores the changes showState
 * makes itself. opening opens the model, activate runs on each Screen::activated signal, and
 * closing lets the model leave and also closes any visible window named tcrs.
 */
#include "gui/screens/competition_file_screen.hpp"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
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
// One help topic serves the whole window, the file list and both frames.
constexpr int kHelpTopic = 90;

// The design size handed to setDesign; the rectangles given to put are in the same units.
constexpr int kWidth = 520;
constexpr int kHeight = 312;

// Each number is the key that setTip attaches to a control; the tip line shows the matching text
// for that control.
const TipTable kTips = {
    {1, " Click on competition filename to select"},
    {2, " Attach a course setting to the selected file"},
    {3, " Deletes file. Use with caution!"},
    {5, " Enter a new filename. Maximum 8 letters with no extension"},
    {6, " Displays selected filename"},
    {7, " Return to main screen"},
};

// A course entry shows its name; the record number travels in the item.
QString courseCaption(const std::string& entry) { return qs(trimBlanks(entry.substr(0, entry.size() - 5))); }
}  // namespace

CompetitionFileScreen::CompetitionFileScreen(AppContext& ctx, QWidget* parent)
    : ScreenWindow(ctx, QStringLiteral("tfil"), QStringLiteral("Select Competition File"), parent),
      m_model(ctx.ws, ctx.dialogs) {
    buildControls(this);
    setDesign(kWidth, kHeight, kHelpTopic);
    // Whenever this screen becomes active again, the model is asked to refresh and its failures
    // are reported.
    connect(m_screen, &Screen::activated, this, &CompetitionFileScreen::activate);
}

void CompetitionFileScreen::buildControls(QWidget* canvas) {
    Screen& s = *m_screen;
    setFont(designFont(false));

    // A display only: it shows the model's selectedFile and takes no input.
    m_selected = s.put(sunkenPanel(canvas), QStringLiteral("Panel3D1"), {12, 12, 232, 26});
    m_selected->setIndent(6);
    m_selected->setFont(fixedFont(10, true));
    s.setTip(m_selected, 6);

    // The item texts are the model's file names unchanged, so fileSelected can hand an item's text
    // straight to pickFile.
    m_files = s.put(new QListWidget(canvas), QStringLiteral("File1"), {12, 46, 232, 230});
    m_files->setFont(fixedFont(10));
    m_files->setAccessibleName(QStringLiteral("Competition files"));
    // A pick is a selection: the focus alone only moves the list's cursor.
    connect(m_files, &QListWidget::itemSelectionChanged, this, &CompetitionFileScreen::fileSelected);
    s.setTip(m_files, 1);
    s.setHelpTopic(m_files, kHelpTopic);

    m_newFrame = s.put(new QGroupBox(QStringLiteral("Add New Competition File"), canvas),
                       QStringLiteral("Frame1"), {258, 8, 250, 92});
    auto* label = s.put(new QLabel(QStringLiteral("New &Filename"), m_newFrame), QStringLiteral("Label1"),
                        {14, 40, 92, 24});
    m_newName = s.put(new QLineEdit(m_newFrame), QStringLiteral("Text1"), {110, 38, 124, 26});
    label->setBuddy(m_newName);
    installKeyFilter(m_newName, KeyFilterMode::Capitals, m_ctx.dialogs);
    // When the focus leaves the name box, the model handles the typed name first, then the widgets
    // show any change that caused.
    s.whenLeft(m_newName, [this] {
        m_model.leaveNewName();
        showState();
    });
    // textEdited fires only on the user's typing, not on the setText calls in showState, so the
    // model is never fed back its own value.
    connect(m_newName, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_model.newNameChanged(ss(t)); });
    // Enter in the name box does what a click on "&Continue" does, leaving the box first.
    connect(m_newName, &QLineEdit::returnPressed, this, [this] {
        // leaveNewName runs before continueClicked, so the model has settled the typed name before
        // it decides the outcome.
        m_model.leaveNewName();
        continueClicked();
    });
    s.setTip(m_newFrame, 5);
    s.setHelpTopic(m_newFrame, kHelpTopic);

    m_courseFrame = s.put(new QGroupBox(QStringLiteral("Select Course Setting"), canvas),
                          QStringLiteral("Frame2"), {258, 110, 250, 80});
    m_courses = s.put(new QComboBox(m_courseFrame), QStringLiteral("Combo1"), {14, 36, 222, 26});
    m_courses->setAccessibleName(QStringLiteral("Course setting"));
    // activated fires only for the user's choice, not for setCurrentIndex in showState, so this
    // handler needs no m_filling check.
    connect(m_courses, &QComboBox::activated, this, &CompetitionFileScreen::courseActivated);
    s.setTip(m_courseFrame, 2);
    s.setHelpTopic(m_courseFrame, kHelpTopic);

    m_continue = s.put(new QPushButton(QStringLiteral("&Continue"), canvas), QStringLiteral("Cmd3"),
                       {258, 244, 118, 32});
    connect(m_continue, &QPushButton::clicked, this, &CompetitionFileScreen::continueClicked);
    s.setTip(m_continue, 7);
    m_delete = s.put(new QPushButton(QStringLiteral("&Delete File"), canvas), QStringLiteral("Cmd2"),
                     {390, 244, 118, 32});
    connect(m_delete, &QPushButton::clicked, this, &CompetitionFileScreen::deleteClicked);
    s.setTip(m_delete, 3);

    // The screen's captions are plain, its tip line too.
    QLabel* tips = tipLine(QStringLiteral("Panel3D3"), {0, 290, kWidth, 22}, kTips);
    tips->setFont(designFont(false));
    tips->setIndent(2);

    // Tab order: the file list, the new name, the course, Continue, Delete.
    setTabOrder(m_files, m_newName);
    setTabOrder(m_newName, m_courses);
    setTabOrder(m_courses, m_continue);
    setTabOrder(m_continue, m_delete);
}

// The model opens first, then the widgets are filled from it, and the file list gets the first
// focus.
void CompetitionFileScreen::opening() {
    m_model.open();
    showState();
    m_files->setFocus(Qt::OtherFocusReason);
}

void CompetitionFileScreen::activate() {
    showFileFailures(m_ctx.dialogs, m_model.activate());
    showState();
}

void CompetitionFileScreen::fileSelected() {
    const QList<QListWidgetItem*> selected = m_files->selectedItems();
    // showState's clear, addItems, setCurrentRow and clearSelection all emit itemSelectionChanged;
    // without the m_filling check each of them would call pickFile. An empty selection picks
    // nothing.
    if (m_filling || selected.isEmpty()) return;
    showFileFailures(m_ctx.dialogs, m_model.pickFile(ss(selected.first()->text())));
    showState();
}

void CompetitionFileScreen::courseActivated(int index) {
    showFileFailures(m_ctx.dialogs, m_model.chooseCourse(index));
    showState();
}

void CompetitionFileScreen::continueClicked() {
    // The failures and the new state are shown before any close, so a message still appears over
    // the window that produced it.
    Done<CompetitionFile::Outcome> done = m_model.continueClicked();
    showFileFailures(m_ctx.dialogs, done.failures);
    showState();
    if (done.result == CompetitionFile::Outcome::Close) close();
}

void CompetitionFileScreen::deleteClicked() {
    showFileFailures(m_ctx.dialogs, m_model.deleteFile());
    showState();
}

void CompetitionFileScreen::showState() {
    const CompetitionFile& m = m_model;
    // Kept set for every widget update below, up to the line before the focus request.
    m_filling = true;
    m_selected->setText(qs(m.selectedFile));

    QStringList files;
    for (const std::string& f : m.files) files << qs(f);
    QStringList shown;
    for (int i = 0; i < m_files->count(); ++i) shown << m_files->item(i)->text();
    // The list is rebuilt only when the model's names differ from the shown ones, which avoids
    // resetting the list and its selection on every refresh.
    if (files != shown) {
        m_files->clear();
        m_files->addItems(files);
    }
    // The list marks the picked file only, so a click on any other file,
    // or on the same one after the display was emptied, picks it.
    const int row = static_cast<int>(files.indexOf(qs(m.selectedFile)));
    if (m.selectedFile.empty() || row < 0) {
        m_files->setCurrentRow(-1);
        m_files->clearSelection();
    } else {
        m_files->setCurrentRow(row);
    }

    setTextIfChanged(m_newName, m.newName);

    // The combo is compared by item data, which holds each entry's full text, and it is refilled
    // only if the count or any entry differs.
    bool same = m_courses->count() == static_cast<int>(m.courses.size());
    for (int i = 0; same && i < m_courses->count(); ++i)
        same = m_courses->itemData(i).toString() == qs(m.courses[static_cast<std::size_t>(i)].text);
    if (!same) {
        m_courses->clear();
        // The caption drops the entry's last five characters and trims blanks, while the full text
        // is stored as item data for the comparison above.
        for (const ListEntry& e : m.courses) m_courses->addItem(courseCaption(e.text), qs(e.text));
    }
    m_courses->setCurrentIndex(m.courseIndex);
    m_filling = false;

    // Runs after m_filling is cleared; the focus moves to the name box only when the model asks
    // for it.
    if (m_model.takeNewNameFocus()) m_newName->setFocus(Qt::OtherFocusReason);
}

void CompetitionFileScreen::closing() {
    // The model leaves first and any failures are shown; then the course settings editor windows
    // are closed.
    showFileFailures(m_ctx.dialogs, m_model.leave());
    // The course settings editor goes with this screen.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->objectName() == QLatin1String("tcrs") && w->isVisible()) w->close();
}

}  // namespace teecard
