#include "gui/results/report_printer.hpp"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <functional>

#include "core/data/export_file.hpp"
#include "paint/fonts.hpp"
#include "paint/report_painter.hpp"

namespace teecard {

namespace {

QString s_testTarget;
std::deque<int> s_testFailures;

constexpr int kDone = 0;
// The attempt ended the report and has shown its own message.
constexpr int kReported = -1;

// Runs a print attempt until it succeeds or the answer to its failure ends
// the report; the pointer is normal again whichever way it ends.
bool runJob(Dialogs& dialogs, const std::function<int()>& attempt) {
    for (;;) {
        dialogs.busy(true);
        int code = kDone;
        if (!s_testFailures.empty()) {
            code = s_testFailures.front();
            s_testFailures.pop_front();
        } else if (!fixedFontUsable()) {
            // The layouts count columns: a proportional stand-in would garble them.
            code = kFontRejected;
        } else {
            code = attempt();
        }
        dialogs.busy(false);
        if (code == kDone) return true;
        if (code == kReported || !retryAfterPrintFailure(dialogs, code)) return false;
    }
}

int savePdf(const QString& path, const PrintedReport& report, Dialogs& dialogs, const QString& title) {
    Result<std::string> pdf = reportPdf(report, title);
    Status written = pdf ? writeExport(path.toStdString(), *pdf) : pdf.status();
    if (written) return kDone;
    dialogs.busy(false);
    dialogs.failure(written.message);
    return kReported;
}

// True, with the refusal shown, when `path` is one of the data folder's own files.
bool refusedAsTarget(const QString& path, const std::filesystem::path& dataFolder, Dialogs& dialogs) {
    const std::optional<std::string> own = dataFileAt(path.toStdString(), dataFolder);
    if (own) dialogs.failure(dataFileRefusal(*own));
    return own.has_value();
}

int printOn(QPrinter& printer, const PrintedReport& report) {
    const bool painted = paintReport(printer, report);
    if (printer.printerState() == QPrinter::Error) return kPrinterFault;
    return painted ? kDone : kPrinterUnavailable;
}

// The title as a file name in the documents folder.
QString defaultPdfPath(const QString& title) {
    QString name = title.simplified();
    static const QString kNotInNames = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : name)
        if (kNotInNames.contains(c)) c = QLatin1Char('_');
    if (name.isEmpty()) name = QStringLiteral("Report");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(name + QStringLiteral(".pdf"));
}

// The pages as they will print, with the way on to the printer or the file.
bool previewAccepted(QWidget* parent, QPrinter& printer, const PrintedReport& report, bool toPrinter) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Print Preview"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* preview = new QPrintPreviewWidget(&printer, &dialog);
    preview->setObjectName(QStringLiteral("preview"));
    QObject::connect(preview, &QPrintPreviewWidget::paintRequested, &dialog,
                     [&report](QPrinter* p) { (void)paintReport(*p, report); });
    layout->addWidget(preview);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
    QPushButton* go =
        buttons->addButton(toPrinter ? QStringLiteral("&Print...") : QStringLiteral("&Save PDF..."),
                           QDialogButtonBox::AcceptRole);
    go->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(720, 900);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

bool retryAfterPrintFailure(Dialogs& dialogs, int code) {
    dialogs.busy(false);
    switch (code) {
        case kPrinterUnavailable:
        case kPrinterFault:
            return dialogs.message("", Dialogs::Icon::None, Dialogs::Buttons::OkCancel, " Check Printer! ") ==
                   Dialogs::Answer::Ok;
        case kFontRejected:
            dialogs.message(kNoFontMessage, Dialogs::Icon::Warning, Dialogs::Buttons::Ok, "Attention");
            return false;
        case kPrintCancelled:
            return false;
        default: {
            // The code as a number item: its sign's place, then the digits.
            const std::string number = (code < 0 ? "-" : " ") + std::to_string(code < 0 ? -code : code);
            dialogs.message("", Dialogs::Icon::Warning, Dialogs::Buttons::Ok, " Error Number " + number);
            return false;
        }
    }
}

bool printReport(QWidget* parent, const PrintedReport& report, Dialogs& dialogs, const QString& title,
                 const std::filesystem::path& dataFolder) {
    if (!s_testTarget.isEmpty()) {
        if (refusedAsTarget(s_testTarget, dataFolder, dialogs)) return false;
        return runJob(dialogs, [&] { return savePdf(s_testTarget, report, dialogs, title); });
    }

    const bool hasPrinter = !QPrinterInfo::availablePrinters().isEmpty();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    if (!hasPrinter) printer.setOutputFormat(QPrinter::PdfFormat);
    // Cancelling any dialog ends the report without a message.
    if (!previewAccepted(parent, printer, report, hasPrinter)) return false;
    if (hasPrinter) {
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted) return false;
        return runJob(dialogs, [&] { return printOn(printer, report); });
    }
    QString path = defaultPdfPath(title);
    for (;;) {
        path = QFileDialog::getSaveFileName(parent, QStringLiteral("Save PDF"), path,
                                            QStringLiteral("PDF files (*.pdf)"));
        if (path.isEmpty()) return false;
        // The program's own files are never the place for a report: ask again.
        if (!refusedAsTarget(path, dataFolder, dialogs)) break;
    }
    return runJob(dialogs, [&] { return savePdf(path, report, dialogs, title); });
}

void setPrintTargetForTests(const QString& path) { s_testTarget = path; }
void setPrintFailuresForTests(std::deque<int> codes) { s_testFailures = std::move(codes); }

}  // namespace teecard
