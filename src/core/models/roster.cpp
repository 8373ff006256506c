#include "core/models/roster.hpp"

#include <algorithm>

#include "core/data/conv.hpp"
#include "core/data/workspace.hpp"
#include "core/models/dialogs.hpp"
#include "core/models/keyfilter.hpp"
#include "core/scoring/handicap.hpp"

namespace teecard {

namespace {

// The list shows a player as his stored name, trimmed.
std::string listName(const PlayerRecord& p) { return shownText(trimmed(p.Name)); }

}  // namespace

bool indexInRange(double index) { return index >= kLowestIndex && index <= kHighestIndex; }

std::string typedName(std::string_view utf8) { return typedThroughFilter(utf8, KeyFilterMode::Capitals); }

Roster::Roster(Workspace& ws, Dialogs& dialogs) : m_ws(ws), m_dialogs(dialogs) {}

int Roster::takeFocus() {
    int f = m_focus;
    m_focus = kNoFocus;
    return f;
}

void Roster::open() {
    m_dialogs.busy(false);
    fillList();
    name.clear();
    index.clear();
    group = 1;
    inPlay = true;
    m_selected = 0;
    m_pickedEntry.clear();
    m_editMode = false;
    m_changed = false;
    m_added = false;
    m_saved = false;
}

void Roster::fillList() {
    list.clear();
    const std::int16_t count = m_ws.playercount();
    for (long long n = 1; n <= count; ++n)
        if (const auto p = m_ws.playerRecord(n)) list.push_back(listName(*p));
    std::sort(list.begin(), list.end());
}

void Roster::putInList(const std::string& entry) {
    list.push_back(entry);
    std::sort(list.begin(), list.end());
}

void Roster::setName(const std::string& text) {
    if (text == name) return;
    name = text;
    m_changed = true;
}

void Roster::setIndex(const std::string& text) {
    if (text == index) return;
    index = text;
    m_changed = true;
}

void Roster::setGroup(int g) {
    if (g == group) return;
    group = g;
    m_changed = true;
}

void Roster::setInPlay(bool yes) {
    if (yes == inPlay) return;
    inPlay = yes;
    m_changed = true;
}

void Roster::emptyBoxes() {
    setName("");
    setIndex("");
}

Failures Roster::pick(const std::string& entry) {
    Failures failures;
    const std::string wanted = trimBlanks(entry);
    const std::int16_t count = m_ws.playercount();
    int found = 0;
    for (long long n = 1; n <= count && found == 0; ++n)
        if (const auto p = m_ws.playerRecord(n); p && listName(*p) == wanted) found = static_cast<int>(n);
    if (found > 0) {
        failures = pickRecord(found);
        m_pickedEntry = entry;
    } else {
        m_selected = 0;
        m_pickedEntry.clear();
    }
    // Edit mode follows the click even when no record matched.
    m_editMode = true;
    return failures;
}

Failures Roster::pickRecord(int n) {
    m_editMode = true;
    if (n < 1) return {};
    if (Status read = m_ws.readplayer(n); !read) {
        if (read.isReadFailure()) return read;
        return {};
    }
    const PlayerRecord& p = m_ws.currentPlayer();
    setName(listName(p));
    setIndex(trimNumtext(numtextSingle(p.HcIndex)));
    // A group outside 1 to 4 shows no entry; "&Edit" then keeps it.
    setGroup(p.Group >= 1 && p.Group <= kRosterGroups ? p.Group : 0);
    setInPlay(p.InPlay == 'Y');
    m_selected = n;
    m_pickedEntry = listName(p);
    return {};
}

bool Roster::indexAccepted() {
    if (indexInRange(val(index))) return true;
    // Saturating the course handicap would store nonsense: the boxes stay
    // as typed so that the index can be put right.
    m_dialogs.message(kIndexRangeMessage, Dialogs::Icon::Warning, Dialogs::Buttons::Ok, "Attention");
    m_focus = kIndexBox;
    return false;
}

// Name, index, course handicap, group and in-play flag from the boxes into
// the current player record.
void Roster::fillRecord() {
    PlayerRecord& p = m_ws.currentPlayer();
    setText(p.Name, trimBlanks(utf8ToCp1252(name)));
    p.HcIndex = toFloat32(val(index));
    p.CourseHandicap = courseHandicap(p.HcIndex, m_ws.currentCourse(), HandicapFrom::Roster);
    if (group >= 1 && group <= kRosterGroups) p.Group = static_cast<std::int16_t>(group);
    p.InPlay = inPlay ? 'Y' : 'N';
}

Done<Roster::AddResult> Roster::add() {
    if (!namePresent(name)) {
        m_focus = kNameBox;
        return {AddResult::NoName};
    }
    AddResult result = AddResult::NotStored;
    // "1" passes the presence test but has never made a player.
    if (name != "1") {
        if (!indexAccepted()) return {AddResult::BadIndex};
        const long long n = m_ws.playercount() + 1;
        m_ws.clrplayer();
        m_selected = 0;
        fillRecord();
        // Every record carries the file's course (record 1 supplies it when
        // the file is opened again, and a delete may make any record first).
        m_ws.currentPlayer().CourseNo = m_ws.currentCourseNo();
        if (m_ws.currentPlayer().HcIndex != 0)
            getesc(m_ws.currentPlayer(), m_ws.currentPlayer().CourseHandicap, m_ws.currentCourse());
        if (n <= kMaxPlayers) {
            if (Status s = m_ws.writeplayer(n); !s) {
                // The boxes keep what was typed, so nothing has to be typed again.
                m_focus = kNameBox;
                return {AddResult::Failed, s};
            }
            putInList(listName(m_ws.currentPlayer()));
            result = AddResult::Added;
        } else {
            m_dialogs.message("Maximum Players Reached", Dialogs::Icon::Warning, Dialogs::Buttons::Ok,
                              "Attention");
            result = AddResult::Full;
        }
    }
    emptyBoxes();
    m_added = true;
    m_focus = kNameBox;
    return {result};
}

Done<Roster::EditResult> Roster::edit() {
    if (m_selected == 0) {
        m_dialogs.warn("Select a Player");
        m_focus = kNameBox;
        return {EditResult::NoPlayer};
    }
    if (!namePresent(name)) return {EditResult::NoName};
    if (Status read = m_ws.readplayer(m_selected); !read) {
        m_focus = kNameBox;
        if (!read.isReadFailure()) return {EditResult::NoPlayer};
        return {EditResult::Failed, read};
    }
    if (!indexAccepted()) return {EditResult::BadIndex};
    const std::int16_t before = m_ws.currentPlayer().CourseHandicap;
    fillRecord();
    // Net scores and the ESC limit depend on the course handicap alone.
    if (m_ws.currentPlayer().CourseHandicap != before) {
        rerankRecord(m_ws.currentPlayer(), m_ws.currentCourse());
        getesc(m_ws.currentPlayer(), m_ws.currentPlayer().CourseHandicap, m_ws.currentCourse());
    }
    if (Status s = m_ws.writeplayer(m_selected); !s) return {EditResult::Failed, s};
    auto it = std::find(list.begin(), list.end(), m_pickedEntry);
    if (it != list.end()) list.erase(it);
    putInList(listName(m_ws.currentPlayer()));
    emptyBoxes();
    // The boxes are empty now: a later Edit must not overwrite this player
    // with whatever is typed next.
    m_selected = 0;
    m_pickedEntry.clear();
    m_saved = true;
    return {EditResult::Saved};
}

Done<Roster::DeleteResult> Roster::remove() {
    m_editMode = false;
    if (m_selected == 0) {
        m_dialogs.warn("Select a Player");
        return {DeleteResult::NoPlayer};
    }
    Done<DeleteResult> done{DeleteResult::Cancelled};
    if (m_dialogs.message("Player and Games Will Be Purged!", Dialogs::Icon::Critical,
                          Dialogs::Buttons::OkCancel, "Warning!",
                          Dialogs::Default::Decline) == Dialogs::Answer::Ok) {
        const long long before = m_ws.playerRecords();
        Status s = m_ws.deleteplayer(m_selected);
        done.result = s && m_ws.playerRecords() == before - 1 ? DeleteResult::Deleted : DeleteResult::Failed;
        done.failures.add(std::move(s));
    }
    fillList();
    emptyBoxes();
    m_selected = 0;
    m_pickedEntry.clear();
    return done;
}

Failures Roster::gtout() {
    if (m_added || m_saved || !m_changed || !namePresent(name)) return {};
    if (m_dialogs.message("Save Entries?", Dialogs::Icon::Question, Dialogs::Buttons::YesNo, "") !=
        Dialogs::Answer::Yes)
        return {};
    return m_editMode ? edit().failures : add().failures;
}

}  // namespace teecard
