// close-round, run as a script would.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/data/workspace.hpp"
#include "core/models/clear_update.hpp"
#include "support/cli_run.hpp"
#include "support/folder_files.hpp"
#include "support/league.hpp"
#include "support/must.hpp"
#include "support/sample_league.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

namespace {

// The sample league with Adams's 78 entered, `games` games into the season.
struct League {
    explicit League(int games, char calcHandicaps = 'N') {
        Workspace ws;
        must(ws.openfiles(dir.path()));
        writeSampleCloseRound(ws, games, calcHandicaps);
    }
    CliRun run(const QStringList& flags) {
        return cliIn(dir.path(), QStringList{"close-round", "--competition", "league.rec"} + flags);
    }
    PlayerRecord player(int n) { return league::storedPlayer(dir.path(), n); }
    int games() {
        Workspace ws;
        must(ws.openfiles(dir.path()));
        return ws.settings().GamesCount;
    }
    TempFolder dir;
};

}  // namespace

TEST(CliCloseRound, ClosesTheRoundAsTheScreenDoes) {
    struct Row {
        const char* name;
        QStringList flags;
        int games;
        int gamesAfter;
        double seasonGross;  // Adams's game in slot `games`, as stored after
        double gross;        // Adams's gross after
    };
    const Row rows[] = {
        {"season update", {}, 4, 5, 78, 78},
        {"update and clear", {"--clear-scores"}, 4, 5, 78, 0},
        {"clear only", {"--no-update-season", "--clear-scores"}, 4, 4, 0, 0},
        {"last game", {}, 25, 26, 78, 78},
        {"clear the season", {"--clear-season"}, 4, 0, 0, 78},
    };
    for (const Row& r : rows) {
        League l(r.games);
        const CliRun run = l.run(r.flags);
        EXPECT_EQ(run.code, 0) << r.name << ": " << run.err;
        EXPECT_EQ(run.out + run.err, "") << r.name;
        EXPECT_EQ(l.games(), r.gamesAfter) << r.name;
        const PlayerRecord adams = l.player(1);
        EXPECT_EQ(adams.SeasonGross[std::size_t(r.games)], r.seasonGross) << r.name;
        EXPECT_EQ(adams.SeasonGrossTotal, r.seasonGross) << r.name;
        EXPECT_EQ(std::round(adams.Gross), r.gross) << r.name;
        EXPECT_EQ(adams.Games, 0) << r.name;  // handicaps are not calculated
    }
}

TEST(CliCloseRound, WithHandicapsEveryPlayerEntersTheHistory) {
    League l(0, 'Y');
    ASSERT_EQ(l.run({"--clear-scores"}).code, 0);
    for (int n = 1; n <= 4; ++n) {
        const PlayerRecord p = l.player(n);
        EXPECT_EQ(p.Games, 1) << n;
        EXPECT_EQ(p.HistScores[0], n == 1 ? 78 : 0) << n;
        EXPECT_EQ(p.HoleScores[0], 0) << n;
    }
    EXPECT_EQ(l.games(), 1);
}

// Refusals say why on stderr, exit 1 and change nothing.
TEST(CliCloseRound, RefusalsChangeNothing) {
    struct Row {
        QStringList flags;
        int games;
        std::string err;  // "" for the short description of a beep
    };
    const Row rows[] = {
        {{"--no-update-season"}, 0, ""},
        {{"--no-update-season", "--clear-season"}, 3, ""},
        {{}, 26, std::string(kSeasonFull) + "\n"},
        {{"--clear-scores"}, 26, std::string(kSeasonFull) + "\n"},
    };
    for (const Row& r : rows) {
        League l(r.games);
        const FolderFiles before = folderFiles(l.dir.path());
        const CliRun run = l.run(r.flags);
        const std::string name = r.flags.join(' ').toStdString() + " at " + std::to_string(r.games);
        EXPECT_EQ(run.code, 1) << name;
        EXPECT_EQ(run.out, "") << name;
        if (r.err.empty())
            EXPECT_NE(run.err.find("nothing to do"), std::string::npos) << name << ": " << run.err;
        else
            EXPECT_EQ(run.err, r.err) << name;
        EXPECT_TRUE(folderFiles(l.dir.path()) == before) << name;
    }
}
