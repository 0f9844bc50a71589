/*
 * Exercises the simulated ad network from the caller's side: a test scripts what the next loads or
 * shows will do, makes the request, then steps the world so that the answer can arrive before it
 * is checked. The SDK object belongs to the world, so each test starts with fresh scripts and a
 * fresh journal. An ad passes through load, handler attachment, show and closing, and its
 * callbacks add to local lists whose order is compared. Native ads take another path, with events
 * on a loader and payment after game objects are registered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/sdk/sdk.h"

namespace {

// The waits are whole runs of these frames: 0.35 seconds is about 21 steps, enough for a load to
// answer.
constexpr float kDt = 1.0f / 60.0f;
using Net = sdk::AdNetworkSdk;
using Outcome = Net::LoadResult::Outcome;

struct AdNetworkFixture : ::testing::Test {
    engine::World world;
    // Declared after the world because members are initialised in that order and this reference is
    // obtained from it.
    Net& net = Net::Of(world);
    void SetUp() override { net.SetRaiseAdEventsOnMainThread(true); }
};

TEST_F(AdNetworkFixture, InitialisationGivesAStatusOrNone) {
    std::vector<bool> statuses;
    // A null pointer stands for no status. This call is made before the result is scripted and
    // still expects a status, so a later script must not change a request already under way.
    net.Initialize([&](const sdk::InitializationStatus* s) { statuses.push_back(s != nullptr); });
    net.SetInitResult({.status = false});
    net.Initialize([&](const sdk::InitializationStatus* s) { statuses.push_back(s != nullptr); });
    world.StepSeconds(0.2f, kDt);
    EXPECT_EQ(statuses, (std::vector<bool>{true, false}));
}

TEST_F(AdNetworkFixture, LoadCompletionGivesAnAdAnErrorOrNeither) {
    // Results are used in the order queued, one for each load. The last, empty entry takes the
    // defaults, which give an ad.
    net.QueueLoads(Net::Format::Interstitial,
                   {{.outcome = Outcome::Error, .errorMessage = "No fill."}, {.outcome = Outcome::Neither}, {}});
    std::vector<std::string> results;
    auto record = [&](std::shared_ptr<sdk::InterstitialAd> ad, std::shared_ptr<sdk::LoadAdError> error) {
        if (ad) results.push_back("ad " + ad->unitId());
        else if (error) results.push_back("error " + error->ToString());
        else results.push_back("neither");
    };
    // All three loads start in the same frame, so the single wait below covers them and also shows
    // that they answer in request order.
    for (int i = 0; i < 3; ++i) sdk::InterstitialAd::Load("unit-i", {}, record);
    world.StepSeconds(0.35f, kDt);
    // The script supplied just the message; the code and the domain in the text are the
    // simulation's own.
    EXPECT_EQ(results, (std::vector<std::string>{"error Code: 3, Message: No fill., Domain: sim.adnetwork", "neither",
                                                 "ad unit-i"}));
}

TEST_F(AdNetworkFixture, ShownAdRaisesItsEventsAndPaysInMicroUnits) {
    std::shared_ptr<sdk::AppOpenAd> ad;
    sdk::AppOpenAd::Load("unit-a", {}, [&](auto a, auto) { ad = a; });
    world.StepSeconds(0.35f, kDt);
    ASSERT_TRUE(ad);
    ASSERT_NE(ad->GetResponseInfo(), nullptr);
    ASSERT_NE(ad->GetResponseInfo()->GetLoadedAdapterResponseInfo(), nullptr);
    EXPECT_EQ(ad->GetResponseInfo()->GetLoadedAdapterResponseInfo()->AdSourceName, "SimAdSource");

    std::vector<std::string> events;
    // Handlers go on the ad after it has loaded and before Show, so that the whole sequence is
    // caught.
    ad->OnAdFullScreenContentOpened += [&] { events.push_back("opened"); };
    ad->OnAdImpressionRecorded += [&] { events.push_back("impression"); };
    // The value is an integer in millionths of a currency unit: 1500 stands for 0.0015.
    ad->OnAdPaid += [&](const sdk::AdValue& v) { events.push_back("paid " + std::to_string(v.Value)); };
    ad->OnAdFullScreenContentClosed += [&] { events.push_back("closed"); };
    EXPECT_TRUE(ad->CanShowAd());
    ad->Show();
    // Checked before any step: Show uses the ad up at once, not when it closes.
    EXPECT_FALSE(ad->CanShowAd());
    world.StepSeconds(0.6f, kDt);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid 1500", "closed"}));
}

TEST_F(AdNetworkFixture, DestroyedAdRaisesNothingMore) {
    std::shared_ptr<sdk::InterstitialAd> ad;
    sdk::InterstitialAd::Load("unit-i", {}, [&](auto a, auto) { ad = a; });
    world.StepSeconds(0.35f, kDt);
    int events = 0;
    ad->OnAdFullScreenContentOpened += [&] { ++events; };
    ad->OnAdFullScreenContentClosed += [&] { ++events; };
    ad->Show();
    // No frame passes between Show and Destroy, so the opened and closed events are still due at
    // this point and must be dropped.
    ad->Destroy();
    world.StepSeconds(0.6f, kDt);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(net.journal().Calls("Destroy"), (std::vector<std::string>{"Destroy(InterstitialAd, unit-i)"}));
}

TEST_F(AdNetworkFixture, ScriptedShowFailure) {
    net.QueueShows(Net::Format::AppOpen, {{.fails = true, .errorMessage = "Cannot show"}});
    std::shared_ptr<sdk::AppOpenAd> ad;
    sdk::AppOpenAd::Load("u", {}, [&](auto a, auto) { ad = a; });
    world.StepSeconds(0.35f, kDt);
    std::string failure;
    ad->OnAdFullScreenContentFailed += [&](const sdk::AdError& e) { failure = e.GetMessage(); };
    ad->Show();
    // A failed show answers within one frame; no display time has to pass.
    world.Step(kDt);
    EXPECT_EQ(failure, "Cannot show");
}

TEST_F(AdNetworkFixture, EventsArriveOffTheMainThreadUnlessToldOtherwise) {
    net.SetRaiseAdEventsOnMainThread(false);
    // Starts as true so that a callback that never runs fails the test as well.
    bool onMain = true;
    sdk::InterstitialAd::Load("u", {}, [&](auto, auto) { onMain = world.IsMainThread(); });
    world.StepSeconds(0.35f, kDt);
    EXPECT_FALSE(onMain);
}

TEST_F(AdNetworkFixture, NativeLoaderGivesAssetsAndPaysOnceRegistered) {
    auto loader = sdk::AdLoader::Builder("unit-n").ForNativeAd().Build();
    std::shared_ptr<sdk::NativeAd> native;
    std::string failure;
    int clicks = 0;
    // The handlers sit on the loader, not on an ad, so one set serves both loads below.
    loader->OnNativeAdLoaded += [&](std::shared_ptr<sdk::NativeAd> ad) { native = ad; };
    loader->OnAdFailedToLoad += [&](const sdk::LoadAdError& e) { failure = e.GetMessage(); };
    loader->OnNativeAdClicked += [&] { ++clicks; };
    // One scripted result for two loads: the first LoadAd takes the error, the second finds the
    // script used up and gets an ad.
    net.QueueLoads(Net::Format::Native, {{.outcome = Outcome::Error, .errorMessage = "No fill."}});
    loader->LoadAd({});
    world.StepSeconds(0.35f, kDt);
    EXPECT_EQ(failure, "No fill.");
    loader->LoadAd({});
    world.StepSeconds(0.35f, kDt);
    ASSERT_TRUE(native);
    EXPECT_EQ(native->GetHeadlineText(), "Sim Headline");
    ASSERT_EQ(native->GetImageTextures().size(), 1u);
    EXPECT_EQ(native->GetImageTextures()[0]->width(), 1200);
    EXPECT_EQ(native->GetImageTextures()[0]->height(), 628);

    std::vector<int64_t> paid;
    native->OnPaidEvent += [&](const sdk::AdValue& v) { paid.push_back(v.Value); };
    auto* icon = engine::GameObject::Create(world, "Icon");
    auto* image = engine::GameObject::Create(world, "Image");
    EXPECT_TRUE(native->RegisterIconImageGameObject(icon));
    EXPECT_TRUE(native->RegisterImageGameObjects({image}));
    // A null object is refused, and it doesn't count among the registered ones: the size below
    // stays 2.
    EXPECT_FALSE(native->RegisterHeadlineTextGameObject(nullptr));
    world.StepSeconds(0.1f, kDt);
    // Two objects were registered, yet the ad pays a single time.
    EXPECT_EQ(paid, (std::vector<int64_t>{1500}));  // one impression
    EXPECT_EQ(native->registered().size(), 2u);
    // The click is made on the ad but is heard through the loader's event.
    native->SimulateClick();
    world.Step(kDt);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(net.journal().Calls("RegisterImageGameObjects"), (std::vector<std::string>{"RegisterImageGameObjects(Image)"}));
}

TEST_F(AdNetworkFixture, PublishedTestUnitsAreTheSimulatedNetworksOwn) {
    // Searching backwards from position 0 can match at the very start alone, so a result of 0
    // means that the unit has the prefix.
    for (const char* unit : {Net::kTestAppOpenUnit, Net::kTestInterstitialUnit, Net::kTestBannerUnit, Net::kTestRewardedUnit,
                             Net::kTestNativeUnit})
        EXPECT_EQ(std::string(unit).rfind("sim-adnetwork/test/", 0), 0u) << unit;
}

}  // namespace
