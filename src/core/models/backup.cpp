/*
 * Backs up or restores the three data files between the workspace's data folder and a chosen
 * location. Backup::location turns the drive choice or typed path into a folder. copyPlan orders
 * the three copies for the mode. cont runs them through a Copier, by default copyFileSafely, and
 * turns each CopyFailure into a message through failureMessage, after which it skips the step or
 * ends. Once the questions are past, the workspace's files are closed before the copies and
 * reopened by reopen whatever the copies did.
 */
#include "core/models/backup.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "core/data/competition_name.hpp"
#include "core/data/conv.hpp"
#include "core/data/record_file.hpp"
#include "core/data/safe_file.hpp"
#include "core/data/workspace.hpp"
#include "core/models/competition_file.hpp"
#include "core/models/dialogs.hpp"

namespace teecard {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTitle = kBackupMessageTitle;

// The failure kind of a system error.
CopyFailure classify(int err) {
    // Errors not listed here become Other, which has no message, so cont ends the copies without a
    // word.
    switch (err) {
        case ENOENT:
        case ENOTDIR:
            return CopyFailure::PathNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case EBUSY:
        case ETXTBSY:
            return CopyFailure::AccessDenied;
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ:
            return CopyFailure::BadFileName;
        case ENXIO:
        case ENODEV:
            return CopyFailure::DeviceUnavailable;
#ifdef ENOMEDIUM
        case ENOMEDIUM:
#endif
        case EIO:
            return CopyFailure::DiskNotReady;
        default:
            return CopyFailure::Other;
    }
}

bool isFolder(const fs::path& p) {
    std::error_code ec;
    // An empty parent means the current folder; with the error_code overload an unreadable path
    // counts as not a folder instead of throwing.
    return fs::is_directory(p.empty() ? fs::path(".") : p, ec);
}

// The whole file, or the kind of failure.
CopyFailure readWhole(const fs::path& from, std::string& bytes) {
    // Reads the whole source into memory in 64 KiB chunks, so nothing is written until the read
    // has fully succeeded.
    int fd = ::open(from.c_str(), O_RDONLY);
    if (fd < 0) {
        int err = errno;
        // A file missing from a folder that is there is not a missing path.
        if (err == ENOENT && isFolder(from.parent_path())) return CopyFailure::Other;
        return classify(err);
    }
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            // A read interrupted by a signal is retried, not reported.
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            return classify(err);
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return CopyFailure::None;
}

}  // namespace

std::optional<FailureMessage> failureMessage(CopyFailure failure) {
    switch (failure) {
        case CopyFailure::BadFileName:
            return FailureMessage{"No Tournament File Selected!", false};
        case CopyFailure::DeviceUnavailable:
            return FailureMessage{"Device Unavailable! Continue? ", true};
        case CopyFailure::AccessDenied:
            return FailureMessage{"File Networked. Exit Other Program!", false};
        case CopyFailure::DiskNotReady:
            return FailureMessage{"Disk Not Ready! Continue?", true};
        case CopyFailure::PathNotFound:
            return FailureMessage{"Drive Unavailable! Continue?", true};
        // These have no message: cont reports WriteFailed itself and ends on Other silently.
        case CopyFailure::None:
        case CopyFailure::WriteFailed:
        case CopyFailure::Other:
            break;
    }
    return std::nullopt;
}

CopyFailure copyFileSafely(const fs::path& from, const fs::path& to) {
    std::string bytes;
    if (CopyFailure f = readWhole(from, bytes); f != CopyFailure::None) return f;
    // The destination folder is checked before writing, so a missing folder reports PathNotFound
    // rather than a write failure.
    const fs::path folder = to.parent_path().empty() ? fs::path(".") : to.parent_path();
    if (!isFolder(folder)) return CopyFailure::PathNotFound;
    if (writeFileAtomically(to, bytes)) return CopyFailure::None;
    // The write left nothing behind; ask the folder and the name why it failed.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return classify(errno);
    // A target name that cannot even be looked up (for example too long) is classified; a plain
    // missing target is not a cause.
    if (::access(to.c_str(), F_OK) != 0 && errno != ENOENT) return classify(errno);
    return CopyFailure::WriteFailed;
}

std::vector<CopyStep> copyPlan(BackupMode mode, const fs::path& dataFolder, const fs::path& location,
                               const std::string& competitionFile) {
    // The same three names serve both directions; only the ends swap with the mode.
    auto step = [&](const std::string& name) {
        if (mode == BackupMode::Backup)
            return CopyStep{resolveInFolder(dataFolder, name), resolveInFolder(location, name)};
        return CopyStep{resolveInFolder(location, name), resolveInFolder(dataFolder, name)};
    };
    // Backup writes the competition file last and restore copies it first, matching the order in
    // the header.
    if (mode == BackupMode::Backup)
        return {step(kBackupCourses), step(kBackupSettings), step(competitionFile)};
    return {step(competitionFile), step(kBackupCourses), step(kBackupSettings)};
}

fs::path resolveFolderAnyCase(const fs::path& folder) {
    std::error_code ec;
    // An existing folder is returned untouched; only a missing one is rebuilt part by part.
    if (folder.empty() || fs::exists(folder, ec)) return folder;
    fs::path out = folder.root_path();
    for (const fs::path& part : folder.relative_path()) {
        const std::string name = part.string();
        // Empty, "." and ".." parts are kept as typed, since there is nothing to match them
        // against.
        if (name.empty() || name == "." || name == "..") {
            out /= part;
            continue;
        }
        // Each part is looked up in the folder built so far, starting from "." for a relative
        // path, and only the found entry's name is appended.
        out /= resolveInFolder(out.empty() ? fs::path(".") : out, name).filename();
    }
    return out;
}

