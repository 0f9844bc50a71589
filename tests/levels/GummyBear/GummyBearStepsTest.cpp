// GummyBear's steps: the cement sprayed patch by patch along its path, the scrubber's buzz every
// fifth of the work with the cement fading, the fill ended by the pouring pot's clip, and the
// colour bonus declined.
#include <gtest/gtest.h>

#include "content/kit/ScratchLayer.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "src/levels/GummyBear/Step3/FillHeadStep.h"
#include "src/levels/GummyBear/Step4/Cement.h"
#include "src/levels/GummyBear/Step4/SprayCementStep.h"
#include "src/levels/GummyBear/Step5/PotScrubberStep.h"
#include "src/levels/GummyBear/Step5/SprayColorStep.h"
#include "src/steps/Common/AnimationEventHandler.h"
#include "tests/steps/Template/TemplateStepsWorld.h"

namespace {

using namespace Pelmora::GummyBear;
using engine::Vector2;
using engine::Vector3;

// Follows four steps frame by frame, checking what has happened just before and just after the
// moments where their state changes. Cements builds the patches that the spraying and scrubbing
// tests share; the fill and the colour bonus set up their own objects. Steps are wired before
// Play, live objects are then fetched by path, and drops or directly invoked events drive them.
// Most waits are derived from a 1/60 s frame, so 18 frames stand for 0.3 s and 6 for 0.1 s.
// Completion is read from the step's own completeCount, which also shows that it has not come too
// early.
class GummyBearSteps : public template_test::TemplateStepsWorld {
protected:
    // Cement i at `spots[i]` (inactive, as until the spray step starts, unless told), with its check point, its patch at
    // scale 0.2 and its path from (-1, 1) to (1, 1) around it.
    std::vector<engine::Ref<Step4::Cement>> Cements(const std::vector<Vector3>& spots, bool active = false) {
        std::vector<engine::Ref<Step4::Cement>> out;
        for (size_t i = 0; i < spots.size(); ++i) {
            const std::string path = "Monster/Cement" + std::to_string(i);
            auto* cement = kit().Object(path, spots[i], active)->AddComponent<Step4::Cement>();
            cement->_checkPoint = kit().Target(path + "/Spot", spots[i], {1, 1});
            auto* patch = kit().Object(path + "/Patch", spots[i])->AddComponent<engine::SpriteRenderer>();
            // Starts small so that growth can be measured: the spraying test expects this patch at
            // scale 1 when the path ends.
            patch->transform().set_localScale({0.2f, 0.2f, 1});
            cement->_cementSr = patch;
            engine::GameObject* start = kit().Object(path + "/Start", spots[i] + Vector3{-1, 1, 0});
            start->transform().set_localEulerAngles({0, 0, 30});
            cement->_sprayStartPoint = &start->transform();
            cement->_sprayEndPoint = &kit().Object(path + "/End", spots[i] + Vector3{1, 1, 0})->transform();
            out.emplace_back(cement);
        }
        return out;
    }
    Step4::Cement* LiveCement(size_t i) const { return Live<Step4::Cement>("Monster/Cement" + std::to_string(i)); }

    std::vector<int64_t> VibrationsSince(size_t mark) const {
        const auto& all = device.Vibrations();
        // Copies what was recorded after the mark, so later vibrations do not change a result
        // already taken. Limiting the mark to the list's size gives an empty result instead of an
        // iterator past the end.
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(mark, all.size())), all.end()};
    }
};

