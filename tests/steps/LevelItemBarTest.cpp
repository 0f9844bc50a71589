// The item bar: its slides, the hand, the intro, taps through the simulated pointer and the
// advertisement rule of a tap.
#include <algorithm>

#include "platform/sdk/sdk.h"
#include "src/framework/Extensions/ImageExtension.h"
#include "src/shell/Events/BackHomeEvent.h"
#include "tests/steps/RoadTestWorld.h"

namespace road_test {

using engine::Vector2;
using Pelmora::SelectItemButton;

// Runs the item bar alone, without steps, and checks what it shows and when it accepts a tap. Show
// slides the bar down to its home and sets each button's state, and input opens at the end of the
// slide. A tap on the current button reaches the click listeners first and then makes the bar
// slide out. The fixture counts clicks, shows and hides, and notes whether input was still on
// during a click. Tests run the slides in steps of 30 frames, which is 0.5 s, often stopping one
// frame short to pin the exact end.
class LevelItemBarTest : public RoadTestWorld {
protected:
    void SetUp() override {
        RoadTestWorld::SetUp();
        level = BuildLevel("Level", 3, false);
        bar = level.bar;
        rect = bar->GetComponent<engine::RectTransform>();
        bar->OnItemButtonClick += [this] {
            ++clicks;
            // Read during the callback, because the bar turns its input off right after it and a
            // later look could not tell the order.
            inputOnAtClick = bar->IsInputOn();
        };
        bar->OnShow += [this] { ++shows; };
        bar->OnHide += [this] { ++hides; };
    }
    Vector2 pos() const { return rect->anchoredPosition(); }
    engine::GameObject& hand() const { return bar->_tutorialHand->gameObject(); }
    static float Alpha(const SelectItemButton* b) { return b->_itemIcon->color().a; }
    // The sound each button plays as it pops serves as the time stamp of the pop.
    std::vector<float> IntroPopTimes() const {
        std::vector<float> out;
        for (auto& p : audio.plays)
            if (p.sound == ESound::SFX_Intro_Item) out.push_back(p.time);
        return out;
    }

