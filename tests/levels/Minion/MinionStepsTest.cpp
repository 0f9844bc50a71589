// The Minion's steps: the hair burnt tuft by tuft, the holder that brings a tool in and takes it
// away, its event-timed cues, and the spray bonus watched and declined.
#include "content/kit/Cues.h"
#include "content/kit/ScratchLayer.h"
#include "platform/render/sprite_renderer.h"
#include "src/levels/Minion/Fire.h"
#include "src/levels/Minion/HairBurnController.h"
#include "src/levels/Minion/MoveInThenAnimateStep.h"
#include "src/levels/Minion/PreMoveInStep.h"
#include "src/levels/Minion/SprayHandleAdsStep.h"
#include "tests/levels/LevelWorld.h"

namespace level_test {
namespace {

using engine::Vector2;
using engine::Vector3;
namespace Minion = Pelmora::MinionLevel;

// Plays three steps of the level with a held tool or a dropped one: burning the hair, putting on
// the goggles and the spray bonus. Each fixture wires its step through kit() and adds short
// animations whose events sit at fixed times; the tests then count frames, 60 to the second, to
// look just before or just after a cue. Tracks, sounds, vibrations, positions and stepEvents, the
// running count of completed steps, tell the outcome. Sounds and vibrations pile up, so tests
// clear them or count from a mark.
class HairBurnTest : public LevelWorld {
protected:
    // Leaves each test with the intro over, button 0 tapped, the torch in place and the list of
    // sounds empty. "step_2" carries the two events the second test times: "lua2" at 0.5 s and
    // "hide" at 1 s of its 2 s.
    void SetUp() override {
        LevelWorld::SetUp();
        data->AddAnimation("step_2", 2.0f).AddEvent(0.5f, "lua2").AddEvent(1.0f, "hide");
        data->AddAnimation("idle_2", 2.0f);
        auto* burn = kit().Step<Minion::HairBurnController>("Burn");  // bar 0, intro
        burn->_isPlayIntro = true;
        burn->_itemIndex = 0;
        burn->_draggableItem = kit().Tool("Tools/Torch", {3, -6, 0});
        // Tufts 1 and 2 overlap (one touch lights both); tuft 3 stands apart.
        for (auto [name, at] : {std::pair{"Hair1", Vector3{-1, 5, 0}}, {"Hair2", Vector3{-0.8f, 5, 0}}, {"Hair3", Vector3{1.5f, 5, 0}}}) {
            engine::GameObject* tuft = &kit().Target(std::string("Monster/") + name, at, {0.6f, 0.6f})->gameObject();
            engine::GameObject* flame = kit().Object(std::string("Monster/") + name + "/Flame", at);
            // An unlit flame has scale 0. Lighting it grows the scale to 1, which is what Flame()
            // reads back.
            flame->transform().set_localScale({0, 0, 0});
            auto* fire = tuft->AddComponent<Pelmora::Fire>();
            fire->_tfFire = &flame->transform();
            burn->_targetHair.emplace_back(fire);
        }
        kit().Step<road_test::ProbeStep>("Next");
        Play();
        ArriveAtBar(0);
        audio.plays.clear();
    }
    // The running copy of the step, so it can be used only after Play().
    Minion::HairBurnController* burn() const { return Live<Minion::HairBurnController>("Steps/Burn"); }
    // Counts since the list was last cleared, one for each tuft that caught fire, plus the one
    // "lua2" plays.
    size_t FireSounds() const {
        const std::vector<std::string> played = audio.PlayedNames();
        return static_cast<size_t>(std::count(played.begin(), played.end(), "SFX_Fire_1"));
    }
    float Flame(int i) const { return Live("Monster/Hair" + std::to_string(i) + "/Flame")->transform().localScale().x; }
};

TEST_F(HairBurnTest, EveryTuftTouchedCatchesFireOnceAndStepTwoWaitsForTheLastFlame) {
    // The tip at x -0.9 is 0.1 from the centres of both tufts (-1 and -0.8), well inside each 0.6
    // wide target.
    HoldTipAt("Tools/Torch", {-0.9f, 5});  // on tufts 1 and 2 at once
    Frames(1);  // the step tests contact before the torch moves in a frame
    EXPECT_EQ(FireSounds(), 2u);
    // One second is far more than the 0.3 s a flame grows, so both flames are full, and a tuft
    // that could light twice would have sounded again.
    Frames(60);  // still on them: nothing lights again
    EXPECT_EQ(FireSounds(), 2u);
    EXPECT_EQ(Flame(1), 1.0f);
    EXPECT_EQ(Flame(2), 1.0f);
    EXPECT_EQ(Flame(3), 0.0f);
    EXPECT_EQ(burn()->fireCount(), 2);
    // Two tufts of three burn, so the monster must still idle.
    EXPECT_EQ(Track0(), "idle");

    // The torch is still held, so this drags it across without a new press.
    HoldTipAt("Tools/Torch", {1.5f, 5});
    Frames(1);
    EXPECT_EQ(FireSounds(), 3u);
    // The sound comes with the touch but "step_2" only with the full flame: here the third tuft
    // has sounded and the monster still idles.
    EXPECT_LT(Flame(3), 1.0f);  // growing for 0.3 s
    EXPECT_EQ(Track0(), "idle");
    ASSERT_TRUE(gestures.WaitUntil([&] { return Flame(3) == 1.0f; }, 0.4f));
    EXPECT_EQ(burn()->fireCount(), 3);
    EXPECT_EQ(Track0(), "step_2");
    Let();
}

TEST_F(HairBurnTest, StepTwoRelightsOnLuaTwoHidesTheTuftsAndAtItsEndPutsTheTorchAwayCompletesAndIdles) {
    HoldTipAt("Tools/Torch", {-0.9f, 5});
    HoldTipAt("Tools/Torch", {1.5f, 5});
    // Tuft 3 has only just been touched when the torch is let go; its flame must go on growing
    // without the tool for "step_2" to start.
    Let();
    gestures.WaitUntil([&] { return Track0() == "step_2"; }, 1);
    // Drops the three lighting sounds, so that the one expected below can only come from "lua2".
    audio.plays.clear();
    Frames(31);  // "lua2" at 0.5 s
    EXPECT_EQ(audio.PlayedNames(), std::vector<std::string>{"SFX_Fire_1"});
    EXPECT_TRUE(Active("Monster/Hair1"));
    Frames(30);  // "hide" at 1 s
    for (const char* tuft : {"Monster/Hair1", "Monster/Hair2", "Monster/Hair3"}) EXPECT_FALSE(Active(tuft)) << tuft;
    EXPECT_EQ(stepEvents, 0);

    // 121 frames since "step_2" began, just past its 2 s.
    Frames(60);  // "step_2" ends at 2 s
    EXPECT_EQ(stepEvents, 1);
    EXPECT_FALSE(Active("Tools/Torch"));
    EXPECT_EQ(Track0(), "idle_2");
}

class MoveInThenAnimateTest : public LevelWorld {
protected:
    // Goggles (bar 0, intro): the box at (3, -5) carries the goggles to the eyes at (0, 3).
    Minion::MoveInThenAnimateStep* Goggles(bool withBar = true) {
        // The events lie far enough apart that the vibration 0.1 s after "put" (at 0.35 s) comes
        // before "snap" at 0.5 s.
        data->AddAnimation("step_3", 1.0f).AddEvent(0.25f, "put").AddEvent(0.5f, "snap");
        data->AddAnimation("idle_3", 2.0f);
        auto* step = kit().Step<Minion::MoveInThenAnimateStep>("Goggles");
        step->_isPlayIntro = true;
        step->_isShowItemBarWhenStart = withBar;
        step->_itemIndex = withBar ? 0 : -1;
        step->_animationName = "step_3";
        step->_idleAnimationName = "idle_3";
        step->_startAnimationSound = "SFX_Minion";
        // "put": the first of its two cues plays; "snap": a name that is no sound plays nothing.
        step->_soundDatas = {content::EventSound("put", "SFX_Drop_2"), content::EventSound("put", "SFX_Bee"),
                             content::EventSound("snap", "NoSuchSound")};
        // The 120 follows either event by 0.1 s. The 300 tied to "put" does not appear among the
        // vibrations the drop's test expects.
        step->_vibrateDatas = {content::TimedVibration(0.1f, 120), content::EventVibration("put", 300)};
        engine::GameObject* box = kit().Tray("Box", {3, -5, 0});
        step->_preMoveInStep = box->AddComponent<Minion::PreMoveInStep>();
        // Off until the step brings it in, with the goggles as its child, so they move and show
        // together.
        box->SetActive(false);
        step->_draggableItem = kit().Tool("Box/Goggles", {3, -4.5f, 0});
        step->_draggableItem->_isPlayAppearAnimation = false;
        step->_target = kit().Target("Monster/Eyes", {0, 3, 0}, {1.2f, 0.8f});
        step->_tutorialObjects = {kit().Hint("Hints/Goggles", {3, -4, 0})};
        kit().Step<road_test::ProbeStep>("Next");
        return step;
    }
};

TEST_F(MoveInThenAnimateTest, TheBoxBringsTheGogglesInAndAMissedDropReturnsThemIntoIt) {
    Goggles();
    Play();
    Frames(181);
    TapItem(0);
    // At the tap the box is put 10 to the right of its place (3 + 10 = 13), and it slides back to
    // x 3 in 0.5 s. The hint waits for its arrival.
    EXPECT_EQ(PositionOf("Box"), Vector3(13, -5, 0));
    EXPECT_EQ(PositionOf("Box/Goggles"), Vector3(13, -4.5f, 0));  // travelling with its box
    EXPECT_FALSE(Active("Hints/Goggles"));
    Frames(31);
    EXPECT_EQ(PositionOf("Box/Goggles"), Vector3(3, -4.5f, 0));
    EXPECT_TRUE(Active("Hints/Goggles"));

    // The eyes are at (0, 3), so this drop, 2 to the left and 3 below, misses them.
    DropToolAt("Box/Goggles", {-2, 0});
    EXPECT_FALSE(Active("Hints/Goggles"));
    // After a second the goggles are back at their place in the box, and the miss has neither
    // started the animation nor completed the step.
    Frames(60);
    EXPECT_EQ(PositionOf("Box/Goggles"), Vector3(3, -4.5f, 0));
    EXPECT_EQ(Track0(), "idle");
    EXPECT_EQ(stepEvents, 0);
}

TEST_F(MoveInThenAnimateTest, ADropOnTheEyesPlaysTheCuesFromTheEventsThenTheBoxLeavesLeftAndTheStepCompletes) {
    Goggles();
    Play();
    ArriveAtBar(0);
    DropToolAt("Box/Goggles", {0, 3});
    EXPECT_FALSE(Active("Box/Goggles"));
    EXPECT_EQ(Track0(), "step_3");
    EXPECT_EQ(audio.PlayedNames().back(), "SFX_Minion");
    audio.plays.clear();
    // The intro and the drop may have vibrated already; the lambda below returns only what came
    // after this mark.
    const size_t introVibrations = device.Vibrations().size();
    auto vibrations = [&] {
        return std::vector<int64_t>(device.Vibrations().begin() + static_cast<std::ptrdiff_t>(introVibrations),
                                    device.Vibrations().end());
    };

    // 16 frames are 0.27 s: past "put", but before its vibration at 0.35 s.
    Frames(16);  // "put" at 0.25 s: its first cue, no vibration yet
    EXPECT_EQ(audio.PlayedNames(), std::vector<std::string>{"SFX_Drop_2"});
    EXPECT_EQ(audio.plays.back().delay, 0.0f);
    EXPECT_TRUE(vibrations().empty());
    Frames(7);  // 0.1 s after "put"
    EXPECT_EQ(vibrations(), std::vector<int64_t>{120});
    // 38 frames in all, 0.63 s, which is past the vibration due at 0.6 s. The count of sounds
    // stays at the one from "put".
    Frames(15);  // "snap" at 0.5 s plays nothing, and vibrates 0.1 s later too
    EXPECT_EQ(audio.plays.size(), 1u);
    EXPECT_EQ(vibrations(), (std::vector<int64_t>{120, 120}));

    Frames(31);  // the animation ends at 1 s: the idle, the box slides out to the left
    EXPECT_EQ(Track0(), "idle_3");
    EXPECT_EQ(stepEvents, 0);
    // The slide takes 0.5 s from the animation's end at 1 s, and 99 frames are 1.65 s. The box
    // ends 10 to the left of its place (3 - 10 = -7), still switched on, and only then does the
    // step complete.
    Frames(30);
    EXPECT_EQ(PositionOf("Box"), Vector3(-7, -5, 0));
    EXPECT_TRUE(Active("Box"));
    EXPECT_EQ(stepEvents, 1);
}

// With no button to tap, one frame is enough: there is no slide from x 13, and the hint does not
// wait.
TEST_F(MoveInThenAnimateTest, WithoutTheBarTheBoxTheGogglesAndTheHintAreThereAtOnceInPlace) {
    Goggles(false);
    Play();
    Frames(1);
    EXPECT_TRUE(Active("Box"));
    EXPECT_TRUE(Active("Box/Goggles"));
    EXPECT_TRUE(Active("Hints/Goggles"));
    EXPECT_EQ(PositionOf("Box"), Vector3(3, -5, 0));
}

class SprayTest : public LevelWorld {
protected:
    // A probe step comes first, takes the intro and is finished by hand, so the spray step starts
    // with stepEvents already at 1 and its own completion makes it 2.
    void SetUp() override {
        LevelWorld::SetUp();
        data->AddAnimation("spray", 1.0f);
        data->AddAnimation("idle_no", 2.0f);
        data->AddAnimation("idle_yes", 2.0f);
        kit().Step<road_test::ProbeStep>("First")->_isPlayIntro = true;
        auto* spray = kit().Step<Minion::SprayHandleAdsStep>("Spray");
        spray->_adsPanel = kit().AdPanel();
        spray->_scratchingAnimation = "spray";
        spray->_idleAnimationNoAds = "idle_no";
        spray->_idleAnimationAds = "idle_yes";
        spray->_sprayer = kit().Tool("Tools/Sprayer", {3, -6, 0});
        engine::GameObject* dirt =
            content::BuildScratchLayer(world, kit().monster()->transform(), "Dirt", {0, -1, 0}, {1.0f, 0.6f});
        spray->_handleSpray = dirt->GetComponent<Pelmora::ScratchHandler>();
        spray->_tutorials = {kit().Hint("Hints/Spray", {3, -5, 0})};
        kit().Step<road_test::ProbeStep>("Next");
        Play();
        Live<road_test::ProbeStep>("Steps/First")->Finish();
        Frames(2);
    }
    Minion::SprayHandleAdsStep* spray() const { return Live<Minion::SprayHandleAdsStep>("Steps/Spray"); }
    float MonsterX() const { return PositionOf("Monster").x; }
};

TEST_F(SprayTest, DeclinedTheMonsterIdlesShiftsAndComesBackToXZeroAndTheStepCompletesInPointThreeSeconds) {
    // Calls the answer's handler directly, without a tap on the ad panel.
    spray()->HandleWatchAdsButtonClicked(false);
    EXPECT_EQ(Track0(), "idle_no");
    EXPECT_FALSE(Active("Tools/Sprayer"));
    // 17 frames (0.283 s) must not be enough and the 18th (0.3 s) must be, which pins the duration
    // to the frame.
    Frames(17);
    EXPECT_EQ(stepEvents, 1);  // the first step's
    Frames(1);
    EXPECT_EQ(stepEvents, 2);
    EXPECT_FLOAT_EQ(MonsterX(), 0);
    Frames(30);
    EXPECT_FALSE(Active("Tools/Sprayer"));
    EXPECT_FALSE(spray()->IsWatchedAds());
}

TEST_F(SprayTest, WatchedTheMonsterStepsAsideAndOnlyTheDropThatFindsTheDirtCleanEndsTheStep) {
    spray()->HandleWatchAdsButtonClicked(true);
    EXPECT_TRUE(spray()->IsWatchedAds());
    // Half a second for the monster to move to x -3. The dirt is its child and moves along, so the
    // strokes below are aimed around x -3, not 0.
    Frames(31);
    EXPECT_FLOAT_EQ(MonsterX(), -3);
    EXPECT_TRUE(Active("Hints/Spray"));

    // Holding the sprayer is enough to play "spray", even off the dirt. Letting go with dirt left
    // gives "idle_no" and the step goes on.
    HoldTipAt("Tools/Sprayer", {-3, 4});  // away from the dirt
    EXPECT_EQ(Track0(), "spray");
    EXPECT_FALSE(Active("Hints/Spray"));
    Let();
    EXPECT_EQ(Track0(), "idle_no");
    Frames(60);
    HoldTipAt("Tools/Sprayer", {-3.3f, 1.2f});
    EXPECT_EQ(Track0(), "spray");
    for (float x : {-2.7f, -3.3f, -2.7f}) HoldTipAt("Tools/Sprayer", {x, 0.8f}, 8);  // brush 2 covers the dirt
    // Clean already, yet the step ends only at the release, where the idle becomes "idle_yes".
    EXPECT_TRUE(Live<Pelmora::ScratchHandler>("Monster/Dirt")->IsClean());
    Let();
    EXPECT_EQ(Track0(), "idle_yes");
    // The slide out is measured from where the sprayer was let go, not from its home at x 3.
    const Vector3 dropped = PositionOf("Tools/Sprayer");
    Frames(30);  // the sprayer slides out 10 to the left, then the monster goes back to x 0
    EXPECT_NEAR(PositionOf("Tools/Sprayer").x, dropped.x - 10, 1e-3f);
    // The sprayer is gone but the monster is still to return. That takes another 0.3 s (18
    // frames), and the step completes with it.
    EXPECT_EQ(stepEvents, 1);
    Frames(18);
    EXPECT_EQ(stepEvents, 2);
    EXPECT_FLOAT_EQ(MonsterX(), 0);
}

}  // namespace
}  // namespace level_test
