// Salesman's steps: the clips' animations by how many hang and their sounds from the second on, a
// clip refused while another plays, the povidine's stain at 0.5 s, and the bandage bonus declined.
#include <gtest/gtest.h>

#include "src/levels/Salesman/Step3/PovidineStep.h"
#include "src/levels/Salesman/Step4/HangingClipStep.h"
#include "src/levels/Salesman/Step5/BandageStepAds.h"
#include "src/steps/Template/AskForAdsStep.h"
#include "tests/steps/Template/TemplateStepsWorld.h"

namespace {

using namespace Pelmora::Salesman;
using engine::Vector2;
using engine::Vector3;

// Plays the clip, povidine and bandage steps in small scenes and checks their animations, sounds,
// vibrations and moment of completion. The clip tests share BuildClips, which sets up two clips
// with animations named by letter and hanging order, so the track name tells which clip was
// accepted and as which one. Scenes are configured before Play and read through Live afterwards.
// Waits are in frames at 60 per second, often one past the event they cover.
class SalesmanSteps : public template_test::TemplateStepsWorld {
protected:
    // Clips A and B on a tray (inactive) and their targets; clip X's animation hung as the n-th is
    // "<x>_<n>" (1 s: "sound" at 0.2, "sound2" at 0.4), then "idle_<n>".
    Step4::HangingClipStep* BuildClips() {
        for (const char* x : {"a", "b"})
            for (int n = 1; n <= 2; ++n)
                data->AddAnimation(std::string(x) + "_" + std::to_string(n), 1.0f).AddEvent(0.2f, "sound").AddEvent(0.4f, "sound2");
        data->AddAnimation("idle_1", 2.0f);
        data->AddAnimation("idle_2", 2.0f);
        engine::GameObject* tray = kit().Tray("Tray", {0, -6, 0});
        // Starts hidden so that the tool tap has to bring it in; the clips on it are set active
        // and show along with it.
        tray->SetActive(false);
        std::vector<Step4::HangingClipStep::AnimationConfig> configs;
        const std::vector<std::string> letters{"a", "b"};
        for (size_t i = 0; i < letters.size(); ++i) {
            auto* clip = kit().Tool("Tray/" + letters[i], {i == 0 ? -1.0f : 1.0f, -6, 0});
            clip->_isPlayAppearAnimation = false;
            clip->gameObject().SetActive(true);
            Step4::HangingClipStep::AnimationConfig c;
            // Indexed by how many clips already hang, not by the clip. With B dropped first, B
            // plays entry 0, "b_1", and A then plays entry 1, "a_2".
            c.AnimationNames = {letters[i] + "_1", letters[i] + "_2"};
            c.IdleAnimationNames = {"idle_1", "idle_2"};
            c.DraggableItem = clip;
            c.Target = kit().Target("Monster/" + letters[i], {i == 0 ? -2.0f : 2.0f, 2, 0}, {1, 1});
            configs.push_back(c);
        }
        auto* step = kit().Step<Step4::HangingClipStep>("Clips");
        step->_itemIndex = 0;
        step->_animationConfigs = configs;
        // Ties a vibration of 60 to the "sound2" event. It is independent of the sounds, so the
        // first clip vibrates although it is silent.
        step->_vibrateDatas = {Pelmora::PlayVibrationData{true, "sound2", 0, 60}};
        step->_trayTransform = &tray->transform();
        kit().Step<road_test::ProbeStep>("Next");
        // Returned before Play so that a test can still alter the configuration, as the one with
        // the shortened list does.
        return step;
    }
    Pelmora::DraggableItem* Clip(const char* x) const { return Live<Pelmora::DraggableItem>(std::string("Tray/") + x); }
    engine::BoxCollider2D* Spot(const char* x) const { return Live<engine::BoxCollider2D>(std::string("Monster/") + x); }
};

TEST_F(SalesmanSteps, ClipsPlayTheirAnimationForTheCountAlreadyHangingAndOnlyLaterClipsSound) {
    BuildClips();
    Play();
    auto* step = Live<Step4::HangingClipStep>("Steps/Clips");
    TapItem(0);
    Frames(31);  // the tray is in

    Drop(*Clip("b"), *Spot("b"));  // B first: its first entry, silent
    EXPECT_EQ(TrackName(0), "b_1");
    EXPECT_FALSE(Clip("b")->gameObject().activeSelf());
    // One frame past the 1 s animation, when the idle for one hanging clip takes over.
    Frames(61);
    EXPECT_EQ(TrackName(0), "idle_1");
    EXPECT_EQ(Plays(ESound::SFX_Stretch) + Plays(ESound::SFX_Bullet_out), 0);
    EXPECT_EQ(device.Vibrations(), std::vector<int64_t>{60});  // the event cue, for every clip

    Drop(*Clip("a"), *Spot("a"));  // then A: its second entry, with both sounds
    EXPECT_EQ(TrackName(0), "a_2");
    // "sound2" at 0.4 s is frame 24, so 25 frames are enough for its sound. The stretch is tied to
    // the earlier event but comes 0.5 s after it, at 0.7 s or frame 42; 25 + 18 = 43 passes that.
    // The two sounds are thus heard in the reverse order of their events.
    Frames(25);  // "sound2" at 0.4 s
    EXPECT_EQ(Plays(ESound::SFX_Bullet_out), 1);
    EXPECT_EQ(Plays(ESound::SFX_Stretch), 0);
    Frames(18);  // "sound" at 0.2 s, plus 0.5 s
    EXPECT_EQ(Plays(ESound::SFX_Stretch), 1);
    Frames(20);
    EXPECT_EQ(TrackName(0), "idle_2");
    // Done here means that no clip is left to hang. Completion is a separate, later moment, after
    // the tray's half-second exit.
    EXPECT_TRUE(step->IsDone());
    EXPECT_EQ(step->completeCount(), 0);  // the tray leaves first
    Frames(31);
    EXPECT_EQ(step->completeCount(), 1);
    EXPECT_FALSE(Live("Tray")->activeSelf());
}

TEST_F(SalesmanSteps, AClipDroppedWhileAnotherPlaysGoesHomeAndCanBePlacedAfterwards) {
    BuildClips();
    Play();
    auto* step = Live<Step4::HangingClipStep>("Steps/Clips");
    TapItem(0);
    Frames(31);
    Drop(*Clip("a"), *Spot("a"));
    ASSERT_TRUE(step->IsAnimationPlaying());
    Drop(*Clip("b"), *Spot("b"));
    EXPECT_TRUE(Clip("b")->gameObject().activeSelf());
    EXPECT_EQ(TrackName(0), "a_1");
    // The count rises when a clip's animation ends, not when it is dropped, so it is still 0 while
    // the first one plays.
    EXPECT_EQ(step->currentAnimationCount(), 0);
    // Both conditions are needed: a new drop is refused while the animation runs, and the clip
    // must have finished its way home before it is gripped again.
    ASSERT_TRUE(world.StepUntil([&] { return !step->IsAnimationPlaying() && !engine::Tween::IsTweening(Clip("b")->gameObject()); }, 5));
    EXPECT_NEAR((Clip("b")->transform().position().xy() - Vector2{1, -6}).Magnitude(), 0, 1e-3f);

    Drop(*Clip("b"), *Spot("b"));
    // The refused drop must not use up a number: one clip hangs, so B takes its second entry.
    EXPECT_EQ(TrackName(0), "b_2");
}

TEST_F(SalesmanSteps, AClipWithoutAnAnimationForItsCountIsReportedAndHangsAtOnce) {
    auto* step = BuildClips();
    // With one clip hanging the step looks for entry 1 in a list of length 1. It must warn, count
    // the clip at once and still finish, or the level would be stuck.
    step->_animationConfigs[1].AnimationNames = {"b_1"};  // nothing for B hung second
    Play();
    auto* live = Live<Step4::HangingClipStep>("Steps/Clips");
    TapItem(0);
    Frames(31);
    Drop(*Clip("a"), *Spot("a"));
    Frames(61);
    Drop(*Clip("b"), *Spot("b"));
    EXPECT_EQ(live->currentAnimationCount(), 2);
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{"HangingClipStep 'Clips': config 1 has no animation for 1 clips placed"});
    Frames(31);
    EXPECT_EQ(live->completeCount(), 1);
}

