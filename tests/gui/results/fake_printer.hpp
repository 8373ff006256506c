#pragma once
// A printer for tests: A4's measures, every job's sheets logged as the text
// drawn on them, and one sheet refused once, as a printer out of paper does.

#include <QPaintEngine>
#include <QPdfWriter>
#include <QStringList>
#include <memory>

#include "gui/results/report_printer.hpp"

// The text a printer received on each sheet of each job.
struct PrinterLog {
    int refuseSheet = 0;  // the sheet, counted over every job from 1, refused once
    int sheets = 0;       // sheets started
    QList<QStringList> jobs;

    bool startSheet() {
        if (sheets + 1 == refuseSheet) {
            refuseSheet = 0;
            return false;
        }
        ++sheets;
        jobs.back() << QString();
        return true;
    }
};

class RecordingEngine : public QPaintEngine {
public:
    explicit RecordingEngine(PrinterLog& log) : QPaintEngine(AllFeatures), m_log(log) {}
    bool begin(QPaintDevice*) override { return m_log.startSheet(); }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override {
        m_log.jobs.back().back() += item.text();
    }
    Type type() const override { return User; }

private:
    PrinterLog& m_log;
};

// Each device is one job: QPdfWriter lends its page measures, nothing is written.
class FakePrinter : public QPdfWriter {
public:
    explicit FakePrinter(PrinterLog& log) : QPdfWriter(QString()), m_log(log), m_engine(log) {
        m_log.jobs << QStringList();
    }
    bool newPage() override { return m_log.startSheet(); }

protected:
    QPaintEngine* paintEngine() const override { return &m_engine; }

private:
    PrinterLog& m_log;
    mutable RecordingEngine m_engine;
};

inline void printTo(PrinterLog& log) {
    teecard::setPrinterForTests([&log] { return std::make_unique<FakePrinter>(log); });
}
