// The game under advertisement faults: the start-up with no advertisement filling, a bonus offer
// whose rewarded advertisement does not reward, and a locked tile whose unlock does not reward.
#include <gtest/gtest.h>

#include <functional>

#include "content/playthrough/AdScripts.h"
#include "src/shell/UI/Core/IUIManager.h"
#include "src/shell/UI/HomeScreen/HomeScreen.h"
#include "src/steps/Loader/LevelLoader.h"
#include "tests/endtoend/EndToEndWorld.h"
#include "tests/endtoend/OfferTestLevel.h"

namespace {

using namespace e2e;
using content::AdScript;
using Choice = content::PlaythroughRunner::OfferChoice;

Pelmora::LevelLoader* Loader() {
    return dynamic_cast<Pelmora::LevelLoader*>(ServiceLocator::Get<Pelmora::ILevelLoader>());
}

class AdFaults : public EndToEnd {};

TEST_F(AdFaults, WithNoFillATileTappedOnTheFirstFrameOfTheHomeScreenLoadsTheLevelAndIsWon) {
    content::ApplyAdScript(world(), AdScript::NoFill);
    Boot({roadtest::Entry()});
    ASSERT_TRUE(run.WaitForHome());
    const int64_t homeFrame = world().frameCount();
    ASSERT_TRUE(run.TapLevelTile(roadtest::kLevelId));
    // Pressed on the very next frame and released on the one after: no wait in between.
    EXPECT_EQ(world().frameCount(), homeFrame + 2);
    auto r = run.PlayLevel(roadtest::kLevelId, roadtest::Playthrough());
    ASSERT_TRUE(r) << r.error;
}

// The offer level's playthrough watches its one offer; what the player ends up with.
struct OfferCase {
    const char* name;
    AdScript script;
    Choice choice;
    bool rewardsNoReward;  // the rewarded advertisement closes without its reward
    bool watched;          // the step's recorded answer
    std::string note;      // the runner's transcript note, empty when none
};

class OfferFallback : public EndToEnd, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(OfferFallback, AWatchedOfferThatDoesNotRewardIsDeclinedAndTheLevelIsWon) {
    const OfferCase& c = GetParam();
    content::ApplyAdScript(world(), c.script);
    if (c.rewardsNoReward) sdks().mediation.DefaultShow(sdk::MediationSdk::Format::Rewarded).rewards = false;
    Boot({offertest::Entry()});
    run.offers = c.choice;
    ASSERT_TRUE(run.WaitForHome());
    ASSERT_TRUE(run.TapLevelTile(offertest::kLevelId));
    auto r = run.PlayLevel(offertest::kLevelId, offertest::Playthrough());
    ASSERT_TRUE(r) << r.error;

    auto& offer = dynamic_cast<Pelmora::AdsStep&>(*Loader()->currentLevel()->_steps[1]);
    EXPECT_EQ(offer.IsWatchedAds(), c.watched);
    EXPECT_EQ(Lines("sound SFX_Success_Step").size(), 1u);
    std::vector<std::string> notes = Lines("] offer ");
    if (c.note.empty()) {
        EXPECT_TRUE(notes.empty());
        EXPECT_EQ(run.offersDeclinedForNoReward(), 0);
    } else {
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].substr(12), "offer '" + offertest::kPanel + "' declined: the rewarded advertisement " + c.note);
        EXPECT_EQ(run.offersDeclinedForNoReward(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    AdFaults, OfferFallback,
    ::testing::Values(OfferCase{"HealthyWatched", AdScript::Healthy, Choice::AsWritten, false, true, ""},
                      OfferCase{"HealthyDeclinedByTheRunsChoice", AdScript::Healthy, Choice::Decline, false, false, ""},
                      OfferCase{"NoFill", AdScript::NoFill, Choice::Watch, false, false, "was not ready"},
                      OfferCase{"FailShow", AdScript::FailShow, Choice::Watch, false, false, "failed to show"},
                      OfferCase{"ClosedWithoutReward", AdScript::Healthy, Choice::Watch, true, false,
                                "closed without a reward"}),
    [](const ::testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

// A new player taps the second, locked tile: a rewarded advertisement must unlock it first.
struct LockedTileCase {
    const char* name;
    AdScript script;
    std::string error;  // empty: the level unlocks and loads
};

class LockedTile : public EndToEnd, public ::testing::WithParamInterface<LockedTileCase> {};

TEST_P(LockedTile, ALockedTileOpensOnlyWhenItsRewardedAdvertisementRewards) {
    const LockedTileCase& c = GetParam();
    const std::string second = "RoadTest2";
    content::ApplyAdScript(world(), c.script);
    Boot({roadtest::Entry(), roadtest::Entry(second)});
    ASSERT_TRUE(run.WaitForHome());
    // Rewarded advertisements load at start-up; a slow network has had time to fill by now.
    run.gestures().Wait(3);
    auto r = run.TapLevelTile(second);
    if (c.error.empty()) {
        ASSERT_TRUE(r) << r.error;
        r = run.PlayLevel(second, roadtest::Playthrough());
        ASSERT_TRUE(r) << r.error;
        EXPECT_EQ(SavedRecord(), R"({"IsVibrationOn":true,"IsMusicOn":true,"IsSoundOn":true,"UnlockedLevel":["RoadTest","RoadTest2"],"CompletedLevels":["RoadTest2"]})");
        return;
    }
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error, "Home: the tile of level 'RoadTest2' stays locked: the rewarded advertisement " + c.error);
    run.gestures().Wait(2);
    auto* home = ServiceLocator::Get<IUIManager>()->GetScreen<Pelmora::HomeScreen>();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->IsShowing());
    EXPECT_TRUE(home->LevelItems()[1]->_lockedOverlay->gameObject().activeInHierarchy());
    EXPECT_TRUE(Lines("popup TransitionPopup shown").empty());
    EXPECT_EQ(SavedRecord(), R"({"IsVibrationOn":true,"IsMusicOn":true,"IsSoundOn":true,"UnlockedLevel":["RoadTest"],"CompletedLevels":[]})");
}

INSTANTIATE_TEST_SUITE_P(AdFaults, LockedTile,
                         ::testing::Values(LockedTileCase{"Healthy", AdScript::Healthy, ""},
                                           LockedTileCase{"Slow", AdScript::Slow, ""},
                                           LockedTileCase{"NoFill", AdScript::NoFill, "was not ready"},
                                           LockedTileCase{"FailShow", AdScript::FailShow, "failed to show"}),
                         [](const ::testing::TestParamInfo<LockedTileCase>& info) { return std::string(info.param.name); });

}  // namespace
