// The YellowTungTung level's steps: the crane's pull, the drawing that runs only while the button
// is held and finishes by itself past 3.1 s (and leaves every other animation alone), one soap
// bubble a frame, the dirty head behind the offer, and the closing step's 8 s.
#include "content/kit/ScratchLayer.h"
#include "src/levels/Sun/Foam.h"
#include "src/levels/YellowTungTung/AddSoapStep.h"
#include "src/levels/YellowTungTung/CleanHeadStep.h"
#include "src/levels/YellowTungTung/DrawHeadStep.h"
#include "src/levels/YellowTungTung/FinalStep.h"
#include "src/levels/YellowTungTung/RemoveOldBatStep.h"
#include "src/levels/YellowTungTung/SoapBottle.h"
#include "tests/levels/LevelStepsWorld.h"

namespace level_test {
namespace {

using road_test::kDt;
using engine::Vector2;
using engine::Vector3;
using Pelmora::DrawHeadStep;
using namespace Pelmora::YellowTungTung;

class YellowTungTungStepsTest : public LevelStepsWorld {};

TEST_F(YellowTungTungStepsTest, TheCraneComesDownThenPullsTheBatWithAVibrationOnePointTwoSecondsIn) {
    // The crane's two moves last 2 s and the idles 1 s, so 121 frames cover the way down, and the
    // vibration at 1.2 s falls inside the way up.
    AddAnimations({RemoveOldBatStep::kCraneDownAnimation, RemoveOldBatStep::kCraneUpAnimation}, 2.0f);
    AddAnimations({RemoveOldBatStep::kWaitAnimation, RemoveOldBatStep::kDoneAnimation}, 1.0f);
    auto* step = kit().Step<RemoveOldBatStep>("Bat");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_startButton = Button("Props/Start", {2, -4, 0});
    step->_tutorial = kit().Hint("Hints/Start", {2, -4, 0});
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    IntroThenTap(0);
    EXPECT_EQ(Track0(), RemoveOldBatStep::kCraneDownAnimation);
    EXPECT_EQ(Plays(ESound::SFX_Claw_Move), 1);
    EXPECT_FALSE(Live("Props/Start")->activeSelf());
    Frames(121);
    EXPECT_EQ(Track0(), RemoveOldBatStep::kWaitAnimation);
    EXPECT_TRUE(Looping());
    EXPECT_TRUE(Live("Props/Start")->activeSelf());
    EXPECT_TRUE(Live("Hints/Start")->activeSelf());

    const size_t before = device.Vibrations().size();
    // The first tap hides the button, so the second starts nothing: the claw sound count goes from
    // 1 to 2, not 3.
    gestures.Tap(Vector2{2, -4}).Tap(Vector2{2, -4});  // the second tap finds no button
    EXPECT_EQ(Plays(ESound::SFX_Claw_Move), 2);
    EXPECT_FALSE(Live("Props/Start")->activeSelf());
    EXPECT_FALSE(Live("Hints/Start")->activeSelf());
    EXPECT_EQ(Track0(), RemoveOldBatStep::kCraneUpAnimation);
    // By this count each tap takes one frame, so the first press lies two frames back; the delay
    // is measured from there, not from the second tap.
    const double tapped = world.time() - 2 * kDt;  // the first tap's press
    EXPECT_TRUE(gestures.WaitUntil([&] { return device.Vibrations().size() > before; }, 2));
    EXPECT_NEAR(world.time() - tapped, RemoveOldBatStep::kPullDelay, 2.5 * kDt);
    EXPECT_EQ(device.Vibrations().back(), 100);
    EXPECT_EQ(stepEvents, 0);
    // The vibration comes about 72 frames into the 120 of the pull, so 50 more run past its end,
    // and the step completes in that stretch.
    Frames(50);
    EXPECT_EQ(stepEvents, 1);
    EXPECT_EQ(Track0(), RemoveOldBatStep::kDoneAnimation);
    EXPECT_TRUE(Looping());
}

// SetUp ends 31 frames after the bar tap, with the pen ready to drag. A test then calls PlacePen()
// before it presses the button, because the button isn't offered until the pen is on the head and
// its drawing has paused.
class DrawHeadTest : public YellowTungTungStepsTest {
protected:
    void SetUp() override {
        YellowTungTungStepsTest::SetUp();
        AddAnimations({DrawHeadStep::kPenIdleAnimation, DrawHeadStep::kDoneAnimation}, 1.0f);
        // The lengths matter: 4 s for the drawing leaves 0.9 s to run after the automatic finish
        // at 3.1 s, and 5 s for scrub lets a test set it to 3.5 s without passing its end.
        AddAnimations({"scrub"}, 5.0f);
        AddAnimations({DrawHeadStep::kPenAnimation}, 4.0f);
        auto* step = kit().Step<DrawHeadStep>("Draw");
        step->_isPlayIntro = true;
        step->_itemIndex = 0;
        step->_pen = kit().Tool("Tools/Pen", {3, -6, 0});
        step->_headHitbox = kit().Target("Monster/Head", {0, 4, 0}, {1.5f, 1});
        step->_holdToDrawButton = Button("Props/Draw", {-2, -4, 0});
        step->_tutorial1 = kit().Hint("Hints/Pen", {3, -6, 0});
        step->_tutorial2 = kit().Hint("Hints/Draw", {-2, -4, 0});
        kit().Step<road_test::ProbeStep>("Next");
        Play();
        IntroThenTap(0);
        Frames(31);
    }
    // The pen on the head; its drawing paused 0.2 s later, with the button offered.
    void PlacePen() {
        // The pen, the head's hitbox and the hint change at the drop, while the button is waited
        // for, since it comes with the pause.
        DropToolAt("Tools/Pen", {0, 4});
        EXPECT_FALSE(Live("Tools/Pen")->activeSelf());
        EXPECT_FALSE(Live("Monster/Head")->activeSelf());
        EXPECT_TRUE(Live("Hints/Draw")->activeSelf());
        ASSERT_TRUE(gestures.WaitUntil([&] { return Live("Props/Draw")->activeSelf(); }, 1));
    }
    float PenTime() const { return Track(0)->AnimationTime(); }
    const Vector2 kButton{-2, -4};
};

TEST_F(DrawHeadTest, TheDrawingRunsOnlyWhileTheButtonIsHeldAndFreezesOnTheFrameItIsReleased) {
    EXPECT_TRUE(Live("Hints/Pen")->activeSelf());
    // The head is at (0, 4), so this drop misses it. The 60 frames further down give the pen time
    // to get home before it is taken again.
    DropToolAt("Tools/Pen", {0, 0});  // off the head: home again, nothing drawn
    EXPECT_FALSE(Live("Hints/Pen")->activeSelf());
    EXPECT_TRUE(Live("Tools/Pen")->activeSelf());
    EXPECT_EQ(Track0(), "idle");
    Frames(60);
    PlacePen();
    EXPECT_EQ(Track0(), DrawHeadStep::kPenAnimation);
    ASSERT_NE(Track(DrawHeadStep::kPenTrack), nullptr);
    EXPECT_EQ(Track(DrawHeadStep::kPenTrack)->Animation().Name(), DrawHeadStep::kPenIdleAnimation);
    EXPECT_TRUE(Track(DrawHeadStep::kPenTrack)->Loop());
    EXPECT_EQ(Track(0)->TimeScale(), 0.0f);
    const float paused = PenTime();
    EXPECT_NEAR(paused, DrawHeadStep::kPauseDelay, 2 * kDt);
    Frames(30);
    // A time scale of 0 must hold the time exactly, so this is an equality without tolerance.
    EXPECT_EQ(PenTime(), paused);

    gestures.Press(kButton);
    EXPECT_FALSE(Live("Hints/Draw")->activeSelf());
    EXPECT_TRUE(PlayedLooped(ESound::SFX_DrawPen));
    Frames(30);
    gestures.Release();
    const float released = PenTime();
    // The press runs a frame of its own, so 30 more make 31. In the same way the second press
    // below and one frame add 2, which shows that the drawing goes on from where it stopped, not
    // from its start.
    EXPECT_NEAR(released, paused + 31 * kDt, 1e-3f);
    EXPECT_EQ(Stops(ESound::SFX_DrawPen), 1);
    Frames(60);
    EXPECT_EQ(PenTime(), released);  // frozen where it was let go
    gestures.Press(kButton);
    Frames(1);
    EXPECT_NEAR(PenTime(), released + 2 * kDt, 1e-3f);  // and on from there
    gestures.Release();
    EXPECT_EQ(stepEvents, 0);
}

TEST_F(DrawHeadTest, HeldPastThreePointOneSecondsTheButtonGoesAndTheDrawingEndsByItself) {
    PlacePen();
    gestures.Press(kButton);
    // The drawing already stands at about 0.2 s, so roughly 2.9 s of holding reach 3.1 s, within
    // the 4 s allowed.
    ASSERT_TRUE(gestures.WaitUntil([&] { return !Live("Props/Draw")->activeSelf(); }, 4));
    EXPECT_NEAR(PenTime(), DrawHeadStep::kAutoFinishTime, 1.5f * kDt);
    const int stopsAtFinish = Stops(ESound::SFX_DrawPen);
    EXPECT_GE(stopsAtFinish, 1);
    gestures.Release();  // lifting the finger now changes nothing
    Frames(1);
    // Before 3.1 s this release would have set the scale to 0. Now the remaining 0.9 s play on,
    // which the 1 s wait below covers.
    EXPECT_EQ(Track(0)->TimeScale(), 1.0f);
    EXPECT_TRUE(gestures.WaitUntil([&] { return stepEvents == 1; }, 1));
    EXPECT_EQ(Track0(), DrawHeadStep::kDoneAnimation);
    EXPECT_TRUE(Looping());
    EXPECT_EQ(Track(DrawHeadStep::kPenTrack), nullptr);  // every track cleared first

    // A later step's animation on track 0, paused past 3.1 s, keeps its time scale and its sound.
    spine::TrackEntryPtr later = monster()->AnimationState().SetAnimation(0, "scrub", true);
    // This copies the state of a paused drawing past the finish time, but with another animation.
    // A step that went by the time on track 0 alone would set the scale back to 1 and stop the
    // sound again.
    later->SetTrackTime(3.5f);
    later->SetTimeScale(0);
    const int stops = Stops(ESound::SFX_DrawPen);
    Frames(10);
    EXPECT_EQ(later->TimeScale(), 0.0f);
    EXPECT_EQ(Stops(ESound::SFX_DrawPen), stops);
}

TEST_F(YellowTungTungStepsTest, TheSoapBottleHeldStillOverTwoUntouchedSpotsFillsThemInTwoSuccessiveFrames) {
    auto* step = kit().Step<AddSoapStep>("Soap");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    auto* bottle = kit().Tool<SoapBottle>("Tools/Soap", {3, -6, 0});
    bottle->_soapHead = &kit().Object("Tools/Soap/Pump", {3, -6, 0})->transform();
    step->_soapBottle = bottle;
    engine::GameObject* container = kit().Object("Monster/Foams", {0, 2, 0}, false);
    step->_foamsContainer = container;
    for (int i = 0; i < 3; ++i) {
        const std::string path = "Monster/Foams/F" + std::to_string(i);
        // The first two overlap at (0, 2); the third is apart.
        const Vector3 at = i < 2 ? Vector3{0, 2, 0} : Vector3{2, 2, 0};
        engine::GameObject* go = kit().Object(path, at);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->isTrigger = true;
        auto* foam = go->AddComponent<Pelmora::SunLevel::Foam>();
        foam->_foamParent = &kit().Object(path + "/Foam", at)->transform();
        // With a single colour to draw from, the random choice can't vary between runs.
        foam->_randomColors = {engine::Color::white()};
        foam->HitBox = box;
        step->_foams.emplace_back(foam);
    }
    step->_tutorials = {kit().Hint("Hints/Soap", {3, -6, 0})};
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    IntroThenTap(0);
    EXPECT_TRUE(Live("Monster/Foams")->activeSelf());
    Frames(31);
    EXPECT_TRUE(Live("Hints/Soap")->activeSelf());
    auto shown = [&] {
        std::vector<bool> out;
        for (int i = 0; i < 3; ++i) out.push_back(Live<Pelmora::SunLevel::Foam>("Monster/Foams/F" + std::to_string(i))->IsShow());
        return out;
    };
    auto* live = Live<SoapBottle>("Tools/Soap");
    engine::Transform& pump = *live->_soapHead;

    Grab(*live);
    EXPECT_FALSE(Live("Hints/Soap")->activeSelf());
    MoveTipTo(*live, {0, 2}, 4);
    // The return type is spelled out because shown() returns a temporary vector<bool>, whose []
    // gives a proxy, not a bool. A deduced type would return that proxy after the vector is gone.
    ASSERT_TRUE(gestures.WaitUntil([&]() -> bool { return shown()[0]; }, 1));
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(pump.localPosition(), SoapBottle::kPumpRest);  // the push starts from rest
    // F0 and F1 share a place, yet the bottle needs a second frame for F1 without moving; F2, 2
    // units away, stays bare.
    Frames(1);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Plays(ESound::SFX_cream), 2);
    // Counted from the second fill, 5 frames bring the pump within 0.05 of its pressed height, and
    // 12 in all, 0.2 s, bring it back to rest.
    Frames(5);
    EXPECT_NEAR(pump.localPosition().y, SoapBottle::kPumpPressedY, 0.05f);  // pressed after 0.1 s
    Frames(7);
    EXPECT_NEAR(pump.localPosition().y, SoapBottle::kPumpRest.y, 1e-4f);  // and back after 0.2 s
    gestures.Release();
    Frames(60);
    EXPECT_EQ(stepEvents, 0);  // one spot is still bare

