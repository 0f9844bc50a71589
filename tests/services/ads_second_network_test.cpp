// The second network: its start-up with consent, its app-open and interstitial controls with
// their growing retries, and the consent controller.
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

// Calling rfind with position 0 can only match at the very start, so this is a prefix test and a
// line that merely contains the text is left out. Matches keep the order in which Errors() returns
// them, which lets callers compare whole lists or take back() as the latest.
Strings ErrorsStartingWith(const AdsWorld& w, const std::string& prefix) {
    Strings out;
    for (auto& e : w.log.Errors())
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

TEST(AdsSecondNetwork, StartsTheSdkThenLoadsItsFourFormatsInOrder) {
    AdsWorld w;
    w.BootAndLoad();
    const Strings entries = w.gam.journal().Entries();
    ASSERT_GE(entries.size(), 8u);
    // The comparison is on order, not just presence: the three settings calls come before
    // Initialize(), and the loads come after it.
    EXPECT_EQ(
        Strings(entries.begin(), entries.begin() + 8),
        (Strings{"SetiOSAppPauseOnBackground(true)", "SetRaiseAdEventsOnMainThread(true)", "SetRequestConfiguration()",
                 "Initialize()", "LoadAppOpenAd(gam-app-open)", "LoadInterstitialAd(gam-inter)",
                 "BuildAdLoader(gam-native, native)", "LoadNativeAd(gam-native)"}));
    EXPECT_EQ(entries[8], "BuildAdLoader(gam-native-inter, native)");
    EXPECT_TRUE(w.log.Contains("========== Google Mobile Ads Initializing."));
    EXPECT_TRUE(w.log.Contains("========== Google Mobile Ads initialization complete."));
    EXPECT_EQ(GoogleMobileAdsManager::isInitialized(), std::optional<bool>(true));
    EXPECT_TRUE(w.gm->IsInterReady());
    EXPECT_EQ(w.consent.journal().Entries(), Strings{"CanRequestAds()"});  // consent given earlier: no form
}

TEST(AdsSecondNetwork, TestAdModeLoadsThePublishedTestUnits) {
    AdsWorld w;
    w.BootAndLoad({.testAd = true});
    EXPECT_EQ(w.gam.journal().Count(std::string("LoadAppOpenAd(") + Gam::kTestAppOpenUnit + ")"), 1u);
    EXPECT_EQ(w.gam.journal().Count(std::string("LoadInterstitialAd(") + Gam::kTestInterstitialUnit + ")"), 1u);
    // Both native producers ask for the same unit in this mode, so one id collects two loads. With
    // the ordinary keys they would be split between gam-native and gam-native-inter.
    EXPECT_EQ(w.gam.journal().Count(std::string("LoadNativeAd(") + Gam::kTestNativeUnit + ")"), 2u);
}

TEST(AdsSecondNetwork, FailedInitialisationLoadsNothingAndAppOpenContinuesAtOnce) {
    AdsWorld w;
    // The result has to be scripted before the boot, because initialisation already runs during
    // the second that BootAndLoad steps.
    w.gam.SetInitResult({.status = false});
    w.BootAndLoad();
    EXPECT_TRUE(w.log.Contains("========== Google Mobile Ads initialization failed."));
    // A failed start leaves the optional empty instead of holding false, so callers must test
    // has_value() before they read it.
    EXPECT_FALSE(GoogleMobileAdsManager::isInitialized().has_value());
    EXPECT_EQ(w.gam.journal().CountCalls("LoadAppOpenAd") + w.gam.journal().CountCalls("LoadInterstitialAd") +
                  w.gam.journal().CountCalls("LoadNativeAd"),
              0u);
    int runs = 0;
    w.ads->ShowAppOpenLoading("loading", [&] { ++runs; });
    // No step lies between the call and this check, so the continuation must run inside
    // ShowAppOpenLoading itself when nothing is loaded.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(w.log.Contains("========== App open ad is not ready yet."));
    EXPECT_FALSE(w.gm->IsInterReady());
}

TEST(AdsSecondNetwork, ConsentNotGivenShowsTheFormWhileTheSdkInitialises) {
    AdsWorld w;
    w.consent.SetScript({.canRequestAds = false, .formRequired = true});
    w.Boot();
    // A single frame is enough for the consent check, the request for the form and the start of
    // the SDK. The form appears only in the later half second.
    w.Step(kDt);
    EXPECT_EQ(w.consent.journal().Entries(), (Strings{"CanRequestAds()", "LoadForm()"}));
    EXPECT_EQ(w.gam.journal().CountCalls("Initialize"), 1u);  // not waiting for the form
    const Strings errors = w.log.Errors();
    const auto form = std::find(errors.begin(), errors.end(), "========== Showing privacy options form.");
    const auto init = std::find(errors.begin(), errors.end(), "========== Google Mobile Ads Initializing.");
    ASSERT_NE(form, errors.end());
    EXPECT_LT(form, init);
    w.Step(0.5f);
    EXPECT_EQ(w.consent.journal().Entries(), (Strings{"CanRequestAds()", "LoadForm()", "ShowForm()"}));
    EXPECT_TRUE(w.log.Contains("========== Google Mobile Ads initialization complete."));
}

TEST(AdsSecondNetwork, ConsentFormFailuresAreLogged) {
    {
        AdsWorld w;
        // The two cases use separate scopes so that the first world, with its log and its scripted
        // consent, is gone before the second is built.
        w.consent.SetScript({.canRequestAds = false, .loadError = sdk::ConsentSdk::FormError{1, "no form"}});
        w.BootAndLoad();
        EXPECT_TRUE(w.log.Contains("GDPR Load Form Error: no form"));  // the engine's own line
        EXPECT_TRUE(w.log.Contains("========== Consent Form: no form"));
        EXPECT_TRUE(w.gm->IsInterReady());  // initialisation went ahead
    }
    {
        AdsWorld w;
        w.consent.SetScript({.canRequestAds = false, .showError = sdk::ConsentSdk::FormError{2, "cannot show"}});
        w.BootAndLoad();
        EXPECT_TRUE(w.log.Contains("========== GDPR Show Form Error: cannot show"));
        EXPECT_TRUE(ErrorsStartingWith(w, "========== Consent Form").empty());  // no completion after a show
    }
}

TEST(AdsSecondNetwork, GatherConsentReportsTheUpdateOrFormOutcome) {
    // Each row pairs a scripted consent course with the message the callback must receive. An
    // empty message stands for success, whether no form was needed or one was shown.
    struct Row {
        sdk::ConsentSdk::Script script;
        std::optional<std::string> message;
    };
    const Row rows[] = {
        {{}, std::nullopt},
        {{.canRequestAds = false, .updateError = sdk::ConsentSdk::FormError{3, "offline"}}, "offline"},
        {{.canRequestAds = false, .formRequired = true, .loadError = sdk::ConsentSdk::FormError{4, "no form"}},
         "no form"},
        {{.canRequestAds = false, .formRequired = true}, std::nullopt},
    };
    for (const Row& row : rows) {
        AdsWorld w;
        w.Boot();
        // Boot only builds the objects and nothing has been stepped yet, so the row's script is in
        // place before consent is gathered.
        w.consent.SetScript(row.script);
        bool called = false;
        // Starts with a text that no row expects. Otherwise a callback that never wrote the
        // message would look the same as one that reported success with nullopt.
        std::optional<std::string> message = "unset";
        w.consentController->GatherConsent([&](const std::optional<std::string>& m) {
            called = true;
            message = m;
        });
        // The callback writes to locals of this loop pass, so it has to arrive within this second,
        // before they go out of scope.
        w.Step(1.0f);
        EXPECT_TRUE(called);
        EXPECT_EQ(message, row.message);
        EXPECT_TRUE(w.log.Contains("========== Gathering consent."));
        ASSERT_TRUE(w.consent.lastParameters().has_value());
        EXPECT_FALSE(w.consent.lastParameters()->TagForUnderAgeOfConsent);
    }
}

TEST(AdsSecondNetwork, InterstitialRetriesGrowAndAreNeverReset) {
    AdsWorld w;
    // Three failures and then a default entry, which loads successfully. The requests use them up
    // in this order: the one at boot and the first two retries fail, the third retry succeeds.
    w.gam.QueueLoads(Gam::Format::Interstitial,
                     {{.outcome = Outcome::Error}, {.outcome = Outcome::Error}, {.outcome = Outcome::Error}, {}});
    w.BootAndLoad();
    // Failures at about 0.4 s, then retries 2 s, 4 s and 6 s (game time) after each failure.
    std::vector<double> loads;
    // The request made during the boot is already counted here, so the first time recorded in the
    // loop is that of the first retry, not of the initial load.
    size_t seen = w.gam.journal().CountCalls("LoadInterstitialAd");
    for (int i = 0; i < 3; ++i) {
        // The limit of 10 s leaves room for the longest gap, which is 6.3 s. ASSERT stops the test
        // on a timeout, so no false time is recorded.
        ASSERT_TRUE(
            w.world.StepUntil([&] { return w.gam.journal().CountCalls("LoadInterstitialAd") > seen; }, 10.0f, kDt));
        seen = w.gam.journal().CountCalls("LoadInterstitialAd");
        loads.push_back(w.world.time());
    }
    // A gap runs from one request to the next: 0.3 s until the load fails, then the wait. After
    // the second failure that is 0.3 + 4 = 4.3 s, after the third 0.3 + 6 = 6.3 s. Two frames of
    // tolerance absorb the rounding to whole steps.
    EXPECT_NEAR(loads[1] - loads[0], 0.3 + 4.0, 2 * kDt);
    EXPECT_NEAR(loads[2] - loads[1], 0.3 + 6.0, 2 * kDt);
    EXPECT_EQ(ErrorsStartingWith(w, "========== Retrying"),
              (Strings{"========== Retrying to load ad in 2 seconds... (Attempt 1)",
                       "========== Retrying to load ad in 4 seconds... (Attempt 2)",
                       "========== Retrying to load ad in 6 seconds... (Attempt 3)"}));
    EXPECT_EQ(w.log.Count("========== Interstitial ad failed to load an ad with error : Code: 3, Message: No fill., "
                          "Domain: sim.adnetwork"),
              3u);
    // The loop ended at the fourth request, and its successful load still needs its 0.3 s.
    w.Step(0.5f);
    ASSERT_TRUE(w.gm->IsInterReady());

    // After the successful load the count goes on: shown, closed, and the next load fails.
    w.gam.QueueLoads(Gam::Format::Interstitial, {{.outcome = Outcome::Error}});
    bool closed = false;
    w.gm->ShowInter("back_fill", [&] { closed = true; });
    ASSERT_TRUE(w.world.StepUntil([&] { return closed; }, 2.0f, kDt));
    // Closing the advertisement triggers the next load. Half a second covers the time it takes to
    // fail and to log the retry.
    w.Step(0.5f);
    // The wait is twice the attempt number, so a fourth failure gives 8 s. Had the success reset
    // the count, this line would read 2 seconds and Attempt 1.
    EXPECT_EQ(ErrorsStartingWith(w, "========== Retrying").back(),
              "========== Retrying to load ad in 8 seconds... (Attempt 4)");
}

TEST(AdsSecondNetwork, RetryWaitsGameTime) {
    AdsWorld w;
    w.gam.QueueLoads(Gam::Format::AppOpen, {{.outcome = Outcome::Error}});
    w.Boot();
    // Stops on the frame that logs the retry, which is where the 2 s wait begins. The time scale
    // is changed only then, so the whole wait runs at half speed.
    ASSERT_TRUE(w.world.StepUntil([&] { return !ErrorsStartingWith(w, "========== Retrying").empty(); }, 2.0f, kDt));
    w.world.set_timeScale(0.5f);
    const size_t loads = w.gam.journal().CountCalls("LoadAppOpenAd");
    w.Step(3.9f);  // 1.95 s of game time
    EXPECT_EQ(w.gam.journal().CountCalls("LoadAppOpenAd"), loads);
    // Brings the total to 4.1 s of stepped time, or 2.05 s of game time, just past the 2 s wait.
    // Real time would have triggered the load long before.
    w.Step(0.2f);
    EXPECT_EQ(w.gam.journal().CountCalls("LoadAppOpenAd"), loads + 1);
}

TEST(AdsSecondNetwork, NullAdAndNullErrorIsLoggedAndNotRetried) {
    AdsWorld w;
    w.gam.QueueLoads(Gam::Format::Interstitial, {{.outcome = Outcome::Neither}});
    w.gam.QueueLoads(Gam::Format::AppOpen, {{.outcome = Outcome::Neither}});
    w.BootAndLoad();
    // Far longer than the 2 s of a first retry, so a count that is still 1 shows that no retry was
    // scheduled.
    w.Step(10.0f);
    EXPECT_TRUE(
        w.log.Contains("========== Unexpected error: Interstitial load event fired with null ad and null error."));
    // The expected text has two spaces before "null". They belong to the logged message, and
    // tidying them here would break the match.
    EXPECT_TRUE(
        w.log.Contains("========== Unexpected error: App open ad load event fired with  null ad and null error."));
    EXPECT_EQ(w.gam.journal().CountCalls("LoadInterstitialAd"), 1u);
    EXPECT_EQ(w.gam.journal().CountCalls("LoadAppOpenAd"), 1u);
}

TEST(AdsSecondNetwork, FailedShowsStillContinueAndLoadAgainAtOnce) {
    AdsWorld w;
    w.BootAndLoad();
    w.gam.QueueShows(Gam::Format::AppOpen, {{.fails = true}});
    w.gam.QueueShows(Gam::Format::Interstitial, {{.fails = true}});
    int appOpen = 0, inter = 0;
    w.gm->ShowAppOpen("loading", [&] { ++appOpen; });
    w.gm->ShowInter("back_fill", [&] { ++inter; });
    w.Step(kDt);
    EXPECT_EQ(appOpen, 1);
    EXPECT_EQ(inter, 1);
    EXPECT_EQ(w.log.Count("========== OnAdFullScreenContentFailed The ad failed to show."), 2u);
    // One load from the boot and one started by the failed show. The second comes within the same
    // frame, without the growing delay used for failed loads.
    EXPECT_EQ(w.gam.journal().CountCalls("LoadAppOpenAd"), 2u);
    EXPECT_EQ(w.gam.journal().CountCalls("LoadInterstitialAd"), 2u);
    // The failed advertisements are destroyed once their notifications are over.
    EXPECT_EQ(w.gam.journal().CountCalls("Destroy"), 0u);
    w.Step(kDt);
    EXPECT_EQ(w.gam.journal().CountCalls("Destroy"), 2u);
    // Further time passes to show that neither continuation runs a second time after the reload
    // and the destruction.
    w.Step(2.0f);
    EXPECT_EQ(appOpen, 1);
    EXPECT_EQ(inter, 1);
}

TEST(AdsSecondNetwork, InterstitialNotReadyStillRunsItsContinuation) {
    AdsWorld w;
    // Changes the default outcome instead of queueing one, so the test does not depend on how many
    // loads are requested before the show.
    w.gam.DefaultLoad(Gam::Format::Interstitial).outcome = Outcome::Error;
    w.BootAndLoad();
    int runs = 0;
    w.gm->ShowInter("back_fill", [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(w.log.Contains("========== Interstitial ad is not ready yet."));
}

TEST(AdsSecondNetwork, PaidImpressionReportsRevenueWithThePlacement) {
    AdsWorld w;
    w.BootAndLoad();
    // Drops whatever the boot recorded, so the single revenue expected below can only come from
    // this show.
    w.attribution.Clear();
    w.gm->ShowInter("back_fill", [] {});
    w.Step(kDt);
    const auto revenues = w.attribution.Revenues();
    ASSERT_EQ(revenues.size(), 1u);
    const sdk::TextMap& p = revenues[0].additionalParameters;
    // Looks a key up by walking the pairs. An absent key yields a visible marker, so the failed
    // comparison tells a missing parameter from an empty one.
    auto value = [&](const std::string& key) {
        for (auto& [k, v] : p)
            if (k == key) return v;
        return std::string("<missing>");
    };
    EXPECT_EQ(value("ad_format"), "INTER_GAM");
    EXPECT_EQ(value("placement"), "back_fill");
    EXPECT_EQ(value("value"), "0.0015");
    EXPECT_EQ(value("ad_unit_name"), adstest::kGamInter);
}

TEST(AdsSecondNetwork, NativeInterstitialGate) {
    // The interstitial needs both the remote switch and a loaded native advertisement. The rows
    // take the case where both hold and then remove one condition at a time.
    struct Row {
        bool switchOn;
        bool producerReady;
        bool shows;
    };
    for (const Row& row : {Row{true, true, true}, Row{false, true, false}, Row{true, false, false}}) {
        AdsWorld w;
        // Remote values must be active before the boot, and the true case relies on the defaults,
        // which each new world restores.
        if (!row.switchOn) w.SetRemote({{"native_inter_on_off", "false"}});
        if (!row.producerReady) w.gam.DefaultLoad(Gam::Format::Native).outcome = Outcome::Error;
        w.BootAndLoad();
        int closes = 0;
        w.gm->ShowNativeInter("next_level", [&] { ++closes; });
        EXPECT_EQ(w.NativeInters().size(), row.shows ? 1u : 0u);
        // The continuation is held back while the interstitial is on screen, hence 0. If the gate
        // refuses, it runs at once, hence 1, so the game flow is not left waiting.
        EXPECT_EQ(closes, row.shows ? 0 : 1);
    }
}

}  // namespace
