/*
 * Lets the user step three selection rows (competition, sort, group) held in a
 * ResultsSelectionModel, choose display or print, and run the report for that combination. Each
 * arrow press calls the model's step method for its row and then showState, which rewrites every
 * panel and the option buttons from the model. "&Continue" asks reportFor whether the combination
 * has a report, runs it through m_run under the hourglass, then hands the output either to m_print
 * or to a DisplayScreen. That DisplayScreen is made on first use, kept in a QPointer, and deleted
 * on closing or destruction, so each visit starts without one.
 */
#include "gui/results/selection_screen.hpp"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "core/data/conv.hpp"
#include "core/models/dialogs.hpp"
#include "core/results/reports.hpp"
#include "gui/results/display_screen.hpp"
#include "gui/results/report_printer.hpp"
#include "gui/widgets/spin_arrows.hpp"
#include "gui/widgets/text.hpp"

namespace teecard {

namespace {
constexpr int kHelpTopic = 200;
constexpr int kWidth = 460;
constexpr int kHeight = 214;

const TipTable kTips = {
    {1, " Click arrows for type of competition."},
    {2, " Click arrows for gross or net sorting"},
    {3, " Click arrows for individual, team totals or sort within groups"},
    {4, " Display or print scores as selected"},
    {5, " Display sorted scores"},
};

}  // namespace

// m_run and m_print start as runReport and printReport; setReportRunner and setReportPrinter
// replace them, so continueClicked never calls the free functions directly.
SelectionScreen::SelectionScreen(AppContext& ctx, QWidget* parent)
    : ScreenWindow(ctx, QStringLiteral("tsrt"), QStringLiteral("Select Tournament Sort "), parent),
      m_model(ctx.ws.results()),
      m_run(runReport),
      m_print(printReport) {
    // buildControls has to come first: showState dereferences the panel and option pointers, which
    // stay null until the controls exist.
    buildControls();
    setDesign(kWidth, kHeight, kHelpTopic);
    showState();
}

SelectionScreen::~SelectionScreen() { dropDisplay(); }

void SelectionScreen::buildControls() {
    Screen& s = *m_screen;

    // The three rows: label, raised panel with the value's text, arrows.
    struct Row {
        const char* label;
        const char* labelName;
        QLabel** panel;
        const char* panelName;
        const char* spinName;
        void (ResultsSelectionModel::*step)(int);
    };
    // Rows sit 52 pixels apart from 18, so their tops are 18, 70 and 122; each arrow pair starts 3
    // pixels above its 30-pixel panel and is 36 tall, overhanging it by 3 each way. Row k takes
    // tip k + 1, matching kTips 1 to 3.
    const Row rows[3] = {
        {"Competition", "Label1_0", &m_pan1, "pan1", "SpinButton1", &ResultsSelectionModel::stepCompetition},
        {"Sort Method", "Label1_2", &m_pan2, "pan2", "SpinButton2", &ResultsSelectionModel::stepSort},
        {"Group Method", "Label1_1", &m_pan3, "pan3", "SpinButton3", &ResultsSelectionModel::stepGroup},
    };
    QList<QWidget*> order;
    for (int k = 0; k < 3; ++k) {
        const int top = 18 + k * 52;
        auto* label = inDesignFont(s.put(new QLabel(QString::fromLatin1(rows[k].label), this),
                                         QString::fromLatin1(rows[k].labelName), {12, top, 104, 30}));
        auto* panel = inDesignFont(
            s.put(new QLabel(this), QString::fromLatin1(rows[k].panelName), {120, top, 150, 30}));
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(2);
        panel->setAlignment(Qt::AlignCenter);
        *rows[k].panel = panel;
        auto* spin =
            s.put(new SpinArrows(this), QString::fromLatin1(rows[k].spinName), {274, top - 3, 24, 36});
        spin->setAccessibleName(QString::fromLatin1(rows[k].label));
        // The captured member-function pointer lets one lambda shape serve all three rows;
        // showState then rereads all three texts from the model, not just the stepped row.
        connect(spin, &SpinArrows::stepped, this, [this, step = rows[k].step](int delta) {
            (m_model.*step)(delta);
            showState();
        });
        s.setTip(label, k + 1);
        s.setTip(panel, k + 1);
        order << spin;
    }

    // Display or print.
    auto* frame = inDesignFont(s.put(new QGroupBox(this), QStringLiteral("SSPanel1"), {318, 10, 130, 82}));
    m_displayOption = inDesignFont(s.put(new QRadioButton(QStringLiteral("&Display"), frame),
                                         QStringLiteral("opt1_0"), {14, 14, 108, 26}));
    m_printOption = inDesignFont(s.put(new QRadioButton(QStringLiteral("&Print"), frame),
                                       QStringLiteral("opt1_1"), {14, 46, 108, 26}));
    // Only "&Display" is connected: both buttons share the frame, so checking "&Print" unchecks
    // "&Display", whose toggled(false) sets the Printer target.
    connect(m_displayOption, &QRadioButton::toggled, this,
            [this](bool on) { m_model.setTarget(on ? OutputTarget::Display : OutputTarget::Printer); });
    for (QWidget* w : {static_cast<QWidget*>(frame), static_cast<QWidget*>(m_displayOption),
                       static_cast<QWidget*>(m_printOption)})
        s.setTip(w, 4);
    s.setHelpTopic(frame, kHelpTopic);
    order << m_displayOption << m_printOption;

    auto* go = inDesignFont(s.put(new QPushButton(QStringLiteral("&Continue"), this), QStringLiteral("cmd1"),
                                  {318, 104, 130, 32}));
    connect(go, &QPushButton::clicked, this, &SelectionScreen::continueClicked);
    s.setTip(go, 5);
    auto* exit = inDesignFont(
        s.put(new QPushButton(QStringLiteral("&Exit"), this), QStringLiteral("cmd2"), {318, 144, 130, 32}));
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    order << go << exit;

    tipLine(QStringLiteral("Panel3D3"), {0, kHeight - 22, kWidth, 22}, kTips);

    // Tab order chains the three arrows, the two options, then "&Continue" and "&Exit"; labels and
    // panels are left out of it.
    for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void SelectionScreen::showState() {
    m_pan1->setText(qs(m_model.competitionShown()));
    m_pan2->setText(qs(m_model.sortShown()));
    m_pan3->setText(qs(m_model.groupShown()));
    (m_model.target() == OutputTarget::Display ? m_displayOption : m_printOption)->setChecked(true);
}

// Each visit starts from the model's reset selection, not the last one used.
void SelectionScreen::opening() {
    m_model.reset();
    showState();
}

void SelectionScreen::closing() {
    // The report on screen belongs to this visit.
    dropDisplay();
}

// QPointer clears itself once the display is deleted, so the second call (closing, then the
// destructor) returns here. Disconnecting first keeps any signal the display sends while being
// torn down from reaching this screen.
void SelectionScreen::dropDisplay() {
    if (!m_display) return;
    m_display->disconnect(this);
    delete m_display.data();
}

void SelectionScreen::continueClicked() {
    Workspace& ws = m_ctx.ws;
    const ReportKind kind = reportFor(ws.results());
    // A combination with no report beeps and runs nothing, showing no warnings either.
    if (kind == ReportKind::None) {
        m_ctx.dialogs.beep();
        return;
    }
    // Every warning is shown, one dialog each, before the report runs.
    for (const std::string& warning : reportWarnings(ws.results(), ws.settings()))
        m_ctx.dialogs.warn(warning);

    ReportOutput out;
    out.target = m_model.target();
    out.date = today();
    out.grid = ResultsGrid(ws.playercount());
    const bool printing = out.target == OutputTarget::Printer;
    if (printing) {
        // Out of the way while it prints; the main window is not coming back.
        const QSignalBlocker quiet(this);
        hide();
    }
    m_ctx.dialogs.busy(true);
    // A failed run still falls through: its message is shown, and whatever it produced is printed
    // or displayed below.
    const Status status = m_run(ws, out);
    m_ctx.dialogs.busy(false);
    if (!status) m_ctx.dialogs.failure(status.message);
    if (out.beep) m_ctx.dialogs.beep();
    // What a failed report produced so far is still shown.
    if (out.produced) {
        if (printing) {
            // The document is named by its title line, date included.
            const QString title = qs(documentTitle(ws.settings(), ws.results(), out.date));
            // An empty title falls back to the caption trimmed, e.g. "Select Tournament Sort "
            // gives "Select Tournament Sort". The data folder goes along so the PDF is not written
            // over a data file; the printer's result is not used.
            m_print(this, out.printed, m_ctx.dialogs, title.isEmpty() ? windowTitle().trimmed() : title,
                    ws.dataFolder());
        } else {
            showOnDisplay(out.grid);
        }
    }
    // Comes back whether printing succeeded, failed or was cancelled, and is raised above the
    // print dialogs' parent order.
    if (printing) {
        show();
        raise();
        activateWindow();
    }
}

void SelectionScreen::showOnDisplay(const ResultsGrid& grid) {
    // One display serves every report of a visit; later reports replace its grid.
    if (!m_display) {
        m_display = new DisplayScreen(m_ctx, this);
        // Closing the display brings this screen back with its selections.
        connect(m_display, &ScreenWindow::left, this, [this] {
            raise();
            activateWindow();
        });
    }
    m_display->showReport(grid);
    m_display->show();
    m_display->raise();
    m_display->activateWindow();
}

}  // namespace teecard
