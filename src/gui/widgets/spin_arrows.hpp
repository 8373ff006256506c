#pragma once
// The spin arrows the results selection, the chart and the rules browser
// step their values with.

#include <QWidget>

class QToolButton;

namespace teecard {

// A spin button: an up and a down arrow stacked. The arrow keys and the
// wheel step it too once it has the focus.
class SpinArrows : public QWidget {
    Q_OBJECT
public:
    explicit SpinArrows(QWidget* parent = nullptr);

signals:
    // +1 for the up arrow, -1 for the down arrow.
    void stepped(int delta);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
};

}  // namespace teecard
