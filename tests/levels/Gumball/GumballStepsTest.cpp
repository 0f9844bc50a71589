// Gumball's steps: the candy's mouth opening and closing around a missed drop; the trimmer's buzz
// every frame of contact and its hair while fur is left; the pliers' circle while not pressing and
// their restart after a release; the eyes opening into their loop.
#include <gtest/gtest.h>

#include "content/kit/ScratchLayer.h"
#include "platform/render/particle_system.h"
#include "src/levels/Gumball/OpenEyeAnimStep.h"
#include "src/levels/Gumball/Step_3/CandyStep.h"
#include "src/levels/Gumball/Step_4/TrimmerStep.h"
#include "src/levels/Gumball/Step_5/PliersStep.h"
#include "tests/levels/LevelStepsWorld.h"

namespace {

using namespace Pelmora::Gumball;
using engine::Vector2;
using engine::Vector3;
using Candy = CandyStep::CandyStep;

// Puts four kinds of step into a simulated world where a frame lasts 1/60 s and scripted gestures
// play the part of the player. A test builds its objects under paths and fills the step's fields
// before Play, then finds them again by the same paths through Live, sends pick-ups, drops and
// presses, and moves time on with Frames. Results are read from track 0, the active flags, the
// recorded sounds and vibrations, and the stepEvents counter. Clip lengths registered in SetUp and
// frame counts in the tests depend on each other, so changing one means recalculating the other.
class GumballSteps : public level_test::LevelStepsWorld {
protected:
    void SetUp() override {
        LevelStepsWorld::SetUp();
        data->AddAnimation(Candy::kOpenAnimation, 0.3f);
        data->AddAnimation(Candy::kOpenIdleAnimation, 1.0f);
        data->AddAnimation(Candy::kCloseAnimation, 0.3f);
        data->AddAnimation(Candy::kCloseIdleAnimation, 2.0f);
        data->AddAnimation(OpenEyeAnimStep::kOpenAnimation, 1.0f);
        data->AddAnimation(OpenEyeAnimStep::kOpenIdleAnimation, 1.0f);
    }
    // Reads the object's own flag, so an inactive parent does not make this false.
    bool Shown(const std::string& path) const { return Live(path)->activeSelf(); }
    // The names of track 0's current entry and of the one queued behind it.
    std::pair<std::string, std::string> Track0AndNext() const {
        spine::TrackEntryPtr e = Track(0);
        // An empty track gives two empty names and a lone entry gives an empty second one, which
        // is how a test shows that nothing is queued behind a clip.
        if (!e) return {"", ""};
        return {e->Animation().Name(), e->Next() ? e->Next()->Animation().Name() : ""};
    }
};

TEST_F(GumballSteps, TheMouthOpensWhileTheCandyIsHeldAndClosesAfterAMissButNotAfterAGoodDrop) {
    kit().Target("Monster/Mouth", {0, 3, 0});
    auto* step = kit().Step<Candy>("Candy");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_animationName = "happy";
    step->_draggableItem = kit().Tool("Tools/Candy", {3, -5, 0});
    step->_target = kit().Find<engine::Collider2D>("Monster/Mouth");
    Play();
    auto* candy = Live<Pelmora::DraggableItem>("Tools/Candy");
    TapItem(0);

    PickUp(*candy);
    EXPECT_EQ(Track0AndNext(), std::make_pair(std::string(Candy::kOpenAnimation), std::string(Candy::kOpenIdleAnimation)));
    // 20 frames are 0.33 s, just past the 0.3 s opening clip, so the queued idle must have taken
    // over by now.
    Frames(20);
    EXPECT_EQ(TrackName(0), Candy::kOpenIdleAnimation);
    EXPECT_TRUE(Track(0)->Loop());
    TipTo(*candy, {-2, 0});  // beside the mouth
    gestures.Release();
    EXPECT_EQ(Track0AndNext(), std::make_pair(std::string(Candy::kCloseAnimation), std::string(Candy::kCloseIdleAnimation)));
    Frames(20);
    EXPECT_EQ(TrackName(0), Candy::kCloseIdleAnimation);
    EXPECT_TRUE(Track(0)->Loop());

    // The candy is picked up again without another tap on the bar: a miss must leave it usable.
    // The empty second name below shows that a good drop queues no closing clip.
    Drop(*candy, Vector2{0, 3});
    EXPECT_EQ(Track0AndNext(), std::make_pair(std::string("happy"), std::string()));
    Frames(70);
    EXPECT_EQ(stepEvents, 1);
}

class Trimmer : public GumballSteps {
protected:
    // Has to run before Play, as it creates the objects and wires the step. layerSize decides
    // whether fur remains after a single contact, which is the one difference between the two
    // trimmer tests.
    void Build(float layerSize) {
        engine::GameObject* fur = content::BuildScratchLayer(world, kit().monster()->transform(), "Fur", {0, 1, 0},
                                                             {layerSize, layerSize});
        kit().Target("Monster/TrimArea", {0, 3, 0}, {2, 2});
        auto* particles = kit().Object("Monster/Hair", {0, 3, 0})->AddComponent<engine::ParticleSystem>();
        // The particle system must not start by itself, or the check for no hair right after the
        // pick-up would say nothing about the step.
        particles->main.playOnAwake = false;
        particles->main.startLifetime = 1;
        auto* step = kit().Step<TrimmerStep>("Trim");
        step->_isPlayIntro = true;
        step->_itemIndex = 0;
        step->_draggableItem = kit().Tool("Tools/Trimmer", {3, -5, 0});
        // Fur and trim area are wired separately because they answer different questions: touching
        // the area drives the buzz, while hair also needs a layer that is not clean yet.
        step->_scratchHandlers = {fur->GetComponent<Pelmora::ScratchHandler>()};
        step->_trimmerModelOff = kit().Object("Tools/Trimmer/Off", {3, -5, 0});
        // The running model starts hidden and the idle one shown, so the swap on pick-up and the
        // swap back on release can both be seen in the flags.
        step->_trimmerModelOn = kit().Object("Tools/Trimmer/On", {3, -5, 0}, false);
        step->_trimCollider = kit().Find<engine::Collider2D>("Monster/TrimArea");
        step->_fxHairDrop = particles;
        kit().Step<road_test::ProbeStep>("Next");
    }
    Pelmora::DraggableItem* trimmer() const { return Live<Pelmora::DraggableItem>("Tools/Trimmer"); }
    engine::ParticleSystem* hair() const { return Live<engine::ParticleSystem>("Monster/Hair"); }
};

TEST_F(Trimmer, ItBuzzesEveryFrameOfContactForTheFramesLengthAndDropsHairWhileFurIsLeft) {
    Build(1.6f);  // more fur than one stamp clears
    Play();
    TapItem(0);
    PickUp(*trimmer());
    EXPECT_EQ(Plays(ESound::SFX_Machine), 1);
    EXPECT_TRUE(audio.plays.back().loop);
    EXPECT_FALSE(Shown("Tools/Trimmer/Off"));
    EXPECT_TRUE(Shown("Tools/Trimmer/On"));
    EXPECT_FALSE(hair()->isEmitting());

    TipTo(*trimmer(), {0, 3});
    // Counted once the tip is already on the fur, so vibrations made on the way there stay out of
    // the ten expected below.
    const size_t before = Vibrations();
    Frames(10);
    EXPECT_EQ(Vibrations(), before + 10);  // one a frame
    // 1000 / 60 is 16.67, and the fraction is cut off rather than rounded up to 17.
    EXPECT_EQ(device.Vibrations().back(), 16);  // 1/60 s, in whole milliseconds
    EXPECT_TRUE(hair()->isEmitting());

    TipTo(*trimmer(), {3, 0});  // off the fur: the hair stops, the buzz too
    EXPECT_FALSE(hair()->isEmitting());
    const size_t away = Vibrations();
    Frames(5);
    EXPECT_EQ(Vibrations(), away);
    gestures.Release();
    EXPECT_EQ(Stops(ESound::SFX_Machine), 1);
    EXPECT_TRUE(Shown("Tools/Trimmer/Off"));
    EXPECT_FALSE(Shown("Tools/Trimmer/On"));
    // Letting go with fur left stops the machine but must not complete the step.
    EXPECT_EQ(stepEvents, 0);
}

TEST_F(Trimmer, OnceTheFurIsCleanItStillBuzzesOnContactButNoHairFalls) {
    Build(0.3f);  // one stamp clears it
    Play();
    TapItem(0);
    PickUp(*trimmer());
    TipTo(*trimmer(), {0, 3});
    // An assertion, because the checks after it mean nothing while fur is still left.
    ASSERT_TRUE(Live<Pelmora::ScratchHandler>("Monster/Fur")->IsClean());
    // Leaves the area and returns below, so the second contact begins with the layer already
    // clean.
    TipTo(*trimmer(), {3, 0});
    EXPECT_FALSE(hair()->isEmitting());
    // Half a unit beside the centre still touches the trim area, so the buzz is due although there
    // is nothing left to cut.
    TipTo(*trimmer(), {0.5f, 3});
    const size_t before = Vibrations();
    Frames(5);
    EXPECT_EQ(Vibrations(), before + 5);
    EXPECT_FALSE(hair()->isEmitting());
}

TEST_F(GumballSteps, ThePliersCircleShowsWhileNotPressingAndAReleaseRestartsThePull) {
    kit().Target("Monster/Tooth", {0, 3, 0});
    auto* step = kit().Step<PliersStep::PliersStep>("Pliers");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_tool = kit().Tool("Tools/Pliers", {3, -5, 0});
    step->_holdToAction = kit().Object("Hold", {}, false)->AddComponent<Pelmora::HoldObject>();
    // One pull: "merge" runs while pressing, "wait" after an early release and "final" after a
    // full hold, as the track names below show.
    step->_mergeAnimConfigs = {{"merge", "wait", "final", kit().Find<engine::Collider2D>("Monster/Tooth")}};
    step->_goCircleTutorial = kit().Hint("Hints/Circle", {0, 3, 0});
    Play();
    TapItem(0);
    Drop(*Live<Pelmora::DraggableItem>("Tools/Pliers"), Vector2{0, 3});
    EXPECT_TRUE(Shown("Hints/Circle"));

    HoldFrames(30);  // half the pull, then let go
    EXPECT_TRUE(Shown("Hints/Circle"));
    EXPECT_EQ(TrackName(0), "wait");
    // Pressed directly and kept down, so that the hidden circle and the track can be examined in
    // the middle of the hold.
    gestures.Press(kHoldPoint);
    EXPECT_FALSE(Shown("Hints/Circle"));
    ASSERT_EQ(TrackName(0), "merge");
    // A resumed pull would stand near 0.5 s after the 30 frames held before; 0.05 s leaves room
    // for about three frames from the start.
    EXPECT_LT(Track(0)->TrackTime(), 0.05f);  // from its start again
    // 62 frames are 1.03 s, enough for the whole pull when counted from this press alone.
    Frames(62);
    gestures.Release();
    EXPECT_EQ(TrackName(0), "final");
    EXPECT_EQ(stepEvents, 1);
    EXPECT_FALSE(Shown("Hints/Circle"));
}

TEST_F(GumballSteps, TheEyesStepCompletesWhenTheOpeningEndsAndTheMonsterGoesOnLooping) {
    // As the intro step, it holds the eyes step back until Finish is called, so the opening's
    // frames are counted from a known moment.
    kit().Step<road_test::ProbeStep>("First")->_isPlayIntro = true;
    kit().Step<OpenEyeAnimStep>("Eyes")->_goCatFur = kit().Object("Monster/Fur", {0, 3, 0}, false);
    Play();
    Live<road_test::ProbeStep>("Steps/First")->Finish();
    EXPECT_EQ(Track0AndNext(),
              std::make_pair(std::string(OpenEyeAnimStep::kOpenAnimation), std::string(OpenEyeAnimStep::kOpenIdleAnimation)));
    // 55 frames are 0.92 s, short of the 1 s opening, so the single event so far comes from the
    // first step and the fur is still hidden.
    Frames(55);
    EXPECT_EQ(stepEvents, 1);
    EXPECT_FALSE(Shown("Monster/Fur"));
    // 65 frames in all, 1.08 s: the opening has ended, which completes the step and shows the fur.
    Frames(10);
    EXPECT_EQ(stepEvents, 2);
    EXPECT_TRUE(Shown("Monster/Fur"));
    EXPECT_EQ(TrackName(0), OpenEyeAnimStep::kOpenIdleAnimation);
    EXPECT_TRUE(Track(0)->Loop());
    // Two more seconds, twice the idle's length, to show that the loop goes on after the step has
    // completed.
    Frames(120);
    EXPECT_EQ(TrackName(0), OpenEyeAnimStep::kOpenIdleAnimation);
}

}  // namespace
