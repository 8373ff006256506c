// Every operation that changes the data files, run with the Nth write (and
// then the Nth rename) failing as a full disk or a failing device would make
// it fail, for every N the operation reaches: the failure is reported, and
// after the next start every file is as it was or as the operation leaves it.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "core/data/file_io.hpp"
#include "core/data/file_plan.hpp"
#include "core/models/backup.hpp"
#include "core/models/competition_file.hpp"
#include "core/models/course_editor.hpp"
#include "core/models/roster.hpp"
#include "core/models/round_close.hpp"
#include "core/models/score_entry.hpp"
#include "core/models/scores_editor.hpp"
#include "core/models/settings_form.hpp"
#include "support/folder_files.hpp"
#include "support/must.hpp"
#include "support/no_failures.hpp"
#include "support/sample_league.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;
namespace fs = std::filesystem;

namespace {

using Files = FolderFiles;

// A data folder with the sample league open (Adams has a round in), a
// second course setting, and a backup folder beside it.
struct League {
    League() {
        fs::create_directory(data.path() / "data");
        fs::create_directory(data.path() / "away");
        must(ws.openfiles(folder()));
        writeSampleLeague(ws, true);
        CourseRecord second = ws.currentCourse();
        setText(second.CourseName, "PINE VALLEY BLUE");
        league::appendCourse(ws, second);
    }
    fs::path folder() const { return data.path() / "data"; }
    fs::path away() const { return data.path() / "away"; }
    // The data folder and the backup folder.
    Files files() const {
        Files out;
        addFolderFiles(out, folder());
        addFolderFiles(out, away(), "away/");
        return out;
    }

