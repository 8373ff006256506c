/*
 * Both functions return false at once, so every caller sees the paint or the PDF write as failed.
 */
#include "results/report_painter.hpp"

namespace teecard {

bool paintReport(QPagedPaintDevice&, const PrintedReport&) { return false; }
bool writeReportPdf(const QString&, const PrintedReport&, const QString&) { return false; }

}  // namespace teecard
