#pragma once
// The results selection: the competition, sort and group rows with their
// spin arrows, and the output target. The values live in the workspace
// (they outlive the screen); the rows show the texts of those values.

#include <span>
#include <string>

#include "core/data/workspace.hpp"
#include "core/results/report_choice.hpp"
#include "core/results/report_output.hpp"
#include "core/results/reports.hpp"

namespace teecard {

// A value of a row: the text its panel shows and the word a command names
// it by. Value n is entry n - 1.
struct ChoiceText {
    const char* shown;
    const char* word;
};
std::span<const ChoiceText> competitionChoices();  // "Standard"/"standard" ... "Match Play"/"match"
std::span<const ChoiceText> sortChoices();         // "Gross"/"gross", "Net"/"net"
std::span<const ChoiceText> groupChoices();        // "Individual"/"individual" ... "Multiple Rounds"/"season"

// The text each value shows; empty outside the row's range.
std::string competitionText(int n);
std::string sortText(int n);
std::string groupText(int n);

// One step of a spin arrow over 1..highest: past the highest comes 1, before
// 1 the highest. A value already out of range starts again from 1.
int spinStep(int value, int delta, int highest);

class ResultsSelectionModel {
public:
    static constexpr int kCompetitions = 7;
    static constexpr int kSorts = 2;
    static constexpr int kGroups = 4;

    explicit ResultsSelectionModel(ResultsSelection& selection) : m_selection(selection) {}

    // Every opening starts from Standard, Gross, Individual and "&Display".
    void reset();

    // The show routines: a value in range becomes the row's value (Best Ball
    // also makes the group row Group Totals, so the row and GroupMethod
    // agree); a value out of range changes nothing. True when it was taken.
    bool spinval(int n);
    bool spinval2(int n);
    bool spinval3(int n);
    // All three rows at once, the group row first: Best Ball still makes it
    // Group Totals, as on the screen.
    void choose(Competition competition, Sort sort, Grouping grouping);

    // The spin arrows: +1 raises the row's value, -1 lowers it, wrapping.
    void stepCompetition(int delta);
    void stepSort(int delta);
    void stepGroup(int delta);

    // What the three panels show.
    std::string competitionShown() const { return competitionText(m_selection.CompetitionType); }
    std::string sortShown() const { return sortText(m_selection.SortMethod); }
    std::string groupShown() const { return groupText(m_selection.GroupMethod); }

    OutputTarget target() const { return m_target; }
    void setTarget(OutputTarget t) { m_target = t; }

    const ResultsSelection& selection() const { return m_selection; }

private:
    ResultsSelection& m_selection;
    OutputTarget m_target = OutputTarget::Display;
};

}  // namespace teecard
