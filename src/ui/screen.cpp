/*
 * Ties one window and its drawing canvas to the shared AppContext. Controls are placed at design
 * positions given in twips, those positions are recorded once into the shared layout tables, and
 * every canvas resize scales them from that record. The same event filter drives the tip line
 * (hover and mouse movement feed settip, the timer repaints the line), gives right-click help per
 * control or for the background, and reports when the user switches to this screen from another
 * one. endex shuts the whole program down.
 */
#include "ui/screen.hpp"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include "data/workspace.hpp"
#include "ui/help_viewer.hpp"
#include "ui/text.hpp"

namespace teecard {

namespace {
const char* kPlaced = "teecardPlaced";

int toTwips(int px) { return px * kTwipsPerPixel; }
// Example: a value of 2.5 pixels becomes 2 and 3.5 becomes 4.
int toPixels(int twips) {
    // Whole pixels, halves to even, like every other rounding here.
    return static_cast<int>(roundHalfEven(static_cast<double>(twips) / kTwipsPerPixel));
}

// "text2_0" is control 0 of the array text2; other names are single controls.
void splitName(const QString& objectName, std::string& name, int& index) {
    // The greedy (.*) takes everything before the last underscore and digits, so "grid_a_3" gives
    // "grid_a" and 3; a name without trailing digits keeps index -1.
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

bool AppContext::showTips() const { return ws.settings.ShowTips == 'Y'; }

// The ending flag makes any second call do nothing. Order: help first, then every other visible
// top-level window, then the main window, then the data files, and last the quit callback if one
// is set.
void endex(AppContext& ctx) {
    if (ctx.ending) return;
    ctx.ending = true;
    ctx.help.closeAll();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != ctx.mainWindow && w->isVisible()) w->close();
    if (ctx.mainWindow) ctx.mainWindow->close();
    ctx.ws.closefiles();
    if (ctx.quit) ctx.quit();
}

// Parented to the window, so the Screen is destroyed with it. The window is watched too because
// activation events arrive there, and mouse tracking lets MouseMove reach the canvas without a
// button held.
Screen::Screen(AppContext& ctx, QWidget* window, QWidget* canvas, QString name)
    : QObject(window), m_ctx(ctx), m_window(window), m_canvas(canvas), m_name(std::move(name)) {
    m_canvas->installEventFilter(this);
    if (m_window != m_canvas) m_window->installEventFilter(this);
    m_canvas->setMouseTracking(true);
    m_tipTimer.setInterval(kTipIntervalMs);
    connect(&m_tipTimer, &QTimer::timeout, this, &Screen::tick);
}

void Screen::setDesignSize(int widthTwips, int heightTwips) {
    m_designTwips = QSize(widthTwips, heightTwips);
    // A one-pixel minimum lets the canvas be resized to any size, since scaleform follows whatever
    // size it gets.
    m_canvas->setMinimumSize(1, 1);
    m_canvas->resize(toPixels(widthTwips), toPixels(heightTwips));
}

void Screen::placeWidget(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
    // The property marks the control for recordLayout and scaleform; children without it are never
    // recorded or moved.
    control->setProperty(kPlaced, true);
    if (auto* list = qobject_cast<QListWidget*>(control)) list->setUniformItemSizes(true);
}

void Screen::setTipLine(QLabel* line) { m_tipLine = line; }

void Screen::setTip(QWidget* control, int tip) {
    m_tips.insert(control, tip);
    // Watched so that an Enter event on the control shows its tip.
    control->installEventFilter(this);
}

void Screen::setHelpTopic(QWidget* control, int topic) {
    m_helpTopics.insert(control, topic);
    control->installEventFilter(this);
    // A scroll area receives mouse presses on its viewport, so the viewport is watched too, and
    // eventFilter maps it back to its parent.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) area->viewport()->installEventFilter(this);
}

void Screen::setF1Help(int topic) {
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), m_window);
    // F1 answers only while this window is the active one.
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, [this, topic] { m_ctx.help.showhelp(topic); });
}

