// close-round: the clear/update screen's "&Continue".

#include "cli/cli_common.hpp"
#include "core/models/clear_update.hpp"

namespace teecard {

namespace {

int closeRound(Session& s, const CliArgs& args, std::ostream&) {
    s.openCompetition(args.value("competition"));
    ClearUpdate clear(s.ws, s.dialogs);
    clear.open();
    clear.updateSeason = !args.isSet("no-update-season");
    clear.clearScores = args.isSet("clear-scores");
    clear.clearSeason = args.isSet("clear-season");
    // Both questions are answered Yes.
    const Done<ClearUpdate::Outcome> done = clear.cont();
    switch (done.result) {
        case ClearUpdate::Outcome::Closed:
            say(s, done.failures);
            return kExitOk;
        case ClearUpdate::Outcome::Nothing:
            throw Refusal{"nothing to do: the season is not updated and the scores are not cleared"};
        case ClearUpdate::Outcome::SeasonFull:  // its message is on stderr
        case ClearUpdate::Outcome::Declined:
            return kExitRefused;
        case ClearUpdate::Outcome::Failed:
            break;
    }
    return refused(s, done.failures);
}

const CliCommand kCloseRound(
    "close-round", {"competition"}, closeRound,
    "close-round --competition F [--no-update-season] [--clear-scores] [--clear-season]\n"
    "      close the round: enter it into the handicap history (when handicaps are\n"
    "      calculated), add it to the season, clear the scores or the season",
    {"no-update-season", "clear-scores", "clear-season"});

}  // namespace

}  // namespace teecard
