#pragma once

#include "core/models/dialogs.hpp"

namespace teecard {

// Real message boxes, the system beep and the hourglass pointer.
class QtDialogs : public Dialogs {
public:
    Answer message(const std::string& text, Icon icon, Buttons buttons, const std::string& title,
                   Default defaultButton) override;
    void beep() override;
    void busy(bool on) override;

private:
    int m_busyDepth = 0;
};

// For unattended runs of the desktop program (TEECARD_UNATTENDED=1): each
// message is written to stderr as "title: text" and answered with Yes or Ok.
class StderrDialogs : public ScriptedDialogs {
public:
    Answer message(const std::string& text, Icon icon, Buttons buttons, const std::string& title,
                   Default defaultButton) override;
};

}  // namespace teecard
