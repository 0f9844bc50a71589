// The collapsible medium rectangle: its show after 150 ms of real time, its collapse and re-show
// on the remote timers of game time, the close button, and stopping the cycle.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "src/services/Ads/MrecCollapController.h"
#include "tests/services/ads_test_fixture.h"

namespace {

using adstest::AdsWorld;
using adstest::kDt;
using Remote = std::vector<std::pair<std::string, std::string>>;

// Formats a coordinate the way the journal writes it: "%g" drops trailing zeros and keeps six
// significant digits, so 30.0f becomes "30" and 306.8f becomes "306.8".
std::string G(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", static_cast<double>(v));
    return b;
}

// Adds a collapsible rectangle, built by hand, to a world whose advertisements are already loaded.
// The tests drive it through ShowAd, HideAd and the close button, and observe the panel and the
// SDK's journal.
struct MrecCollapWorld : AdsWorld {
    MrecCollapController* collap = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Button* close = nullptr;

    explicit MrecCollapWorld(const Remote& remote = {}) {
        // Remote values have to be in place before the boot. An empty list leaves the defaults,
        // which give 5 s shown and 15 s collapsed.
        if (!remote.empty()) SetRemote(remote);
        BootAndLoad();
        engine::GameObject* host = engine::GameObject::Create(world, "MrecCollap");
        // The host stays inactive while it is put together, so the controller first becomes active
        // with its panel and button assigned.
        host->SetActive(false);
        collap = host->AddComponent<MrecCollapController>();
        panel = engine::CreateUIObject(world, "Panel", &host->transform());
        close = engine::CreateUIObject(world, "Close", &panel->transform())->AddComponent<engine::Button>();
        panel->SetActive(false);
        collap->_viewObj = panel;
        collap->_closeBtn = close;
        host->SetActive(true);
        // Drops the calls made while loading, so that Shows and Hides count from zero.
        max.journal().Clear();
    }

