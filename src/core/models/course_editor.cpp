/*
 * Edits the course settings of the course file: each box's text, the working numbers read from the
 * boxes as the focus leaves them, and the record written on Save. Typing goes through the
 * ...Changed methods, which set `changed` and ask the front end for the next focus through
 * takeFocus(); leaving a box goes through the ...Left methods, which turn the text into workPars,
 * workHcps, workRatings and workSlopes. save() builds a CourseRecord from those working values and
 * appends it under a new name or overwrites the loaded setting, while remove() calls
 * deleteCourseSetting, which renumbers the course references in every competition file as one file
 * change. `loaded`, `selected`, `changed` and `saved` carry the state between these calls.
 */
#include "core/models/course_editor.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "core/data/competition_name.hpp"
#include "core/data/conv.hpp"
#include "core/data/file_io.hpp"
#include "core/data/workspace.hpp"
#include "core/models/dialogs.hpp"
#include "core/models/keyfilter.hpp"

namespace teecard {

namespace {

// Written for a front or back slope left at 0.
constexpr std::int16_t kDefaultSlope = 113;
const char* const kAttention = "Attention";

// numtext gives a number with a leading blank; the boxes show it without.
std::string intText(long long n) { return trimBlanks(numtext(n)); }
std::int16_t wholeValue(const std::string& text) { return toInt16(val(text)); }

}  // namespace

Result<std::vector<ListEntry>> courseListEntries(const Workspace& ws) {
    // Sorted by the record's own Windows-1252 characters, then shown as UTF-8:
    // UTF-8 order differs from it for letters such as "Š" and "É".
    std::vector<ListEntry> entries;
    const long long count = ws.coursecount();
    for (long long n = 1; n <= count; ++n) {
        // A setting that fails without a read failure is left out of the list; a read failure ends
        // the listing.
        const Result<CourseRecord> c = ws.courseRecord(n);
        if (c.status().isReadFailure()) return c.status();
        if (c)
            entries.push_back({raw(c->CourseName) + std::string(20, ' ') + numtext(n), static_cast<int>(n)});
    }
    std::sort(entries.begin(), entries.end(),
              [](const ListEntry& a, const ListEntry& b) { return a.text < b.text; });
    // Converting to UTF-8 only after the sort keeps the order of the Windows-1252 bytes.
    for (ListEntry& e : entries) e.text = shownText(e.text);
    return entries;
}

std::string totalRatingText(double front, double back) {
    // A value that is not finite counts as 0; e.g. 35.4 and 36.1 give 71.5 and the text "71.5".
    double total = roundTenth(finiteOr0(front) + finiteOr0(back));
    if (total == 0) total = 0;  // no "-0.0"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", total);
    return buf;
}

long long totalSlope(long long front, long long back) {
    if (front == 0 || back == 0) return front + back;
    // The added 0.01 turns an exact half into a round-up: 120 and 125 give 122.5 + 0.01 = 122.51,
    // so 123; 120 and 120 give 120.01, so 120; 0 and 125 give 125 from the sum.
    return static_cast<long long>(roundHalfEven(static_cast<double>(front + back) / 2.0 + 0.01));
}

Status deleteCourseSetting(Workspace& ws, int deleted, const PlanHook& hook) {
    namespace fs = std::filesystem;
    if (deleted < 1 || deleted > ws.courseRecords())
        return Status::failure("No course setting " + std::to_string(deleted));
    // For deleted = 3: course 3 becomes 0, 5 becomes 4, and 2 stays 2.
    auto follow = [deleted](std::int16_t n) -> std::int16_t {
        if (n == deleted) return 0;
        return n > deleted ? static_cast<std::int16_t>(n - 1) : n;
    };

    FilePlan plan(ws.dataFolder());
    const std::string backup = ws.dataFile("courses.bak").filename().string();
    // The rebuild of the course file is only staged here; no file changes until replaceFiles
    // below.
    if (Status s = stageRebuildWithout(plan, ws.coursesPath(), backup, CourseRecord::Size, deleted); !s)
        return s;

    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(ws.dataFolder(), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (it->is_regular_file(typeEc) && isCompetitionFileName(it->path().filename().string()))
            files.push_back(it->path());
    }
    // A listing error stops before anything is replaced, so no competition file is left pointing
    // at the old numbers.
    if (ec) return Status::failure("Cannot list the data folder: " + ec.message());
    // Sorting the paths gives the files a fixed order in the plan.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        Result<std::string> read = fileio::readWholeFile(file);
        if (!read) return read.status();
        std::string& bytes = *read;
        // Whole records only; a torn tail stays as it is.
        const std::size_t count = bytes.size() / PlayerRecord::Size;
        bool changedAny = false;
        for (std::size_t n = 0; n < count; ++n) {
            auto* at = reinterpret_cast<std::uint8_t*>(bytes.data()) + n * PlayerRecord::Size;
            PlayerRecord p;
            decode(std::span<const std::uint8_t, PlayerRecord::Size>(at, PlayerRecord::Size), p);
            const std::int16_t next = follow(p.CourseNo);
            // Records that need no renumbering stay as they are, and a file with none of them is
            // not staged at all.
            if (next == p.CourseNo) continue;
            p.CourseNo = next;
            encode(p, std::span<std::uint8_t, PlayerRecord::Size>(at, PlayerRecord::Size));
            changedAny = true;
        }
        if (changedAny)
            if (Status s = plan.stage(file.filename().string(), bytes); !s) return s;
    }

