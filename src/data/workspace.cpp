/*
 * Implements the Workspace, the one object that owns three record files: competition, courses and
 * settings. It also holds the decoded in-memory copies of the current player, course and settings
 * records, plus m_position, the number of the last player record read or written. Every read and
 * write goes through a fixed-size byte buffer that decode and encode translate to and from a
 * record. openfiles sets DataFolder, which every dataFile lookup depends on. deleteplayer and
 * replaceFiles close all files around a staged FilePlan commit, then reopen them and restore the
 * counts and a position clamped to the new record count.
 */
#include "data/workspace.hpp"

#include <algorithm>
#include <array>

#include "data/competition_name.hpp"
#include "data/conv.hpp"

namespace teecard {

namespace {
// Counts are 16-bit; a file with more than 32767 records reports 32767 rather than wrapping.
std::int16_t clampCount(long long n) { return static_cast<std::int16_t>(std::min<long long>(n, 32767)); }
}  // namespace

Workspace::Workspace() = default;
Workspace::~Workspace() { closefiles(); }

std::filesystem::path Workspace::dataFile(const std::string& name) const {
    return resolveInFolder(DataFolder, name);
}

Status Workspace::applyShowTipsRule() {
    // Only 'N' is kept as it is; any other value becomes 'Y' and is written back to the settings
    // file.
    if (settings.ShowTips == 'N') return Status::success();
    settings.ShowTips = 'Y';
    return writesettings();
}

Status Workspace::openfiles(const std::filesystem::path& folder) {
    DataFolder = folder;
    // An interrupted multi-file change is finished before any file is opened, so the reads below
    // see its result.
    Status status = finishInterruptedChange(folder);
    // note keeps only the first failure; the later steps still run, so whatever can be opened is
    // opened.
    auto note = [&status](Status s) {
        if (status.ok && !s.ok) status = std::move(s);
    };
    note(m_settings.open(dataFile(kSettingsFileName)));
    readsettings();
    note(applyShowTipsRule());
    note(m_courses.open(dataFile(kCoursesFileName)));
    courseCountValue = coursecount();
    return status;
}

Status Workspace::opencompetition(const std::string& fileName) {
    // Only a competition file may be written as one.
    if (!isCompetitionFileName(fileName)) return Status::failure(fileName + " is not a competition file");
    if (Status s = m_competition.open(dataFile(fileName)); !s) return s;
    // The name comes from the opened path, so it carries the case dataFile matched on disk.
    CompetitionFileName = m_competition.path().filename().string();
    m_position = 0;
    playerCountValue = playercount();
    return Status::success();
}

Status Workspace::reopenfiles() {
    closefiles();
    Status status;
    auto note = [&status](Status s) {
        if (status.ok && !s.ok) status = std::move(s);
    };
    note(m_settings.open(dataFile(kSettingsFileName)));
    readsettings();
    note(applyShowTipsRule());
    // The competition file is reopened only if one has been chosen.
    if (!CompetitionFileName.empty()) note(m_competition.open(dataFile(CompetitionFileName)));
    note(m_courses.open(dataFile(kCoursesFileName)));
    readsettings();
    // The current course record is read again from the reopened file when one is selected; 0 means
    // none.
    if (currentCourseNo > 0) readcourse(currentCourseNo);
    return status;
}

void Workspace::closecompetition() {
    m_competition.close();
    m_position = 0;
    playerCountValue = 0;
}

void Workspace::closefiles() {
    m_competition.close();
    m_courses.close();
    m_settings.close();
}

std::int16_t Workspace::playercount() { return clampCount(m_competition.count()); }

bool Workspace::readplayer(long long n) {
    std::array<std::uint8_t, PlayerRecord::Size> buf;
    // A failed read leaves player and m_position as they were.
    if (!m_competition.read(n, buf)) return false;
    decode(std::span<const std::uint8_t, PlayerRecord::Size>(buf), player);
    m_position = n;
    return true;
}

Status Workspace::writeplayer(long long n) {
    std::array<std::uint8_t, PlayerRecord::Size> buf;
    encode(player, buf);
    if (Status s = m_competition.write(n, buf); !s) return s;
    m_position = n;
    return Status::success();
}

Status Workspace::writeback() {
    // A position of 0 means no record has been read or written since the competition was opened or
    // closed, or since a delete.
    if (m_position < 1) return Status::failure("No player record to write back");
    return writeplayer(m_position);
}
// The record after the current position is written: from 0 this is record 1, from 3 it is record
// 4.
Status Workspace::writenext() { return writeplayer(m_position + 1); }
void Workspace::clrplayer() { teecard::clrplayer(player); }

std::int16_t Workspace::coursecount() { return clampCount(m_courses.count()); }

bool Workspace::readcourse(long long n) {
    std::array<std::uint8_t, CourseRecord::Size> buf;
    if (!m_courses.read(n, buf)) return false;
    decode(std::span<const std::uint8_t, CourseRecord::Size>(buf), course);
    return true;
}

Status Workspace::writecourse(long long n) {
    std::array<std::uint8_t, CourseRecord::Size> buf;
    encode(course, buf);
    return m_courses.write(n, buf);
}

bool Workspace::readsettings() {
    if (!m_settings.isOpen()) return false;
    // An empty settings file reads as a record of zero bytes.
    if (m_settings.count() < 1) {
        settings = SettingsRecord{};
        return true;
    }
    std::array<std::uint8_t, SettingsRecord::Size> buf;
    if (!m_settings.read(1, buf)) return false;
    decode(std::span<const std::uint8_t, SettingsRecord::Size>(buf), settings);
    return true;
}

Status Workspace::writesettings() {
    std::array<std::uint8_t, SettingsRecord::Size> buf;
    encode(settings, buf);
    return m_settings.write(1, buf);
}

Status Workspace::deleteplayer(long long n, const PlanHook& hook) {
    // n is 1-based and must name an existing record of an open competition file.
    if (!m_competition.isOpen() || n < 1 || n > m_competition.count())
        return Status::failure("No record " + std::to_string(n) + " in " + CompetitionFileName);
    FilePlan plan(DataFolder);
    // The backup name goes through dataFile, so an existing backup whose name differs only in case
    // is reused.
    const std::string backup = dataFile("scores.bak").filename().string();
    if (Status s = stageRebuildWithout(plan, m_competition.path(), backup, PlayerRecord::Size, n); !s) return s;
    Status s = replaceFiles(plan, hook);
    // The position is reset even though replaceFiles restored one, because the records behind n
    // have moved up.
    m_position = 0;
    return s;
}

Status Workspace::replaceFiles(FilePlan& plan, const PlanHook& hook) {
    // Both are captured before closefiles, since afterwards the competition file reads as closed
    // and the restore below depends on them.
    const long long position = m_position;
    const bool competition = m_competition.isOpen();
    closefiles();
    Status s = plan.commit(hook);
    // A change that was recorded but not finished is tried again at once:
    // the program is still running, and the next start would do the same.
    if (!s && !hook && changePending(DataFolder)) {
        if (Status again = finishInterruptedChange(DataFolder); again)
            s = again;
        else
            s.message += ". Teecard completes the change when it next starts.";
    }
    // Reopening stops at the first file that fails, yet the counts below are still taken from
    // whatever is open.
    Status opened = m_settings.open(dataFile(kSettingsFileName));
    if (opened) opened = m_courses.open(dataFile(kCoursesFileName));
    if (opened && competition) opened = m_competition.open(dataFile(CompetitionFileName));
    courseCountValue = coursecount();
    playerCountValue = playercount();
    // The old position is clamped to the new record count: position 5 after a rebuild to 4 records
    // becomes 4.
    m_position = competition ? std::min<long long>(position, m_competition.count()) : 0;
    // A commit failure takes precedence; an open failure is reported only when the commit
    // succeeded.
    if (s && !opened) s = opened;
    return s;
}

std::vector<std::string> Workspace::fillplayers() {
    std::vector<std::string> entries;
    playerCountValue = playercount();
    // Unreadable records are skipped, so an entry's trailing number, not its place in the list,
    // identifies its record.
    for (long long n = 1; n <= playerCountValue; ++n) {
        if (!readplayer(n)) continue;
        // The record number goes last so entryRecordNumber can read it back from the entry's final
        // five characters.
        entries.push_back(shownText(trimmed(player.Name)) + " " + std::string(50, ' ') +
                          numtext(n));
    }
    return entries;
}

int entryRecordNumber(const std::string& entry) {
    // An entry of five characters or fewer is read whole.
    std::string tail = entry.size() > 5 ? entry.substr(entry.size() - 5) : entry;
    return static_cast<int>(val(tail));
}

}  // namespace teecard
