#include "gui/results/report_printer.hpp"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <functional>

#include "core/data/export_file.hpp"
#include "core/models/scaling.hpp"
#include "paint/fonts.hpp"
#include "paint/report_painter.hpp"

namespace teecard {

namespace {

QString s_testTarget;
std::deque<int> s_testFailures;
std::function<std::unique_ptr<QPagedPaintDevice>()> s_testPrinter;

constexpr int kDone = 0;
// The attempt ended the report and has shown its own message.
constexpr int kReported = -1;

// Runs a print attempt until it succeeds or the answer to its failure ends
// the report; the pointer is normal again whichever way it ends. An attempt
// starts at page `from` and leaves there the first page it did not print, so
// the next one prints no page twice.
bool runJob(Dialogs& dialogs, const std::function<int(std::size_t& from)>& attempt) {
    std::size_t from = 0;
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
            code = attempt(from);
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

int printOn(QPagedPaintDevice& device, const PrintedReport& report, std::size_t& from) {
    const std::optional<std::size_t> failed = paintPages(device, report, from);
    auto* printer = dynamic_cast<QPrinter*>(&device);
    const bool fault = printer && printer->printerState() == QPrinter::Error;
    // A fault in the printer's state fails the whole job: its pages print again.
    if (fault) return kPrinterFault;
    if (!failed) return kDone;
    from = *failed;
    return kPrinterUnavailable;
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

// The designed inner size, and room for a window frame, not known before it shows.
constexpr QSize kPreviewSize(720, 900);
constexpr QSize kFrameRoom(16, 40);

}  // namespace

QRect printPreviewFrame(const QRect& available) {
    const QSize size = (kPreviewSize + kFrameRoom).boundedTo(available.size());
    return {available.x() + centerOffset(available.width(), size.width()),
            available.y() + centerOffset(available.height(), size.height()), size.width(), size.height()};
}

PrintPreview::PrintPreview(QWidget* parent, QPrinter& printer, const PrintedReport& report, bool toPrinter)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Print Preview"));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    auto* preview = new QPrintPreviewWidget(&printer, this);
    preview->setObjectName(QStringLiteral("preview"));
    // A page fitted whole into a low screen is too small to read.
    preview->fitToWidth();
    connect(preview, &QPrintPreviewWidget::paintRequested, this,
            [&report](QPrinter* p) { (void)paintReport(*p, report); });
    layout->addWidget(preview);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    QPushButton* go =
        buttons->addButton(toPrinter ? QStringLiteral("&Print...") : QStringLiteral("&Save PDF..."),
                           QDialogButtonBox::AcceptRole);
    go->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect frame =
        printPreviewFrame(screen ? screen->availableGeometry() : QRect(QPoint(), kPreviewSize));
    resize((frame.size() - kFrameRoom).expandedTo(minimumSizeHint()));
    move(frame.topLeft());
}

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
        return runJob(dialogs, [&](std::size_t&) { return savePdf(s_testTarget, report, dialogs, title); });
    }
    if (s_testPrinter) {
        return runJob(dialogs, [&](std::size_t& from) { return printOn(*s_testPrinter(), report, from); });
    }

    const bool hasPrinter = !QPrinterInfo::availablePrinters().isEmpty();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    if (!hasPrinter) printer.setOutputFormat(QPrinter::PdfFormat);
    // Cancelling any dialog ends the report without a message.
    if (PrintPreview(parent, printer, report, hasPrinter).exec() != QDialog::Accepted) return false;
    if (hasPrinter) {
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted) return false;
        return runJob(dialogs, [&](std::size_t& from) { return printOn(printer, report, from); });
    }
    QString path = defaultPdfPath(title);
    for (;;) {
        path = QFileDialog::getSaveFileName(parent, QStringLiteral("Save PDF"), path,
                                            QStringLiteral("PDF files (*.pdf)"));
        if (path.isEmpty()) return false;
        // The program's own files are never the place for a report: ask again.
        if (!refusedAsTarget(path, dataFolder, dialogs)) break;
    }
    // A file is written whole again: it has no pages printed already.
    return runJob(dialogs, [&](std::size_t&) { return savePdf(path, report, dialogs, title); });
}

void setPrintTargetForTests(const QString& path) { s_testTarget = path; }
void setPrintFailuresForTests(std::deque<int> codes) { s_testFailures = std::move(codes); }
void setPrinterForTests(std::function<std::unique_ptr<QPagedPaintDevice>()> newJob) {
    s_testPrinter = std::move(newJob);
}

}  // namespace teecard
