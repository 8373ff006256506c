#include "gui/screens/about_screen.hpp"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "core/models/dialogs.hpp"
#include "gui/widgets/emblem.hpp"
#include "gui/widgets/help_viewer.hpp"
#include "paint/fonts.hpp"

namespace teecard {

namespace {
constexpr int kWidth = 288;
constexpr int kHeight = 104;
constexpr int kEmblem = 480 / kTwipsPerPixel;  // the emblem's square, 480 twips
const QColor kShadow(128, 128, 128);

// The picture box: the system's window colours, the emblem in its corner
// and the text lines from the top.
class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Base));
        p.drawPixmap(0, 0, emblemPixmap(kEmblem));
        p.setPen(QPen(palette().color(QPalette::Text), 2, Qt::SolidLine, Qt::FlatCap));
        // The right and bottom sides of the emblem's square.
        p.drawLine(QPointF(kEmblem + 1, 0), QPointF(kEmblem + 1, kEmblem + 2));
        p.drawLine(QPointF(0, kEmblem + 1), QPointF(kEmblem + 2, kEmblem + 1));
        p.setFont(font());
        const QFontMetrics fm(font());
        const QStringList lines = {QString(), QStringLiteral("           Teecard Ver 5.1")};
        for (int i = 0; i < lines.size(); ++i) p.drawText(0, i * fm.height() + fm.ascent(), lines[i]);
    }
};
}  // namespace

AboutScreen::AboutScreen(AppContext& ctx, QWidget* parent)
    : ScreenWindow(ctx, QStringLiteral("about"), QStringLiteral("About"), parent) {
    // A fixed border with the close box alone.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_picture = m_screen->put(new PictureBox(this), QStringLiteral("Picture1"), {12, 10, 264, 52});
    m_picture->setFont(sansFont(12));
    m_link = m_screen->put(new QLabel(QStringLiteral("Teecard Help: Getting started"), this),
                           QStringLiteral("Label1"), {12, 72, 264, 22});
    QFont linkFont = designFont(false);
    linkFont.setUnderline(true);
    m_link->setFont(linkFont);
    QPalette linkColours = m_link->palette();
    linkColours.setColor(QPalette::WindowText, Qt::darkBlue);
    m_link->setPalette(linkColours);
    m_link->setCursor(Qt::PointingHandCursor);
    m_link->installEventFilter(this);
    setDesign(kWidth, kHeight, 0);
    setFixedSize(size());
}

void AboutScreen::showEvent(QShowEvent* event) {
    ScreenWindow::showEvent(event);
    // Showing gives every screen the least size its texts need; this one
    // keeps its fixed border.
    setMinimumSize(maximumSize());
}

void AboutScreen::openLink() {
    m_ctx.dialogs.busy(true);
    // No help to show is no reason to interrupt the user.
    m_ctx.help.showStartPage();
    m_ctx.dialogs.busy(false);
}

bool AboutScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_link && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        openLink();
        return true;
    }
    return ScreenWindow::eventFilter(watched, event);
}

void AboutScreen::paintEvent(QPaintEvent* event) {
    ScreenWindow::paintEvent(event);
    // The shadow: drawn behind the picture box, a pixel short each way and
    // two pixels down and right, so it shows along its right and bottom.
    QPainter p(this);
    const QRect box = m_picture->geometry();
    p.fillRect(QRect(box.topLeft() + QPoint(2, 2), box.size() - QSize(1, 1)), kShadow);
}

}  // namespace teecard
