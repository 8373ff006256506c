/*
 * Tests the screen-scaling helpers. scaleFactor turns a current and a reference size into a whole
 * percent. scaleControl and scaleLine apply such factors to geometry recorded in LayoutTables, the
 * horizontal factor to left, width and x values and the vertical factor to top, height and y
 * values. Controls recorded far to the left on a hidden tab page are stored shifted by 75000 and
 * shifted back when asked. The rest covers centring offsets, font factors and the inverse helpers
 * minimumFactor and minimumExtent, which are checked against scaleControl and scaleFactor over
 * whole ranges.
 */
#include <gtest/gtest.h>

#include "core/models/scaling.hpp"

using namespace teecard;

// Truncation, not rounding: 333/1000 gives 33 and 999/1000 gives 99. A zero reference yields 100
// rather than dividing by zero.
TEST(Scaling, FactorsAreWholePercentsRoundedDown) {
    struct Row {
        int current, reference, want;
    } rows[] = {{1000, 1000, 100}, {2000, 1000, 200}, {333, 1000, 33}, {999, 1000, 99},
                {1500, 1000, 150}, {0, 1000, 0},      {500, 0, 100}};
    for (const auto& r : rows)
        EXPECT_EQ(scaleFactor(r.current, r.reference), r.want) << r.current << "/" << r.reference;
}

TEST(Scaling, ControlsScaleFromTheirRecordedGeometry) {
    LayoutTables t;
    // Record order is name, index, screen, then top, left, height, width.
    t.addControl({"cmd3", -1, "scor", /*top*/ 300, /*left*/ 120, /*height*/ 400, /*width*/ 900});
    const ControlLayout* c = t.control("scor", "cmd3", -1);
    ASSERT_NE(c, nullptr);

    Geometry same = scaleControl(*c, 100, 100, false);
    EXPECT_EQ(same.left, 120);
    EXPECT_EQ(same.top, 300);
    EXPECT_EQ(same.width, 900);
    EXPECT_EQ(same.height, 400);

    // The first factor scales left and width; the second leaves top and height untouched at 100.
    Geometry wide = scaleControl(*c, 200, 100, false);
    EXPECT_EQ(wide.left, 240);
    EXPECT_EQ(wide.width, 1800);
    EXPECT_EQ(wide.top, 300);
    EXPECT_EQ(wide.height, 400);

    // Vertical: 300 × 50 div 100 = 150 and 400 × 50 div 100 = 200; horizontal width 900 × 33 div
    // 100 = 297.
    Geometry small = scaleControl(*c, 33, 50, false);
    EXPECT_EQ(small.left, 39);  // 120 × 33 div 100
    EXPECT_EQ(small.width, 297);
    EXPECT_EQ(small.top, 150);
    EXPECT_EQ(small.height, 200);
}

TEST(Scaling, ControlOnAHiddenTabPageStaysOffThePage) {
    LayoutTables t;
    // Index 0 places the control on a tab page, recorded at left -74670.
    t.addControl({"Text1", 0, "dflt", 100, -74670, 200, 300});
    const ControlLayout* c = t.control("dflt", "Text1", 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->left, 330);  // stored plus 75000
    EXPECT_EQ(scaleControl(*c, 100, 100, true).left, -74670);
    // Scaling uses the stored 330: 330 × 200 div 100 = 660, and passing true takes 75000 off
    // again.
    EXPECT_EQ(scaleControl(*c, 200, 100, true).left, 660 - 75000);
    // Once its page is shown it takes its place on the page.
    EXPECT_EQ(scaleControl(*c, 100, 100, false).left, 330);
}

TEST(Scaling, LineShapesScaleBothEnds) {
    LayoutTables t;
    // For a line the four slots hold Y1, X1, Y2, X2 instead of top, left, height, width; X2 is
    // recorded off the page.
    ControlLayout line{"Line1", -1, "abou", /*Y1*/ 10, /*X1*/ 100, /*Y2*/ 480, /*X2*/ -74500};
    line.isLine = true;
    t.addControl(line);
    const ControlLayout* c = t.control("abou", "Line1", -1);
    // X values use 200, Y values 50. The fourth argument false leaves x1 at 100 × 2 = 200; the
    // fifth true returns x2 from its stored 500 to 1000 - 75000.
    Line l = scaleLine(*c, 200, 50, false, true);
    EXPECT_EQ(l.x1, 200);
    EXPECT_EQ(l.y1, 5);
    EXPECT_EQ(l.y2, 240);
    EXPECT_EQ(l.x2, 1000 - 75000);
}

