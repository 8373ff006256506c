// The course settings editor in the gallery: a loaded setting, a new one
// being typed, one saved straight from its new name, and the screen
// enlarged.

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/models/course_editor.hpp"
#include "gallery.hpp"
#include "gui/screens/course_editor_screen.hpp"
#include "support/league.hpp"
#include "support/must.hpp"

using namespace teecard;

namespace {

// A second setting beside the sample course, so the list has two entries.
void addBlueTees(GuiFixture& f) {
    CourseRecord blue = f.ws.currentCourse();
    setText(blue.CourseName, "PINE VALLEY BLUE");
    blue.Ratings = {36.4f, 36.5f, 72.9f};
    blue.Slopes = {128, 131, 130};
    league::appendCourse(f.ws, blue);
}

CourseEditorScreen* open(GuiFixture& f) {
    auto* w = new CourseEditorScreen(f.ctx);
    w->show();
    // Activation refills the screen: let it happen before anything is typed.
    if (!QTest::qWaitForWindowExposed(w)) return w;
    QApplication::processEvents();
    w->activate();
    return w;
}

// Leaves a box as Tab would, so the screen works out what follows from it.
void leave(CourseEditorScreen* w, const char* box) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w->findChild<QLineEdit*>(box), &out);
}

const GalleryEntry kTcrs("tcrs", [](GuiFixture& f) -> QWidget* {
    addBlueTees(f);
    CourseEditorScreen* w = open(f);
    leave(w, "Text1_0");
    return w;
});

const GalleryEntry kTcrsNew("tcrs_new", [](GuiFixture& f) -> QWidget* {
    must(deleteCourseSetting(f.ws, 1));
    CourseEditorScreen* w = open(f);
    auto* name = w->findChild<QLineEdit*>("Text4");
    name->setText(QStringLiteral("RIVERSIDE WHITE TEES"));
    emit name->textEdited(name->text());
    const char* pars = "443544345434544345";
    for (int i = 0; i < 9; ++i) {
        auto* box = w->findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(i));
        box->setText(QString(QChar::fromLatin1(pars[i])));
        emit box->textEdited(box->text());
    }
    leave(w, "Text1_8");
    auto* front = w->findChild<QLineEdit*>("Text3_0");
    front->setText(QStringLiteral("35.2"));
    emit front->textEdited(front->text());
    auto* slope = w->findChild<QLineEdit*>("Text3_1");
    slope->setText(QStringLiteral("120"));
    emit slope->textEdited(slope->text());
    leave(w, "Text3_1");
    return w;
});

// Other tees typed over the loaded setting and saved straight from the new
// name, then picked from the list: the values it was saved with.
const GalleryEntry kTcrsSavedFromName("tcrs_saved_from_name", [](GuiFixture& f) -> QWidget* {
    CourseEditorScreen* w = open(f);
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w)) return w;
    auto* slope = w->findChild<QLineEdit*>("Text3_3");
    slope->setFocus();
    slope->setText(QStringLiteral("131"));
    emit slope->textEdited(slope->text());
    auto* name = w->findChild<QLineEdit*>("Text4");
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("pine valley blue"));
    QTest::mouseClick(w->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    auto* list = w->findChild<QComboBox*>("Combo1");
    const int saved = list->findText(QStringLiteral("PINE VALLEY BLUE"), Qt::MatchStartsWith);
    list->setCurrentIndex(saved);
    emit list->activated(saved);
    return w;
});

const GalleryEntry kTcrsEnlarged("tcrs_enlarged", [](GuiFixture& f) -> QWidget* {
    addBlueTees(f);
    CourseEditorScreen* w = open(f);
    leave(w, "Text1_0");
    w->resize(w->width() * 3 / 2, w->height() * 3 / 2);
    return w;
});

}  // namespace
