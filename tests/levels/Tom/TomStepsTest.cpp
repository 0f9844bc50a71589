// Tom's steps and helpers: the shower's order by height and its timing (with a drop and a quick
// pick-up), the eye drops' two animations by order, the scissors' snip while its sound plays, the
// sponge's dirt, the bonus, the drag limit box and the smooth follower.
#include <gtest/gtest.h>

#include "content/kit/Showables.h"
#include "platform/render/sprite_renderer.h"
#include "src/levels/Tom/Items/EyeDropBottle.h"
#include "src/levels/Tom/Items/Scissors.h"
#include "src/levels/Tom/Items/Shower.h"
#include "src/levels/Tom/Items/Sponge.h"
#include "src/levels/Tom/Steps/BodyScrubStep.h"
#include "src/levels/Tom/Steps/ClearEyesStep.h"
#include "src/levels/Tom/Steps/CutFeathersStep.h"
#include "src/levels/Tom/Steps/EatHamburgerStep.h"
#include "src/levels/Tom/Steps/ShowerStep.h"
#include "src/levels/Tom/Utils/DragHandlerWithoutOnEnable.h"
#include "src/levels/Tom/Utils/DragLimitBox.h"
#include "src/levels/Tom/Utils/SmoothFollower.h"
#include "src/steps/Common/LevelAdsPanel.h"
#include "tests/levels/LevelStepsWorld.h"

namespace {

using namespace Pelmora::TomLevel;
using engine::Vector2;
using engine::Vector3;

// Builds one of Tom's steps at a time, plays it with presses, drags and frames, and checks the
// animation track, sounds, vibrations, visible objects and stepEvents. A step test builds its
// scene, calls Play, and from then on looks objects up by path with Live. ArmTool brings the tool
// in and sets the starting point for what counts as played or vibrated. ClearEyes and Hamburger
// run one body for both values of a flag, the order of the eyes or the answer to the offer. The
// last two tests cover the drag limit box and the smooth follower on their own.
class TomSteps : public level_test::LevelStepsWorld {
protected:
    // Blobs under "Monster/Foams" (active), at these heights, in this hierarchy order.
    void Foams(const std::vector<float>& heights) {
        kit().Object("Monster/Foams", {0, 0, 0});
        // The index gives both the name and x, while the height comes from the list, so hiding by
        // height can be told from hiding by hierarchy: heights 0, 2, 1 go in the order 1, 2, 0.
        for (size_t i = 0; i < heights.size(); ++i)
            content::FoamBlob(kit(), "Monster/Foams/Foam" + std::to_string(i), {static_cast<float>(i), heights[i], 0});
    }
    // The live blobs, each initialised and shown (as a sponge would have left them).
    std::vector<Foam*> ShowAll(size_t n) {
        std::vector<Foam*> out;
        for (size_t i = 0; i < n; ++i) {
            auto* foam = Live<Foam>("Monster/Foams/Foam" + std::to_string(i));
            // No callback is given, as nobody needs to hear of these showings. Entry i of the
            // result is Foam i, whatever its height.
            foam->Init(nullptr);
            foam->Show();
            out.push_back(foam);
        }
        return out;
    }

