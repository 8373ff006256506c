/*
 * Drives the competition file screen: listing the data folder's competition files, picking one,
 * making a new one from a typed name, deleting one, and attaching the chosen course setting to a
 * file. The free functions hold the file rules and the CompetitionFile methods call them in screen
 * order: open() lists the files, activate() fills the course list and reads its first course,
 * pickFile() or the new-name box choose a file, and continueClicked() opens or makes it, attaches
 * the course and closes the screen through finish(). The Workspace holds the state every step
 * shares: the open competition, its name, the current course and the current player.
 */
#include "core/models/competition_file.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>

#include "core/data/competition_name.hpp"
#include "core/data/conv.hpp"
#include "core/data/file_io.hpp"
#include "core/data/workspace.hpp"
#include "core/models/course_editor.hpp"
#include "core/models/dialogs.hpp"
#include "core/models/round_close.hpp"
#include "core/scoring/handicap.hpp"

namespace teecard {

namespace {
constexpr const char* kExtension = ".REC";
constexpr int kFileAccess = fileio::kErrPathFileAccess;

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The screen's own refusals, with the system error number each stands for.
Status badFileName() { return Status::failure(kBadFileNameMessage, EINVAL); }
Status fileNotFound() { return Status::failure("File Not Found!", ENOENT); }
Status fileInUse() { return Status::failure("Filename in Use!", EEXIST); }
Status cannotOpen(const std::string& name) { return Status::failure("Cannot open " + name); }
}  // namespace

std::string fileFailureMessage(const Status& status) {
    if (status) return {};
    // A Status without a system error counts as a path/file access error; any other is mapped by
    // fileio::errorNumber to the program's number before the switch picks a text.
    switch (const int number = status.error ? fileio::errorNumber(status.error) : kFileAccess) {
        case fileio::kErrBadFileName:
            return kBadFileNameMessage;
        case fileio::kErrFileNotFound:
            return "File Not Found!";
        case fileio::kErrFileAlreadyOpen:
            return "File Already Open!";
        case fileio::kErrFileExists:
            return "Filename in Use!";
        default:
            // Numbers the switch does not name are shown as text, e.g. "Error #" followed by
            // numtext of the number.
            return "Error #" + numtext(static_cast<long long>(number));
    }
}

void showFileFailures(Dialogs& dialogs, const Failures& failures) {
    for (const Status& s : failures.list())
        dialogs.message(fileFailureMessage(s), Dialogs::Icon::Warning, Dialogs::Buttons::Ok,
                        kFileMessageTitle);
}

// Examples by rule: "SPRING" has no point and becomes "SPRING.REC"; "LEAGUE2024X" is cut to
// "LEAGUE20.REC"; "ABC." becomes "ABC.REC"; "ABC.TXT" (7 characters) loses its last four and
// becomes "ABC.REC"; a 12-character "ABCDEFG.XYZW" with the point at index 7 becomes
// "ABCDEFG.REC"; "A.B" fits no rule and gives empty.
std::string completeFileName(const std::string& typed) {
    const std::size_t point = typed.find('.');
    const std::size_t n = typed.size();
    if (point == std::string::npos) return typed.substr(0, 8) + kExtension;
    if (typed.find(kExtension) != std::string::npos) return typed;
    if (n <= 11 && typed.back() == '.') return typed + "REC";
    if (n >= 4 && n <= 11) return typed.substr(0, n - 4) + kExtension;
    if (n > 11 && typed[7] == '.') return typed.substr(0, 8) + "REC";
    return {};
}

bool acceptableFileName(const std::string& name) {
    // "?" and "*" are what a character without a code became, or a pattern.
    return endsWith(name, kExtension) && isCompetitionFileName(name) &&
           name.find_first_of("?*") == std::string::npos;
}

std::vector<std::string> competitionFiles(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // A listing error ends the loop and the names found so far are still returned; an entry whose
    // type cannot be read is skipped rather than failing the list.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string name = it->path().filename().string();
        if (isCompetitionFileName(name)) names.push_back(name);
    }
    // fileNameLess orders the names without regard to case.
    std::sort(names.begin(), names.end(), fileNameLess);
    return names;
}

