/*
 * printReport returns false at once, which callers read as a report that did not print.
 */
#include "results/report_printer.hpp"

namespace teecard {

bool printReport(QWidget*, const PrintedReport&, Dialogs&, const QString&) { return false; }

}  // namespace teecard
