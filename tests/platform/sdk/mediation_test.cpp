/*
 * Runs the simulated mediation SDK through start-up, loading, showing and on-screen ad views.
 * Loads and shows can be scripted for each format, and what isn't scripted succeeds. The fixture
 * starts the SDK and turns callbacks into short texts in one shared list, so a test can compare
 * both their content and their order after stepping the world. Tests that need the SDK before it
 * has started, or callbacks off the main thread, build their own world instead. Besides callbacks,
 * the journal, the show records and the view states are checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/world.h"
#include "platform/sdk/sdk.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
using Max = sdk::MediationSdk;

// A world whose mediation SDK has started; records every interstitial and rewarded callback.
struct MediationFixture : ::testing::Test {
    engine::World world;
    // Must follow the world, which it is obtained from, since members are initialised in
    // declaration order.
    Max& max = Max::Of(world);
    std::vector<std::string> calls;

    void SetUp() override {
        max.InitializeSdk();
        world.StepSeconds(0.2f, kDt);
        // A fatal failure here keeps the test body from running, so no test works with an SDK that
        // has not started.
        ASSERT_TRUE(max.IsInitialized());
        // The cast gives both entries the same pointer type, which the braced list needs; the loop
        // can then attach the shared handlers to both formats.
        for (auto* cb : {&max.Interstitial, static_cast<Max::FullscreenCallbacks*>(&max.Rewarded)}) {
            cb->OnAdLoadedEvent += [this](const std::string& u, const Max::AdInfo& i) {
                calls.push_back("loaded " + u + " " + i.AdFormat);
            };
            cb->OnAdLoadFailedEvent += [this](const std::string& u, const Max::ErrorInfo& e) {
                calls.push_back("loadFailed " + u + " " + e.Message);
            };
            cb->OnAdDisplayedEvent += [this](const std::string& u, const Max::AdInfo& i) {
                calls.push_back("displayed " + u + " " + i.Placement);
            };
            cb->OnAdDisplayFailedEvent += [this](const std::string& u, const Max::ErrorInfo& e, const Max::AdInfo&) {
                calls.push_back("displayFailed " + u + " " + e.Message);
            };
            cb->OnAdRevenuePaidEvent += [this](const std::string& u, const Max::AdInfo& i) {
                // to_string prints six decimals, so a revenue of 0.0123 appears as 0.012300 in the
                // expected lists.
                calls.push_back("revenue " + u + " " + std::to_string(i.Revenue));
            };
            cb->OnAdHiddenEvent += [this](const std::string& u, const Max::AdInfo&) { calls.push_back("hidden " + u); };
        }
        // Attached outside the loop because the reward event belongs to the rewarded format and
        // not to the shared callbacks.
        max.Rewarded.OnAdReceivedRewardEvent += [this](const std::string& u, const Max::Reward&, const Max::AdInfo&) {
            calls.push_back("reward " + u);
        };
    }
};

TEST_F(MediationFixture, ScriptedFailureThenFill) {
    // The first load fails after 0.5 seconds, so it is looked at after 0.4, when nothing has come,
    // and after 0.6. The second leaves out the fill flag and is filled.
    max.QueueLoads(Max::Format::Interstitial, {{.fill = false, .delaySeconds = 0.5, .errorMessage = "No Fill"}, {.delaySeconds = 1.0}});
    max.LoadInterstitial("inter-1");
    world.StepSeconds(0.4f, kDt);
    EXPECT_TRUE(calls.empty());
    world.StepSeconds(0.2f, kDt);
    EXPECT_EQ(calls, (std::vector<std::string>{"loadFailed inter-1 No Fill"}));
    EXPECT_FALSE(max.IsInterstitialReady("inter-1"));

    max.LoadInterstitial("inter-1");
    // The one-second delay counts from this load's own request, not from the moment it was queued.
    world.StepSeconds(1.05f, kDt);
    EXPECT_EQ(calls.back(), "loaded inter-1 INTER");
    EXPECT_TRUE(max.IsInterstitialReady("inter-1"));
    // The journal begins with the fixture's start-up call and also lists the readiness queries
    // made by the checks above.
    EXPECT_EQ(max.journal().Entries(),
              (std::vector<std::string>{"InitializeSdk()", "LoadInterstitial(inter-1)", "IsInterstitialReady(inter-1)",
                                        "LoadInterstitial(inter-1)", "IsInterstitialReady(inter-1)"}));
}

TEST_F(MediationFixture, HealthyRewardedShowDisplaysPaysRewardsThenHides) {
    max.LoadRewardedAd("rw");
    world.StepSeconds(0.35f, kDt);
    // Drops the loaded callback, so that the lists below hold the show's callbacks alone.
    calls.clear();
    max.ShowRewardedAd("rw", "unlock_level");
    EXPECT_FALSE(max.IsRewardedAdReady("rw"));  // a show consumes the advertisement
    world.Step(kDt);
    // Display and payment both come in the first frame; the reward and the hiding follow later,
    // with the reward first.
    EXPECT_EQ(calls, (std::vector<std::string>{"displayed rw unlock_level", "revenue rw 0.012300"}));
    world.StepSeconds(0.5f, kDt);
    EXPECT_EQ(calls, (std::vector<std::string>{"displayed rw unlock_level", "revenue rw 0.012300", "reward rw", "hidden rw"}));
}

TEST_F(MediationFixture, ScriptedShowOutcomes) {
    max.QueueShows(Max::Format::Rewarded, {{.rewards = false}});
    max.QueueShows(Max::Format::Interstitial, {{.displayFails = true, .errorMessage = "Broken"}});
    max.LoadRewardedAd("rw");
    max.LoadInterstitial("in");
    world.StepSeconds(0.35f, kDt);
    calls.clear();
    max.ShowRewardedAd("rw");
    max.ShowInterstitial("in");
    world.StepSeconds(1.0f, kDt);
    // Both shows start in the same frame. The interstitial's failure arrives at once, while the
    // rewarded ad stays on screen and hides last. No placement was given, which leaves a blank
    // after the first "rw".
    EXPECT_EQ(calls, (std::vector<std::string>{"displayed rw ", "revenue rw 0.012300", "displayFailed in Broken", "hidden rw"}));
    // Showing with nothing loaded fails to display.
    calls.clear();
    // The show that failed above has used up the loaded interstitial, so this one finds none.
    max.ShowInterstitial("in");
    world.Step(kDt);
    EXPECT_EQ(calls, (std::vector<std::string>{"displayFailed in Ad not ready"}));
}

TEST_F(MediationFixture, EachShowIsRecordedAsThePlayerSawItOnScreen) {
    using State = Max::ShowRecord::State;
    // One script for each of the three rewarded shows, in order: a normal one, one closed without
    // its reward, and one that fails to display.
    max.QueueShows(Max::Format::Rewarded, {{}, {.rewards = false}, {.displayFails = true}});
    // Returns straight after the show without stepping, so the caller can still see the pending
    // state.
    auto showLoadedRewarded = [&] {
        max.LoadRewardedAd("rw");
        world.StepSeconds(0.35f, kDt);
        max.ShowRewardedAd("rw", "unlock_item");
    };
    // Returns a copy of the newest record. A copy that was kept would not follow later changes, so
    // each check asks again.
    auto last = [&] { return max.Shows().back(); };

    showLoadedRewarded();
    EXPECT_EQ(last().state, State::Pending);
    EXPECT_EQ(last().placement, "unlock_item");
    world.Step(kDt);
    EXPECT_EQ(last().state, State::Displayed);
    EXPECT_FALSE(last().finished());
    world.StepSeconds(0.5f, kDt);
    // Hidden is a final state reached with or without the reward, which is why the reward has a
    // flag of its own.
    EXPECT_EQ(last().state, State::Hidden);
    EXPECT_TRUE(last().rewarded);

    showLoadedRewarded();  // closed without its reward
    world.StepSeconds(0.6f, kDt);
    EXPECT_EQ(last().state, State::Hidden);
    EXPECT_FALSE(last().rewarded);

    showLoadedRewarded();  // fails to display
    world.Step(kDt);
    EXPECT_EQ(last().state, State::DisplayFailed);

    max.ShowInterstitial("nothing-loaded");
    world.Step(kDt);
    EXPECT_EQ(last().format, Max::Format::Interstitial);
    EXPECT_EQ(last().state, State::DisplayFailed);
    // Three rewarded shows and the one with nothing loaded: an attempt that never reached the
    // screen is recorded too.
    EXPECT_EQ(max.Shows().size(), 4u);
}

TEST_F(MediationFixture, EmptyUnitIdFailsToLoad) {
    max.LoadInterstitial("");
    world.Step(kDt);
    EXPECT_EQ(calls, (std::vector<std::string>{"loadFailed  Invalid ad unit identifier"}));
}

// Uses a plain test because the fixture would already have started the SDK.
TEST(MediationSdk, LoadsBeforeTheSdkIsInitialisedFail) {
    engine::World world;
    auto& max = Max::Of(world);
    std::string error;
    max.Interstitial.OnAdLoadFailedEvent += [&](const std::string&, const Max::ErrorInfo& e) { error = e.Message; };
    max.LoadInterstitial("in");
    world.Step(kDt);
    EXPECT_EQ(error, "SDK not initialized");
}

TEST(MediationSdk, CallbacksCanArriveOffTheMainThread) {
    engine::World world;
    auto& max = Max::Of(world);
    // Set before start-up so that the initialisation callback is delivered this way too.
    max.SetDelivery(sdk::Delivery::BackgroundThread);
    std::vector<bool> onMain;
    max.OnSdkInitializedEvent += [&](const Max::SdkConfiguration&) {
        onMain.push_back(world.IsMainThread());
        // The SDK must accept calls from inside its own callback. By now it counts as initialised,
        // so the load is filled.
        max.LoadInterstitial("in");  // calling the SDK back from its own thread
    };
    max.Interstitial.OnAdLoadedEvent += [&](const std::string&, const Max::AdInfo&) { onMain.push_back(world.IsMainThread()); };
    max.InitializeSdk();
    // Long enough for the start-up and then the load that its callback requests.
    world.StepSeconds(0.5f, kDt);
    EXPECT_EQ(onMain, (std::vector<bool>{false, false}));
}

TEST_F(MediationFixture, BannerAndRectangleState) {
    std::vector<double> revenue;
    // The fixture records interstitial and rewarded callbacks, so the rectangle's revenue needs
    // its own handler.
    max.MRec.OnAdRevenuePaidEvent += [&](const std::string&, const Max::AdInfo& i) { revenue.push_back(i.Revenue); };
    max.CreateBanner("ban", {Max::AdViewPosition::BottomCenter, false});
    max.SetBannerBackgroundColor("ban", engine::Color::black());
    max.CreateMRec("mrec", Max::AdViewPosition::BottomCenter);
    // An explicit point takes the place of the named position until a named one is set again.
    max.UpdateMRecPosition("mrec", 30.0f, 306.8f);
    max.ShowMRec("mrec");  // shown before it loaded: pays once it has
    world.StepSeconds(0.35f, kDt);
    // No load was requested by name: creating the view is enough to load it, and it pays one time.
    EXPECT_EQ(revenue.size(), 1u);
    auto m = max.MRecState("mrec");
    EXPECT_TRUE(m.created && m.loaded && m.visible);
    ASSERT_TRUE(m.customPosition.has_value());
    EXPECT_EQ(*m.customPosition, engine::Vector2(30.0f, 306.8f));
    // Going back to a named position must also clear the custom point, or the view would have two
    // places at once.
    max.UpdateMRecPosition("mrec", Max::AdViewPosition::Centered);
    max.HideMRec("mrec");
    // The state is a snapshot, so it is read again after the changes.
    m = max.MRecState("mrec");
    EXPECT_FALSE(m.visible);
    EXPECT_FALSE(m.customPosition.has_value());
    EXPECT_EQ(m.position, Max::AdViewPosition::Centered);

    auto b = max.BannerState("ban");
    // The banner has loaded but was never shown, so it stays invisible.
    EXPECT_TRUE(b.created && b.loaded && !b.visible && !b.adaptive);
    EXPECT_EQ(b.backgroundColor, engine::Color::black());
    // Numbers are written without trailing zeros: 30.0 becomes 30.
    EXPECT_TRUE(max.journal().Contains("UpdateMRecPosition(mrec, 30, 306.8)"));
    EXPECT_TRUE(max.journal().Contains("SetBannerBackgroundColor(ban, 0, 0, 0, 1)"));
}

TEST(MediationSdk, ScreenDensityFollowsTheDeviceUnlessScripted) {
    engine::World world;
    world.settings().screenDpi = 480;
    auto& max = Max::Of(world);
    // Android counts 160 dots per inch as density 1, so 480 gives 3.
    EXPECT_FLOAT_EQ(max.GetScreenDensity(), 3.0f);
    // A scripted density takes precedence over the one worked out from the screen.
    max.SetScreenDensity(2.0f);
    EXPECT_FLOAT_EQ(max.GetScreenDensity(), 2.0f);
}

}  // namespace
