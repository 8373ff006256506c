/*
 * Logs each scripted message, then answers with the next queued reply, or Yes for Yes/No buttons
 * and Ok otherwise when none is queued.
 */
#include "core/models/dialogs.hpp"

namespace teecard {

Dialogs::Answer ScriptedDialogs::message(const std::string& text, Icon icon, Buttons buttons,
                                         const std::string& title, Default defaultButton) {
    messages.push_back({text, icon, buttons, title, defaultButton});
    if (!answers.empty()) {
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
}

}  // namespace teecard
