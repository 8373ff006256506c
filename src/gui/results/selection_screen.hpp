#pragma once
// The results selection `tsrt`, caption "Select Tournament Sort ": the
// competition, sort and group rows, display or print, and "&Continue", which
// runs the report for the combination.

#include <QPointer>
#include <functional>

#include "core/results/selection.hpp"
#include "gui/results/display_screen.hpp"
#include "gui/widgets/screen_window.hpp"

class QLabel;
class QPushButton;
class QRadioButton;

namespace teecard {

class SelectionScreen : public ScreenWindow {
    Q_OBJECT
public:
    explicit SelectionScreen(AppContext& ctx, QWidget* parent = nullptr);
    ~SelectionScreen() override;

    // "&Continue": the report for the combination, on screen or printed.
    void continueClicked();

    // What "&Continue" runs and prints with: runReport and printReport,
    // unless a test puts its own in their place.
    using ReportRunner = std::function<Status(Workspace&, ReportOutput&)>;
    using ReportPrinter = std::function<bool(QWidget*, const PrintedReport&, Dialogs&, const QString&,
                                             const std::filesystem::path&)>;
    void setReportRunner(ReportRunner run) { m_run = std::move(run); }
    void setReportPrinter(ReportPrinter print) { m_print = std::move(print); }

    const ResultsSelectionModel& model() const { return m_model; }
    // The display screen, once a report has been shown.
    DisplayScreen* display() const { return m_display; }

protected:
    void opening() override;
    void closing() override;

private:
    void buildControls();
    void showState();
    void showOnDisplay(const ResultsGrid& grid);
    void dropDisplay();

    ResultsSelectionModel m_model;
    QLabel* m_pan1 = nullptr;
    QLabel* m_pan2 = nullptr;
    QLabel* m_pan3 = nullptr;
    QRadioButton* m_displayOption = nullptr;  // opt1(0)
    QRadioButton* m_printOption = nullptr;    // opt1(1)
    QPointer<DisplayScreen> m_display;
    ReportRunner m_run;
    ReportPrinter m_print;
};

}  // namespace teecard
