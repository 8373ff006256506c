/*
 * Tests reptitle, which builds the report title from OwnerTitle, stores it zero-terminated in
 * TitleBuf with the rest cleared, and returns it. When OwnerTitle holds no text, the default
 * banner is used instead.
 */
#include <gtest/gtest.h>

#include "core/results/report_title.hpp"

using namespace teecard;

TEST(ReportTitle, DefaultBannerWithoutAnOwnerTitle) {
    SettingsRecord s{};
    s.OwnerTitle.fill(32);
    s.OwnerTitle[3] = 0;
    s.TitleBuf.fill(99);
    // The banner is 26 characters, so TitleBuf ends at index 26, and the earlier filler is cleared
    // as far as index 40.
    EXPECT_EQ(reptitle(s), "Teecard ~ Personal Edition");
    EXPECT_EQ(s.TitleBuf[0], 'T');
    EXPECT_EQ(s.TitleBuf[25], 'n');
    EXPECT_EQ(s.TitleBuf[26], 0);
    EXPECT_EQ(s.TitleBuf[40], 0);
}

TEST(ReportTitle, OwnerTitleTrimmedAndWithoutControlCodes) {
    SettingsRecord s{};
    const char* name = "  Hill Club";
    for (int i = 0; name[i]; ++i) s.OwnerTitle[i] = name[i];
    s.OwnerTitle[20] = 7;  // a control code is left out
    s.OwnerTitle[21] = ' ';
    EXPECT_EQ(reptitle(s), "Hill Club");
    EXPECT_EQ(s.TitleBuf[0], 'H');
    EXPECT_EQ(s.TitleBuf[8], 'b');
    EXPECT_EQ(s.TitleBuf[9], 0);
}