std::string findCompetitionFile(const std::filesystem::path& folder, const std::string& name) {
    if (!isCompetitionFileName(name)) return {};
    const std::string onDisk = findInFolder(folder, name);
    std::error_code ec;
    // The name found on disk is checked again, because its case or form may differ from the name
    // asked for, and it must still be a regular file.
    if (onDisk.empty() || !isCompetitionFileName(onDisk) ||
        !std::filesystem::is_regular_file(folder / onDisk, ec))
        return {};
    return onDisk;
}

Result<std::vector<ListEntry>> courseEntries(Workspace& ws) {
    // The count is refreshed first so the list covers every setting now in the course file.
    ws.recountCourses();
    return courseListEntries(ws);
}

Status createCompetitionFile(const std::filesystem::path& folder, const std::string& name) {
    // The folder is checked first, so a name already there is refused as "Filename in Use!" with
    // EEXIST before fopen is tried.
    if (!findInFolder(folder, name).empty()) return fileInUse();
    // errno is cleared so a failure that sets no errno is reported as EIO and not with a stale
    // number.
    errno = 0;
    // "x": made here or not at all, so no file is ever replaced.
    std::FILE* f = std::fopen((folder / name).c_str(), "wbx");
    if (!f) return fileio::failed("make", folder / name, errno ? errno : EIO);
    // A close failure is reported too, because the empty file may not be complete on disk.
    if (std::fclose(f) != 0) return fileio::failed("make", folder / name, errno ? errno : EIO);
    return Status::success();
}

Status attachCourse(Workspace& ws, std::int16_t courseNo) {
    // Every player changes, so the file is replaced whole: a failure or a
    // crash half way leaves no league with two courses.
    std::string bytes;
    const long long count = ws.playercount();
    for (long long n = 1; n <= count; ++n) {
        // Each readplayer loads record n into currentPlayer(), which is then changed in place;
        // after the loop the current player is the last record read.
        if (Status read = ws.readplayer(n); !read) return read;
        ws.currentPlayer().CourseNo = courseNo;
        // Only a player with a nonzero, finite index gets a new course handicap; the others keep
        // theirs and only CourseNo changes.
        if (finiteOr0(ws.currentPlayer().HcIndex) != 0)
            ws.currentPlayer().CourseHandicap =
                courseHandicap(ws.currentPlayer().HcIndex, ws.currentCourse(), HandicapFrom::Attach);
        std::array<std::uint8_t, PlayerRecord::Size> record;
        encode(ws.currentPlayer(), record);
        bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
    }
    // An empty file has nothing to rewrite, so nothing is staged or replaced.
    if (count == 0) return Status::success();
    FilePlan plan(ws.dataFolder());
    // The new bytes are staged under the competition file's own name and replaceFiles swaps them
    // in as one change.
    Status s = plan.stage(ws.competitionPath().filename().string(), bytes);
    if (s) s = ws.replaceFiles(plan);
    return s;
}

void closeCompetition(Workspace& ws) { ws.closecompetition(); }

Status deleteCompetitionFile(Workspace& ws) {
    // The name is taken before closing so the file can be looked up afterwards.
    const std::string name = ws.competitionFileName();
    closeCompetition(ws);
    const std::string onDisk = findInFolder(ws.dataFolder(), name);
    if (onDisk.empty()) return fileNotFound();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ws.dataFolder() / onDisk, ec)) return badFileName();
    // A nonzero result from removeFile is the system error number passed on to fileio::failed.
    if (int err = fileio::removeFile(ws.dataFolder() / onDisk))
        return fileio::failed("delete", ws.dataFolder() / onDisk, err);
    (void)fileio::syncFolder(ws.dataFolder());
    // The name is forgotten only after the file has really been removed.
    ws.setCompetitionFileName({});
    return Status::success();
}