    ShowerStep* BuildShower(const std::vector<float>& heights) {
        Foams(heights);
        auto* head = kit().Tool("Tools/Head", {3, -5, 0});
        // The water is an object apart from the head and starts inactive; it is given the head's
        // drag handler, and the tests expect it to be on after the pick-up.
        auto* shower = kit().Object("Tools/Water", {3, -5, 0}, false)->AddComponent<Shower>();
        shower->_handler = head->gameObject().GetComponent<Pelmora::DragHandler>();
        shower->_mask = &kit().Object("Tools/Water/Mask", {3, -5, 0})->transform();
        auto* step = kit().Step<ShowerStep>("Shower");
        step->_isPlayIntro = true;
        step->_itemIndex = 0;
        step->_draggableItem = head;
        step->_shower = shower;
        step->_foamContainer = &kit().Find("Monster/Foams")->transform();
        data->AddAnimation("Idle", 1.0f);
        data->AddAnimation("Scrubbing", 1.0f);
        return step;
    }
    // The indices of the blobs that are hidden, in the order given.
    static std::vector<int> Hidden(const std::vector<Foam*>& foams) {
        // The result is always in ascending index, not in the order of hiding, so a test proves
        // the order by looking between one hiding and the next.
        std::vector<int> out;
        for (size_t i = 0; i < foams.size(); ++i)
            if (!foams[i]->IsShowed()) out.push_back(static_cast<int>(i));
        return out;
    }
    // Taps the bar and waits until the tool has slid in; what was played and vibrated until then
    // is forgotten.
    void ArmTool(const std::string& path) {
        // Taps the first item of the bar, which is why the steps here set _itemIndex to 0.
        TapItem(0);
        WaitForTool(path);
        audio.plays.clear();
        // The device's list is not emptied; its length is remembered instead, and
        // VibrationsSinceArmed skips that many entries.
        vibrationMark = device.Vibrations().size();
    }
    // With a mark of 3 and 4 vibrations recorded, this returns the last one. The min keeps the
    // start inside the list should it be shorter than the mark.
    std::vector<int64_t> VibrationsSinceArmed() const {
        const auto& all = device.Vibrations();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(vibrationMark, all.size())), all.end()};
    }

    size_t vibrationMark = 0;
};