    TempFolder data;
    Workspace ws;
    ScriptedDialogs dialogs;
};

// One operation as a screen runs it; true when it says it was done.
// `eachFile`: the operation is a series of whole-file copies that stops at a
// failure (backup), so each file is old or new on its own.
struct Operation {
    const char* name;
    std::function<bool(League&)> run;
    bool eachFile = false;
    std::function<void(League&)> prepare = [](League&) {};  // before any fault
};

// Every file as before or as after: all together, or each on its own.
bool beforeOrAfter(const Files& now, const Files& before, const Files& after, bool eachFile) {
    if (!eachFile) return now == before || now == after;
    Files names = before;
    names.insert(after.begin(), after.end());
    names.insert(now.begin(), now.end());
    auto same = [](const Files& f, const std::string& name, const Files& g) {
        return f.count(name) == g.count(name) && (!f.count(name) || f.at(name) == g.at(name));
    };
    for (const auto& entry : names)
        if (!same(now, entry.first, before) && !same(now, entry.first, after)) return false;
    return true;
}

// What a screen does with what a model hands back: it shows the failures.
template <typename R> R shown(League& l, Done<R> done) {
    l.dialogs.failure(done.failures);
    return done.result;
}
void shown(League& l, const Failures& failures) { l.dialogs.failure(failures); }
template <typename R> R shownFile(League& l, Done<R> done) {
    showFileFailures(l.dialogs, done.failures);
    return done.result;
}

bool typeCard(League& l, int record) {
    ScoreEntry e(l.ws, l.dialogs);
    shown(l, e.activate());
    shown(l, e.selectPlayer(record));
    for (int h = 0; h < 18; ++h) {
        e.holeChanged(h, std::to_string(kSampleRound[h] + 1));
        e.holeLeft(h);
    }
    return shown(l, e.save()) == ScoreEntry::SaveResult::Saved;
}

const Operation kOperations[] = {
    {"score save", [](League& l) { return typeCard(l, 2); }},
    {"score clear",
     [](League& l) {
         ScoreEntry e(l.ws, l.dialogs);
         shown(l, e.activate());
         shown(l, e.selectPlayer(1));
         return shown(l, e.clear()) == ScoreEntry::ClearResult::Cleared && e.total.empty();
     }},
    {"roster add",
     [](League& l) {
         Roster r(l.ws, l.dialogs);
         r.open();
         r.setName("EVANS BOB");
         r.setIndex("14.2");
         return shown(l, r.add()) == Roster::AddResult::Added;
     }},
    {"roster edit",
     [](League& l) {
         Roster r(l.ws, l.dialogs);
         r.open();
         shown(l, r.pickRecord(3));
         r.setIndex("2.5");
         return shown(l, r.edit()) == Roster::EditResult::Saved;
     }},
    {"roster delete",
     [](League& l) {
         Roster r(l.ws, l.dialogs);
         r.open();
         shown(l, r.pickRecord(2));
         return shown(l, r.remove()) == Roster::DeleteResult::Deleted;
     }},
    {"scores editor edit",
     [](League& l) {
         ScoresEditor e(l.ws, l.dialogs);
         shown(l, e.open());
         shown(l, e.choosePlayer(1));
         e.clickRow(2);
         e.scoreBox = "79";
         return shown(l, e.edit()) == ScoresEditor::EditResult::Changed;
     },
     false,
     [](League& l) {
         // Five rounds, so the index is worked out again.
         must(l.ws.readplayer(1));
         for (int i = 0; i < 5; ++i) {
             l.ws.currentPlayer().HistScores[std::size_t(i)] = static_cast<std::int16_t>(84 + i);
             l.ws.currentPlayer().HistDiffs[std::size_t(i)] = 11.0f + float(i);
         }
         must(l.ws.writeback());
     }},
    {"course add",
     [](League& l) {
         CourseEditor e(l.ws, l.dialogs);
         shown(l, e.activate());
         e.nameChanged("OAK HILL");
         shown(l, e.nameLeft());
         e.parChanged(0, "4");
         e.parLeft(0);
         return shown(l, e.save());
     }},
    {"course edit",
     [](League& l) {
         CourseEditor e(l.ws, l.dialogs);
         shown(l, e.activate());
         shown(l, e.pick(2));
         e.parChanged(0, "5");
         e.parLeft(0);
         return shown(l, e.save());
     }},
    {"course delete",
     [](League& l) {
         CourseEditor e(l.ws, l.dialogs);
         shown(l, e.activate());
         shown(l, e.pickEntry(e.entryIndex(1)));
         return shown(l, e.remove()) == CourseEditor::DeleteResult::Deleted;
     }},
    {"attach",
     [](League& l) {
         CompetitionFile f(l.ws, l.dialogs);
         f.open();
         showFileFailures(l.dialogs, f.activate());
         showFileFailures(l.dialogs, f.pickFile("LEAGUE.REC"));
         showFileFailures(l.dialogs, f.chooseCourse(0));  // PINE VALLEY BLUE, setting 2
         return shownFile(l, f.continueClicked()) == CompetitionFile::Outcome::Close && f.attached;
     }},
    {"competition file delete",
     [](League& l) {
         CompetitionFile f(l.ws, l.dialogs);
         f.open();
         showFileFailures(l.dialogs, f.activate());
         showFileFailures(l.dialogs, f.pickFile("LEAGUE.REC"));
         showFileFailures(l.dialogs, f.deleteFile());
         return !fs::exists(l.folder() / "LEAGUE.REC");
     }},
    {"settings save",
     [](League& l) {
         SettingsForm f = SettingsForm::load(l.ws.settings());
         f.title = "RIVERSIDE GOLF CLUB";
         // The screen shows what the form's save returns.
         Status s = f.save(l.ws);
         if (!s) l.dialogs.failure(s.message);
         return s.ok;
     }},
    {"close round",
     [](League& l) {
         CloseRound how;
         how.calcHandicaps = true;
         how.clearScores = true;
         Status s = closeRound(l.ws, how);
         if (!s) l.dialogs.failure(s.message);
         return s.ok;
     }},
    {"backup",
     [](League& l) {
         Backup b(l.ws, l.dialogs, BackupMode::Backup);
         b.choose(Backup::Choice::Other);
         b.path = l.away().string();
         return shown(l, b.cont()) == Backup::Outcome::Copied;
     },
     true},
    {"restore",
     [](League& l) {
         Backup b(l.ws, l.dialogs, BackupMode::Restore);
         b.choose(Backup::Choice::Other);
         b.path = l.away().string();
         return shown(l, b.cont()) == Backup::Outcome::Copied;
     },
     true,
     [](League& l) {
         // A backup of another day: one player more.
         fs::copy_file(l.folder() / "Courses.fpl", l.away() / "courses.fpl");
         fs::copy_file(l.folder() / "Settings.fpl", l.away() / "settings.fpl");
         const Result<std::string> read = fileio::readWholeFile(l.folder() / "LEAGUE.REC");
         ASSERT_TRUE(read) << read.status().message;
         const std::string& league = *read;
         ASSERT_EQ(
             fileio::writeWholeFile(l.away() / "LEAGUE.REC", league + league.substr(0, PlayerRecord::Size)),
             0);
     }},
};

bool saidSomething(const ScriptedDialogs& d) {
    for (const auto& m : d.messages)
        if (m.buttons == Dialogs::Buttons::Ok) return true;
    return false;
}

}  // namespace

