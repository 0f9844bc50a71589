// The mediation network adapter: its controls' reports and reloads, the hand-off of the SDK's
// notifications to the main thread, the rectangle's positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "tests/services/ads_test_fixture.h"

namespace {

using adstest::AdsWorld;
using adstest::kDt;
using Max = sdk::MediationSdk;
using Strings = std::vector<std::string>;

// Real time at which the journal's count of `call` next goes up (or -1 within maxSeconds).
double WhenCallCountRises(AdsWorld& w, const std::string& call, float maxSeconds) {
    // The count is taken before stepping, so calls already in the journal do not matter. The
    // result is a point on the unscaled clock, not a duration, and callers subtract their own
    // start time. On a timeout the -1 makes that difference negative, which fails their
    // EXPECT_NEAR.
    const size_t before = w.max.journal().CountCalls(call);
    if (!w.world.StepUntil([&] { return w.max.journal().CountCalls(call) > before; }, maxSeconds, kDt)) return -1;
    return w.world.unscaledTime();
}

TEST(AdsMediationThreads, NotificationsFromAnotherThreadRunGameCodeOnTheMainThread) {
    AdsWorld w;
    // Set before the boot, so that the loads' notifications arrive from the other thread as well
    // as those of the shows.
    w.max.SetDelivery(sdk::Delivery::BackgroundThread);
    // Atomic because the SDK's thread increments it while the test's thread goes on and later
    // reads it.
    std::atomic<int> offMainDeliveries{0};
    // This handler sits directly on the SDK's event and runs on whichever thread raises it.
    // Without a count above zero, the main-thread checks below would prove nothing about the
    // hand-off.
    w.max.Interstitial.OnAdHiddenEvent += [&](const std::string&, const Max::AdInfo&) {
        if (!w.world.IsMainThread()) ++offMainDeliveries;
    };
    w.SetRemote({{"native_inter_on_off", "false"}});
    w.BootAndLoad();
    w.AllowInter();

    // Each continuation appends one entry, so comparing with three trues checks both the thread
    // and that each of the three ran exactly once.
    std::vector<bool> onMain;
    w.ads->ShowInter("next_level", [&] { onMain.push_back(w.world.IsMainThread()); });
    w.Step(2.0f);
    w.ads->ShowRewarded("unlock_level", [&] { onMain.push_back(w.world.IsMainThread()); });
    w.Step(2.0f);
    // A display failure's continuation too.
    w.max.QueueShows(Max::Format::Interstitial, {{.displayFails = true}});
    // The first interstitial starts a capping period. The second request waits for its end so that
    // it reaches the SDK and meets the queued display failure.
    w.world.StepUntil([&] { return w.ads->isDoneCapping(); }, 20.0f, kDt);
    w.ads->ShowInter("back_home", [&] { onMain.push_back(w.world.IsMainThread()); });
    w.Step(2.0f);

    EXPECT_GT(offMainDeliveries.load(), 0);  // the SDK really delivered off the main thread
    EXPECT_EQ(onMain, (std::vector<bool>{true, true, true}));
    // Eight events, not nine: the last interstitial was loaded but failed to display, so it has no
    // "af_inters_displayed".
    EXPECT_EQ(w.AttributionEvents(),
              (Strings{"af_inters_logicgame", "af_inters_successfullyloaded", "af_inters_displayed",
                       "af_rewarded_logicgame", "af_rewarded_successfullyloaded", "af_rewarded_displayed",
                       "af_inters_logicgame", "af_inters_successfullyloaded"}));
}

TEST(AdsMediationInter, DisplayFailureRunsTheActionOnceAndReloadsAfter2sOfRealTime) {
    AdsWorld w;
    w.BootAndLoad();
    // With game time stopped, a reload that waited on game time would never come, and the wait
    // below would end with -1.
    w.world.set_timeScale(0);  // the reload waits real time
    w.max.QueueShows(Max::Format::Interstitial, {{.displayFails = true}});
    std::vector<bool> reports;
    w.maxInter->ShowAd("next_level", [&](bool displayed) { reports.push_back(displayed); });
    // An ASSERT, because failedAt means something only if the failure has been reported. The
    // predicate is checked as the world steps, so failedAt is the time of the frame that brought
    // the report.
    ASSERT_TRUE(w.world.StepUntil([&] { return !reports.empty(); }, 1.0f, kDt));
    const double failedAt = w.world.unscaledTime();

    // The network also reports the advertisement hidden: the action does not run again.
    Max::AdInfo info;
    // The event is raised by hand with the control's own unit identifier, so that it looks like a
    // notification for the advertisement that has just failed.
    info.AdUnitIdentifier = adstest::kMaxInter;
    info.AdFormat = "INTER";
    w.max.Interstitial.OnAdHiddenEvent.Invoke(adstest::kMaxInter, info);
    // Still the single false from the failure. A second run of the action would have added another
    // entry.
    EXPECT_EQ(reports, std::vector<bool>{false});

    // The 3 s limit leaves room for the 2 s wait. The tolerance of half a frame means that the
    // reload must come in exactly the expected frame.
    const double reloadAt = WhenCallCountRises(w, "LoadInterstitial", 3.0f);
    EXPECT_NEAR(reloadAt - failedAt, 2.0, kDt / 2);
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_TRUE(w.log.Contains("========== OnAdAdFailedToDisplayEvent INTER Display failed"));
}

TEST(AdsMediationInter, APendingReloadEndsWithItsControl) {
    AdsWorld w;
    w.BootAndLoad();
    w.max.QueueShows(Max::Format::Interstitial, {{.displayFails = true}});
    int runs = 0;
    w.maxInter->ShowAd("next_level", [&](bool) { ++runs; });
    // Two frames are enough for the failure to be reported and far less than the 2 s wait, so the
    // reload is still pending when the object is destroyed.
    w.Step(2 * kDt);
    ASSERT_EQ(runs, 1);
    const size_t loads = w.max.journal().CountCalls("LoadInterstitial");
    engine::Destroy(&w.applovin->gameObject());
    // Longer than the 2 s wait: a reload that had outlived its control would show up in the count
    // by now.
    w.Step(3.0f);
    EXPECT_EQ(w.max.journal().CountCalls("LoadInterstitial"), loads);
}

TEST(AdsMediationInter, HiddenRunsTheActionThenLoadsAtOnce) {
    AdsWorld w;
    w.BootAndLoad();
    std::vector<bool> reports;
    // Read inside the action to establish the order. If the action sees n loads, the journal must
    // hold n + 1 afterwards; a load made before the action would already be part of n, and the
    // check would fail.
    size_t loadsAtAction = 0;
    w.maxInter->ShowAd("next_level", [&](bool displayed) {
        reports.push_back(displayed);
        loadsAtAction = w.max.journal().CountCalls("LoadInterstitial");
    });
    // Stepping stops as soon as the action has run, so no later frame can supply the load that is
    // expected below.
    ASSERT_TRUE(w.world.StepUntil([&] { return !reports.empty(); }, 1.0f, kDt));
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_EQ(w.max.journal().CountCalls("LoadInterstitial"), loadsAtAction + 1);  // in the same frame
}

TEST(AdsMediationInter, ShowWithNothingToShowRunsTheActionAtOnce) {
    AdsWorld w;
    // Changes the default and not the queue, so that every interstitial load of this test, retries
    // included, comes back without an advertisement.
    w.max.DefaultLoad(Max::Format::Interstitial).fill = false;
    w.BootAndLoad();
    std::vector<bool> reports;
    w.maxInter->ShowAd("select_step", [&](bool displayed) { reports.push_back(displayed); });
    // Nothing is stepped between ShowAd and this check: the action has to run inside the call,
    // with false.
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_EQ(w.max.journal().CountCalls("ShowInterstitial"), 0u);
    // The placement is recorded even though nothing was shown.
    EXPECT_EQ(w.maxInter->placement(), "select_step");
}

TEST(AdsMediationInter, LoadFailureReportsAndRetriesEvery2s) {
    AdsWorld w;
    w.max.QueueLoads(Max::Format::Interstitial, {{.fill = false, .errorMessage = "No Fill"}});
    // Boot and not BootAndLoad, because the time of the first load has to be observed.
    w.Boot();
    const double firstLoad = WhenCallCountRises(w, "LoadInterstitial", 1.0f);
    // Just past the 0.3 s that the simulated load takes, so that its failure has arrived.
    w.Step(0.31f);
    EXPECT_TRUE(w.log.Contains("========== OnAdLoadFailedEvent No Fill"));
    EXPECT_EQ(w.AdEvents()[1], "INTER_AD INTER_OnAdLoadFailedEvent No Fill");
    const double retry = WhenCallCountRises(w, "LoadInterstitial", 3.0f);
    // The 2 s run from the failure, which comes 0.3 s after the load call, so the two calls lie
    // 2.3 s apart. Each step may round up to a whole frame, hence the tolerance of two.
    EXPECT_NEAR(retry - firstLoad, 0.3 + 2.0, 2 * kDt);
}

TEST(AdsMediationReward, ClosedBeforeTheRewardRunsNothingAndLoadsTheNextAtOnce) {
    AdsWorld w;
    w.BootAndLoad();
    // The advertisement is displayed and then hidden without granting its reward.
    w.max.QueueShows(Max::Format::Rewarded, {{.rewards = false}});
    int rewards = 0;
    w.maxReward->ShowAd("unlock_item", [&] { ++rewards; });
    // Counted after ShowAd, so the rise awaited below comes from the hiding and not from the show
    // call.
    const size_t loads = w.max.journal().CountCalls("LoadRewardedAd");
    w.world.StepUntil([&] { return w.max.journal().CountCalls("LoadRewardedAd") > loads; }, 2.0f, kDt);
    EXPECT_TRUE(w.AdEvents().back() == "REWARDED_AD REWARDED_OnAdHiddenEvent_unlock_item");
    // Another second, so that a reward delivered late would also be caught.
    w.Step(1.0f);
    EXPECT_EQ(rewards, 0);
}

TEST(AdsMediationReward, NotReadyShowsTheToastAndNeverRewards) {
    AdsWorld w;
    w.max.DefaultLoad(Max::Format::Rewarded).fill = false;
    w.BootAndLoad();
    int rewards = 0;
    w.maxReward->ShowAd("unlock_level", [&] { ++rewards; });
    w.Step(2.0f);
    EXPECT_EQ(rewards, 0);
    // An ASSERT because the next line indexes the list. One request gives exactly one toast.
    ASSERT_EQ(w.toast.Shown().size(), 1u);
    EXPECT_EQ(w.toast.Shown()[0].text, "Ads not ready yet!");
}

TEST(AdsMediationReward, DisplayFailureAndLoadFailureReports) {
    AdsWorld w;
    // The empty first entry is a normal load, used up during the boot. The second one is left for
    // the reload after the display failure and fails after 0.3 s.
    w.max.QueueLoads(Max::Format::Rewarded, {{}, {.fill = false, .delaySeconds = 0.3, .errorMessage = "No Fill"}});
    w.BootAndLoad();
    w.max.QueueShows(Max::Format::Rewarded, {{.displayFails = true}});
    int rewards = 0;
    w.maxReward->ShowAd("unlock_level", [&] { ++rewards; });
    const size_t loads = w.max.journal().CountCalls("LoadRewardedAd");
    w.Step(2 * kDt);
    EXPECT_TRUE(w.log.Contains("========== REWARD SHOW FAILED"));
    // Unlike the interstitial, which waits 2 s after a display failure, the rewarded control loads
    // again without a delay.
    EXPECT_EQ(w.max.journal().CountCalls("LoadRewardedAd"), loads + 1);  // again at once
    w.Step(0.3f);                                                        // that load fails
    const double failedAt = w.world.unscaledTime();
    const Strings events = w.AdEvents();
    // One failed load writes two events with different prefixes, in this order. Only the last two
    // entries are compared, so earlier events do not matter.
    EXPECT_EQ(Strings(events.end() - 2, events.end()), (Strings{"REWARD_AD REWARD_OnAdLoadFailedEvent No Fill",
                                                                "REWARDED_AD REWARDED_OnAdLoadFailedEvent No Fill"}));
    // The rewarded retry waits 3 s, against 2 s for the interstitial. The time is measured from
    // the failure, so the 0.3 s of the load itself is not added here.
    const double retry = WhenCallCountRises(w, "LoadRewardedAd", 4.0f);
    EXPECT_NEAR(retry - failedAt, 3.0, 2 * kDt);
    EXPECT_EQ(rewards, 0);
}

TEST(AdsMediationViews, RectanglePositionsAndLoadFailureReportedTwice) {
    AdsWorld w;
    // Set before the boot; the custom coordinates expected below are those for this density.
    w.max.SetScreenDensity(3);
    w.max.QueueLoads(Max::Format::MRec, {{.fill = false, .errorMessage = "No Fill"}});
    w.BootAndLoad();
    EXPECT_FLOAT_EQ(w.maxMrec->customX(), 30.0f);
    EXPECT_NEAR(w.maxMrec->customY(), 306.8f, 1e-3);
    const Strings events = w.AdEvents();
    // A single failed load is queued, yet the event appears twice.
    EXPECT_EQ(std::count(events.begin(), events.end(), "MREC_AD MREC_OnAdLoadFailedEvent No Fill"), 2);

    struct Row {
        AdsPosition position;
        std::string move;
        std::string log;
    };
    // The last row casts a value outside the named positions: it falls back to BottomCenter, and
    // the log prints the number in place of a name.
    const Row rows[] = {
        {AdsPosition::Custom, "UpdateMRecPosition(max-mrec, 30, 306.8)", "========== Show MREC Custom"},
        {AdsPosition::Centered, "UpdateMRecPosition(max-mrec, Centered)", "========== Show MREC Centered"},
        {AdsPosition::Left, "UpdateMRecPosition(max-mrec, CenterLeft)", "========== Show MREC Left"},
        {AdsPosition::Right, "UpdateMRecPosition(max-mrec, CenterRight)", "========== Show MREC Right"},
        {AdsPosition::Bottom, "UpdateMRecPosition(max-mrec, BottomCenter)", "========== Show MREC Bottom"},
        {static_cast<AdsPosition>(7), "UpdateMRecPosition(max-mrec, BottomCenter)", "========== Show MREC 7"},
    };
    for (const Row& row : rows) {
        // Cleared for each row, so that the whole journal can be compared: the move must come
        // before the show, and no other SDK call may be made. The log is not cleared, but each row
        // looks for a text of its own.
        w.max.journal().Clear();
        w.maxMrec->ShowAd(row.position);
        EXPECT_EQ(w.max.journal().Entries(), (Strings{row.move, "ShowMRec(max-mrec)"})) << row.log;
        EXPECT_TRUE(w.log.Contains(row.log)) << row.log;
    }
}

TEST(AdsMediationViews, BannerIsCreatedFixedAtTheBottomOnBlack) {
    AdsWorld w;
    w.BootAndLoad();
    // A copy taken before ShowAd, so these checks describe the banner as loading alone leaves it.
    const auto banner = w.max.BannerState(adstest::kMaxBanner);
    EXPECT_TRUE(banner.created);
    EXPECT_FALSE(banner.adaptive);
    EXPECT_EQ(banner.position, Max::AdViewPosition::BottomCenter);
    ASSERT_TRUE(banner.backgroundColor.has_value());
    EXPECT_EQ(*banner.backgroundColor, engine::Color(0, 0, 0, 1));
    w.maxBanner->ShowAd();
    w.maxBanner->HideAd();
    EXPECT_TRUE(w.log.Contains("========== Show Banner"));
    EXPECT_TRUE(w.log.Contains("========== Hide Banner"));
}

TEST(AdsMediationStart, TestAdModeOpensTheDebuggerAndTheAppOpenControlStaysDormant) {
    AdsWorld w;
    w.Boot({.testAd = true});
    w.Step(kDt);
    const Strings entries = w.max.journal().Entries();
    // Guards the two indexed reads below. The initialisation has to be the very first SDK call,
    // with the debugger right after it.
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[0], "InitializeSdk()");
    EXPECT_EQ(entries[1], "ShowMediationDebugger()");
    w.Step(1.0f);
    EXPECT_TRUE(w.log.Contains("========== MAX SDK Initialized"));
    EXPECT_EQ(w.max.journal().CountCalls("LoadAppOpenAd"), 0u);
}

}  // namespace
