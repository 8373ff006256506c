/*
 * Shows one rules category at a time: the raised panel carries the category's title and the list
 * carries its lines. The spin arrows pass m_category, the step and kRulesCategories to spinStep,
 * and showCategory shows the category it returns. Construction and each opening show category 1.
 * Every show also raises the canvas's minimum width so that the widest line of any category fits
 * in the list beside its scroll bar.
 */
#include "gui/screens/rules_screen.hpp"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "core/models/rules_text.hpp"
#include "core/results/selection.hpp"
#include "gui/widgets/spin_arrows.hpp"
#include "gui/widgets/text.hpp"
#include "paint/fonts.hpp"

namespace teecard {

namespace {
constexpr int kHelpTopic = 250;
constexpr int kWidth = 580;
constexpr int kHeight = 380;
constexpr int kListWidth = 468;

QFont listFont() { return fixedFont(9, true); }

const TipTable kTips = {
    {1, " Rules by category"},
    {2, " Rules/penalties as applied to the selected category"},
};
}  // namespace

// The controls are built before setDesign applies the design size and help topic, and category 1
// is filled in so the first show already has content.
RulesScreen::RulesScreen(AppContext& ctx, QWidget* parent)
    : ScreenWindow(ctx, QStringLiteral("rules"), QStringLiteral("Golf Rules and Penalties"), parent) {
    buildControls();
    setDesign(kWidth, kHeight, kHelpTopic);
    showCategory(1);
}

void RulesScreen::buildControls() {
    Screen& s = *m_screen;

    m_pan1 = s.put(new QLabel(this), QStringLiteral("pan1"), {8, 10, 440, 30});
    m_pan1->setFont(sansFont(9.75));
    m_pan1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_pan1->setLineWidth(2);
    m_pan1->setAlignment(Qt::AlignCenter);
    s.setTip(m_pan1, 1);

    m_arrows = s.put(new SpinArrows(this), QStringLiteral("SpinButton1"), {452, 7, 24, 36});
    m_arrows->setAccessibleName(QStringLiteral("Category"));
    connect(m_arrows, &SpinArrows::stepped, this,
            [this](int delta) { showCategory(spinStep(m_category, delta, kRulesCategories)); });

    // Fixed pitch, so that the consequences' two-blank indent shows.
    m_list = s.put(new QListWidget(this), QStringLiteral("List1"), {8, 50, kListWidth, 300});
    m_list->setFont(listFont());
    m_list->setTextElideMode(Qt::ElideNone);
    s.setTip(m_list, 2);
    s.setHelpTopic(m_list, kHelpTopic);

    auto* exit =
        s.put(new QPushButton(QStringLiteral("E&xit"), this), QStringLiteral("cmd1"), {484, 50, 88, 32});
    exit->setFont(designFont());
    connect(exit, &QPushButton::clicked, this, &QWidget::close);

    tipLine(QStringLiteral("Panel3D1"), {0, kHeight - 22, kWidth, 22}, kTips);

    setTabOrder(m_list, exit);
    setTabOrder(exit, m_arrows);
}

// m_category is set first so that category() and the arrows' next step both start from k. Clearing
// before adding leaves only category k's lines.
void RulesScreen::showCategory(int k) {
    m_category = k;
    const RulesCategory& c = rulesCategory(k);
    m_pan1->setText(qs(c.title));
    m_list->clear();
    for (const std::string& line : c.lines) m_list->addItem(qs(line));
    m_list->scrollToTop();
}

// The base class's show handling runs first; the width check then runs on every show, not just the
// first.
void RulesScreen::showEvent(QShowEvent* event) {
    ScreenWindow::showEvent(event);
    keepLinesWhole();
}

void RulesScreen::keepLinesWhole() {
    // The screen's smallest size keeps the widest line of any category whole
    // in the list, beside its scroll bar; the font never shrinks below this.
    const QFontMetrics fm(listFont());
    int widest = 0;
    for (const RulesCategory& c : rulesCategories())
        for (const std::string& line : c.lines) widest = std::max(widest, fm.horizontalAdvance(qs(line)));
    const int need = widest + 2 * m_list->frameWidth() +
                     m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                     2 * fm.horizontalAdvance(QLatin1Char(' '));
    QWidget* canvas = m_screen->canvas();
    // The list is 468 of the design's 580 pixels, so the screen width is need scaled by 580/468
    // and rounded up: a need of 500 gives (290000 + 467) / 468 = 620.
    const int width = (need * kWidth + kListWidth - 1) / kListWidth;
    // The minimum is only ever raised, so a larger minimum set elsewhere stays.
    if (width > canvas->minimumWidth()) canvas->setMinimumWidth(width);
}

// Each opening goes back to category 1 and puts the focus in the list.
void RulesScreen::opening() {
    showCategory(1);
    m_list->setFocus();
}

}  // namespace teecard
