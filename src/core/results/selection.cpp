/*
 * Maps the numbered values of the competition, sort and group rows to their shown texts and
 * command words, and keeps a ResultsSelection in step with the spin arrows. The model holds a
 * reference to the workspace's selection, so every change writes straight through to it. The three
 * spinval functions are the only writers; choose and the step functions go through them.
 */
#include "core/results/selection.hpp"

#include <iterator>

namespace teecard {

namespace {
// Entry n - 1 is the text of value n, so the order here fixes which name each stored number shows.
constexpr ChoiceText kCompetitionsNamed[] = {
    {"Standard", "standard"},  {"Callaway", "callaway"},  {"Skins", "skins"},      {"Quota Points", "quota"},
    {"Hidden Hole", "hidden"}, {"Best Ball", "bestball"}, {"Match Play", "match"},
};
constexpr ChoiceText kSortsNamed[] = {{"Gross", "gross"}, {"Net", "net"}};
constexpr ChoiceText kGroupsNamed[] = {
    {"Individual", "individual"},
    {"Group Totals", "totals"},
    {"Within Groups", "within"},
    {"Multiple Rounds", "season"},
};

// The rows step over these texts: one for each value.
static_assert(std::size(kCompetitionsNamed) == ResultsSelectionModel::kCompetitions);
static_assert(std::size(kSortsNamed) == ResultsSelectionModel::kSorts);
static_assert(std::size(kGroupsNamed) == ResultsSelectionModel::kGroups);

std::string textOf(std::span<const ChoiceText> texts, int n) {
    // Zero, negative and too-large values all give the empty string.
    if (n < 1 || n > static_cast<int>(texts.size())) return {};
    return texts[static_cast<std::size_t>(n - 1)].shown;
}
}  // namespace

std::span<const ChoiceText> competitionChoices() { return kCompetitionsNamed; }
std::span<const ChoiceText> sortChoices() { return kSortsNamed; }
std::span<const ChoiceText> groupChoices() { return kGroupsNamed; }

std::string competitionText(int n) { return textOf(kCompetitionsNamed, n); }
std::string sortText(int n) { return textOf(kSortsNamed, n); }
std::string groupText(int n) { return textOf(kGroupsNamed, n); }

// A step that leaves the range jumps to the far end instead of wrapping by the remainder. For
// example, with highest 7: value 7 plus 1 gives 1, value 1 minus 1 gives 7, value 6 plus 3 gives
// 1, and value 0 gives 1 whatever the delta.
int spinStep(int value, int delta, int highest) {
    if (value < 1 || value > highest) return 1;
    const int next = value + delta;
    if (next > highest) return 1;
    if (next < 1) return highest;
    return next;
}

void ResultsSelectionModel::reset() {
    // Resets the shared selection to its default-constructed values and the output target to
    // Display.
    m_selection = ResultsSelection{};
    m_target = OutputTarget::Display;
}

bool ResultsSelectionModel::spinval(int n) {
    if (n < 1 || n > kCompetitions) return false;
    m_selection.CompetitionType = static_cast<std::int16_t>(n);
    // Best Ball always reports group totals; the group row says so.
    if (Competition{m_selection.CompetitionType} == Competition::BestBall)
        spinval3(static_cast<int>(Grouping::GroupTotals));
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

void ResultsSelectionModel::choose(Competition competition, Sort sort, Grouping grouping) {
    // Setting the group first matters: if it came after the competition, it would overwrite the
    // Group Totals that Best Ball forces.
    spinval3(static_cast<int>(grouping));
    spinval2(static_cast<int>(sort));
    spinval(static_cast<int>(competition));
}

void ResultsSelectionModel::stepCompetition(int delta) {
    spinval(spinStep(m_selection.CompetitionType, delta, kCompetitions));
}

void ResultsSelectionModel::stepSort(int delta) { spinval2(spinStep(m_selection.SortMethod, delta, kSorts)); }

void ResultsSelectionModel::stepGroup(int delta) {
    spinval3(spinStep(m_selection.GroupMethod, delta, kGroups));
}

}  // namespace teecard
