/*
 * Lays out each screen and keeps it in proportion. Controls are given a design in twips through
 * placeWidget and marked with a property. recordLayout writes the window's first geometry and each
 * marked control's first geometry into the shared layout tables, once per screen name and once per
 * control name and index. When the canvas is resized, scaleform rebuilds every control's geometry
 * from those records. It also scales fonts, icon sizes and check marks by a font factor. The same
 * event filter shows a tip when the mouse enters a control, writes the tip text on each timer
 * tick, opens help on F1 or a right click, runs the focus-leave callbacks and emits activated.
 */
#include "gui/widgets/screen.hpp"
#include "gui/widgets/app_context.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>

#include "core/data/workspace.hpp"
#include "gui/widgets/control_room.hpp"
#include "gui/widgets/desktop_keys.hpp"
#include "gui/widgets/help_viewer.hpp"
#include "gui/widgets/text.hpp"

namespace teecard {

namespace {
// The property set by placeWidget; recordLayout and forEachPlaced skip every canvas child without
// it.
const char* kPlaced = "teecardPlaced";

int toTwips(int px) { return px * kTwipsPerPixel; }
// Example: 100 twips is 6.67 pixels, which becomes 7.
int toPixels(int twips) {
    // Whole pixels, halves to even, like every other rounding here.
    return static_cast<int>(roundHalfEven(static_cast<double>(twips) / kTwipsPerPixel));
}
// Whole pixels that hold at least `twips`: for a minimum, never less.
int toPixelsUp(int twips) { return (twips + kTwipsPerPixel - 1) / kTwipsPerPixel; }

// Holds a check box's or option button's font factor in percent, for ScaledMarks to read.
const char* kScale = "teecardScale";

// Check and option marks in proportion to their captions on an enlarged
// screen; the desktop's style draws them at one size otherwise.
class ScaledMarks : public QProxyStyle {
public:
    // Only the mark sizes and the mark-to-caption spacing grow. With no widget, a widget without
    // the property (toInt gives 0) or a factor of 100 or less, the base size is kept. Example: a
    // base of 13 at factor 150 gives 1950/100 = 19.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing: {
                const int factor = widget ? widget->property(kScale).toInt() : 0;
                return factor > 100 ? base * factor / 100 : base;
            }
            default:
                return base;
        }
    }
};

// One ScaledMarks for the whole program, owned by the application; applyScale compares a button's
// style with this instance. The QPointer makes a new one if that style has been destroyed.
QStyle* scaledMarks() {
    static QPointer<ScaledMarks> style;
    if (!style) {
        style = new ScaledMarks;
        style->setParent(qApp);
    }
    return style;
}

// "text2_0" is control 0 of the array text2; other names are single controls.
void splitName(const QString& objectName, std::string& name, int& index) {
    // The greedy capture takes the last underscore: "a_b_3" gives name "a_b" and index 3, and
    // "text2" gives index -1.
    static const QRegularExpression re(QStringLiteral("^(.*)_(\\d+)$"));
    auto m = re.match(objectName);
    if (m.hasMatch()) {
        name = ss(m.captured(1));
        index = m.captured(2).toInt();
    } else {
        name = ss(objectName);
        index = -1;
    }
}
}  // namespace

// Mouse tracking on the canvas sends MouseMove without a button held, which the tips need. The
// window is filtered separately only when it is not itself the canvas.
Screen::Screen(AppContext& ctx, QWidget* window, QWidget* canvas, QString name)
    : QObject(window), m_ctx(ctx), m_window(window), m_canvas(canvas), m_name(std::move(name)) {
    useDesktopKeys();
    m_canvas->installEventFilter(this);
    if (m_window != m_canvas) m_window->installEventFilter(this);
    m_canvas->setMouseTracking(true);
    m_tipTimer.setInterval(m_ctx.tipIntervalMs);
    connect(&m_tipTimer, &QTimer::timeout, this, &Screen::tick);
    // A window shortcut fires from any control of this window but not from the program's other
    // windows.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), m_window);
    f1->setContext(Qt::WindowShortcut);
    // A screen without a topic of its own (About) opens the start page.
    connect(f1, &QShortcut::activated, this, [this] { m_ctx.help.showhelp(m_backgroundHelp); });
}

