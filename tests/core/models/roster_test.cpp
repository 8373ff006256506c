// The roster's rules without its window: what the boxes put into a record,
// which names make a player, what Edit keeps, picking, deleting and the
// question on exit.

#include "core/models/roster.hpp"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>

#include "core/data/conv.hpp"
#include "core/data/workspace.hpp"
#include "core/models/dialogs.hpp"
#include "support/file_bytes.hpp"
#include "support/league.hpp"
#include "support/must.hpp"
#include "support/no_failures.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

namespace {

// A competition file on a course of total slope 123, course 1 current.
struct RosterFixture : ::testing::Test {
    RosterFixture() {
        must(ws.openfiles(dir.path()));
        league::writeCourses(ws, {{.name = "PINE",
                                   .pars = league::kAllFours,
                                   .hcpHoles = league::kHcpHoles,
                                   .slopes = {120, 125, 123}}});
        ws.setCurrentCourseNo(1);
        must(ws.opencompetition("LEAGUE.REC"));
        roster.open();
    }
    void type(const std::string& name, const std::string& index = "", int group = 1, bool inPlay = true) {
        roster.setName(name);
        roster.setIndex(index);
        roster.setGroup(group);
        roster.setInPlay(inPlay);
    }
    Roster::AddResult addPlayer(const std::string& name, const std::string& index = "", int group = 1) {
        type(name, index, group);
        return roster.add().result;
    }
    PlayerRecord stored(int n) {
        must(ws.readplayer(n));
        return ws.currentPlayer();
    }
    std::string league() { return fileBytes(dir.path() / "LEAGUE.REC"); }

    TempFolder dir;
    Workspace ws;
    ScriptedDialogs dialogs;
    Roster roster{ws, dialogs};
};

// The refusal of Edit and Delete without a picked player.
void expectSelectAPlayer(const ScriptedDialogs& dialogs) {
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const auto& m = dialogs.messages[0];
    EXPECT_EQ(m.text, "Select a Player");
    EXPECT_EQ(m.icon, Dialogs::Icon::Warning);
    EXPECT_EQ(m.buttons, Dialogs::Buttons::Ok);
    EXPECT_EQ(m.title, "Attention");
}

}  // namespace

TEST(RosterTypedName, LettersBecomeCapitalsAndSwallowedKeysGo) {
    struct Row {
        const char* typed;
        const char* box;
    } rows[] = {
        {"smith john", "SMITH JOHN"},
        {"o'brién 3rd", "O'BRIÉN 3RD"},
        {"ÿves šœž", "ŸVES ŠŒŽ"},
        {"a\tb\r\nc", "ABC"},
        {"\xff", ""},              // a broken byte is nothing the file could hold
        {"jo\xE4\xB8\xAD", "JO"},  // nor is a character beyond Windows-1252
        {"", ""},
    };
    for (const auto& row : rows) EXPECT_EQ(typedName(row.typed), row.box) << row.typed;
}

TEST_F(RosterFixture, AddFillsANewRecordFromTheBoxes) {
    type("SMITH JOHN   ", "12.4", 3, false);
    EXPECT_EQ(roster.add().result, Roster::AddResult::Added);
    ASSERT_EQ(ws.playercount(), 1);
    PlayerRecord p = stored(1);
    PlayerRecord expected = emptyPlayer();
    setText(expected.Name, "SMITH JOHN");
    expected.HcIndex = 12.4f;
    expected.CourseHandicap = 13;  // 12.4 x 123 / 113 = 13.5 less a little
    expected.EscLimit = 7;
    expected.Group = 3;
    expected.InPlay = 'N';
    expected.CourseNo = 1;
    std::array<std::uint8_t, PlayerRecord::Size> a{}, b{};
    encode(p, a);
    encode(expected, b);
    EXPECT_EQ(a, b);
    EXPECT_EQ(roster.list, std::vector<std::string>{"SMITH JOHN"});
    EXPECT_EQ(roster.name, "");
    EXPECT_EQ(roster.index, "");
    EXPECT_EQ(roster.group, 3);  // the choices stay for the next player
    EXPECT_TRUE(roster.added());
    EXPECT_EQ(roster.takeFocus(), Roster::kNameBox);
}