TEST_F(GummyBearSteps, TheSprayerSpraysOnlyFreshSpotsAndTheStepEndsAfterTheLastPathAndTheSlideOut) {
    // 0.8 s equals the 0.3 s needed to reach the path plus the 0.5 s along it, the two waits
    // checked in the loop.
    for (const char* patch : {"patch_0", "patch_1", "patch_2"}) data->AddAnimation(patch, 0.8f);
    data->AddAnimation(Step4::SprayCementStep::kIdleAnimation, 2.0f);
    // Left inactive here; the check right after Play shows that the step itself switches them on,
    // before the item is tapped.
    auto cements = Cements({{-2, 0, 0}, {2, 0, 0}, {0, -2, 0}});
    auto* sprayer = kit().Tool("Tools/Sprayer", {3, -6, 0});
    auto* step = kit().Step<Step4::SprayCementStep>("Spray");
    step->_itemIndex = 0;
    step->_animationNames = {"patch_0", "patch_1", "patch_2"};
    step->_sprayer = sprayer;
    step->_dragHandler = sprayer->gameObject().GetComponent<Pelmora::DragHandler>();
    // The tilt taken on at pick-up. After a drop that sprays nothing, the z angle has to come back
    // to 0 within the 30 frames below.
    step->_rotationWhenPickedUp = {0, 0, 20};
    step->_cements = cements;
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    auto* live = Live<Step4::SprayCementStep>("Steps/Spray");
    auto* tool = Live<Pelmora::DraggableItem>("Tools/Sprayer");
    EXPECT_TRUE(LiveCement(0)->gameObject().activeSelf());
    TapItem(0);

    // Between two spots: nothing is sprayed; the sprayer turns back and goes home.
    Drop(*tool, Vector2{0, 2});
    EXPECT_FALSE(live->isSpraying());
    Frames(30);
    EXPECT_NEAR(tool->transform().localEulerAngles().z, 0, 0.5f);
    EXPECT_EQ(live->sprayedCount(), 0);

    // Spots are visited in list order, so spot i goes with clip "patch_i" and the counts can be
    // compared with i + 1.
    for (int i = 0; i < 3; ++i) {
        Step4::Cement* cement = LiveCement(static_cast<size_t>(i));
        Drop(*tool, *cement->CheckPoint());
        // An assertion, since the timing checks below make no sense if this spot did not start a
        // spray.
        ASSERT_TRUE(live->isSpraying()) << i;
        EXPECT_EQ(TrackName(0), "patch_" + std::to_string(i));
        EXPECT_FALSE(tool->dragHandler()->enabled());  // no drag while it sprays
        Frames(18);  // 0.3 s: at the start of the path
        EXPECT_EQ(Plays(ESound::SFX_SprayCement), i + 1);
        // The check point goes off as soon as the spraying starts, so the same spot cannot be hit
        // again.
        EXPECT_FALSE(cement->CheckPoint()->gameObject().activeSelf());
        // 0.5 s is 30 frames; the extra one makes sure the end has been passed before the count
        // and the full scale are read.
        Frames(31);  // 0.5 s more: at its end
        EXPECT_EQ(live->sprayedCount(), i + 1);
        EXPECT_NEAR(cement->_cementSr->transform().localScale().x, 1, 1e-3f);
        if (i == 0) {
            // The sprayed spot again: its check point is off, so only the turn back.
            Drop(*tool, *cement->CheckPoint());
            EXPECT_FALSE(live->isSpraying());
            EXPECT_EQ(live->sprayedCount(), 1);
        }
    }
    // The last path is done: the sprayer slides out, then the step completes and "idle_4" loops.
    EXPECT_EQ(live->completeCount(), 0);
    // 31 frames are 0.52 s, within which the slide-out must finish. Completion hangs on that
    // slide, not on the last patch, hence the zero just before.
    Frames(31);
    EXPECT_EQ(live->completeCount(), 1);
    EXPECT_EQ(TrackName(0), Step4::SprayCementStep::kIdleAnimation);
    EXPECT_TRUE(Track(0)->Loop());
    // One sound for each of the three spots: neither the drop between them nor the repeated one on
    // the first spot added any.
    EXPECT_EQ(Plays(ESound::SFX_SprayCement), 3);
}