TEST_F(SalesmanSteps, ThePovidineStainShowsHalfASecondIntoTheAnimationWhateverItsLength) {
    auto povidineData = std::make_shared<spine::SkeletonData>("povidine");
    // At 3 s the animation is far longer than the stain's delay, so a stain timed by the end or by
    // a share of the length would miss frame 30.
    povidineData->AddAnimation("disinfect", 3.0f);
    auto* splash = kit().Object("Splash", {0, 2, 0}, false)->AddComponent<spine::SkeletonAnimation>();
    splash->skeletonDataAsset = povidineData;
    auto* wound = kit().Target("Monster/Wound", {0, 2, 0});
    auto* bottle = kit().Tool("Tools/Bottle", {3, -6, 0});
    auto* next = kit().Tool("Tools/Gauze", {-3, -6, 0});
    next->_isPlayAppearAnimation = false;
    // The next tool is in view from the start but cannot be dragged; completing this step is what
    // enables its handler.
    next->gameObject().GetComponent<Pelmora::DragHandler>()->set_enabled(false);
    engine::GameObject* stain = kit().Object("Monster/Stain", {0, 2, 0}, false);
    auto* step = kit().Step<Step3::PovidineStep>("Povidine");
    step->_draggableItem = bottle;
    step->_target = wound;
    step->_animationName = "disinfect";
    step->_povidineAnimation = splash;
    step->_medicalObj = stain;
    step->_toolObj = next;
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    auto* live = Live<Step3::PovidineStep>("Steps/Povidine");
    auto* gauze = Live<Pelmora::DraggableItem>("Tools/Gauze");
    EXPECT_TRUE(gauze->gameObject().activeSelf());
    EXPECT_FALSE(gauze->dragHandler()->enabled());
    const size_t mark = device.Vibrations().size();
    Drop(*Live<Pelmora::DraggableItem>("Tools/Bottle"), *Live<engine::BoxCollider2D>("Monster/Wound"));
    EXPECT_TRUE(Live("Splash")->activeSelf());
    Frames(29);
    EXPECT_FALSE(Live("Monster/Stain")->activeSelf());
    Frames(1);
    EXPECT_TRUE(Live("Monster/Stain")->activeSelf());
    EXPECT_EQ(Plays(ESound::SFX_Glue), 1);
    EXPECT_EQ(device.Vibrations().size(), mark + 1);
    // 30 + 150 = 180 frames make up the 3 s. Completion needs a further half second, in which the
    // splash moves out before it is hidden.
    Frames(150);  // the 3 s animation has ended; the skeleton leaves
    EXPECT_EQ(live->completeCount(), 0);
    Frames(31);
    EXPECT_EQ(live->completeCount(), 1);
    EXPECT_FALSE(Live("Splash")->activeSelf());
    EXPECT_TRUE(gauze->dragHandler()->enabled());
}

