#include "core/models/score_entry.hpp"

#include "core/data/conv.hpp"
#include "core/data/workspace.hpp"
#include "core/models/dialogs.hpp"
#include "core/results/report_title.hpp"

namespace teecard {

namespace {
constexpr int kMaxTotal = 200;

std::string intText(long long n) { return trimBlanks(numtext(n)); }

// Whole strokes of a stored total, halves to even.
long long wholeStrokes(double x) { return static_cast<long long>(roundHalfEven(finiteOr0(x))); }

int boxValue(const std::string& text) { return toInt16(val(text)); }
}  // namespace

std::string firstUpperRestLower(const std::string& utf8) {
    std::string bytes = lowerCp1252(utf8ToCp1252(utf8));
    if (!bytes.empty()) bytes[0] = upperCp1252(bytes.substr(0, 1))[0];
    return cp1252ToUtf8(bytes);
}

ScoreEntry::ScoreEntry(Workspace& ws, Dialogs& dialogs) : m_ws(ws), m_dialogs(dialogs) {}

int ScoreEntry::takeFocus() {
    int f = m_focus;
    m_focus = kNoFocus;
    return f;
}

bool ScoreEntry::playerShown() const { return namePresent(trimBlanks(playerName)); }

Done<std::vector<ListEntry>> ScoreEntry::activate() {
    Done<std::vector<ListEntry>> done;
    fileName = firstUpperRestLower(m_ws.competitionFileName());
    banner = shownText(reptitle(m_ws.settings()));
    scoresEditorAllowed = m_ws.settings().CalcHandicaps == 'Y';
    if (m_ws.currentCourseNo() > 0)
        if (Status read = m_ws.readcourse(m_ws.currentCourseNo()); read.isReadFailure())
            done.failures.add(std::move(read));
    statsVisible = statisticsAllowed(m_ws.settings());
    courseName = firstUpperRestLower(shownText(trimmed(m_ws.currentCourse().CourseName)));
    firstSteps = firstStepsHint();
    clrscore();
    clrfrm();
    m_focus = kPlayerList;
    m_dialogs.busy(true);
    Result<std::vector<ListEntry>> filled = std::vector<ListEntry>{};
    if (m_ws.playercount() > 0) filled = m_ws.fillplayers();
    m_dialogs.busy(false);
    if (filled)
        done.result = std::move(*filled);
    else
        done.failures.add(filled.status());
    unsaved = false;
    return done;
}

std::string ScoreEntry::firstStepsHint() const {
    if (m_ws.competitionLoaded()) return {};
    // A new organiser faces an empty list: say where to begin, in menu order.
    if (m_ws.coursecount() <= 0)
        return "No course setting yet:\nSetup > Course Settings\n\n"
               "Then choose or make a competition file:\nCompetition > Select File";
    return "Choose or make a competition file:\nCompetition > Select File";
}

Failures ScoreEntry::selectPlayer(int recordNumber) {
    Failures failures;
    if (unsaved && m_dialogs.ask("Save Before Clearing?)")) {
        Done<SaveResult> saved = save();
        failures.add(std::move(saved.failures));
        // A refused save keeps the card: the user meant to keep it.
        if (saved.result != SaveResult::Saved && saved.result != SaveResult::SavedNotReopened) {
            if (saved.result == SaveResult::Nothing) m_dialogs.beep();
            return failures;
        }
    }
    clrfrm();
    m_ws.clrplayer();
    Status read = recordNumber > 0 ? m_ws.readplayer(recordNumber) : Status::missing("No player");
    if (read.isReadFailure()) failures.add(read);
    if (read) {
        playerName = rtrimBlanks(shownText(raw(m_ws.currentPlayer().Name)));
        group = intText(m_ws.currentPlayer().Group);
        courseHandicap = intText(m_ws.currentPlayer().CourseHandicap);
    }
    loading = true;
    gettnt();
    return failures;
}

void ScoreEntry::showLabels() {
    const CourseRecord& c = m_ws.currentCourse();
    long long parSum = 0;
    for (int h = 0; h < kHoles; ++h) {
        int v = showHcp ? c.HcpHoles[h] : c.Pars[h];
        if (v > 0) {
            labels[h] = intText(v);
            parSum += v;
        }
    }
    if (showHcp)
        labels[kHoles].clear();
    else if (parSum > 0)
        labels[kHoles] = intText(parSum);
}

void ScoreEntry::gettnt() {
    showLabels();
    const PlayerRecord& p = m_ws.currentPlayer();
    for (int h = 0; h < kHoles; ++h) {
        if (p.HoleScores[h] > 0) holes[h] = intText(p.HoleScores[h]);
        if (p.NetHoles[h] > 0) net[h] = p.NetHoles[h];
    }
    if (finiteOr0(p.Gross) > 0) total = intText(wholeStrokes(p.Gross));
    if (finiteOr0(p.Net) > 0) netDisplay = intText(wholeStrokes(p.Net));
    const std::int16_t st[4] = {p.Fairways, p.SandSaves, p.Greens, p.Putts};
    for (int k = 0; k < 4; ++k)
        if (st[k] > 0) stats[k] = intText(st[k]);
    loading = false;
    unsaved = false;
    m_focus = 0;
}

void ScoreEntry::holeChanged(int i, const std::string& text) {
    if (i < 0 || i >= kHoles) return;
    holes[i] = text;
    if (!playerShown() && (i == 0 || (i == 9 && boxValue(holes[0]) == 0))) {
        m_dialogs.warn("Select a Player");
        return;
    }
    if (loading) {
        unsaved = false;
        return;
    }
    unsaved = true;
    double v = val(text);
    if (v > 1 && v < 20 && i < kHoles - 1) {
        m_focus = i + 1;
    } else if (i == kHoles - 1 && v > 1) {
        m_focus = kSaveButton;
        m_dialogs.beep();
    }
}

void ScoreEntry::runningTotals() {
    double gross = 0;
    for (const auto& h : holes) gross = roundHalfEven(gross + val(h));
    long long netSum = 0;
    for (auto n : net) netSum += n;
    if (gross > 0) total = intText(static_cast<long long>(gross));
    if (netSum > 0) netDisplay = intText(netSum);
}

void ScoreEntry::holeLeft(int i) {
    if (i < 0 || i >= kHoles) return;
    int score = boxValue(holes[i]);
    if (!ranker(m_ws.currentCourse(), m_ws.currentPlayer().CourseHandicap, i, score, net))
        m_dialogs.warn("Enter Course Hole Pars/Ratings First!");
    runningTotals();
}

void ScoreEntry::totalChanged(const std::string& text) {
    total = text;
    unsaved = true;
}

void ScoreEntry::totalLeft() {
    // The cap comes first, so a total-only entry's net follows the stored
    // gross (a typed 250 saves 200 and its net).
    double t = val(total);
    if (t > kMaxTotal)
        total = intText(kMaxTotal);
    else if (t < 0)
        total = intText(0);
    t = val(total);
    if (boxValue(holes[0]) == 0 && boxValue(holes[9]) == 0 && t > 0) {
        netDisplay = trimBlanks(numtext(t - val(courseHandicap)));
        m_focus = kSaveButton;
    }
}

void ScoreEntry::statChanged(int k, const std::string& text) {
    if (k >= 0 && k < 4) stats[k] = text;
}

Done<ScoreEntry::SaveResult> ScoreEntry::save() {
    m_refusedHole = -1;
    if (trimBlanks(total).empty()) return {SaveResult::Nothing};
    // Without a shown player the current record is whatever was read last;
    // saving into it would give another player this round.
    if (!playerShown()) {
        m_dialogs.beep();
        return {SaveResult::NoPlayer};
    }
    PlayerRecord p = m_ws.currentPlayer();
    p.Net = val(netDisplay);
    p.Gross = val(total);
    std::int16_t* st[4] = {&p.Fairways, &p.SandSaves, &p.Greens, &p.Putts};
    for (int k = 0; k < 4; ++k) *st[k] = toInt16(val(stats[k]));
    for (int i = 0; i < kHoles; ++i) {
        p.HoleScores[i] = toInt16(val(holes[i]));
        bool frontStarted = p.HoleScores[0] != 0 && i < 9;
        bool backStarted = p.HoleScores[9] != 0 && i >= 9;
        if ((frontStarted || backStarted) && p.HoleScores[i] == 0) {
            m_dialogs.beep();
            m_focus = i;
            m_refusedHole = i;
            return {SaveResult::Incomplete};
        }
        p.NetHoles[i] = net[i];
    }
    const PlayerRecord before = m_ws.currentPlayer();
    m_ws.currentPlayer() = p;
    // The tie-break fraction goes in before the one write, so the record on
    // the disk is either the old one or the whole new one.
    retroRecord(m_ws.currentPlayer());
    Status written = m_ws.writeback();
    if (!written) {
        // Nothing is lost: the card stays on the screen and the record in
        // memory is the one on the disk again.
        m_ws.currentPlayer() = before;
        return {SaveResult::Failed, written};
    }
    Status reopened = m_ws.reopenfiles();
    clrfrm();
    unsaved = false;
    clrscore();
    m_focus = kPlayerList;  // ready to pick the next card's player
    if (!reopened) return {SaveResult::SavedNotReopened, reopened};
    return {SaveResult::Saved};
}

Done<ScoreEntry::ClearResult> ScoreEntry::clear() {
    // Only the shown player's round can be cleared; otherwise the record at
    // hand is the last one read, which is nobody the user chose.
    if (!playerShown()) {
        m_dialogs.beep();
        return {ClearResult::NoPlayer};
    }
    if (!m_dialogs.askDefaultNo("Clear Score?")) return {ClearResult::Declined};
    const PlayerRecord before = m_ws.currentPlayer();
    const bool wasUnsaved = unsaved;
    clrscore();
    if (Status s = m_ws.writeback(); !s) {
        // The round is still on the disk, so it stays on the screen too.
        m_ws.currentPlayer() = before;
        unsaved = wasUnsaved;
        return {ClearResult::Failed, s};
    }
    for (auto& h : holes) h.clear();
    net.fill(0);
    total.clear();
    netDisplay.clear();
    unsaved = false;
    if (Status read = m_ws.readplayer(m_ws.currentPosition()); read.isReadFailure())
        return {ClearResult::Failed, read};
    return {ClearResult::Cleared};
}

Done<bool> ScoreEntry::leaveForScreen() {
    if (!unsaved) return {true};
    if (!m_dialogs.ask("Save Before Clearing?)")) {
        clrscore();
        clrfrm();
        return {true};
    }
    Done<SaveResult> saved = save();
    const SaveResult r = saved.result;
    // Save says nothing about an empty total; here a screen the user asked
    // for stays shut, so give the refusal a sound.
    if (r == SaveResult::Nothing) m_dialogs.beep();
    return {r == SaveResult::Saved, std::move(saved.failures)};
}

void ScoreEntry::toggle() {
    showHcp = !showHcp;
    showLabels();
}

void ScoreEntry::clrfrm() {
    for (auto& h : holes) h.clear();
    net.fill(0);
    total.clear();
    for (auto& s : stats) s.clear();
    playerName.clear();
    group.clear();
    courseHandicap.clear();
    netDisplay.clear();
    unsaved = false;
}

void ScoreEntry::clrscore() {
    PlayerRecord& p = m_ws.currentPlayer();
    p.HoleScores.fill(0);
    p.NetHoles.fill(0);
    p.Gross = 0;
    p.Net = 0;
    p.Putts = 0;
    p.SandSaves = 0;
    p.Fairways = 0;
    p.Greens = 0;
    unsaved = false;
}

}  // namespace teecard
