/*
 * Fits a fixed-pitch font to a printable area and draws report pages on it. pageGeometry chooses
 * the size, paintPage lays each line's runs on the grid of units and columns, and paintPages runs
 * one job page by page. paintReport and reportPdf build on paintPages. Each page works out its
 * geometry again from the painter's device.
 */
#include "paint/report_painter.hpp"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "paint/fonts.hpp"

namespace teecard {

namespace {

constexpr qreal kPointSize = 12;

struct Measured {
    qreal advance;
    qreal height;
    qreal ascent;
};

// The advance is the width of kColumns 'M's divided by kColumns.
Measured measure(const QFont& font, QPaintDevice* device) {
    QFontMetricsF m(font, device);
    // A whole line measured, so that rounding per glyph cannot add up.
    const qreal advance =
        m.horizontalAdvance(QString(PrintedReport::kColumns, QLatin1Char('M'))) / PrintedReport::kColumns;
    return {advance, m.height(), m.ascent()};
}

}  // namespace

PageGeometry pageGeometry(QPaintDevice* device, const QSizeF& area) {
    PageGeometry g;
    // The page height splits into kUnits equal bands, and each line's unit picks one band.
    g.pitch = area.height() / PrintedReport::kUnits;
    QFont font = fixedFont(kPointSize);
    // Unhinted glyphs scale with the point size, so the fit below holds.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    qreal size = kPointSize;
    // Sizes do not scale the metrics exactly linearly: shrink until it fits.
    for (int i = 0; i < 8; ++i) {
        font.setPointSizeF(size);
        const Measured m = measure(font, device);
        const qreal widthNeeded = m.advance * PrintedReport::kColumns;
        const qreal scale = std::min(area.width() / widthNeeded, g.pitch / m.height);
        if (scale >= 1) break;
        size *= scale * 0.995;
    }
    g.regular = font;
    g.bold = font;
    g.bold.setBold(true);
    const Measured m = measure(font, device);
    g.advance = m.advance;
    g.ascent = m.ascent;
    return g;
}

void paintPage(QPainter& painter, const QRectF& area, const PrintedPage& page) {
    const PageGeometry g = pageGeometry(painter.device(), area.size());
    painter.save();
    painter.setPen(Qt::black);
    for (const PrintedLine& line : page.lines) {
        // Example: unit 3, pitch 12 and ascent 9 put the baseline 45 below the top of the area.
        const qreal baseline = area.top() + line.unit * g.pitch + g.ascent;
        int column = 0;
        for (const PrintedRun& run : line.runs) {
            painter.setFont(run.bold ? g.bold : g.regular);
            painter.drawText(QPointF(area.left() + column * g.advance, baseline),
                             QString::fromStdString(shownText(run.text)));
            // One byte is one printed column.
            column += static_cast<int>(run.text.size());
        }
    }
    painter.restore();
}

std::optional<std::size_t> paintPages(QPagedPaintDevice& device, const PrintedReport& report,
                                      std::size_t first) {
    QPainter painter;
    // When painting cannot start, no page printed, so the answer is `first`.
    if (!painter.begin(&device)) return first;
    const QRectF area(0, 0, device.width(), device.height());
    const auto& pages = report.pages();
    for (std::size_t i = first; i < pages.size(); ++i) {
        // Every page of the job but its first needs a new page from the device before it is drawn.
        if (i > first && !device.newPage()) {
            // The pages before it went, unless the job itself failed.
            return painter.end() ? i : first;
        }
        paintPage(painter, area, pages[i]);
    }
    // A job that fails to finish counts as nothing printed, even after every page was drawn.
    if (!painter.end()) return first;
    return std::nullopt;
}

bool paintReport(QPagedPaintDevice& device, const PrintedReport& report) {
    // No index means every page went out.
    return !paintPages(device, report, 0).has_value();
}

Result<std::string> reportPdf(const PrintedReport& report, const QString& title) {
    // The font is checked before any buffer or writer is made, so this failure costs nothing.
    if (!fixedFontUsable()) return Status::failure(kNoFontMessage);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return Status::failure("Cannot make the PDF document");
    bool painted = false;
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Teecard"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        painted = paintReport(pdf, report);
    }
    if (!painted) return Status::failure("Cannot make the PDF document: the pages could not be drawn");
    return bytes.toStdString();
}

}  // namespace teecard
