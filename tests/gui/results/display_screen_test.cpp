// The display screen on its own: its columns fit what each report and each
// font needs, however often it shows a report.

#include <QTableWidget>
#include <QTest>

#include "gui/results/display_screen.hpp"
#include "gui_fixture.hpp"

using namespace teecard;

namespace {

// Two players under a name of `length` characters.
ResultsGrid named(std::size_t length) {
    ResultsGrid grid(2);
    for (int r = 1; r <= 2; ++r) {
        grid.set(r, 0, std::to_string(r));
        grid.set(r, 2, " " + std::string(length, 'W'));
        grid.set(r, 3, "1234");
    }
    return grid;
}

}  // namespace

class DisplayScreenTest : public QObject {
    Q_OBJECT
private slots:
    void columnsFitEachReportAndFont();
};

void DisplayScreenTest::columnsFitEachReportAndFont() {
    GuiFixture f;
    DisplayScreen disp(f.ctx);
    disp.showReport(named(5));
    disp.show();
    QVERIFY(QTest::qWaitForWindowExposed(&disp));
    QTableWidget* grid = disp.grid();
    const auto noCellCut = [grid] {
        const QFontMetrics fm(grid->font());
        for (int c = 0; c < grid->columnCount(); ++c)
            for (int r = 0; r < grid->rowCount(); ++r)
                if (const QTableWidgetItem* item = grid->item(r, c))
                    if (grid->columnWidth(c) <= fm.horizontalAdvance(item->text())) return false;
        return true;
    };
    QVERIFY(noCellCut());
    const int shortNames = grid->columnWidth(2);

    // A later report with longer names widens the column it needs.
    disp.showReport(named(60));
    QCOMPARE(grid->item(0, 2)->text().size(), 61);
    QVERIFY(noCellCut());
    QVERIFY(grid->columnWidth(2) > shortNames);

    // So does a larger font, on the report already shown.
    QFont larger = grid->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    grid->setFont(larger);
    QVERIFY(noCellCut());
}

QTEST_MAIN(DisplayScreenTest)
#include "display_screen_test.moc"