// --- the screen -------------------------------------------------------------

CompetitionFile::CompetitionFile(Workspace& ws, Dialogs& dialogs) : m_ws(ws), m_dialogs(dialogs) {}

// A one-shot request: the first call after continueNew asked for the focus returns true, and any
// later call returns false.
bool CompetitionFile::takeNewNameFocus() {
    bool f = m_focusNewName;
    m_focusNewName = false;
    return f;
}

std::int16_t CompetitionFile::chosenCourseNo() const {
    // An index out of the list, including -1 for no choice, gives course 0.
    if (courseIndex < 0 || courseIndex >= static_cast<int>(courses.size())) return 0;
    return static_cast<std::int16_t>(courses[static_cast<std::size_t>(courseIndex)].record);
}

void CompetitionFile::open() {
    // The flag that stops leave() from restoring the attached course is reset each time the screen
    // opens.
    m_continued = false;
    m_dialogs.busy(true);
    refreshFiles();
    m_dialogs.busy(false);
}

void CompetitionFile::refreshFiles() { files = competitionFiles(m_ws.dataFolder()); }

Failures CompetitionFile::activate() {
    Result<std::vector<ListEntry>> listed = courseEntries(m_ws);
    // When the list cannot be read, the screen shows an empty list and the failure is returned.
    courses = listed ? std::move(*listed) : std::vector<ListEntry>{};
    courseIndex = -1;
    Failures failures;
    if (!listed) failures.add(listed.status());
    if (!courses.empty()) failures.add(chooseCourse(0));
    return failures;
}

Failures CompetitionFile::chooseCourse(int index) {
    // An index out of range changes nothing, neither the choice nor the current course.
    if (index < 0 || index >= static_cast<int>(courses.size())) return {};
    courseIndex = index;
    m_ws.setCurrentCourseNo(chosenCourseNo());
    if (m_ws.currentCourseNo() > 0)
        if (Status read = m_ws.readcourse(m_ws.currentCourseNo()); read.isReadFailure()) return read;
    return {};
}

Failures CompetitionFile::pickFile(const std::string& name) {
    const std::string picked = trimBlanks(name);
    // An empty name passes this check but then finds no file below, so it ends as "File Not
    // Found!".
    if (!picked.empty() && !isCompetitionFileName(picked)) return badFileName();
    // The list may be older than the folder: a file gone since is not made
    // again by opening it.
    const std::string onDisk = findCompetitionFile(m_ws.dataFolder(), picked);
    if (onDisk.empty()) {
        refreshFiles();
        return fileNotFound();
    }
    // The name and the display are set before opening, so after a failed open they still show the
    // picked file.
    m_ws.setCompetitionFileName(onDisk);
    selectedFile = onDisk;
    // Opening closes the file open before.
    if (!m_ws.opencompetition(onDisk)) return cannotOpen(onDisk);
    if (m_ws.cachedPlayerCount() >= 1) {
        // The first player's course number shows which setting the file is attached to; a failed
        // read that is no read failure leaves the course list unchanged and reports nothing.
        if (Status read = m_ws.readplayer(1); !read) {
            if (read.isReadFailure()) return read;
            return {};
        }
        const std::int16_t no = m_ws.currentPlayer().CourseNo;
        m_ws.setCurrentCourseNo(no);
        // When no list entry carries that number, the number stays current but no entry is chosen
        // and no course is read.
        for (std::size_t i = 0; i < courses.size(); ++i)
            if (courses[i].record == no) return chooseCourse(static_cast<int>(i));
    }
    return {};
}

void CompetitionFile::leaveNewName() {
    selectedFile.clear();
    closeCompetition(m_ws);
}

Done<CompetitionFile::Outcome> CompetitionFile::continueClicked() {
    madeFile.clear();
    attached = false;
    // The picked file wins over a typed name; the user is asked only when neither is there.
    if (trimBlanks(newName).empty() && selectedFile.empty())
        return {m_dialogs.ask("No File Selected. Exit Anyway?") ? Outcome::Close : Outcome::Stay};
    if (courses.empty())
        return {m_dialogs.ask("No Course Setting. Exit Anyway?") ? Outcome::Close : Outcome::Stay};
    // A picked file is attached to the chosen course; otherwise a new file is made from the typed
    // name.
    return selectedFile.empty() ? continueNew() : continueExisting();
}

