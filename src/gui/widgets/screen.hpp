#pragma once
// What every screen shares: a helper that places a screen's controls in twips, rescales them when the screen
// is resized, runs the status-line tips and opens help on a right click.

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>
#include <functional>

#include "core/models/scaling.hpp"
#include "core/models/tips.hpp"

class QLabel;
class QWidget;

namespace teecard {

struct AppContext;

inline constexpr int kTwipsPerPixel = 15;
// The screens are designed in pixels of a 96 dpi screen and placed in twips.
constexpr int twips(int px) { return px * kTwipsPerPixel; }

class Screen : public QObject {
    Q_OBJECT
public:
    // `window` is the top-level widget; `canvas` its inner area, whose
    // children are the screen's controls. `name` keys the scaling tables.
    Screen(AppContext& ctx, QWidget* window, QWidget* canvas, QString name);

    // Gives the canvas its designed size, in twips.
    void setDesignSize(int widthTwips, int heightTwips);
    // Places a control at its designed position and size, in twips, and
    // makes it one of the controls that scaling moves.
    template <class W> W* place(W* control, int left, int top, int width, int height) {
        placeWidget(control, left, top, width, height);
        return control;
    }
    void placeWidget(QWidget* control, int left, int top, int width, int height);
    // Places a control at its design in pixels (96 dpi), and names it.
    template <class W> W* put(W* control, QRect design) {
        placeWidget(control, twips(design.left()), twips(design.top()), twips(design.width()),
                    twips(design.height()));
        return control;
    }
    template <class W> W* put(W* control, const QString& name, QRect design) {
        control->setObjectName(name);
        return put(control, design);
    }

    // Runs `left` when the focus leaves a box for another control of the
    // screen; leaving for another window or a menu, or while the screen
    // closes, is not leaving it.
    void whenLeft(QWidget* box, std::function<void()> left);
    void setClosing(bool closing) { m_closing = closing; }

    // Tips: the status line, the table of texts and each control's number.
    void setTipLine(QLabel* line);
    void setTipTable(TipTable table) { m_tipTable = std::move(table); }
    void addTips(const TipTable& more) { m_tipTable.insert(more.begin(), more.end()); }
    void setTip(QWidget* control, int tip);
    void settip(int n);
    // Starts the tip timer when tips are shown (when the screen opens).
    void startTips();
    void stopTips();
    const TipState& tipState() const { return m_tipState; }
    QLabel* tipLine() const { return m_tipLine; }
    const TipTable& tipTable() const { return m_tipTable; }
    // The controls whose tip is `n` (0: those that empty the line).
    QList<QWidget*> tipped(int n) const { return m_tips.keys(n); }
    QTimer& tipTimer() { return m_tipTimer; }

    // Help: the topic of F1 anywhere on the screen and of a right click on
    // its background, and the topic of a right click on a control.
    void setBackgroundHelp(int topic) { m_backgroundHelp = topic; }
    int backgroundHelp() const { return m_backgroundHelp; }
    void setHelpTopic(QWidget* control, int topic);

    // Centre the screen on its display (unless maximised or minimised).
    void centerform();
    // Rescale every placed control to the screen's current inner size, and
    // its font with the smaller of the two factors (never below the design).
    void scaleform();
    // Gives the screen the smallest size at which every placed control still
    // shows its text whole in its designed font (at most the designed size).
    // Runs whenever the screen shows.
    void updateMinimumSize();

    QString name() const { return m_name; }
    QWidget* canvas() const { return m_canvas; }

signals:
    // The window became the program's active screen: when it first shows,
    // and when the user comes back to it from another of the program's
    // screens (not after a message box, the help window or another program).
    void activated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Calls `visit` for each placed control that has a layout entry.
    void forEachPlaced(const std::function<void(QWidget*, const ControlLayout&)>& visit);

    void tick();
    QWidget* placedAt(QWidget* w) const;
    void recordLayout();
    QFont fontAsDesigned(QWidget* control) const;
    void applyScale(QWidget* control);
    void applyFont(QWidget* control);

    AppContext& m_ctx;
    QWidget* m_window;
    QWidget* m_canvas;
    QString m_name;
    QSize m_designTwips;
    QLabel* m_tipLine = nullptr;
    TipTable m_tipTable;
    TipState m_tipState;
    QTimer m_tipTimer;
    QHash<QWidget*, int> m_tips;
    QHash<QWidget*, int> m_helpTopics;
    QHash<QWidget*, std::function<void()>> m_leaving;
    bool m_closing = false;
    int m_backgroundHelp = 0;
    QHash<QWidget*, QFont> m_designFonts;  // each placed control's own font and icon
    QHash<QWidget*, QSize> m_designIcons;
    int m_fontFactor = 100;
    bool m_applyingFonts = false;
};

}  // namespace teecard
