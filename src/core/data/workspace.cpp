/*
 * Implements Workspace: it opens and reopens the settings, courses and competition record files,
 * moves records through encode and decode, and makes several-file changes through FilePlan. Every
 * read status passes through noted, which keeps the first read failure in m_readFailure. Each
 * write path checks that failure first and refuses to write until openfiles or reopenfiles clear
 * it. The current player, course and settings live in memory: readplayer, writeplayer and the like
 * copy between them and the files, while playerRecord and courseRecord read by value. Whole-file
 * changes close every file, commit the plan, and then reopen the files and count again.
 */
#include "core/data/workspace.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "core/data/competition_name.hpp"
#include "core/data/conv.hpp"
#include "core/data/file_io.hpp"

namespace teecard {

namespace {
// Counts are kept as int16, so larger counts are capped: 40000 becomes 32767.
std::int16_t clampCount(long long n) { return static_cast<std::int16_t>(std::min<long long>(n, 32767)); }
}  // namespace

// A const method that still changes the mutable m_readFailure. Only the first read failure is
// kept, because later ones find ok already false.
Status Workspace::noted(Status s) const {
    if (s.isReadFailure() && m_readFailure.ok) m_readFailure = s;
    return s;
}

// The buffer is decoded only after the read has succeeded; a failing Status turns into the
// Result's failure.
template <typename Record> Result<Record> Workspace::readRecord(const RecordFile& file, long long n) const {
    std::array<std::uint8_t, Record::Size> buf;
    if (Status s = noted(file.read(n, buf)); !s) return s;
    Record r;
    decode(std::span<const std::uint8_t, Record::Size>(buf), r);
    return r;
}

template <typename Record>
Status Workspace::writeRecord(RecordFile& file, long long n, const Record& record) {
    // What is in memory may not be what is on the disk after a failed read.
    if (!m_readFailure) return m_readFailure;
    // The buffer's fixed extent selects the matching encode overload.
    std::array<std::uint8_t, Record::Size> buf;
    encode(record, buf);
    // Write failures are passed through noted as well, but only read failures are kept.
    return noted(file.write(n, buf));
}

Workspace::Workspace() = default;
Workspace::~Workspace() { closefiles(); }

std::filesystem::path Workspace::dataFile(const std::string& name) const {
    return resolveInFolder(m_dataFolder, name);
}

// Any ShowTips value other than 'N' is set to 'Y' and written back, even when it was already 'Y'.
Status Workspace::applyShowTipsRule() {
    if (m_settings.ShowTips == 'N') return Status::success();
    m_settings.ShowTips = 'Y';
    return writesettings();
}

Status Workspace::openfiles(const std::filesystem::path& folder) {
    m_dataFolder = folder;
    // Cleared before anything is read, so a failure from earlier files does not block this start.
    m_readFailure = Status::success();
    Status status = finishInterruptedChange(folder);
    // A change whose journal cannot be read can be neither finished nor
    // undone: leave every file as it is.
    if (status.isReadFailure()) return noted(status);
    // Keeps the first open or write failure; later ones are dropped, but opening goes on.
    auto note = [&status](Status s) {
        if (status.ok && !s.ok) status = std::move(s);
    };
    note(m_settingsFile.open(dataFile(kSettingsFileName)));
    // The settings are written back below: never from a record not read.
    if (Status read = readsettings(); read.isReadFailure()) return read;
    note(applyShowTipsRule());
    note(m_coursesFile.open(dataFile(kCoursesFileName)));
    // A course file whose size cannot be read stops start-up here, and the failure is recorded as
    // a read failure.
    const Result<long long> courses = m_coursesFile.records();
    if (!courses) return noted(courses.status());
    m_courseCount = clampCount(*courses);
    return status;
}

Status Workspace::opencompetition(const std::string& fileName) {
    // Only a competition file may be written as one.
    if (!isCompetitionFileName(fileName)) return Status::failure(fileName + " is not a competition file");
    if (Status s = m_competitionFile.open(dataFile(fileName)); !s) return s;
    // Taken from the opened path, so the stored name may differ in case from `fileName` when
    // dataFile matched a file without regard to case.
    m_competitionFileName = m_competitionFile.path().filename().string();
    m_position = 0;
    m_playerCount = playercount();
    return Status::success();
}

Status Workspace::loadCompetition(const std::string& fileName) {
    Status s = opencompetition(fileName);
    Status attached = makeAttachedCourseCurrent();
    // The opening's failure wins; otherwise the result of attaching the course.
    return s ? attached : s;
}

Status Workspace::makeAttachedCourseCurrent() {
    // Reset first, so that a competition without records, or with a failed read, leaves course 0
    // and an empty course.
    m_currentCourseNo = 0;
    m_course = CourseRecord{};
    // Through the current player: whatever was held before belongs to
    // another file, or to the file as it was before a restore.
    if (playercount() > 0) {
        Status read = readplayer(1);
        if (read.isReadFailure()) return read;
        if (read) m_currentCourseNo = m_player.CourseNo;
    }
    if (m_currentCourseNo > 0) {
        Status read = readcourse(m_currentCourseNo);
        if (read.isReadFailure()) return read;
        // A course number that names no readable record keeps the number but leaves the course
        // empty.
        if (!read) m_course = CourseRecord{};
    }
    return Status::success();
}

Status Workspace::reopenfiles() {
    closefiles();
    Status status;
    auto note = [&status](Status s) {
        if (status.ok && !s.ok) status = std::move(s);
    };
    m_readFailure = Status::success();
    note(m_settingsFile.open(dataFile(kSettingsFileName)));
    // The settings are written back below: never from a record not read.
    if (Status read = readsettings(); read.isReadFailure()) return read;
    note(applyShowTipsRule());
    // The competition file is reopened only when a name has been set.
    if (!m_competitionFileName.empty()) note(m_competitionFile.open(dataFile(m_competitionFileName)));
    note(m_coursesFile.open(dataFile(kCoursesFileName)));
    if (Status read = readsettings(); read.isReadFailure()) return read;
    // The current course is read again only when a number is set.
    if (m_currentCourseNo > 0)
        if (Status read = readcourse(m_currentCourseNo); read.isReadFailure()) return read;
    return status;
}

void Workspace::closecompetition() {
    m_competitionFile.close();
    m_position = 0;
    m_playerCount = 0;
}

void Workspace::closefiles() {
    m_competitionFile.close();
    m_coursesFile.close();
    m_settingsFile.close();
}

std::int16_t Workspace::playercount() const { return clampCount(m_competitionFile.count()); }

Result<PlayerRecord> Workspace::playerRecord(long long n) const {
    return readRecord<PlayerRecord>(m_competitionFile, n);
}

Status Workspace::writePlayerRecord(long long n, const PlayerRecord& record) {
    return writeRecord(m_competitionFile, n, record);
}

Status Workspace::writePlayerRecords(const std::vector<std::pair<long long, PlayerRecord>>& records,
                                     const PlanHook& hook) {
    if (!competitionOpen()) return Status::failure("No competition file is open");
    if (!m_readFailure) return m_readFailure;
    const std::filesystem::path competition = competitionPath();
    Result<std::string> read = fileio::readWholeFile(competition);
    if (!read) return noted(read.status());
    std::string& bytes = *read;
    // Whole records only; any torn tail stays in `bytes` as it was.
    const long long count = static_cast<long long>(bytes.size() / PlayerRecord::Size);
    bool changed = false;
    std::array<std::uint8_t, PlayerRecord::Size> encoded;
    for (const auto& [n, record] : records) {
        // Numbers outside 1..count are skipped silently.
        if (n < 1 || n > count) continue;
        encode(record, std::span<std::uint8_t, PlayerRecord::Size>(encoded));
        // Record 3 starts at 2 × 1346 = 2692.
        char* at = bytes.data() + (n - 1) * static_cast<long long>(PlayerRecord::Size);
        // Records whose bytes are unchanged are skipped, so a call that changes nothing writes no
        // file.
        if (std::memcmp(at, encoded.data(), PlayerRecord::Size) == 0) continue;
        std::memcpy(at, encoded.data(), PlayerRecord::Size);
        changed = true;
    }
    if (!changed) return Status::success();
    // The plan works in the data folder, and the file is staged by its bare name.
    FilePlan plan(dataFolder());
    Status s = plan.stage(competition.filename().string(), bytes);
    if (s) s = replaceFiles(plan, hook);
    return s;
}

Status Workspace::readplayer(long long n) {
    Result<PlayerRecord> p = playerRecord(n);
    if (!p) return p.status();
    m_player = *p;
    m_position = n;
    return Status::success();
}

Status Workspace::writeplayer(long long n) {
    if (Status s = writePlayerRecord(n, m_player); !s) return s;
    m_position = n;
    return Status::success();
}

Status Workspace::writeback() {
    // A position of 0 means no record has been read or written.
    if (m_position < 1) return Status::failure("No player record to write back");
    return writeplayer(m_position);
}
Status Workspace::writenext() { return writeplayer(m_position + 1); }
void Workspace::clrplayer() { teecard::clrplayer(m_player); }

std::int16_t Workspace::coursecount() const { return clampCount(m_coursesFile.count()); }

// The assignment also yields the new count.
std::int16_t Workspace::recountCourses() { return m_courseCount = coursecount(); }

Result<CourseRecord> Workspace::courseRecord(long long n) const {
    return readRecord<CourseRecord>(m_coursesFile, n);
}

Status Workspace::writeCourseRecord(long long n, const CourseRecord& record) {
    return writeRecord(m_coursesFile, n, record);
}

Status Workspace::readcourse(long long n) {
    Result<CourseRecord> c = courseRecord(n);
    if (!c) return c.status();
    m_course = *c;
    return Status::success();
}

Status Workspace::writecourse(long long n) { return writeCourseRecord(n, m_course); }

Status Workspace::readsettings() {
    if (!m_settingsFile.isOpen()) return Status::missing("Settings are not open");
    const Result<long long> records = m_settingsFile.records();
    if (!records) return noted(records.status());
    // A settings file without records reads as zeros and succeeds.
    if (*records < 1) {
        m_settings = SettingsRecord{};
        return Status::success();
    }
    Result<SettingsRecord> r = readRecord<SettingsRecord>(m_settingsFile, 1);
    if (!r) return r.status();
    m_settings = *r;
    return Status::success();
}

Status Workspace::writesettings() { return writeRecord(m_settingsFile, 1, m_settings); }

Status Workspace::deleteplayer(long long n, const PlanHook& hook) {
    // Bounds are checked against the uncapped count.
    if (!m_competitionFile.isOpen() || n < 1 || n > m_competitionFile.count())
        return Status::failure("No record " + std::to_string(n) + " in " + m_competitionFileName);
    if (!m_readFailure) return m_readFailure;
    FilePlan plan(m_dataFolder);
    // Resolved through dataFile, so an existing backup file whose name differs only in case is
    // used under its own name.
    const std::string backup = dataFile("scores.bak").filename().string();
    if (Status s = stageRebuildWithout(plan, m_competitionFile.path(), backup, PlayerRecord::Size, n); !s)
        return s;
    Status s = replaceFiles(plan, hook);
    // Reset whether or not the change succeeded, overriding the position that replaceFiles
    // restored.
    m_position = 0;
    return s;
}

Status Workspace::replaceFiles(FilePlan& plan, const PlanHook& hook) {
    if (!m_readFailure) return m_readFailure;
    // Saved before closefiles, which drops the position and the open state.
    const long long position = m_position;
    const bool competition = m_competitionFile.isOpen();
    // Closed so the plan can replace the files beneath them.
    closefiles();
    Status s = plan.commit(hook);
    // A change that was recorded but not finished is tried again at once:
    // the program is still running, and the next start would do the same.
    if (!s && !hook && changePending(m_dataFolder)) {
        // A retry that succeeds replaces the failure with success.
        if (Status again = finishInterruptedChange(m_dataFolder); again)
            s = again;
        else
            s.message += ". Teecard completes the change when it next starts.";
    }
    // Each open runs only if the previous one succeeded.
    Status opened = m_settingsFile.open(dataFile(kSettingsFileName));
    if (opened) opened = m_coursesFile.open(dataFile(kCoursesFileName));
    if (opened && competition) opened = m_competitionFile.open(dataFile(m_competitionFileName));
    m_courseCount = coursecount();
    m_playerCount = playercount();
    // Clamped to the new count: a position of 5 in a file that shrank to 4 records becomes 4.
    m_position = competition ? std::min<long long>(position, m_competitionFile.count()) : 0;
    // The commit's own failure is reported ahead of a failure to reopen.
    if (s && !opened) s = opened;
    return s;
}

Result<std::vector<ListEntry>> Workspace::fillplayers() {
    std::vector<ListEntry> entries;
    const Result<long long> records = m_competitionFile.records();
    if (!records) return noted(records.status());
    // The cached count is refreshed from the file.
    m_playerCount = clampCount(*records);
    for (long long n = 1; n <= m_playerCount; ++n) {
        const Result<PlayerRecord> p = playerRecord(n);
        // A read failure stops the list; a missing record is only skipped.
        if (p.status().isReadFailure()) return p.status();
        if (!p) continue;
        // The name, one blank and 50 more, then numtext(n); the record number is also kept as the
        // entry's record.
        entries.push_back(
            {shownText(trimmed(p->Name)) + " " + std::string(50, ' ') + numtext(n), static_cast<int>(n)});
    }
    return entries;
}

}  // namespace teecard
