#include "core/models/scores_editor.hpp"

#include <algorithm>
#include <numeric>

#include "core/models/dialogs.hpp"
#include "core/results/history_report.hpp"
#include "core/scoring/history.hpp"

namespace teecard {

namespace {

std::string wholeText(long long n) { return std::to_string(n); }

std::string differText(float d) { return numtextSingle(toFloat32(finiteOr0(d))); }

// Drops history entry e: the later rounds move one place to the front and
// the last place is left empty.
void dropEntry(PlayerRecord& p, int e) {
    auto drop = [e](auto& a, auto empty) {
        std::move(a.begin() + e + 1, a.end(), a.begin() + e);
        a.back() = empty;
    };
    Text<8> blankDate;
    blankDate.fill(' ');
    drop(p.HistScores, std::int16_t{0});
    drop(p.HistDiffs, 0.0f);
    drop(p.HistDates, blankDate);
    drop(p.HistPutts, std::int16_t{0});
    drop(p.HistGreens, std::int16_t{0});
    drop(p.HistFairways, std::int16_t{0});
    drop(p.HistSandSaves, std::int16_t{0});
}

}  // namespace

std::string deleteRoundQuestion(const std::string& date, const std::string& score) {
    const std::string when = trimBlanks(date).empty() ? std::string() : " of " + trimBlanks(date);
    return "Delete the round" + when + " (score " + score + ")?";
}

ScoresEditor::ScoresEditor(Workspace& ws, Dialogs& dialogs) : m_ws(ws), m_dialogs(dialogs) {
    std::iota(m_entries.begin(), m_entries.end(), 0);
}

Failures ScoresEditor::open() {
    m_record = 0;
    m_row = 0;
    emptyRows();
    scoreBox.clear();
    puttsBox.clear();
    hcIndex.clear();
    courseHandicap.clear();
    players.clear();
    Result<std::vector<ListEntry>> list = m_ws.fillplayers();
    if (!list) return list.status();
    players = std::move(*list);
    std::stable_sort(players.begin(), players.end(),
                     [](const ListEntry& a, const ListEntry& b) { return a.text < b.text; });
    return {};
}

void ScoresEditor::emptyRows() {
    rows.fill(Row{});
    std::iota(m_entries.begin(), m_entries.end(), 0);
    m_sorted = false;
}

Failures ScoresEditor::choosePlayer(int record) {
    if (record <= 0) return {};
    m_record = record;
    if (Status read = m_ws.readplayer(record); !read) return read;
    showHistory(m_ws.currentPlayer());
    return {};
}

void ScoresEditor::showHistory(const PlayerRecord& p) {
    emptyRows();
    long long scores = 0, putts = 0;
    int rounds = 0, puttRounds = 0;
    for (int i = 0; i < kRows; ++i) {
        const std::size_t e = std::size_t(i);
        if (p.HistScores[e] <= 0) continue;
        rows[e] = {shownText(trimmed(p.HistDates[e])), differText(p.HistDiffs[e]), wholeText(p.HistScores[e]),
                   wholeText(p.HistPutts[e])};
        scores += p.HistScores[e];
        ++rounds;
        if (p.HistPutts[e] > 0) {
            putts += p.HistPutts[e];
            ++puttRounds;
        }
    }
    // An average with nothing to average leaves its panel as it was.
    if (rounds > 0) avgScore = wholeText(static_cast<long long>(roundHalfEven(double(scores) / rounds)));
    if (puttRounds > 0)
        avgPutts = wholeText(static_cast<long long>(roundHalfEven(double(putts) / puttRounds)));
    games = wholeText(p.Games);
    showHandicap(p);
}

void ScoresEditor::showHandicap(const PlayerRecord& p) {
    // As the roster's index box shows it.
    hcIndex = trimNumtext(numtextSingle(finiteOr0(p.HcIndex)));
    courseHandicap = wholeText(p.CourseHandicap);
}

void ScoresEditor::clickRow(int row) {
    if (row < 1 || row > kRows) return;
    m_row = row;
    scoreBox = rows[std::size_t(row - 1)].score;
    puttsBox = rows[std::size_t(row - 1)].putts;
}

Done<ScoresEditor::EditResult> ScoresEditor::edit() {
    if (m_record == 0 || m_row == 0) {
        m_dialogs.beep();
        return {m_record == 0 ? EditResult::NoPlayer : EditResult::NoRow};
    }
    // The chosen player again: another screen may have read another since.
    if (Status read = m_ws.readplayer(m_record); !read) return {EditResult::Failed, read};
    PlayerRecord& p = m_ws.currentPlayer();
    const int e = entryOf(m_row);
    const bool remove = scoreBox.empty() || scoreBox == " ";
    if (e == kNoEntry || (remove && p.HistScores[std::size_t(e)] == 0)) {
        m_dialogs.beep();
        return {EditResult::NoEntry};
    }
    if (remove) {
        const std::size_t i = std::size_t(e);
        if (!m_dialogs.askDefaultNo(
                deleteRoundQuestion(shownText(trimmed(p.HistDates[i])), wholeText(p.HistScores[i]))))
            return {EditResult::Kept};
        dropEntry(p, e);
        if (p.Games > 0) --p.Games;
    } else {
        const std::int16_t score = toInt16(val(scoreBox));
        p.HistScores[std::size_t(e)] = score;
        p.HistPutts[std::size_t(e)] = toInt16(val(puttsBox));
        // A typed score is taken as it is: no stroke control.
        p.HistDiffs[std::size_t(e)] = typedDifferential(score, m_ws.currentCourse());
    }
    // One write of the record with its new index, so a failure leaves it whole.
    if (Status written = recalcindex(m_ws); !written) {
        Failures failures(written);
        failures.add(choosePlayer(m_record));
        return {EditResult::Failed, failures};
    }
    showHistory(m_ws.currentPlayer());
    return {remove ? EditResult::Deleted : EditResult::Changed};
}

Failures ScoresEditor::sort() {
    if (m_record == 0) return {};
    if (Status read = m_ws.readplayer(m_record); !read) return read;
    const PlayerRecord& p = m_ws.currentPlayer();
    std::vector<int> shown;
    // A missed round (score 0) keeps the differential of a score of 0; it is
    // no round to rank, so it stays out of the sorted rows.
    for (int i = 0; i < kRows; ++i)
        if (finiteOr0(p.HistDiffs[std::size_t(i)]) != 0 && p.HistScores[std::size_t(i)] != 0)
            shown.push_back(i);
    std::stable_sort(shown.begin(), shown.end(), [&p](int a, int b) {
        return finiteOr0(p.HistDiffs[std::size_t(a)]) < finiteOr0(p.HistDiffs[std::size_t(b)]);
    });
    emptyRows();
    auto cell = [](std::int16_t v) { return v == 0 ? std::string() : wholeText(v); };
    for (std::size_t r = 0; r < shown.size(); ++r) {
        const std::size_t e = std::size_t(shown[r]);
        rows[r] = {shownText(trimmed(p.HistDates[e])), differText(p.HistDiffs[e]), cell(p.HistScores[e]),
                   cell(p.HistPutts[e])};
    }
    // The rows below show nothing, so they address nothing: not even a
    // round Sort leaves out for its differential of 0.
    std::fill(std::copy(shown.begin(), shown.end(), m_entries.begin()), m_entries.end(), kNoEntry);
    showHandicap(p);
    m_sorted = true;
    return {};
}

Done<ScoresEditor::PrintResult> ScoresEditor::print(const Date& date, PrintedReport& out) {
    if (m_ws.playercount() == 0) {
        m_dialogs.beep();
        return {PrintResult::Nothing};
    }
    if (m_record == 0 && !m_dialogs.ask(kPrintAllQuestion)) return {PrintResult::Declined};
    return {PrintResult::Printed, historyPrintout(m_ws, m_record, date, out)};
}

}  // namespace teecard
