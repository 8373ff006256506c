#include <gtest/gtest.h>

#include "core/models/keyfilter.hpp"

using namespace teecard;

TEST(KeyFilter, ModesAcceptRefuseAndSwallowEnter) {
    struct Row {
        int key, mode, wantKey;
        bool wantBeep;
    } rows[] = {
        {'x', 0, 'X', false},
        {'A', 0, 'A', false},
        {',', 0, ',', false},
        {0xE9, 0, 0xC9, false},
        {0xFF, 0, 0x178, false},
        {0xF7, 0, 0xF7, false},
        {'7', 1, '7', false},
        {'a', 1, 0, true},
        {'.', 1, 0, true},
        {8, 1, 8, false},
        {9, 1, 9, false},
        {22, 1, 0, true},
        {'-', 2, '-', false},
        {'.', 2, '.', false},
        {'5', 2, '5', false},
        {',', 2, 0, true},
        {9, 2, 0, true},
        {8, 2, 8, false},
        {13, 0, 0, false},
        {13, 1, 0, false},
        {13, 2, 0, false},
        {'a', 3, 'a', false},
        {13, 3, 13, false},
        {'a', -1, 'a', false},
        // Mode 0 boxes hold Windows-1252 text: a character without a code beeps.
        {0x20AC, 0, 0x20AC, false},
        {0x153, 0, 0x152, false},
        {0x416, 0, 0, true},
        {0x1F600, 0, 0, true},
        {0xFFFD, 0, 0, true},
    };
    for (const auto& r : rows) {
        auto got = keyfilter(r.key, static_cast<KeyFilterMode>(r.mode));
        EXPECT_EQ(got.key, r.wantKey) << "key " << r.key << " mode " << r.mode;
        EXPECT_EQ(got.beep, r.wantBeep) << "key " << r.key << " mode " << r.mode;
    }
}

TEST(KeyFilter, PrintableKeyOvertypesTheNextCharacter) {
    // "45" with the cursor before the 5: typing 7 replaces the 5.
    EXPECT_TRUE(keyfilter('7', static_cast<KeyFilterMode>(1), false, 1, 2).overtype);
    // At the end of the text the character is added.
    EXPECT_FALSE(keyfilter('7', static_cast<KeyFilterMode>(1), false, 2, 2).overtype);
    // With a selection the selection is replaced as usual.
    EXPECT_FALSE(keyfilter('7', static_cast<KeyFilterMode>(1), true, 0, 2).overtype);
    // Backspace and refused keys never overtype; other modes do nothing.
    EXPECT_FALSE(keyfilter(8, static_cast<KeyFilterMode>(1), false, 0, 2).overtype);
    EXPECT_FALSE(keyfilter('a', static_cast<KeyFilterMode>(1), false, 0, 2).overtype);
    EXPECT_FALSE(keyfilter('a', static_cast<KeyFilterMode>(5), false, 0, 2).overtype);
    EXPECT_TRUE(keyfilter('x', static_cast<KeyFilterMode>(0), false, 0, 3).overtype);
}

TEST(KeyFilter, TypedTextLosesWhatTheBoxRefuses) {
    // "smith Жohn €5": the Cyrillic letter has no code, the euro sign has.
    EXPECT_EQ(typedThroughFilter("smith \xD0\x96ohn \xE2\x82\xAC"
                                 "5",
                                 KeyFilterMode::Capitals),
              "SMITH OHN \xE2\x82\xAC"
              "5");
}
