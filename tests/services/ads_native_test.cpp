// Native advertisements: the producers' preload and retries, the views' binding and retries, the
// native interstitial's countdown and close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/services/ads_test_fixture.h"

namespace {

using adstest::AdsWorld;
using adstest::kDt;
using Gam = sdk::AdNetworkSdk;
using Outcome = sdk::AdNetworkSdk::LoadResult::Outcome;
using Strings = std::vector<std::string>;

// Keeps the log's order, so that tests can compare the whole sequence of failures and retries. The
// message of a successful load is not among these errors and is counted separately.
Strings NativeErrors(const AdsWorld& w) {
    Strings out;
    for (auto& e : w.log.Errors())
        if (e.rfind("========== [NativeAd]", 0) == 0) out.push_back(e);
    return out;
}

// Only the outcome is set. The other fields keep their defaults, including the 0.3 s that the
// retry times below allow for.
Gam::LoadResult Fail() { return {.outcome = Outcome::Error}; }
// The headline serves as a label, by which a test can tell which queued load reached which
// producer or view.
Gam::LoadResult Ad(const std::string& headline, double delay = 0.3) {
    Gam::LoadResult r;
    r.headline = headline;
    r.delaySeconds = delay;
    return r;
}

// An in-screen view in the scene, inactive until shown (as the screens hold them).
adstest::NativeViewParts SceneView(AdsWorld& w, const std::string& name) {
    auto parts = adstest::BuildNativeView(w.world, name, nullptr);
    // ShowAd is what activates the view, and the tests check that it does.
    parts.view->gameObject().SetActive(false);
    return parts;
}

TEST(AdsNativeProducer, RetriesGrowUntilALoadSucceedsWhichResetsTheCount) {
    AdsWorld w;
    // Loads are served in call order: the item producer first, then the interstitial producer.
    w.gam.QueueLoads(Gam::Format::Native, {Fail(), Ad("inter"), Fail(), Fail(), Ad("item")});
    w.Boot();
    std::vector<double> loads;
    size_t seen = 0;
    // The first pass sees the first loads of both producers, made in the same frame; the next
    // three passes see the item producer's retries. The interstitial producer's load succeeds, so
    // it adds no calls that would disturb the times.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(
            w.world.StepUntil([&] { return w.gam.journal().Count("LoadNativeAd(gam-native)") > seen; }, 10.0f, kDt));
        seen = w.gam.journal().Count("LoadNativeAd(gam-native)");
        loads.push_back(w.world.time());
    }
    // Each gap is the 0.3 s that the failing load takes plus 2 s times the attempt number: 2, 4
    // and then 6 s.
    EXPECT_NEAR(loads[1] - loads[0], 0.3 + 2.0, 2 * kDt);
    EXPECT_NEAR(loads[2] - loads[1], 0.3 + 4.0, 2 * kDt);
    EXPECT_NEAR(loads[3] - loads[2], 0.3 + 6.0, 2 * kDt);
    // Lets the fourth load, the one named "item", finish its 0.3 s.
    w.Step(0.4f);
    EXPECT_TRUE(w.itemProduce->IsAdReady());
    EXPECT_EQ(w.itemProduce->retryCount(), 0);
    EXPECT_EQ(
        NativeErrors(w),
        (Strings{"========== [NativeAd] Load Failed: No fill.", "========== [NativeAd] Retry attempt 1 - delay 2s",
                 "========== [NativeAd] Load Failed: No fill.", "========== [NativeAd] Retry attempt 2 - delay 4s",
                 "========== [NativeAd] Load Failed: No fill.", "========== [NativeAd] Retry attempt 3 - delay 6s"}));
    // One success for each producer: "inter" and "item".
    EXPECT_EQ(w.log.Count("========== [NativeAd] Loaded successfully"), 2u);

    // Taken, and the next load fails: the count starts again at 1.
    w.gam.QueueLoads(Gam::Format::Native, {Fail()});
    // Taking the advertisement starts the next load at once, and that load uses up the failure
    // queued just above.
    ASSERT_TRUE(w.itemProduce->GetNativeAd().has_value());
    w.Step(0.4f);
    EXPECT_EQ(NativeErrors(w).back(), "========== [NativeAd] Retry attempt 1 - delay 2s");
}

