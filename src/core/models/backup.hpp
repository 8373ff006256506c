#pragma once
// Backup and restore (`bkup`) without its widgets: the chosen location, the
// copy plan of the three data files, the questions and failure messages,
// and the reopening of the data afterwards.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/models/outcome.hpp"

namespace teecard {

class Workspace;
class Dialogs;

inline constexpr const char* kBackupCourses = "courses.fpl";
inline constexpr const char* kBackupSettings = "settings.fpl";

enum class BackupMode { Backup, Restore };

// The title of the screen's messages, failures included.
inline constexpr const char* kBackupMessageTitle = "Teecard";

// Why a copy failed, in the terms its message is chosen by.
// WriteFailed: the copy could not be written for a reason none of the
// others names (a full disk, a failing device).
enum class CopyFailure {
    None,
    BadFileName,
    DeviceUnavailable,
    AccessDenied,
    DiskNotReady,
    PathNotFound,
    WriteFailed,
    Other
};

struct FailureMessage {
    std::string text;
    bool askContinue = false;  // OK and Cancel: OK skips the step and goes on
};
// The message shown for a failure (title "Teecard", exclamation icon);
// none for a failure that ends the command silently.
std::optional<FailureMessage> failureMessage(CopyFailure failure);

// Copies a whole file: the copy is written beside the target and renamed
// over it, so a failure leaves the target as it was.
CopyFailure copyFileSafely(const std::filesystem::path& from, const std::filesystem::path& to);
using Copier = std::function<CopyFailure(const std::filesystem::path&, const std::filesystem::path&)>;

struct CopyStep {
    std::filesystem::path from, to;
};
// The three copies in their order: backup copies the courses, the settings
// and the competition file to `location`; restore copies the competition
// file, the courses and the settings from there into the data folder. An
// existing file of the same name is matched in any case, at either end.
std::vector<CopyStep> copyPlan(BackupMode mode, const std::filesystem::path& dataFolder,
                               const std::filesystem::path& location, const std::string& competitionFile);

// A typed folder with each part matched in any case where the folder
// exists under another spelling (the path box types capitals).
std::filesystem::path resolveFolderAnyCase(const std::filesystem::path& folder);

// The hint under the path box, in the platform's form.
std::string pathHint();

class Backup {
public:
    enum class Choice { DriveA, DriveB, Other };
    enum class Outcome {
        NoCompetition,  // "No Competition File": the screen closes
        Cancelled,      // a question was answered Cancel: nothing copied
        Copied,         // every copy made
        Skipped,        // a failed copy was skipped on OK, the others made
        Ended,          // a failure ended the copies
    };

    // `removableVolumes`: the folders of the removable volumes mounted for
    // the user, which stand in for the drives A: and B:, in that order.
    Backup(Workspace& ws, Dialogs& dialogs, BackupMode mode,
           std::vector<std::filesystem::path> removableVolumes = {});

    BackupMode mode() const { return m_mode; }
    std::string caption() const;
    const std::vector<std::filesystem::path>& removableVolumes() const { return m_volumes; }
    void setRemovableVolumes(std::vector<std::filesystem::path> v) { m_volumes = std::move(v); }

    Choice choice = Choice::DriveA;
    std::string path;  // the path box, UTF-8

    void choose(Choice c) { choice = c; }
    bool hintVisible() const { return choice == Choice::Other; }
    // The folder the files go to or come from; none when the chosen drive
    // is not mounted.
    std::optional<std::filesystem::path> location() const;

    // "&Continue". Its failures are those of opening the data again.
    Done<Outcome> cont(const Copier& copier = copyFileSafely);

private:
    Status reopen();

    Workspace& m_ws;
    Dialogs& m_dialogs;
    BackupMode m_mode;
    std::vector<std::filesystem::path> m_volumes;
};

}  // namespace teecard
