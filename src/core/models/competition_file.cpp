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
#include "core/scoring/handicap.hpp"

namespace teecard {

namespace {
constexpr const char* kExtension = ".REC";
constexpr int kFileAccess = fileio::kErrPathFileAccess;

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

FileResult FileResult::fromErrno(int err) {
    switch (const int number = fileio::errorNumber(err)) {
        case 0:
            return success();
        case fileio::kErrFileNotFound:
            return fail(FileFailure::FileNotFound);
        case fileio::kErrFileExists:
            return fail(FileFailure::FileInUse);
        case fileio::kErrBadFileName:
            return fail(FileFailure::BadFileName);
        case fileio::kErrFileAlreadyOpen:
            return fail(FileFailure::FileAlreadyOpen);
        default:
            return fail(FileFailure::Other, number);
    }
}

std::string fileFailureMessage(const FileResult& result) {
    switch (result.failure) {
        case FileFailure::None:
            return {};
        case FileFailure::BadFileName:
            return kBadFileNameMessage;
        case FileFailure::FileNotFound:
            return "File Not Found!";
        case FileFailure::FileAlreadyOpen:
            return "File Already Open!";
        case FileFailure::FileInUse:
            return "Filename in Use!";
        case FileFailure::Other:
            break;
    }
    return "Error #" + numtext(static_cast<long long>(result.code));
}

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
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string name = it->path().filename().string();
        if (isCompetitionFileName(name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end(), fileNameLess);
    return names;
}

std::string findCompetitionFile(const std::filesystem::path& folder, const std::string& name) {
    if (!isCompetitionFileName(name)) return {};
    const std::string onDisk = findInFolder(folder, name);
    std::error_code ec;
    if (onDisk.empty() || !isCompetitionFileName(onDisk) ||
        !std::filesystem::is_regular_file(folder / onDisk, ec))
        return {};
    return onDisk;
}

Result<std::vector<ListEntry>> courseEntries(Workspace& ws) {
    ws.recountCourses();
    return courseListEntries(ws);
}

FileResult createCompetitionFile(const std::filesystem::path& folder, const std::string& name) {
    if (!findInFolder(folder, name).empty()) return FileResult::fail(FileFailure::FileInUse);
    errno = 0;
    // "x": made here or not at all, so no file is ever replaced.
    std::FILE* f = std::fopen((folder / name).c_str(), "wbx");
    if (!f) return FileResult::fromErrno(errno ? errno : EIO);
    if (std::fclose(f) != 0) return FileResult::fromErrno(errno ? errno : EIO);
    return FileResult::success();
}

FileResult attachCourse(Workspace& ws, std::int16_t courseNo) {
    const std::int16_t slope = ws.currentCourse().Slopes[2];
    const FileResult failed = FileResult::fail(FileFailure::Other, kFileAccess);
    // Every player changes, so the file is replaced whole: a failure or a
    // crash half way leaves no league with two courses.
    std::string bytes;
    const long long count = ws.playercount();
    for (long long n = 1; n <= count; ++n) {
        if (Status read = ws.readplayer(n); !read)
            return read.error ? FileResult::fromErrno(read.error) : failed;
        ws.currentPlayer().CourseNo = courseNo;
        if (finiteOr0(ws.currentPlayer().HcIndex) != 0)
            ws.currentPlayer().CourseHandicap = coursehcpAttach(ws.currentPlayer().HcIndex, slope);
        std::array<std::uint8_t, PlayerRecord::Size> record;
        encode(ws.currentPlayer(), record);
        bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
    }
    if (count == 0) return FileResult::success();
    FilePlan plan(ws.dataFolder());
    Status s = plan.stage(ws.competitionPath().filename().string(), bytes);
    if (s) s = ws.replaceFiles(plan);
    if (!s) return s.error ? FileResult::fromErrno(s.error) : failed;
    return FileResult::success();
}

void closeCompetition(Workspace& ws) { ws.closecompetition(); }

FileResult deleteCompetitionFile(Workspace& ws) {
    const std::string name = ws.competitionFileName();
    closeCompetition(ws);
    const std::string onDisk = findInFolder(ws.dataFolder(), name);
    if (onDisk.empty()) return FileResult::fail(FileFailure::FileNotFound);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ws.dataFolder() / onDisk, ec))
        return FileResult::fail(FileFailure::BadFileName);
    if (int err = fileio::removeFile(ws.dataFolder() / onDisk)) return FileResult::fromErrno(err);
    (void)fileio::syncFolder(ws.dataFolder());
    ws.setCompetitionFileName({});
    return FileResult::success();
}