TEST(AdsNativeProducer, HandsOutTheWaitingAdOnceThenLoadsTheNext) {
    AdsWorld w;
    // Served in call order: "first" to the item producer, "inter" to the interstitial producer,
    // and "second" to the load that starts when "first" is taken. Its delay of 1 s leaves a time
    // in which nothing is ready.
    w.gam.QueueLoads(Gam::Format::Native, {Ad("first"), Ad("inter"), Ad("second", 1.0)});
    w.BootAndLoad();
    ASSERT_TRUE(w.itemProduce->IsAdReady());
    const size_t loads = w.gam.journal().Count("LoadNativeAd(gam-native)");

    auto taken = w.itemProduce->GetNativeAd();
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->NativeAd()->GetHeadlineText(), "first");
    EXPECT_EQ(taken->AdFormat(), AdFormat::NATIVE);
    EXPECT_FALSE(w.itemProduce->IsAdReady());
    // The next load starts inside GetNativeAd, without waiting for a frame.
    EXPECT_EQ(w.gam.journal().Count("LoadNativeAd(gam-native)"), loads + 1);
    EXPECT_FALSE(w.itemProduce->GetNativeAd().has_value());  // handed out once

    // Just past the 1 s that the second load takes.
    w.Step(1.1f);
    auto next = w.itemProduce->GetNativeAd();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->NativeAd()->GetHeadlineText(), "second");
}

TEST(AdsNativeProducer, TestModeLoadsNothing) {
    AdsWorld w;
    w.BootAndLoad({.testMode = true});
    EXPECT_EQ(w.gam.journal().CountCalls("LoadNativeAd"), 0u);
    EXPECT_FALSE(w.itemProduce->IsAdReady());

    // A view keeps its cover and keeps retrying with growing delays.
    auto parts = SceneView(w, "HomeNative");
    parts.view->ShowAd("home", AdFormat::NATIVE);
    // The delays add up, so the tries fall at +0.5, +1.5 and +3.0 s. After the third one the delay
    // has grown by another 0.5 s, to 2.0 s.
    w.Step(3.1f);  // 0.5 + 1.0 + 1.5 s
    EXPECT_FALSE(parts.view->hasAd());
    EXPECT_TRUE(parts.cover->activeSelf());
    EXPECT_FLOAT_EQ(parts.view->nextRetryDelay(), 2.0f);
}

TEST(AdsNativeView, BindsTheAdvertisementsAssets) {
    AdsWorld w;
    w.BootAndLoad();
    auto parts = SceneView(w, "HomeNative");
    parts.view->ShowAd("home", AdFormat::NATIVE);
    // Not a frame has passed since ShowAd: with an advertisement waiting in the producer, the view
    // binds it within the call.
    ASSERT_TRUE(parts.view->hasAd());
    EXPECT_TRUE(parts.view->gameObject().activeSelf());
    EXPECT_FALSE(parts.cover->activeSelf());
    EXPECT_EQ(parts.headline->text, "Sim Headline");
    EXPECT_EQ(parts.advertiser->text, "Sim Advertiser");
    EXPECT_EQ(parts.cta->text, "Install");
    // An ASSERT because the names are read through these pointers next.
    ASSERT_TRUE(parts.icon->texture && parts.adChoices->texture && parts.image->texture);
    EXPECT_EQ(parts.icon->texture->name(), "native-icon");
    EXPECT_EQ(parts.adChoices->texture->name(), "native-adchoices");
    EXPECT_EQ(parts.image->texture->name(), "native-image");
    EXPECT_EQ(parts.fitter->aspectMode(), engine::AspectRatioFitter::AspectMode::FitInParent);
    // The ratio comes from the main image's pixels: 1200 / 628 is about 1.911.
    EXPECT_NEAR(parts.fitter->aspectRatio(), 1.911, 1e-3);

    // Each asset has to be registered with the very object that displays it, so the pointers are
    // compared and not the names.
    const auto registered = parts.view->nativeAd()->NativeAd()->registered();
    EXPECT_EQ(registered.at("icon").get(), &parts.icon->gameObject());
    EXPECT_EQ(registered.at("image0").get(), &parts.image->gameObject());
    EXPECT_EQ(registered.at("adchoices").get(), &parts.adChoices->gameObject());
    EXPECT_EQ(registered.at("headline").get(), &parts.headline->gameObject());
    EXPECT_EQ(registered.at("cta").get(), &parts.cta->gameObject());
    EXPECT_EQ(registered.at("advertiser").get(), &parts.advertiser->gameObject());

    // The impression pays: revenue with the view's format and placement.
    w.attribution.Clear();
    // The revenue arrives with the next frame and not during ShowAd, so clearing the record after
    // binding does not lose it.
    w.Step(kDt);
    const auto revenues = w.attribution.Revenues();
    ASSERT_EQ(revenues.size(), 1u);
    bool placementHome = false, formatNative = false;
    // The parameters are searched by key, so neither their order nor additional entries matter.
    for (auto& [k, v] : revenues[0].additionalParameters) {
        placementHome |= k == "placement" && v == "home";
        formatNative |= k == "ad_format" && v == "NATIVE";
    }
    EXPECT_TRUE(placementHome);
    EXPECT_TRUE(formatNative);
}

