// A scratching step played from boot through the simulated pointer: the playthrough's scratch
// gesture, the step's sounds, animations and completion half a second after the last drop, and the
// message of a layer that cannot be cleaned.
#include <gtest/gtest.h>

#include "src/steps/Loader/LevelLoader.h"
#include "tests/endtoend/EndToEndWorld.h"
#include "tests/endtoend/ScratchTestLevel.h"

namespace {

using namespace e2e;

constexpr double kTol = 2e-3;

double Stamp(const std::string& line) { return std::stod(line.substr(1, 9)); }

TEST_F(EndToEnd, AScratchingLevelIsPlayedFromBootToTheWinPopup) {
    Boot({scratchtest::Entry()});
    ASSERT_TRUE(run.WaitForHome());
    ASSERT_TRUE(run.TapLevelTile(scratchtest::kLevelId));
    auto r = run.PlayLevel(scratchtest::kLevelId, scratchtest::Playthrough());
    ASSERT_TRUE(r) << r.error;

    // One pick-up with "scrub", the rubbing sound while the layers change, one drop with both
    // layers clean and "idle", and the step done 0.5 s later (the tool's slide).
    std::vector<std::string> drops = Lines("sound SFX_Drop");
    ASSERT_EQ(drops.size(), 1u);
    const double pick = TimeOf("sound SFX_Pick"), drop = Stamp(drops[0]);
    EXPECT_NEAR(TimeOf("anim Monster scrub"), pick, kTol);
    std::vector<std::string> rubs = Lines("sound SFX_DrawPen");
    ASSERT_FALSE(rubs.empty());
    EXPECT_GT(Stamp(rubs.front()), pick);
    EXPECT_LT(Stamp(rubs.back()), drop);
    EXPECT_NEAR(TimeOf("anim Monster idle"), drop, kTol);
    EXPECT_NEAR(TimeOf("step 0 completed (ScratchingStep)") - drop, 0.5, kTol);

    auto* loader = dynamic_cast<Pelmora::LevelLoader*>(ServiceLocator::Get<Pelmora::ILevelLoader>());
    ASSERT_NE(loader, nullptr);
    content::PlayContext level{&loader->currentLevel()->gameObject()};
    EXPECT_FALSE(level.Find(scratchtest::names::kMudPath)->activeSelf());  // wiped away
    auto* paint = level.Find(scratchtest::names::kPaintPath)->GetComponent<Pelmora::ScratchHandler>();
    EXPECT_TRUE(paint->IsClean());
    EXPECT_EQ(paint->scratchCard()->ErasedFraction(), 0.0f);  // painted whole
    // (The advertisement services write their progress as errors; nothing else may complain.)
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{});
    for (const std::string& e : log.Errors()) EXPECT_EQ(e.rfind("==", 0), 0u) << e;
}

TEST_F(EndToEnd, AScratchLayerThatStaysDirtyFailsThePlaythroughWithItsName) {
    Boot({scratchtest::Entry(1.5f)});  // a threshold no layer reaches
    ASSERT_TRUE(run.WaitForHome());
    ASSERT_TRUE(run.TapLevelTile(scratchtest::kLevelId));
    auto r = run.Play(scratchtest::kLevelId, scratchtest::Playthrough());
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error,
              "Level 'ScratchTest', step 0 (ScratchingStep), gesture 1 (scratch 'Tools/Sponge' over 'Monster/Mud', "
              "'Monster/Paint'): 'Monster/Mud' was not clean after 8 passes");
}

}  // namespace