    const long long before = ws.courseRecords();
    // All staged files are replaced together; the hook is passed on to replaceFiles.
    Status s = ws.replaceFiles(plan, hook);
    // The in-memory state follows only when the setting really left the file.
    if (ws.courseRecords() != before - 1) return s;
    if (ws.competitionOpen()) ws.currentPlayer().CourseNo = follow(ws.currentPlayer().CourseNo);
    if (ws.currentCourseNo() > 0) {
        const std::int16_t next = follow(ws.currentCourseNo());
        if (next != ws.currentCourseNo()) {
            ws.setCurrentCourseNo(next);
            // The current course was the deleted one: its number becomes 0 and the record in
            // memory is emptied.
            if (next == 0)
                ws.currentCourse() = CourseRecord{};
            else if (Status read = ws.readcourse(next); read.isReadFailure())
                return read;
        }
    }
    return s;
}

// --- the editor -------------------------------------------------------------

CourseEditor::CourseEditor(Workspace& ws, Dialogs& dialogs) : m_ws(ws), m_dialogs(dialogs) {}

int CourseEditor::takeFocus() {
    // A one-shot request: the first read returns the asked focus, later reads kNoFocus.
    int f = m_focus;
    m_focus = kNoFocus;
    return f;
}

int CourseEditor::entryIndex(int recordNumber) const {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].record == recordNumber) return static_cast<int>(i);
    return -1;
}

Failures CourseEditor::refill() {
    Result<std::vector<ListEntry>> listed = courseListEntries(m_ws);
    Failures failures;
    if (listed) {
        entries = std::move(*listed);
    } else {
        entries.clear();
        failures.add(listed.status());
    }
    // The count is refreshed even when the list failed, so the next new setting is appended at the
    // end of the file.
    m_ws.recountCourses();
    // After a refill no entry is chosen and nothing typed counts as changed.
    selected = -1;
    changed = false;
    return failures;
}

void CourseEditor::clearBoxes() {
    for (auto& t : pars) t.clear();
    totalPar.clear();
    for (auto& t : hcps) t.clear();
    for (auto& t : strip) t.clear();
}

void CourseEditor::clearWorking() {
    // Only the working numbers are cleared; the box texts are cleared by clearBoxes.
    workPars.fill(0);
    workHcps.fill(0);
    workRatings.fill(0);
    workSlopes.fill(0);
}

// The current course belongs to the open competition: the editor leaves it
// alone unless the setting written is the competition's own.
Status CourseEditor::readRecord(long long n, CourseRecord& out) {
    const Result<CourseRecord> c = m_ws.courseRecord(n);
    // Any failed status is passed back unchanged, and `out` is then left as it was.
    if (!c) return c.status();
    out = *c;
    return Status::success();
}

Status CourseEditor::writeRecord(long long n, const CourseRecord& record) {
    Status s = m_ws.writeCourseRecord(n, record);
    // Only a write to the current course number updates the course held in memory.
    if (s && n == m_ws.currentCourseNo()) m_ws.currentCourse() = record;
    return s;
}

CourseRecord CourseEditor::fromWorking() const {
    CourseRecord r{};
    // The name is left empty here; save() sets the new name or keeps the old one.
    setText(r.CourseName, "");
    long long sum = 0;
    for (std::int16_t p : workPars) sum += p;
    // e.g. eighteen pars of 4 give a total of 72.
    r.TotalPar = toInt16(static_cast<double>(sum));
    r.Pars = workPars;
    r.HcpHoles = workHcps;
    r.Ratings = workRatings;
    // An empty front or back slope is the standard slope; the total is
    // stored as it stands, so 0 stays 0.
    r.Slopes[0] = workSlopes[0] == 0 ? kDefaultSlope : workSlopes[0];
    r.Slopes[1] = workSlopes[1] == 0 ? kDefaultSlope : workSlopes[1];
    r.Slopes[2] = workSlopes[2];
    return r;
}

