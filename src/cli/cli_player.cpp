// player add, player edit, player delete and player list: the roster.

#include <QRegularExpression>

#include "cli/cli_common.hpp"
#include "core/data/conv.hpp"
#include "core/models/roster.hpp"

namespace teecard {

namespace {

// Adds, changes, deletes and lists the players of a competition file through the roster model, as
// its screen would. Option values are parsed into PlayerOptions before the competition is opened,
// so a usage error fails before any file is touched. The command then opens the roster, picks a
// record where one is needed, and types only the given boxes. It maps the roster's result to an
// exit code or a Refusal. Listing reads the player records straight from the workspace, and this
// message is shared by add and edit when the roster rejects the name.
const char* kNoName =
    "no name: a player's name may not be empty or begin with a blank or a character below \"1\"";

// The boxes an option fills, read before anything is opened so that a usage
// error touches nothing.
struct PlayerOptions {
    // A field is set only when its option is given; an empty one leaves its box as the roster
    // shows it.
    std::optional<std::string> name, index;
    std::optional<int> group;
    std::optional<bool> inPlay;

    explicit PlayerOptions(const CliArgs& args) {
        if (args.isSet("name")) name = typedName(str(args.value("name")));
        if (args.isSet("index")) {
            // What the index box lets through, as a whole number or decimal.
            static const QRegularExpression number(QStringLiteral("^-?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
            QString text = args.value("index").trimmed();
            if (!number.match(text).hasMatch())
                throw UsageError{"--index: expected a number, got \"" + str(args.value("index")) + "\""};
            // The text is converted and range checked here, so 60 passes the pattern but fails
            // this test. The trimmed text, not the number, is what gets typed into the box.
            if (!indexInRange(val(str(text))))
                throw UsageError{"--index: expected a handicap index from -10.0 to 54.0, got \"" +
                                 str(args.value("index")) + "\""};
            index = str(text);
        }
        group = args.optionalNumber("group", 1, kRosterGroups);
        if (args.isSet("in-play")) {
            // Trimmed and lower-cased first, so YES, y and No are all accepted; anything else
            // fails.
            QString v = args.value("in-play").trimmed().toLower();
            if (v == "yes" || v == "y")
                inPlay = true;
            else if (v == "no" || v == "n")
                inPlay = false;
            else
                throw UsageError{"--in-play: expected yes or no, got \"" + str(args.value("in-play")) + "\""};
        }
    }

    // Says so when the name is longer than the record's field.
    void noteCut(Session& s) const {
        // Only a given name can have been cut. It is passed trimmed, in the record's byte
        // encoding, with the size of PlayerRecord::Name for the comparison.
        if (name)
            s.noteCut("Name", trimBlanks(utf8ToCp1252(*name)),
                      std::tuple_size_v<decltype(PlayerRecord::Name)>);
    }

    // Types the given options into the boxes; the others keep what they show.
    void type(Roster& r) const {
        if (name) r.setName(*name);
        if (index) r.setIndex(*index);
        if (group) r.setGroup(*group);
        if (inPlay) r.setInPlay(*inPlay);
    }
};

void checkAdd(const CliArgs& args) {
    // Constructing PlayerOptions runs every value check; the object is then dropped.
    if (!args.isSet("name")) throw UsageError{"--name is required"};
    (void)PlayerOptions(args);
}

void checkEdit(const CliArgs& args) {
    (void)args.number("record", -32768, 32767);
    (void)PlayerOptions(args);
}

int add(Session& s, const CliArgs& args, std::ostream&) {
    PlayerOptions options(args);
    s.openCompetition(args.value("competition"));
    Roster roster(s.ws, s.dialogs);
    roster.open();
    // Options are typed into a freshly opened roster, so boxes without an option keep whatever
    // open() leaves in them.
    options.type(roster);
    const Done<Roster::AddResult> added = roster.add();
    switch (added.result) {
        case Roster::AddResult::Added:
            // A cut name is noted only once the player is stored.
            options.noteCut(s);
            return kExitOk;
        case Roster::AddResult::Failed:
            return refused(s, added.failures);
        case Roster::AddResult::Full:
        case Roster::AddResult::BadIndex:
            return kExitRefused;  // the message is already on stderr
        case Roster::AddResult::NotStored:
            throw Refusal{"the name \"1\" makes no player"};
        case Roster::AddResult::NoName:
            break;
    }
    throw Refusal{kNoName};
}

int edit(Session& s, const CliArgs& args, std::ostream&) {
    PlayerOptions options(args);
    s.openCompetition(args.value("competition"));
    const int n = s.record(args);
    Roster roster(s.ws, s.dialogs);
    roster.open();
    // Picking the record first fills the boxes with the stored player. Typing then changes only
    // the given fields, and the rest is saved as it was.
    sayBeforeWork(s, roster.pickRecord(n));
    options.type(roster);
    const Done<Roster::EditResult> edited = roster.edit();
    switch (edited.result) {
        case Roster::EditResult::Saved:
            options.noteCut(s);
            return kExitOk;
        case Roster::EditResult::Failed:
            return refused(s, edited.failures);
        case Roster::EditResult::BadIndex:
            return kExitRefused;  // the message is already on stderr
        case Roster::EditResult::NoPlayer:
            throw Refusal{"cannot read record " + std::to_string(n)};
        case Roster::EditResult::NoName:
            break;
    }
    throw Refusal{kNoName};
}

int remove(Session& s, const CliArgs& args, std::ostream&) {
    s.openCompetition(args.value("competition"));
    const int n = s.record(args);
    Roster roster(s.ws, s.dialogs);
    roster.open();
    sayBeforeWork(s, roster.pickRecord(n));
    const Done<Roster::DeleteResult> removed = roster.remove();
    switch (removed.result) {
        case Roster::DeleteResult::Deleted:
            return kExitOk;
        case Roster::DeleteResult::Failed:
            return refused(s, removed.failures);
        case Roster::DeleteResult::NoPlayer:
        case Roster::DeleteResult::Cancelled:
            break;
    }
    // NoPlayer and Cancelled both end here, reported as the file not being rebuilt without that
    // record.
    throw Refusal{"cannot rebuild " + s.ws.competitionFileName() + " without record " + std::to_string(n)};
}

int list(Session& s, const CliArgs& args, std::ostream& out) {
    s.openCompetition(args.value("competition"));
    out << "Record\tName\tHcIndex\tGroup\tInPlay\tCourseHandicap\n";
    // Record numbers run from 1 to the workspace's 16-bit player count.
    const std::int16_t count = s.ws.playercount();
    for (int n = 1; n <= count; ++n) {
        const Result<PlayerRecord> record = s.ws.playerRecord(n);
        // A read failure stops the listing with its message. Any other missing record is an empty
        // slot and is skipped, so the record numbers printed can have gaps.
        if (record.status().isReadFailure()) throw Refusal{record.status().message};
        if (!record) continue;
        const PlayerRecord& p = *record;
        // Columns follow the header: the index is shown through numtextSingle and trimNumtext, and
        // InPlay prints Y only for a stored 'Y'.
        out << n << "\t" << shownText(trimmed(p.Name)) << "\t" << trimNumtext(numtextSingle(p.HcIndex))
            << "\t" << p.Group << "\t" << (p.InPlay == 'Y' ? "Y" : "N") << "\t" << p.CourseHandicap << "\n";
    }
    return kExitOk;
}

const CliCommand kPlayerAdd(
    "player add", {"competition", "name", "index", "group", "in-play"}, add,
    "player add --competition F --name S [--index X] [--group 1-4] [--in-play yes|no]\n"
    "      add a player as the roster's Add does (at most 12 players; a name of more than\n"
    "      27 characters is cut, an index must be from -10.0 to 54.0)",
    {}, 0, checkAdd);
const CliCommand kPlayerEdit(
    "player edit", {"competition", "record", "name", "index", "group", "in-play"}, edit,
    "player edit --competition F --record N [--name S] [--index X] [--group 1-4] [--in-play yes|no]\n"
    "      change a player as the roster's Edit does; what an option leaves out stays",
    {}, 0, checkEdit);
const CliCommand kPlayerDelete("player delete", {"competition", "record"}, remove,
                               "player delete --competition F --record N\n"
                               "      delete a player and his games (the old file stays as scores.bak)");
const CliCommand kPlayerList("player list", {"competition"}, list,
                             "player list --competition F\n      list the players in record order");

}  // namespace

}  // namespace teecard
