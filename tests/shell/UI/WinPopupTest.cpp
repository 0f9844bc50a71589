// The win popup built from its content template: its show timeline, each button's interstitial and
// event, the character camera, and a hide that stops the show animation.
#include <gtest/gtest.h>

#include "platform/storage/prefs.h"
#include "src/shell/Events/BackHomeEvent.h"
#include "src/shell/Events/PlayNextLevelEvent.h"
#include "src/shell/Events/ReplayEvent.h"
#include "tests/shell/UI/shell_views_world.h"

namespace {

using namespace shellviews;
using Pelmora::WinPopup;

// The three counters are default member initializers, so they subscribe after the ShellWorld
// constructor has made the bus. popup stays null until ShowWin has run.
struct WinWorld : ShellWorld {
    WinPopup* popup = nullptr;
    std::shared_ptr<int> next = Count<Pelmora::PlayNextLevelEvent>();
    std::shared_ptr<int> replay = Count<Pelmora::ReplayEvent>();
    std::shared_ptr<int> home = Count<Pelmora::BackHomeEvent>();

    void ShowWin() {
        popup = ui->ShowPopup<WinPopup>();
        ASSERT_NE(popup, nullptr);
    }
    // Reads the x relative to the anchors, the value the slides move, not a position on the
    // screen.
    float X(engine::Button* b) { return b->GetComponent<engine::RectTransform>()->anchoredPosition().x; }
    // Real seconds from now until pred holds (-1 when it does not within maxSeconds).
    double Until(const std::function<bool()>& pred, float maxSeconds = 5.0f) {
        // Measured on the unscaled clock from this call, not from the show, in whole frames of
        // kDt. The -1 of a timeout fails the EXPECT_NEAR and EXPECT_GT checks made on the result.
        const double from = world.unscaledTime();
        if (!world.StepUntil(pred, maxSeconds, kDt)) return -1;
        return world.unscaledTime() - from;
    }
    // Also false when the button itself is on but a parent is off, which activeSelf would miss.
    bool Active(engine::Component* c) { return c->gameObject().activeInHierarchy(); }
};

TEST(WinPopup, ShowTimelineFlashContentConfettiAndTheButtonsSlidingIn) {
    WinWorld w;
    // The resting x has to be read before the show, because the show moves the button to 1000 to
    // slide it in.
    const float nextX = w.X(w.ui->GetPopup<WinPopup>()->_nextButton.get());
    const double t0 = w.world.unscaledTime();
    w.ShowWin();
    WinPopup& p = *w.popup;
    // Exact equality holds because no frame is stepped between reading t0 and the show, so the
    // clip has to start inside the show call itself.
    EXPECT_EQ(w.StartsOf("SFX_Win"), std::vector<double>{t0});
    EXPECT_FALSE(p._contentPanel->activeSelf());
    EXPECT_FALSE(p._nextButton->gameObject().activeSelf());
    EXPECT_FALSE(p._replayButton->gameObject().activeSelf());
    EXPECT_TRUE(p._flashImage->gameObject().activeSelf());
    EXPECT_TRUE(w.charCamera->GoCam()->activeSelf());
    EXPECT_FALSE(w.audio->IsMusicPlaying(EMusic::BG_Music));

    EXPECT_NEAR(w.Until([&] { return p._contentPanel->activeSelf(); }), 0.5, 1e-4);
    EXPECT_FALSE(w.Active(p._nextButton.get()));
    // The wait starts where the previous one ended, so 0.5 + 0.5 puts the buttons at 1.0 s after
    // the show.
    EXPECT_NEAR(w.Until([&] { return w.Active(p._nextButton.get()); }), 0.5, 1e-4);
    // At 1.0 s: the confetti, and both buttons at their absolute starts.
    EXPECT_EQ(w.StartsOf("SFX_Confetti").size(), 1u);
    EXPECT_NEAR(w.StartsOf("SFX_Confetti")[0] - t0, 1.0, 1e-4);
    EXPECT_TRUE(p._confettiFx->isPlaying());
    EXPECT_FALSE(p._flashImage->gameObject().activeSelf());
    EXPECT_TRUE(w.Active(p._replayButton.get()));
    // Until stops on the very frame that activates the button, so the slide has not moved it yet
    // and the start value is exact.
    EXPECT_FLOAT_EQ(w.X(p._nextButton.get()), 1000);
    EXPECT_FLOAT_EQ(w.X(p._replayButton.get()), -1000);
    // The slide lasts 0.8 s, which is 48 frames of 1/60 s. Checking after 47 frames and again
    // after one more pins its end to a single frame.
    w.world.StepFrames(47, kDt);  // 1.783 s
    EXPECT_NE(w.X(p._nextButton.get()), nextX);
    w.world.Step(kDt);  // 1.8 s: arrived
    EXPECT_FLOAT_EQ(w.X(p._nextButton.get()), nextX);
    // Replay comes in from the opposite side but rests at the same x as Next.
    EXPECT_FLOAT_EQ(w.X(p._replayButton.get()), nextX);
    EXPECT_TRUE(w.Active(p._homeButton.get()));
}

// Button and counter are pointers to members, because every case builds its own world and popup;
// they are bound to those objects inside the test.
struct ButtonCase {
    const char* name;
    engine::Ref<engine::Button> WinPopup::*button;
    std::shared_ptr<int> WinWorld::*event;
    // Whether BG_Music is already playing while the interstitial is still up, before the event is
    // raised.
    bool startsMusic;
};

class WinPopupButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(WinPopupButtons, AskForTheInterstitialAtNextLevelThenRaiseTheirEventOnce) {
    const ButtonCase& c = GetParam();
    WinWorld w;
    // Without this the capping holds the interstitial back and the event follows the tap at once,
    // as the capped test below shows.
    w.AllowInter();
    w.ShowWin();
    // Past the 1.8 s timeline, so the buttons have arrived and a tap at their centre hits them.
    w.Step(2.0f);
    // Drops the calls made during the show, so the counts below belong to the taps alone.
    w.max.journal().Clear();
    engine::Button& button = *(w.popup->*c.button);
    w.Tap(button);
    EXPECT_EQ(w.StartsOf("SFX_Click").size(), 1u);  // the click comes before the advertisement
    w.Tap(button);  // while the interstitial plays: nothing more
    EXPECT_EQ(w.max.journal().CountCalls("ShowInterstitial"), 1u);
    EXPECT_EQ(*(w.*c.event), 0);  // the event waits for the advertisement to close
    EXPECT_EQ(w.audio->IsMusicPlaying(EMusic::BG_Music), c.startsMusic);
    EXPECT_TRUE(w.max.journal().Contains("HideMRec(max-mrec)"));
    EXPECT_TRUE(w.charCamera->GoCam()->activeSelf());

