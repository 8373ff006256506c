/*
 * Provides two Dialogs implementations. QtDialogs builds a modal QMessageBox from the requested
 * icon, button set and default, and maps the pressed button back to an Answer. Its busy calls push
 * and pop the wait pointer while keeping a depth count. The message box reads that count to show
 * the normal arrow for as long as the box is open. StderrDialogs writes each message to stderr and
 * then lets ScriptedDialogs give the answer.
 */
#include "gui/widgets/qt_dialogs.hpp"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "gui/widgets/text.hpp"

namespace teecard {

Dialogs::Answer QtDialogs::message(const std::string& text, Icon icon, Buttons buttons,
                                   const std::string& title, Default defaultButton) {
    QMessageBox box;
    box.setWindowTitle(qs(title));
    box.setText(qs(text));
    switch (icon) {
        case Icon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case Icon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case Icon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case Icon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case Icon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
    }
    switch (buttons) {
        case Buttons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case Buttons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case Buttons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
    }
    // Decline makes No or Cancel the default button; a box with Ok alone has nothing to decline,
    // so it keeps the style's default.
    if (defaultButton == Default::Decline && buttons != Buttons::Ok)
        box.setDefaultButton(buttons == Buttons::YesNo ? QMessageBox::No : QMessageBox::Cancel);
    // The pointer may be an hourglass while a command runs; a question needs
    // the normal one.
    bool wasBusy = m_busyDepth > 0;
    // The arrow is pushed over the wait pointers already on the override stack and popped right
    // after the box, so the busy depth is left as it was.
    if (wasBusy) QApplication::setOverrideCursor(Qt::ArrowCursor);
    int pressed = box.exec();
    if (wasBusy) QApplication::restoreOverrideCursor();
    switch (pressed) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        default:
            // Any other result, Ok included, becomes Ok for Ok and OkCancel boxes and No for a
            // Yes/No box.
            return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
}

void QtDialogs::beep() { QApplication::beep(); }

// Each on pushes one wait pointer and counts it; an off with a count of zero does nothing, so
// extra offs never pop an override this object did not push.
void QtDialogs::busy(bool on) {
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++m_busyDepth;
    } else if (m_busyDepth > 0) {
        QApplication::restoreOverrideCursor();
        --m_busyDepth;
    }
}

Dialogs::Answer StderrDialogs::message(const std::string& text, Icon icon, Buttons buttons,
                                       const std::string& title, Default defaultButton) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    // The flush puts the line out before the answer is taken.
    std::fflush(stderr);
    return ScriptedDialogs::message(text, icon, buttons, title, defaultButton);
}

}  // namespace teecard