    Grab(*live);
    MoveTipTo(*live, {2, 2}, 4);
    Frames(2);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
    gestures.Release();
    EXPECT_FALSE(live->dragHandler()->enabled());
    // With the last spot covered, the release locks the bottle and the step completes 30 frames
    // later, half a second; 29 are not enough.
    Frames(29);
    EXPECT_EQ(stepEvents, 0);
    Frames(1);
    EXPECT_EQ(stepEvents, 1);
}

struct HeadCase {
    const char* name;
    bool watched;
};

class CleanHeadTest : public YellowTungTungStepsTest, public ::testing::WithParamInterface<HeadCase> {};

TEST_P(CleanHeadTest, TheDirtyHeadIsScrubbedWhenWatchedAndGoesTwoSecondsAfterADecline) {
    AddAnimations({"scrub"}, 1.0f);
    IntroProbe();
    auto* answer = kit().Step<AnsweredOffer>("Answer");
    answer->answer = GetParam().watched;
    auto* step = kit().Step<CleanHeadStep>("CleanHead");
    step->_isShowItemBarWhenStart = false;
    step->_adsStep = answer;
    step->_draggableItem = kit().Tool("Tools/Brush", {3, -6, 0});
    // One object serves as the layer to scrub and as the dirty head to hide, so the checks on
    // Monster/Dirt cover both.
    engine::GameObject* dirt = content::BuildScratchLayer(world, kit().monster()->transform(), "Dirt", {0, 0, 0}, {1, 1});
    step->_scratchHandlers = {dirt->GetComponent<Pelmora::ScratchHandler>()};
    step->_scratchingAnimation = "scrub";
    step->_dirtyHead = dirt;
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    IntroThenTap(0);
    engine::GameObject* tool = Live("Tools/Brush");
    if (!GetParam().watched) {
        EXPECT_EQ(stepEvents, 3);  // the intro, the answer and the head, at once
        EXPECT_FALSE(tool->activeSelf());
        // Game time stands still here while frames go on, so the timer must run on real time to
        // reach its end: 119 frames keep the dirt, and the 120th, at 2 s, removes it.
        world.set_timeScale(0);  // the dirt goes after 2 s of real time all the same
        Frames(119);
        EXPECT_TRUE(Live("Monster/Dirt")->activeSelf());
        Frames(1);
        EXPECT_FALSE(Live("Monster/Dirt")->activeSelf());
        return;
    }
    EXPECT_EQ(stepEvents, 2);
    EXPECT_TRUE(tool->activeSelf());  // the brush comes without a bar tap
    Frames(31);
    auto* brush = Live<Pelmora::DraggableItem>("Tools/Brush");
    auto* layer = Live<Pelmora::ScratchHandler>("Monster/Dirt");
    Grab(*brush);
    EXPECT_EQ(Track0(), "scrub");
    // Up to six rows, from y 1.5 to 2.5, stopping early once the layer is clean. The limit of 2.55
    // leaves room for rounding in the repeated 0.2 steps, so the row at 2.5 isn't lost.
    for (float y = 1.5f; y <= 2.55f && !layer->IsClean(); y += 0.2f) {
        MoveTipTo(*brush, {-0.8f, y}, 2);
        MoveTipTo(*brush, {0.8f, y}, 8);
    }
    EXPECT_TRUE(layer->IsClean());
    gestures.Release();
    Frames(31);
    EXPECT_EQ(stepEvents, 3);
    EXPECT_FALSE(Live("Monster/Dirt")->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(YellowTungTung, CleanHeadTest,
                         ::testing::Values(HeadCase{"Watched", true}, HeadCase{"Declined", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(YellowTungTungStepsTest, TheFinalStepCompletesEightSecondsAfterItsAnimationBeginsAndLoopsItOn) {
    AddAnimations({"final_1"}, 3.0f);
    AddAnimations({"final_2"}, 10.0f);
    IntroProbe();
    auto* answer = kit().Step<AnsweredOffer>("Answer");
    auto* final = kit().Step<FinalStep>("Final");
    final->_isShowItemBarWhenStart = false;
    final->_adsStep = answer;
    final->_confettiEmitter = kit().Object("Canvas/Confetti")->AddComponent<engine::UIParticle>();
    final->_animationNameWithAds = "final_2";
    final->_animationNameNoAds = "final_1";
    final->_isFinalStep = true;
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    IntroThenTap(0);
    EXPECT_EQ(stepEvents, 2);
    EXPECT_TRUE(Live<engine::UIParticle>("Canvas/Confetti")->isPlaying());
    EXPECT_EQ(Track0(), "final_1");  // declined
    EXPECT_FALSE(Looping());
    Frames(181);
    EXPECT_EQ(Track0(), "final_1");
    EXPECT_TRUE(Looping());  // played once, then looped
    EXPECT_EQ(stepEvents, 2);
    // 181, 298 and 1 frames make 480, which is 8 s from the start of the animation. The count
    // therefore doesn't restart when the 3 s animation begins to loop.
    Frames(480 - 181 - 1);
    EXPECT_EQ(stepEvents, 2);
    Frames(1);
    EXPECT_EQ(stepEvents, 3);
}

}  // namespace
}  // namespace level_test
