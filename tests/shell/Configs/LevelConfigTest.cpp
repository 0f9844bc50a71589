/*
 * Pins down how the level table answers lookups by index and by ID, and the numeric values of a
 * few enum constants. A hit returns the first matching row and logs nothing; a miss returns null,
 * or -1 from GetLevelIndex, and logs one error. The log is captured around the lookups, so both
 * the silence and the exact messages are checked.
 */
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "src/shell/Configs/LevelConfigSO.h"
#include "src/shell/Define/DefaultValue.h"
#include "src/shell/Define/EDirection.h"

namespace {

using Pelmora::LevelConfigSO;

TEST(LevelConfigSO, LookupsReturnTheEarlierOfDuplicateRows) {
    LevelConfigSO table;
    table.Levels = {{0, "Tom", nullptr, "idle", "done", {"Tom"}},
                    {1, "Sun", nullptr, "idle", "done", {"Sun"}},
                    {1, "Sun", nullptr, "second", "second", {"Sun2"}}};
    engine::LogCapture capture;
    ASSERT_NE(table.GetLevelConfig(1), nullptr);
    // The two Sun rows differ in animation name and asset key, so these values tell which one was
    // returned.
    EXPECT_EQ(table.GetLevelConfig(1)->NormalAnimationName, "idle");
    EXPECT_EQ(table.GetLevelConfig("Sun")->LevelAssetReference.key, "Sun");
    EXPECT_EQ(table.GetLevelIndex("Sun"), 1);
    EXPECT_TRUE(capture.Lines().empty());

    EXPECT_EQ(table.GetLevelConfig(3), nullptr);
    EXPECT_EQ(table.GetLevelIndex("Blue"), -1);
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"Level with index 3 not found. Returning null.",
                                                          "Level with ID Blue not found. Returning null."}));
}

TEST(LevelConfigSO, EmptyTableFindsNothing) {
    LevelConfigSO table;
    engine::LogCapture capture;
    EXPECT_EQ(table.GetLevelConfig(0), nullptr);
    EXPECT_EQ(table.GetLevelConfig("Tom"), nullptr);
    EXPECT_EQ(table.GetLevelIndex("Tom"), -1);
    EXPECT_EQ(capture.Errors().size(), 3u);
}

TEST(Defines, ValuesTheGameRelyOn) {
    EXPECT_EQ(static_cast<int>(DefaultValue::DEFAULT_PICKUP_SOUND), 85);
    EXPECT_EQ(static_cast<int>(DefaultValue::DEFAULT_DROP_SOUND), 54);
    EXPECT_EQ(static_cast<int>(EDirection::Right), 4);
}

}  // namespace