TEST_F(TomSteps, TheShowerHidesTheBlobsFromTheTopDownHalfASecondAfterThePickUpThenEveryQuarter) {
    BuildShower({0.0f, 2.0f, 1.0f});
    Play();
    std::vector<Foam*> foams = ShowAll(3);
    ArmTool("Tools/Head");
    auto* step = Live<ShowerStep>("Steps/Shower");
    ASSERT_EQ(step->Foamables().size(), 3u);

    gestures.Press({3, -5});  // picked up: the wait begins
    EXPECT_EQ(Track0(), "Scrubbing");
    EXPECT_TRUE(Live("Tools/Water")->activeSelf());
    // One frame short of the 30 that make 0.5 s, so this and the next check pin the first hiding
    // to a single frame; 14 and 1 do the same for the quarter second.
    Frames(29);
    EXPECT_TRUE(Hidden(foams).empty());
    Frames(1);  // 0.5 s
    EXPECT_EQ(Hidden(foams), std::vector<int>{1});  // the highest
    Frames(14);
    EXPECT_EQ(Hidden(foams), std::vector<int>{1});
    Frames(1);  // 0.75 s
    EXPECT_EQ(Hidden(foams), (std::vector<int>{1, 2}));
    Frames(15);  // 1.0 s
    EXPECT_EQ(Hidden(foams), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(stepEvents, 0);
    // The step does not end with the last blob but a quarter second later: 0.5 + 3 x 0.25 = 1.25 s
    // for three blobs.
    Frames(15);  // 1.25 s: none left
    EXPECT_EQ(stepEvents, 1);
    EXPECT_FALSE(Live("Monster/Foams")->activeSelf());
    EXPECT_FALSE(Live("Tools/Water")->activeSelf());
    EXPECT_FALSE(Live("Tools/Head")->activeSelf());
    gestures.Release();
    // The tool was still held when the step ended; letting go afterwards must not end it again.
    Frames(60);
    EXPECT_EQ(stepEvents, 1);
}

TEST_F(TomSteps, ADropStopsTheShowerAndAQuickPickUpStartsNoSecondChain) {
    BuildShower({2.0f, 1.0f, 0.0f});
    Play();
    std::vector<Foam*> foams = ShowAll(3);
    ArmTool("Tools/Head");

    gestures.Press({3, -5});
    Frames(30);  // 0.5 s: the first blob goes; the next is due 0.25 s later
    ASSERT_EQ(Hidden(foams), std::vector<int>{0});
    gestures.Release();  // dropped 0.1 s before the next was due
    EXPECT_EQ(Track0(), "Idle");
    gestures.Press({3, -5});  // picked up again within 0.25 s of the drop
    // 20 frames are a third of a second: longer than the 0.25 s between hidings, so a call left
    // from the first chain would show, yet short of the new chain's 0.5 s wait.
    Frames(20);
    EXPECT_EQ(Hidden(foams), std::vector<int>{0});  // the dropped chain's call never came
    Frames(10);  // 0.5 s after the second pick-up
    EXPECT_EQ(Hidden(foams), (std::vector<int>{0, 1}));
    Frames(15);
    EXPECT_EQ(Hidden(foams), (std::vector<int>{0, 1, 2}));
    Frames(15);
    EXPECT_EQ(stepEvents, 1);
    // A second chain still running would end the step again within this second.
    Frames(60);
    EXPECT_EQ(stepEvents, 1);
    gestures.Release();
}

// The parameter is true when the left eye is treated first.
class ClearEyes : public TomSteps, public ::testing::WithParamInterface<bool> {
protected:
    void Build() {
        // Each clip lasts 0.5 s, or 30 frames, and raises its event at 0.2 s; the waits in the
        // test are counted from this.
        for (const char* name : {"left_1", "left_2", "left_idle", "right_1", "right_2", "right_idle", "done"})
            data->AddAnimation(name, 0.5f).AddEvent(0.2f, "drop");
        kit().Target("Monster/LeftEye", {-1, 3, 0}, {0.6f, 0.6f});
        kit().Target("Monster/RightEye", {1, 3, 0}, {0.6f, 0.6f});
        kit().Object("Monster/LeftDrop", {-1, 4, 0})->transform().set_eulerAngles({0, 0, 180});
        kit().Object("Monster/RightDrop", {1, 4, 0})->transform().set_eulerAngles({0, 0, 180});
        auto* bottle = kit().Tool<Pelmora::DraggableItem, DragHandlerWithoutOnEnable>("Tools/Bottle", {3, -5, 0});
        bottle->_isPlayAppearAnimation = false;
        auto* picture = bottle->gameObject().AddComponent<EyeDropBottle>();
        picture->_go = kit().Object("Tools/Bottle/Picture", {3, -5, 0});
        auto* step = kit().Step<ClearEyesStep>("Eyes");
        step->_isPlayIntro = true;
        step->_itemIndex = 0;
        step->_draggableItem = bottle;
        step->_eyeDropBottle = picture;
        step->_completedStepAnimationKey = "done";
        // Both eyes get both keys, since which one an eye plays depends on whether it is treated
        // first or second, not on its side.
        auto eye = [&](const char* side, const std::string& path) {
            ClearEyesStep::AnimationData d;
            d.EyeAnimationKey = std::string(side) + "_1";
            d.EyeCompleteAnimationKey = std::string(side) + "_2";
            d.IdleAnimationKey = std::string(side) + "_idle";
            d.EyeCollider = kit().Find<engine::Collider2D>("Monster/" + path + "Eye");
            d.EyeTarget = &kit().Find("Monster/" + path + "Drop")->transform();
            return d;
        };
        step->_eyesData = {eye("left", "Left"), eye("right", "Right")};
        Pelmora::PlaySoundData drip;
        drip.EventName = "drop";  // played by its event name, whatever its flag says
        // Written in lower case and still expected as SFX_Water_Drop, so this lookup ignores case,
        // unlike the foam's.
        drip.SoundPlayConfig.SoundName = "sfx_water_drop";
        step->_soundDatas = {drip};
        Pelmora::PlayVibrationData timed;
        // 0.1 s falls well inside the 0.5 s clip, so one treated eye gives exactly one vibration
        // of 40.
        timed.PlayAfter = 0.1f;
        timed.Duration = 40;
        step->_vibrateDatas = {timed};
    }
    // Drops the bottle on an eye and plays the eye through; the monster's animation then.
    std::string DropOn(Vector2 eye) {
        // Needed because the test drops the bottle several times, and it must be back in its place
        // before it can be dragged again.
        WaitForTool("Tools/Bottle");
        DropToolAt("Tools/Bottle", eye);
        Frames(31);  // the flight into place
        return Track0();
    }
};

TEST_P(ClearEyes, TheFirstEyePlaysItsAnimationAndTheSecondItsCompleteAnimationWhicheverComesFirst) {
    const bool leftFirst = GetParam();
    Build();
    Play();
    ArmTool("Tools/Bottle");
    const Vector2 first = leftFirst ? Vector2{-1, 3} : Vector2{1, 3};
    const Vector2 second = leftFirst ? Vector2{1, 3} : Vector2{-1, 3};
    const std::string a = leftFirst ? "left" : "right", b = leftFirst ? "right" : "left";

    EXPECT_EQ(DropOn(first), a + "_1");
    EXPECT_FALSE(Live("Tools/Bottle/Picture")->activeSelf());
    // Plays out the 0.5 s clip; the bottle's picture, hidden while the eye is being treated, is
    // back by then.
    Frames(30);
    EXPECT_EQ(Track0(), a + "_idle");
    EXPECT_TRUE(Live("Tools/Bottle/Picture")->activeSelf());
    EXPECT_EQ(audio.PlayedNames(), (std::vector<std::string>{"SFX_Pick", "SFX_Drop", "SFX_Water_Drop"}));
    EXPECT_EQ(VibrationsSinceArmed(), std::vector<int64_t>{40});

    // The cleared eye takes no second drop: the bottle goes home.
    EXPECT_EQ(DropOn(first), a + "_idle");
    EXPECT_EQ(stepEvents, 0);

    // Left first gives left_1 and then right_2; right first gives right_1 and then left_2.
    EXPECT_EQ(DropOn(second), b + "_2");
    Frames(30);
    EXPECT_EQ(stepEvents, 1);
    EXPECT_EQ(Track0(), "done");
}

INSTANTIATE_TEST_SUITE_P(Order, ClearEyes, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "left_first" : "right_first"); });

