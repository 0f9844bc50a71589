// BlackTungTung's steps: the flour poured only while held up to 5.3 s, the candles on their spots,
// lit one a frame and swept away (the tools leaving undraggable), the circle bonus and the final
// dance's length.
#include <gtest/gtest.h>

#include "src/levels/BlackTungTung/AddCandleStep.h"
#include "src/levels/BlackTungTung/BurnCandleStep.h"
#include "src/levels/BlackTungTung/Candle.h"
#include "src/levels/BlackTungTung/CleanCandlesStep.h"
#include "src/levels/BlackTungTung/CleanCircleStep.h"
#include "src/levels/BlackTungTung/FinalStep.h"
#include "src/levels/BlackTungTung/Lighter.h"
#include "src/levels/BlackTungTung/PourFlourStep.h"
#include "src/steps/Common/HoldObject.h"
#include "src/steps/Template/AskForAdsStep.h"
#include "tests/steps/Template/TemplateStepsWorld.h"

namespace {

using namespace Pelmora::BlackTungTung;
using engine::Vector2;
using engine::Vector3;

// Base for these tests. A test builds its objects and steps through kit(), starts the level with
// Play(), then finds the running objects by path with Live() and drives them with taps, drags and
// counted frames, where 60 frames are one second. The helpers added here make the candles that the
// placing, lighting and sweeping tests share, and find them again while the level runs.
class BlackTungTungSteps : public template_test::TemplateStepsWorld {
protected:
    // Candles at `homes` (inactive, as tools start), each with its flame.
    std::vector<Candle*> Candles(const std::vector<Vector3>& homes) {
        std::vector<Candle*> out;
        for (size_t i = 0; i < homes.size(); ++i) {
            const std::string path = "Candles/Candle" + std::to_string(i);
            auto* candle = kit().Tool<Candle>(path, homes[i]);
            candle->_flame = kit().Object(path + "/Flame", homes[i], false);
            out.push_back(candle);
        }
        return out;
    }
    // Builds the same path as Candles() does, so `i` is the index into `homes`. The two have to
    // change together.
    Candle* LiveCandle(size_t i) const { return Live<Candle>("Candles/Candle" + std::to_string(i)); }
    // Keeps the order of the pointers. The lighting and sweeping tests depend on it when they
    // expect candle 0 to be done one frame before candle 1.
    static std::vector<engine::Ref<Candle>> Refs(const std::vector<Candle*>& candles) {
        return {candles.begin(), candles.end()};
    }
};

// Follows one clip through 0.3 s after the tap, 2.7 s held, a pause, and 2.5 s held, which takes
// PouredTime() to 5.5 s. Past the 5.3 s mark the flour runs on without a finger, and the step
// completes when the clip ends.
TEST_F(BlackTungTungSteps, TheFlourRunsOnlyWhileHeldAndFinishesByItselfOnceItHasPoured5Point3Seconds) {
    auto flourData = std::make_shared<spine::SkeletonData>("flour");
    // At 6.5 s the clip outlasts the 5.3 s mark by 1.2 s. A release at 5.5 s thus leaves a whole
    // second in which the step can be seen still incomplete.
    flourData->AddAnimation(PourFlourStep::kFlourAnimation, 6.5f);
    data->AddAnimation(PourFlourStep::kIdleAnimation, 2.0f);
    auto* flour = kit().Object("Flour", {0, 4, 0}, false)->AddComponent<spine::SkeletonAnimation>();
    flour->skeletonDataAsset = flourData;
    auto* hold = kit().Object("Hold")->AddComponent<Pelmora::HoldObject>();
    hold->set_enabled(false);
    auto* step = kit().Step<PourFlourStep>("Pour");
    step->_itemIndex = 0;
    step->_holdObject = hold;
    step->_flourAnimator = flour;
    step->_tutorial = kit().Hint("Hints/Pour", {});
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    auto* live = Live<PourFlourStep>("Steps/Pour");
    // Read before the tap, because the check below is for a rise of 2.5 from this height.
    const float monsterY = monster()->transform().position().y;
    TapItem(0);
    Frames(18);  // 0.3 s: armed, paused
    EXPECT_NEAR(monster()->transform().position().y, monsterY + 2.5f, 1e-3f);
    EXPECT_TRUE(Live("Hints/Pour")->activeSelf());
    EXPECT_NEAR(live->PouredTime(), 0.3f, 1e-3f);
    Frames(30);
    EXPECT_NEAR(live->PouredTime(), 0.3f, 1e-3f);  // nothing pours without a finger down

    HoldFrames(162);  // 2.7 s held: at 3 s
    EXPECT_FALSE(Live("Hints/Pour")->activeSelf());
    // This is the latest sound started, so the check also expects that nothing else began to play
    // after the pen during the hold.
    const auto& pen = audio.plays.back();
    EXPECT_EQ(pen.sound, ESound::SFX_DrawPen);
    EXPECT_TRUE(pen.loop);
    EXPECT_TRUE(pen.setStop);
    EXPECT_FLOAT_EQ(pen.stopTime, PourFlourStep::kCompletePourTime);
    // One hold has ended so far, hence one stop.
    EXPECT_EQ(Stops(ESound::SFX_DrawPen), 1);
    Frames(60);
    EXPECT_NEAR(live->PouredTime(), 3.0f, 1e-3f);  // paused at 3 s

    // 3.0 s plus 150 frames at 60 a second makes 5.5 s. The tolerance of 0.02 s is slightly more
    // than one frame.
    HoldFrames(150);  // 2.5 s more: 5.5 s poured, then released
    EXPECT_NEAR(live->PouredTime(), 5.5f, 0.02f);
    EXPECT_FALSE(hold->enabled());  // past 5.3 s the release lets the flour finish
    EXPECT_EQ(live->completeCount(), 0);
    gestures.Press(kHoldPoint);  // a press now is not heard
    // 6.5 - 5.5 leaves 1.0 s of the clip, about the time that passes here with the finger down.
    Frames(59);
    gestures.Release();
    EXPECT_EQ(live->completeCount(), 1);  // "flour" ended at 6.5 s
    EXPECT_EQ(TrackName(0), PourFlourStep::kIdleAnimation);
}

// The first candle takes spot 0; the second is refused there and then takes spot 1. The refusal
// has to leave the completion count at 0, and the last placement has to raise it to exactly 1.
TEST_F(BlackTungTungSteps, ACandleDroppedOnATakenSpotGoesHomeAndTheStepCompletesOnceEverySpotIsTaken) {
    auto candles = Candles({{-1, -6, 0}, {1, -6, 0}});
    for (Candle* c : candles) c->_isPlayAppearAnimation = false;
    auto* tray = kit().Tray("Tray", {0, -6.3f, 0});
    tray->SetActive(false);
    auto* first = kit().Target("Spots/0", {-2, 0, 0}, {1, 1});
    auto* second = kit().Target("Spots/1", {2, 0, 0}, {1, 1});
    // The spots start hidden, so finding one active after the tap shows that the step turned it
    // on.
    first->gameObject().SetActive(false);
    second->gameObject().SetActive(false);
    auto* step = kit().Step<AddCandleStep>("Add");
    step->_itemIndex = 0;
    step->_tray = &tray->transform();
    step->_candles = {candles[0], candles[1]};
    step->_candleSpots = {first, second};
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    auto* live = Live<AddCandleStep>("Steps/Add");
    TapItem(0);
    Frames(31);  // tray and candles in; the spots show
    EXPECT_TRUE(Live("Spots/0")->activeSelf());

    Drop(*LiveCandle(0), *Live<engine::BoxCollider2D>("Spots/0"));
    EXPECT_FALSE(Live("Spots/0")->activeSelf());
    EXPECT_FALSE(LiveCandle(0)->dragHandler()->enabled());
    // It glides at 5 units a second, from the depth the drag gave it (the camera's) to the spot's.
    ASSERT_TRUE(world.StepUntil([&] { return !engine::Tween::IsTweening(LiveCandle(0)->gameObject()); }, 5));
    // Compares the depth as well as x and y, since the glide has to end at the spot's own z. The
    // check of the way home below uses xy() and leaves the depth out.
    EXPECT_NEAR((LiveCandle(0)->transform().position() - Vector3{-2, 0, 0}).Magnitude(), 0, 1e-3f);

    // The taken spot again: the second candle goes home and the step goes on.
    Drop(*LiveCandle(1), Vector2{-2, 0});
    Frames(60);
    EXPECT_NEAR((LiveCandle(1)->transform().position().xy() - Vector2{1, -6}).Magnitude(), 0, 1e-3f);
    EXPECT_EQ(live->completeCount(), 0);

    Drop(*LiveCandle(1), *Live<engine::BoxCollider2D>("Spots/1"));
    ASSERT_TRUE(world.StepUntil([&] { return live->completeCount() > 0; }, 5));
    EXPECT_FALSE(Live("Tray")->activeSelf());
    // The tray stood at x 0, so it has moved 10 to the left by the time it is hidden.
    EXPECT_NEAR(Live("Tray")->transform().position().x, -10, 1e-3f);
    // One more second, to show that the completion is not raised again.
    Frames(60);
    EXPECT_EQ(live->completeCount(), 1);
}

// With both wicks at one point, a single position of the flame reaches both candles. Any delay
// between them then comes from the step's limit of one a frame, not from the movement.
TEST_F(BlackTungTungSteps, TheLighterLightsOneCandleAFrameAndLeavesUndraggableAtTheDropAfterTheLast) {
    auto candles = Candles({{0, 0, 0}, {0, 0, 0}});  // two wicks under the same point
    auto* lighter = kit().Tool<Lighter>("Tools/Lighter", {3, -6, 0});
    lighter->_lit = &kit().Object("Tools/Lighter/Lid", {3, -5.5f, 0})->transform();
    lighter->_flame = kit().Object("Tools/Lighter/Flame", {3, -5.5f, 0}, false);
    auto* step = kit().Step<BurnCandleStep>("Burn");
    step->_itemIndex = 0;
    step->_lighter = lighter;
    step->_candles = Refs(candles);
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    for (size_t i = 0; i < 2; ++i) LiveCandle(i)->gameObject().SetActive(true);  // on their spots already
    auto* live = Live<BurnCandleStep>("Steps/Burn");
    auto* tool = Live<Lighter>("Tools/Lighter");
    TapItem(0);
    WaitForTool(*tool);

    // Picked up, the lid opens and the flame shows.
    gestures.Press(tool->transform().position().xy());
    EXPECT_EQ(Plays(ESound::SFX_Scissors), 1);
    EXPECT_TRUE(Live("Tools/Lighter/Flame")->activeSelf());
    // The offset from the tool's origin to its hit point. Subtracting it from the wick gives the
    // place for the tool itself: with a tip 0.5 above the origin, the tool has to stop 0.5 below
    // the wick.
    const Vector3 tip = tool->HitPointPos() - tool->transform().position();
    const Vector3 wick = LiveCandle(0)->HitPointPos();
    gestures.MoveTo(Vector2{wick.x - tip.x, wick.y - tip.y}, 10);  // the tip arrives on both wicks
    EXPECT_FALSE(LiveCandle(1)->IsLit());
    Frames(1);  // the step sees the lighter where the drag put it in the frame before
    EXPECT_TRUE(LiveCandle(0)->IsLit());
    EXPECT_FALSE(LiveCandle(1)->IsLit());
    Frames(1);
    EXPECT_TRUE(LiveCandle(1)->IsLit());
    EXPECT_EQ(Plays(ESound::SFX_Fire_1), 2);
    // A lit candle loses its hit box, which is the state the sweeping test sets up by hand.
    EXPECT_FALSE(LiveCandle(0)->HitBox()->enabled());

    gestures.Release();
    EXPECT_FALSE(Live("Tools/Lighter/Flame")->activeSelf());
    EXPECT_FALSE(tool->dragHandler()->enabled());  // sliding out: not draggable
    EXPECT_EQ(live->completeCount(), 0);
    // Completion waits for the lighter to leave: it is still 0 at the release and 1 after 31
    // frames, just over half a second.
    Frames(31);
    EXPECT_EQ(live->completeCount(), 1);
}

// Uses the same layout as the lighter's test, two wicks at one point, so that the sweeping order
// shows up frame by frame.
TEST_F(BlackTungTungSteps, TheBroomSweepsOneCandleAFrameAndLeavesUndraggableOnceNoneIsLeft) {
    auto candles = Candles({{0, 0, 0}, {0, 0, 0}});
    auto* broom = kit().Tool("Tools/Broom", {3, -6, 0});
    auto* step = kit().Step<CleanCandlesStep>("Sweep");
    step->_itemIndex = 0;
    step->_broom = broom;
    step->_candles = Refs(candles);
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    for (size_t i = 0; i < 2; ++i) {
        LiveCandle(i)->gameObject().SetActive(true);
        LiveCandle(i)->HitBox()->set_enabled(false);  // as the lighter left them
    }
    auto* live = Live<CleanCandlesStep>("Steps/Sweep");
    auto* tool = Live<Pelmora::DraggableItem>("Tools/Broom");
    TapItem(0);
    // The tap alone brings the hit box back, before the broom is picked up.
    EXPECT_TRUE(LiveCandle(0)->HitBox()->enabled());
    WaitForTool(*tool);
    gestures.Press(tool->transform().position().xy());
    const Vector3 tip = tool->HitPointPos() - tool->transform().position();
    const Vector3 wick = LiveCandle(0)->HitPointPos();
    gestures.MoveTo(Vector2{wick.x - tip.x, wick.y - tip.y}, 10);
    Frames(1);
    EXPECT_TRUE(LiveCandle(0)->IsCleaned());
    EXPECT_FALSE(LiveCandle(1)->IsCleaned());
    Frames(1);
    EXPECT_TRUE(LiveCandle(1)->IsCleaned());
    // Candle 0 was cleaned one frame before candle 1, so 20 frames have passed for it by the end
    // of this wait. Its 0.3 s of shrinking takes 18.
    Frames(19);
    EXPECT_FALSE(LiveCandle(0)->gameObject().activeSelf());  // shrunk away in 0.3 s
    gestures.Release();
    EXPECT_FALSE(tool->dragHandler()->enabled());
    Frames(31);
    EXPECT_EQ(live->completeCount(), 1);
}

// Plays the declined answer: the cleaning step completes without a tap on its item, and the cloth
// is not shown.
TEST_F(BlackTungTungSteps, TheCircleIsCleanedOnlyWhenItsOfferWasWatched) {
    auto* cloth = kit().Tool("Tools/Cloth", {3, -6, 0});
    auto* offer = kit().Step<Pelmora::AskForAdsStep>("Offer");
    offer->_adsPanel = kit().AdPanel();
    auto* clean = kit().Step<Pelmora::CleanCircleStep>("Clean");
    clean->_itemIndex = 0;
    // The cleaning step gets the answer from the offer step itself, which is added before it.
    clean->_adsStep = offer;
    clean->_draggableItem = cloth;
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    ASSERT_TRUE(world.StepUntil([&] { return Live("Canvas/AdPanel/Decline")->activeInHierarchy(); }, 5));
    Frames(60);
    TapUI("Canvas/AdPanel/Decline");
    EXPECT_EQ(Live<Pelmora::CleanCircleStep>("Steps/Clean")->completeCount(), 1);
    EXPECT_FALSE(Live("Tools/Cloth")->activeSelf());
}

TEST_F(BlackTungTungSteps, TheFinalDanceLastsExactlyItsTimeAndStopsItsSound) {
    data->AddAnimation("dance", 1.0f);
    auto* final = kit().Step<FinalStep>("Final");
    // 1.5 s is 90 frames: not complete after 89, complete after one more. The "dance" clip is 1.0
    // s long and loops, so the length has to come from this field and not from the end of the
    // clip.
    final->_timeFinish = 1.5f;
    final->_animationName = "dance";
    final->_soundName = "sfx_tungtungtungsahurfinal";  // any case
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    auto* live = Live<FinalStep>("Steps/Final");
    EXPECT_EQ(TrackName(0), "dance");
    EXPECT_TRUE(Track(0)->Loop());
    EXPECT_EQ(Plays(ESound::SFX_TungTungTungSahurFinal), 1);
    Frames(89);
    EXPECT_EQ(live->completeCount(), 0);
    Frames(1);
    EXPECT_EQ(live->completeCount(), 1);
    EXPECT_EQ(Stops(ESound::SFX_TungTungTungSahurFinal), 1);
}

}  // namespace
