// The advertisement facade: the interstitial's gates and fall-backs, the rewarded path, the
// app-open advertisement at start and on resume, the banner and the medium rectangle.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/storage/prefs.h"
#include "tests/services/ads_test_fixture.h"

namespace {

using adstest::AdsWorld;
using adstest::BootOptions;
using adstest::kDt;
using Max = sdk::MediationSdk;
using Gam = sdk::AdNetworkSdk;
using Strings = std::vector<std::string>;

// ---- ShowInter: one row per path ----

enum class Capping { NotRestarted, Restarted, DontCare };

// One request for an interstitial: how the world is prepared, and what must hold when the
// continuation runs and after it. The defaults describe a request that shows nothing and continues
// at once, so a row names only what differs.
struct InterCase {
    const char* name;
    // Runs before the networks start, so their first loads already meet the scripted results.
    std::function<void(AdsWorld&)> beforeBoot = nullptr;  // scripts and remote values
    BootOptions options = {};
    // Replaces the default preparation instead of adding to it, so a row that sets it must open by
    // itself the gates it wants open.
    std::function<void(AdsWorld&)> afterBoot = nullptr;  // by default: capping over and "done_ad" set
    Strings attribution = {};                            // attribution events of the request
    // True if the continuation runs inside the ShowInter call, before any frame has passed.
    bool continuationAtOnce = true;
    Capping capping = Capping::NotRestarted;
    Strings errorsPresent = {};         // error lines the request must write
    int mediationShows = 0;             // ShowInterstitial calls
    int secondNetworkShows = 0;         // interstitials shown by the second network
    // Left empty, the event is not looked up at all, which matters for rows that may have no
    // callback event to read.
    std::string adEventAtContinuation = {};  // the last mediation callback event when the continuation runs
};

// Lets the test framework print a row by its name; it finds this overload through the argument's
// type.
void PrintTo(const InterCase& c, std::ostream* os) { *os << c.name; }

// Keeps the native interstitial from following the mediation one, so the continuation does not
// wait for a close button that nobody presses.
void NativeInterOff(AdsWorld& w) { w.SetRemote({{"native_inter_on_off", "false"}}); }
void NoMediationInter(AdsWorld& w) { w.max.DefaultLoad(Max::Format::Interstitial).fill = false; }

// Three stages of the same sequence. The first event is sent even for a refused request. The
// second tells that the gates were passed, not that an advertisement was there: it is also
// expected when nothing is ready. The third needs an advertisement that was really displayed by
// the mediation.
const Strings kRefused{"af_inters_logicgame"};
const Strings kPassed{"af_inters_logicgame", "af_inters_successfullyloaded"};
const Strings kDisplayed{"af_inters_logicgame", "af_inters_successfullyloaded", "af_inters_displayed"};

const InterCase kInterCases[] = {
    {.name = "FreshInstallBeforeSetStartShowAd",
     .afterBoot = [](AdsWorld& w) { w.Step(16.0f); },
     .attribution = kRefused},
    {.name = "WithinCappingTimeScaleZeroDoesNotRunItOut",
     .afterBoot =
         [](AdsWorld& w) {
             // Opens the other gate, so the capping alone is left to refuse the request.
             w.ads->SetStartShowAd();
             w.Step(5.0f);
             w.world.set_timeScale(0);
             w.Step(30.0f);  // real time only: the capping counts game time
         },
     .attribution = kRefused,
     .capping = Capping::DontCare},
    {.name = "TestMode", .options = {.testMode = true}, .attribution = kRefused},
    {.name = "InterSwitchOff",
     .beforeBoot =
         [](AdsWorld& w) {
             w.SetRemote({{"inter_on_off", "false"}});
         },
     .attribution = kRefused},
    {.name = "MediationReadyContinuesAfterHidden",
     .beforeBoot = NativeInterOff,
     .attribution = kDisplayed,
     .continuationAtOnce = false,
     .capping = Capping::Restarted,
     .mediationShows = 1,
     .adEventAtContinuation = "INTER_AD INTER_OnAdHiddenEvent_next_level"},
    {.name = "MediationDisplayFailureIsNotReportedDisplayed",
     .beforeBoot =
         [](AdsWorld& w) {
             NativeInterOff(w);
             // Scripts the result of the next show only. The load still succeeds, so the request
             // gets as far as ShowInterstitial and fails there.
             w.max.QueueShows(Max::Format::Interstitial, {{.displayFails = true}});
         },
     .attribution = kPassed,
     .continuationAtOnce = false,
     .capping = Capping::Restarted,
     .errorsPresent = {"========== OnAdAdFailedToDisplayEvent INTER Display failed"},
     .mediationShows = 1,
     .adEventAtContinuation = "INTER_AD INTER_OnAdDisplayFailedEvent_next_level"},
    {.name = "SecondNetworkServesBackFill",
     .beforeBoot = NoMediationInter,
     .attribution = kPassed,
     .continuationAtOnce = false,
     .capping = Capping::Restarted,
     .secondNetworkShows = 1},
    {.name = "NothingReady",
     .beforeBoot =
         [](AdsWorld& w) {
             NoMediationInter(w);
             // The mediation has no fill and the second network's load fails, so the request
             // passes the gates, finds nothing to show and continues at once without restarting
             // the capping.
             w.gam.DefaultLoad(Gam::Format::Interstitial).outcome = Gam::LoadResult::Outcome::Error;
         },
     .attribution = kPassed,
     .errorsPresent = {"========== [Inter] show failed"}},
};

class AdsShowInterPaths : public ::testing::TestWithParam<InterCase> {};

TEST_P(AdsShowInterPaths, ContinuationRunsOnceAtTheRightMoment) {
    const InterCase& c = GetParam();
    AdsWorld w;
    if (c.beforeBoot) c.beforeBoot(w);
    w.BootAndLoad(c.options);
    if (c.afterBoot) c.afterBoot(w);
    else w.AllowInter();
    // Loading and preparation may have left events and calls behind, so the events are cleared and
    // the shows are counted as a difference.
    w.attribution.Clear();
    const size_t showsBefore = w.max.journal().CountCalls("ShowInterstitial");

    int runs = 0;
    Strings attributionAtContinuation;
    std::string adEventAtContinuation;
    // Takes its snapshots inside the continuation. Checked only at the end, an event that arrived
    // too late would look the same as one that came in time.
    w.ads->ShowInter("next_level", [&] {
        ++runs;
        attributionAtContinuation = w.AttributionEvents();
        if (!c.adEventAtContinuation.empty()) adEventAtContinuation = w.AdEvents().back();
    });
    // No frame has run since the call, so a count of 1 here means that ShowInter itself ran the
    // continuation.
    EXPECT_EQ(runs == 1, c.continuationAtOnce);
    // The result is not checked here, because a continuation that never comes fails the count
    // below.
    w.world.StepUntil([&] { return runs > 0; }, 10.0f, kDt);
    w.Step(1.0f);  // any late report of the networks

    EXPECT_EQ(runs, 1);
    EXPECT_EQ(attributionAtContinuation, c.attribution);  // "af_inters_displayed" comes before the continuation
    // The same list as in the snapshot: nothing more may be reported once the game has gone on.
    EXPECT_EQ(w.AttributionEvents(), c.attribution);
    // A finished capping was the starting point, so finding it unfinished means a restart. The row
    // marked DontCare asks while the start-up capping is still running, where the state would
    // prove nothing.
    if (c.capping == Capping::Restarted) {
        EXPECT_FALSE(w.ads->isDoneCapping());
    } else if (c.capping == Capping::NotRestarted) {
        EXPECT_TRUE(w.ads->isDoneCapping());
    }
    for (auto& line : c.errorsPresent) EXPECT_TRUE(w.log.Contains(line)) << line;
    EXPECT_EQ(w.max.journal().CountCalls("ShowInterstitial") - showsBefore, static_cast<size_t>(c.mediationShows));
    EXPECT_EQ(w.gam.journal().Count("Show(InterstitialAd, " + adstest::kGamInter + ")"),
              static_cast<size_t>(c.secondNetworkShows));
    EXPECT_EQ(adEventAtContinuation, c.adEventAtContinuation);
    // Holds for the whole table: a row is refused, switches the native interstitial off, or takes
    // a path that does not use it.
    EXPECT_TRUE(w.NativeInters().empty());
}

INSTANTIATE_TEST_SUITE_P(AdsFacade, AdsShowInterPaths, ::testing::ValuesIn(kInterCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AdsShowInter, MediationPathRestartsCappingForTheRemoteInterval) {
    AdsWorld w;
    w.SetRemote({{"native_inter_on_off", "false"}, {"inter_capping", "30"}});
    w.BootAndLoad();
    w.AllowInter();
    bool done = false;
    w.ads->ShowInter("next_level", [&] { done = true; });
    ASSERT_TRUE(w.world.StepUntil([&] { return done; }, 5.0f, kDt));
    EXPECT_FALSE(w.ads->CanShowInter());
    // Together with the 0.2 s below this brackets the interval: 29.9 s is short of the remote
    // value of 30, and 30.1 s is past it.
    w.Step(29.9f);
    EXPECT_FALSE(w.ads->isDoneCapping());
    w.Step(0.2f);
    EXPECT_TRUE(w.ads->isDoneCapping());
}

// After the facade's mediation interstitial the next one loads at once when it was hidden, and
// 2 s of real time later when it failed to display (the time scale does not stretch the wait).
TEST(AdsShowInter, MediationPathReloadsTheInterstitialAfterItsContinuation) {
    struct Row {
        const char* name;
        bool displayFails;
        double reloadAfter;  // real seconds from the continuation to the next LoadInterstitial
    };
    for (const Row& row : {Row{"hidden", false, 0.0}, Row{"display failed", true, 2.0}}) {
        AdsWorld w;
        NativeInterOff(w);
        // Must be queued before the show is requested; the load before it is left to succeed.
        if (row.displayFails) w.max.QueueShows(Max::Format::Interstitial, {{.displayFails = true}});
        w.BootAndLoad();
        w.AllowInter();
        // Stops game time, so whatever still moves on runs on real time. That is why the moments
        // below are read from unscaledTime.
        w.world.set_timeScale(0);
        size_t loadsAtContinuation = 0;
        // Negative until the continuation has run, as the clock itself never is.
        double continuedAt = -1;
        w.ads->ShowInter("next_level", [&] {
            // Counted inside the continuation, so loads from the start are not mistaken for the
            // reload.
            loadsAtContinuation = w.max.journal().CountCalls("LoadInterstitial");
            continuedAt = w.world.unscaledTime();
        });
        ASSERT_TRUE(w.world.StepUntil([&] { return continuedAt >= 0; }, 5.0f, kDt)) << row.name;
        ASSERT_TRUE(w.world.StepUntil([&] { return w.max.journal().CountCalls("LoadInterstitial") > loadsAtContinuation; },
                                      5.0f, kDt))
            << row.name;
        // Half a frame of tolerance pins the reload to one frame: the continuation's own after a
        // hidden advertisement, or the one 2 s later after a failure.
        EXPECT_NEAR(w.world.unscaledTime() - continuedAt, row.reloadAfter, kDt / 2) << row.name;
        EXPECT_EQ(w.max.journal().CountCalls("LoadInterstitial"), loadsAtContinuation + 1) << row.name;
    }
}

TEST(AdsShowInter, SecondNetworkPathUsesBackFillAndNoNativeInterstitial) {
    AdsWorld w;
    w.max.DefaultLoad(Max::Format::Interstitial).fill = false;
    w.BootAndLoad();
    w.AllowInter();
    // A precondition for the last check: the native advertisement has to be ready now, or finding
    // it ready afterwards would not show that it was left alone.
    ASSERT_TRUE(w.interProduce->IsAdReady());
    bool done = false;
    w.ads->ShowInter("next_level", [&] { done = true; });
    // The second network gets this fixed placement, not the "next_level" that the caller passed.
    EXPECT_EQ(w.gamInter->placementOfLastShow(), "back_fill");
    EXPECT_FALSE(done);
    w.Step(0.4f);
    EXPECT_FALSE(done);  // the interstitial is still on screen
    ASSERT_TRUE(w.world.StepUntil([&] { return done; }, 2.0f, kDt));
    EXPECT_TRUE(w.interProduce->IsAdReady());  // its native advertisement was not taken
}

// ---- The native interstitial after a mediation interstitial ----

TEST(AdsShowInter, NativeInterstitialFollowsAndTheContinuationWaitsForItsClose) {
    AdsWorld w;
    w.BootAndLoad();
    w.AllowInter();
    ASSERT_TRUE(w.interProduce->IsAdReady());
    w.attribution.Clear();
    int runs = 0;
    w.ads->ShowInter("next_level", [&] { ++runs; });
    // The mediation interstitial has to close first, and the native one appears only after that.
    ASSERT_TRUE(w.world.StepUntil([&] { return !w.NativeInters().empty(); }, 2.0f, kDt));
    const double shownAt = w.world.time();
    NativeInter* ni = w.NativeInters().front();
    engine::Button* close = AdsWorld::CloseButtonOf(*ni);
    ASSERT_NE(close, nullptr);
    // The first advertisement is over, yet the game has to wait for the second one too.
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(w.AttributionEvents(), kPassed);  // not displayed until the native interstitial closes

    // The close button appears after the 4 s countdown, not before.
    EXPECT_FALSE(close->gameObject().activeSelf());
    w.world.StepUntil([&] { return close->gameObject().activeSelf(); }, 6.0f, kDt);
    // The countdown is measured in game time from the frame in which the copy was found, with two
    // frames of tolerance.
    EXPECT_NEAR(w.world.time() - shownAt, 4.0, 2 * kDt);
    EXPECT_EQ(runs, 0);

    // Both presses come before a frame can remove the copy, so the second one still reaches the
    // button and must not run the continuation again.
    close->Press();
    close->Press();  // a double tap
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(w.AttributionEvents(), kDisplayed);
    EXPECT_FALSE(w.ads->isDoneCapping());
    // The copy stays for the frame of the press and is looked for only after a few more have run.
    w.Step(0.1f);
    EXPECT_TRUE(w.NativeInters().empty());  // the copy is destroyed
    EXPECT_EQ(runs, 1);
}

// ---- ShowRewarded ----

struct RewardCase {
    const char* name;
    std::function<void(AdsWorld&)> beforeBoot = nullptr;
    BootOptions options = {};
    // Runs once the advertisement is on screen (two frames after the request).
    std::function<void(AdsWorld&)> whileShown = nullptr;
    // Also tells the test whether a show is expected, see `shown` below, so an advertisement that
    // is shown needs at least two events here.
    Strings attribution = {};
    int rewards = 0;
    // True if the reward is given inside the ShowRewarded call, without an advertisement.
    bool rewardAtOnce = false;
    Capping capping = Capping::NotRestarted;
};

void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

// The network reports the reward twice while the advertisement is shown (and once more at its
// close, as it always does).
void ReportRewardTwice(AdsWorld& w) {
    // Raises the mediation's event directly, as its callback would. With the report at the close
    // that makes three for one show, and the row allows one reward.
    Max::AdInfo info;
    info.AdUnitIdentifier = adstest::kMaxReward;
    info.AdFormat = "REWARDED";
    w.max.Rewarded.OnAdReceivedRewardEvent.Invoke(adstest::kMaxReward, Max::Reward{}, info);
    w.max.Rewarded.OnAdReceivedRewardEvent.Invoke(adstest::kMaxReward, Max::Reward{}, info);
}

const RewardCase kRewardCases[] = {
    {.name = "TestModeRewardsAtOnce", .options = {.testMode = true}, .rewards = 1, .rewardAtOnce = true},
    {.name = "NotReadyNeverRewards",
     .beforeBoot = [](AdsWorld& w) { w.max.DefaultLoad(Max::Format::Rewarded).fill = false; },
     .attribution = {"af_rewarded_logicgame"}},
    {.name = "ClosedWithoutReward",
     .beforeBoot = [](AdsWorld& w) { w.max.QueueShows(Max::Format::Rewarded, {{.rewards = false}}); },
     .attribution = {"af_rewarded_logicgame", "af_rewarded_successfullyloaded"}},
    {.name = "RewardReportedRepeatedlyRunsTheActionOnce",
     .whileShown = ReportRewardTwice,
     .attribution = {"af_rewarded_logicgame", "af_rewarded_successfullyloaded", "af_rewarded_displayed"},
     .rewards = 1,
     .capping = Capping::Restarted},
};

class AdsShowRewardedPaths : public ::testing::TestWithParam<RewardCase> {};

TEST_P(AdsShowRewardedPaths, RewardActionRunsOnlyOnReward) {
    const RewardCase& c = GetParam();
    AdsWorld w;
    if (c.beforeBoot) c.beforeBoot(w);
    w.BootAndLoad(c.options);
    // Longer than the start-up capping of 15 s, so an unfinished capping at the end can only come
    // from the rewarded advertisement.
    w.Step(16.0f);  // the start-up capping is over
    w.attribution.Clear();
    const size_t showsBefore = w.max.journal().CountCalls("ShowRewardedAd");

    int rewards = 0;
    w.ads->ShowRewarded("unlock_level", [&] { ++rewards; });
    // Checked before any frame runs, which tells a reward given by the call itself from one that
    // the network reported.
    EXPECT_EQ(rewards == 1, c.rewardAtOnce);
    w.Step(2 * kDt);
    if (c.whileShown) c.whileShown(w);
    // Long enough for the advertisement to close and for its last reward report to arrive, so a
    // second reward would be seen.
    w.Step(2.0f);

    EXPECT_EQ(rewards, c.rewards);
    EXPECT_EQ(w.AttributionEvents(), c.attribution);
    if (c.capping == Capping::Restarted) {
        EXPECT_FALSE(w.ads->isDoneCapping());
    } else if (c.capping == Capping::NotRestarted) {
        EXPECT_TRUE(w.ads->isDoneCapping());
    }
    // The first event only reports the request; the second is sent when an advertisement is ready
    // to be shown. Test mode sends neither, so it counts as not shown.
    const bool shown = c.attribution.size() >= 2;
    EXPECT_EQ(w.max.journal().CountCalls("ShowRewardedAd") - showsBefore, shown ? 1u : 0u);
    EXPECT_TRUE(w.toast.Shown().empty());  // the facade asks whether it is ready first
}

INSTANTIATE_TEST_SUITE_P(AdsFacade, AdsShowRewardedPaths, ::testing::ValuesIn(kRewardCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- App-open ----

TEST(AdsAppOpen, AtLoadingWithNothingLoadedContinuesAtOnce) {
    AdsWorld w;
    w.gam.DefaultLoad(Gam::Format::AppOpen).outcome = Gam::LoadResult::Outcome::Error;
    w.BootAndLoad();
    int runs = 0;
    w.ads->ShowAppOpenLoading("loading", [&] { ++runs; });
    // Nothing to wait for, so the call itself runs the continuation.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(w.log.Count("========== App open ad is not ready yet."), 1u);
    // The attempt at loading arms the resume advertisement even though it had nothing to show.
    EXPECT_TRUE(w.ads->canShowResumeAd());
    EXPECT_EQ(w.gam.journal().CountCalls("Show"), 0u);
}

TEST(AdsAppOpen, AtLoadingWithAnAdContinuesAfterItCloses) {
    AdsWorld w;
    w.BootAndLoad();
    int runs = 0;
    w.ads->ShowAppOpenLoading("loading", [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(w.gam.journal().Count("Show(AppOpenAd, " + adstest::kGamAppOpen + ")"), 1u);
    EXPECT_EQ(w.gamAppOpen->placementOfLastShow(), "loading");
    w.Step(0.3f);
    // The advertisement is still on screen after 0.3 s; by 0.8 s in total it has closed and the
    // continuation has run.
    EXPECT_EQ(runs, 0);
    w.Step(0.5f);
    EXPECT_EQ(runs, 1);
    // Leaves time for a late callback, which must not run the continuation again.
    w.Step(1.0f);
    EXPECT_EQ(runs, 1);
}

TEST(AdsAppOpen, TestModeOrSwitchOffContinuesAtOnceWithoutAnAd) {
    // Two independent reasons to skip the advertisement: test mode with the switch at its default,
    // then normal mode with the remote switch off.
    for (bool testMode : {true, false}) {
        AdsWorld w;
        if (!testMode) w.SetRemote({{"app_open_ad_on_off", "false"}});
        w.BootAndLoad({.testMode = testMode});
        int runs = 0;
        w.ads->ShowAppOpenLoading("loading", [&] { ++runs; });
        w.ads->ShowAppOpenAd("resume", [&] { ++runs; });
        // One run from each of the two calls, and both before any frame has passed.
        EXPECT_EQ(runs, 2);
        EXPECT_TRUE(w.ads->canShowResumeAd());  // armed even so
        EXPECT_EQ(w.gam.journal().CountCalls("Show"), 0u);
    }
}

TEST(AdsAppOpen, ResumeShowsOnlyOnceArmedAndOutsideTheHoldOff) {
    AdsWorld w;
    w.BootAndLoad();
    // Going to the background and coming back, sent as a pair within one frame.
    auto resume = [&] {
        w.world.SendApplicationPause(true);
        w.world.SendApplicationPause(false);
    };
    auto appOpenShows = [&] { return w.gam.journal().Count("Show(AppOpenAd, " + adstest::kGamAppOpen + ")"); };

    // An advertisement is loaded by now, so it is the missing arming that keeps this resume quiet.
    resume();  // before ShowAppOpenLoading: nothing
    EXPECT_EQ(appOpenShows(), 0u);

    bool loaded = false;
    w.ads->ShowAppOpenLoading("loading", [&] { loaded = true; });
    // The continuation comes after the close, so this also waits until the first advertisement has
    // left the screen.
    ASSERT_TRUE(w.world.StepUntil([&] { return loaded; }, 2.0f, kDt));
    w.Step(0.5f);  // the next app-open advertisement has loaded
    ASSERT_EQ(appOpenShows(), 1u);

    // An interstitial request that passed the gates holds the resume advertisement off for 2000 ms
    // of real time (the time scale does not stretch it).
    w.AllowInter();
    w.world.set_timeScale(0);
    w.ads->ShowInter("back_home", [] {});
    // 1.9 s is inside the hold-off of 2 s, and the 0.15 s below takes the total to 2.05 s, just
    // past it.
    w.Step(1.9f);
    resume();
    EXPECT_EQ(appOpenShows(), 1u);
    EXPECT_FALSE(w.ads->canShowResumeAd());
    w.Step(0.15f);
    EXPECT_TRUE(w.ads->canShowResumeAd());
    resume();
    // The first show was the one at loading, so this is the first that a resume has caused.
    EXPECT_EQ(appOpenShows(), 2u);
    EXPECT_EQ(w.gamAppOpen->placementOfLastShow(), "resume");
}

TEST(AdsAppOpen, ResumeHoldOffEndsWithTheFacade) {
    AdsWorld w;
    w.BootAndLoad();
    w.AllowInter();
    w.ads->ShowAppOpenLoading("loading", [] {});
    w.ads->ShowInter("back_home", [] {});
    // Destroyed right after the request, while its hold-off of 2 s is still pending. The 3 s that
    // follow outlast it, so a wait that survived its owner would wake up here and could log an
    // error.
    engine::Destroy(&w.ads->gameObject());
    w.Step(3.0f);
    // Searching backwards from position 0 matches only at the start of the line, so this looks for
    // errors with the task prefix and lets others pass.
    for (auto& e : w.log.Errors()) EXPECT_EQ(e.rfind("[Task]", 0), std::string::npos) << e;
}

// ---- Banner and medium rectangle ----

TEST(AdsBannerAndMrec, GatesAndTheBannerBesideTheRectangle) {
    AdsWorld w;
    w.BootAndLoad();
    // The start has already made calls for the banner and the rectangle; without clearing, the
    // exact comparison below would include them.
    w.max.journal().Clear();
    w.ads->ShowMREC(AdsPosition::Bottom);
    // Compared as a whole, so the order counts: the banner goes first, then the rectangle is
    // moved, and only then is it shown.
    EXPECT_EQ(w.max.journal().Entries(),
              (Strings{"HideBanner(max-banner)", "UpdateMRecPosition(max-mrec, BottomCenter)", "ShowMRec(max-mrec)"}));
    EXPECT_FALSE(w.max.BannerState(adstest::kMaxBanner).visible);
    EXPECT_TRUE(w.max.MRecState(adstest::kMaxMrec).visible);

    w.max.journal().Clear();
    w.ads->ShowMREC(AdsPosition::Custom);
    // Stops the test here if the count is wrong, since the next line reads the first entry.
    ASSERT_EQ(w.max.journal().Entries().size(), 3u);
    // A custom position brings back the banner that the bottom position had hidden, so both are
    // visible together.
    EXPECT_EQ(w.max.journal().Entries()[0], "ShowBanner(max-banner)");
    EXPECT_TRUE(w.max.BannerState(adstest::kMaxBanner).visible);
    EXPECT_TRUE(w.max.MRecState(adstest::kMaxMrec).customPosition.has_value());

    w.ads->HideMREC();
    EXPECT_FALSE(w.max.MRecState(adstest::kMaxMrec).visible);
    EXPECT_TRUE(w.max.BannerState(adstest::kMaxBanner).visible);  // untouched
    EXPECT_TRUE(w.log.Contains("========== Show MREC Custom"));
    EXPECT_TRUE(w.log.Contains("========== Hide MREC"));
}

TEST(AdsBannerAndMrec, SwitchesOffAndTestModeShowNothing) {
    struct Row {
        std::vector<std::pair<std::string, std::string>> remote;
        bool testMode;
    };
    // The first row turns both switches off remotely in normal mode. The second leaves the remote
    // values alone and relies on test mode.
    for (const Row& row : {Row{{{"banner_on_off", "false"}, {"mrec_on_off", "false"}}, false}, Row{{}, true}}) {
        AdsWorld w;
        if (!row.remote.empty()) w.SetRemote(row.remote);
        w.BootAndLoad({.testMode = row.testMode});
        w.max.journal().Clear();
        w.ads->ShowBanner();
        w.ads->ShowMREC(AdsPosition::Custom);
        w.ads->ShowMREC(AdsPosition::Bottom);
        EXPECT_TRUE(w.max.journal().Entries().empty());
        w.ads->HideBanner();  // hiding has no gate
        EXPECT_EQ(w.max.journal().Entries(), Strings{"HideBanner(max-banner)"});
    }
}

// ---- Start ----

TEST(AdsFacadeStart, StartsBothNetworksAndSendsInitDone) {
    AdsWorld w;
    // Only boots, without waiting for the loads, so the state can be looked at one frame after the
    // start.
    w.Boot();
    w.Step(kDt);
    EXPECT_EQ(w.max.journal().CountCalls("InitializeSdk"), 1u);
    EXPECT_EQ(w.gam.journal().CountCalls("Initialize"), 1u);
    ASSERT_FALSE(w.analytics.Events().empty());
    // Has to be the very first event, ahead of whatever the advertisements report.
    EXPECT_EQ(w.analytics.Events().front().name, "init_done");
    EXPECT_TRUE(w.analytics.Events().front().parameters.empty());
    EXPECT_FALSE(w.ads->isDoneCapping());
    // With the frame before it this stays just short of the start-up capping of 15 s; the 0.2 s
    // below goes past it.
    w.Step(14.9f);
    EXPECT_FALSE(w.ads->isDoneCapping());
    w.Step(0.2f);
    EXPECT_TRUE(w.ads->isDoneCapping());
    EXPECT_FALSE(w.ads->CanShowInter());  // "done_ad" not set yet
    // The second of the two gates. With the capping already over, it allows interstitials at once.
    w.ads->SetStartShowAd();
    EXPECT_TRUE(w.ads->CanShowInter());
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("done_ad"));
    // The stored value is 0, so reading with a default of -1 tells it from a missing key. It is
    // the key's presence that marks the state, not a nonzero value.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("done_ad", -1), 0);
}

}  // namespace