TEST_F(TomSteps, AFeatherCutWhileTheSnipStillSoundsFallsWithoutSnipOrVibration) {
    data->AddAnimation("step_10_1", 1.0f);
    data->AddAnimation("idle_7", 1.0f);
    kit().Object("Monster/Feathers", {0, 0, 0}, false);
    content::Feather(kit(), "Monster/Feathers/A", {-1, 3, 0}, "Scissors");
    content::Feather(kit(), "Monster/Feathers/B", {1, 3, 0}, "Scissors");
    auto* item = kit().Tool("Tools/Scissors", {3, -5, 0});
    engine::GameObject* tip = kit().Find("Tools/Scissors/Tip");
    tip->set_tag("Scissors");
    // Switched off at first, so the tip can cut nothing until it is turned on; its tag must match
    // the one the feathers were given.
    tip->SetActive(false);
    auto* scissors = item->gameObject().AddComponent<Scissors>();
    scissors->_draggableItem = item;
    scissors->_hitPointGo = tip;
    auto* step = kit().Step<CutFeathersStep>("Cut");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_draggableItem = item;
    step->_featherContainer = &kit().Find("Monster/Feathers")->transform();
    step->_scissors = scissors;
    Play();
    ASSERT_EQ(Live<CutFeathersStep>("Steps/Cut")->Featherables().size(), 2u);
    ArmTool("Tools/Scissors");

    // The tip sits half a unit above the tool's own position, so the pointer aims that much lower:
    // for the feather at (-1, 3) it goes to (-1, 2.5).
    const Vector2 tipOffset{0, 0.5f};
    gestures.Press({3, -5}).MoveTo(Vector2{-1, 3} - tipOffset, 10);
    EXPECT_EQ(Track0(), "step_10_1");
    ASSERT_TRUE(Live<Feathers>("Monster/Feathers/A")->IsShowed());
    EXPECT_EQ(VibrationsSinceArmed(), std::vector<int64_t>{100});
    // Set only after the first cut, which has to make its own snip and vibration.
    audio.playing.insert(ESound::SFX_Scissors);  // the snip still sounds
    gestures.MoveTo(Vector2{1, 3} - tipOffset, 10).Release();
    EXPECT_TRUE(Live<Feathers>("Monster/Feathers/B")->IsShowed());
    // Still the single vibration of feather A; B falls without adding a second, and the sounds
    // below hold one snip for two cuts.
    EXPECT_EQ(VibrationsSinceArmed(), std::vector<int64_t>{100});
    EXPECT_EQ(audio.PlayedNames(), (std::vector<std::string>{"SFX_Pick", "SFX_Scissors", "SFX_Drop"}));
    EXPECT_EQ(Track0(), "idle_7");
    EXPECT_EQ(stepEvents, 1);
}