// --- the screen -------------------------------------------------------------

CompetitionFile::CompetitionFile(Workspace& ws, Dialogs& dialogs) : m_ws(ws), m_dialogs(dialogs) {}

bool CompetitionFile::takeNewNameFocus() {
    bool f = m_focusNewName;
    m_focusNewName = false;
    return f;
}

std::int16_t CompetitionFile::chosenCourseNo() const {
    if (courseIndex < 0 || courseIndex >= static_cast<int>(courses.size())) return 0;
    return static_cast<std::int16_t>(courses[static_cast<std::size_t>(courseIndex)].record);
}

void CompetitionFile::open() {
    m_continued = false;
    m_dialogs.busy(true);
    refreshFiles();
    m_dialogs.busy(false);
}

void CompetitionFile::refreshFiles() { files = competitionFiles(m_ws.dataFolder()); }

void CompetitionFile::activate() {
    Result<std::vector<ListEntry>> listed = courseEntries(m_ws);
    courses = listed ? std::move(*listed) : std::vector<ListEntry>{};
    courseIndex = -1;
    if (!listed) fail(FileResult::fromErrno(listed.status().error));
    if (!courses.empty()) chooseCourse(0);
}

void CompetitionFile::chooseCourse(int index) {
    if (index < 0 || index >= static_cast<int>(courses.size())) return;
    courseIndex = index;
    m_ws.setCurrentCourseNo(chosenCourseNo());
    if (m_ws.currentCourseNo() > 0)
        if (Status read = m_ws.readcourse(m_ws.currentCourseNo()); read.isReadFailure())
            fail(FileResult::fromErrno(read.error));
}

void CompetitionFile::pickFile(const std::string& name) {
    const std::string picked = trimBlanks(name);
    if (!picked.empty() && !isCompetitionFileName(picked)) {
        fail(FileResult::fail(FileFailure::BadFileName));
        return;
    }
    // The list may be older than the folder: a file gone since is not made
    // again by opening it.
    const std::string onDisk = findCompetitionFile(m_ws.dataFolder(), picked);
    if (onDisk.empty()) {
        fail(FileResult::fail(FileFailure::FileNotFound));
        refreshFiles();
        return;
    }
    m_ws.setCompetitionFileName(onDisk);
    selectedFile = onDisk;
    // Opening closes the file open before.
    if (!m_ws.opencompetition(onDisk)) {
        fail(FileResult::fail(FileFailure::Other, kFileAccess));
        return;
    }
    if (m_ws.cachedPlayerCount() >= 1) {
        if (Status read = m_ws.readplayer(1); !read) {
            if (read.isReadFailure()) fail(FileResult::fromErrno(read.error));
            return;
        }
        const std::int16_t no = m_ws.currentPlayer().CourseNo;
        m_ws.setCurrentCourseNo(no);
        for (std::size_t i = 0; i < courses.size(); ++i)
            if (courses[i].record == no) {
                chooseCourse(static_cast<int>(i));
                break;
            }
    }
}

void CompetitionFile::leaveNewName() {
    selectedFile.clear();
    closeCompetition(m_ws);
}