Failures CourseEditor::activate() {
    Failures failures = refill();
    clearBoxes();
    if (!entries.empty()) failures.add(pickEntry(0));
    // The busy indicator is turned off here, whatever the load found.
    m_dialogs.busy(false);
    // Loading the first setting fills boxes, which must not count as typing.
    changed = false;
    return failures;
}

Failures CourseEditor::pickEntry(int index) {
    if (index < 0 || index >= static_cast<int>(entries.size())) return {};
    selected = index;
    return pick(entries[static_cast<std::size_t>(index)].record);
}

Failures CourseEditor::pick(int recordNumber) {
    // A record number of 0 or less is ignored before anything is cleared, so the boxes keep their
    // text.
    if (recordNumber <= 0) return {};
    Failures failures;
    newName.clear();
    clearBoxes();
    clearWorking();
    // Everything is cleared first, so a failed read leaves empty boxes and no loaded setting.
    loaded = 0;
    CourseRecord r;
    if (Status read = readRecord(recordNumber, r); read.isReadFailure()) {
        failures.add(std::move(read));
    } else if (read) {
        workPars = r.Pars;
        workHcps = r.HcpHoles;
        // A rating that is not finite is loaded as 0.
        for (int k = 0; k < 3; ++k) workRatings[k] = static_cast<float>(finiteOr0(r.Ratings[k]));
        workSlopes = r.Slopes;
        loaded = recordNumber;
        for (int h = 0; h < kHoles; ++h) {
            // A zero value leaves its box empty instead of showing "0".
            if (workPars[h] > 0) pars[h] = intText(workPars[h]);
            if (workHcps[h] > 0) hcps[h] = intText(workHcps[h]);
        }
        // The total par shows only once a par box is left.
        for (int k = 0; k < 3; ++k) {
            if (workRatings[k] > 0) strip[2 * k] = trimNumtext(numtextSingle(workRatings[k]));
            if (workSlopes[k] > 0) strip[2 * k + 1] = intText(workSlopes[k]);
        }
    }
    // The focus goes to the first par box after every load.
    m_focus = kParBox;
    changed = false;
    return failures;
}

// A value from 2 to 19 is complete (a first digit 1 waits for a second one);
// the last box of a row takes any value above 1.
void CourseEditor::advance(int target, const std::string& text, bool last) {
    const double v = val(text);
    // e.g. "4" moves on, "1" waits for a second digit, "12" moves on, and "25" moves on only from
    // the last box of a row.
    if (v > 1 && (last || v < 20)) m_focus = target;
}

void CourseEditor::parChanged(int hole, const std::string& text) {
    if (hole < 0 || hole >= kHoles) return;
    pars[hole] = text;
    changed = true;
    // The last par box leads to the first handicap box.
    advance(hole < kHoles - 1 ? kParBox + hole + 1 : kHcpBox, text, hole == kHoles - 1);
}

void CourseEditor::parLeft(int) {
    long long sum = 0;
    for (int h = 0; h < kHoles; ++h) {
        // All 18 working pars are read again from the boxes, whichever box was left.
        workPars[h] = wholeValue(pars[h]);
        sum += workPars[h];
    }
    // A sum of 0 leaves the total box with whatever it held before.
    if (sum > 0) totalPar = intText(sum);
}

void CourseEditor::hcpChanged(int hole, const std::string& text) {
    if (hole < 0 || hole >= kHoles) return;
    hcps[hole] = text;
    changed = true;
    // The last handicap box leads to the front rating box.
    advance(hole < kHoles - 1 ? kHcpBox + hole + 1 : kStripBox + FrontRating, text, hole == kHoles - 1);
}

void CourseEditor::hcpLeft(int hole) {
    if (hole < 0 || hole >= kHoles) return;
    // Only the hole that was left is read; the other working handicaps keep their values.
    workHcps[hole] = wholeValue(hcps[hole]);
}

void CourseEditor::stripChanged(int box, const std::string& text) {
    if (box < 0 || box >= 6) return;
    strip[box] = text;
    changed = true;
}

void CourseEditor::stripLeft(int) {
    // The totals always follow front and back; a typed total is replaced.
    strip[TotalRating] = totalRatingText(val(strip[FrontRating]), val(strip[BackRating]));
    // e.g. front slope 120 and back slope 125 give the total box "123".
    strip[TotalSlope] = intText(totalSlope(wholeValue(strip[FrontSlope]), wholeValue(strip[BackSlope])));
    // The working totals are read from the total boxes just computed, so they always match front
    // and back.
    for (int k = 0; k < 3; ++k) {
        workRatings[k] = toFloat32(val(strip[2 * k]));
        workSlopes[k] = wholeValue(strip[2 * k + 1]);
    }
}

void CourseEditor::nameChanged(const std::string& text) { newName = text; }

