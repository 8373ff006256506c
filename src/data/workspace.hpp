#pragma once
// The state every screen and command shares: the data folder, the open
// record files, the one in-memory copy of the current player, course and
// settings records, the counts and the results selections.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/record_file.hpp"
#include "data/records.hpp"
#include "data/file_plan.hpp"
#include "data/safe_file.hpp"
#include "data/status.hpp"

namespace teecard {

inline constexpr const char* kSettingsFileName = "Settings.fpl";
inline constexpr const char* kCoursesFileName = "Courses.fpl";
inline constexpr int kMaxPlayers = 12;

class Workspace {
public:
    Workspace();
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    // --- shared state -----------------------------------------------------
    std::filesystem::path DataFolder;     // the folder every data file lives in
    std::string CompetitionFileName;      // without folder; empty until chosen
    bool competitionLoaded = false;       // set once a competition is confirmed
    std::int16_t playerCountValue = 0;    // last playercount()
    std::int16_t courseCountValue = 0;    // coursecount() at start-up / by the editor
    std::int16_t currentCourseNo = 0;     // 0 = none
    PlayerRecord player = emptyPlayer();  // the current player record
    CourseRecord course{};                // the current course record
    SettingsRecord settings{};            // the settings record
    std::int16_t CompetitionType = 1;     // 1 Standard ... 7 Match Play
    std::int16_t SortMethod = 1;          // 1 gross, 2 net
    std::int16_t GroupMethod = 1;         // 1 Individual ... 4 Multiple Rounds

    // --- start-up and reopen ----------------------------------------------
    // The start-up file step: opens (creating when missing) the settings and
    // course files in `folder`, reads the settings, normalises ShowTips and
    // counts the courses. Before it reads anything it finishes a change of
    // several files that was interrupted (or clears away what one left
    // aside). A failure is reported but leaves the workspace usable with
    // what could be opened.
    Status openfiles(const std::filesystem::path& folder);
    // Opens (creating when missing) a competition file of the data folder and
    // makes it the current one; does not set the loaded marker.
    Status opencompetition(const std::string& fileName);
    // Closes and reopens every data file after a saved score, then reads the
    // settings and the current course again.
    Status reopenfiles();
    // Closes every open file.
    void closefiles();
    // Closes the competition file alone; the name stays as it is.
    void closecompetition();

    // --- competition file -------------------------------------------------
    std::int16_t playercount();
    bool readplayer(long long n);
    Status writeplayer(long long n);
    Status writeback();
    Status writenext();
    void clrplayer();
    long long currentPosition() const { return m_position; }
    bool competitionOpen() const { return m_competition.isOpen(); }
    std::filesystem::path competitionPath() const { return m_competition.path(); }

    // --- course and settings files ----------------------------------------
    std::int16_t coursecount();
    bool readcourse(long long n);
    Status writecourse(long long n);
    bool readsettings();
    Status writesettings();
    bool coursesOpen() const { return m_courses.isOpen(); }
    bool settingsOpen() const { return m_settings.isOpen(); }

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
    long long playerRecords() const { return m_competition.count(); }
    long long courseRecords() const { return m_courses.count(); }
    std::filesystem::path coursesPath() const { return m_courses.path(); }

    // The player list entries, in record order (UTF-8): the trimmed name,
    // 51 blanks and the record number with its leading blank. Reads every
    // record through the current player record, so afterwards it holds the
    // last record and the current position is the count.
    std::vector<std::string> fillplayers();

    // Path of a data file, matched without regard to case.
    std::filesystem::path dataFile(const std::string& name) const;

private:
    Status applyShowTipsRule();

    RecordFile m_competition{PlayerRecord::Size};
    RecordFile m_courses{CourseRecord::Size};
    RecordFile m_settings{SettingsRecord::Size};
    long long m_position = 0;
};

// The record number carried at the end of a list entry: the value of its last
// five characters.
int entryRecordNumber(const std::string& entry);

}  // namespace teecard
