/*
 * Shows and edits one player's recorded rounds through a ScoresEditor model: a combo of players, a
 * grid of dates, differentials, scores and putts, five value panels, and two boxes for the score
 * and putts being edited. Each user action calls the model first, sends any failures to the
 * dialogs, then calls showState to copy the model's rows, values and boxes back into the widgets.
 * Typed box text reaches the model at once through scoreBox and puttsBox. showEvent sets the
 * smallest window that keeps every row and column whole, and the grid's resize and font-change
 * events refit its column widths and row heights.
 */
#include "gui/screens/scores_editor_screen.hpp"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

#include "core/data/workspace.hpp"
#include "core/models/dialogs.hpp"
#include "core/models/scaling.hpp"
#include "gui/widgets/text.hpp"
#include "paint/fonts.hpp"

namespace teecard {

namespace {
constexpr int kHelpTopic = 190;
constexpr int kWidth = 414;
constexpr int kHeight = 484;
constexpr int kGridTop = 44;
constexpr int kGridWidth = 230;
constexpr int kGridHeight = 410;
// The right-hand column starts at 252 and stops 8 pixels short of the edge: 414 - 252 - 8 = 154
// pixels wide.
constexpr int kRight = 252;
constexpr int kRightWidth = kWidth - kRight - 8;

// The grid's design in twips: a header row, 20 rows, four columns.
constexpr int kHeaderTwips = 255;
constexpr int kRowTwips = 230;
// fitGrid shares spare width in these proportions: of the 3130 twips, the date column has 1300,
// about 42 percent.
constexpr std::array<int, 4> kColumnTwips{1300, 610, 610, 610};
constexpr qreal kGridPoints = 9;

const TipTable kTips = {
    {1, "  Player differentials, etc. Click on row to edit"},
    {2, "  Displays score and putts for editing. Clears if score is 0 "},
    {3, "  Saves changes entered in the above text boxes "},
    {4, "  Sorts differentials from low to high  "},
    {5, "  Prints scores/differentials for player. No selection prints all "},
    {6, "  Number of games played"},
    {7, "  Handicap index after the last change"},
    {8, "  Course handicap on the attached course after the last change"},
};

// The panels beside the grid: a raised caption, its value beside it.
struct ValuePanel {
    // caption is the text shown; the two names are the object names of the caption and value
    // labels; tip is the kTips key that both labels share.
    const char* caption;
    const char* captionName;
    const char* valueName;
    int tip;
};
constexpr std::array<ValuePanel, 5> kPanels{{
    {.caption = "Avg. Score", .captionName = "Panel3D1", .valueName = "Panel3D4", .tip = 6},
    {.caption = "Avg. Putts", .captionName = "Panel3D2", .valueName = "Panel3D5", .tip = 6},
    {.caption = "Games", .captionName = "Panel3D3", .valueName = "Panel3D6", .tip = 6},
    {.caption = "Hcp. Index", .captionName = "lblHcIndex", .valueName = "pnlHcIndex", .tip = 7},
    {.caption = "Course Hcp.", .captionName = "lblCourseHcp", .valueName = "pnlCourseHcp", .tip = 8},
}};
}  // namespace

// The editor model takes the workspace and dialogs from the context. The printer is kept for
// printClicked, which skips printing when it is empty.
ScoresEditorScreen::ScoresEditorScreen(AppContext& ctx, Printer print, QWidget* parent)
    : ScreenWindow(ctx, QStringLiteral("hcpp"), QStringLiteral("Display/Edit Scores and Handicaps"), parent),
      m_editor(ctx.ws, ctx.dialogs),
      m_print(std::move(print)) {
    buildControls();
    setDesign(kWidth, kHeight, kHelpTopic);
}

void ScoresEditorScreen::buildControls() {
    Screen& s = *m_screen;

    m_players = s.put(new QComboBox(this), QStringLiteral("Combo1"), {8, 8, kWidth - 16, 26});
    m_players->setFont(sansFont(9.75));
    m_players->setAccessibleName(QStringLiteral("Player"));
    connect(m_players, &QComboBox::activated, this, &ScoresEditorScreen::playerChosen);

    // ScoresEditor::kRows rows by four columns. Cells are read-only and whole rows are selected,
    // because changes go through the score and putts boxes.
    m_grid = s.put(new QTableWidget(ScoresEditor::kRows, 4, this), QStringLiteral("Grid1"),
                   {8, kGridTop, kGridWidth, kGridHeight});
    m_grid->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_grid->setFont(fixedFont(kGridPoints));
    m_grid->setHorizontalHeaderLabels(
        {QStringLiteral("Date"), QStringLiteral("Differ"), QStringLiteral("Score"), QStringLiteral("Putts")});
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->horizontalHeader()->setMinimumSectionSize(1);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setMinimumSectionSize(1);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setWordWrap(false);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The filter lets eventFilter refit the columns and rows whenever the grid is resized or its
    // font changes.
    m_grid->installEventFilter(this);
    // Every cell gets its item here, so showState can set text through item(r, c) without a null
    // check. Dates are centred and numbers are right-aligned.
    for (int r = 0; r < ScoresEditor::kRows; ++r)
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment((c == 0 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            m_grid->setItem(r, c, item);
        }
    // Grid rows count from 0 and the model's rows from 1, so a click on the first row calls
    // clickRow(1). A click and an activation both take this path.
    auto rowClicked = [this](int row, int) {
        m_editor.clickRow(row + 1);
        showState();
    };
    connect(m_grid, &QTableWidget::cellClicked, this, rowClicked);
    connect(m_grid, &QTableWidget::cellActivated, this, rowClicked);
    s.setTip(m_grid, 1);
    s.setHelpTopic(m_grid, kHelpTopic);

    // The averages, the games and the handicap as it stands.
    static_assert(kPanels.size() == kShownValues);
    for (std::size_t i = 0; i < kPanels.size(); ++i) {
        const ValuePanel& panel = kPanels[i];
        // Panels sit 32 pixels apart from the grid's top: the fifth, i = 4, is at 44 + 128 = 172.
        const int y = kGridTop + int(i) * 32;
        auto* caption = s.put(new QLabel(QString::fromLatin1(panel.caption), this),
                              QString::fromLatin1(panel.captionName), {kRight, y, 90, 26});
        caption->setFont(designFont());
        caption->setFrameStyle(QFrame::Panel | QFrame::Raised);
        caption->setLineWidth(2);
        caption->setAlignment(Qt::AlignCenter);
        QLabel* value = s.put(sunkenPanel(this), QString::fromLatin1(panel.valueName),
                              {kRight + 96, y, kRightWidth - 96, 26});
        value->setFont(sansFont(9.75));
        value->setAlignment(Qt::AlignCenter);
        m_values[i] = value;
        s.setTip(caption, panel.tip);
        s.setTip(value, panel.tip);
    }

    // The two boxes under their one label.
    const int boxY = kGridTop + int(kPanels.size()) * 32 + 28;
    auto* label = s.put(new QLabel(QStringLiteral("Score    Putts"), this), QStringLiteral("Label1"),
                        {kRight, boxY - 20, kRightWidth, 18});
    label->setFont(designFont());
    auto box = [&](int i, int x) {
        auto* b = s.put(new QLineEdit(this), QStringLiteral("Text1_%1").arg(i), {x, boxY, 56, 26});
        b->setFont(sansFont(9.75));
        s.setTip(b, 2);
        return b;
    };
    m_score = box(0, kRight);
    m_putts = box(1, kRight + 62);
    m_score->setAccessibleName(QStringLiteral("Score"));
    m_putts->setAccessibleName(QStringLiteral("Putts"));
    // textEdited fires only on user edits, not on setText, so showState writing the boxes does not
    // feed back into the model.
    connect(m_score, &QLineEdit::textEdited, this, [this](const QString& t) { m_editor.scoreBox = ss(t); });
    connect(m_putts, &QLineEdit::textEdited, this, [this](const QString& t) { m_editor.puttsBox = ss(t); });

    // The four commands down the right-hand side.
    auto button = [&](const char* objectName, const QString& caption, int k, int tip) {
        auto* b = s.put(new QPushButton(caption, this), QString::fromLatin1(objectName),
                        {kRight, kGridTop + kGridHeight - 4 * 38 + 6 + k * 38, kRightWidth, 32});
        b->setFont(designFont());
        // A tip of 0 means no tip, which applies to Exit.
        if (tip > 0) s.setTip(b, tip);
        return b;
    };
    QPushButton* edit = button("SSCommand1", QStringLiteral("&Edit"), 0, 3);
    QPushButton* sort = button("SSCommand2", QStringLiteral("&Sort"), 1, 4);
    QPushButton* print = button("SSCommand3", QStringLiteral("&Print"), 2, 5);
    QPushButton* exit = button("SSCommand4", QStringLiteral("E&xit"), 3, 0);
    connect(edit, &QPushButton::clicked, this, &ScoresEditorScreen::editClicked);
    connect(sort, &QPushButton::clicked, this, &ScoresEditorScreen::sortClicked);
    connect(print, &QPushButton::clicked, this, &ScoresEditorScreen::printClicked);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);

    tipLine(QStringLiteral("Panel3D7"), {0, kHeight - 22, kWidth, 22}, kTips);

    setTabOrder(m_players, m_grid);
    setTabOrder(m_grid, m_score);
    setTabOrder(m_score, m_putts);
    setTabOrder(m_putts, edit);
    setTabOrder(edit, sort);
    setTabOrder(sort, print);
    setTabOrder(print, exit);
}

void ScoresEditorScreen::opening() {
    // The model's open runs first and its failures are shown. The combo is refilled with its
    // signals blocked, so clearing and adding items emits nothing.
    m_ctx.dialogs.failure(m_editor.open());
    {
        const QSignalBlocker quiet(m_players);
        m_players->clear();
        for (const ListEntry& e : m_editor.players)
            // The box shows the name alone; the entry keeps its record.
            m_players->addItem(qs(rtrimBlanks(e.text.substr(0, e.text.size() - 5))), e.record);
        // After opening no player is selected.
        m_players->setCurrentIndex(-1);
    }
    for (QLabel* value : m_values) value->clear();
    showState();
    m_grid->setCurrentCell(0, 0);
    m_players->setFocus(Qt::OtherFocusReason);
}

void ScoresEditorScreen::playerChosen(int index) {
    // The chosen item's stored record goes to the model, not the combo position.
    m_ctx.dialogs.failure(m_editor.choosePlayer(m_players->itemData(index).toInt()));
    showState();
}

void ScoresEditorScreen::editClicked() {
    // Only the failures of the edit result are used here. The model's new state is shown whether
    // or not the edit failed.
    m_ctx.dialogs.failure(m_editor.edit().failures);
    showState();
}

void ScoresEditorScreen::sortClicked() {
    m_ctx.dialogs.failure(m_editor.sort());
    showState();
}

void ScoresEditorScreen::printClicked() {
    PrintedReport out;
    // The model writes the report into out. Only a Printed result goes on to the printer; any
    // other result stops after its failures are shown and leaves the screen as it is.
    const Done<ScoresEditor::PrintResult> printed = m_editor.print(today(), out);
    m_ctx.dialogs.failure(printed.failures);
    if (printed.result != ScoresEditor::PrintResult::Printed) return;
    {
        // Out of the way while it prints; the main window is not coming back.
        const QSignalBlocker quiet(this);
        // Signals from this screen are blocked only around hide, so hiding emits none of them.
        hide();
    }
    const std::vector<PrintedLine>& first = out.pages().front().lines;
    // The title is the trimmed first line of the first page; a first page with no lines falls back
    // to the window title.
    const QString title = first.empty() ? windowTitle() : qs(shownText(trimBlanks(first.front().text())));
    // Without a printer the report is dropped. Either way the busy state is cleared and the screen
    // is shown, raised and activated again.
    if (m_print) m_print(this, out, m_ctx.dialogs, title, m_ctx.ws.dataFolder());
    m_ctx.dialogs.busy(false);
    show();
    raise();
    activateWindow();
}

void ScoresEditorScreen::showState() {
    const ScoresEditor& e = m_editor;
    for (int r = 0; r < ScoresEditor::kRows; ++r) {
        const ScoresEditor::Row& row = e.rows[std::size_t(r)];
        const std::string* cells[4] = {&row.date, &row.differ, &row.score, &row.putts};
        // Every cell is rewritten from the model's row, in the column order date, differ, score,
        // putts.
        for (int c = 0; c < 4; ++c) m_grid->item(r, c)->setText(qs(*cells[c]));
    }
    // This order must match kPanels: Avg. Score, Avg. Putts, Games, Hcp. Index, Course Hcp.
    const std::string* values[kShownValues] = {&e.avgScore, &e.avgPutts, &e.games, &e.hcIndex,
                                               &e.courseHandicap};
    for (std::size_t i = 0; i < kShownValues; ++i) m_values[i]->setText(qs(*values[i]));
    setTextIfChanged(m_score, e.scoreBox);
    setTextIfChanged(m_putts, e.puttsBox);
}

void ScoresEditorScreen::showEvent(QShowEvent* event) {
    ScreenWindow::showEvent(event);
    // The smallest screen still shows every row and column whole.
    const QFont font = fixedFont(kGridPoints);
    const auto widths = neededWidths(font);
    // The grid's smallest size is its frame plus each column's need across, and its frame plus the
    // header and kRows rows at their needed heights down.
    int grid = 2 * m_grid->frameWidth();
    for (int w : widths) grid += w;
    const int height = 2 * m_grid->frameWidth() + neededHeader(font) + ScoresEditor::kRows * neededRow(font);
    // The screen scales by whole percents, so ask for the percent that fits.
    auto extent = [](int need, int designed, int screen) {
        // The need and the designed grid size go to minimumFactor in twips, and minimumExtent
        // applies that factor to the whole screen's design size.
        const int twipsNeeded = minimumExtent(twips(screen), minimumFactor(twips(need), twips(designed)));
        // Integer division rounded up, so a partial pixel counts as a whole one.
        return (twipsNeeded + kTwipsPerPixel - 1) / kTwipsPerPixel;
    };
    // The minimum is only raised, so a larger one that the base class set stays.
    setMinimumSize(std::max(minimumWidth(), extent(grid, kGridWidth, kWidth)),
                   std::max(minimumHeight(), extent(height, kGridHeight, kHeight)));
}

bool ScoresEditorScreen::eventFilter(QObject* watched, QEvent* event) {
    // Both events trigger a refit, because a new font changes the needed widths and heights even
    // when the size does not change.
    if (watched == m_grid && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        fitGrid();
    return ScreenWindow::eventFilter(watched, event);
}

std::array<int, 4> ScoresEditorScreen::neededWidths(const QFont& font) const {
    const QFontMetrics fm(font);
    // A cell keeps the view's text margin on each side.
    const int margin = m_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_grid) + 4;
    // Each column's sample of its widest text; the column's header wins when it is wider.
    const char* widest[4] = {"00-00-00", " -00.0", "000", "00"};
    std::array<int, 4> out{};
    for (int c = 0; c < 4; ++c)
        out[std::size_t(c)] = std::max(fm.horizontalAdvance(m_grid->horizontalHeaderItem(c)->text()),
                                       fm.horizontalAdvance(QString::fromLatin1(widest[c]))) +
                              2 * margin;
    return out;
}

int ScoresEditorScreen::neededRow(const QFont& font) const { return QFontMetrics(font).height() + 2; }
int ScoresEditorScreen::neededHeader(const QFont& font) const { return QFontMetrics(font).height() + 6; }

void ScoresEditorScreen::fitGrid() {
    const QFont font = m_grid->font();
    // The design's proportions, never less than the font needs.
    const int inner = m_grid->height() - 2 * m_grid->frameWidth();
    // scale is the grid's inner height over its designed height in pixels, which is the header
    // plus kRows rows converted from twips. The header gets its designed share times scale, but
    // never less than the font needs.
    const double scale = inner / ((kHeaderTwips + ScoresEditor::kRows * kRowTwips) / double(kTwipsPerPixel));
    const int header = std::max(int(kHeaderTwips / double(kTwipsPerPixel) * scale), neededHeader(font));
    // Rows share what the header leaves, each at least the font's need. When that minimum wins,
    // the rows overflow the inner height.
    const int row = std::max((inner - header) / ScoresEditor::kRows, neededRow(font));
    m_grid->horizontalHeader()->setFixedHeight(header);
    for (int r = 0; r < ScoresEditor::kRows; ++r) m_grid->setRowHeight(r, row);
    int room = m_grid->width() - 2 * m_grid->frameWidth();
    // Overflowing rows bring the vertical scroll bar, so its width comes off the room for columns.
    if (header + ScoresEditor::kRows * row > inner) room -= m_grid->verticalScrollBar()->sizeHint().width();
    // Each column its need, and the room left shared as the design shares it.
    const auto need = neededWidths(font);
    int needed = 0, designed = 0;
    for (int c = 0; c < 4; ++c) {
        needed += need[std::size_t(c)];
        designed += kColumnTwips[std::size_t(c)];
    }
    // Room beyond the needs is shared by the design's twips: with 100 spare pixels the date column
    // gets 100 * 1300 / 3130 = 41, and the next two get 19 each.
    const int extra = std::max(0, room - needed);
    int given = 0;
    for (int c = 0; c < 4; ++c) {
        int w = need[std::size_t(c)] + extra * kColumnTwips[std::size_t(c)] / designed;
        // The last column takes what is left, so pixels lost to rounding land there and the
        // columns fill the room exactly: in the example it gets 21 of the 100. It never drops
        // below its need.
        if (c == 3) w = std::max(need[3], room - given);
        m_grid->setColumnWidth(c, w);
        given += w;
    }
}

}  // namespace teecard