std::string pathHint() {
    // A backslash separator means the drive-letter form of the hint.
    if (fs::path::preferred_separator == '\\') return "Enter as [d:]\\dir\\dir\\";
    return "Enter as /dir/dir/";
}

Backup::Backup(Workspace& ws, Dialogs& dialogs, BackupMode mode, std::vector<fs::path> removableVolumes)
    : m_ws(ws), m_dialogs(dialogs), m_mode(mode), m_volumes(std::move(removableVolumes)) {}

std::string Backup::caption() const {
    return m_mode == BackupMode::Restore ? "Restore Files" : "Backup Files";
}

std::optional<fs::path> Backup::location() const {
    switch (choice) {
        case Choice::DriveA:
        case Choice::DriveB: {
            // DriveA takes the first removable volume and DriveB the second; a missing one gives
            // no location, which cont reports as a path not found.
            std::size_t k = choice == Choice::DriveA ? 0 : 1;
            if (k >= m_volumes.size()) return std::nullopt;
            return m_volumes[k];
        }
        case Choice::Other:
            break;
    }
    // The typed folder, with the separator appended unless it ends with one.
    std::string typed = trimBlanks(path);
    // Example: " /media/usb " trims to "/media/usb", gains "/", so parent_path gives back
    // "/media/usb" whole and the result is "/media/usb/".
    if (typed.empty() || typed.back() != static_cast<char>(fs::path::preferred_separator))
        typed += static_cast<char>(fs::path::preferred_separator);
    fs::path p(typed);
    return resolveFolderAnyCase(p.parent_path()) / "";
}

Done<Backup::Outcome> Backup::cont(const Copier& copier) {
    m_dialogs.busy(true);
    const std::optional<fs::path> where = location();
    // Only a competition file is copied over another: never a data file of
    // another kind under the competition's name.
    if (!namePresent(m_ws.competitionFileName()) || !isCompetitionFileName(m_ws.competitionFileName())) {
        // Refused before any file is closed, so there is nothing to reopen.
        m_dialogs.message("No Competition File", Dialogs::Icon::Warning, Dialogs::Buttons::Ok, kTitle);
        m_dialogs.busy(false);
        return {Outcome::NoCompetition};
    }
    if (m_mode == BackupMode::Restore) {
        // Restore asks twice, each defaulting to decline; anything but OK on either cancels with
        // nothing copied.
        for (auto [text, title] : {std::pair{"This will overprint your current files!", "Warning!"},
                                   std::pair{"Are You Sure?", "Attention"}}) {
            if (m_dialogs.message(text, Dialogs::Icon::Critical, Dialogs::Buttons::OkCancel, title,
                                  Dialogs::Default::Decline) != Dialogs::Answer::Ok) {
                m_dialogs.busy(false);
                return {Outcome::Cancelled};
            }
        }
    }

    // The data files are closed so the copies can replace them; reopen restores them below.
    m_ws.closefiles();
    Outcome outcome = Outcome::Copied;
    for (const CopyStep& step :
         copyPlan(m_mode, m_ws.dataFolder(), where.value_or(fs::path()), m_ws.competitionFileName())) {
        // A drive that is not mounted is a path that is not there.
        CopyFailure failure = where ? copier(step.from, step.to) : CopyFailure::PathNotFound;
        if (failure == CopyFailure::None) continue;
        if (failure == CopyFailure::WriteFailed) {
            // Not one of the screen's own cases, but never to be passed over in silence.
            const fs::path folder = step.to.parent_path();
            m_dialogs.message("Cannot write " + step.to.filename().string() + " in " + folder.string() +
                                  ". The disk may be full or failing; nothing more was copied.",
                              Dialogs::Icon::Warning, Dialogs::Buttons::Ok, kTitle);
            outcome = Outcome::Ended;
            break;
        }
        std::optional<FailureMessage> m = failureMessage(failure);
        if (!m) {
            outcome = Outcome::Ended;
            break;
        }
        auto answer =
            m_dialogs.message(m->text, Dialogs::Icon::Warning,
                              m->askContinue ? Dialogs::Buttons::OkCancel : Dialogs::Buttons::Ok, kTitle);
        // A message without Continue ends after its OK, and Cancel ends too; OK on a Continue
        // message skips only this step.
        if (!m->askContinue || answer != Dialogs::Answer::Ok) {
            outcome = Outcome::Ended;
            break;
        }
        // Skipped stands even when later steps succeed, so the outcome records that at least one
        // copy was passed over.
        outcome = Outcome::Skipped;
    }
    // Whatever happened, the data files are open again for the main window.
    Status reopened = reopen();
    m_dialogs.busy(false);
    return {outcome, std::move(reopened)};
}

Status Backup::reopen() {
    // If opening succeeds, the competition's load status replaces it; if opening fails, the
    // attached course is made current and any failure of that is appended to the message.
    Status opened = m_ws.openfiles(m_ws.dataFolder());
    if (isCompetitionFileName(m_ws.competitionFileName())) {
        if (opened)
            opened = m_ws.loadCompetition(m_ws.competitionFileName());
        else if (Status attached = m_ws.makeAttachedCourseCurrent(); !attached)
            opened.message += "\n" + attached.message;
    }
    return opened;
}

}  // namespace teecard