TEST(AdsNativeView, MainImageTakesTheTexturesPixelSize) {
    AdsWorld w;
    w.BootAndLoad();
    auto parts = SceneView(w, "NoFitter");
    parts.view->_aspectRatioFitter = nullptr;  // so that nothing resizes it afterwards
    parts.view->ShowAd("home", AdFormat::NATIVE);
    ASSERT_TRUE(parts.view->hasAd());
    // The size is set from the texture even when the view has no fitter.
    EXPECT_EQ(parts.image->rectTransform()->sizeDelta(), engine::Vector2(1200, 628));
}

TEST(AdsNativeView, WithoutAnImageTheMainImageIsUntouched) {
    AdsWorld w;
    Gam::LoadResult noImage;
    noImage.images.clear();
    // The first queued load goes to the item producer, which supplies views of the NATIVE format.
    w.gam.QueueLoads(Gam::Format::Native, {noImage});
    w.BootAndLoad();
    auto parts = SceneView(w, "GameNative");
    parts.view->ShowAd("ingame", AdFormat::NATIVE);
    ASSERT_TRUE(parts.view->hasAd());
    EXPECT_EQ(parts.image->texture, nullptr);
    // The size from before the binding stays, and the fitter is not switched on, because there is
    // no texture to take a ratio from.
    EXPECT_EQ(parts.image->rectTransform()->sizeDelta(), engine::Vector2(100, 100));
    EXPECT_EQ(parts.fitter->aspectMode(), engine::AspectRatioFitter::AspectMode::None);
}

TEST(AdsNativeView, SecondViewRetriesWithGrowingDelaysUntilTheNextAdArrives) {
    AdsWorld w;
    // The first view takes "a", which starts the load of "b". Its 2.5 s put it between the second
    // view's tries at +1.5 and +3.0 s, so it waits half a second in the producer until the next
    // try.
    w.gam.QueueLoads(Gam::Format::Native, {Ad("a"), Ad("inter"), Ad("b", 2.5)});
    w.BootAndLoad();
    auto first = SceneView(w, "Tile1");
    auto second = SceneView(w, "Tile2");
    first.view->ShowAd("home", AdFormat::NATIVE);
    second.view->ShowAd("home", AdFormat::NATIVE);
    const double askedAt = w.world.time();
    EXPECT_TRUE(first.view->hasAd());
    EXPECT_FALSE(second.view->hasAd());
    // Tries at +0.5, +1.5 and +3.0 s; the next advertisement is ready at +2.5 s.
    ASSERT_TRUE(w.world.StepUntil([&] { return second.view->hasAd(); }, 5.0f, kDt));
    EXPECT_NEAR(w.world.time() - askedAt, 3.0, 2 * kDt);
    EXPECT_EQ(second.headline->text, "b");
    // A successful binding sets the grown delay back to zero, so a later search would start from
    // short waits again.
    EXPECT_FLOAT_EQ(second.view->nextRetryDelay(), 0.0f);
}

