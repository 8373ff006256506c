#pragma once
// The printer back end: sends a printed report to a printer through the
// system print dialog, with a print preview, or to a PDF file when no
// printer is installed. Failures are answered as every report answers them
// (" Check Printer! ", "No Font Selected", " Error Number ").

#include <QDialog>
#include <QRect>
#include <QString>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/models/dialogs.hpp"
#include "core/results/report_output.hpp"

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace teecard {

// The failure codes a print job answers to.
inline constexpr int kPrinterUnavailable = 68;
inline constexpr int kPrinterFault = 482;
inline constexpr int kFontRejected = 380;
inline constexpr int kPrintCancelled = 32755;

// Shows what a failed print step answers with; true when the step is to be
// tried again (OK on " Check Printer! ": a new job from the page that failed),
// false when the report ends.
bool retryAfterPrintFailure(Dialogs& dialogs, int code);

// The pages as they will print, fitted to the width, with the way on to the
// printer ("&Print...") or to a file ("&Save PDF..."). It opens within the
// available area of its screen and can be resized, its buttons always shown.
class PrintPreview : public QDialog {
public:
    PrintPreview(QWidget* parent, QPrinter& printer, const PrintedReport& report, bool toPrinter);
};

// The window frame's place for the preview on a screen whose available area
// is `available`: the designed size where it fits, centred, never beyond it.
QRect printPreviewFrame(const QRect& available);

// The preview shows the pages first; its "&Print..." leads to the system
// print dialog, or, with no printer installed, "&Save PDF..." to a file
// dialog. False when the report ended without printing: a failure (its
// message already shown) or the user cancelled a dialog.
// The PDF is never saved over one of the files of `dataFolder`.
bool printReport(QWidget* parent, const PrintedReport& report, Dialogs& dialogs, const QString& title,
                 const std::filesystem::path& dataFolder = {});

// Test hooks, so that no test waits on a modal dialog. With a target set,
// printReport writes the PDF there without any dialog; each queued failure
// code makes one print attempt fail with it before the device is touched.
void setPrintTargetForTests(const QString& path);
void setPrintFailuresForTests(std::deque<int> codes);
// With a maker set, printReport sends each print job, without any dialog, to a
// new device from it, as to the printer chosen in the print dialog.
void setPrinterForTests(std::function<std::unique_ptr<QPagedPaintDevice>()> newJob);

}  // namespace teecard
