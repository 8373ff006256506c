#include "data/workspace.hpp"

#include <algorithm>
#include <array>

#include "data/conv.hpp"

namespace teecard {

namespace {
std::int16_t clampCount(long long n) { return static_cast<std::int16_t>(std::min<long long>(n, 32767)); }
}  // namespace

Workspace::Workspace() = default;
Workspace::~Workspace() { closefiles(); }

std::filesystem::path Workspace::dataFile(const std::string& name) const {
    return resolveInFolder(DataFolder, name);
}

void Workspace::applyShowTipsRule() {
    if (settings.ShowTips != 'N') {
        settings.ShowTips = 'Y';
        writesettings();
    }
}

Status Workspace::openfiles(const std::filesystem::path& folder) {
    DataFolder = folder;
    Status status;
    if (!m_settings.open(dataFile(kSettingsFileName)))
        status = Status::failure("Cannot open " + std::string(kSettingsFileName));
    readsettings();
    applyShowTipsRule();
    if (!m_courses.open(dataFile(kCoursesFileName)) && status.ok)
        status = Status::failure("Cannot open " + std::string(kCoursesFileName));
    courseCountValue = coursecount();
    return status;
}

Status Workspace::opencompetition(const std::string& fileName) {
    if (!m_competition.open(dataFile(fileName))) return Status::failure("Cannot open " + fileName);
    CompetitionFileName = m_competition.path().filename().string();
    m_position = 0;
    playerCountValue = playercount();
    return Status::success();
}

Status Workspace::reopenfiles() {
    closefiles();
    std::string failed;
    auto note = [&](bool ok, const std::string& name) {
        if (!ok && failed.empty()) failed = name;
    };
    note(m_settings.open(dataFile(kSettingsFileName)), kSettingsFileName);
    readsettings();
    applyShowTipsRule();
    if (!CompetitionFileName.empty())
        note(m_competition.open(dataFile(CompetitionFileName)), CompetitionFileName);
    note(m_courses.open(dataFile(kCoursesFileName)), kCoursesFileName);
    readsettings();
    if (currentCourseNo > 0) readcourse(currentCourseNo);
    if (!failed.empty()) return Status::failure("Cannot reopen " + failed);
    return Status::success();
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
    if (!m_competition.read(n, buf)) return false;
    decode(std::span<const std::uint8_t, PlayerRecord::Size>(buf), player);
    m_position = n;
    return true;
}

bool Workspace::writeplayer(long long n) {
    std::array<std::uint8_t, PlayerRecord::Size> buf;
    encode(player, buf);
    if (!m_competition.write(n, buf)) return false;
    m_position = n;
    return true;
}

bool Workspace::writeback() { return m_position >= 1 && writeplayer(m_position); }
bool Workspace::writenext() { return writeplayer(m_position + 1); }
void Workspace::clrplayer() { teecard::clrplayer(player); }

std::int16_t Workspace::coursecount() { return clampCount(m_courses.count()); }

bool Workspace::readcourse(long long n) {
    std::array<std::uint8_t, CourseRecord::Size> buf;
    if (!m_courses.read(n, buf)) return false;
    decode(std::span<const std::uint8_t, CourseRecord::Size>(buf), course);
    return true;
}

bool Workspace::writecourse(long long n) {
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

bool Workspace::writesettings() {
    std::array<std::uint8_t, SettingsRecord::Size> buf;
    encode(settings, buf);
    return m_settings.write(1, buf);
}

Status Workspace::deleteplayer(long long n, const RebuildHook& hook) {
    if (!m_competition.isOpen() || n < 1 || n > playercount()) return Status::failure("No such player");
    const std::filesystem::path file = m_competition.path();
    m_competition.close();
    Status s = rebuildWithout(file, resolveInFolder(DataFolder, "scores.bak"), PlayerRecord::Size, n, hook);
    m_competition.open(file);
    m_position = 0;
    playerCountValue = playercount();
    return s;
}

Status Workspace::deletecourse(long long n, const RebuildHook& hook) {
    if (!m_courses.isOpen() || n < 1 || n > coursecount()) return Status::failure("No such course");
    const std::filesystem::path file = m_courses.path();
    m_courses.close();
    Status s = rebuildWithout(file, resolveInFolder(DataFolder, "courses.bak"), CourseRecord::Size, n, hook);
    m_courses.open(file);
    courseCountValue = coursecount();
    return s;
}

std::vector<std::string> Workspace::fillplayers() {
    std::vector<std::string> entries;
    playerCountValue = playercount();
    for (long long n = 1; n <= playerCountValue; ++n) {
        if (!readplayer(n)) continue;
        entries.push_back(cp1252ToUtf8(trimmed(player.Name)) + " " + std::string(50, ' ') +
                          numtext(n));
    }
    return entries;
}

int entryRecordNumber(const std::string& entry) {
    std::string tail = entry.size() > 5 ? entry.substr(entry.size() - 5) : entry;
    return static_cast<int>(val(tail));
}

}  // namespace teecard
