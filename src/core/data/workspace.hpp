#pragma once
// The state every screen and command shares: the data folder, the open
// record files, the one in-memory copy of the current player, course and
// settings records, the counts and the results selections.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data/file_plan.hpp"
#include "core/data/record_file.hpp"
#include "core/data/records.hpp"
#include "core/data/safe_file.hpp"
#include "core/data/status.hpp"

namespace teecard {

inline constexpr const char* kSettingsFileName = "Settings.fpl";
inline constexpr const char* kCoursesFileName = "Courses.fpl";
inline constexpr int kMaxPlayers = 12;

// An entry of a list of records: the text as the list shows it, and the
// record it stands for, kept beside the text so no one reads it back out.
struct ListEntry {
    std::string text;
    int record = 0;
    bool operator==(const ListEntry&) const = default;
};

// The results selection screen's three choices; they outlive the screen.
struct ResultsSelection {
    std::int16_t CompetitionType = 1;  // 1 Standard ... 7 Match Play
    std::int16_t SortMethod = 1;       // 1 gross, 2 net
    std::int16_t GroupMethod = 1;      // 1 Individual ... 4 Multiple Rounds
};

class Workspace {
public:
    Workspace();
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    // --- shared state -----------------------------------------------------
    // The folder every data file lives in.
    const std::filesystem::path& dataFolder() const { return m_dataFolder; }
    void setDataFolder(const std::filesystem::path& folder) { m_dataFolder = folder; }
    // Without folder; empty until chosen.
    const std::string& competitionFileName() const { return m_competitionFileName; }
    void setCompetitionFileName(const std::string& name) { m_competitionFileName = name; }
    // Set once a competition is confirmed.
    bool competitionLoaded() const { return m_competitionLoaded; }
    void setCompetitionLoaded(bool loaded) { m_competitionLoaded = loaded; }
    // 0 = none.
    std::int16_t currentCourseNo() const { return m_currentCourseNo; }
    void setCurrentCourseNo(std::int16_t n) { m_currentCourseNo = n; }
    // The player the score entry works on (readplayer, writeplayer,
    // writeback and writenext go through it).
    PlayerRecord& currentPlayer() { return m_player; }
    const PlayerRecord& currentPlayer() const { return m_player; }
    // The competition's course setting, the one every round is scored on.
    CourseRecord& currentCourse() { return m_course; }
    const CourseRecord& currentCourse() const { return m_course; }
    SettingsRecord& settings() { return m_settings; }
    const SettingsRecord& settings() const { return m_settings; }
    ResultsSelection& results() { return m_results; }
    const ResultsSelection& results() const { return m_results; }
    // The last playercount() of the open competition file, and the course
    // count taken at start-up or by the course editor.
    std::int16_t cachedPlayerCount() const { return m_playerCount; }
    std::int16_t cachedCourseCount() const { return m_courseCount; }
    // Counts the course settings again and keeps the count.
    std::int16_t recountCourses();

    // --- start-up and reopen ----------------------------------------------
    // The start-up file step: opens (creating when missing) the settings and
    // course files in `folder`, reads the settings, normalises ShowTips and
    // counts the courses. Before it reads anything it finishes a change of
    // several files that was interrupted (or clears away what one left
    // aside). A file that cannot be opened is reported but leaves the
    // workspace usable with what could be opened; a journal or settings
    // record that cannot be read stops it there (a read failure), before
    // anything is written.
    Status openfiles(const std::filesystem::path& folder);
    // Opens (creating when missing) a competition file of the data folder and
    // makes it the current one; does not set the loaded marker.
    Status opencompetition(const std::string& fileName);
    // Opening a competition as the program does everywhere (file screen,
    // restore, every command): opencompetition, then its course is made
    // current by makeAttachedCourseCurrent, even when the opening failed.
    // The opening's failure comes first, then the reads'.
    Status loadCompetition(const std::string& fileName);
    // Makes the open competition file's course current: the number is record
    // 1's CourseNo (0 for a file without records) whether or not that setting
    // still exists, so new players carry it too; the course record is that
    // setting, or empty when the number names none. Record 1 becomes the
    // current player. Fails only when a record cannot be read.
    Status makeAttachedCourseCurrent();
    // Closes and reopens every data file after a saved score, then reads the
    // settings and the current course again; stops at a read that fails.
    Status reopenfiles();
    // Closes every open file.
    void closefiles();
    // Closes the competition file alone; the name stays as it is.
    void closecompetition();