TEST_F(GummyBearSteps, TheScrubberBuzzesEveryFifthOfTheWorkAndTheCementFadesWithWhatIsLeft) {
    data->AddAnimation("scrub", 1.0f);
    data->AddAnimation("scrubbed", 2.0f);
    data->AddAnimation(Step5::PotScrubberStep::kIdleAnimation, 2.0f);
    // Created active, as no spray step runs in this test to switch them on.
    auto cements = Cements({{-2, 0, 0}, {2, 0, 0}}, true);
    engine::GameObject* skin = content::BuildScratchLayer(world, kit().monster()->transform(), "Skin", {0, 0, 0}, {2, 2},
                                                          scratch::ScratchMode::Restore);
    auto* scrubber = kit().Tool("Tools/Scrubber", {3, -6, 0});
    auto* step = kit().Step<Step5::PotScrubberStep>("Scrub");
    step->_itemIndex = 0;
    step->_animationName = "scrub";
    step->_idleAnimationName = "scrubbed";
    step->_potScrubber = scrubber;
    step->_scrubberTransform = &scrubber->transform();
    step->_hitPoint = &kit().Find("Tools/Scrubber/Tip")->transform();
    step->_scratchHandlers = {skin->GetComponent<Pelmora::ScratchHandler>()};
    step->_cements = cements;
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    // The test raises this layer's progress event itself, which gives exact values that real
    // strokes could hardly hit.
    auto* layer = Live<Pelmora::ScratchHandler>("Monster/Skin");
    TapItem(0);
    Frames(5);

    // Reports of the progress rising; the step works on what is left, 1 - progress.
    struct Report {
        float progress;
        bool buzz;
    };
    // The limit moves with the last buzz instead of staying on fixed fifths. After the buzz at
    // 0.79 left the next is due at 0.59, so 0.6 left is silent and 0.58 buzzes; the limit is then
    // 0.38, so 0.5 is silent and 0.3 buzzes; it is then 0.1, which 0.01 passes.
    const std::vector<Report> reports{{0.1f, false}, {0.19f, false}, {0.21f, true},   // 0.79: the first at or below 0.8
                                      {0.3f, false}, {0.4f, false},  {0.42f, true},   // 0.58: 0.2 below the last buzz
                                      {0.5f, false}, {0.7f, true},   {0.99f, true}};
    // Vibrations from tapping the item are already in the record and must not be counted as
    // scrubbing.
    const size_t mark = device.Vibrations().size();
    size_t buzzes = 0;
    for (const Report& r : reports) {
        layer->OnScratchProgressChanged.Invoke(r.progress);
        buzzes += r.buzz;
        // Compared after every report, not just at the end, so a buzz given one report too early
        // or too late is caught. The progress is printed to tell which one failed.
        EXPECT_EQ(VibrationsSince(mark).size(), buzzes) << r.progress;
        // Opacity equals the share left, for example 0.9 after a report of 0.1. The second cement
        // is read to show that the fading reaches past the first in the list.
        EXPECT_NEAR(LiveCement(1)->_cementSr->color().a, 1 - r.progress, 1e-5f) << r.progress;
    }
    for (int64_t ms : VibrationsSince(mark)) EXPECT_EQ(ms, 100);
    EXPECT_GE(Plays(ESound::SFX_Scrubbing), 1);

    // A drop with the layer not clean: "idle_4" with the layer and the cements still there.
    auto* tool = Live<Pelmora::DraggableItem>("Tools/Scrubber");
    // No stroke was made on the skin, and the last report was 0.99, short of 1. The drop therefore
    // ends the scrubbing for now without completing the step.
    Drop(*tool, Vector2{4, 4});
    EXPECT_EQ(TrackName(0), Step5::PotScrubberStep::kIdleAnimation);
    EXPECT_TRUE(layer->gameObject().activeSelf());
    EXPECT_TRUE(LiveCement(0)->gameObject().activeSelf());
    EXPECT_EQ(Live<Step5::PotScrubberStep>("Steps/Scrub")->completeCount(), 0);
}

