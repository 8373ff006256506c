#pragma once
// Every message box, beep and pointer change goes through this interface, so
// that the desktop program shows real boxes, the command-line companion
// answers for the user, and tests script the answers.

#include <deque>
#include <string>
#include <vector>

#include "core/models/outcome.hpp"

namespace teecard {

class Dialogs {
public:
    enum class Icon { None, Information, Warning, Question, Critical };
    enum class Buttons { Ok, OkCancel, YesNo };
    enum class Answer { Ok, Cancel, Yes, No };
    // The button Enter presses: Yes or Ok, or (for a question that deletes or
    // clears) No or Cancel.
    enum class Default { Accept, Decline };

    virtual ~Dialogs() = default;
    // Modal message with icon, buttons and title; returns the button pressed.
    virtual Answer message(const std::string& text, Icon icon, Buttons buttons, const std::string& title,
                           Default defaultButton = Default::Accept) = 0;
    virtual void beep() = 0;
    // Hourglass pointer on (true) or the normal pointer back (false).
    virtual void busy(bool on) = 0;

    // The common forms: a refusal or limit, and a Yes/No question.
    void warn(const std::string& text, const std::string& title = "Attention") {
        message(text, Icon::Warning, Buttons::Ok, title);
    }
    // A write or read that failed: the message names the file and why.
    void failure(const std::string& text, const std::string& title = "Attention") {
        message(text, Icon::Critical, Buttons::Ok, title);
    }
    // Each failure a model handed back, in its order; nothing when none.
    void failure(const Failures& failures, const std::string& title = "Attention") {
        for (const Status& s : failures.list()) failure(s.message, title);
    }
    bool ask(const std::string& text, const std::string& title = "Attention") {
        return message(text, Icon::Question, Buttons::YesNo, title) == Answer::Yes;
    }
    // A question whose Yes throws something away: Enter answers No.
    bool askDefaultNo(const std::string& text, const std::string& title = "Attention") {
        return message(text, Icon::Question, Buttons::YesNo, title, Default::Decline) == Answer::Yes;
    }
};

// Records every message and answers from a queue (Yes, or Ok, when the queue
// is empty). Used by tests and by the command-line companion.
class ScriptedDialogs : public Dialogs {
public:
    struct Message {
        std::string text;
        Icon icon;
        Buttons buttons;
        std::string title;
        Default defaultButton = Default::Accept;
    };

    Answer message(const std::string& text, Icon icon, Buttons buttons, const std::string& title,
                   Default defaultButton) override;
    void beep() override { ++beeps; }
    void busy(bool on) override { busyNow = on; }

    std::deque<Answer> answers;
    std::vector<Message> messages;
    int beeps = 0;
    bool busyNow = false;
};

}  // namespace teecard
