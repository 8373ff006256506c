#pragma once
// A change of one or more whole files of the data folder, made
// all-or-nothing even when the program is killed half way: every new file
// is written aside ("name.new") and synced, then a journal in the data
// folder records the swaps, then the swaps run and the journal goes. Every
// start finishes the swaps of a journal it finds (the new files are whole by
// then) or, when there is none, removes what a failed change left aside.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/data/status.hpp"

namespace teecard {

inline constexpr const char* kJournalName = ".teecard.journal";

// The points a change passes; a test hook may stop it at any of them, as if
// the program died there.
enum class PlanStep { Staged, Recorded, Swapped };
using PlanHook = std::function<bool(PlanStep)>;  // false: stop here

class FilePlan {
public:
    explicit FilePlan(std::filesystem::path folder);
    // A plan given up before it was recorded leaves nothing aside.
    ~FilePlan();
    FilePlan(const FilePlan&) = delete;
    FilePlan& operator=(const FilePlan&) = delete;

    // Writes the new content of `name` (a file of the folder) aside.
    Status stage(const std::string& name, const std::string& bytes);
    // Records the plan and swaps every staged file in. A failure before the
    // plan is recorded leaves every file as it was; one after it leaves the
    // journal, and the next start finishes the change.
    Status commit(const PlanHook& hook = {});
    bool empty() const { return m_names.empty(); }

private:
    void abandon();

    std::filesystem::path m_folder;
    std::vector<std::string> m_names;
    bool m_recorded = false;
};

// Run at every start before any data file is read: finishes an interrupted
// change, or removes the leftovers of one that never got recorded. A
// journal that cannot be read is a read failure, and everything is left as
// it is.
Status finishInterruptedChange(const std::filesystem::path& folder);
// True while a recorded change waits to be finished.
bool changePending(const std::filesystem::path& folder);

}  // namespace teecard
