// course add, course edit, course delete and course list: the course
// settings editor driven from the command line.

#include <QRegularExpression>

#include "cli/cli_common.hpp"
#include "core/data/conv.hpp"
#include "core/models/course_editor.hpp"

namespace teecard {

namespace {

// The setting number after the command's words.
int settingNumber(const CliArgs& args, const char* command) {
    if (args.operands().isEmpty())
        throw UsageError{std::string(command) + " needs the number of a course setting"};
    bool ok = false;
    const int n = args.operands().first().trimmed().toInt(&ok);
    if (!ok) throw UsageError{"Not a course setting number: " + str(args.operands().first())};
    return n;
}

// Picks setting n in the list, as a click on its entry does.
void pickSetting(Session& s, CourseEditor& editor, int n) {
    const int index = editor.entryIndex(n);
    if (index < 0) throw Refusal{"No course setting " + std::to_string(n)};
    sayBeforeWork(s, editor.pickEntry(index));
}

struct RatingSlope {
    std::string rating, slope;  // box texts; empty = an empty box
};

// "--front R/S": the rating as a number for the rating box, the slope a
// whole number for the slope box; a missing or 0 value is an empty box.
RatingSlope ratingSlope(const CliArgs& args, const QString& name) {
    const QString text = args.value(name).trimmed();
    const QStringList parts = text.split('/');
    static const QRegularExpression number(QStringLiteral("^-?[0-9]{0,3}(\\.[0-9]*)?$"));
    const QString rating = parts.value(0).trimmed();
    if (parts.size() > 2 || rating.size() > 6 || !number.match(rating).hasMatch())
        throw UsageError{"--" + str(name) + ": expected RATING/SLOPE such as 35.2/120, got \"" + str(text) +
                         "\""};
    RatingSlope r;
    if (val(str(rating)) != 0) r.rating = str(rating);
    if (parts.size() == 2 && !parts[1].trimmed().isEmpty()) {
        const int slope = parseNumber(parts[1], name, 0, 999);
        if (slope != 0) r.slope = std::to_string(slope);
    }
    return r;
}

// Types the given options into their boxes in screen order, leaving each box
// after it, then leaves a box of the ratings strip so that the totals follow
// front and back. Boxes without an option keep what they show.
void typeValues(CourseEditor& editor, const CliArgs& args) {
    auto text = [](int v) { return v ? std::to_string(v) : std::string(); };
    if (args.isSet("pars")) {
        const std::vector<int> pars = args.numberList("pars", 18, 0, 99);
        for (int i = 0; i < 18; ++i) {
            editor.parChanged(i, text(pars[i]));
            editor.parLeft(i);
        }
    }
    if (args.isSet("hcp-holes")) {
        const std::vector<int> hcps = args.numberList("hcp-holes", 18, 0, 99);
        for (int i = 0; i < 18; ++i) {
            editor.hcpChanged(i, text(hcps[i]));
            editor.hcpLeft(i);
        }
    }
    const struct {
        const char* option;
        int ratingBox, slopeBox;
    } nines[] = {{"front", CourseEditor::FrontRating, CourseEditor::FrontSlope},
                 {"back", CourseEditor::BackRating, CourseEditor::BackSlope}};
    for (const auto& nine : nines) {
        if (!args.isSet(nine.option)) continue;
        const RatingSlope rs = ratingSlope(args, nine.option);
        editor.stripChanged(nine.ratingBox, rs.rating);
        editor.stripLeft(nine.ratingBox);
        editor.stripChanged(nine.slopeBox, rs.slope);
        editor.stripLeft(nine.slopeBox);
    }
    editor.stripLeft(CourseEditor::FrontRating);
}

// Checks every value before anything is typed, so a usage error changes no file.
void checkValues(const CliArgs& args) {
    if (args.isSet("pars")) args.numberList("pars", 18, 0, 99);
    if (args.isSet("hcp-holes")) args.numberList("hcp-holes", 18, 0, 99);
    for (const char* nine : {"front", "back"})
        if (args.isSet(nine)) ratingSlope(args, nine);
}

// The name as typed into the name box, which capitalises.
std::string typedCourseName(const CliArgs& args) {
    const std::string name = typedThroughFilter(str(args.value("name")), KeyFilterMode::Capitals);
    if (trimBlanks(name).empty()) throw UsageError{"--name is required"};
    return name;
}

void checkAdd(const CliArgs& args) {
    typedCourseName(args);
    checkValues(args);
}

void checkEdit(const CliArgs& args) {
    settingNumber(args, "course edit");
    checkValues(args);
}

int add(Session& s, const CliArgs& args, std::ostream& out) {
    const std::string name = typedCourseName(args);
    CourseEditor editor(s.ws, s.dialogs);
    sayBeforeWork(s, editor.activate());
    editor.nameChanged(name);
    sayBeforeWork(s, editor.nameLeft());  // "Adding New Setting. Clear Entries?" Yes
    typeValues(editor, args);
    const Done<bool> saved = editor.save();
    if (!saved.result) return refused(s, saved.failures);
    say(s, saved.failures);
    s.noteCut("Name", trimBlanks(utf8ToCp1252(name)), std::tuple_size_v<decltype(CourseRecord::CourseName)>);
    out << editor.loaded << "\n";
    return kExitOk;
}

int edit(Session& s, const CliArgs& args, std::ostream&) {
    const int n = settingNumber(args, "course edit");
    CourseEditor editor(s.ws, s.dialogs);
    sayBeforeWork(s, editor.activate());
    pickSetting(s, editor, n);
    typeValues(editor, args);
    const Done<bool> saved = editor.save();
    if (!saved.result) return refused(s, saved.failures);
    say(s, saved.failures);
    return kExitOk;
}

int remove(Session& s, const CliArgs& args, std::ostream&) {
    const int n = settingNumber(args, "course delete");
    CourseEditor editor(s.ws, s.dialogs);
    sayBeforeWork(s, editor.activate());
    pickSetting(s, editor, n);
    const Done<CourseEditor::DeleteResult> removed = editor.remove();
    switch (removed.result) {
        case CourseEditor::DeleteResult::Deleted:
            say(s, removed.failures);
            return kExitOk;
        case CourseEditor::DeleteResult::Failed:
            return refused(s, removed.failures);
        case CourseEditor::DeleteResult::NoSelection:
        case CourseEditor::DeleteResult::Cancelled:
            break;
    }
    throw Refusal{"Course setting " + std::to_string(n) + " was not deleted"};
}

int list(Session& s, const CliArgs&, std::ostream& out) {
    const Result<std::vector<ListEntry>> entries = courseListEntries(s.ws);
    if (!entries) throw Refusal{entries.status().message};
    for (const ListEntry& entry : *entries) out << entry.text << "\n";
    return kExitOk;
}

const CliCommand kCourseAdd(
    "course add", {"name", "pars", "hcp-holes", "front", "back"}, add,
    "course add --name S [--pars P1,...,P18] [--hcp-holes H1,...,H18] [--front R/S] [--back R/S]\n"
    "      add a course setting as the course editor saves a new one (totals derived from\n"
    "      front and back; 0 or a missing value is an empty box; a name of more than 25\n"
    "      characters is cut); prints its number",
    {}, 0, checkAdd);
const CliCommand kCourseEdit(
    "course edit", {"pars", "hcp-holes", "front", "back"}, edit,
    "course edit N [--pars ...] [--hcp-holes ...] [--front R/S] [--back R/S]\n"
    "      change course setting N, keeping its name and what an option leaves out;\n"
    "      the totals are derived again from front and back",
    {}, 1, checkEdit);
const CliCommand kCourseDelete(
    "course delete", {}, remove,
    "course delete N\n"
    "      delete course setting N (the old file stays as courses.bak); competition files\n"
    "      follow: references to later settings move down by one, to N become 0",
    {}, 1);
const CliCommand kCourseList(
    "course list", {}, list,
    "course list\n"
    "      print the course editor's setting list, sorted: each name in 25 characters,\n"
    "      20 blanks and the setting number");

}  // namespace

}  // namespace teecard