TEST_F(RosterFixture, CourseHandicapAndEscLimitOfANewPlayer) {
    struct Row {
        const char* index;
        std::int16_t ch, esc;
    } rows[] = {
        {"", 0, 0},                                       // no index: no ESC limit either
        {"0", 0, 0},     {"12.4", 13, 7}, {"2.5", 3, 2},  // a typed half is nudged up before rounding
        {"-3.5", -2, 2},                                  // a plus handicap below -1.5 is stored as -2
        {"45", 49, 10},  {"8.1x", 9, 2},                  // the number at the start of the box
    };
    int n = 0;
    for (const auto& row : rows) {
        addPlayer("P" + std::to_string(++n), row.index);
        PlayerRecord p = stored(n);
        EXPECT_EQ(p.CourseHandicap, row.ch) << row.index;
        EXPECT_EQ(p.EscLimit, row.esc) << row.index;
    }
}

TEST_F(RosterFixture, NamesThatMakeNoPlayer) {
    for (const char* absent : {"", " SMITH", "!BANG", "0SMITH"}) {
        type(absent, "10");
        EXPECT_EQ(roster.add().result, Roster::AddResult::NoName) << absent;
        EXPECT_EQ(roster.name, absent);  // nothing else happens
        EXPECT_FALSE(roster.added());
        EXPECT_EQ(roster.takeFocus(), Roster::kNameBox);
    }
    // "1" passes the test but is only cleared away.
    type("1", "10");
    EXPECT_EQ(roster.add().result, Roster::AddResult::NotStored);
    EXPECT_EQ(roster.name, "");
    EXPECT_EQ(roster.index, "");
    EXPECT_TRUE(roster.added());
    EXPECT_EQ(ws.playercount(), 0);
    EXPECT_TRUE(roster.list.empty());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(RosterFixture, ListIsSortedAndFollowsAddAndEdit) {
    addPlayer("MILLER");
    addPlayer("BAKER");
    addPlayer("ZANE");
    EXPECT_EQ(roster.list, (std::vector<std::string>{"BAKER", "MILLER", "ZANE"}));
    must(roster.pick("ZANE"));
    roster.setName("ABEL");
    EXPECT_EQ(roster.edit().result, Roster::EditResult::Saved);
    EXPECT_EQ(roster.list, (std::vector<std::string>{"ABEL", "BAKER", "MILLER"}));
    EXPECT_EQ(trimmed(stored(3).Name), "ABEL");
    // The list is read by value: the player the score entry works on stays.
    ASSERT_TRUE(ws.readplayer(2));
    Roster reopened(ws, dialogs);
    reopened.open();
    EXPECT_EQ(reopened.list, roster.list);
    EXPECT_EQ(trimmed(ws.currentPlayer().Name), "BAKER");
    EXPECT_EQ(ws.currentPosition(), 2);
}

TEST_F(RosterFixture, PickingShowsTheEarlierOfEqualNames) {
    addPlayer("SMITH", "12.4", 2);
    addPlayer("JONES", "", 4);
    addPlayer("SMITH", "20", 3);
    must(roster.pick("SMITH"));
    EXPECT_EQ(roster.selectedRecord(), 1);
    EXPECT_EQ(roster.index, "12.4");
    EXPECT_EQ(roster.group, 2);
    EXPECT_TRUE(roster.inPlay);
    EXPECT_TRUE(roster.editMode());
    must(roster.pick("JONES"));
    EXPECT_EQ(roster.selectedRecord(), 2);
    EXPECT_EQ(roster.index, "0");
    EXPECT_EQ(roster.group, 4);
    // An entry that matches no record still sets edit mode, but picks nothing.
    Roster other(ws, dialogs);
    other.open();
    must(other.pick("NOBODY"));
    EXPECT_TRUE(other.editMode());
    EXPECT_EQ(other.selectedRecord(), 0);
}

TEST_F(RosterFixture, EditKeepsEveryFieldItDoesNotOwn) {
    addPlayer("SMITH", "12.4", 2);
    // A player with a season behind him and odd values the roster never writes.
    PlayerRecord p = stored(1);
    p.HoleScores = {5, 4, 3, 6, 4, 5, 3, 4, 5, 4, 3, 5, 6, 4, 5, 3, 4, 5};
    p.NetHoles.fill(3);
    p.Net = 54.25;
    p.HistScores[0] = 81;
    p.SeasonGross[3] = 77;
    p.Reserved1316[2] = 0xAB;
    p.CourseNo = 9;
    p.EscLimit = 5;
    p.InPlay = ' ';
    ws.currentPlayer() = p;
    must(ws.writeplayer(1));

    // Same course handicap: only the boxes' fields change.
    must(roster.pick("SMITH"));
    roster.setGroup(4);
    roster.setIndex("12.3");  // 12.3 x 123 / 113 is still 13
    EXPECT_EQ(roster.edit().result, Roster::EditResult::Saved);
    PlayerRecord e = p;
    e.Group = 4;
    e.HcIndex = 12.3f;
    e.InPlay = 'N';  // the box showed " No " for a blank flag
    std::array<std::uint8_t, PlayerRecord::Size> a{}, b{};
    encode(stored(1), a);
    encode(e, b);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(roster.saved());
    EXPECT_EQ(roster.name, "");

    // A new course handicap recomputes the net holes and the ESC limit.
    must(roster.pick("SMITH"));
    roster.setIndex("20");
    (void)must(roster.edit());
    PlayerRecord after = stored(1);
    EXPECT_EQ(after.CourseHandicap, 22);
    EXPECT_EQ(after.EscLimit, 8);
    EXPECT_EQ(after.NetHoles[0], 4);  // 5 on a hole rated 7: one stroke
    EXPECT_EQ(after.NetHoles[1], 2);  // 4 on a hole rated 3: two strokes
    EXPECT_EQ(after.Net, 78 - 22);
    EXPECT_EQ(after.CourseNo, 9);
    EXPECT_EQ(after.Reserved1316[2], 0xAB);
}

TEST_F(RosterFixture, GroupOutsideTheBoxIsKept) {
    addPlayer("SMITH");
    must(ws.readplayer(1));
    ws.currentPlayer().Group = 7;
    must(ws.writeplayer(1));
    must(roster.pick("SMITH"));
    EXPECT_EQ(roster.group, 0);
    roster.setIndex("5");
    (void)must(roster.edit());
    EXPECT_EQ(stored(1).Group, 7);
}

TEST_F(RosterFixture, EditWithoutAPickedPlayerWritesNothing) {
    addPlayer("SMITH", "10");
    std::string before = league();
    type("SMITH", "20");
    EXPECT_EQ(roster.edit().result, Roster::EditResult::NoPlayer);
    expectSelectAPlayer(dialogs);
    EXPECT_EQ(roster.takeFocus(), Roster::kNameBox);
    EXPECT_EQ(roster.name, "SMITH");
    EXPECT_FALSE(roster.saved());
    // A picked player with no name present: nothing happens at all.
    dialogs.messages.clear();
    must(roster.pick("SMITH"));
    roster.setName("");
    EXPECT_EQ(roster.edit().result, Roster::EditResult::NoName);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(league(), before);
    // A saved Edit lets go of its player: what is typed next overwrites nobody.
    must(roster.pick("SMITH"));
    roster.setGroup(2);
    EXPECT_EQ(roster.edit().result, Roster::EditResult::Saved);
    before = league();
    type("JONES", "30");
    EXPECT_EQ(roster.edit().result, Roster::EditResult::NoPlayer);
    EXPECT_EQ(league(), before);
}

TEST_F(RosterFixture, DeletingTheFirstPlayerMovesTheOthersUp) {
    ws.setCurrentCourseNo(1);
    addPlayer("ADAMS");
    ws.setCurrentCourseNo(2);  // the course changed between the two adds
    addPlayer("BAKER");
    must(roster.pick("ADAMS"));
    EXPECT_EQ(roster.remove().result, Roster::DeleteResult::Deleted);
    const auto& m = dialogs.messages.back();
    EXPECT_EQ(m.text, "Player and Games Will Be Purged!");
    EXPECT_EQ(m.icon, Dialogs::Icon::Critical);
    EXPECT_EQ(m.buttons, Dialogs::Buttons::OkCancel);
    EXPECT_EQ(m.title, "Warning!");
    EXPECT_EQ(m.defaultButton, Dialogs::Default::Decline);
    ASSERT_EQ(ws.playercount(), 1);
    EXPECT_EQ(trimmed(stored(1).Name), "BAKER");
    EXPECT_EQ(stored(1).CourseNo, 2);  // the number a reopened file takes
    EXPECT_FALSE(roster.editMode());
    EXPECT_EQ(roster.selectedRecord(), 0);

    must(roster.pick("BAKER"));
    (void)must(roster.remove());
    EXPECT_EQ(ws.playercount(), 0);
    EXPECT_EQ(league(), "");
    EXPECT_TRUE(roster.list.empty());
}

TEST_F(RosterFixture, DeleteWithoutAPickedPlayerOnlySaysSelectAPlayer) {
    addPlayer("ADAMS");
    must(roster.pick("ADAMS"));
    roster.setName("ADAMS X");
    (void)must(roster.edit());  // a saved Edit lets go of its player
    addPlayer("BAKER");
    std::string before = league();
    EXPECT_EQ(roster.remove().result, Roster::DeleteResult::NoPlayer);
    expectSelectAPlayer(dialogs);
    EXPECT_EQ(league(), before);
}

TEST_F(RosterFixture, ExitAsksOnlyWhenEntriesWouldBeLost) {
    struct Row {
        const char* what;
        std::function<void(Roster&)> before;
        bool asks;
    } rows[] = {
        {"nothing typed", [](Roster&) {}, false},
        {"a name typed", [](Roster& r) { r.setName("NEW"); }, true},
        {"only an index typed", [](Roster& r) { r.setIndex("5"); }, false},
        {"a name with a leading blank", [](Roster& r) { r.setName(" NEW"); }, false},
        {"a player picked", [](Roster& r) { must(r.pick("ADAMS")); }, true},
        {"typed after an add",
         [](Roster& r) {
             r.setName("NEW");
             (void)must(r.add());
             r.setName("OTHER");
         },
         false},
        {"typed after an edit",
         [](Roster& r) {
             must(r.pick("ADAMS"));
             (void)must(r.edit());
             r.setName("OTHER");
         },
         false},
    };
    addPlayer("ADAMS");
    for (const auto& row : rows) {
        Roster r(ws, dialogs);
        r.open();
        row.before(r);
        dialogs.messages.clear();
        dialogs.answers = {Dialogs::Answer::No};
        must(r.gtout());
        ASSERT_EQ(dialogs.messages.size(), row.asks ? 1u : 0u) << row.what;
        if (row.asks) {
            EXPECT_EQ(dialogs.messages[0].text, "Save Entries?");
            EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Question);
            EXPECT_EQ(dialogs.messages[0].buttons, Dialogs::Buttons::YesNo);
            EXPECT_EQ(dialogs.messages[0].title, "");
        }
        dialogs.answers.clear();
    }
}

