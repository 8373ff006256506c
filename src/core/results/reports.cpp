#include "core/results/reports.hpp"

#include "core/results/group_totals.hpp"
#include "core/results/individual.hpp"

namespace teecard {

ReportKind reportFor(const ResultsSelection& selection) {
    using K = ReportKind;
    const int group = selection.GroupMethod;
    if (group < 1 || group > 4) return K::None;
    switch (selection.CompetitionType) {
        case 1:  // Standard
        case 2:  // Callaway
        case 5:  // Hidden Hole
            if (group == 2) return selection.CompetitionType == 1 ? K::GroupTotals : K::AdjustedGroupTotals;
            return group == 4 ? K::MultipleRounds : K::Individual;
        case 3:
            return K::Skins;
        case 4:
            return group == 2 ? K::QuotaGroups : group == 4 ? K::MultipleRounds : K::QuotaIndividual;
        case 6:  // Best Ball gives its group report whatever the group method
            return K::GroupTotals;
        case 7:
            return group == 1 || group == 3 ? K::MatchPlay : K::None;
        default:
            return K::None;
    }
}

bool reportAvailable(ReportKind kind) {
    return kind == ReportKind::Individual || kind == ReportKind::GroupTotals ||
           kind == ReportKind::AdjustedGroupTotals;
}

Status runReport(Workspace& ws, ReportOutput& out) {
    switch (reportFor(ws.results())) {
        case ReportKind::Individual:
            return indresults(ws, out);
        case ReportKind::GroupTotals:
            return grptotals(ws, out);
        case ReportKind::AdjustedGroupTotals:
            return grpadjtotals(ws, out);
        default:
            return Status::success();
    }
}

}  // namespace teecard
