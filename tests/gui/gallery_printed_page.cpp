// The first printed page of a sample report, as the printer back end draws
// it on A4 paper at 100 dpi with 15 mm margins.

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "gallery.hpp"
#include "results/report_painter.hpp"
#include "support/sample_printed_report.hpp"

using namespace teecard;

namespace {

const GalleryEntry kPrintedPage("print_page", [](GuiFixture&) -> QWidget* {
    const PrintedReport report = samplePrintedReport();
    QImage page(827, 1169, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    const qreal margin = 15 / 25.4 * 100;
    paintPage(painter, QRectF(margin, margin, page.width() - 2 * margin, page.height() - 2 * margin),
              report.pages().front());
    painter.end();
    auto* label = new QLabel;
    label->setPixmap(QPixmap::fromImage(page));
    label->setFixedSize(page.size());
    label->show();
    return label;
});

}  // namespace
