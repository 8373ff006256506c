#pragma once
// The printer back end: sends a printed report to a printer through the
// system print dialog, with a print preview, or to a PDF file when no
// printer is installed. Failures are answered as every report answers them
// (" Check Printer! ", "No Font Selected", " Error Number ").

#include <QString>

#include "results/report_output.hpp"
#include "ui/dialogs.hpp"

class QWidget;

namespace teecard {

// False when the report ended without printing: a failure (its message
// already shown) or the user cancelled the dialog.
bool printReport(QWidget* parent, const PrintedReport& report, Dialogs& dialogs, const QString& title);

}  // namespace teecard