void Screen::setDesignSize(int widthTwips, int heightTwips) {
    m_designTwips = QSize(widthTwips, heightTwips);
    // Lowering the minimum first lets the resize take the designed size; updateMinimumSize sets
    // the real minimum later. Example: 4500 twips resize to 300 pixels.
    m_canvas->setMinimumSize(1, 1);
    m_canvas->resize(toPixels(widthTwips), toPixels(heightTwips));
}

void Screen::placeWidget(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
    control->setProperty(kPlaced, true);
    control->installEventFilter(this);  // font changes, to keep them in scale
    if (auto* list = qobject_cast<QListWidget*>(control)) list->setUniformItemSizes(true);
}

void Screen::setTipLine(QLabel* line) { m_tipLine = line; }

// One callback per box; registering the box again replaces the earlier one.
void Screen::whenLeft(QWidget* box, std::function<void()> left) {
    m_leaving.insert(box, std::move(left));
    box->installEventFilter(this);
}

void Screen::setTip(QWidget* control, int tip) {
    m_tips.insert(control, tip);
    control->installEventFilter(this);
}

void Screen::setHelpTopic(QWidget* control, int topic) {
    m_helpTopics.insert(control, topic);
    control->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) area->viewport()->installEventFilter(this);
}

// The shared tip logic updates m_tipState. When it clears the line, the timer stops and the label
// empties. Otherwise the timer restarts only if it is stopped or the context's interval has
// changed, so calls made while it runs leave its countdown alone.
void Screen::settip(int n) {
    teecard::settip(m_tipState, n, m_ctx.showTips());
    if (m_tipState.lineCleared) {
        m_tipTimer.stop();
        if (m_tipLine) m_tipLine->clear();
    } else if (m_tipState.timerRunning &&
               (!m_tipTimer.isActive() || m_tipTimer.interval() != m_ctx.tipIntervalMs)) {
        m_tipTimer.start(m_ctx.tipIntervalMs);
    }
}

void Screen::startTips() {
    // A screen without a tip line has nothing to tick into.
    if (m_ctx.showTips() && m_tipLine) m_tipTimer.start(m_ctx.tipIntervalMs);
}

void Screen::stopTips() { m_tipTimer.stop(); }

// The text is looked up by the current tip number on every tick, so a change of table shows at the
// next tick.
void Screen::tick() {
    if (m_tipLine) m_tipLine->setText(qs(tipText(m_tipTable, m_tipState.current)));
}

// Walks up from the widget under the mouse, stopping at the canvas, and returns the first control
// that has a tip or help topic. A click on a list's viewport therefore finds the list. Returns
// null when nothing on the way qualifies.
QWidget* Screen::placedAt(QWidget* w) const {
    for (; w && w != m_canvas; w = w->parentWidget())
        if (m_tips.contains(w) || m_helpTopics.contains(w)) return w;
    return nullptr;
}

void Screen::centerform() {
    if (m_window->isMaximized() || m_window->isMinimized()) return;
    QScreen* screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect avail = screen->availableGeometry();
    QRect frame = m_window->frameGeometry();
    m_window->move(avail.x() + centerOffset(avail.width(), frame.width()),
                   avail.y() + centerOffset(avail.height(), frame.height()));
}

// The first call for a screen name records the window frame and the reference inner size. Each
// control is added only while its screen, name and index have no entry, so later calls keep the
// first geometry as the design.
void Screen::recordLayout() {
    std::string screen = ss(m_name);
    if (!m_ctx.layouts.form(screen)) {
        QRect outer = m_window->frameGeometry();
        FormLayout f;
        f.name = screen;
        f.top = toTwips(outer.top());
        f.left = toTwips(outer.left());
        f.height = toTwips(outer.height());
        f.width = toTwips(outer.width());
        // The designed inner size is the reference, so a screen that first
        // shows at another size is already in proportion.
        f.referenceHeight = m_designTwips.isValid() ? m_designTwips.height() : toTwips(m_canvas->height());
        f.referenceWidth = m_designTwips.isValid() ? m_designTwips.width() : toTwips(m_canvas->width());
        m_ctx.layouts.addForm(f);
    }
    for (QWidget* w : m_canvas->findChildren<QWidget*>()) {
        if (!w->property(kPlaced).toBool()) continue;
        ControlLayout c;
        splitName(w->objectName(), c.name, c.index);
        c.screen = screen;
        if (m_ctx.layouts.control(screen, c.name, c.index)) continue;
        QRect g = w->geometry();
        c.top = toTwips(g.top());
        c.left = toTwips(g.left());
        c.height = toTwips(g.height());
        c.width = toTwips(g.width());
        m_ctx.layouts.addControl(c);
    }
}