CompetitionFile::Outcome CompetitionFile::continueClicked() {
    madeFile.clear();
    attached = false;
    if (trimBlanks(newName).empty() && selectedFile.empty())
        return m_dialogs.ask("No File Selected. Exit Anyway?") ? Outcome::Close : Outcome::Stay;
    if (courses.empty())
        return m_dialogs.ask("No Course Setting. Exit Anyway?") ? Outcome::Close : Outcome::Stay;
    return selectedFile.empty() ? continueNew() : continueExisting();
}

CompetitionFile::Outcome CompetitionFile::continueExisting() {
    if (!isCompetitionFileName(selectedFile)) {
        m_dialogs.beep();
        return Outcome::Stay;
    }
    m_ws.setCompetitionFileName(selectedFile);
    if (findCompetitionFile(m_ws.dataFolder(), selectedFile).empty()) {
        fail(FileResult::fail(FileFailure::FileNotFound));
        return Outcome::Stay;
    }
    if (!m_ws.opencompetition(selectedFile)) {
        fail(FileResult::fail(FileFailure::Other, kFileAccess));
        return Outcome::Stay;
    }
    m_dialogs.busy(true);
    FileResult r = attachCourse(m_ws, chosenCourseNo());
    m_dialogs.busy(false);
    if (!r.ok()) {
        fail(r);
        return Outcome::Stay;
    }
    attached = true;
    return finish();
}

CompetitionFile::Outcome CompetitionFile::continueNew() {
    const std::string typed = upperCp1252(trimBlanks(utf8ToCp1252(newName)));
    if (!namePresent(typed)) {
        m_dialogs.beep();
        return Outcome::Stay;
    }
    const std::string completed = completeFileName(typed);
    if (!acceptableFileName(completed)) {
        fail(FileResult::fail(FileFailure::BadFileName));
        return Outcome::Stay;
    }
    const std::string name = cp1252ToUtf8(completed);
    if (!findInFolder(m_ws.dataFolder(), name).empty()) {
        m_dialogs.message("Filename In Use", Dialogs::Icon::Warning, Dialogs::Buttons::Ok, kFileMessageTitle);
        newName.clear();
        m_focusNewName = true;
        return Outcome::Stay;
    }
    FileResult made = createCompetitionFile(m_ws.dataFolder(), name);
    if (!made.ok()) {
        fail(made);
        return Outcome::Stay;
    }
    if (!m_ws.opencompetition(name)) {
        fail(FileResult::fail(FileFailure::Other, kFileAccess));
        return Outcome::Stay;
    }
    madeFile = name;
    refreshFiles();
    return finish();
}

CompetitionFile::Outcome CompetitionFile::finish() {
    m_ws.setCurrentCourseNo(chosenCourseNo());
    m_ws.setCompetitionLoaded(true);
    m_continued = true;
    return Outcome::Close;
}

void CompetitionFile::leave() {
    if (m_continued || !m_ws.competitionOpen()) return;
    if (Status read = m_ws.makeAttachedCourseCurrent(); !read) fail(FileResult::fromErrno(read.error));
}

void CompetitionFile::deleteFile() {
    if (m_ws.competitionFileName().empty()) return;
    const std::string name = m_ws.competitionFileName();
    if (m_dialogs.message("Are You Sure You Want To Delete " + name + "?", Dialogs::Icon::Critical,
                          Dialogs::Buttons::YesNo, "Attention!",
                          Dialogs::Default::Decline) != Dialogs::Answer::Yes)
        return;
    FileResult r = deleteCompetitionFile(m_ws);
    if (!r.ok()) {
        fail(r);
        return;
    }
    selectedFile.clear();
    refreshFiles();
}

void CompetitionFile::fail(const FileResult& result) {
    m_dialogs.message(fileFailureMessage(result), Dialogs::Icon::Warning, Dialogs::Buttons::Ok,
                      kFileMessageTitle);
}

}  // namespace teecard
