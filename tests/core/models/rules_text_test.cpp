/*
 * Checks the rules text served by rulesCategories and rulesCategory in three ways. It compares
 * each category with a table of expected titles, line counts, topic headings and last lines. It
 * spells out the first and last categories line by line. It checks that every topic outside the
 * closing verse keeps one layout: heading, statements, a marker, then indented consequences. The
 * helper topicsOf cuts a category's lines into topics at lines holding a single blank, and
 * isMarker and isConsequence sort the lines inside a topic.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/models/rules_text.hpp"

using namespace teecard;

namespace {

using Lines = std::vector<std::string>;

// Expected shape of one category: exact title, total line count, the first line of each topic in
// order, and the category's final line.
struct CategoryRow {
    std::string title;
    // Counts every line, the single-blank separators included.
    std::size_t lines;
    Lines headings;
    std::string last;
};

// Row k-1 describes category k, so the table needs one row per category up to kRulesCategories.
// Titles keep their trailing blanks, such as "On the Tee ". The Hazards row ends with " " because
// that category finishes on a separator.
const std::vector<CategoryRow> kCategories = {
    {"Golf Equipment",
     23,
     {"Clubs:", "Artificial Aids:", "Foreign materials:", "Equipment Unfit For Play:"},
     "  or between holes before tee-off on the next hole"},
    {"On the Tee ",
     29,
     {"Order of Play:", "Ball Placement:", "Ball Falling off Tee-Peg:", "Missing the Ball:",
      "Drive Assumed Out-of-Bounds or Lost"},
     "  Stroke and distance (3rd from the tee)."},
    {"On the Fairway",
     37,
     {"Order of Play:", "Out-of-Bounds or Lost Ball:", "Playing the Wrong Ball:",
      "Striking the Ball More than Once in one Stroke: ", "Unplayable Lie:",
      "Ground Under Repair/Casual Water: ", "Plugged Ball on Fairway in own Pitch Mark:"},
     "  the hole. Ball may be cleaned with no penalty."},
    {"Hazards",
     27,
     {"Grounding the Club:", "Hidden Ball/Obstructions:",
      "Casual Water/Burrowing Animals/Ground Under Repair:", "Regular Water Hazard", "Lateral Water Hazard:"},
     " "},
    {"Interference",
     34,
     {"Assisting Play:", "Your Ball at Rest Moved:", "Your Ball in Motion Moved:",
      "Loose Impediments (natural) Affecting Stroke or Stance:",
      "Obstructions (man-made) Affecting Stroke or Stance:"},
     "  hole and with no relief in line to the pin."},
    {"On the Green",
     24,
     {"Hitting the Pin:", "Hitting a Ball at Rest:", "Impediments in Line of Putt:",
      "Casual Water in Line of Putt:", "Testing Surface of Green:"},
     "  Add two strokes."},
    {"Miscellaneous Rules",
     22,
     {"Advice from Other Than Partners, Caddie:", "Misinforming Opponent on Strokes Taken:",
      "Dropping and Placing a Ball:"},
     "hole, place ball where it struck course when dropped."},
    {"Cardinal Rule on Rules", 5, {}, "     Unless there's MONEY on the game!"},
};

// The topics of a category: its lines split at the single-blank lines.
std::vector<Lines> topicsOf(const Lines& lines) {
    // Starts with one empty topic so the first line has somewhere to go, and each separator opens
    // a new one; for example {"A", "B", " ", "C"} gives {{"A", "B"}, {"C"}}.
    std::vector<Lines> topics(1);
    for (const std::string& line : lines) {
        if (line == " ")
            topics.emplace_back();
        else
            topics.back().push_back(line);
    }
    // A category may end with the separator; nothing follows it.
    if (topics.back().empty()) topics.pop_back();
    // With a trailing separator, {"A", " "} first gives {{"A"}, {}}; the empty last topic is
    // dropped, leaving {{"A"}}.
    return topics;
}

// Matches lines such as "Penalty for use:" or "Relief allowed:"; both the prefix and the closing
// colon are required, so "Penalty" without a colon is not a marker.
bool isMarker(const std::string& line) {
    return (line.starts_with("Penalt") || line.starts_with("Relief")) && line.ends_with(":");
}
// Exactly two leading blanks before text: "  Disqualification" qualifies, while the verse line "
// Unless there's MONEY on the game!" does not.
bool isConsequence(const std::string& line) { return line.starts_with("  ") && line[2] != ' '; }

}  // namespace

TEST(RulesText, EveryCategoryHasItsTitleLinesHeadingsAndLastLine) {
    // Asserted first so that kCategories[k - 1] and rulesCategory(k) below stay in range for every
    // k.
    ASSERT_EQ(rulesCategories().size(), std::size_t(kRulesCategories));
    for (int k = 1; k <= kRulesCategories; ++k) {
        const CategoryRow& want = kCategories[std::size_t(k - 1)];
        const RulesCategory& got = rulesCategory(k);
        SCOPED_TRACE(want.title);
        EXPECT_EQ(got.title, want.title);
        // Asserted, not expected, so back() on the next line is never reached with a wrong line
        // count.
        ASSERT_EQ(got.lines.size(), want.lines);
        EXPECT_EQ(got.lines.back(), want.last);
        // The last category is verse and has no headings to split out.
        if (k == kRulesCategories) continue;  // five lines of verse, no topics
        Lines headings;
        // A topic's first line is its heading.
        for (const Lines& topic : topicsOf(got.lines)) headings.push_back(topic.front());
        EXPECT_EQ(headings, want.headings);
    }
}

// Spells out categories 1 and 8 exactly, trailing blanks and separator lines included, so any
// change of wording or spacing shows up here.
TEST(RulesText, FirstAndLastCategoriesInFull) {
    const Lines equipment = {
        "Clubs:",
        "Maximum of 14 clubs allowed.",
        "Penalty if exceeded:",
        "  Stroke Play: 2 strokes per hole up to 4 maximum",
        "  Match Play : Loss of hole up to 2 maximum",
        " ",
        "Artificial Aids:",
        "Items not approved by the Rules of Golf committee ",
        "(Includes range-finders, wind-guages, gripping aids.)",
        "Penalty for use:",
        "  Disqualification ",
        " ",
        "Foreign materials:",
        "Addition of any substance designed to enhance the",
        "playing characteristics of the equipment is disallowed",
        "Penalty for use:",
        "  Disqualification",
        " ",
        "Equipment Unfit For Play:",
        "Equipment unintentionally damaged in normal play",
        "Relief allowed:",
        "  May be replaced on the hole where damage occured",
        "  or between holes before tee-off on the next hole",
    };
    EXPECT_EQ(rulesCategory(1).lines, equipment);
    const Lines cardinal = {
        "The rules of golf should always be",     "Administered judiciously,",
        "Not harsh, officious, used to blame...", " ",
        "     Unless there's MONEY on the game!",
    };
    EXPECT_EQ(rulesCategory(8).lines, cardinal);
}

// Each topic reads heading, statements, one marker, then its consequences
// indented by two blanks; only the last topic on dropping goes on with the
// procedure after its consequence.
TEST(RulesText, EveryTopicFollowsThePattern) {
    // Stops before the last category, the verse, which follows no topic pattern.
    for (int k = 1; k < kRulesCategories; ++k) {
        const RulesCategory& category = rulesCategory(k);
        for (const std::string& line : category.lines) {
            SCOPED_TRACE(category.title + " | " + line);
            EXPECT_FALSE(line.empty());
            // 55 characters is the widest line the list shows.
            EXPECT_LE(line.size(), 55u) << "wider than the list";
            EXPECT_EQ(line.find('\t'), std::string::npos);
        }
        for (const Lines& topic : topicsOf(category.lines)) {
            SCOPED_TRACE(category.title + " | " + topic.front());
            // Headings start at the left margin, unlike consequences.
            EXPECT_NE(topic.front()[0], ' ') << "heading at the left margin";
            std::size_t markers = 0, consequences = 0;
            // Starts at 1 to skip the heading. Markers are tested before consequences, and
            // anything that is neither counts as a statement.
            for (std::size_t i = 1; i < topic.size(); ++i) {
                const std::string& line = topic[i];
                if (isMarker(line)) {
                    ++markers;
                } else if (isConsequence(line)) {
                    // A consequence is only valid once exactly one marker has been seen in its
                    // topic.
                    EXPECT_EQ(markers, 1u) << "consequence before its marker: " << line;
                    ++consequences;
                } else {
                    EXPECT_NE(line[0], ' ') << "statement at the left margin: " << line;
                    // A statement after the marker is allowed only in the dropping topic, whose
                    // procedure continues past its consequence.
                    EXPECT_TRUE(markers == 0 || topic.front() == "Dropping and Placing a Ball:")
                        << "statement after the consequences: " << line;
                }
            }
            // Every topic carries exactly one marker and at least one consequence.
            EXPECT_EQ(markers, 1u);
            EXPECT_GE(consequences, 1u);
        }
    }
}
