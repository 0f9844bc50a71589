// The merge, group and maze templates' test levels, each played from boot to the win popup by its
// playthrough, with what a player hears of each template on the way.
#include <gtest/gtest.h>

#include "tests/endtoend/EndToEndWorld.h"
#include "tests/endtoend/TemplateTestLevels.h"

namespace {

using namespace e2e;

struct LevelCase {
    const char* name;
    content::LevelEntry (*entry)();
    std::vector<std::string> heard;  // transcript lines, in this order, between start and win
    friend void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }
};

class MergeGroupMazeLevels : public EndToEnd, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(MergeGroupMazeLevels, ThePlaythroughFinishesTheLevelFromBoot) {
    content::LevelEntry entry = GetParam().entry();
    Boot({entry});
    ASSERT_TRUE(run.WaitForHome());
    ASSERT_TRUE(run.TapLevelTile(entry.id));
    auto r = run.PlayLevel(entry.id, entry.playthrough());
    ASSERT_TRUE(r) << r.error;
    EXPECT_FALSE(Lines("level " + entry.id + " complete").empty());

    // What the template made heard, in order.
    const auto& lines = transcript().lines();
    size_t at = 0;
    for (const std::string& want : GetParam().heard) {
        while (at < lines.size() && lines[at].find(want) == std::string::npos) ++at;
        ASSERT_LT(at, lines.size()) << "missing, or out of order: " << want;
        ++at;
    }
    EXPECT_TRUE(Lines("Animation not found").empty());
    for (const std::string& e : log.Errors()) EXPECT_NE(e.rfind("Level '" + entry.id + "'", 0), 0u) << e;  // the kit's checks
}

INSTANTIATE_TEST_SUITE_P(
    Templates, MergeGroupMazeLevels,
    ::testing::Values(
        LevelCase{"merge",
                  templatetest::MergeEntry,
                  {"anim Monster drink", "sound SFX_Boiling", "sound SFX_DrinkMilk", "anim Monster drink_done",
                   "anim Monster drink", "anim Monster drink_done", "step 0 completed (MergeAnimStep)",
                   "anim Monster eat", "anim Monster eat_done", "step 1 completed (ResetOnReleaseMergeAnimStep)"}},
        LevelCase{"group",
                  templatetest::GroupEntry,
                  {"anim Monster chop_left", "sound SFX_Chisel", "vibrate 100 ms", "anim Monster chop_right",
                   "step 0 completed (DragThenAnimateGroupStep)"}},
        LevelCase{"maze",
                  templatetest::MazeEntry,
                  {"sound SFX_Click", "sound SFX_Voice_Patapim", "sound SFX_Wrong_Maze", "sound SFX_Click",
                   "sound SFX_Intro_Item", "vibrate 100 ms", "step 0 completed (MazeStep)"}}),
    [](const ::testing::TestParamInfo<LevelCase>& i) { return std::string(i.param.name); });

}  // namespace