TEST_F(GummyBearSteps, TheFillEndsATenthOfASecondAfterThePouringClipEndsWhileThePotStillLeaves) {
    data->AddAnimation("fill", 1.0f);
    data->AddAnimation("filled", 2.0f);
    auto* head = kit().Target("Monster/Head", {0, 3, 0});
    auto* pot = kit().Tool("Tools/Pot", {3, -6, 0});
    engine::GameObject* pouring = kit().Object("Props/Pouring", {0, 5, 0}, false);
    auto* events = pouring->AddComponent<Pelmora::AnimationEventHandler>();
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    // The end event sits exactly at the clip's 1.5 s. That moment ends the fill, while the
    // monster's own "fill" clip lasts 1 s and has to loop to cover it.
    controller->animationClips = {std::make_shared<engine::AnimationClip>(engine::AnimationClip{"pour", 1.5f, false, {{1.5f, "EndAnimation"}}})};
    pouring->AddComponent<engine::Animator>()->set_runtimeAnimatorController(controller);
    auto* step = kit().Step<Step3::FillHeadStep>("Fill");
    step->_itemIndex = 0;
    step->_draggableItem = pot;
    step->_target = head;
    step->_animationName = "fill";
    step->_idleAnimationName = "filled";
    step->_soundDatas = {Pelmora::PlaySoundData{false, "", 0.2f, {"SFX_cream", 0, true}}};
    // A vibration entry is configured, so the empty record at the end of the test does not come
    // from an empty list.
    step->_vibrateDatas = {Pelmora::PlayVibrationData{false, "", 0, 100}};
    step->_toolObject = pouring;
    step->_animationEventHandler = events;
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    auto* live = Live<Step3::FillHeadStep>("Steps/Fill");
    engine::GameObject* pour = Live("Props/Pouring");
    TapItem(0);
    // Marked after the tap, so that the final check covers the fill alone.
    const size_t mark = device.Vibrations().size();
    Drop(*Live<Pelmora::DraggableItem>("Tools/Pot"), *Live<engine::BoxCollider2D>("Monster/Head"));
    EXPECT_TRUE(pour->activeSelf());
    EXPECT_EQ(TrackName(0), "fill");
    EXPECT_TRUE(Track(0)->Loop());

    // 89 / 60 is 1.483 s, the last frame before the event. Together with the single frame after
    // it, this pins the change to "filled" to one frame.
    Frames(89);  // the clip's end at 1.5 s not reached yet; the fill loops on
    EXPECT_EQ(Plays(ESound::SFX_cream), 1);
    EXPECT_EQ(TrackName(0), "fill");
    Frames(1);  // 1.5 s: the end event
    EXPECT_EQ(TrackName(0), "filled");
    EXPECT_EQ(Stops(ESound::SFX_cream), 1);
    EXPECT_EQ(live->completeCount(), 0);
    Frames(6);  // 0.1 s later
    EXPECT_EQ(live->completeCount(), 1);
    EXPECT_TRUE(pour->activeSelf());  // still on its way out
    // Read when the step is already complete: the pot must still be short of -10, which shows that
    // completion does not wait for it to leave.
    const float leaving = pour->transform().position().x;
    EXPECT_GT(leaving, -10);
    // Adds up to 37 frames, about 0.62 s, since the end event. By then the pot must have reached
    // -10 and been switched off.
    Frames(31);
    EXPECT_FALSE(pour->activeSelf());
    EXPECT_NEAR(pour->transform().position().x, -10, 1e-3f);
    EXPECT_TRUE(VibrationsSince(mark).empty());  // no vibration cues for the fill
}

TEST_F(GummyBearSteps, DecliningTheColourCompletesTheBonusAtOnceWithTheLayerHidden) {
    engine::GameObject* color = content::BuildScratchLayer(world, kit().monster()->transform(), "Color", {0, 0, 0},
                                                           {2, 2}, scratch::ScratchMode::Restore);
    auto* sprayer = kit().Tool("Tools/Sprayer", {3, -6, 0});
    auto* step = kit().Step<Step5::SprayColorStep>("Color");
    step->_adsPanel = kit().AdPanel();
    step->_sprayer = sprayer;
    step->_handleSpray = color->GetComponent<Pelmora::ScratchHandler>();
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    auto* live = Live<Step5::SprayColorStep>("Steps/Color");
    // Hidden as soon as the level plays, before any choice about the colour is made.
    EXPECT_FALSE(Live("Monster/Color")->activeSelf());
    // Checks activity through the parents too, so a button in a hidden panel does not count as
    // ready. If it never appears the test stops here instead of tapping nothing.
    ASSERT_TRUE(world.StepUntil([&] { return Live("Canvas/AdPanel/Decline")->activeInHierarchy(); }, 5));
    Frames(60);
    TapUI("Canvas/AdPanel/Decline");
    // No frame passes between the tap and this check, so the completion must happen within the tap
    // itself.
    EXPECT_EQ(live->completeCount(), 1);
    EXPECT_FALSE(live->IsWatchedAds());
    EXPECT_FALSE(Live("Monster/Color")->activeSelf());
    EXPECT_FALSE(Live("Tools/Sprayer")->activeSelf());
}

}  // namespace
