#include "core/results/selection.hpp"

#include <array>

namespace teecard {

namespace {
const std::array<const char*, 7> kCompetitions{"Standard",    "Callaway",  "Skins",     "Quota Points",
                                               "Hidden Hole", "Best Ball", "Match Play"};
const std::array<const char*, 2> kSorts{"Gross", "Net"};
const std::array<const char*, 4> kGroups{"Individual", "Group Totals", "Within Groups", "Multiple Rounds"};

template <std::size_t N> std::string textOf(const std::array<const char*, N>& texts, int n) {
    if (n < 1 || n > static_cast<int>(N)) return {};
    return texts[static_cast<std::size_t>(n - 1)];
}

constexpr int kBestBall = 6;
constexpr int kGroupTotals = 2;
}  // namespace

std::string competitionText(int n) { return textOf(kCompetitions, n); }
std::string sortText(int n) { return textOf(kSorts, n); }
std::string groupText(int n) { return textOf(kGroups, n); }

int spinStep(int value, int delta, int highest) {
    if (value < 1 || value > highest) return 1;
    const int next = value + delta;
    if (next > highest) return 1;
    if (next < 1) return highest;
    return next;
}

std::string notAvailableText(ReportKind kind) {
    const char* name = nullptr;
    switch (kind) {
        case ReportKind::Skins:
            name = "Skins";
            break;
        case ReportKind::QuotaIndividual:
        case ReportKind::QuotaGroups:
            name = "Quota Points";
            break;
        case ReportKind::MatchPlay:
            name = "Match Play";
            break;
        case ReportKind::MultipleRounds:
            name = "Multiple Rounds";
            break;
        default:
            break;
    }
    if (!name || reportAvailable(kind)) return {};
    return std::string(name) + " results are not available in this version.";
}

void ResultsSelectionModel::reset() {
    m_selection = ResultsSelection{};
    m_target = OutputTarget::Display;
}

bool ResultsSelectionModel::spinval(int n) {
    if (n < 1 || n > kCompetitions) return false;
    m_selection.CompetitionType = static_cast<std::int16_t>(n);
    // Best Ball always reports group totals; the group row says so.
    if (n == kBestBall) spinval3(kGroupTotals);
    return true;
}

bool ResultsSelectionModel::spinval2(int n) {
    if (n < 1 || n > kSorts) return false;
    m_selection.SortMethod = static_cast<std::int16_t>(n);
    return true;
}

bool ResultsSelectionModel::spinval3(int n) {
    if (n < 1 || n > kGroups) return false;
    m_selection.GroupMethod = static_cast<std::int16_t>(n);
    return true;
}

void ResultsSelectionModel::stepCompetition(int delta) {
    spinval(spinStep(m_selection.CompetitionType, delta, kCompetitions));
}

void ResultsSelectionModel::stepSort(int delta) { spinval2(spinStep(m_selection.SortMethod, delta, kSorts)); }

void ResultsSelectionModel::stepGroup(int delta) {
    spinval3(spinStep(m_selection.GroupMethod, delta, kGroups));
}

}  // namespace teecard
