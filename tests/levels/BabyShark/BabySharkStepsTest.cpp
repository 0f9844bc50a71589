// BabyShark's steps: the grinding's 3 s of contact summed over bouts with its 3000 ms vibrations
// and their cancel, the towel and the two laser steps, and (with Ambalabu's, built on them) the
// steps after the maze and the final steps, by the bonus answer.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "content/kit/ScratchLayer.h"
#include "platform/render/layers.h"
#include "platform/render/sprite_renderer.h"
#include "src/levels/Ambalabu/LastStep.h"
#include "src/levels/Ambalabu/StepAfterMaze.h"
#include "src/levels/BabyShark/LastStep/LastStep.h"
#include "src/levels/BabyShark/StepAfterMaze.h"
#include "src/levels/BabyShark/Step_1/ClearBloodStep.h"
#include "src/levels/BabyShark/Step_2/DragThenAnimateStepStopKeySound.h"
#include "src/levels/BabyShark/Step_2/Grinder.h"
#include "src/levels/BabyShark/Step_5/MachineLaserScar.h"
#include "src/levels/BabyShark/Step_5/RemoveScarsStep.h"
#include "src/levels/BabyShark/Steps/RemoveScarsStepAds.h"
#include "tests/levels/LevelStepsWorld.h"

namespace {

using namespace Pelmora::BabyShark;
using engine::Vector2;
using engine::Vector3;

// Supplies the animations for the BabyShark steps and for the Ambalabu variants built on them,
// plus helpers for scratch layers and for counting cancelled vibrations.
class BabySharkSteps : public level_test::LevelStepsWorld {
protected:
    void SetUp() override {
        LevelStepsWorld::SetUp();
        for (const char* name : {"step4", "idle1", "idle2", "step10", "idle5", "scar", "scar_idle"})
            data->AddAnimation(name, 1.0f);
        // The event at 0.5 s is the cue on which the sharp teeth disappear, halfway through this
        // animation.
        data->AddAnimation("step4_done", 1.0f).AddEvent(0.5f, "sound");
        data->AddAnimation("step10_done", 1.0f);
        data->AddAnimation("scar_done", 1.0f);
    }
    // A scratch layer under the monster at a world point.
    Pelmora::ScratchHandler* Layer(const std::string& name, Vector2 at, Vector2 size = {0.4f, 0.4f}) {
        // The layer is placed relative to the monster, so the monster's position is subtracted
        // from the wanted world point. This works as long as the monster is neither turned nor
        // scaled.
        const Vector3 monster = kit().monster()->transform().position();
        return content::BuildScratchLayer(world, kit().monster()->transform(), name, Vector3{at.x, at.y, 0} - monster, size)
            ->GetComponent<Pelmora::ScratchHandler>();
    }
    // A running total since the device was created. Tests take it before an action and compare the
    // difference, because other code may cancel as well.
    size_t Cancels() const { return device.Count("vibrator.cancel()"); }
};

// ---- Grinding the teeth ----

class Grinding : public BabySharkSteps {
protected:
    static constexpr Vector2 kTeeth{0, 3};
    // A point off the teeth target, used both to break the contact and for a drop that misses.
    static constexpr Vector2 kAway{2.5f, 0};

