// history: a player's recorded rounds as the scores editor shows them, its
// Edit (a change or a delete) and its printout.

#include <QRegularExpression>

#include "cli/cli_common.hpp"
#include "core/data/conv.hpp"
#include "core/models/scores_editor.hpp"
#include "core/results/report_render.hpp"

namespace teecard {

namespace {

// What a box may hold here: a whole number or a decimal, as typed.
std::optional<std::string> boxText(const CliArgs& args, const QString& name) {
    // An absent option gives nullopt, so its box keeps what the clicked row put there.
    if (!args.isSet(name)) return std::nullopt;
    // After trimming, this accepts forms such as 12, -3., .5 and 4.25. It rejects an empty value,
    // a lone dot and exponents.
    static const QRegularExpression number(QStringLiteral("^-?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    const QString text = args.value(name).trimmed();
    if (!number.match(text).hasMatch())
        throw UsageError{"--" + str(name) + ": expected a number, got \"" + str(args.value(name)) + "\""};
    return str(text);
}

void check(const CliArgs& args) {
    // At most one action may be given; with none, the player's rows are listed.
    const bool edit = args.isSet("edit"), remove = args.isSet("delete"), print = args.isSet("print");
    if (int(edit) + int(remove) + int(print) > 1)
        throw UsageError{"history takes one of --edit, --delete, --print"};
    if (!edit && (args.isSet("score") || args.isSet("putts")))
        throw UsageError{"--score and --putts go with --edit"};
    // Values are read here only so that a bad one fails before the competition is opened. --record
    // is read unless --print is given.
    if (!print) (void)args.number("record", -32768, 32767);
    if (edit) (void)args.number("edit", -32768, 32767);
    if (remove) (void)args.number("delete", -32768, 32767);
    (void)boxText(args, "score");
    (void)boxText(args, "putts");
}

int historyRow(const CliArgs& args, const char* option) {
    const int row = args.number(option, -32768, 32767);
    // Values inside the 16-bit range but outside 1..kRows are refused here, before the editor sees
    // them.
    if (row < 1 || row > ScoresEditor::kRows)
        throw Refusal{"No history row " + std::to_string(row) + ": rows are 1 to 20"};
    return row;
}

void list(const ScoresEditor& editor, std::ostream& out) {
    out << "Row\tDate\tDiffer\tScore\tPutts\n";
    for (int r = 1; r <= ScoresEditor::kRows; ++r) {
        const ScoresEditor::Row& row = editor.rows[std::size_t(r - 1)];
        // Rows with an empty score hold no round and are skipped. The printed numbers stay the row
        // numbers that --edit and --delete take.
        if (row.score.empty()) continue;
        out << r << "\t" << row.date << "\t" << trimBlanks(row.differ) << "\t" << row.score << "\t"
            << row.putts << "\n";
    }
    if (!editor.avgScore.empty()) out << "Avg. Score: " << editor.avgScore << "\n";
    if (!editor.avgPutts.empty()) out << "Avg. Putts: " << editor.avgPutts << "\n";
    out << "Games: " << editor.games << "\n";
    out << "Hcp. Index: " << editor.hcIndex << "\n";
    out << "Course Hcp.: " << editor.courseHandicap << "\n";
}

int print(Session& s, const CliArgs& args, ScoresEditor& editor, std::ostream& out) {
    // With --record, that player is chosen first; otherwise the editor prints with no player
    // chosen.
    if (args.isSet("record")) sayBeforeWork(s, editor.choosePlayer(s.record(args)));
    PrintedReport printed;
    const Done<ScoresEditor::PrintResult> done = editor.print(today(), printed);
    // Nothing becomes a Refusal; other failures go through refused() for their exit code.
    if (done.result == ScoresEditor::PrintResult::Nothing) throw Refusal{"no players to print"};
    if (!done.failures.empty()) return refused(s, done.failures);
    out << printedText(printed);
    return kExitOk;
}

int history(Session& s, const CliArgs& args, std::ostream& out) {
    // Box values are checked before the competition opens, so a bad number changes nothing.
    const std::optional<std::string> score = boxText(args, "score"), putts = boxText(args, "putts");
    s.openCompetition(args.value("competition"));
    ScoresEditor editor(s.ws, s.dialogs);
    sayBeforeWork(s, editor.open());
    if (args.isSet("print")) return print(s, args, editor, out);
    const int n = s.record(args);
    sayBeforeWork(s, editor.choosePlayer(n));
    const bool remove = args.isSet("delete");
    if (!remove && !args.isSet("edit")) {
        list(editor, out);
        // A failure reported along the way still gives the refused exit code after the listing.
        return s.failedOnTheWay ? kExitRefused : kExitOk;
    }
    const int row = historyRow(args, remove ? "delete" : "edit");
    // Clicking the row loads its values into the boxes, so the options then overwrite only what
    // they name.
    editor.clickRow(row);
    if (remove) {
        // An empty score box is what makes the editor's Edit delete the row.
        editor.scoreBox.clear();
    } else {
        if (score) editor.scoreBox = *score;
        if (putts) editor.puttsBox = *putts;
        // Only --delete deletes.
        if (editor.scoreBox.empty())
            throw Refusal{"history row " + std::to_string(row) + " holds no round: give --score"};
    }
    // Changed and Deleted still return the refused exit code if something failed on the way.
    // NoPlayer and NoRow fall through to the record message below.
    const Done<ScoresEditor::EditResult> edited = editor.edit();
    switch (edited.result) {
        case ScoresEditor::EditResult::Changed:
        case ScoresEditor::EditResult::Deleted:
            return s.failedOnTheWay ? kExitRefused : kExitOk;
        case ScoresEditor::EditResult::Failed:
            return refused(s, edited.failures);
        case ScoresEditor::EditResult::NoEntry:
            throw Refusal{"history row " + std::to_string(row) + " holds no round to delete"};
        case ScoresEditor::EditResult::Kept:  // the delete question, which the command answers Yes
            throw Refusal{"history row " + std::to_string(row) + " kept"};
        case ScoresEditor::EditResult::NoPlayer:
        case ScoresEditor::EditResult::NoRow:
            break;
    }
    throw Refusal{"cannot read record " + std::to_string(n)};
}

const CliCommand kHistory(
    "history", {"competition", "record", "edit", "delete", "score", "putts"}, history,
    "history --competition F --record N [--edit ROW [--score S] [--putts P] | --delete ROW]\n"
    "history --competition F [--record N] --print\n"
    "      a player's recorded rounds (rows 1 to 20, newest first) as the scores editor\n"
    "      shows them, with his index and course handicap; --edit changes a row's round\n"
    "      as its Edit does (what an option leaves out stays; a score of 0 is stored),\n"
    "      --delete deletes it; the handicap index is worked out again. --print prints\n"
    "      the history of the player, or of everyone, as its Print does",
    {"print"}, 0, check);

}  // namespace

}  // namespace teecard