    LevelParts level;
    Pelmora::LevelItemBar* bar = nullptr;
    engine::RectTransform* rect = nullptr;
    int clicks = 0, shows = 0, hides = 0;
    bool inputOnAtClick = false;
};

TEST_F(LevelItemBarTest, ShowSlidesDownFromThreeHundredAboveHomeAndTakesTapsOnlyOnceItHasArrived) {
    bar->Show(1);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    // Home is (0, -20), so 300 above it is y = 280.
    EXPECT_EQ(pos(), Vector2(0, 280));
    EXPECT_FALSE(bar->IsInputOn());
    EXPECT_EQ(shows, 1);

    // Buttons before the current one are completed, the current one alone can be tapped.
    EXPECT_EQ(level.buttons[0]->state(), SelectItemButton::State::Completed);
    EXPECT_TRUE(level.buttons[0]->_completedOverlay->activeSelf());
    EXPECT_FALSE(level.buttons[0]->_button->interactable);
    EXPECT_FLOAT_EQ(Alpha(level.buttons[0]), 0.5f);
    EXPECT_EQ(level.buttons[1]->state(), SelectItemButton::State::Current);
    EXPECT_TRUE(level.buttons[1]->_button->interactable);
    EXPECT_FLOAT_EQ(Alpha(level.buttons[1]), 1.0f);
    EXPECT_EQ(level.buttons[2]->state(), SelectItemButton::State::Wait);
    EXPECT_FALSE(level.buttons[2]->_button->interactable);
    EXPECT_FALSE(level.buttons[2]->_completedOverlay->activeSelf());

    Frames(29);
    EXPECT_FALSE(bar->IsInputOn());
    EXPECT_NE(pos(), Vector2(0, -20));
    Frames(1);  // 0.5 s
    EXPECT_EQ(pos(), Vector2(0, -20));
    EXPECT_TRUE(bar->IsInputOn());
}

// Button 0 gets no hand from Show, even after the full slide. For other buttons the hand waits
// until the slide has ended.
TEST_F(LevelItemBarTest, TheHandPointsAtTheCurrentButtonAfterTheSlideButNeverAtButtonZero) {
    bar->Show(0);
    Frames(30);
    EXPECT_FALSE(hand().activeSelf());

    bar->Show(2);
    EXPECT_FALSE(hand().activeSelf());
    Frames(30);
    ASSERT_TRUE(hand().activeSelf());
    EXPECT_EQ(hand().transform().parent(), &level.buttons[2]->transform());
    EXPECT_EQ(bar->_tutorialHand->anchoredPosition(), Vector2(30, -30));  // each loop starts off centre
    Frames(30);
    Vector2 half = bar->_tutorialHand->anchoredPosition();
    // Half the way from (30, -30) to the centre after 30 frames, so one full move of the hand
    // takes 1 s.
    EXPECT_NEAR(half.x, 15, 0.5f);  // InOutSine: half way at half time
    EXPECT_NEAR(half.y, -15, 0.5f);

    bar->Hide(false);
    EXPECT_FALSE(hand().activeSelf());
}

TEST_F(LevelItemBarTest, HideSlidesUpAndSwitchesTheBarOffAtTheEndOrAtOnce) {
    bar->Show(1);
    Frames(30);
    bar->Hide(false);
    EXPECT_FALSE(bar->IsInputOn());
    EXPECT_EQ(hides, 1);
    Frames(29);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    Frames(1);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    // The bar is left where the slide ended, 300 above home, and the next Show has to bring it
    // back from there.
    EXPECT_EQ(pos(), Vector2(0, 280));

    bar->Show(1);
    Frames(30);
    bar->Hide(true);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    EXPECT_EQ(hides, 1);  // switched off at once: no slide, no OnHide
}

TEST_F(LevelItemBarTest, AShowWhileTheBarStillSlidesOutKeepsTheBarOnForTheNextStep) {
    bar->Show(0);
    Frames(30);
    // This slide would end 30 frames from here and switch the bar off, in the middle of the next
    // Show. The 60 frames below run past the ends of both slides, so a leftover ending would be
    // noticed.
    bar->Hide(false);
    Frames(10);  // a step completed 10 frames after the tap, the next step shows the bar
    bar->Show(1);
    Frames(60);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_EQ(pos(), Vector2(0, -20));
    EXPECT_TRUE(bar->IsInputOn());
}

TEST_F(LevelItemBarTest, AHomeAtZeroIsTakenOnceAndKeptWhenTheNextShowInterruptsASlide) {
    // A home of (0, 0) looks like a position that was never set, so the bar must not use zero to
    // tell whether it has taken its home.
    rect->set_anchoredPosition({0, 0});
    bar->Show(0);
    Frames(10);  // half way down
    bar->Show(1);
    // Were the home read again from the bar in mid-slide, the new start would lie above 300 and
    // the bar would come to rest too high.
    EXPECT_EQ(pos(), Vector2(0, 300));
    Frames(30);
    EXPECT_EQ(pos(), Vector2(0, 0));
    EXPECT_EQ(bar->DefaultAnchorPos(), Vector2(0, 0));
}

TEST_F(LevelItemBarTest, TheIntroPopsButtonIAtHalfASecondTimesIPlusOneAndOpensTheStartLevelScreenAtThreeSeconds) {
    const double t0 = world.time();
    const int64_t f0 = frame();
    bar->PlayIntroAnimation();
    Frames(30);
    EXPECT_FALSE(bar->IsInputOn());  // the slide is over, but the intro keeps the input off

    // A tap before the 3 s mark reaches nothing.
    gestures.Wait(2.0f);
    TapButton(*level.buttons[0]);
    EXPECT_EQ(clicks, 0);

    // The tap itself may take frames, so this waits for the call, and the recorded frame gives the
    // exact time.
    ASSERT_TRUE(gestures.WaitUntil([&] { return ui.Count("ShowScreen(StartLevelScreen)") == 1; }, 2.0f));
    EXPECT_EQ(ui.FrameOf("ShowScreen(StartLevelScreen)"), f0 + 180);
    EXPECT_TRUE(bar->IsInputOn());
    // After the intro the hand does point at button 0, unlike after a plain Show.
    EXPECT_TRUE(hand().activeSelf());
    EXPECT_EQ(hand().transform().parent(), &level.buttons[0]->transform());

    std::vector<float> pops = IntroPopTimes();
    ASSERT_EQ(pops.size(), 3u);
    // Pops are due at 0.5, 1.0 and 1.5 s. The tolerance is one and a half frames, 0.025 s.
    for (size_t i = 0; i < pops.size(); ++i)
        EXPECT_NEAR(pops[i] - t0, 0.5 + 0.5 * static_cast<double>(i), 1.5 / 60) << "button " << i;
    EXPECT_EQ(device.Vibrations(), (std::vector<int64_t>{100, 100, 100}));

    Frames(1);
    TapButton(*level.buttons[0]);
    EXPECT_EQ(clicks, 1);
}

TEST_F(LevelItemBarTest, BackHomeStopsTheIntroPopsThatHaveNotStarted) {
    bar->PlayIntroAnimation();
    // 36 frames are 0.6 s, between the first pop at 0.5 s and the second at 1.0 s. The 120 frames
    // after the event reach 2.6 s, past the last pop at 1.5 s.
    Frames(36);  // the first pop has started
    bus->Raise(Pelmora::BackHomeEvent{});
    Frames(120);
    EXPECT_EQ(IntroPopTimes().size(), 1u);
}

TEST_F(LevelItemBarTest, ATapOnTheCurrentButtonReachesTheStepBeforeTheBarSlidesOut) {
    bar->Show(1);
    Frames(30);
    TapButton(*level.buttons[0]);  // completed
    TapButton(*level.buttons[2]);  // waiting
    EXPECT_EQ(clicks, 0);
    // A refused tap is silent too: no click sound is played.
    EXPECT_TRUE(audio.plays.empty());

    TapButton(*level.buttons[1]);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(inputOnAtClick);  // the step's handler ran before the bar began to hide
    ASSERT_EQ(audio.PlayedNames(), std::vector<std::string>{"SFX_Click"});
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(bar->IsInputOn());
    Frames(30);
    EXPECT_FALSE(bar->gameObject().activeSelf());
}

// _stepIndex of the tapped button -> whether an interstitial is asked for at "select_step", and
// whether advertisements are marked as started ("done_ad") first.
struct AdRuleCase {
    int stepIndex;
    bool asksInterstitial;
    bool marksDoneAd;
};

class ItemBarAdRuleTest : public LevelItemBarTest, public ::testing::WithParamInterface<AdRuleCase> {};

TEST_P(ItemBarAdRuleTest, ATapAsksForAnInterstitialFromStepTwoAndMarksAdsStartedAfterStepTwo) {
    const AdRuleCase c = GetParam();
    // Only the button's own _stepIndex changes while the bar shows button 1 in each case, so the
    // rule must depend on that field and not on the button's place in the bar.
    level.buttons[1]->_stepIndex = c.stepIndex;
    bar->Show(1);
    Frames(30);
    auto& attribution = sdk::AttributionSdk::Of(world);

    TapButton(*level.buttons[1]);
    const auto names = attribution.EventNames();
    // The request is counted by the event it leaves with the attribution service.
    const size_t asked = static_cast<size_t>(std::count(names.begin(), names.end(), "af_inters_logicgame"));
    EXPECT_EQ(asked, c.asksInterstitial ? 1u : 0u);
    EXPECT_EQ(engine::PlayerPrefs::HasKey("done_ad"), c.marksDoneAd);
    EXPECT_EQ(clicks, 1);  // the interstitial's continuation runs once, shown or not
}

// Two thresholds are covered from both sides: asking begins at 2, marking at 3. The last argument
// builds each case's name, which must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(StepIndex, ItemBarAdRuleTest,
                         ::testing::Values(AdRuleCase{0, false, false}, AdRuleCase{1, false, false},
                                           AdRuleCase{2, true, false}, AdRuleCase{3, true, true}),
                         [](const auto& info) { return "StepIndex" + std::to_string(info.param.stepIndex); });

}  // namespace road_test
