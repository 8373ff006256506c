// status, score and clear-score.

#include "cli/cli_common.hpp"
#include "core/data/conv.hpp"
#include "core/models/competition_file.hpp"
#include "core/models/score_entry.hpp"
#include "core/results/report_title.hpp"

namespace teecard {

namespace {

// Prints the data folder, the report title, the count of course settings, and the count and names
// of the competition files; it has no failure path of its own and returns kExitOk.
int status(Session& s, const CliArgs&, std::ostream& out) {
    // The competition file screen's list.
    const std::vector<std::string> competitions = competitionFiles(s.ws.dataFolder());
    out << "Data folder: " << s.ws.dataFolder().string() << "\n";
    // The settings hold the title as Windows-1252 bytes, so it is converted to UTF-8 before it
    // reaches the output stream.
    out << "Title: " << cp1252ToUtf8(reptitle(s.ws.settings())) << "\n";
    out << "Course settings: " << s.ws.coursecount() << "\n";
    out << "Competition files: " << competitions.size() << "\n";
    for (const std::string& name : competitions) out << "  " << name << "\n";
    return kExitOk;
}

// What the options type into the boxes: read before anything is opened, so
// that a usage error changes nothing.
struct Typed {
    // Set when --total was given rather than --holes; typed() lets exactly one of the two through.
    bool total = false;
    // Always 18 entries, one per hole box in order; 0 stands for an empty box, and with --total
    // every entry is 0.
    std::vector<int> holes;
    int typedTotal = 0;
    // Indexed as fairways, sand-saves, greens, putts, matching statNames and the k passed to
    // statChanged; an empty optional means the option was not given and that box is left alone.
    std::optional<int> stats[4];
};

Typed typed(const CliArgs& args) {
    Typed t;
    const bool holes = args.isSet("holes");
    t.total = args.isSet("total");
    // The two flags are equal only when both options or neither were given, and either case is a
    // usage error.
    if (holes == t.total) throw UsageError{"score takes either --holes or --total"};
    t.holes = holes ? args.numberList("holes", 18, 0, 99) : std::vector<int>(18, 0);
    t.typedTotal = t.total ? args.number("total", 0, 999) : 0;
    const char* statNames[4] = {"fairways", "sand-saves", "greens", "putts"};
    for (int k = 0; k < 4; ++k) t.stats[k] = args.optionalNumber(statNames[k], 0, 999);
    return t;
}

// The round as typed on the Score Entry window: each hole box in order, each
// left again, then the total, then Save.
int score(Session& s, const CliArgs& args, std::ostream&) {
    const Typed t = typed(args);
    const bool total = t.total;
    const std::vector<int>& values = t.holes;
    const int typedTotal = t.typedTotal;
    const auto& stats = t.stats;
    s.openCompetition(args.value("competition"));
    // The record number chosen with --record; it selects the player on the Score Entry window.
    int n = s.record(args);

    ScoreEntry entry(s.ws, s.dialogs);
    sayBeforeWork(s, entry.activate().failures);
    sayBeforeWork(s, entry.selectPlayer(n));
    for (int i = 0; i < 18; ++i) {
        // A hole's value is typed as its digits and a 0 as an empty box, so 4 becomes "4" and 0
        // becomes "".
        entry.holeChanged(i, values[i] ? std::to_string(values[i]) : "");
        // Each box is left straight after it is typed, in hole order, as tabbing through the
        // window would do.
        entry.holeLeft(i);
    }
    // The total is typed only with --total, and after all 18 holes, following the window's box
    // order.
    if (total) {
        entry.totalChanged(std::to_string(typedTotal));
        entry.totalLeft();
    }
    for (int k = 0; k < 4; ++k)
        if (stats[k]) entry.statChanged(k, *stats[k] ? std::to_string(*stats[k]) : "");
    const Done<ScoreEntry::SaveResult> saved = entry.save();
    switch (saved.result) {
        case ScoreEntry::SaveResult::Saved:
            return kExitOk;
        case ScoreEntry::SaveResult::Failed:
        case ScoreEntry::SaveResult::SavedNotReopened:
            return refused(s, saved.failures);
        case ScoreEntry::SaveResult::Incomplete:
            // refusedHole() is an index from 0, so 1 is added for the message: an index of 8
            // reports "hole 9".
            throw Refusal{"incomplete nine at hole " + std::to_string(entry.refusedHole() + 1)};
        case ScoreEntry::SaveResult::Nothing:
            throw Refusal{"no score to save: the total is empty"};
        case ScoreEntry::SaveResult::NoPlayer:
            // NoPlayer leaves the switch and reaches the throw below, as does any result not
            // listed here.
            break;
    }
    throw Refusal{"no player selected"};
}

// Opens the competition and selects the player exactly as score does; only a Failed clear is
// refused, and every other ClearResult exits with kExitOk.
int clearScore(Session& s, const CliArgs& args, std::ostream&) {
    s.openCompetition(args.value("competition"));
    int n = s.record(args);
    ScoreEntry entry(s.ws, s.dialogs);
    sayBeforeWork(s, entry.activate().failures);
    sayBeforeWork(s, entry.selectPlayer(n));
    // "Clear Score?" is answered Yes.
    const Done<ScoreEntry::ClearResult> cleared = entry.clear();
    return cleared.result == ScoreEntry::ClearResult::Failed ? refused(s, cleared.failures) : kExitOk;
}

const CliCommand kStatus(
    "status", {}, status,
    "status\n      open the data folder as the program does at start-up and show what it holds");
const CliCommand kScore(
    "score", {"competition", "record", "holes", "total", "fairways", "sand-saves", "greens", "putts"}, score,
    "score --competition F --record N (--holes H1,...,H18 | --total T)\n"
    "        [--fairways N] [--sand-saves N] [--greens N] [--putts N]\n"
    "      enter a player's round as on the Score Entry window and save it (0 = an empty hole)",
    {}, 0, [](const CliArgs& args) { (void)typed(args); });
const CliCommand kClearScore("clear-score", {"competition", "record"}, clearScore,
                             "clear-score --competition F --record N\n      clear a player's current round");

}  // namespace

}  // namespace teecard