TEST_F(RosterFixture, YesOnExitAddsOrEditsAsTheModeSays) {
    addPlayer("ADAMS", "10");
    // Not picked: a new player.
    Roster fresh(ws, dialogs);
    fresh.open();
    fresh.setName("BAKER");
    must(fresh.gtout());
    ASSERT_EQ(ws.playercount(), 2);
    EXPECT_EQ(trimmed(stored(2).Name), "BAKER");
    // Picked: the picked player is saved.
    Roster picked(ws, dialogs);
    picked.open();
    must(picked.pick("ADAMS"));
    picked.setIndex("20");
    must(picked.gtout());
    EXPECT_EQ(ws.playercount(), 2);
    EXPECT_EQ(stored(1).HcIndex, 20.0f);
    // No writes nothing.
    std::string before = league();
    Roster declined(ws, dialogs);
    declined.open();
    declined.setName("CLARK");
    dialogs.answers = {Dialogs::Answer::No};
    must(declined.gtout());
    EXPECT_EQ(league(), before);
}

TEST_F(RosterFixture, AnIndexOutOfRangeIsRefusedWithAMessage) {
    addPlayer("ADAMS", "8");
    struct Row {
        const char* index;
        bool ok;
    } rows[] = {
        {"54", true},     {"-10", true},    {"54.0", true},   {"", true},        {"0", true},
        {"54.01", false}, {"-10.1", false}, {"99999", false}, {"-99999", false},
    };
    for (const Row& r : rows) {
        roster.open();
        dialogs.messages.clear();
        const std::string before = league();
        // Add.
        type("BAKER", r.index);
        const Roster::AddResult added = roster.add().result;
        // Edit of the first player.
        must(roster.pickRecord(1));
        roster.setIndex(r.index);
        const Roster::EditResult edited = roster.edit().result;
        if (r.ok) {
            EXPECT_EQ(added, Roster::AddResult::Added) << r.index;
            EXPECT_EQ(edited, Roster::EditResult::Saved) << r.index;
            EXPECT_TRUE(dialogs.messages.empty()) << r.index;
            continue;
        }
        EXPECT_EQ(added, Roster::AddResult::BadIndex) << r.index;
        EXPECT_EQ(edited, Roster::EditResult::BadIndex) << r.index;
        ASSERT_EQ(dialogs.messages.size(), 2u) << r.index;
        for (const auto& m : dialogs.messages) {
            EXPECT_EQ(m.text, "Handicap Index must be between -10.0 and 54.0");
            EXPECT_EQ(m.icon, Dialogs::Icon::Warning);
            EXPECT_EQ(m.buttons, Dialogs::Buttons::Ok);
        }
        // Nothing written, the boxes kept for putting the index right.
        EXPECT_EQ(league(), before) << r.index;
        EXPECT_EQ(roster.index, r.index);
        EXPECT_EQ(roster.name, "ADAMS");
        EXPECT_EQ(roster.takeFocus(), Roster::kIndexBox);
        EXPECT_FALSE(roster.saved());
    }
}
