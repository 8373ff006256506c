/*
 * Three check boxes mirror the bool fields of a ClearUpdate model: toggling a box writes its field
 * directly, and showBoxes copies the fields back into the boxes. "&Continue" runs the model's
 * cont, redraws the boxes from what it left, shows its failures and closes on the Closed outcome.
 * The model's open runs both on construction and on every opening, before the boxes are shown.
 */
#include "gui/screens/clear_update_screen.hpp"

#include <QCheckBox>
#include <QPalette>
#include <QPushButton>

#include "core/models/dialogs.hpp"

namespace teecard {

namespace {
constexpr int kHelpTopic = 230;
constexpr int kWidth = 360;
constexpr int kHeight = 176;

const TipTable kTips = {
    {1, " Adds gross-net scores to seasonal totals"},
    {2, " Deletes all scores for current round"},
    {3, " Deletes seasonal games and totals for all players "},
};
}  // namespace

ClearUpdateScreen::ClearUpdateScreen(AppContext& ctx, QWidget* parent)
    : ScreenWindow(ctx, QStringLiteral("clrs"), QStringLiteral("Clear/Update"), parent),
      m_model(ctx.ws, ctx.dialogs) {
    buildControls();
    setDesign(kWidth, kHeight, kHelpTopic);
    m_model.open();
    showBoxes();
}

void ClearUpdateScreen::buildControls() {
    Screen& s = *m_screen;
    struct Box {
        QCheckBox** box;
        const char* name;
        const char* caption;
        bool* field;
    };
    // The field pointers point into m_model, a member, so they stay valid as long as the screen.
    // Box k sits at 16 + k × 34 (16, 50, 84) and takes tip k + 1.
    const Box boxes[3] = {
        {&m_update, "chk2", "Update Multiple Rounds", &m_model.updateSeason},
        {&m_clear, "Chk1", "Clear Current Scores", &m_model.clearScores},
        {&m_season, "chk3", "Clear Multiple Rounds", &m_model.clearSeason},
    };
    for (int k = 0; k < 3; ++k) {
        auto* box = inDesignFont(s.put(new QCheckBox(QString::fromLatin1(boxes[k].caption), this),
                                       QString::fromLatin1(boxes[k].name), {32, 16 + k * 34, 296, 26}));
        // Ticking only records the choice; nothing is cleared or updated before "&Continue".
        connect(box, &QCheckBox::toggled, this, [field = boxes[k].field](bool on) { *field = on; });
        s.setTip(box, k + 1);
        s.setHelpTopic(box, kHelpTopic);
        *boxes[k].box = box;
    }
    // The season's clearing stands out.
    QPalette red = m_season->palette();
    red.setColor(QPalette::WindowText, Qt::darkRed);
    red.setColor(QPalette::ButtonText, Qt::darkRed);
    m_season->setPalette(red);

    auto* go = inDesignFont(s.put(new QPushButton(QStringLiteral("&Continue"), this),
                                  QStringLiteral("Command3"), {32, 120, 112, 32}));
    connect(go, &QPushButton::clicked, this, &ClearUpdateScreen::continueClicked);
    auto* exit = inDesignFont(s.put(new QPushButton(QStringLiteral("E&xit"), this),
                                    QStringLiteral("SSCommand1"), {216, 120, 112, 32}));
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    for (QWidget* w : {static_cast<QWidget*>(go), static_cast<QWidget*>(exit)}) s.setHelpTopic(w, kHelpTopic);

    tipLine(QStringLiteral("Panel3D5"), {0, kHeight - 22, kWidth, 22}, kTips);

    setTabOrder(m_update, m_clear);
    setTabOrder(m_clear, m_season);
    setTabOrder(m_season, go);
    setTabOrder(go, exit);
}

void ClearUpdateScreen::showBoxes() {
    // setChecked fires toggled only on a change, and then writes the same value back into the
    // field.
    m_update->setChecked(m_model.updateSeason);
    m_clear->setChecked(m_model.clearScores);
    m_season->setChecked(m_model.clearSeason);
}

void ClearUpdateScreen::continueClicked() {
    const Done<ClearUpdate::Outcome> done = m_model.cont();
    // The boxes are redrawn from the model after cont, showing whatever it left set or cleared.
    showBoxes();
    m_ctx.dialogs.failure(done.failures);
    if (done.result == ClearUpdate::Outcome::Closed) close();
}

void ClearUpdateScreen::opening() {
    m_model.open();
    showBoxes();
    // Each visit starts with focus on "Update Multiple Rounds".
    m_update->setFocus();
}

}  // namespace teecard
