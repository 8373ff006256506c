#include "gui/results/display_screen.hpp"

#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>
#include <algorithm>

#include "gui/widgets/text.hpp"
#include "paint/fonts.hpp"

namespace teecard {

namespace {
constexpr int kWidth = 430;
constexpr int kHeight = 306;
constexpr int kGridWidth = kWidth - 16;
// The grid's font size: the size of the desktop's fixed system font.
constexpr qreal kGridPoints = 9;

// The grid's design is in twips; whole pixels, halves to even as the screens round.
int pixels(int twipsValue) { return static_cast<int>(roundHalfEven(double(twipsValue) / kTwipsPerPixel)); }
}  // namespace

DisplayScreen::DisplayScreen(AppContext& ctx, QWidget* parent)
    : ScreenWindow(ctx, QStringLiteral("disp"), {}, parent) {
    Screen& s = *m_screen;
    m_grid = s.put(new QTableWidget(this), QStringLiteral("Grid1"), {8, 8, kGridWidth, 250});
    m_grid->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_grid->setFont(fixedFont(kGridPoints));
    m_grid->setColumnCount(ResultsGrid::kColumns);
    QStringList headings;
    for (const char* h : kStrokeHeadings) headings << QString::fromLatin1(h);
    m_grid->setHorizontalHeaderLabels(headings);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setWordWrap(false);
    m_grid->setTextElideMode(Qt::ElideNone);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->installEventFilter(this);

    auto* exit = s.put(new QPushButton(QStringLiteral("E&xit"), this), QStringLiteral("cmd2"),
                       {kWidth - 106, kHeight - 44, 98, 32});
    exit->setFont(designFont());
    connect(exit, &QPushButton::clicked, this, &QWidget::close);

    setDesign(kWidth, kHeight, 0);  // no help of its own
    showReport(ResultsGrid{});
}

void DisplayScreen::showReport(const ResultsGrid& grid) {
    setWindowTitle(qs(shownText(grid.caption())));
    QStringList headings;
    for (int c = 0; c < ResultsGrid::kColumns; ++c) headings << qs(shownText(grid.heading(c)));
    m_grid->setHorizontalHeaderLabels(headings);
    m_grid->clearContents();
    m_naturalWidths.clear();
    // A big report's cells go in without a repaint for each.
    m_grid->setUpdatesEnabled(false);
    m_grid->setRowCount(grid.rows());
    const int last = grid.lastUsedRow();
    for (int r = 1; r <= last; ++r)
        for (int c = 0; c < ResultsGrid::kColumns; ++c) {
            const std::string& text = grid.cell(r, c);
            if (text.empty()) continue;
            auto* item = new QTableWidgetItem(qs(shownText(text)));
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            m_grid->setItem(r - 1, c, item);
        }
    m_grid->setUpdatesEnabled(true);
    // No cell is picked until the user picks one.
    m_grid->setCurrentCell(-1, -1);
    m_grid->scrollToTop();
    fitGrid();
    keepColumnsWhole();
}

void DisplayScreen::showEvent(QShowEvent* event) {
    ScreenWindow::showEvent(event);
    keepColumnsWhole();
}

bool DisplayScreen::eventFilter(QObject* watched, QEvent* event) {
    // The grid's own size and font count: they are known only once the grid has them.
    if (watched == m_grid && event->type() == QEvent::StyleChange) m_naturalWidths.clear();
    if (watched == m_grid && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        fitGrid();
    return ScreenWindow::eventFilter(watched, event);
}

std::array<int, ResultsGrid::kColumns> DisplayScreen::naturalWidths(const QFont& font) {
    for (const auto& [measured, widths] : m_naturalWidths)
        if (measured == font) return widths;
    const QFontMetrics fm(font);
    // A cell keeps the view's text margin on each side.
    const int margin = m_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_grid) + 4;
    std::array<int, ResultsGrid::kColumns> widths{};
    for (int c = 0; c < ResultsGrid::kColumns; ++c) {
        int need = fm.horizontalAdvance(m_grid->horizontalHeaderItem(c)->text());
        // The figure columns repeat a few texts over and over: each is measured once.
        QSet<QString> measured;
        for (int r = 0; r < m_grid->rowCount(); ++r)
            if (const QTableWidgetItem* item = m_grid->item(r, c)) {
                const QString text = item->text();
                if (measured.contains(text)) continue;
                measured.insert(text);
                need = std::max(need, fm.horizontalAdvance(text));
            }
        widths[std::size_t(c)] = std::max(pixels(ResultsGrid::kWidths[std::size_t(c)]), need + 2 * margin);
    }
    m_naturalWidths.emplace_back(font, widths);
    return widths;
}

int DisplayScreen::chrome() const {
    // The vertical scroll bar is always there.
    return 2 * m_grid->frameWidth() + m_grid->verticalScrollBar()->sizeHint().width();
}

void DisplayScreen::keepColumnsWhole() {
    const auto widths = naturalWidths(fixedFont(kGridPoints));
    int grid = chrome();
    for (int w : widths) grid += w;
    // The grid takes all but the design's margins of the window's width.
    const int window = (grid * kWidth + kGridWidth - 1) / kGridWidth;
    setMinimumWidth(std::max(minimumWidth(), window));
}

void DisplayScreen::fitGrid() {
    const QFontMetrics fm(m_grid->font());
    const auto widths = naturalWidths(m_grid->font());
    int natural = 0;
    for (int w : widths) natural += w;
    // A wider window shares its room among the columns as the design does.
    const int room = m_grid->width() - chrome();
    const int extra = std::max(0, room - natural);
    int given = 0;
    for (int c = 0; c < ResultsGrid::kColumns; ++c) {
        const int design = widths[std::size_t(c)];
        int w = design + extra * design / std::max(1, natural);
        if (c == ResultsGrid::kColumns - 1 && extra > 0) w = std::max(w, room - given);
        m_grid->setColumnWidth(c, w);
        given += w;
    }
    const int row = std::max(pixels(ResultsGrid::kRowHeight), fm.height() + 2);
    m_grid->verticalHeader()->setMinimumSectionSize(row);
    m_grid->verticalHeader()->setDefaultSectionSize(row);
    for (int r = 0; r < m_grid->rowCount(); ++r) m_grid->setRowHeight(r, row);
    m_grid->horizontalHeader()->setFixedHeight(
        std::max(pixels(ResultsGrid::kHeadingHeight), fm.height() + 4));
}

}  // namespace teecard