    void Build() {
        kit().Target("Monster/Teeth", {kTeeth.x, kTeeth.y, 0}, {2, 0.6f});
        kit().Object("Monster/Sharp", {0, 3, 0});
        auto* grinder = kit().Tool<Step2::Grinder>("Tools/Grinder", {3, -5, 0});
        // With no disappear animation, the grinder can be expected to be inactive on the very
        // frame the work is done.
        grinder->_isPlayDisappearAnimation = false;
        engine::GameObject* picture = kit().Object("Tools/Grinder/Picture", {3, -5, 0});
        auto* flipbook = picture->AddComponent<Pelmora::FrameByFrameAnimator>();
        flipbook->_spriteRenderer = picture->AddComponent<engine::SpriteRenderer>();
        flipbook->_frames = {engine::Sprite("a"), engine::Sprite("b")};
        // The flipbook must not run by itself, or its playing could not be put down to the grinder
        // being picked up.
        flipbook->_isAutoStart = false;
        grinder->_byFrameAnimator = flipbook;
        // Starts switched off, so that finding it active later proves that picking the grinder up
        // turned it on.
        grinder->_grinderOn = kit().Object("Tools/Grinder/On", {3, -4.5f, 0}, false);
        auto* step = kit().Step<step_2::DragThenAnimateStepStopKeySound>("Grind");
        step->_isPlayIntro = true;
        step->_itemIndex = 0;
        step->_draggableItem = grinder;
        step->_target = kit().Find<engine::Collider2D>("Monster/Teeth");
        step->_sharpToothTop = kit().Object("Monster/Sharp/Top", {0, 3.2f, 0})->AddComponent<engine::SpriteRenderer>();
        step->_sharpToothBottom = kit().Object("Monster/Sharp/Bottom", {0, 2.8f, 0})->AddComponent<engine::SpriteRenderer>();
        step->_teeth = kit().Find("Monster/Sharp");
        step->_fxTeeth = kit().Object("Monster/Fx", {0, 3, 0}, false);
        step->_tutorialObjects = {kit().Hint("Hints/Grinder", {0, 3, 0})};
        Play();
        // Choosing the item brings the grinder out, so each test that calls Build can pick it up
        // straight away.
        TapItem(0);
    }
    Step2::Grinder* grinder() const { return Live<Step2::Grinder>("Tools/Grinder"); }
    // Reads the top half of the teeth only, as the measure of how far the grinding has come.
    float TopAlpha() const { return Live<engine::SpriteRenderer>("Monster/Sharp/Top")->color().a; }
    // Picks out the 3000 ms vibrations of the grinding, so others the level may cause do not
    // disturb the count.
    std::vector<int64_t> GrindVibrations() const {
        std::vector<int64_t> out;
        for (int64_t v : device.Vibrations())
            if (v == 3000) out.push_back(v);
        return out;
    }
};

TEST_F(Grinding, ThreeBoutsOfASecondWearTheTeethDownEachVibratingAfreshAndEachBreakCancelling) {
    Build();
    PickUp(*grinder());
    // Picking the grinder up is enough to start the machine: sound, glow object and flipbook run
    // before it touches a tooth.
    EXPECT_EQ(Plays(ESound::SFX_Machine), 1);
    EXPECT_TRUE(Live("Tools/Grinder/On")->activeSelf());
    EXPECT_TRUE(grinder()->_byFrameAnimator->IsPlaying());
    EXPECT_FALSE(Live("Hints/Grinder")->activeSelf());
    auto* step = Live<step_2::DragThenAnimateStepStopKeySound>("Steps/Grind");

    float alpha = 1;
    // Two bouts are broken off here; the third, below, is left to run until the teeth are gone.
    for (int bout = 1; bout <= 2; ++bout) {
        TipTo(*grinder(), kTeeth);
        EXPECT_TRUE(step->IsGrinding());
        EXPECT_EQ(Track0(), "step4");
        EXPECT_TRUE(Live("Monster/Fx")->activeSelf());
        // Each new contact starts one vibration of its own: one after the first bout begins, two
        // after the second.
        EXPECT_EQ(GrindVibrations().size(), static_cast<size_t>(bout));
        Frames(59);  // a second of contact, with the frame of the move
        // Taken just before the grinder leaves the teeth, so the increase by one belongs to that
        // break.
        const size_t cancels = Cancels();
        TipTo(*grinder(), kAway);
        EXPECT_FALSE(step->IsGrinding());
        EXPECT_EQ(Cancels(), cancels + 1);
        EXPECT_FALSE(Live("Monster/Fx")->activeSelf());
        EXPECT_EQ(Track0(), "idle1");
        // Compared with the value left by the previous bout, so the fade must go on from there and
        // not start again at full opacity.
        EXPECT_LT(TopAlpha(), alpha);
        alpha = TopAlpha();
        Frames(60);  // the break: the fade waits
        EXPECT_FLOAT_EQ(TopAlpha(), alpha);
        EXPECT_EQ(stepEvents, 0);
    }
    // About two of the three seconds are used up, so the teeth must still be partly visible.
    EXPECT_GT(alpha, 0);

    TipTo(*grinder(), kTeeth);
    // Start of the last bout in frames, to measure how much contact was still needed.
    const int64_t third = frame();
    const size_t cancels = Cancels();
    ASSERT_TRUE(world.StepUntil([&] { return Track0() == "step4_done"; }, 2));
    // Near 60 frames, with some slack for the frames spent moving. If breaks reset the contact
    // time, this bout would need about 180 frames and the 2 s wait above would fail.
    EXPECT_GE(frame() - third, 50);  // the third second of contact
    EXPECT_LE(frame() - third, 62);
    EXPECT_FLOAT_EQ(TopAlpha(), 0);
    // Finishing cancels the running vibration just as a break does, or the phone would rumble on
    // beyond the grinding.
    EXPECT_EQ(Cancels(), cancels + 1);
    EXPECT_FALSE(grinder()->gameObject().activeSelf());
    // Dragging is switched off too, because the player's finger is still down at this moment.
    EXPECT_FALSE(grinder()->dragHandler()->enabled());
    EXPECT_EQ(Stops(ESound::SFX_Machine), 1);  // switched off while held
    gestures.Release();  // the grinder is gone: the release is no drop
    EXPECT_EQ(Track0(), "step4_done");
    ASSERT_TRUE(world.StepUntil([&] { return !Live("Monster/Sharp")->activeSelf(); }, 1));  // its event "sound"
    // The teeth are gone at the event, but the step completes only when the animation has ended,
    // half a second later.
    EXPECT_EQ(stepEvents, 0);
    ASSERT_TRUE(world.StepUntil([&] { return stepEvents == 1; }, 1));
    EXPECT_EQ(Track0(), "idle2");
    // Three bouts, three vibrations: nothing was started again during the finish.
    EXPECT_EQ(GrindVibrations().size(), 3u);
}

TEST_F(Grinding, ADropAwayFromTheTeethStillLoopsTheStopIdleAndCancelsTheVibration) {
    Build();
    PickUp(*grinder());
    // Goes from the pick-up to a point off the teeth, so no grinding takes place before the
    // release.
    TipTo(*grinder(), kAway);
    const size_t cancels = Cancels();
    gestures.Release();
    EXPECT_EQ(Track0(), "idle1");
    // The cancel is sent even though no grinding vibration was started, which the empty list at
    // the end confirms.
    EXPECT_EQ(Cancels(), cancels + 1);
    EXPECT_EQ(Stops(ESound::SFX_Machine), 1);
    EXPECT_FALSE(grinder()->_byFrameAnimator->IsPlaying());
    // Letting go also rewinds the flipbook to its first picture instead of freezing it where it
    // was.
    EXPECT_EQ(grinder()->_byFrameAnimator->CurrentFrame(), 0);
    EXPECT_TRUE(GrindVibrations().empty());
}

// ---- The towel and the lasers ----

TEST_F(BabySharkSteps, TheTowelStepGoesOnAfterADropWithBloodLeftAndCompletesOnTheDropAfterTheLast) {
    auto* step = kit().Step<Step1::ClearBloodStep>("Towel");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_towel = kit().Tool("Tools/Towel", {3, -5, 0});
    // Two small layers 2 units apart, each 0.4 wide, so cleaning one cannot touch the other and
    // two visits are needed.
    step->_listBloods = {Layer("Blood1", {-1, 3}), Layer("Blood2", {1, 3})};
    Play();
    TapItem(0);
    EXPECT_EQ(log.Logs().back(), "Towel Active");
    auto* towel = Live<Pelmora::DraggableItem>("Tools/Towel");
    PickUp(*towel);
    TipTo(*towel, {-1, 3});
    gestures.Release();
    // One layer is clean and one is left. The drop must neither complete the step nor take the
    // towel away, as it is picked up again next.
    EXPECT_EQ(stepEvents, 0);
    PickUp(*towel);
    TipTo(*towel, {1, 3});
    gestures.Release();
    EXPECT_EQ(stepEvents, 1);
    // After completion the towel's component is disabled, so it can no longer be used.
    EXPECT_FALSE(towel->enabled());
    EXPECT_EQ(log.Logs().back(), "Clear Blood");
}

TEST_F(BabySharkSteps, TheLaserStepCompletesBeforeItsDoneAnimationPlays) {
    auto* step = kit().Step<Step_5::RemoveScarsStep>("Laser");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_machineLaserScar = kit().Tool<Step_5::MachineLaserScar>("Tools/Laser", {3, -5, 0});
    step->_listScars = {Layer("Scar1", {-1, 3}), Layer("Scar2", {1, 3})};
    // A following step that notes the frame it starts in, which shows when the laser step really
    // completed.
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    TapItem(0);
    auto* laser = Live<Pelmora::DraggableItem>("Tools/Laser");
    PickUp(*laser);
    EXPECT_EQ(Track0(), "step10");
    // The sound and the working animation begin on the pick-up, before the laser has reached a
    // scar.
    EXPECT_EQ(Plays(ESound::SFX_Removetattoo), 1);
    TipTo(*laser, {-1, 3});
    gestures.Release();
    // Putting the laser down with a scar left returns the monster to its idle animation and stops
    // the sound.
    EXPECT_EQ(Track0(), "idle5");
    EXPECT_EQ(Stops(ESound::SFX_Removetattoo), 1);
    EXPECT_EQ(stepEvents, 0);

    PickUp(*laser);
    TipTo(*laser, {1, 3});
    gestures.Release();
    EXPECT_EQ(stepEvents, 1);
    // The next step starts on the same frame as the last drop, so it already runs while the done
    // animation of this one is only beginning. A change that waits for the animation would break
    // this.
    EXPECT_EQ(Live<road_test::ProbeStep>("Steps/Next")->startFrame, frame());
    EXPECT_EQ(Track0(), "step10_done");  // set after the completion
    EXPECT_FALSE(laser->enabled());
    // The done animation lasts 1 s, which is 60 frames, and the idle follows it.
    Frames(60);
    EXPECT_EQ(Track0(), "idle5");
}

struct ScarBonusCase {
    const char* name;
    bool watch;
    // A sound given by name, as in the step's field, so a case can hold a name that matches no
    // sound.
    const char* sound;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// messages instead of raw bytes.
void PrintTo(const ScarBonusCase& c, std::ostream* os) { *os << c.name; }

class ScarBonus : public BabySharkSteps, public ::testing::WithParamInterface<ScarBonusCase> {};

TEST_P(ScarBonus, DeclinedPlaysTheDoneAnimationThenCompletesWatchedCompletesOnceCleanAndSlidOut) {
    const ScarBonusCase& c = GetParam();
    auto* step = kit().Step<Steps::RemoveScarsStep::RemoveScarsStepAds>("Bonus");
    step->_isPlayIntro = true;
    step->_adsPanel = kit().AdPanel();
    step->_machine = kit().Tool<Step_5::MachineLaserScar>("Tools/Machine", {3, -5, 0});
    step->_machine->_isPlayDisappearAnimation = false;
    // Centred on x 0 and 0.8 wide, so it reaches from -0.4 to 0.4. The two visits below go to
    // those two ends.
    step->_handleScar = {Layer("Scar", {0, 3}, {0.8f, 0.4f})};
    step->_scratchingSound = c.sound;
    step->_scratchingAnimation = "scar";
    step->_doneAnimation = "scar_done";
    step->_idleAnimation = "scar_idle";
    step->_tutorialObjects = {kit().Hint("Hints/Machine", {0, 3, 0})};
    Play();
    auto* machine = Live<Pelmora::DraggableItem>("Tools/Machine");
    Frames(31 + 121 + 48);  // the panel is up with its close button
    TapUI(c.watch ? "Canvas/AdPanel/Watch" : "Canvas/AdPanel/Decline");
    EXPECT_EQ(Live<Steps::RemoveScarsStep::RemoveScarsStepAds>("Steps/Bonus")->IsWatchedAds(), c.watch);

    if (!c.watch) {
        // A declined offer plays the done animation first and completes afterwards, so the step
        // event is still missing here.
        EXPECT_EQ(Track0(), "scar_done");
        EXPECT_EQ(stepEvents, 0);
        ASSERT_TRUE(world.StepUntil([&] { return stepEvents == 1; }, 2));
        EXPECT_EQ(Track0(), "scar_idle");
        EXPECT_FALSE(machine->gameObject().activeSelf());
        return;
    }
    WaitForTool(*machine);
    EXPECT_TRUE(Live("Hints/Machine")->activeSelf());
    PickUp(*machine);
    EXPECT_EQ(Track0(), "scar");
    EXPECT_FALSE(Live("Hints/Machine")->activeSelf());
    TipTo(*machine, {-0.4f, 3});  // half the scar
    // The name is turned into a sound when needed. The misspelt one yields none, and the
    // scratching, the animations and the completion must work all the same.
    const bool parses = std::string(c.sound) == "SFX_DrawPen";
    EXPECT_EQ(Plays(ESound::SFX_DrawPen), parses ? 1 : 0);
    gestures.Release();
    EXPECT_EQ(Track0(), "scar_idle");
    EXPECT_EQ(stepEvents, 0);

    audio.playing.insert(ESound::SFX_DrawPen);  // still rubbing: not started again
    PickUp(*machine);
    TipTo(*machine, {0.4f, 3});
    // The count stays at one for the whole test, because the sound is started only when it is not
    // already playing.
    EXPECT_EQ(Plays(ESound::SFX_DrawPen), parses ? 1 : 0);
    gestures.Release();
    EXPECT_EQ(Track0(), "scar_done");
    EXPECT_FALSE(machine->enabled());
    // The slide out is measured from the place of the drop, not from the machine's home.
    const float droppedAt = machine->transform().position().x;
    // The slide takes 0.5 s, or 30 frames. One frame before its end the step must not have
    // completed yet.
    Frames(29);
    EXPECT_EQ(stepEvents, 0);
    Frames(1);  // 0.5 s: slid out
    EXPECT_EQ(stepEvents, 1);
    EXPECT_NEAR(machine->transform().position().x, droppedAt - 10, 1e-4);
    // Together with the 30 frames of the slide this makes 60, the 1 s length of the done
    // animation.
    Frames(30);
    EXPECT_EQ(Track0(), "scar_idle");  // queued behind the done animation
}

INSTANTIATE_TEST_SUITE_P(Answers, ScarBonus,
                         ::testing::Values(ScarBonusCase{"Watched", true, "SFX_DrawPen"},
                                           ScarBonusCase{"WatchedWithAMisspeltSound", true, "SFX_DrawPn"},
                                           ScarBonusCase{"Declined", false, "SFX_DrawPen"}),
                         [](const ::testing::TestParamInfo<ScarBonusCase>& info) { return std::string(info.param.name); });

// ---- After the maze, and the end ----

struct AfterMazeCase {
    const char* name;
    // A factory, since the two levels use different step classes that the test drives through the
    // common base.
    std::function<StepAfterMaze*(content::LevelKit&)> make;
    bool watched;
    std::vector<ESound> sounds;      // in order, from the step's start
    // Durations in milliseconds. The whole list is compared, so an additional vibration fails the
    // case too.
    std::vector<int64_t> vibrations;
};
void PrintTo(const AfterMazeCase& c, std::ostream* os) { *os << c.name; }

class AfterMaze : public BabySharkSteps, public ::testing::WithParamInterface<AfterMazeCase> {};

TEST_P(AfterMaze, PlaysTheAnimationOfTheAnswerWithItsEventsAndCompletesAtItsEnd) {
    const AfterMazeCase& c = GetParam();
    // Both animations carry the same events at the same times, so differences between the cases
    // come from the step and not from the data.
    for (const char* name : {"after_ads", "after_no_ads"})
        data->AddAnimation(name, 1.0f).AddEvent(0.2f, "sound").AddEvent(0.4f, "sound1").AddEvent(0.6f, "sound2").AddEvent(0.8f, "x");
    level_test::AnsweredOffer* offer = Offer(c.watched);
    StepAfterMaze* step = c.make(kit());
    step->_adsStep = offer;
    step->ADS_ANIMATION = "after_ads";
    step->NO_ADS_ANIMATION = "after_no_ads";
    kit().Step<road_test::ProbeStep>("After");
    Play();
    EXPECT_EQ(Track0(), c.watched ? "after_ads" : "after_no_ads");
    // Two completions are awaited because the answered offer comes ahead of the step under test.
    ASSERT_TRUE(world.StepUntil([&] { return stepEvents == 2; }, 2));
    // Exactly the length of the animation, so neither the offer nor the events delay the
    // completion.
    EXPECT_NEAR(engine::Time::time(), 1.0f, 1e-4);
    std::vector<ESound> sounds;
    // Collects every sound played, so the comparison checks the order and also catches sounds that
    // should not be there.
    for (const auto& p : audio.plays) sounds.push_back(p.sound);
    EXPECT_EQ(sounds, c.sounds);
    EXPECT_EQ(device.Vibrations(), c.vibrations);
}

StepAfterMaze* MakeBabySharkAfterMaze(content::LevelKit& kit) { return kit.Step<StepAfterMaze>("AfterMaze"); }
// Ambalabu's step derives from BabyShark's, so it can be returned as the base type that the test
// configures.
StepAfterMaze* MakeAmbalabuAfterMaze(content::LevelKit& kit) {
    return kit.Step<Pelmora::Ambalabu::StepAfterMaze>("AfterMaze");
}

// BabyShark reacts alike to both answers. Ambalabu begins with the same two sounds and the 100 ms
// vibration, then adds two sounds and one of 150 ms.
INSTANTIATE_TEST_SUITE_P(
    Levels, AfterMaze,
    ::testing::Values(
        AfterMazeCase{"BabySharkWatched", MakeBabySharkAfterMaze, true, {ESound::SFX_Claw_Move, ESound::SFX_Pick}, {100}},
        AfterMazeCase{"BabySharkDeclined", MakeBabySharkAfterMaze, false, {ESound::SFX_Claw_Move, ESound::SFX_Pick}, {100}},
        AfterMazeCase{"AmbalabuWatched",
                      MakeAmbalabuAfterMaze,
                      true,
                      {ESound::SFX_Claw_Move, ESound::SFX_Pick, ESound::SFX_Claw_Move, ESound::SFX_Bounce},
                      {100, 150}}),
    [](const ::testing::TestParamInfo<AfterMazeCase>& info) { return std::string(info.param.name); });

struct FinalCase {
    const char* name;
    bool ambalabu;
    bool watched;
    const char* soundName;
    // Empty when soundName matches no known sound; the step must then play nothing and still end
    // on time.
    std::optional<ESound> sound;
    // Time from the start of the step to the completion of the level, for this case's class.
    float seconds;
};
void PrintTo(const FinalCase& c, std::ostream* os) { *os << c.name; }

class NamedSoundFinalStep : public BabySharkSteps, public ::testing::WithParamInterface<FinalCase> {};

TEST_P(NamedSoundFinalStep, LoopsTheAnimationOfTheAnswerPlaysItsSoundOnceAndCompletesOnTimeWhateverTheSound) {
    const FinalCase& c = GetParam();
    data->AddAnimation("final_ads", 1.0f);
    data->AddAnimation("final_no_ads", 1.0f);
    level_test::AnsweredOffer* offer = Offer(c.watched);
    // Held as the base type, so the fields below are set once for both levels; only the eye needs
    // the derived class.
    LastStep::LastStep* last = nullptr;
    if (c.ambalabu) {
        auto* step = kit().Step<Pelmora::Ambalabu::LastStep>("Final");
        step->_goAdsEye = kit().Object("Props/AdsEye", {0, 3, 0});
        last = step;
    } else {
        last = kit().Step<LastStep::LastStep>("Final");
    }
    last->_adsStep = offer;
    last->FINAL_ADS_ANIMATION = "final_ads";
    last->FINAL_NO_ADS_ANIMATION = "final_no_ads";
    last->_soundName = c.soundName;
    Play();
    auto* live = Live<LastStep::LastStep>("Steps/Final");
    EXPECT_EQ(Track0(), c.watched ? "final_ads" : "final_no_ads");
    // The animation loops and never ends by itself, so the completion has to come from a timer.
    EXPECT_TRUE(monster()->AnimationState().GetCurrent(0)->Loop());
    EXPECT_EQ(live->FinalSound(), c.sound);
    if (c.sound) {
        ASSERT_EQ(Plays(*c.sound), 1);
        EXPECT_FALSE(audio.plays.back().loop);
    } else {
        EXPECT_TRUE(audio.plays.empty());
    }
    const int monsterLayer = engine::Layers::NameToLayer("Monster");
    // Rounds up to whole frames: 9.36 s is 561.6 frames, so 562. The small subtraction keeps a
    // float error from turning 5 s, exactly 300 frames, into 301.
    const int frames = static_cast<int>(std::ceil(c.seconds * 60 - 1e-3f));
    Frames(frames - 1);
    EXPECT_FALSE(LevelComplete());
    // Sampled one frame before the end, to show that the eye changes layer at the completion and
    // not earlier. Without an eye the value goes unused.
    const int eyeLayerBefore = c.ambalabu ? Live("Props/AdsEye")->layer() : monsterLayer;
    Frames(1);
    EXPECT_TRUE(LevelComplete());
    // The sound is stopped once when the level completes. Without a sound, the lookup falls back
    // to None and expects no stop.
    EXPECT_EQ(Stops(c.sound.value_or(ESound::None)), c.sound ? 1 : 0);
    if (c.ambalabu) {
        EXPECT_NE(eyeLayerBefore, monsterLayer);
        EXPECT_EQ(Live("Props/AdsEye")->layer(), monsterLayer);
    }
}

// The two BabyShark cases share the 5 s, one with a sound and one without, which shows that the
// length does not depend on the sound.
INSTANTIATE_TEST_SUITE_P(
    Levels, NamedSoundFinalStep,
    ::testing::Values(FinalCase{"BabySharkWatched", false, true, "SFX_Babyshark", ESound::SFX_Babyshark, 5},
                      FinalCase{"BabySharkDeclinedWithoutASound", false, false, "SFX_NoSuchSound", std::nullopt, 5},
                      FinalCase{"AmbalabuDeclined", true, false, "SFX_Ambalabu", ESound::SFX_Ambalabu, 9.36f}),
    [](const ::testing::TestParamInfo<FinalCase>& info) { return std::string(info.param.name); });

}  // namespace