TEST_F(SalesmanSteps, TheBandageIsSkippedWhenItsOfferWasDeclinedAndTheStainGoesAnyway) {
    auto* bandage = kit().Tool("Tools/Bandage", {3, -6, 0});
    engine::GameObject* stain = kit().Object("Monster/Stain", {0, 2, 0});
    auto* offer = kit().Step<Pelmora::AskForAdsStep>("Offer");
    offer->_adsPanel = kit().AdPanel();
    auto* step = kit().Step<Step5::BandageStepAds>("Bandage");
    step->_draggableItem = bandage;
    // The bandage step reads the answer from the offer step, so the offer is added first and has
    // been answered by the time the bandage starts.
    step->_adsStep = offer;
    step->_objApplyHeads = {stain};
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    // activeInHierarchy also takes in the parents, so the wait ends when the button can really be
    // seen and not when just its own flag is set.
    ASSERT_TRUE(world.StepUntil([&] { return Live("Canvas/AdPanel/Decline")->activeInHierarchy(); }, 5));
    Frames(60);
    TapUI("Canvas/AdPanel/Decline");
    // No frame is run after the tap: a declined offer must complete the step at once and still
    // hide the stain.
    EXPECT_EQ(Live<Step5::BandageStepAds>("Steps/Bandage")->completeCount(), 1);
    EXPECT_FALSE(Live("Monster/Stain")->activeSelf());
    EXPECT_FALSE(Live("Tools/Bandage")->activeSelf());
}

}  // namespace