TEST_F(TomSteps, TheSpongeLetGoWithSomeFoamShowingKeepsScrubbingAndTurnsThatMuchDirtier) {
    data->AddAnimation("Idle", 1.0f);
    data->AddAnimation("Scrubbing", 1.0f);
    kit().Object("Monster/Foams", {0, 0, 0}, false);
    // Four blobs in a row at x = -1.5, -0.5, 0.5 and 1.5; the drag below reaches only the first
    // two.
    for (int i = 0; i < 4; ++i) content::FoamBlob(kit(), "Monster/Foams/F" + std::to_string(i), {i - 1.5f, 2, 0});
    auto* item = kit().Tool("Tools/Sponge", {3, -5, 0});
    kit().Find("Tools/Sponge/Tip")->set_tag("Sponge");
    auto* sponge = item->gameObject().AddComponent<Sponge>();
    sponge->_cleanSr = kit().Object("Tools/Sponge/Clean", {3, -5, 0})->AddComponent<engine::SpriteRenderer>();
    auto* step = kit().Step<BodyScrubStep>("Scrub");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_foamContainer = &kit().Find("Monster/Foams")->transform();
    step->_draggableItem = item;
    step->_sponge = sponge;
    Play();
    ArmTool("Tools/Sponge");

    const Vector2 tipOffset{0, 0.5f};
    gestures.Press({3, -5}).MoveTo(Vector2{-1.5f, 2} - tipOffset, 10).MoveTo(Vector2{-0.5f, 2} - tipOffset, 10);
    gestures.Release();
    Frames(30);
    auto* live = Live<BodyScrubStep>("Steps/Scrub");
    EXPECT_EQ(live->ShownCount(), 2);
    EXPECT_EQ(Track0(), "Idle");
    // Two of the four blobs show, so the clean picture is down to half its opacity.
    EXPECT_FLOAT_EQ(Live<engine::SpriteRenderer>("Tools/Sponge/Clean")->color().a, 0.5f);
    EXPECT_EQ(stepEvents, 0);
    EXPECT_TRUE(Live("Tools/Sponge")->activeSelf());
}

// The parameter is true when the offer is watched and false when it is declined.
class Hamburger : public TomSteps, public ::testing::WithParamInterface<bool> {};