TEST(WriteFailures, EveryFailureIsReportedAndLeavesTheFilesWholeBeforeOrAfter) {
    for (const Operation& op : kOperations) {
        // What the operation leaves when nothing fails.
        Files before, after;
        {
            League l;
            op.prepare(l);
            before = l.files();
            ASSERT_TRUE(op.run(l)) << op.name;
            after = l.files();
            ASSERT_NE(before, after) << op.name << " changes nothing";
        }
        for (fileio::Op kind : {fileio::Op::Write, fileio::Op::Rename}) {
            const char* kindName = kind == fileio::Op::Write ? "write" : "rename";
            long struck = 0;  // the runs where the fault did strike
            for (long n = 1;; ++n) {
                League l;
                op.prepare(l);
                fileio::failNth(kind, n, kind == fileio::Op::Write ? ENOSPC : EIO);
                const bool done = op.run(l);
                const bool hit = fileio::callCount(kind) >= n;
                fileio::clearFaults();
                const std::string where = std::string(op.name) + ", " + kindName + " #" + std::to_string(n);
                l.ws.closefiles();
                ASSERT_TRUE(finishInterruptedChange(l.folder())) << where;  // the next start
                const Files now = l.files();
                if (!hit) {
                    EXPECT_TRUE(done) << where;
                    EXPECT_TRUE(now == after) << where << ":" << differences(now, after);
                    break;
                }
                ++struck;
                if (done) {
                    EXPECT_TRUE(now == after) << where << ": reported done, but" << differences(now, after);
                } else {
                    EXPECT_TRUE(saidSomething(l.dialogs)) << where << ": failed without a word";
                    EXPECT_TRUE(beforeOrAfter(now, before, after, op.eachFile))
                        << where << ": files neither before nor after:" << differences(now, before) << " /"
                        << differences(now, after);
                }
            }
            // Every operation writes something (a record rewritten in place renames nothing).
            if (kind == fileio::Op::Write) {
                EXPECT_GT(struck, 0) << op.name;
            }
        }
    }
}

// The data files stay usable for the next try after a failed one.
TEST(WriteFailures, AFailedSaveKeepsTheCardAndTheNextSaveStoresIt) {
    League l;
    ScoreEntry e(l.ws, l.dialogs);
    must(e.activate());
    must(e.selectPlayer(2));
    for (int h = 0; h < 18; ++h) {
        e.holeChanged(h, std::to_string(kSampleRound[h]));
        e.holeLeft(h);
    }
    fileio::failNth(fileio::Op::Write, 1, ENOSPC);
    const Done<ScoreEntry::SaveResult> failed = e.save();
    fileio::clearFaults();
    EXPECT_EQ(failed.result, ScoreEntry::SaveResult::Failed);
    EXPECT_EQ(failed.failures.messages(),
              std::vector<std::string>{"Cannot write LEAGUE.REC: No space left on device"});
    EXPECT_TRUE(l.dialogs.messages.empty());  // the screen shows it, not the model
    EXPECT_EQ(e.holes[0], std::to_string(kSampleRound[0]));
    EXPECT_EQ(e.save().result, ScoreEntry::SaveResult::Saved);
    ASSERT_TRUE(l.ws.readplayer(2));
    EXPECT_NEAR(l.ws.currentPlayer().Gross, 78, 1);  // with the tie-break fraction
}

// An append that fails leaves whole records only, whatever part of the
// record reached the disk.
TEST(WriteFailures, AFailedAppendIsCutBackToWholeRecords) {
    League l;
    const auto size = fs::file_size(l.folder() / "LEAGUE.REC");
    fileio::failNth(fileio::Op::Write, 1, ENOSPC);
    EXPECT_FALSE(l.ws.writeplayer(5));
    fileio::clearFaults();
    EXPECT_EQ(fs::file_size(l.folder() / "LEAGUE.REC"), size);
    EXPECT_EQ(l.ws.playercount(), 4);
}

// A change that stopped after it was recorded is finished by the next start,
// and one that stopped before leaves nothing aside.
TEST(WriteFailures, LeftoversOfAnUnrecordedChangeAreRemovedAtStart) {
    League l;
    l.ws.closefiles();
    for (const char* name : {"Courses.fpl.new", "LEAGUE.REC.new", "courses.bak.new", ".teecard.journal.new"})
        ASSERT_EQ(fileio::writeWholeFile(l.folder() / name, "torn"), 0);
    ASSERT_EQ(fileio::writeWholeFile(l.folder() / "notes.new", "mine"), 0);
    const Files before = folderFiles(l.folder());
    Workspace again;
    ASSERT_TRUE(again.openfiles(l.folder()));
    Files now = folderFiles(l.folder());
    EXPECT_EQ(now.count("Courses.fpl.new") + now.count("LEAGUE.REC.new") + now.count("courses.bak.new") +
                  now.count(".teecard.journal.new"),
              0u);
    EXPECT_EQ(now.count("notes.new"), 1u);  // not ours
    EXPECT_EQ(now["LEAGUE.REC"], before.at("LEAGUE.REC"));
}
