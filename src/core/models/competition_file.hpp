#pragma once
// The competition file screen `tfil` without its widgets: the naming rules
// of a new file, the file and course lists, picking, creating and deleting a
// competition file and attaching a course setting to it. The window mirrors
// this state; teecard-cli drives the same object, so both leave the same
// files.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data/record_file.hpp"
#include "core/data/workspace.hpp"
#include "core/models/outcome.hpp"

namespace teecard {

class Workspace;
class Dialogs;

// The program's name: the title of the file messages.
inline constexpr const char* kFileMessageTitle = "Teecard";

// What the screen shows for a failed file operation, by the system error
// number the Status carries: "Bad Filename!", "File Not Found!", "File
// Already Open!", "Filename in Use!", or "Error # " and the program's error
// number (a failure without a system error is a path/file access error).
// Empty for success.
std::string fileFailureMessage(const Status& status);
// Shows each failure as the screen does: its text by fileFailureMessage,
// with a warning icon and the program's name as the title.
void showFileFailures(Dialogs& dialogs, const Failures& failures);

// The naming rules of a new file: a typed name (trimmed, in capitals,
// Windows-1252) completed with ".REC". Empty when no rule covers the name.
std::string completeFileName(const std::string& typed);
// Whether a completed name may be made in the data folder: a competition
// file name ending in ".REC" that holds no "?" or "*".
bool acceptableFileName(const std::string& name);

// The competition files of a folder: its regular files with a competition
// file name ("*.rec" in any case), sorted without regard to case.
std::vector<std::string> competitionFiles(const std::filesystem::path& folder);
// The name on disk of the competition file `name` names in the folder, in
// any case; empty when `name` is no competition file name or names no
// regular file there.
std::string findCompetitionFile(const std::filesystem::path& folder, const std::string& name);

// The course list: the course editor's setting list (courseListEntries).
// Also updates the course count.
Result<std::vector<ListEntry>> courseEntries(Workspace& ws);

// Makes an empty file of that name in the folder; never replaces a file.
Status createCompetitionFile(const std::filesystem::path& folder, const std::string& name);
// Writes `courseNo` into every record of the open competition file and gives
// every player with an index the course handicap on the current course's
// total slope. EscLimit, NetHoles and Net stay as they are.
Status attachCourse(Workspace& ws, std::int16_t courseNo);
// Closes the competition file alone; its name and the in-memory records stay.
void closeCompetition(Workspace& ws);
// Closes and deletes the current competition file and forgets its name.
Status deleteCompetitionFile(Workspace& ws);

class CompetitionFile {
public:
    CompetitionFile(Workspace& ws, Dialogs& dialogs);

    enum class Outcome { Stay, Close };

    // --- what the screen shows (UTF-8) -----------------------------------
    std::string selectedFile;        // Panel3D1, the picked file
    std::string newName;             // Text1, as typed
    std::vector<std::string> files;  // File1
    std::vector<ListEntry> courses;  // Combo1 entries, sorted
    int courseIndex = -1;            // the chosen entry, -1 for none

    // --- what the last Continue did ---------------------------------------
    std::string madeFile;   // the new file made, or empty
    bool attached = false;  // the course was attached to the picked file

    // --- events -----------------------------------------------------------
    // Each returns the failures of the files it met (see fileFailureMessage).
    // The screen opens: the file list of the data folder.
    void open();
    void refreshFiles();
    // The screen became active: refill the course list, choose its first
    // entry.
    Failures activate();
    // An entry of the course list chosen (0-based); makes it the current
    // course.
    Failures chooseCourse(int index);
    // A file of the file list picked: it becomes the competition file.
    Failures pickFile(const std::string& name);
    void newNameChanged(const std::string& text) { newName = text; }
    // The focus left the new-name box: the display empties and the
    // competition file closes.
    void leaveNewName();
    // "&Continue".
    Done<Outcome> continueClicked();
    // "&Delete File".
    Failures deleteFile();
    // The screen closes. Unless "&Continue" finished, an open competition
    // file's own course becomes current again, whatever the list chose, so
    // the main window never scores its players against another setting.
    Failures leave();

    // The record number of the chosen course entry, 0 without one.
    std::int16_t chosenCourseNo() const;
    // Whether the last call asked for the cursor in the new-name box;
    // reading it clears the request.
    bool takeNewNameFocus();

private:
    Done<Outcome> continueExisting();
    Done<Outcome> continueNew();
    Outcome finish();

    Workspace& m_ws;
    Dialogs& m_dialogs;
    bool m_focusNewName = false;
    bool m_continued = false;  // "&Continue" finished since the screen opened
};

}  // namespace teecard