TEST(AdsNativeView, HidingKeepsTheBoundAdAndTheGrownDelay) {
    AdsWorld w;
    w.BootAndLoad();
    auto bound = SceneView(w, "Bound");
    bound.view->ShowAd("home", AdFormat::NATIVE);
    ASSERT_TRUE(bound.view->hasAd());
    // Needed for the check below: with a new advertisement ready, the second ShowAd could take it,
    // and IsAdReady would then turn false.
    w.Step(1.0f);  // the producer has the next one
    bound.view->HideAd();
    EXPECT_FALSE(bound.view->gameObject().activeSelf());
    bound.view->ShowAd("home", AdFormat::NATIVE);
    EXPECT_TRUE(bound.view->gameObject().activeSelf());
    EXPECT_EQ(bound.headline->text, "Sim Headline");
    EXPECT_TRUE(w.itemProduce->IsAdReady());  // nothing taken

    // A view that never finds one: an unknown format. Its delay keeps growing across a hide.
    auto other = SceneView(w, "Other");
    other.view->ShowAd("home", AdFormat::BANNER);
    w.Step(1.6f);  // tries at +0.5 and +1.5
    // The delay grows with each failed try: 0.5, 1.0 and now 1.5 s, which is the wait in progress
    // when the view is hidden.
    EXPECT_FLOAT_EQ(other.view->nextRetryDelay(), 1.5f);
    other.view->HideAd();
    w.Step(5.0f);
    EXPECT_FLOAT_EQ(other.view->nextRetryDelay(), 1.5f);  // no retry while hidden
    other.view->ShowAd("home", AdFormat::BANNER);
    // ShowAd tries at once, fails again and adds its 0.5 s to the delay kept from before the hide;
    // a fresh start would give 0.5.
    EXPECT_FLOAT_EQ(other.view->nextRetryDelay(), 2.0f);
    EXPECT_FALSE(other.view->hasAd());
    // The producer had an advertisement all along, but a view that asks for another format must
    // not take it.
    EXPECT_TRUE(w.itemProduce->IsAdReady());
}

TEST(AdsNativeView, ADestroyedViewNoLongerListensToItsAd) {
    AdsWorld w;
    w.BootAndLoad();
    auto parts = SceneView(w, "Gone");
    parts.view->ShowAd("home", AdFormat::NATIVE);
    // Obtained before the view is destroyed, so that the advertisement's listeners can still be
    // counted afterwards.
    auto ad = parts.view->nativeAd()->NativeAd();
    // One listener, the view's own. This makes the zero below a sign that it was removed, not that
    // it was never added.
    ASSERT_EQ(ad->OnPaidEvent.Count(), 1u);
    engine::Destroy(&parts.view->gameObject());
    w.Step(kDt);
    EXPECT_EQ(ad->OnPaidEvent.Count(), 0u);
}

TEST(AdsNativeInter, CountsDownFrom3OverFourSecondsThenOffersClose) {
    AdsWorld w;
    w.BootAndLoad();
    int closes = 0;
    w.nativeInterController->ShowAd("next_level", [&] { ++closes; });
    ASSERT_EQ(w.NativeInters().size(), 1u);
    NativeInter* ni = w.NativeInters().front();
    // The identifier is stored as a value because this copy is gone by the time it is compared
    // with the second one.
    const uint64_t firstCopy = ni->gameObject().GetInstanceID();
    // The argument true includes inactive children in the search.
    auto* label = ni->gameObject().GetComponentInChildren<NativeInterTimeCount>(true)->_tmpTime.get();
    engine::Button* close = AdsWorld::CloseButtonOf(*ni);
    EXPECT_EQ(label->text, "3");
    EXPECT_FALSE(close->gameObject().activeSelf());
    auto* view = ni->gameObject().GetComponentInChildren<NativeAdBase>(true);
    EXPECT_TRUE(view->hasAd());
    EXPECT_FALSE(w.interProduce->IsAdReady());  // taken; the next one is loading

    Strings labels{label->text};
    // 240 frames make the four seconds: each of the labels 3, 2, 1 and 0 stays for one second. The
    // button must stay hidden through frame 238 and appear with the last one, not as soon as "0"
    // is shown.
    for (int frame = 0; frame < 240; ++frame) {
        w.Step(kDt);
        // Only changes are recorded, so the list holds the sequence of labels whatever number of
        // frames each one lasts.
        if (labels.back() != label->text) labels.push_back(label->text);
        if (frame < 239) {
            EXPECT_FALSE(close->gameObject().activeSelf());
        }
    }
    EXPECT_EQ(labels, (Strings{"3", "2", "1", "0"}));
    EXPECT_TRUE(close->gameObject().activeSelf());
    EXPECT_FALSE(label->gameObject().activeSelf());

    close->Press();
    // The continuation runs inside Press, while the removal of the copy is checked one frame
    // later.
    EXPECT_EQ(closes, 1);
    w.Step(kDt);
    EXPECT_TRUE(w.NativeInters().empty());

    // A second one is a fresh copy with a view of its own.
    w.Step(0.5f);
    w.nativeInterController->ShowAd("next_level", [&] { ++closes; });
    ASSERT_EQ(w.NativeInters().size(), 1u);
    EXPECT_NE(w.NativeInters().front()->gameObject().GetInstanceID(), firstCopy);
    // Opening the second copy runs neither continuation: the count still comes from the first
    // close.
    EXPECT_EQ(closes, 1);
}

}  // namespace
