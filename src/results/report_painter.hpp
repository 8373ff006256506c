#pragma once
// Draws a printed report on a paged device (printer, print preview, PDF) in a
// fixed-pitch font sized so that 78 columns and the 60 units of a page fit
// the printable area, one unit per line, bold runs in bold.

#include <QPagedPaintDevice>
#include <QString>

#include "results/report_output.hpp"

namespace teecard {

// Draws every page; false when the device could not be painted on (the
// painter did not start or a new page was refused).
bool paintReport(QPagedPaintDevice& device, const PrintedReport& report);

// Writes the pages to a PDF file.
bool writeReportPdf(const QString& path, const PrintedReport& report, const QString& title);

}  // namespace teecard
