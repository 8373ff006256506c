// Every command that changes the data files, run with its Nth write (and
// then its Nth rename) failing as a full disk or a failing device would make
// it fail: it exits 1 with a message, or 0 having done its whole work and
// said nothing; after the next start every file is as it was or as the
// command leaves it.

#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <filesystem>
#include <map>

#include "support/cli_league.hpp"
#include "support/cli_run.hpp"
#include "support/folder_files.hpp"
#include "support/temp_folder.hpp"

namespace fs = std::filesystem;

namespace {

using Files = FolderFiles;

CliRun cliWith(const QStringList& args, const char* variable, long n) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variable), QString::number(n));
    return cli(args, env);
}

}  // namespace

TEST(CliWriteFailures, EveryFailureExitsOneAndLeavesTheFilesBeforeOrAfter) {
    const QString holes = QStringLiteral("5,4,3,6,4,5,3,4,5,4,3,5,6,4,5,3,4,5");
    const QString pars = QStringLiteral("4,4,3,5,4,4,3,4,5,4,3,4,5,4,4,3,4,5");
    // Not the demo's own pars, which an edit would leave as they are.
    const QString otherPars = QStringLiteral("5,4,3,4,4,4,3,4,5,4,3,4,5,4,4,3,4,5");
    const QString hcps = QStringLiteral("1,3,5,7,9,11,13,15,17,2,4,6,8,10,12,14,16,18");
    const QStringList commands[] = {
        {"score", "--competition", "LEAGUE.REC", "--record", "10", "--holes", holes, "--putts", "30"},
        {"clear-score", "--competition", "LEAGUE.REC", "--record", "1"},
        {"close-round", "--competition", "LEAGUE.REC", "--clear-scores"},
        {"close-round", "--competition", "LEAGUE.REC", "--undo"},
        {"player", "add", "--competition", "CUP.REC", "--name", "FOX AL", "--index", "9.1"},
        {"player", "edit", "--competition", "LEAGUE.REC", "--record", "3", "--index", "5.5"},
        {"player", "delete", "--competition", "LEAGUE.REC", "--record", "2"},
        {"course", "add", "--name", "OAK HILL", "--pars", pars, "--hcp-holes", hcps, "--front", "35.1/118"},
        {"course", "edit", "1", "--pars", otherPars},
        {"course", "delete", "1"},
        {"attach", "--competition", "CUP.REC", "--course", "2"},
        {"new-competition", "TOUR"},
        {"history", "--competition", "LEAGUE.REC", "--record", "2", "--edit", "1", "--score", "79"},
        {"history", "--competition", "LEAGUE.REC", "--record", "3", "--delete", "2"},
        {"settings", "set", "title", "RIVERSIDE GOLF CLUB", "skins-wager", "5"},
        {"report", "--competition", "LEAGUE.REC", "--format", "standard", "--to", "print"},
        {"report", "--competition", "LEAGUE.REC", "--format", "callaway", "--sort", "net"},
        {"report", "--competition", "LEAGUE.REC", "--format", "hidden", "--group", "totals"},
        {"report", "--competition", "LEAGUE.REC", "--format", "skins", "--group", "within", "--sort", "net"},
        {"report", "--competition", "LEAGUE.REC", "--format", "quota", "--group", "totals", "--to", "print"},
        {"report", "--competition", "LEAGUE.REC", "--format", "match", "--sort", "net"},
    };
    for (const QStringList& command : commands) {
        TempFolder base;
        fs::copy(cliLeague(), base.path(), fs::copy_options::recursive);
        const Files before = folderFiles(base.path());
        Files after;
        {
            TempFolder dir;
            fs::copy(base.path(), dir.path(), fs::copy_options::recursive);
            CliRun r = cli(command + QStringList{"--data-folder", q(dir.path())});
            ASSERT_EQ(r.code, 0) << command.join(' ').toStdString() << ": " << r.err;
            after = folderFiles(dir.path());
        }
        // A command that changes nothing has no write to fail.
        EXPECT_FALSE(after == before) << command.join(' ').toStdString() << " changes no file";
        for (const char* variable : {"TEECARD_FAIL_WRITE", "TEECARD_FAIL_RENAME"}) {
            // Past the command's last call the fault never strikes: it then
            // succeeds every time.
            int clean = 0;
            for (long n = 1; clean < 3 && n < 200; ++n) {
                TempFolder dir;
                fs::copy(base.path(), dir.path(), fs::copy_options::recursive);
                CliRun r = cliWith(command + QStringList{"--data-folder", q(dir.path())}, variable, n);
                const std::string where =
                    command.join(' ').toStdString() + ", " + variable + "=" + std::to_string(n);
                ASSERT_NE(r.code, -1) << where << ": crashed";
                // The next start finishes what a recorded change left.
                ASSERT_EQ(cli({"status", "--data-folder", q(dir.path())}).code, 0) << where;
                const Files now = folderFiles(dir.path());
                if (r.code == 0) {
                    EXPECT_TRUE(now == after) << where << ": exit 0, but" << differences(now, after);
                    // A failure said on the way is a failure of the command.
                    EXPECT_EQ(r.err, "") << where << ": exit 0 after a message";
                    ++clean;
                } else {
                    clean = 0;
                    EXPECT_EQ(r.code, 1) << where;
                    EXPECT_FALSE(r.err.empty()) << where << ": failed without a word";
                    EXPECT_TRUE(now == before || now == after)
                        << where << ": neither before nor after:" << differences(now, before) << " /"
                        << differences(now, after) << "\n"
                        << r.err;
                }
            }
        }
    }
}