    // --- competition file -------------------------------------------------
    // Player record n by value; the current player and the position the
    // score entry writes back to stay as they are. Past the end the
    // failure is Status::isMissing.
    Result<PlayerRecord> playerRecord(long long n) const;
    Status writePlayerRecord(long long n, const PlayerRecord& record);
    // Several player records (number, new content) written as one change of
    // the competition file: every one or none, even through a full disk or a
    // kill. Nothing is written when no record's bytes change.
    Status writePlayerRecords(const std::vector<std::pair<long long, PlayerRecord>>& records,
                              const PlanHook& hook = {});
    // The same through the current player: readplayer and writeplayer move
    // the position to n.
    std::int16_t playercount() const;
    Status readplayer(long long n);
    Status writeplayer(long long n);
    Status writeback();
    Status writenext();
    void clrplayer();
    long long currentPosition() const { return m_position; }
    bool competitionOpen() const { return m_competitionFile.isOpen(); }
    std::filesystem::path competitionPath() const { return m_competitionFile.path(); }

    // --- course and settings files ----------------------------------------
    // Course setting n by value; the current course stays as it is.
    Result<CourseRecord> courseRecord(long long n) const;
    Status writeCourseRecord(long long n, const CourseRecord& record);
    // The same through the current course.
    std::int16_t coursecount() const;
    Status readcourse(long long n);
    Status writecourse(long long n);
    // An empty settings file reads as a record of zero bytes.
    Status readsettings();
    Status writesettings();
    bool coursesOpen() const { return m_coursesFile.isOpen(); }
    bool settingsOpen() const { return m_settingsFile.isOpen(); }

    // Deletes player record n: the competition file is rebuilt without it
    // through "scores.bak", which keeps the file as it was; the players
    // behind it move up. The file is open again afterwards.
    Status deleteplayer(long long n, const PlanHook& hook = {});
    // Swaps in the files staged in `plan` as one change, with the data files
    // closed around it, then opens them again (the competition file at the
    // same position; the in-memory records stay as they are) and counts
    // again. A change that stopped after it was recorded is tried once more
    // at once; failing again, it is finished at the next start.
    Status replaceFiles(FilePlan& plan, const PlanHook& hook = {});
    // Whole records in the files, not capped like the counts.
    long long playerRecords() const { return m_competitionFile.count(); }
    long long courseRecords() const { return m_coursesFile.count(); }
    std::filesystem::path coursesPath() const { return m_coursesFile.path(); }
    std::filesystem::path settingsPath() const { return m_settingsFile.path(); }

    // The player list entries, in record order (UTF-8): the trimmed name,
    // 51 blanks and the record number with its leading blank. Reads by
    // value: the current player and position stay as they are.
    Result<std::vector<ListEntry>> fillplayers();

    // The first read that failed since the files were last opened (success
    // when none). Whatever was built from what was read may be wrong, so
    // every write through the workspace is refused with it until the files
    // are opened again (openfiles, reopenfiles); a front
    // end also fails a command that met one on the way.
    const Status& readFailure() const { return m_readFailure; }

    // Path of a data file, matched without regard to case.
    std::filesystem::path dataFile(const std::string& name) const;

private:
    Status applyShowTipsRule();
    // Keeps the first read failure of `s`; returns `s`.
    Status noted(Status s) const;
    template <typename Record> Result<Record> readRecord(const RecordFile& file, long long n) const;
    template <typename Record> Status writeRecord(RecordFile& file, long long n, const Record& record);

    std::filesystem::path m_dataFolder;
    std::string m_competitionFileName;
    bool m_competitionLoaded = false;
    std::int16_t m_playerCount = 0;
    std::int16_t m_courseCount = 0;
    std::int16_t m_currentCourseNo = 0;
    PlayerRecord m_player = emptyPlayer();
    CourseRecord m_course{};
    SettingsRecord m_settings{};
    ResultsSelection m_results;

    RecordFile m_competitionFile{PlayerRecord::Size};
    RecordFile m_coursesFile{CourseRecord::Size};
    RecordFile m_settingsFile{SettingsRecord::Size};
    long long m_position = 0;
    mutable Status m_readFailure;
};

}  // namespace teecard
