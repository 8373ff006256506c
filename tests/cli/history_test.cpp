// history: the rounds listed as the scores editor shows them, Edit's change
// and delete, the refusals, and the printout, run as a script would.

#include <gtest/gtest.h>

#include "core/data/conv.hpp"
#include "core/data/workspace.hpp"
#include "core/results/history_report.hpp"
#include "core/results/report_render.hpp"
#include "support/cli_run.hpp"
#include "support/file_bytes.hpp"
#include "support/league.hpp"
#include "support/must.hpp"
#include "support/temp_folder.hpp"

namespace {

// A course rated 72.0 over slope 113; ADAMS has three rounds (the second
// missed), BAKER none.
struct League {
    // The callback passed to writeFolder runs on each player record before it is stored. It gives
    // ADAMS three rounds and leaves BAKER's history empty, which is why record 2 lists no rows and
    // no games.
    League() {
        league::writeFolder(dir.path(),
                            {{.name = "FLAT",
                              .pars = league::kAllFours,
                              .hcpHoles = league::kRatedInOrder,
                              .ratings = {36, 36, 72},
                              .slopes = {113, 113, 113}}},
                            {{"ADAMS JOHN", 1, 8.0f, 8, 1, 'Y'}, {"BAKER SUE", 1, 12.0f, 12, 1, 'Y'}},
                            [](teecard::PlayerRecord& p) {
                                if (teecard::trimmed(p.Name) != "ADAMS JOHN") return;
                                // Entries go newest first by date. The middle one is a missed
                                // round: score 0 with differential -72, that is 0 minus the 72.0
                                // rating at slope 113. The listing leaves it out but still numbers
                                // rows by position, so the rows shown are 1 and 3.
                                const struct {
                                    std::int16_t score;
                                    float diff;
                                    const char* date;
                                    std::int16_t putts;
                                } rounds[] = {{85, 13.0f, "07-01-26", 31},
                                              {0, -72.0f, "06-24-26", 0},
                                              {80, 8.0f, "06-17-26", 30}};
                                for (std::size_t i = 0; i < 3; ++i) {
                                    p.HistScores[i] = rounds[i].score;
                                    p.HistDiffs[i] = rounds[i].diff;
                                    teecard::setText(p.HistDates[i], rounds[i].date);
                                    p.HistPutts[i] = rounds[i].putts;
                                }
                                // Games counts the missed round too, so the listing reports 3
                                // games over two shown rounds.
                                p.Games = 3;
                            });
    }
    // Every call runs the history subcommand over this folder. The competition is named in lower
    // case, while the tests read the file back as LEAGUE.REC.
    CliRun run(const QStringList& args) {
        return cli(QStringList{"history"} + args +
                   QStringList{"--data-folder", q(dir.path()), "--competition", "league.rec"});
    }
    // Reads record n back from disk, counting from 1, so each check sees what the command wrote.
    teecard::PlayerRecord player(int n) { return league::storedPlayer(dir.path(), n); }
    std::string file() { return fileBytes(dir.path() / "LEAGUE.REC"); }
    TempFolder dir;
};

// Only the first four history entries are compared, which covers every row these cases touch, up
// to the row 4 written by an edit.
std::vector<std::int16_t> scores(const teecard::PlayerRecord& p) {
    return {p.HistScores.begin(), p.HistScores.begin() + 4};
}

}  // namespace

