// new-competition and attach: the competition file screen's "&Continue" on
// a new name and on a picked file.

#include "cli/cli_common.hpp"
#include "core/models/competition_file.hpp"

namespace teecard {

namespace {

// A read that failed on the way, with its cause: the screen shows only its
// error number.
void refuseAfterFailedRead(const Session& s) {
    if (const Status& read = s.ws.readFailure(); !read) throw Refusal{read.message};
}

// The screen opens only when a course setting exists; then it becomes
// active, which chooses the first course.
void openScreen(Session& s, CompetitionFile& screen, Dialogs& dialogs) {
    if (s.ws.coursecount() < 1) throw Refusal{"Enter Course Rating First"};
    screen.open();
    showFileFailures(dialogs, screen.activate());
    refuseAfterFailedRead(s);
}

// The message the screen showed, as a refusal.
[[noreturn]] void refuseWith(const Session& s, const ScriptedDialogs& shown, const std::string& otherwise) {
    refuseAfterFailedRead(s);
    for (auto it = shown.messages.rbegin(); it != shown.messages.rend(); ++it)
        if (it->buttons == Dialogs::Buttons::Ok) throw Refusal{it->text};
    throw Refusal{otherwise};
}

void checkNewCompetition(const CliArgs& args) {
    if (args.operands().size() != 1) throw UsageError{"new-competition takes one file name"};
    requireStorableText(args.operands().first(), "new-competition NAME");
}

int newCompetition(Session& s, const CliArgs& args, std::ostream& out) {
    ScriptedDialogs dialogs;
    CompetitionFile screen(s.ws, dialogs);
    openScreen(s, screen, dialogs);
    // Typed into the new-name box, which is then left for "&Continue".
    screen.newNameChanged(str(args.operands().first()));
    screen.leaveNewName();
    showFileFailures(dialogs, screen.continueClicked().failures);
    if (screen.madeFile.empty())
        refuseWith(s, dialogs, "Not a file name: \"" + str(args.operands().first()) + "\"");
    out << screen.madeFile << "\n";
    return kExitOk;
}

void checkAttach(const CliArgs& args) {
    (void)args.number("course", -32768, 32767);
    if (args.value("competition").trimmed().isEmpty()) throw UsageError{"--competition is required"};
}

int attach(Session& s, const CliArgs& args, std::ostream&) {
    const int course = args.number("course", -32768, 32767);
    const std::string name = competitionName(args.value("competition"));
    ScriptedDialogs dialogs;
    CompetitionFile screen(s.ws, dialogs);
    openScreen(s, screen, dialogs);
    int index = -1;
    for (std::size_t i = 0; i < screen.courses.size(); ++i)
        if (screen.courses[i].record == course) index = static_cast<int>(i);
    if (index < 0) throw Refusal{"No course setting " + std::to_string(course)};
    // A name of the screen's file list, in any case.
    std::string picked;
    for (const std::string& f : screen.files)
        if (sameFileName(f, name)) picked = f;
    if (picked.empty()) throw Refusal{"File Not Found!"};

    showFileFailures(dialogs, screen.pickFile(picked));
    if (screen.selectedFile.empty()) refuseWith(s, dialogs, "File Not Found!");
    showFileFailures(dialogs, screen.chooseCourse(index));
    showFileFailures(dialogs, screen.continueClicked().failures);
    if (!screen.attached) refuseWith(s, dialogs, "The course was not attached");
    return kExitOk;
}

const CliCommand kNewCompetition(
    "new-competition", {}, newCompetition,
    "new-competition NAME\n"
    "      make an empty competition file as the Select Competition File screen does\n"
    "      (league makes LEAGUE.REC) and print its name",
    {}, 1, checkNewCompetition);
const CliCommand kAttach("attach", {"competition", "course"}, attach,
                         "attach --competition F --course N\n"
                         "      attach course setting N to every player of a competition file and\n"
                         "      recompute the course handicaps, as \"Continue\" on the picked file does",
                         {}, 0, checkAttach);

}  // namespace

}  // namespace teecard
