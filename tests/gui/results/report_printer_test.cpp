// The printed page: a fitted fixed-pitch font, aligned bold runs, PDF files,
// and the answers to a failed print job.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>

#include "core/data/export_file.hpp"
#include "fake_printer.hpp"
#include "gui/results/report_printer.hpp"
#include "gui_fixture.hpp"
#include "paint/report_painter.hpp"
#include "support/sample_printed_report.hpp"

using namespace teecard;

namespace {

PrintedPage pageOf(std::vector<PrintedLine> lines) { return PrintedPage{std::move(lines)}; }

// A page rendered on white, with a margin around the printable area.
QImage rendered(const PrintedPage& page, QSize size, const QRectF& area) {
    // Format_RGB32 keeps every pixel opaque, and the white fill means only what paintPage draws
    // can fall below the ink threshold of inked().
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The margin between the image edge and the area stays white, so any ink found there is
    // drawing outside the printable area.
    paintPage(painter, area, page);
    return image;
}

// A pixel counts as ink when its gray is below 160 of 255, so pale anti-aliased edge pixels are
// left out of boxes and counts.
bool inked(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 160; }

// The box around every inked pixel within rows [top, bottom).
QRect inkBox(const QImage& image, int top = 0, int bottom = -1) {
    // The default bottom of -1 stands for the image's full height.
    if (bottom < 0) bottom = image.height();
    // A default QRect is null, and each inked pixel united into it grows it to the bounding box;
    // with no ink it stays empty, which callers check with isEmpty.
    QRect box;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inked(image, x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

// Counts inked pixels over the whole image, so two renderings of the same text can be compared by
// weight.
int inkCount(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += inked(image, x, y);
    return n;
}

// Answers the next modal window with `answer` once it shows.
void whenModal(std::function<void(QWidget*)> answer) {
    // The timer has no parent and polls every 20 ms because a modal window runs its own event loop
    // and the caller only returns once it closes; the timer keeps firing inside that loop.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            // The timer stops before the answer runs, so an answer that opens another modal
            // window, and with it a nested loop, is not called a second time; deleteLater keeps
            // the timer and this lambda alive until the event loop regains control.
            timer->deleteLater();
            timer->stop();
            answer(w);
        }
    });
    timer->start(20);
}

