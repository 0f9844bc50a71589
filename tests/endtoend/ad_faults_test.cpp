// The game under advertisement faults: the start-up with no advertisement filling, and the player
// falling back to a decline when a rewarded advertisement does not reward.
#include <gtest/gtest.h>

#include "content/playthrough/AdScripts.h"
#include "tests/endtoend/EndToEndWorld.h"

namespace {

using namespace e2e;

class AdFaults : public EndToEnd {};

TEST_F(AdFaults, WithNoFillATileTappedOnTheFirstFrameOfTheHomeScreenLoadsTheLevelAndIsWon) {
    content::ApplyAdScript(world(), content::AdScript::NoFill);
    Boot({roadtest::Entry()});
    ASSERT_TRUE(run.WaitForHome());
    const int64_t homeFrame = world().frameCount();
    ASSERT_TRUE(run.TapLevelTile(roadtest::kLevelId));
    // Pressed on the very next frame and released on the one after: no wait in between.
    EXPECT_EQ(world().frameCount(), homeFrame + 2);
    auto r = run.PlayLevel(roadtest::kLevelId, roadtest::Playthrough());
    ASSERT_TRUE(r) << r.error;
}

}  // namespace