void Screen::scaleform() {
    LayoutTables& t = m_ctx.layouts;
    // The busy flag lives in the shared tables, so a resize raised while controls are being moved
    // does not start a second pass on any screen. A minimised window is left unscaled.
    if (t.busy) return;
    t.busy = true;
    if (!m_window->isMinimized()) {
        recordLayout();
        const FormLayout* f = t.form(ss(m_name));
        // Both factors compare the canvas's current size in twips with the recorded reference
        // size. The control's negative x is passed on to scaleControl as it is.
        int wf = scaleFactor(toTwips(m_canvas->width()), f->referenceWidth);
        int hf = scaleFactor(toTwips(m_canvas->height()), f->referenceHeight);
        m_fontFactor = fontFactor(wf, hf);
        forEachPlaced([&](QWidget* w, const ControlLayout& c) {
            Geometry g = scaleControl(c, wf, hf, w->x() < 0);
            w->setGeometry(toPixels(g.left), toPixels(g.top), toPixels(g.width), toPixels(g.height));
            applyScale(w);
        });
    }
    t.busy = false;
}

QFont Screen::fontAsDesigned(QWidget* control) const { return m_designFonts.value(control, control->font()); }

// Icon sizes come from the size first seen for the button; example: 16x16 at factor 150 gives
// 16*150/100 = 24x24.
void Screen::applyScale(QWidget* control) {
    applyFont(control);
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (!button) return;
    if (!m_designIcons.contains(button)) m_designIcons.insert(button, button->iconSize());
    button->setIconSize(m_designIcons.value(button) * m_fontFactor / 100);
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
        button->setProperty(kScale, m_fontFactor);
        // The desktop's own style until the marks have to grow.
        if (m_fontFactor > 100 && button->style() != scaledMarks()) {
            m_applyingFonts = true;  // a style may set its fonts as it takes a control
            button->setStyle(scaledMarks());
            m_applyingFonts = false;
        }
        button->updateGeometry();
        button->update();
    }
}

// The font first seen is the design. Point sizes scale fractionally, and pixel sizes are rounded
// (11 px at factor 120 gives 13.2, which becomes 13). When the font is unchanged, setFont is
// skipped so no FontChange is raised; otherwise the flag keeps the filter from taking this change
// as a new design.
void Screen::applyFont(QWidget* control) {
    if (!m_designFonts.contains(control)) m_designFonts.insert(control, control->font());
    QFont f = m_designFonts.value(control);
    if (m_fontFactor != 100) {
        const double k = m_fontFactor / 100.0;
        if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * k);
        else if (f.pixelSize() > 0)
            f.setPixelSize(static_cast<int>(roundHalfEven(f.pixelSize() * k)));
    }
    if (control->font() == f) return;
    // Our own change, and the changes it passes on to the children.
    m_applyingFonts = true;
    control->setFont(f);
    m_applyingFonts = false;
}

// Placed controls with no layout entry are skipped without notice.
void Screen::forEachPlaced(const std::function<void(QWidget*, const ControlLayout&)>& visit) {
    LayoutTables& t = m_ctx.layouts;
    for (QWidget* w : m_canvas->findChildren<QWidget*>()) {
        if (!w->property(kPlaced).toBool()) continue;
        std::string name;
        int index;
        splitName(w->objectName(), name, index);
        if (const ControlLayout* c = t.control(ss(m_name), name, index)) visit(w, *c);
    }
}