Failures CourseEditor::nameLeft(bool forSave) {
    // Leaving the name box drops the list choice, so Delete has nothing chosen.
    selected = -1;
    if (forSave) return {};
    bool parsEntered = false;
    // Pars count as entered when any of the first ten working pars is above 0.
    for (int h = 0; h < 10; ++h) parsEntered = parsEntered || workPars[h] > 0;
    if (!parsEntered) {
        changed = false;
        return {};
    }
    if (m_dialogs.message("Adding New Setting. Clear Entries?", Dialogs::Icon::Question,
                          Dialogs::Buttons::YesNo, kAttention,
                          Dialogs::Default::Decline) == Dialogs::Answer::Yes) {
        clearBoxes();
        clearWorking();
        loaded = 0;
        // Saying No keeps the working values, which save() then writes under the new name once
        // Save has been pressed.
        changed = false;
    } else if (saved) {
        // After a failure the typing stays for another try.
        return save().failures;
    }
    return {};
}

Done<bool> CourseEditor::save() {
    // `saved` is set before writing and reset on each failure, so exit() asks again after a failed
    // save.
    saved = true;
    const std::string name = trimBlanks(utf8ToCp1252(newName));
    if (!name.empty()) {
        // A new setting is appended after the last record, e.g. as record 6 when 5 exist.
        const long long n = m_ws.coursecount() + 1;
        CourseRecord r = fromWorking();
        // setText limits the name to 25 characters.
        setText(r.CourseName, name);  // cut at 25 characters
        if (Status s = writeRecord(n, r); !s) {
            // Everything typed stays on the screen for another try.
            saved = false;
            return {false, s};
        }
        newName.clear();
        clearBoxes();
        Failures listed = refill();
        // The working values stay: they are the new setting's.
        loaded = static_cast<int>(n);
        return {true, std::move(listed)};
    }
    // With no new name and no loaded setting there is nothing to write, and that counts as
    // success.
    if (loaded <= 0) return {true};
    CourseRecord old;
    if (Status read = readRecord(loaded, old); !read) {
        if (!read.isReadFailure())
            read = Status::failure("Cannot read course setting " + std::to_string(loaded));
        saved = false;
        return {false, read};
    }
    CourseRecord r = fromWorking();
    // Overwriting keeps the setting's stored name; only the numbers change.
    r.CourseName = old.CourseName;
    if (Status s = writeRecord(loaded, r); !s) {
        saved = false;
        return {false, s};
    }
    // After an overwrite the screen and working values are emptied and no setting stays loaded.
    clearBoxes();
    newName.clear();
    clearWorking();
    loaded = 0;
    return {true};
}

Done<CourseEditor::DeleteResult> CourseEditor::remove(const PlanHook& hook) {
    // The record number comes from the chosen list entry; no entry, or one out of range, gives 0.
    const int n = selected >= 0 && selected < static_cast<int>(entries.size())
                      ? entries[static_cast<std::size_t>(selected)].record
                      : 0;
    if (n <= 0) {
        m_dialogs.message("Select a Course", Dialogs::Icon::Warning, Dialogs::Buttons::Ok, kAttention);
        return {DeleteResult::NoSelection};
    }
    // The question defaults to Cancel, so only an explicit OK deletes.
    if (m_dialogs.message("Delete Selected Course?", Dialogs::Icon::Critical, Dialogs::Buttons::OkCancel,
                          kAttention, Dialogs::Default::Decline) != Dialogs::Answer::Ok)
        return {DeleteResult::Cancelled};
    clearBoxes();
    clearWorking();
    // The working values are cleared before deleting, so a setting whose number may change is no
    // longer loaded.
    loaded = 0;
    const long long before = m_ws.courseRecords();
    Status s = deleteCourseSetting(m_ws, n, hook);
    // "Deleted" is what the file says, and only when nothing failed.
    const bool gone = m_ws.courseRecords() == before - 1;
    // The list is refilled whatever happened, and its failures come before the delete's own
    // status.
    Done<DeleteResult> done{gone && s ? DeleteResult::Deleted : DeleteResult::Failed, refill()};
    done.failures.add(std::move(s));
    return done;
}

Failures CourseEditor::exit() {
    Failures failures;
    // The question comes only after typing since the screen opened and no Save pressed.
    if (!saved && changed &&
        m_dialogs.message("Save Entries?", Dialogs::Icon::Question, Dialogs::Buttons::YesNo, "") ==
            Dialogs::Answer::Yes)
        failures = save().failures;  // said, but the window closes as asked
    // The working values are released even when saving failed.
    closed();
    return failures;
}

void CourseEditor::closed() {
    // The box texts stay; only the working values and the flags reset for the next opening.
    clearWorking();
    loaded = 0;
    saved = false;
    changed = false;
}

}  // namespace teecard