// The free settip decides the new state. The timer starts only when it is not already running, so
// repeated mouse moves do not keep restarting its interval.
void Screen::settip(int n) {
    teecard::settip(m_tipState, n, m_ctx.showTips());
    if (m_tipState.lineCleared) {
        m_tipTimer.stop();
        if (m_tipLine) m_tipLine->clear();
    } else if (m_tipState.timerRunning && !m_tipTimer.isActive()) {
        m_tipTimer.start();
    }
}

void Screen::startTips() {
    if (m_ctx.showTips()) m_tipTimer.start();
}

void Screen::stopTips() { m_tipTimer.stop(); }

void Screen::tick() {
    if (m_tipLine) m_tipLine->setText(qs(tipText(m_tipTable, m_tipState.current)));
}

// Walks up from the deepest child under the cursor to the first ancestor with a tip or a help
// topic, and gives nullptr on reaching the canvas.
QWidget* Screen::placedAt(QWidget* w) const {
    for (; w && w != m_canvas; w = w->parentWidget())
        if (m_tips.contains(w) || m_helpTopics.contains(w)) return w;
    return nullptr;
}

void Screen::centerform() {
    // A maximised or minimised window is left where it is.
    if (m_window->isMaximized() || m_window->isMinimized()) return;
    QScreen* screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect avail = screen->availableGeometry();
    QRect frame = m_window->frameGeometry();
    m_window->move(avail.x() + centerOffset(avail.width(), frame.width()),
                   avail.y() + centerOffset(avail.height(), frame.height()));
}

// The form entry and each control entry are added only when missing, so later calls keep the first
// recorded positions, and scaleform measures every resize against them.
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
    // The busy flag lives in the shared tables, so while one screen scales, any scaleform call on
    // any screen returns at once.
    if (t.busy) return;
    t.busy = true;
    if (!m_window->isMinimized()) {
        recordLayout();
        // Never null here: recordLayout has just added the entry if it was missing.
        const FormLayout* f = t.form(ss(m_name));
        int wf = scaleFactor(toTwips(m_canvas->width()), f->referenceWidth);
        int hf = scaleFactor(toTwips(m_canvas->height()), f->referenceHeight);
        for (QWidget* w : m_canvas->findChildren<QWidget*>()) {
            if (!w->property(kPlaced).toBool()) continue;
            std::string name;
            int index;
            splitName(w->objectName(), name, index);
            const ControlLayout* c = t.control(ss(m_name), name, index);
            // A placed control whose name has no recorded entry keeps its geometry.
            if (!c) continue;
            Geometry g = scaleControl(*c, wf, hf, w->x() < 0);
            w->setGeometry(toPixels(g.left), toPixels(g.top), toPixels(g.width), toPixels(g.height));
        }
    }
    t.busy = false;
}

bool Screen::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::WindowActivate:
        // A window that is not a Screen never changes lastActiveScreen, so coming back from such a
        // dialog emits nothing; activated fires only on a switch from another screen.
        if (watched == m_window) {
            QPointer<QWidget> previous = m_ctx.lastActiveScreen;
            m_ctx.lastActiveScreen = m_window;
            if (previous != m_window) emit activated();
        }
        break;
    case QEvent::Resize:
        if (watched == m_canvas) scaleform();
        break;
    case QEvent::Enter:
        if (w && m_tips.contains(w)) settip(m_tips.value(w));
        break;
    case QEvent::MouseMove:
        if (watched == m_canvas) {
            auto* me = static_cast<QMouseEvent*>(event);
            QWidget* control = placedAt(m_canvas->childAt(me->position().toPoint()));
            // Over the background or a control without a tip, tip 0 is passed on.
            settip(control ? m_tips.value(control, 0) : 0);
        }
        break;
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
        // Background help only when the click hits no child control and a background topic above 0
        // is set.
        if (watched == m_canvas && !m_canvas->childAt(me->position().toPoint()) && m_backgroundHelp > 0) {
            m_ctx.help.showhelp(m_backgroundHelp);
            return true;
        }
        break;
    }
    case QEvent::ContextMenu:
        // The right click opens help on these controls, not a context menu.
        if (w && (m_helpTopics.contains(w) ||
                  (w->parentWidget() && m_helpTopics.contains(w->parentWidget()))))
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace teecard