// An unopenable or missing file gives an empty array, so a startsWith("%PDF") check on it fails.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class ReportPrinterTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and clears all three test hooks, so a print target, a failure
    // list or a fake printer set by one test does not reach the next.
    void init() {
        setPrintTargetForTests({});
        setPrintFailuresForTests({});
        setPrinterForTests({});
    }

    // Portrait, landscape and a narrow tall page, so the fitted font is checked against both a
    // width limit and a height limit.
    void fullLineAndLastUnitFitTheArea_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("A4 at 100 dpi") << QSize(827, 1169);
        QTest::newRow("landscape") << QSize(1169, 827);
        QTest::newRow("narrow") << QSize(500, 1400);
    }
    void fullLineAndLastUnitFitTheArea() {
        QFETCH(QSize, size);
        // A 40-pixel margin on every side.
        const QRectF area(40, 40, size.width() - 80, size.height() - 80);
        // One line of PrintedReport::kColumns bold W's placed at unit 59, the widest line a page
        // holds.
        const PrintedPage page = pageOf({{59, {{std::string(PrintedReport::kColumns, 'W'), true}}, false}});
        const QImage image = rendered(page, size, area);
        const QRect ink = inkBox(image);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(area.contains(QRectF(ink)), "the line is drawn outside the printable area");
        // Drawn at unit 59: below 59/60 of the area's height.
        const qreal pitch = area.height() / PrintedReport::kUnits;
        // The one pixel of slack allows for rounding of the row position.
        QVERIFY(ink.top() >= area.top() + 59 * pitch - 1);
        // The font is as large as fits: the line fills the width or the glyphs the pitch.
        QVERIFY(ink.width() > area.width() * 0.9 || ink.height() > pitch * 0.5);
    }

    void boldRunsKeepTheColumns() {
        const QSize size(827, 1169);
        const QRectF area(40, 40, 747, 1089);
        QImage probe(size, QImage::Format_RGB32);
        // The probe image only supplies a paint device for pageGeometry; nothing is drawn on it.
        const PageGeometry g = pageGeometry(&probe, area.size());
        const QString line(PrintedReport::kColumns, QLatin1Char('M'));
        // A bold line of full width must advance exactly as far as a regular one, or a bold run
        // would shift every column after it.
        QCOMPARE(QFontMetricsF(g.bold, &probe).horizontalAdvance(line),
                 QFontMetricsF(g.regular, &probe).horizontalAdvance(line));
        // An X at column 60 after 59 regular blanks, and after 59 bold letters.
        const PrintedPage page = pageOf({
            {10, {{std::string(59, ' '), false}, {"X", false}}, false},
            {20, {{std::string(59, 'B'), true}, {"X", false}}, false},
        });
        const QImage image = rendered(page, size, area);
        const qreal pitch = area.height() / PrintedReport::kUnits;
        // Gives the pixel rows [top, bottom) of one unit, from area.top() plus the unit times the
        // pitch.
        auto rowBand = [&](int unit) {
            return std::pair{int(area.top() + unit * pitch), int(area.top() + (unit + 1) * pitch)};
        };
        const auto [top1, bottom1] = rowBand(10);
        const auto [top2, bottom2] = rowBand(20);
        // The first line's blanks leave no ink, so its box is the X alone.
        const QRect x1 = inkBox(image, top1, bottom1);
        // The rightmost ink of the second line is its X.
        const QRect line2 = inkBox(image, top2, bottom2);
        QVERIFY(!x1.isEmpty() && !line2.isEmpty());
        // The one pixel of slack allows for rounding; the two X's must end in the same column.
        QVERIFY2(std::abs(x1.right() - line2.right()) <= 1, "a bold run moved the column after it");
        // Column 60 starts 59 advances in.
        QVERIFY(std::abs(x1.left() - (area.left() + 59 * g.advance)) < g.advance);
    }

    void boldRunsPrintBold() {
        const QSize size(827, 300);
        // The area keeps a full A4 height so the font is the one a whole page gets, while the
        // image only needs the top rows where unit 3 falls.
        const QRectF area(0, 0, 827, 1169);
        const std::string text = "PLAYER NUMBER 12";
        const int regular = inkCount(rendered(pageOf({{3, {{text, false}}, false}}), size, area));
        const int bold = inkCount(rendered(pageOf({{3, {{text, true}}, false}}), size, area));
        // Bold must ink at least 15 percent more pixels than regular for the same text.
        QVERIFY2(bold > regular * 1.15, "bold prints no heavier than regular");
    }

    void pdfHoldsEveryPage() {
        // The sample report with no argument has two pages, which the PDF below must hold.
        const PrintedReport report = samplePrintedReport();
        QCOMPARE(report.pages().size(), std::size_t(2));
        for (const PrintedPage& page : report.pages())
            for (const PrintedLine& line : page.lines) QVERIFY(line.text().size() <= PrintedReport::kColumns);
        const Result<std::string> made = reportPdf(report, QStringLiteral("Results"));
        QVERIFY2(made.ok(), made.status().message.c_str());
        const QByteArray pdf = QByteArray::fromStdString(*made);
        QVERIFY(pdf.startsWith("%PDF"));
        // "\b" after Page keeps the "/Pages" tree node out of the count, leaving one "/Type /Page"
        // object for each page.
        QCOMPARE(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))), 2);
    }

    void unwritablePdfNamesTheFile() {
        TempFolder folder;
        // The "missing" folder does not exist, so the write must fail.
        const QString path = QString::fromStdString((folder.path() / "missing" / "results.pdf").string());
        const Status written = writeExport(path.toStdString(), *reportPdf(samplePrintedReport(3), {}));
        QVERIFY(!written.ok);
        // The message names the path and then the reason after ": ".
        QVERIFY(written.message.starts_with("Cannot write " + path.toStdString() + ": "));
        QVERIFY(!QFile::exists(path));

        // printReport says so in a critical message and ends the report.
        ScriptedDialogs dialogs;
        // printReport is pointed at the same unwritable path, so it must report the very message
        // writeExport gave.
        setPrintTargetForTests(path);
        QVERIFY(!printReport(nullptr, samplePrintedReport(3), dialogs, QStringLiteral("Results")));
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].icon, Dialogs::Icon::Critical);
        QCOMPARE(dialogs.messages[0].text, written.message);
        // The busy state is cleared again after the failure.
        QVERIFY(!dialogs.busyNow);
    }

    // "Save PDF" never replaces the program's own files, whatever the case of the name.
    void pdfNeverReplacesADataFile() {
        TempFolder folder;
        const auto league = folder.path() / "LEAGUE.REC";
        // The file's length and bytes are known, so the comparison below shows it was left
        // untouched.
        writeBytes(league, std::string(1346, 'x'));
        ScriptedDialogs dialogs;
        // The target differs from the data file only in letter case.
        setPrintTargetForTests(QString::fromStdString((folder.path() / "league.rec").string()));
        QVERIFY(
            !printReport(nullptr, samplePrintedReport(3), dialogs, QStringLiteral("Results"), folder.path()));
        setPrintTargetForTests({});
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].text, dataFileRefusal("league.rec"));
        QCOMPARE(fileBytes(QString::fromStdString(league.string())), QByteArray(1346, 'x'));
        // The listing includes hidden files, so it also shows that no partial or temporary file
        // was left beside LEAGUE.REC.
        QCOMPARE(QDir(QString::fromStdString(folder.path().string())).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"LEAGUE.REC"});
    }

    void failedPrintJobAnswers_data() {
        QTest::addColumn<int>("code");
        // The answers column holds one letter, O or C, for each message the job brings up.
        QTest::addColumn<QString>("answers");  // O = OK, C = Cancel, one per message
        QTest::addColumn<bool>("printed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("title");
        // Icons and buttons go into the table as ints, so the fetched values compare with
        // int(m.icon) and int(m.buttons).
        const int none = int(Dialogs::Icon::None), warning = int(Dialogs::Icon::Warning);
        const int ok = int(Dialogs::Buttons::Ok), okCancel = int(Dialogs::Buttons::OkCancel);
        // Codes 68 and 482 ask " Check Printer! " with OK and Cancel; the failure list holds one
        // code, so the retry after OK meets no failure and writes the file.
        QTest::newRow("unavailable, OK retries")
            << 68 << "O" << true << "" << none << okCancel << " Check Printer! ";
        QTest::newRow("fault, OK retries")
            << 482 << "O" << true << "" << none << okCancel << " Check Printer! ";
        QTest::newRow("unavailable, Cancel ends")
            << 68 << "C" << false << "" << none << okCancel << " Check Printer! ";
        // Code 380 is a warning with OK alone and is not retried.
        QTest::newRow("font rejected")
            << 380 << "O" << false << "No Font Selected" << warning << ok << "Attention";
        // Any other code is shown in the title with a field of width three: 13 gives " Error
        // Number  13" and -7 gives " Error Number -7", its sign taking the extra space.
        QTest::newRow("other") << 13 << "O" << false << "" << warning << ok << " Error Number  13";
        QTest::newRow("negative other") << -7 << "O" << false << "" << warning << ok << " Error Number -7";
    }
    void failedPrintJobAnswers() {
        QFETCH(int, code);
        QFETCH(QString, answers);
        QFETCH(bool, printed);
        QFETCH(QString, text);
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(QString, title);
        TempFolder folder;
        const QString path = QString::fromStdString((folder.path() / "results.pdf").string());
        ScriptedDialogs dialogs;
        // One scripted answer, since exactly one message is expected.
        dialogs.answers = {answers == "O" ? Dialogs::Answer::Ok : Dialogs::Answer::Cancel};
        setPrintTargetForTests(path);
        setPrintFailuresForTests({code});
        QCOMPARE(printReport(nullptr, samplePrintedReport(3), dialogs, QStringLiteral("Results")), printed);
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        const auto& m = dialogs.messages[0];
        QCOMPARE(QString::fromStdString(m.text), text);
        QCOMPARE(int(m.icon), icon);
        QCOMPARE(int(m.buttons), buttons);
        QCOMPARE(QString::fromStdString(m.title), title);
        // The file exists exactly when the job printed.
        QCOMPARE(QFile::exists(path), printed);
        if (printed) QVERIFY(fileBytes(path).startsWith("%PDF"));
        QVERIFY(!dialogs.busyNow);
    }

    void checkPrinterAsksAgainWhileThePrinterStaysAway() {
        TempFolder folder;
        const QString path = QString::fromStdString((folder.path() / "results.pdf").string());
        ScriptedDialogs dialogs;
        dialogs.answers = {Dialogs::Answer::Ok, Dialogs::Answer::Ok, Dialogs::Answer::Cancel};
        setPrintTargetForTests(path);
        // The first three failures each bring up a message, answered OK, OK and then Cancel; the
        // Cancel ends the job, so the fourth code is never reached and no file is written.
        setPrintFailuresForTests({68, 482, 68, 68});
        QVERIFY(!printReport(nullptr, samplePrintedReport(3), dialogs, QStringLiteral("Results")));
        QCOMPARE(dialogs.messages.size(), std::size_t(3));
        QVERIFY(!QFile::exists(path));
    }

    // OK on " Check Printer! " starts a new job at the page that failed, so
    // no page prints twice; Cancel leaves what had printed.
    void checkPrinterGoesOnFromThePageThatFailed_data() {
        QTest::addColumn<int>("refused");
        QTest::addColumn<bool>("goOn");
        QTest::newRow("first page, OK") << 1 << true;
        QTest::newRow("second page, OK") << 2 << true;
        QTest::newRow("last page, OK") << 4 << true;
        QTest::newRow("third page, Cancel") << 3 << false;
    }
    void checkPrinterGoesOnFromThePageThatFailed() {
        QFETCH(int, refused);
        QFETCH(bool, goOn);
        // With 150 as its argument the sample report runs to four pages, as checked below.
        const PrintedReport report = samplePrintedReport(150);
        ScriptedDialogs dialogs;
        // printTo sends the jobs to the log, which records each job's pages as it prints them.
        PrinterLog whole;
        printTo(whole);
        QVERIFY(printReport(nullptr, report, dialogs, QStringLiteral("Results")));
        QCOMPARE(whole.jobs.size(), 1);
        const QStringList pages = whole.jobs[0];
        QCOMPARE(pages.size(), 4);
        // All four pages differ, so comparing slices of the list tells which pages each job
        // printed.
        QCOMPARE(QSet<QString>(pages.begin(), pages.end()).size(), 4);

        PrinterLog log;
        // The log refuses this sheet, counted from 1: for 3, the first job holds pages 1 and 2
        // and, after OK, the second job holds pages 3 and 4.
        log.refuseSheet = refused;
        printTo(log);
        dialogs.answers = {goOn ? Dialogs::Answer::Ok : Dialogs::Answer::Cancel};
        QCOMPARE(printReport(nullptr, report, dialogs, QStringLiteral("Results")), goOn);
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].title, std::string(" Check Printer! "));
        QCOMPARE(log.jobs.size(), goOn ? 2 : 1);
        QCOMPARE(log.jobs[0], pages.mid(0, refused - 1));
        if (goOn) QCOMPARE(log.jobs[1], pages.mid(refused - 1));
        QVERIFY(!dialogs.busyNow);
    }

    // The organiser sees the pages before anything is printed or saved.
    void previewShowsThePagesFirst() {
        // Runs only where no printer is installed; elsewhere the test skips.
        if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is installed here");
        // Non-native dialogs make the file dialog a QFileDialog widget that findChild and
        // qobject_cast can reach and drive.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        TempFolder folder;
        // The file dialog offers the title as the name.
        const QString path = QString::fromStdString((folder.path() / "Results.pdf").string());
        const PrintedReport report = samplePrintedReport();
        ScriptedDialogs dialogs;
        int previewPages = 0;
        bool fileDialogSeen = false;
        // The first modal window is the preview; the watcher for the file dialog is set before
        // Save PDF is clicked, because that click opens the file dialog modally and returns only
        // once it closes.
        whenModal([&](QWidget* preview) {
            auto* widget = preview->findChild<QPrintPreviewWidget*>(QStringLiteral("preview"));
            previewPages = widget ? widget->pageCount() : 0;
            whenModal([&](QWidget* files) {
                auto* dialog = qobject_cast<QFileDialog*>(files);
                fileDialogSeen = dialog != nullptr;
                // Any other modal window is rejected so the test cannot hang, and fileDialogSeen
                // stays false so the check below fails.
                if (!dialog) return qobject_cast<QDialog*>(files)->reject();
                dialog->selectFile(path);
                static_cast<QDialog*>(dialog)->accept();
            });
            // The button is found by its text, mnemonic ampersand included.
            for (auto* b : preview->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("&Save PDF...")) b->click();
        });
        QVERIFY(printReport(nullptr, report, dialogs, QStringLiteral("Results")));
        QCOMPARE(previewPages, int(report.pages().size()));
        QVERIFY(fileDialogSeen);
        QVERIFY(fileBytes(path).startsWith("%PDF"));
        QVERIFY(dialogs.messages.empty());

        // Cancel on the preview ends the report without a word.
        whenModal([](QWidget* preview) { qobject_cast<QDialog*>(preview)->reject(); });
        QVERIFY(!printReport(nullptr, report, dialogs, QStringLiteral("Results")));
        QVERIFY(dialogs.messages.empty());
    }

    void previewFrameStaysOnTheScreen_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("frame");
        // The designed frame is 736 by 940: on 1366 by 728 it is centred at x = (1366 - 736) / 2 =
        // 315 and cut to the available 728 rows from the top.
        QTest::newRow("laptop, taskbar below") << QRect(0, 0, 1366, 728) << QRect(315, 0, 736, 728);
        // On an available rect of 800 by 576 at 1366,24 the frame starts 32 pixels in, (800 - 736)
        // / 2, at x 1398, and takes all 576 rows below the panel.
        QTest::newRow("second screen, panel above") << QRect(1366, 24, 800, 576) << QRect(1398, 24, 736, 576);
        QTest::newRow("large screen keeps the designed size")
            << QRect(0, 0, 1920, 1040) << QRect(592, 50, 736, 940);
    }
    void previewFrameStaysOnTheScreen() {
        QFETCH(QRect, available);
        QFETCH(QRect, frame);
        QCOMPARE(printPreviewFrame(available), frame);
    }

    // The preview opens within the screen, resizable, its buttons in view and
    // the page as wide as the window.
    void previewFitsTheScreenWithItsButtons() {
        ScriptedDialogs dialogs;
        QRect available, frame, inside;
        QList<QRect> buttons;
        bool fixedSize = true;
        QPrintPreviewWidget::ZoomMode zoom = QPrintPreviewWidget::FitInView;
        // The watcher reads the preview's geometry, buttons and zoom while it is showing, then
        // rejects it so printReport returns.
        whenModal([&](QWidget* preview) {
            available = preview->screen()->availableGeometry();
            frame = preview->frameGeometry();
            inside = preview->rect();
            // Equal minimum and maximum sizes would mean the window cannot be resized.
            fixedSize = preview->minimumSize() == preview->maximumSize();
            for (auto* b : preview->findChildren<QPushButton*>())
                buttons << QRect(b->mapTo(preview, QPoint()), b->size());
            if (auto* widget = preview->findChild<QPrintPreviewWidget*>(QStringLiteral("preview")))
                zoom = widget->zoomMode();
            qobject_cast<QDialog*>(preview)->reject();
        });
        QVERIFY(!printReport(nullptr, samplePrintedReport(), dialogs, QStringLiteral("Results")));
        QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1x%2 at %3,%4 on a %5x%6 screen")
                                                           .arg(frame.width())
                                                           .arg(frame.height())
                                                           .arg(frame.x())
                                                           .arg(frame.y())
                                                           .arg(available.width())
                                                           .arg(available.height())));
        QCOMPARE(buttons.size(), 2);
        for (const QRect& b : buttons) QVERIFY(inside.contains(b));
        QVERIFY(!fixedSize);
        QCOMPARE(zoom, QPrintPreviewWidget::FitToWidth);
    }

    // A job ended with kPrintCancelled returns false, shows no message and leaves no file.
    void cancelledDialogEndsSilently() {
        TempFolder folder;
        const QString path = QString::fromStdString((folder.path() / "results.pdf").string());
        ScriptedDialogs dialogs;
        setPrintTargetForTests(path);
        setPrintFailuresForTests({kPrintCancelled});
        QVERIFY(!printReport(nullptr, samplePrintedReport(3), dialogs, QStringLiteral("Results")));
        QVERIFY(dialogs.messages.empty());
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(ReportPrinterTest)
#include "report_printer_test.moc"