// For each control, neededRoom measures the room its text needs in the designed font at the
// current factor; for the tip line, every tip text is measured too. The largest factor over all
// controls, starting at 1, is applied to the reference size and rounded up to whole pixels, so the
// minimum never cuts text.
void Screen::updateMinimumSize() {
    LayoutTables& t = m_ctx.layouts;
    recordLayout();
    const FormLayout* f = t.form(ss(m_name));
    if (!f) return;
    int wf = 1, hf = 1;
    forEachPlaced([&](QWidget* w, const ControlLayout& c) {
        QStringList also;
        if (w == m_tipLine)
            for (const auto& [n, tip] : m_tipTable) also << qs(tip);
        const QSize need = neededRoom(w, fontAsDesigned(w), also, m_fontFactor);
        if (need.width() > 0) wf = std::max(wf, minimumFactor(toTwips(need.width()), c.width));
        if (need.height() > 0) hf = std::max(hf, minimumFactor(toTwips(need.height()), c.height));
    });

    m_canvas->setMinimumSize(toPixelsUp(minimumExtent(f->referenceWidth, wf)),
                             toPixelsUp(minimumExtent(f->referenceHeight, hf)));
}

bool Screen::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::WindowActivate:
            if (watched == m_window) {
                // The shared last-active screen is read before it is overwritten, so activated
                // fires only when another window was last recorded.
                QPointer<QWidget> previous = m_ctx.lastActiveScreen;
                m_ctx.lastActiveScreen = m_window;
                if (previous != m_window) emit activated();
            }
            break;
        case QEvent::Resize:
            // Only a resize of the canvas rescales; this covers the window too when it is its own
            // canvas.
            if (watched == m_canvas) scaleform();
            break;
        case QEvent::Show:
            if (watched == m_window) updateMinimumSize();
            break;
        case QEvent::FontChange:
            // A screen that sets a control's font anew gives it a new design.
            if (!m_applyingFonts && w && m_designFonts.contains(w)) {
                m_designFonts.remove(w);
                applyScale(w);
            }
            break;
        case QEvent::Enter:
            if (w && m_tips.contains(w)) settip(m_tips.value(w));
            break;
        case QEvent::FocusOut:
            if (w && !m_closing && m_leaving.contains(w)) {
                const auto reason = static_cast<QFocusEvent*>(event)->reason();
                if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                    m_leaving.value(w)();
            }
            break;
        case QEvent::MouseMove:
            if (watched == m_canvas) {
                auto* me = static_cast<QMouseEvent*>(event);
                // childAt gives the deepest widget under the pointer; an empty spot or an untipped
                // control gives tip 0, which settip treats as emptying the line.
                QWidget* control = placedAt(m_canvas->childAt(me->position().toPoint()));
                settip(control ? m_tips.value(control, 0) : 0);
            }
            break;
        // Only right presses matter here. A handled one returns true, so the control never sees
        // the press. A background click opens help only on an empty spot of the canvas and only
        // when a topic above 0 is set.
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() != Qt::RightButton) break;
            QWidget* target = w;
            // A viewport's events belong to its list or grid.
            if (target && !m_helpTopics.contains(target) && target->parentWidget() &&
                m_helpTopics.contains(target->parentWidget()))
                target = target->parentWidget();
            if (target && m_helpTopics.contains(target)) {
                m_ctx.help.showhelp(m_helpTopics.value(target));
                return true;
            }
            if (watched == m_canvas && !m_canvas->childAt(me->position().toPoint()) && m_backgroundHelp > 0) {
                m_ctx.help.showhelp(m_backgroundHelp);
                return true;
            }
            break;
        }
        // Swallowed for help controls and their direct children, so the right click that opened
        // help does not also open a menu.
        case QEvent::ContextMenu:
            // The right click opens help on these controls, not a context menu.
            if (w &&
                (m_helpTopics.contains(w) || (w->parentWidget() && m_helpTopics.contains(w->parentWidget()))))
                return true;
            break;
        default:
            break;
    }
    // Every event, handled or not, goes on to the base filter unless a case above returned true.
    return QObject::eventFilter(watched, event);
}

}  // namespace teecard
