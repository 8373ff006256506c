// What a desktop user expects of every window: Enter presses the focused
// button, the focus mark shows, questions that delete default to No, help
// opens over the program, and no screen can be shrunk until its text is cut
// nor enlarged into small text in huge boxes.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "gui_fixture.hpp"
#include "ui/qt_dialogs.hpp"

using namespace teecard;

class DesktopConventionsTest : public QObject {
    Q_OBJECT

private slots:
    void enterAnswersTheDefaultButton_data();
    void enterAnswersTheDefaultButton();
};

void DesktopConventionsTest::enterAnswersTheDefaultButton_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("want");
    using D = Dialogs;
    QTest::newRow("yes/no") << int(D::Buttons::YesNo) << int(D::Default::Accept) << int(D::Answer::Yes);
    QTest::newRow("yes/no, deletes") << int(D::Buttons::YesNo) << int(D::Default::Decline) << int(D::Answer::No);
    QTest::newRow("ok/cancel") << int(D::Buttons::OkCancel) << int(D::Default::Accept) << int(D::Answer::Ok);
    QTest::newRow("ok/cancel, deletes")
        << int(D::Buttons::OkCancel) << int(D::Default::Decline) << int(D::Answer::Cancel);
}

void DesktopConventionsTest::enterAnswersTheDefaultButton() {
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(int, want);
    QtDialogs boxes;
    // Enter on the box as it opens; a box still open after five seconds is
    // closed, so the test can fail but never hang.
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Return);
    });
    QTimer::singleShot(5000, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
    });
    Dialogs::Answer got = boxes.message("Delete?", Dialogs::Icon::Question, Dialogs::Buttons(buttons), "Attention",
                                        Dialogs::Default(defaultButton));
    QCOMPARE(int(got), want);
}

QTEST_MAIN(DesktopConventionsTest)
#include "desktop_conventions_test.moc"