TEST_P(Hamburger, WatchedTheMonsterEatsThenIdlesAndDeclinedItClicksAndGoesOn) {
    const bool watch = GetParam();
    data->AddAnimation("step_10_2", 1.0f).AddEvent(0.5f, "bite");
    data->AddAnimation("idle_8", 1.0f);
    auto* step = kit().Step<EatHamburgerStep>("Bonus");
    step->_isPlayIntro = true;
    step->_adsPanel = kit().AdPanel();
    Pelmora::PlaySoundData bite;
    bite.IsPlayByEvent = true;
    bite.EventName = "bite";
    bite.SoundPlayConfig.SoundName = "SFX_Eat";
    step->_soundDatas = {bite};
    Play();
    // The panel needs time to come up before its button can be tapped. The records are cleared
    // after that, so only what the answer causes is compared.
    Frames(31 + 121);
    audio.plays.clear();
    vibrationMark = device.Vibrations().size();
    TapUI(watch ? "Canvas/AdPanel/Watch" : "Canvas/AdPanel/Decline");
    if (!watch) {
        EXPECT_EQ(stepEvents, 1);
        EXPECT_EQ(audio.PlayedNames(), (std::vector<std::string>{"SFX_Click", "SFX_Click"}));  // the panel's, the step's
        EXPECT_EQ(VibrationsSinceArmed(), (std::vector<int64_t>{100, 100}));  // the panel's, the step's
        EXPECT_FALSE(Live<EatHamburgerStep>("Steps/Bonus")->IsWatchedAds());
        // Declining plays no meal and ends the step at once, so the animation checks below apply
        // only to the watched case.
        return;
    }
    EXPECT_EQ(Track0(), "step_10_2");
    // The meal lasts 1 s, or 60 frames: at 58 the step must still be open, and at 61 it must have
    // ended.
    Frames(58);
    EXPECT_EQ(stepEvents, 0);
    Frames(3);
    EXPECT_EQ(stepEvents, 1);
    EXPECT_EQ(Track0(), "idle_8");
    // When watched, only the panel clicks; the step's own click belongs to declining.
    EXPECT_EQ(audio.PlayedNames(), (std::vector<std::string>{"SFX_Click", "SFX_Eat"}));
    EXPECT_TRUE(Live<EatHamburgerStep>("Steps/Bonus")->IsWatchedAds());
}

INSTANTIATE_TEST_SUITE_P(Answer, Hamburger, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "watched" : "declined"); });

TEST_F(TomSteps, TheDragLimitBoxKeepsADraggedObjectWithinItsBox) {
    auto* item = kit().Tool("Tools/Thing", {0, 0, 0});
    item->gameObject().AddComponent<DragLimitBox>();
    // The step is there only so that Play has something to run. The tool belongs to no step, so
    // the test turns it on itself below.
    auto* step = kit().Step<road_test::ProbeStep>("Probe");
    step->_isPlayIntro = true;
    Play();
    engine::GameObject* thing = Live("Tools/Thing");
    thing->SetActive(true);
    Frames(31);
    gestures.Press({0, 0}).MoveTo({8, -6}, 10);
    // Each axis is held on its own: the pointer at (8, -6) gives (5, -3), and the one at (-7, 4)
    // gives (-5, 3).
    EXPECT_EQ(At("Tools/Thing"), Vector2(5, -3));
    gestures.MoveTo({-7, 4}, 10);
    EXPECT_EQ(At("Tools/Thing"), Vector2(-5, 3));
    gestures.Release();
    Frames(60);
    EXPECT_EQ(At("Tools/Thing"), Vector2(0, 0));  // home again
}

TEST_F(TomSteps, TheSmoothFollowerCatchesUpAndLeansOnlyWhileItsTargetMoves) {
    engine::GameObject* target = engine::GameObject::Create(world, "Target");
    engine::GameObject* go = engine::GameObject::Create(world, "Follower");
    // The follower must not wake before its target is set, since one without a target turns itself
    // off, as the end of this test shows.
    go->SetActive(false);
    auto* follower = go->AddComponent<SmoothFollower>();
    follower->_target = &target->transform();
    go->SetActive(true);

    Frames(10);  // a target at rest: no lean
    EXPECT_EQ(go->transform().rotation(), engine::Quaternion::identity());
    target->transform().set_position({3, 0, 0});
    // After a single frame the follower is on its way, between 0 and 3, and leaning; it neither
    // jumps to the target nor waits.
    Frames(1);
    EXPECT_NE(go->transform().rotation(), engine::Quaternion::identity());
    EXPECT_GT(go->transform().position().x, 0.0f);
    EXPECT_LT(go->transform().position().x, 3.0f);
    Frames(120);
    EXPECT_NEAR(go->transform().position().x, 3.0f, 1e-3f);

    // Created active and given no target, so the component is already disabled when AddComponent
    // returns, with no frame run.
    engine::GameObject* lonely = engine::GameObject::Create(world, "NoTarget");
    auto* without = lonely->AddComponent<SmoothFollower>();
    EXPECT_FALSE(without->enabled());
}

}  // namespace