    EXPECT_GT(w.Until([&] { return *(w.*c.event) > 0; }), 0.4);
    EXPECT_GT(w.AdEventsWith("INTER_OnAdDisplayedEvent_next_level"), 0u);
    // Summing all three counters catches a second raise as well as an event that belongs to
    // another button.
    EXPECT_EQ(*w.next + *w.replay + *w.home, 1);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("done_ad"));
    // The camera is off at once and its texture released one second later.
    EXPECT_FALSE(w.charCamera->GoCam()->activeSelf());
    ASSERT_TRUE(w.charTexture->IsCreated());
    // 59 frames are 0.983 s, just short of the second; the 60th frame releases the texture.
    w.world.StepFrames(59, kDt);
    EXPECT_TRUE(w.charTexture->IsCreated());
    w.world.Step(kDt);
    EXPECT_FALSE(w.charTexture->IsCreated());
    EXPECT_EQ(w.charTexture->releaseCount(), 1);
    // Another second leaves room for a late duplicate event to show up.
    w.Step(1.0f);
    EXPECT_EQ(*w.next + *w.replay + *w.home, 1);
}

INSTANTIATE_TEST_SUITE_P(WinPopup, WinPopupButtons,
                         ::testing::Values(ButtonCase{"Next", &WinPopup::_nextButton, &WinWorld::next, true},
                                           ButtonCase{"Replay", &WinPopup::_replayButton, &WinWorld::replay, true},
                                           ButtonCase{"Home", &WinPopup::_homeButton, &WinWorld::home, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WinPopup, ACappedInterstitialLetsTheEventFollowTheTapAtOnce) {
    WinWorld w;  // the capping has not run out
    w.ShowWin();
    w.Step(2.0f);
    // Tap takes two frames and the event is checked right after it, so there is no waiting for an
    // advertisement.
    w.Tap(*w.popup->_replayButton);
    EXPECT_EQ(*w.replay, 1);
    EXPECT_EQ(w.max.journal().CountCalls("ShowInterstitial"), 0u);
}

TEST(WinPopup, HidingItStopsThePendingShowAnimationAndTheNextShowRunsItWhole) {
    WinWorld w;
    w.ShowWin();
    WinPopup& p = *w.popup;
    // The resting x of both buttons, written as a number here where the first test reads it from
    // the popup.
    const float nextX = 0;
    w.Step(0.2f);
    w.ui->HidePopup<WinPopup>();
    // Hidden at 0.2 s, before the content's 0.5 s. These 2 s outlast the whole timeline, so a step
    // that survived the hide would have run by now.
    w.Step(2.0f);
    EXPECT_TRUE(w.StartsOf("SFX_Confetti").empty());
    EXPECT_FALSE(p._confettiFx->isPlaying());
    EXPECT_FALSE(p._contentPanel->activeSelf());
    EXPECT_FALSE(p._screenshotImage->sprite.has_value());

    // Hidden in the middle of the slides: the buttons stay at their places.
    w.ShowWin();
    // The slides run from 1.0 to 1.8 s, so the hide lands 0.3 s into them and has to put the
    // buttons back itself.
    w.Step(1.3f);
    w.ui->HidePopup<WinPopup>();
    EXPECT_FLOAT_EQ(w.X(p._nextButton.get()), nextX);
    EXPECT_FLOAT_EQ(w.X(p._replayButton.get()), nextX);

    w.ShowWin();
    w.Step(1.8f);
    // The first show was hidden before its confetti at 1.0 s; the second, hidden at 1.3 s, and
    // this one each played it once.
    EXPECT_EQ(w.StartsOf("SFX_Confetti").size(), 2u);
    EXPECT_TRUE(p._contentPanel->activeSelf());
    EXPECT_FLOAT_EQ(w.X(p._nextButton.get()), nextX);
}

}  // namespace
