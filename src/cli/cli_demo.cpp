// demo: a sample league a new user can explore at once, entered through
// the same screens' rules as a user would enter it.

#include <chrono>
#include <cstdint>

#include "cli/cli_common.hpp"
#include "core/data/conv.hpp"
#include "core/models/competition_file.hpp"
#include "core/models/course_editor.hpp"
#include "core/models/roster.hpp"
#include "core/models/round_close.hpp"
#include "core/models/score_entry.hpp"

namespace teecard {

namespace {

// Fills an empty data folder with a sample league by driving the same models the screens use, so
// every value passes their rules. The course editor saves two course settings, the competition
// file screen makes LEAGUE, and the roster adds twelve players. The settings turn on handicap
// calculation and statistics. Score entry then takes cards for eight past rounds, each closed a
// week apart, plus nine open cards for today. One Dice is shared by all cards, so the league comes
// out the same on each run only while the order of rolls stays unchanged.
constexpr int kPars[18] = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5};
constexpr int kHcpHoles[18] = {7, 3, 17, 1, 11, 5, 15, 9, 13, 8, 18, 2, 12, 6, 16, 4, 14, 10};
// Number of closed rounds. The first is dated 7 × kPastRounds days before today and the last 7
// days before.
constexpr int kPastRounds = 8;

// Box texts typed as given for each nine: index 0 goes into the rating box and index 1 into the
// slope box.
struct DemoCourse {
    const char* name;
    const char* front[2];
    const char* back[2];
};
const DemoCourse kCourses[2] = {
    {"PINE VALLEY - WHITE TEES", {"35.6", "120"}, {"35.7", "125"}},
    {"PINE VALLEY - BLUE TEES", {"36.4", "128"}, {"36.9", "131"}},
};

struct DemoPlayer {
    const char* name;
    const char* index;
};
const DemoPlayer kPlayers[12] = {
    {"ADAMS JOHN", "8.4"},  {"BAKER SUE", "12.1"},   {"CLARK TOM", "15.6"},   {"DAVIS ANN", "21.3"},
    {"EVANS MIKE", "4.2"},  {"FOSTER JANE", "18.8"}, {"GARCIA LUIS", "10.5"}, {"HUGHES KATE", "26.0"},
    {"IRWIN PAUL", "13.7"}, {"JONES MARY", "7.9"},   {"KELLY SEAN", "16.4"},  {"LEWIS ROSE", "22.6"},
};

// A repeatable sequence, the same on every machine.
class Dice {
public:
    int roll(int sides) {
        // Each roll advances the 64-bit state with unsigned wraparound and reduces the bits from
        // 33 up modulo `sides`, giving 0 to sides−1; sides must be positive.
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((m_state >> 33) % static_cast<std::uint64_t>(sides));
    }

private:
    // A fixed starting state, so every new Dice repeats the same rolls.
    std::uint64_t m_state = 20261213;
};

// A card a player of course handicap `ch` might hand in.
std::vector<int> card(Dice& dice, int ch) {
    std::vector<int> holes;
    for (int i = 0; i < 18; ++i) {
        // One stroke over par is added when roll(18) falls below the course handicap: always for
        // 18 or more, never for 0 or less, and for ch 9 in 9 of 18 rolls. Another is added in one
        // case of six, and one is taken off in one case of twelve.
        int extra = (dice.roll(18) < ch ? 1 : 0) + (dice.roll(6) == 0 ? 1 : 0) - (dice.roll(12) == 0 ? 1 : 0);
        // Keeps every hole at 2 or more.
        holes.push_back(std::max(2, kPars[i] + extra));
    }
    return holes;
}

void require(const Status& s) {
    // Turns a failed Status into a Refusal, so the demo stops at the first failing settings write
    // or round close.
    if (!s) throw Refusal{s.message};
}

void enterCard(Session& s, ScoreEntry& entry, int record, const std::vector<int>& holes, int putts) {
    // Score entry is activated again for every card and the player's record selected. Each hole
    // box is then typed and left in order, as a user tabbing through would.
    sayBeforeWork(s, entry.activate().failures);
    sayBeforeWork(s, entry.selectPlayer(record));
    for (int i = 0; i < 18; ++i) {
        entry.holeChanged(i, std::to_string(holes[i]));
        entry.holeLeft(i);
    }
    // Stat box 3 takes the putts.
    entry.statChanged(3, std::to_string(putts));
    const Done<ScoreEntry::SaveResult> saved = entry.save();
    say(s, saved.failures);
    // Any save result other than Saved stops the demo, after its failures are reported.
    if (saved.result != ScoreEntry::SaveResult::Saved) throw Refusal{"The demo could not save a card"};
}

void addCourse(Session& s, CourseEditor& editor, const DemoCourse& c) {
    // Follows the same steps as course add. The name box is left, answering its new-setting
    // question. Then come each hole's par and handicap hole, then rating and slope of the front
    // and back nines, each box left after typing so its checks and totals run.
    sayBeforeWork(s, editor.activate());
    editor.nameChanged(c.name);
    sayBeforeWork(s, editor.nameLeft());
    for (int i = 0; i < 18; ++i) {
        editor.parChanged(i, std::to_string(kPars[i]));
        editor.parLeft(i);
        editor.hcpChanged(i, std::to_string(kHcpHoles[i]));
        editor.hcpLeft(i);
    }
    const std::pair<int, const char*> strip[] = {{CourseEditor::FrontRating, c.front[0]},
                                                 {CourseEditor::FrontSlope, c.front[1]},
                                                 {CourseEditor::BackRating, c.back[0]},
                                                 {CourseEditor::BackSlope, c.back[1]}};
    for (const auto& [box, text] : strip) {
        editor.stripChanged(box, text);
        editor.stripLeft(box);
    }
    const Done<bool> saved = editor.save();
    say(s, saved.failures);
    if (!saved.result) throw Refusal{"The demo could not save a course setting"};
}

Date daysBefore(const Date& d, int days) {
    using namespace std::chrono;
    // Going through chrono's calendar makes the subtraction borrow across months, years and leap
    // days; for example, day 3 of a month minus 7 lands in the month before.
    sys_days t = year{d.year} / month{static_cast<unsigned>(d.month)} / day{static_cast<unsigned>(d.day)};
    year_month_day back{t - std::chrono::days{days}};
    return {static_cast<int>(back.year()), static_cast<int>(static_cast<unsigned>(back.month())),
            static_cast<int>(static_cast<unsigned>(back.day()))};
}

int demo(Session& s, const CliArgs&, std::ostream& out) {
    Workspace& ws = s.ws;
    // Writes only into a folder with no course settings and no competition files, so the demo
    // never mixes with existing data.
    if (ws.coursecount() > 0 || !competitionFiles(ws.dataFolder()).empty())
        throw Refusal{
            "The data folder already holds course settings or competitions; the demo needs an empty one"};

    // Two course settings, as typed on the course editor.
    CourseEditor editor(ws, s.dialogs);
    // The one editor is activated afresh for each course.
    for (const auto& c : kCourses) addCourse(s, editor, c);

    // The competition file, attached to the white tees.
    CompetitionFile files(ws, s.dialogs);
    files.open();
    showFileFailures(s.dialogs, files.activate());
    files.newNameChanged("LEAGUE");
    files.leaveNewName();
    // Continue on the new-name step makes the file. Only an Outcome of Close together with a
    // non-empty made file name counts as success.
    const Done<CompetitionFile::Outcome> made = files.continueClicked();
    showFileFailures(s.dialogs, made.failures);
    if (made.result != CompetitionFile::Outcome::Close || files.madeFile.empty())
        throw Refusal{"The demo competition file could not be made"};

    // Twelve players in three groups of four.
    Roster roster(ws, s.dialogs);
    roster.open();
    // i 0–3 go to group 1, 4–7 to group 2 and 8–11 to group 3, all in play.
    for (int i = 0; i < 12; ++i) {
        roster.setName(kPlayers[i].name);
        roster.setIndex(kPlayers[i].index);
        roster.setGroup(1 + i / 4);
        roster.setInPlay(true);
        const Done<Roster::AddResult> added = roster.add();
        say(s, added.failures);
        if (added.result != Roster::AddResult::Added) throw Refusal{"The demo could not add a player"};
    }

    // The program switches a league uses.
    ws.settings().CalcHandicaps = 'Y';
    ws.settings().AllowStats = 'Y';
    // Writes both switches to the settings; a failure stops the demo.
    require(ws.writesettings());

    // Past rounds, a week apart: each entered, then closed into the history
    // and the season.
    // Each player plays to the course handicap he started with, whatever
    // his handicap becomes.
    int skill[13] = {};
    // skill is indexed by record number 1 to 12 (slot 0 unused). A record that cannot be read
    // leaves 0, which never adds the handicap stroke in card().
    for (int n = 1; n <= 12; ++n)
        if (const Result<PlayerRecord> p = ws.playerRecord(n)) skill[n] = p->CourseHandicap;
    Dice dice;
    ScoreEntry entry(ws, s.dialogs);
    const Date today = teecard::today();
    for (int round = 0; round < kPastRounds; ++round) {
        for (int n = 1; n <= 12; ++n) {
            // Each player skips a round on one roll in ten; putts range from 28 to 36.
            if (dice.roll(10) == 0) continue;  // missed this week
            enterCard(s, entry, n, card(dice, skill[n]), 28 + dice.roll(9));
        }
        CloseRound how;
        how.calcHandicaps = true;
        how.clearScores = true;
        // Round 0 is dated 56 days before today and round 7 seven days before, so the rounds are
        // closed oldest first.
        how.day = daysBefore(today, 7 * (kPastRounds - round));
        // Closes with handicaps worked out and scores cleared, as set on `how`; a failing close
        // stops the demo.
        require(closeRound(ws, how));
    }

    // Today's round: nine cards are in so far.
    for (int n = 1; n <= 9; ++n) enterCard(s, entry, n, card(dice, skill[n]), 28 + dice.roll(9));
    out << "Made " << files.madeFile << " with 12 players, 2 course settings and " << kPastRounds
        << " past rounds\n";
    return kExitOk;
}

const CliCommand kDemo(
    "demo", {}, demo,
    "demo\n      write a sample league (LEAGUE.REC, two course settings) into an empty data folder");

}  // namespace

}  // namespace teecard
