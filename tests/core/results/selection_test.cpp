/*
 * Tests how ResultsSelectionModel drives the three rows of the results screen: competition, sort
 * and grouping. The model writes its choices back into the ResultsSelection it was built on, so
 * each test checks both the shown text and the raw fields. Stepping wraps within a row, and the
 * spinval functions refuse values outside a row. Choosing Best Ball forces the group row to Group
 * Totals, and reset restores the defaults and the display target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/results/selection.hpp"

using namespace teecard;

namespace {
// Bundles the three shown texts so that one EXPECT_EQ compares them together; the defaulted ==
// compares them member by member.
struct Shown {
    std::string competition, sort, group;
    bool operator==(const Shown&) const = default;
};
Shown shown(const ResultsSelectionModel& m) { return {m.competitionShown(), m.sortShown(), m.groupShown()}; }
}  // namespace

// The values start away from the defaults and the target is set to Printer, so the test can show
// that reset puts every field back to 1 and the target back to Display.
TEST(ResultsSelection, OpeningStartsFromTheDefaultsWhateverWasChosen) {
    ResultsSelection values{5, 2, 3};
    ResultsSelectionModel m(values);
    m.setTarget(OutputTarget::Printer);
    m.reset();
    EXPECT_EQ(shown(m), (Shown{"Standard", "Gross", "Individual"}));
    EXPECT_EQ(values.CompetitionType, 1);
    EXPECT_EQ(values.SortMethod, 1);
    EXPECT_EQ(values.GroupMethod, 1);
    EXPECT_EQ(m.target(), OutputTarget::Display);
}

TEST(ResultsSelection, ArrowsWrapAroundBothWays) {
    ResultsSelection values;
    ResultsSelectionModel m(values);
    // Down from Standard is Match Play, up from Match Play is Standard.
    m.stepCompetition(-1);
    EXPECT_EQ(m.competitionShown(), "Match Play");
    m.stepCompetition(+1);
    EXPECT_EQ(m.competitionShown(), "Standard");

    // Seven steps up from Standard go once round all seven competitions and end on Standard again;
    // on the way they pass Best Ball, which changes the group row.
    std::vector<std::string> up;
    for (int k = 0; k < 7; ++k) {
        m.stepCompetition(+1);
        up.push_back(m.competitionShown());
    }
    EXPECT_EQ(up, (std::vector<std::string>{"Callaway", "Skins", "Quota Points", "Hidden Hole", "Best Ball",
                                            "Match Play", "Standard"}));

    // The sort row has two values, so each step in either direction flips between Gross and Net.
    std::vector<std::string> sorts;
    for (int k = 0; k < 3; ++k) {
        m.stepSort(+1);
        sorts.push_back(m.sortShown());
    }
    m.stepSort(-1);
    sorts.push_back(m.sortShown());
    EXPECT_EQ(sorts, (std::vector<std::string>{"Net", "Gross", "Net", "Gross"}));

    ASSERT_TRUE(m.spinval3(1));  // Best Ball on the way round made it Group Totals
    // From Individual (1), four steps up give 2, 3, 4 and then wrap to 1; one step down from 1
    // wraps to 4.
    std::vector<int> groups;
    for (int k = 0; k < 4; ++k) {
        m.stepGroup(+1);
        groups.push_back(values.GroupMethod);
    }
    m.stepGroup(-1);
    groups.push_back(values.GroupMethod);
    EXPECT_EQ(groups, (std::vector<int>{2, 3, 4, 1, 4}));
    EXPECT_EQ(m.groupShown(), "Multiple Rounds");
}

// Starting from Hidden Hole (5) with Within Groups (3), one step up reaches Best Ball and the
// stored group value becomes 2.
TEST(ResultsSelection, BestBallMakesTheGroupRowGroupTotals) {
    ResultsSelection values{5, 1, 3};
    ResultsSelectionModel m(values);
    m.stepCompetition(+1);
    EXPECT_EQ(shown(m), (Shown{"Best Ball", "Gross", "Group Totals"}));
    EXPECT_EQ(values.GroupMethod, 2);
    // The row and the value still agree once another competition is chosen.
    m.stepCompetition(+1);
    EXPECT_EQ(shown(m), (Shown{"Match Play", "Gross", "Group Totals"}));
    // With Match Play and Group Totals chosen, the selection maps to no report.
    EXPECT_EQ(reportFor(values), ReportKind::None);
}

// The rows accept 1 to 7, 1 to 2 and 1 to 4. Each rejected value returns false and leaves the rows
// as they were; a valid value returns true and is shown.
TEST(ResultsSelection, OutOfRangeValuesChangeNothing) {
    ResultsSelection values{3, 2, 4};
    ResultsSelectionModel m(values);
    for (int n : {0, -1, 8, 32767}) EXPECT_FALSE(m.spinval(n)) << n;
    for (int n : {0, 3, -2}) EXPECT_FALSE(m.spinval2(n)) << n;
    for (int n : {0, 5, -4}) EXPECT_FALSE(m.spinval3(n)) << n;
    EXPECT_EQ(shown(m), (Shown{"Skins", "Net", "Multiple Rounds"}));
    EXPECT_TRUE(m.spinval(4));
    EXPECT_EQ(m.competitionShown(), "Quota Points");
}

// Out-of-range values show empty text. A step in either direction lands on the row's first value:
// 0 stepped down gives Standard, 9 stepped up gives Gross.
TEST(ResultsSelection, AValueOutsideItsRowStepsBackIntoIt) {
    ResultsSelection values{0, 9, -3};  // as a damaged state could leave them
    ResultsSelectionModel m(values);
    EXPECT_EQ(shown(m), (Shown{"", "", ""}));
    m.stepCompetition(-1);
    m.stepSort(+1);
    m.stepGroup(+1);
    EXPECT_EQ(shown(m), (Shown{"Standard", "Gross", "Individual"}));
}

// A command sets all three rows at once, as the screen's rows would: Best
// Ball still makes the group row Group Totals.
TEST(ResultsSelection, ChoosingAllRowsAtOnce) {
    ResultsSelection values{5, 1, 3};
    ResultsSelectionModel m(values);
    m.choose(Competition::BestBall, Sort::Net, Grouping::WithinGroups);
    EXPECT_EQ(shown(m), (Shown{"Best Ball", "Net", "Group Totals"}));
    m.choose(Competition::Callaway, Sort::Gross, Grouping::WithinGroups);
    EXPECT_EQ(shown(m), (Shown{"Callaway", "Gross", "Within Groups"}));
    // Out of range, a row keeps its value.
    m.choose(Competition{9}, Sort{0}, Grouping{5});
    EXPECT_EQ(shown(m), (Shown{"Callaway", "Gross", "Within Groups"}));
}

// The words come out in table order: competitions, then sorts, then groups. Each table's size must
// equal the model's count for that row.
TEST(ResultsSelection, EveryValueHasItsTextAndItsCommandWord) {
    std::vector<std::string> words;
    for (auto choices : {competitionChoices(), sortChoices(), groupChoices()})
        for (const ChoiceText& c : choices) words.push_back(std::string(c.shown) + "=" + c.word);
    EXPECT_EQ(words, (std::vector<std::string>{"Standard=standard", "Callaway=callaway", "Skins=skins",
                                               "Quota Points=quota", "Hidden Hole=hidden",
                                               "Best Ball=bestball", "Match Play=match", "Gross=gross",
                                               "Net=net", "Individual=individual", "Group Totals=totals",
                                               "Within Groups=within", "Multiple Rounds=season"}));
    EXPECT_EQ(competitionChoices().size(), std::size_t(ResultsSelectionModel::kCompetitions));
    EXPECT_EQ(sortChoices().size(), std::size_t(ResultsSelectionModel::kSorts));
    EXPECT_EQ(groupChoices().size(), std::size_t(ResultsSelectionModel::kGroups));
}
