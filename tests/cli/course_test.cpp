// course add, edit, delete and list through the built teecard-cli.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/data/workspace.hpp"
#include "support/cli_run.hpp"
#include "support/file_bytes.hpp"
#include "support/league.hpp"
#include "support/record_bytes.hpp"
#include "support/temp_folder.hpp"

using namespace teecard;

namespace {

// Front nine 4+4+3+5+4+4+3+4+5 = 36 and back nine 36, so a course given these pars has a total par
// of 72.
const QString kPars = QStringLiteral("4,4,3,5,4,4,3,4,5,4,3,4,5,4,4,3,4,5");
// Stroke index for each of the 18 holes; each of 1 to 18 appears once.
const QString kHcps = QStringLiteral("7,3,17,1,11,5,15,9,13,8,18,2,12,6,16,4,14,10");

// Each test gets its own folder, and run passes it to every command through cliIn.
struct CliCourse : ::testing::Test {
    CliRun run(QStringList args) { return cliIn(dir.path(), args); }
    // Record n counts from 1 with no header: n records need n × Size bytes, which the size check
    // asserts before reading.
    CourseRecord course(int n) {
        const std::string bytes = fileBytes(dir.path() / "Courses.fpl");
        EXPECT_GE(bytes.size(), static_cast<std::size_t>(n) * CourseRecord::Size);
        return recordAt<CourseRecord>(bytes, static_cast<std::size_t>(n));
    }
    // A competition file whose players are on the given settings.
    // (Any other name, scores.bak say, gets the same records.)
    void competition(const std::string& name, const std::vector<std::int16_t>& courses) {
        {
            // The inner block ends the Workspace before the rename, so the file is moved only
            // after the workspace is finished with it.
            Workspace ws;
            ws.setDataFolder(dir.path());
            league::writePlayers(ws, "MAKING.REC", league::playersOn(courses));
        }
        // Written under a .REC name and then renamed, so the same player records can sit under
        // names such as cup.Rec or scores.bak.
        std::filesystem::rename(dir.path() / "MAKING.REC", dir.path() / name);
    }
    // The CourseNo of each player record, in file order.
    std::vector<int> courseNos(const std::string& name) {
        std::vector<int> v;
        for (const PlayerRecord& p : recordsIn<PlayerRecord>(fileBytes(dir.path() / name)))
            v.push_back(p.CourseNo);
        return v;
    }

    TempFolder dir;
};

}  // namespace

