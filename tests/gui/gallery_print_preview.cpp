// The print preview of a two-page stroke-play report as it opens on the
// gallery's screen, smaller than the preview's designed size.

#include <QPrinter>
#include <QPrinterInfo>

#include "gallery.hpp"
#include "gui/results/report_printer.hpp"
#include "support/sample_printed_report.hpp"

using namespace teecard;

namespace {

const GalleryEntry kPrintPreview("print_preview", [](GuiFixture&) -> QWidget* {
    static const PrintedReport report = samplePrintedReport();
    auto* printer = new QPrinter(QPrinter::HighResolution);
    const bool toPrinter = !QPrinterInfo::availablePrinters().isEmpty();
    if (!toPrinter) printer->setOutputFormat(QPrinter::PdfFormat);
    auto* w = new PrintPreview(nullptr, *printer, report, toPrinter);
    // The preview draws on the printer until the window is gone.
    QObject::connect(w, &QObject::destroyed, [printer] { delete printer; });
    w->show();
    return w;
});

}  // namespace