// Averages go over the two rounds played only: (85 + 80) / 2 = 82.5 and (31 + 30) / 2 = 30.5, each
// rounded half to even.
TEST(CliHistory, ListsTheRoundsAsTheEditorShowsThem) {
    League l;
    CliRun r = l.run({"--record", "1"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "Row\tDate\tDiffer\tScore\tPutts\n"
              "1\t07-01-26\t13\t85\t31\n"
              "3\t06-17-26\t8\t80\t30\n"
              "Avg. Score: 82\n"  // 82.5 to even
              "Avg. Putts: 30\n"  // 30.5 to even
              "Games: 3\n"
              "Hcp. Index: 8\n"
              "Course Hcp.: 8\n");
    // A player with no rounds gets the heading row and no average lines at all.
    r = l.run({"--record", "2"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "Row\tDate\tDiffer\tScore\tPutts\nGames: 0\nHcp. Index: 12\nCourse Hcp.: 12\n");
}

// Each case checks the first four scores and differentials, entry 3's putts (index 2) and the game
// count. The differential is (score - 72.0) x 113 / slope: 90 gives 18, a stored 0 gives -72, and
// 99.5 is kept as 100, giving 28. Deleting row 1 moves later rows up one place, so entry 3 takes
// the empty row's 0 putts and Games drops to 2.
TEST(CliHistory, EditChangesAndDeleteDeletes) {
    struct Row {
        QStringList args;
        std::vector<std::int16_t> scores;
        std::vector<float> diffs;
        std::int16_t putts2;  // entry 2's putts
        std::int16_t games;
    } rows[] = {
        // 90 on 72.0 / 113; putts left out keep the row's.
        {{"--edit", "3", "--score", "90"}, {85, 0, 90, 0}, {13, -72, 18, 0}, 30, 3},
        {{"--edit", "3", "--putts", "28"}, {85, 0, 80, 0}, {13, -72, 8, 0}, 28, 3},
        // Only --delete deletes: a score of 0 is stored.
        {{"--edit", "3", "--score", "0"}, {85, 0, 0, 0}, {13, -72, -72, 0}, 30, 3},
        // A row without a round is written, putts 0 when not given.
        {{"--edit", "4", "--score", "99.5"}, {85, 0, 80, 100}, {13, -72, 8, 28}, 30, 3},
        {{"--delete", "1"}, {0, 80, 0, 0}, {-72, 8, 0, 0}, 0, 2},
    };
    for (const Row& row : rows) {
        // A fresh league per case, so no case sees another's changes.
        League l;
        CliRun r = l.run(QStringList{"--record", "1"} + row.args);
        const std::string what = row.args.join(' ').toStdString();
        ASSERT_EQ(r.code, 0) << what << ": " << r.err;
        EXPECT_EQ(r.out, "") << what;
        const teecard::PlayerRecord p = l.player(1);
        EXPECT_EQ(scores(p), row.scores) << what;
        EXPECT_EQ(std::vector<float>(p.HistDiffs.begin(), p.HistDiffs.begin() + 4), row.diffs) << what;
        EXPECT_EQ(p.HistPutts[2], row.putts2) << what;
        EXPECT_EQ(p.Games, row.games) << what;
    }
}

// One league serves every case because none may write. Refusals exit 1 with the exact message,
// usage errors exit 2 with some message, and afterwards the file's bytes must match those taken
// first.
TEST(CliHistory, RefusalsExitOneAndUsageErrorsTwoWritingNothing) {
    League l;
    const std::string before = l.file();
    // Row 2 of ADAMS is the missed round, so deleting it, or editing it without --score, is
    // refused. BAKER has no rows, rows run 1 to 20, and record 3 does not exist. The exit-2 cases
    // combine --edit with --delete, give --score without --edit, pass words for numbers, omit
    // --record, or pair --delete with --print.
    struct Row {
        QStringList args;
        int code;
        std::string err;
    } rows[] = {
        {{"--record", "1", "--delete", "2"}, 1, "history row 2 holds no round to delete\n"},
        {{"--record", "2", "--delete", "1"}, 1, "history row 1 holds no round to delete\n"},
        {{"--record", "1", "--edit", "2"}, 1, "history row 2 holds no round: give --score\n"},
        {{"--record", "1", "--edit", "21", "--score", "80"}, 1, "No history row 21: rows are 1 to 20\n"},
        {{"--record", "1", "--delete", "0"}, 1, "No history row 0: rows are 1 to 20\n"},
        {{"--record", "3"}, 1, "No record 3 in LEAGUE.REC\n"},
        {{"--record", "1", "--edit", "1", "--delete", "1"}, 2, ""},
        {{"--record", "1", "--score", "80"}, 2, ""},
        {{"--record", "1", "--edit", "1", "--score", "eighty"}, 2, ""},
        {{"--record", "1", "--edit", "one"}, 2, ""},
        {{"--edit", "1", "--score", "80"}, 2, ""},
        {{"--record", "1", "--delete", "1", "--print"}, 2, ""},
    };
    for (const Row& row : rows) {
        CliRun r = l.run(row.args);
        const std::string what = row.args.join(' ').toStdString();
        EXPECT_EQ(r.code, row.code) << what;
        if (row.code == 1) {
            EXPECT_EQ(r.err, row.err) << what;
        } else {
            EXPECT_FALSE(r.err.empty()) << what;
        }
        EXPECT_EQ(r.out, "") << what;
    }
    EXPECT_EQ(l.file(), before);
}

// Record 0 asks for every player's printout and 1 for ADAMS alone. Both are compared with
// historyPrintout, rendered by printedText over a workspace on the same folder with today's date.
TEST(CliHistory, PrintGivesThePrintoutOfOneOrEveryPlayer) {
    League l;
    for (int record : {0, 1}) {
        CliRun r = l.run(record ? QStringList{"--print", "--record", "1"} : QStringList{"--print"});
        ASSERT_EQ(r.code, 0) << r.err;
        // The workspace is opened after the command has run, so it reads the files as the command
        // left them.
        teecard::Workspace ws;
        must(ws.openfiles(l.dir.path()));
        must(ws.loadCompetition("LEAGUE.REC"));
        teecard::PrintedReport want;
        must(teecard::historyPrintout(ws, record, teecard::today(), want));
        EXPECT_EQ(r.out, teecard::printedText(want)) << record;
        EXPECT_NE(r.out.find("     ADAMS JOHN"), std::string::npos);
        EXPECT_EQ(r.out.find("BAKER"), std::string::npos);  // no rounds, not printed
    }
}