    size_t Shows() const { return max.journal().Count("ShowMRec(max-mrec)"); }
    size_t Hides() const { return max.journal().Count("HideMRec(max-mrec)"); }
    // Real time until the panel's state becomes `active` (or -1).
    double Until(bool active, float maxSeconds) {
        // Measured on the unscaled clock, so waits on game time come out stretched when the time
        // scale is below 1. The -1 of a timeout fails both the EXPECT_NEAR and the ASSERT_GT
        // checks of the callers.
        const double from = world.unscaledTime();
        if (!world.StepUntil([&] { return panel->activeSelf() == active; }, maxSeconds, kDt)) return -1;
        return world.unscaledTime() - from;
    }
};

TEST(AdsMrecCollap, ShowsAfter150msCollapsesAfterTheShowTimeAndComesBack) {
    MrecCollapWorld w;
    w.collap->ShowAd(false);
    EXPECT_NEAR(w.Until(true, 1.0f), 0.15, kDt);
    EXPECT_EQ(w.Shows(), 1u);
    // ShowAd(false) uses the custom position, so the coordinates are read from the rectangle's
    // control instead of being written out here.
    EXPECT_TRUE(w.max.journal().Contains("UpdateMRecPosition(max-mrec, " + G(w.maxMrec->customX()) + ", " +
                                         G(w.maxMrec->customY()) + ")"));
    EXPECT_TRUE(w.max.BannerState(adstest::kMaxBanner).visible);  // Custom shows the banner beside it
    EXPECT_TRUE(w.collap->hideTimerRunning());

    EXPECT_NEAR(w.Until(false, 10.0f), 5.0, kDt);  // mrec_collap_show_time
    EXPECT_EQ(w.Hides(), 1u);
    EXPECT_TRUE(w.collap->reshowTimerRunning());
    EXPECT_NEAR(w.Until(true, 20.0f), 15.15, kDt);  // mrec_collap_reload_time, then the 150 ms
    EXPECT_EQ(w.Shows(), 2u);
}

TEST(AdsMrecCollap, RemoteTimesAreGameTimeAndTheDelayIsRealTime) {
    MrecCollapWorld w(Remote{{"mrec_collap_show_time", "3"}, {"mrec_collap_reload_time", "7"}});
    // At half speed, 3 s of game time take 6 s of real time and 7 s take 14 s. The 150 ms are not
    // stretched, so the re-show comes after 14.15 s and not 14.3 s.
    w.world.set_timeScale(0.5f);
    w.collap->ShowAd(true);
    EXPECT_NEAR(w.Until(true, 1.0f), 0.15, kDt);
    EXPECT_TRUE(w.max.journal().Contains("HideBanner(max-banner)"));  // Bottom goes without the banner
    EXPECT_TRUE(w.max.journal().Contains("UpdateMRecPosition(max-mrec, BottomCenter)"));
    EXPECT_NEAR(w.Until(false, 10.0f), 6.0, kDt);
    EXPECT_NEAR(w.Until(true, 20.0f), 14.15, kDt);
}

TEST(AdsMrecCollap, HideAdTrueDuringThe150msShowsNothing) {
    MrecCollapWorld w;
    w.collap->ShowAd(false);
    // 100 ms in, so the first show is still waiting when HideAd(true) arrives.
    w.Step(0.1f);
    w.collap->HideAd(true);
    // Longer than a whole cycle of 0.15 + 5 + 15.15 s, so a show or re-show that was left pending
    // would have appeared.
    w.Step(30.0f);
    EXPECT_FALSE(w.panel->activeSelf());
    EXPECT_EQ(w.Shows(), 0u);
    EXPECT_FALSE(w.collap->hideTimerRunning());
    EXPECT_FALSE(w.collap->reshowTimerRunning());

    // The cycle starts again with the next ShowAd.
    w.collap->ShowAd(false);
    EXPECT_NEAR(w.Until(true, 1.0f), 0.15, kDt);
}

TEST(AdsMrecCollap, HideAdTrueWhileCollapsedCancelsTheReshow) {
    MrecCollapWorld w;
    w.collap->ShowAd(false);
    ASSERT_GT(w.Until(true, 1.0f), 0);
    ASSERT_GT(w.Until(false, 10.0f), 0);
    w.collap->HideAd(true);
    EXPECT_FALSE(w.collap->reshowTimerRunning());
    // Well past the 15.15 s after which the cancelled re-show would have come.
    w.Step(40.0f);
    EXPECT_EQ(w.Shows(), 1u);
}

TEST(AdsMrecCollap, CloseButtonCollapsesAtOnceAndTheReshowFollows) {
    MrecCollapWorld w;
    w.collap->ShowAd(false);
    ASSERT_GT(w.Until(true, 1.0f), 0);
    // Only 1 s of the 5 s has passed, so the hide timer is still running when the button is
    // pressed and has to be stopped by it.
    w.Step(1.0f);
    w.close->Press();
    EXPECT_FALSE(w.panel->activeSelf());
    EXPECT_EQ(w.Hides(), 1u);
    EXPECT_FALSE(w.collap->hideTimerRunning());
    // The full reload time counts from the press, not from the moment when the panel would have
    // collapsed by itself.
    EXPECT_NEAR(w.Until(true, 20.0f), 15.15, kDt);
}

TEST(AdsMrecCollap, SwitchOffShowsNothingButHidingStillSchedulesAReshow) {
    MrecCollapWorld w(Remote{{"mrec_collap_on_off", "false"}});
    w.collap->ShowAd(false);
    w.Step(1.0f);
    EXPECT_FALSE(w.panel->activeSelf());
    EXPECT_FALSE(w.collap->hideTimerRunning());
    // HideAd(false) starts the re-show timer even though nothing was on screen; HideAd(true) is
    // the call that ends the cycle.
    w.collap->HideAd(false);
    EXPECT_TRUE(w.collap->reshowTimerRunning());
    // Past 15.15 s, so the re-show has had its turn, and the switch has refused it as well.
    w.Step(16.0f);
    EXPECT_FALSE(w.panel->activeSelf());
    EXPECT_EQ(w.Shows(), 0u);
    EXPECT_FALSE(w.collap->hideTimerRunning());
}

TEST(AdsMrecCollap, TwoShowsWithin150msRunOneHideTimer) {
    MrecCollapWorld w;
    w.collap->ShowAd(false);
    w.Step(0.05f);
    w.collap->ShowAd(false);
    w.Step(0.2f);
    // Neither call cancels the other's delay: the shows come at 0.15 s and 0.20 s, and both have
    // happened by now, at 0.25 s.
    EXPECT_EQ(w.Shows(), 2u);
    EXPECT_TRUE(w.panel->activeSelf());
    // The second show restarts the timer: 0.20 + 5 = 5.20 s, which is 4.95 s from here. A timer
    // kept from the first show would end at 5.15 s, outside the tolerance.
    EXPECT_NEAR(w.Until(false, 10.0f), 5.0 - 0.05, 2 * kDt);  // from the second show
    w.Step(1.0f);
    // A second timer left running would have hidden the rectangle again during the extra second.
    EXPECT_EQ(w.Hides(), 1u);
}

TEST(AdsMrecCollap, FacadeRefusalStillCyclesThePanel) {
    MrecCollapWorld w(Remote{{"mrec_on_off", "false"}});
    w.collap->ShowAd(false);
    EXPECT_NEAR(w.Until(true, 1.0f), 0.15, kDt);
    // The refused request never reaches the SDK, yet the panel opens and collapses on its usual
    // times.
    EXPECT_EQ(w.Shows(), 0u);
    EXPECT_NEAR(w.Until(false, 10.0f), 5.0, kDt);
}

TEST(AdsMrecCollap, WaitsEndWithTheirOwner) {
    MrecCollapWorld w;
    w.collap->ShowAd(false);
    w.Step(0.05f);
    // Destroyed 50 ms into the 150 ms wait, while the continuation is still pending.
    engine::Destroy(&w.collap->gameObject());
    w.Step(30.0f);
    EXPECT_EQ(w.Shows(), 0u);
    // rfind with position 0 matches only at the start of the text, so this fails for every error
    // that begins with "[Task]".
    for (auto& e : w.log.Errors()) EXPECT_EQ(e.rfind("[Task]", 0), std::string::npos) << e;
}

}  // namespace
