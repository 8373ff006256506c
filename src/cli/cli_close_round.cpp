// close-round: the clear/update screen's "&Continue", and its undo.

#include "cli/cli_common.hpp"
#include "core/models/clear_update.hpp"

namespace teecard {

namespace {

// "Undo Last Close", its question answered Yes.
int undoLast(Session& s) {
    // CliDialogs answers the undo question Yes. A false result makes refused print the earlier
    // failures and throw the last one. Failures on success go through say, which makes the command
    // exit 1.
    const Done<bool> done = undoClose(s.ws, s.dialogs);
    if (!done.result) return refused(s, done.failures);
    say(s, done.failures);
    return kExitOk;
}

int closeRound(Session& s, const CliArgs& args, std::ostream&) {
    // The competition is opened before --undo is looked at, so both forms need --competition; with
    // --undo the other flags are ignored.
    s.openCompetition(args.value("competition"));
    if (args.isSet("undo")) return undoLast(s);
    // This conflict is checked after the data files are opened, since the command registers no
    // check function.
    if (args.isSet("keep-scores") && args.isSet("clear-scores"))
        throw UsageError{"--keep-scores and --clear-scores exclude each other"};
    ClearUpdate clear(s.ws, s.dialogs);
    clear.open();
    clear.updateSeason = !args.isSet("no-update-season");
    // clearScores is already true without --keep-scores, so --clear-scores only takes part in the
    // exclusion check above.
    clear.clearScores = !args.isSet("keep-scores");
    clear.clearSeason = args.isSet("clear-season");
    clear.emptyRound = args.isSet("empty") ? ClearUpdate::EmptyRound::Close : ClearUpdate::EmptyRound::Refuse;
    // The questions are answered Yes.
    const Done<ClearUpdate::Outcome> done = clear.cont();
    switch (done.result) {
        case ClearUpdate::Outcome::Closed:
            say(s, done.failures);
            return kExitOk;
        case ClearUpdate::Outcome::Nothing:
            throw Refusal{"nothing to do: the season is not updated and the scores are not cleared"};
        case ClearUpdate::Outcome::NoScores:
            throw Refusal{"No scores entered in " + s.ws.competitionFileName() +
                          ": nothing closed (--empty closes the round anyway)"};
        // Both cases exit 1 with nothing printed here.
        case ClearUpdate::Outcome::SeasonFull:  // its message is on stderr
        case ClearUpdate::Outcome::Declined:
            return kExitRefused;
        // Failed leaves the switch so that refused reports its failures.
        case ClearUpdate::Outcome::Failed:
            break;
    }
    return refused(s, done.failures);
}

// Only --competition takes a value; every other name in the last list is a flag.
const CliCommand kCloseRound(
    "close-round", {"competition"}, closeRound,
    "close-round --competition F [--no-update-season] [--keep-scores] [--clear-season] [--empty]\n"
    "      close the round: enter it into the handicap history (when handicaps are\n"
    "      calculated), add it to the season and clear the scores (unless\n"
    "      --keep-scores), or clear the season; a round with no score is closed\n"
    "      only with --empty\n"
    "close-round --competition F --undo\n"
    "      put the competition file and the settings back as they were before\n"
    "      its last close",
    {"no-update-season", "clear-scores", "keep-scores", "clear-season", "empty", "undo"});

}  // namespace

}  // namespace teecard
