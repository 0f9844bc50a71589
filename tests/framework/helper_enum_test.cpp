/*
 * Pins the numeric values and names of the sound and music enums, then checks the helper that
 * turns them into text, parses them and lists them. The parsing and listing tests build on the
 * first one, which shows that the sound values run without gaps from 0 to 117.
 */
#include <gtest/gtest.h>

#include "src/framework/AudioManager/SoundIds.h"
#include "src/framework/Helper/EnumHelper.h"

namespace {

using Framework::EnumHelper;

TEST(SoundIds, HoldTheGamesIdsInOrder) {
    // The argument serves only to select the table by its type; its value plays no part.
    auto table = EnumNameTable(ESound{});
    ASSERT_EQ(table.size(), 118u);
    // Position and value must agree, so inserting a sound in the middle, which shifts all later
    // values, makes the fixed numbers below fail.
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(static_cast<size_t>(table[i].value), i);
    EXPECT_EQ(EnumHelper::ToString(ESound::None), "None");
    EXPECT_EQ(EnumHelper::ToString(ESound::SFX_Click), "SFX_Click");
    EXPECT_EQ(EnumHelper::ToString(ESound::SFX_Wrong_Maze), "SFX_Wrong_Maze");
    EXPECT_EQ(static_cast<int>(ESound::SFX_Worker), 29);
    EXPECT_EQ(static_cast<int>(ESound::SFX_Bee), 30);
    EXPECT_EQ(static_cast<int>(ESound::SFX_Drop), 54);
    EXPECT_EQ(EnumHelper::ToString(ESound::SFX_Xylanh), "SFX_Xylanh");
    EXPECT_EQ(EnumHelper::ToString(EMusic::BG_Music), "BG_Music");
    // A value without a name is written as its decimal number instead of failing.
    EXPECT_EQ(EnumHelper::ToString(static_cast<ESound>(500)), "500");
}

TEST(EnumHelper, TryParseEnumAcceptsMembersOnly) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    const Case cases[] = {
        {"SFX_Pick", true, 85},
        {"sfx_pick", true, 85},           // case is ignored
        {"  SFX_PICK \t", true, 85},      // so are blanks around the text
        {"SFX_Click", true, 1},
        {"None", true, 0},
        {"SFX_Xylanh", true, 117},
        {"85", true, 85},                 // the decimal text of a member's value
        {" +85 ", true, 85},
        {"0", true, 0},
        {"117", true, 117},
        {"118", false, 0},                // a number that names no member
        {"-1", false, 0},
        {"99999999999999999999", false, 0},
        {"SFX_Click, SFX_Wrong_Maze", false, 0},  // a comma list would OR into another sound
        {"SFX_Pick,", false, 0},
        {"SFX Pick", false, 0},
        {"SFX_Pickk", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"0x55", false, 0},
        {"85.0", false, 0},
    };
    for (const Case& c : cases) {
        // Starts from a real sound so that a failed parse is seen to write 0 into the result and
        // not leave the old value there.
        ESound result = ESound::SFX_Win;
        EXPECT_EQ(EnumHelper::TryParseEnum(c.text, result), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(static_cast<int>(result), c.value) << '"' << c.text << '"';
    }
    EMusic music;
    EXPECT_TRUE(EnumHelper::TryParseEnum("bg_music", music));
    EXPECT_EQ(music, EMusic::BG_Music);
}

TEST(EnumHelper, ListsTheMembers) {
    auto byInt = EnumHelper::ConvertToDictionaryKeyInt<EMusic>();
    EXPECT_EQ(byInt, (std::map<int, std::string>{{0, "None"}, {1, "BG_Music"}}));
    auto byName = EnumHelper::ConvertToDictionaryKeyString<ESound>();
    // A map holds each key once, so 118 entries also prove that no two sounds share a name.
    EXPECT_EQ(byName.size(), 118u);
    EXPECT_EQ(byName.at("SFX_Pick"), 85);
    auto values = EnumHelper::ConvertToListInt<ESound>();
    ASSERT_EQ(values.size(), 118u);
    EXPECT_EQ(values.front(), 0);
    EXPECT_EQ(values.back(), 117);
}

}  // namespace