Done<CompetitionFile::Outcome> CompetitionFile::continueExisting() {
    // A display that holds no competition file name only beeps.
    if (!isCompetitionFileName(selectedFile)) {
        m_dialogs.beep();
        return {Outcome::Stay};
    }
    m_ws.setCompetitionFileName(selectedFile);
    if (findCompetitionFile(m_ws.dataFolder(), selectedFile).empty()) return {Outcome::Stay, fileNotFound()};
    if (!m_ws.opencompetition(selectedFile)) return {Outcome::Stay, cannotOpen(selectedFile)};
    m_dialogs.busy(true);
    // The busy indicator is turned off before any failure is returned, so the screen never stays
    // busy.
    Status r = attachCourse(m_ws, chosenCourseNo());
    // The season count is the file's own.
    if (r) r = adoptSeasonCount(m_ws);
    m_dialogs.busy(false);
    if (!r) return {Outcome::Stay, std::move(r)};
    attached = true;
    return {finish()};
}

Done<CompetitionFile::Outcome> CompetitionFile::continueNew() {
    // The typed UTF-8 is turned into trimmed Windows-1252 capitals, the form the naming rules work
    // on, and back to UTF-8 only for the name on disk.
    const std::string typed = upperCp1252(trimBlanks(utf8ToCp1252(newName)));
    if (!namePresent(typed)) {
        m_dialogs.beep();
        return {Outcome::Stay};
    }
    const std::string completed = completeFileName(typed);
    if (!acceptableFileName(completed)) return {Outcome::Stay, badFileName()};
    const std::string name = cp1252ToUtf8(completed);
    // An existing name empties the box and asks for the focus there, so the user can type another
    // name at once.
    if (!findInFolder(m_ws.dataFolder(), name).empty()) {
        m_dialogs.message("Filename In Use", Dialogs::Icon::Warning, Dialogs::Buttons::Ok, kFileMessageTitle);
        newName.clear();
        m_focusNewName = true;
        return {Outcome::Stay};
    }
    if (Status made = createCompetitionFile(m_ws.dataFolder(), name); !made) return {Outcome::Stay, made};
    if (!m_ws.opencompetition(name)) return {Outcome::Stay, cannotOpen(name)};
    // A new file has no players yet, so no course is attached to it; finish() makes the chosen
    // course current.
    madeFile = name;
    refreshFiles();
    return {finish()};
}

CompetitionFile::Outcome CompetitionFile::finish() {
    // The chosen course becomes current and the competition counts as loaded, so leave() then
    // keeps this course.
    m_ws.setCurrentCourseNo(chosenCourseNo());
    m_ws.setCompetitionLoaded(true);
    m_continued = true;
    return Outcome::Close;
}

Failures CompetitionFile::leave() {
    // After a finished Continue, or with no competition open, the current course stays as it is.
    if (m_continued || !m_ws.competitionOpen()) return {};
    return m_ws.makeAttachedCourseCurrent();
}

Failures CompetitionFile::deleteFile() {
    // Nothing is asked without a current competition file name.
    if (m_ws.competitionFileName().empty()) return {};
    const std::string name = m_ws.competitionFileName();
    // The question defaults to No, so only an explicit Yes deletes the file.
    if (m_dialogs.message("Are You Sure You Want To Delete " + name + "?", Dialogs::Icon::Critical,
                          Dialogs::Buttons::YesNo, "Attention!",
                          Dialogs::Default::Decline) != Dialogs::Answer::Yes)
        return {};
    if (Status r = deleteCompetitionFile(m_ws); !r) return r;
    selectedFile.clear();
    refreshFiles();
    return {};
}

}  // namespace teecard