TEST(Scaling, TablesKeepTheFirstEntryOfAScreen) {
    LayoutTables t;
    EXPECT_EQ(t.form("scor"), nullptr);
    // The last value, 8800, is read back as referenceWidth.
    t.addForm({"scor", 0, 0, 6000, 9000, 5000, 8800});
    t.addControl({"a", -1, "scor", 1, 2, 3, 4});
    t.addControl({"a", 0, "scor", 5, 6, 7, 8});
    t.addControl({"a", -1, "tfil", 9, 9, 9, 9});
    ASSERT_NE(t.form("scor"), nullptr);
    EXPECT_EQ(t.form("scor")->referenceWidth, 8800);
    // Both "a" controls belong to scor because their indexes differ; the third is on tfil.
    EXPECT_EQ(t.controlsOf("scor").size(), 2u);
    EXPECT_EQ(t.control("scor", "a", 0)->top, 5);
    EXPECT_EQ(t.control("scor", "b", -1), nullptr);
}

TEST(Scaling, CentringRoundsHalvesToEven) {
    // (1920 - 800) / 2 = 560 exactly.
    EXPECT_EQ(centerOffset(1920, 800), 560);
    EXPECT_EQ(centerOffset(1025, 800), 112);  // 112.5 -> 112
    EXPECT_EQ(centerOffset(1027, 800), 114);  // 113.5 -> 114
    // A screen smaller than the design gives a negative offset: (800 - 1000) / 2.
    EXPECT_EQ(centerOffset(800, 1000), -100);
}

// The smaller of the two factors, but never below 100: 300x120 gives 120, while 80x60 and 200x90
// both give 100.
TEST(Scaling, FontsGrowWithTheSmallerFactorNeverShrink) {
    struct Row {
        int width, height, want;
    } rows[] = {{100, 100, 100}, {150, 200, 150}, {247, 255, 247}, {300, 120, 120},
                {80, 60, 100},   {200, 90, 100},  {0, 0, 100}};
    for (const auto& r : rows) EXPECT_EQ(fontFactor(r.width, r.height), r.want) << r.width << "x" << r.height;
}

// Rounds up, capped at 100: 451/900 is 50.1 percent and gives 51, 1/1500 gives 1, and needed above
// designed gives 100. A zero design size gives 100.
TEST(Scaling, MinimumFactorIsTheSmallestThatStillFits) {
    struct Row {
        int needed, designed, want;
    } rows[] = {{900, 900, 100}, {450, 900, 50}, {451, 900, 51}, {1200, 900, 100},
                {0, 900, 0},     {300, 0, 100},  {1, 1500, 1}};
    for (const auto& r : rows)
        EXPECT_EQ(minimumFactor(r.needed, r.designed), r.want) << r.needed << "/" << r.designed;
    // Whatever the sizes: at that factor the control is wide enough, one
    // percent less and it is not.
    for (int designed : {15, 480, 905, 11640})
        for (int needed = 1; needed <= designed; needed += 7) {
            // Checks the round-up against the truncating scaleControl: the width at f must reach
            // needed, and at f - 1 it must fall short.
            int f = minimumFactor(needed, designed);
            // The design size fills both height and width; the test reads only the width.
            ControlLayout c{"c", -1, "s", 0, 0, designed, designed};
            EXPECT_GE(scaleControl(c, f, f, false).width, needed) << needed << "/" << designed;
            EXPECT_LT(scaleControl(c, f - 1, f - 1, false).width, needed) << needed << "/" << designed;
        }
}

// minimumExtent inverts scaleFactor: 6210 × 73 / 100 is 4533.3, and only rounding up to 4534 keeps
// the truncated factor at 73.
TEST(Scaling, MinimumExtentGivesAtLeastTheFactor) {
    EXPECT_EQ(minimumExtent(11640, 100), 11640);
    EXPECT_EQ(minimumExtent(11640, 50), 5820);
    EXPECT_EQ(minimumExtent(6210, 73), 4534);  // 4533.3 rounded up
    for (int reference : {1500, 6210, 11640})
        for (int f = 1; f <= 100; ++f) {
            std::int32_t e = minimumExtent(reference, f);
            // e gives exactly f and e - 1 gives less, so e is the smallest extent reaching the
            // factor.
            EXPECT_EQ(scaleFactor(e, reference), f) << reference << " " << f;
            EXPECT_LT(scaleFactor(e - 1, reference), f) << reference << " " << f;
        }
}
