#pragma once
// Draws a printed report on a paged device (printer, print preview, PDF) in a
// fixed-pitch font sized so that 78 columns and the 60 units of a page fit
// the printable area, one unit per line, bold runs in bold.

#include <QFont>
#include <QPagedPaintDevice>
#include <QRectF>
#include <QString>
#include <optional>

#include "core/data/status.hpp"
#include "core/results/report_output.hpp"

class QPainter;
class QPaintDevice;

namespace teecard {

// The fonts and grid of a page: unit k is drawn k × pitch below the top of
// the area, column c (from 1) (c − 1) × advance right of its left edge.
struct PageGeometry {
    QFont regular;
    QFont bold;
    qreal pitch = 0;
    qreal advance = 0;  // the same for both weights
    qreal ascent = 0;
};

// The fixed-pitch font fitted to an area of `device`: at most 12 point, as
// large as lets 78 columns fit its width and a glyph's height the pitch.
PageGeometry pageGeometry(QPaintDevice* device, const QSizeF& area);

// Draws one page into `area` of the painter's device (no background).
void paintPage(QPainter& painter, const QRectF& area, const PrintedPage& page);

// Draws the pages from index `first` on as one job. Returns the index of the
// first page that did not print, or none: the page the device refused to
// start, or `first` when the job could not start or finish at all.
std::optional<std::size_t> paintPages(QPagedPaintDevice& device, const PrintedReport& report,
                                      std::size_t first);

// Draws every page; false when the device could not be painted on.
bool paintReport(QPagedPaintDevice& device, const PrintedReport& report);

// What a print job answers with when the fixed-pitch font does not resolve.
inline constexpr const char* kNoFontMessage = "No Font Selected";

// The pages as a PDF document on A4 paper, titled `title`; a failure when no
// fixed-pitch font resolves (kNoFontMessage) or the pages could not be drawn.
Result<std::string> reportPdf(const PrintedReport& report, const QString& title);

}  // namespace teecard
