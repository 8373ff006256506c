/*
 * Checks how settip changes a TipState: with tips on, a positive number selects that tip and
 * starts its timer, and zero stops the timer and clears the line. With tips off, nothing changes.
 * tipText returns a table entry, or an empty string for a number the table lacks.
 */
#include <gtest/gtest.h>

#include "core/models/tips.hpp"

using namespace teecard;

TEST(Tips, SettipSelectsStartsAndStops) {
    TipState s;
    settip(s, 5, true);
    EXPECT_EQ(s.current, 5);
    EXPECT_TRUE(s.timerRunning);
    EXPECT_FALSE(s.lineCleared);
    settip(s, 0, true);
    EXPECT_EQ(s.current, 0);
    EXPECT_FALSE(s.timerRunning);
    EXPECT_TRUE(s.lineCleared);
    // A negative number stops the timer just as zero does.
    settip(s, -3, true);
    EXPECT_FALSE(s.timerRunning);
}

TEST(Tips, NothingHappensWhileTipsAreOff) {
    TipState s;
    settip(s, 4, false);
    EXPECT_EQ(s.current, 0);
    EXPECT_FALSE(s.timerRunning);
    EXPECT_FALSE(s.lineCleared);
}

TEST(Tips, TickTextComesFromTheTable) {
    TipTable t{{1, " Player listing. Click Name to select"}};
    EXPECT_EQ(tipText(t, 1), " Player listing. Click Name to select");
    EXPECT_EQ(tipText(t, 2), "");
    EXPECT_EQ(tipText(t, 0), "");
}