// The back nine uses the "--option=value" form. The total rating is 35.6 + 35.7 = 71.3, and the
// total slope is (120 + 125) / 2 = 122.5, stored as 123.
TEST_F(CliCourse, AddEditAndList) {
    CliRun r = run({"course", "add", "--name", "pine valley white", "--pars", kPars, "--hcp-holes", kHcps,
                    "--front", "35.6/120", "--back=35.7/125"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "1\n");
    CourseRecord c = course(1);
    // The name is upper-cased and padded with spaces to 25 characters: 17 letters and 8 spaces.
    EXPECT_EQ(raw(c.CourseName), "PINE VALLEY WHITE        ");
    EXPECT_EQ(c.TotalPar, 72);
    EXPECT_EQ(c.Pars[3], 5);
    EXPECT_EQ(c.HcpHoles[17], 10);
    EXPECT_EQ(c.Ratings, (std::array<float, 3>{35.6f, 35.7f, 71.3f}));
    EXPECT_EQ(c.Slopes, (std::array<std::int16_t, 3>{120, 125, 123}));

    // A 0 or missing slope is an empty box: 113 for the nine, the total as derived.
    r = run({"course", "add", "--name", "Ash", "--front", "34/0", "--back", "35"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "2\n");
    c = course(2);
    // Without --pars the total par stays 0, while ratings still add: 34 + 35 = 69.
    EXPECT_EQ(c.TotalPar, 0);
    EXPECT_EQ(c.Ratings, (std::array<float, 3>{34, 35, 69}));
    EXPECT_EQ(c.Slopes, (std::array<std::int16_t, 3>{113, 113, 0}));

    r = run({"course", "list"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The list is sorted by name, so ASH comes first though added second. Each name is padded to
    // 45 columns, then a space and the setting number.
    EXPECT_EQ(r.out, "ASH" + std::string(22 + 20, ' ') + " 2\n" + "PINE VALLEY WHITE" +
                         std::string(8 + 20, ' ') + " 1\n");

    // An edit with nothing to change leaves the file as it is.
    const std::string before = fileBytes(dir.path() / "Courses.fpl");
    r = run({"course", "edit", "1"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(fileBytes(dir.path() / "Courses.fpl"), before);

    // Only the back nine changes; the totals follow.
    r = run({"course", "edit", "1", "--back", "36.1/130"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
    c = course(1);
    EXPECT_EQ(trimmed(c.CourseName), "PINE VALLEY WHITE");
    EXPECT_EQ(c.TotalPar, 72);
    EXPECT_EQ(c.HcpHoles[0], 7);
    EXPECT_EQ(c.Ratings, (std::array<float, 3>{35.6f, 36.1f, 71.7f}));
    // The total slope follows the new back nine: (120 + 130) / 2 = 125.
    EXPECT_EQ(c.Slopes, (std::array<std::int16_t, 3>{120, 130, 125}));

    // The stored 113 shows in its box, so it is kept as a slope of 113.
    r = run({"course", "edit", "2", "--pars", kPars});
    ASSERT_EQ(r.code, 0) << r.err;
    c = course(2);
    EXPECT_EQ(c.TotalPar, 72);
    // With both nines at 113 the total comes out as (113 + 113) / 2 = 113, and the total rating
    // stays 34 + 35.
    EXPECT_EQ(c.Slopes, (std::array<std::int16_t, 3>{113, 113, 113}));
    EXPECT_EQ(c.Ratings[2], 69.0f);
}

// One course exists so that edit and delete have something to miss; every row must leave
// Courses.fpl byte for byte as it was.
TEST_F(CliCourse, BadWordsChangeNothing) {
    ASSERT_EQ(run({"course", "add", "--name", "pine"}).code, 0);
    const std::string before = fileBytes(dir.path() / "Courses.fpl");
    struct Row {
        QStringList args;
        int code;
        const char* err;
    } rows[] = {
        {{"course", "edit", "5"}, 1, "No course setting 5\n"},
        {{"course", "delete", "0"}, 1, "No course setting 0\n"},
        {{"course", "delete"}, 2, "needs the number"},
        {{"course", "edit", "one"}, 2, "Not a course setting number"},
        {{"course", "add", "--pars", kPars}, 2, "--name is required"},
        {{"course", "add", "--name", "   "}, 2, "--name is required"},
        {{"course", "add", "--name", "x", "--front", "35,2/120"}, 2, "--front"},
        {{"course", "add", "--name", "x", "--back", "35/12x"}, 2, "--back"},
        {{"course", "add", "--name", "x", "--back", "35/1000"}, 2, "--back"},
        {{"course", "add", "--name", "x", "--pars", "4,4"}, 2, "--pars"},
        {{"course", "edit", "1", "--name", "x"}, 2, "--name does not go with course edit"},
        {{"course", "list", "1"}, 2, "Too many words"},
    };
    for (const Row& row : rows) {
        CliRun r = run(row.args);
        EXPECT_EQ(r.code, row.code) << row.args.join(' ').toStdString();
        EXPECT_NE(r.err.find(row.err), std::string::npos) << r.err;
        EXPECT_EQ(fileBytes(dir.path() / "Courses.fpl"), before);
    }
}

// Deleting setting 2 of 3: players on 3 move down to 2, players on 2 get 0, and players on 1 or 0
// keep their number.
TEST_F(CliCourse, DeleteRenumbersTheCompetitionFiles) {
    for (const char* name : {"first", "second", "third"})
        ASSERT_EQ(run({"course", "add", "--name", name, "--pars", kPars}).code, 0);
    // {3,3,2,1,0} must become {2,2,0,1,0}.
    competition("LEAGUE.REC", {3, 3, 2, 1, 0});
    competition("cup.Rec", {2, 3});
    competition("scores.bak", {3, 2});
    const std::string courses = fileBytes(dir.path() / "Courses.fpl");
    const std::string bak = fileBytes(dir.path() / "scores.bak");

    CliRun r = run({"course", "delete", "2"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
    // The whole old Courses.fpl is kept as courses.bak before the record is removed.
    EXPECT_EQ(fileBytes(dir.path() / "courses.bak"), courses);
    EXPECT_EQ(fileBytes(dir.path() / "Courses.fpl").size(), 2 * CourseRecord::Size);
    EXPECT_EQ(trimmed(course(2).CourseName), "THIRD");
    EXPECT_EQ(courseNos("LEAGUE.REC"), (std::vector<int>{2, 2, 0, 1, 0}));
    EXPECT_EQ(courseNos("cup.Rec"), (std::vector<int>{0, 2}));
    // cup.Rec is renumbered whatever the case of its extension, while scores.bak is left byte for
    // byte, since it is not a competition file.
    EXPECT_EQ(fileBytes(dir.path() / "scores.bak"), bak);
    EXPECT_EQ(filesIn(dir.path()), (QStringList{"Courses.fpl", "LEAGUE.REC", "Settings.fpl", "courses.bak",
                                                "cup.Rec", "scores.bak"}));

    r = run({"course", "list"});
    // Each name is five letters plus 40 spaces, filling the same 45 columns.
    EXPECT_EQ(r.out, "FIRST" + std::string(40, ' ') + " 1\n" + "THIRD" + std::string(40, ' ') + " 2\n");
}
