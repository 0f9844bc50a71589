// Patapim's steps: the hammer before the axe and the circles marking each branch, the haircut's
// buzz on the summed progress and the falling tufts, the leaves in order, and the water that runs
// only while held and stops when the merge ends.
#include <gtest/gtest.h>

#include "content/kit/ScratchLayer.h"
#include "src/levels/Patapim/Step1/AxeStep.h"
#include "src/levels/Patapim/Step2/HairCutStep.h"
#include "src/levels/Patapim/Step2/HairDropHandler.h"
#include "src/levels/Patapim/Step5/DragLeafStep.h"
#include "src/levels/Patapim/Step5/WateringStep.h"
#include "src/steps/Common/FrameByFrameAnimator.h"
#include "tests/steps/Template/TemplateStepsWorld.h"

namespace {

using namespace Pelmora::Patapim;
using engine::Vector2;
using engine::Vector3;

// Builds small scenes with a monster, tools and a step followed by a probe step, plays them, and
// checks what taps, drops and holds change. Scenes are put together through kit(), and after Play
// the objects are looked up again by path with Live, so the paths must match in both places. Time
// is counted in frames at 60 per second, and many waits run one frame longer than the animation or
// slide they cover. Sounds, vibrations and the track on the monster are the evidence that a step
// reacted.
class PatapimSteps : public template_test::TemplateStepsWorld {
protected:
    // Copies the vibrations recorded from index mark on, so a test can ignore earlier ones.
    // Clamping mark to the size makes a mark past the end give an empty list and not an invalid
    // range.
    std::vector<int64_t> VibrationsSince(size_t mark) const {
        const auto& all = device.Vibrations();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(mark, all.size())), all.end()};
    }
};

TEST_F(PatapimSteps, TheAxeComesAfterTheHammerAndACircleMarksEachBranchInTurn) {
    data->AddAnimation(Step1::AxeStep::kHammerAnimation, 1.0f);
    data->AddAnimation(Step1::AxeStep::kIdleAnimation, 2.0f);
    auto* axe = kit().Tool("Tools/Axe", {3, -6, 0});
    Pelmora::AnimationCase branches;
    std::vector<engine::Ref<engine::GameObject>> circles;
    const std::vector<const char*> spots{"spot_a", "spot_b", "spot_c"};
    for (size_t i = 0; i < spots.size(); ++i) {
        Pelmora::AnimationConfig c;
        c.AnimationName = spots[i];
        // The branches stand 2 apart at x -2, 0 and 2, and their boxes have size 1, so a drop on
        // one does not touch its neighbour.
        c.Target = kit().Target("Monster/Branch" + std::to_string(i), {-2.0f + 2.0f * static_cast<float>(i), 2, 0}, {1, 1});
        branches.AnimationConfigs.push_back(c);
        circles.emplace_back(kit().Hint("Hints/Circle" + std::to_string(i), {}));
    }
    auto* step = kit().Step<Step1::AxeStep>("Axe");
    step->_itemIndex = 0;
    step->_draggableItem = axe;
    // The step takes a list of cases; this one case holds all three branches, and circle i belongs
    // to branch i by position in the list.
    step->_animationCase = {branches};
    step->_circleIndicators = circles;
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    auto* live = Live<Step1::AxeStep>("Steps/Axe");
    auto* tool = Live<Pelmora::DraggableItem>("Tools/Axe");
    auto circle = [&](int i) { return Live("Hints/Circle" + std::to_string(i))->activeSelf(); };
    TapItem(0);
    EXPECT_EQ(TrackName(0), Step1::AxeStep::kHammerAnimation);
    EXPECT_EQ(Track(0)->MixDuration(), 0);
    // 35 frames are 0.583 s, just short of the 0.6 s delay, and the next frame reaches it. Tool
    // and circle must appear on that same frame.
    Frames(35);
    EXPECT_FALSE(tool->gameObject().activeSelf());  // not before 0.6 s
    EXPECT_FALSE(circle(0));
    Frames(1);
    EXPECT_TRUE(tool->gameObject().activeSelf());
    EXPECT_TRUE(circle(0));
    // 36 + 30 = 66 frames have passed since the tap, beyond the 60 of the 1 s hammer animation, so
    // the idle must have followed.
    Frames(30);
    EXPECT_EQ(TrackName(0), Step1::AxeStep::kIdleAnimation);  // the hammer has ended

    // A drop hides the circle of its own branch at once, but the next circle waits for the
    // branch's animation to end. The i < 2 guards are there because the third branch has no circle
    // after it; its end completes the step.
    for (int i = 0; i < 3; ++i) {
        Drop(*tool, *Live<engine::BoxCollider2D>("Monster/Branch" + std::to_string(i)));
        EXPECT_EQ(TrackName(0), spots[static_cast<size_t>(i)]);
        EXPECT_FALSE(circle(i)) << i;
        if (i < 2) {
            EXPECT_FALSE(circle(i + 1));
        }
        Frames(31);  // the branch's 0.5 s animation ends
        if (i < 2) {
            EXPECT_TRUE(circle(i + 1)) << i;
        }
    }
    EXPECT_EQ(live->completeCount(), 1);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(circle(i));
}

TEST_F(PatapimSteps, TheHaircutBuzzesEachTimeTheSummedProgressGrowsByFive) {
    engine::GameObject* hair = content::BuildScratchLayer(world, kit().monster()->transform(), "Hair", {0, 1, 0}, {2, 2});
    // Switched off before Play, so finding it active afterwards proves that the step's start
    // turned it on.
    hair->SetActive(false);
    data->AddAnimation(Step2::HairCutStep::kIdleAnimation, 2.0f);
    auto* trimmer = kit().Tool("Tools/Trimmer", {3, -6, 0});
    auto* step = kit().Step<Step2::HairCutStep>("Cut");
    step->_itemIndex = 0;
    step->_draggableItem = trimmer;
    step->_scratchingSound = "SFX_Trimmer";
    step->_scratchHandlers = {hair->GetComponent<Pelmora::ScratchHandler>()};
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    auto* live = Live<Step2::HairCutStep>("Steps/Cut");
    auto* layer = Live<Pelmora::ScratchHandler>("Monster/Hair");
    EXPECT_TRUE(layer->gameObject().activeSelf());  // switched on by the start
    EXPECT_EQ(TrackName(0), Step2::HairCutStep::kIdleAnimation);

    // Reports of the layer's progress so far; the buzz follows their sum.
    const size_t mark = device.Vibrations().size();
    // Progress reports add up, and the sum is compared with the sum at the last buzz, not with
    // multiples of 5. Buzzes come at 5.5, at 12.5 (7 more) and at 22 (9.5 more). The report that
    // reaches 17 is the telling one: it passes 15 but is only 4.5 above 12.5, so it must stay
    // silent.
    const std::vector<std::pair<float, int>> reports{{1.0f, 0}, {2.0f, 0}, {2.5f, 1},  // sum 5.5
                                                     {3.0f, 1}, {4.0f, 2},              // 8.5, 12.5
                                                     {4.5f, 2}, {5.0f, 3}};             // 17, 22
    for (const auto& [progress, buzzes] : reports) {
        layer->OnScratchProgressChanged.Invoke(progress);
        EXPECT_EQ(VibrationsSince(mark).size(), static_cast<size_t>(buzzes)) << live->totalProgress();
    }
    EXPECT_EQ(log.Count("Vibrate"), 3u);
    // The trimmer back home stops the rubbing sound.
    TapItem(0);
    Drop(*Live<Pelmora::DraggableItem>("Tools/Trimmer"), Vector2{-4, 4});
    // Counted right after the drop, so a stop made by the release itself does not satisfy the
    // wait. What is awaited is a further stop, once the trimmer has travelled home.
    const int stopsAtDrop = Stops(ESound::SFX_Trimmer);
    ASSERT_TRUE(world.StepUntil([&] { return Stops(ESound::SFX_Trimmer) > stopsAtDrop; }, 3));
}

TEST_F(PatapimSteps, ATuftFallsOnceWhenTheTrimmerPassesAndOtherCollidersAreIgnored) {
    auto* trimmer = kit().Tool("Tools/Trimmer", {3, -6, 0});
    // The handler sits on the trimmer's tip, so it is the tip's contacts that count, not those of
    // the tool's body.
    auto* drops = kit().Find("Tools/Trimmer/Tip")->AddComponent<Step2::HairDropHandler>();
    auto* tuft = kit().Object("Monster/Tuft", {0, 2, 0})->AddComponent<engine::BoxCollider2D>();
    tuft->isTrigger = true;
    kit().Object("Monster/Stranger", {0, 0, 0})->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
    auto* fall = kit().Object("Props/Fall", {0, 2, 0}, false)->AddComponent<engine::SpriteRenderer>();
    // Target and falling sprite are paired by index: touching the first target starts the first
    // drop.
    drops->_targets = {tuft};
    drops->_hairDrops = {fall};
    auto* step = kit().Step<Pelmora::ScratchingStep>("Cut");
    step->_itemIndex = 0;
    step->_draggableItem = trimmer;
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    auto* tool = Live<Pelmora::DraggableItem>("Tools/Trimmer");
    TapItem(0);
    WaitForTool(*tool);
    // The tool is gripped at its own position, so it is the tool's origin that follows the finger
    // while the tip stays offset from it. Subtracting this offset from the wanted point brings the
    // tip there: a finger at (-tip.x, 2 - tip.y) puts the tip at (0, 2), on the tuft.
    const Vector3 tip = tool->HitPointPos() - tool->transform().position();
    gestures.Press(tool->transform().position().xy());
    gestures.MoveTo(Vector2{-tip.x, -tip.y}, 10);       // over the stranger
    gestures.MoveTo(Vector2{-tip.x, 2 - tip.y}, 10);    // over the tuft
    Frames(2);
    EXPECT_FALSE(Live("Monster/Tuft")->activeSelf());
    EXPECT_TRUE(Live("Monster/Stranger")->activeSelf());
    engine::GameObject* falling = Live("Props/Fall");
    EXPECT_TRUE(falling->activeSelf());
    // The second pass crosses the tuft's place after the tuft was hidden. The fall already running
    // must go on undisturbed, from y 2 down to -5, and then end hidden with alpha 0.
    gestures.MoveTo(Vector2{-tip.x, -tip.y}, 5).MoveTo(Vector2{-tip.x, 2 - tip.y}, 5);  // and back over its place
    Frames(21);
    EXPECT_NEAR(falling->transform().position().y, -5, 1e-3f);
    Frames(10);  // 0.2 s + 0.3 s of fading after the fall began
    EXPECT_FALSE(falling->activeSelf());
    EXPECT_EQ(falling->GetComponent<engine::SpriteRenderer>()->color().a, 0);
    gestures.Release();
}

TEST_F(PatapimSteps, LeavesGoOnInOrderAndAMissedDropKeepsTheSameLeaf) {
    data->AddAnimation(Step5::DragLeafStep::kIdleAnimation, 2.0f);
    auto* target = kit().Target("Monster/Head", {0, 3, 0});
    engine::GameObject* tray = kit().Tray("Tray", {0, -6, 0});
    tray->SetActive(false);
    std::vector<engine::Ref<Pelmora::DraggableItem>> leaves;
    std::vector<engine::Ref<engine::GameObject>> placed;
    for (int i = 0; i < 2; ++i) {
        auto* leaf = kit().Tool("Tray/Leaf" + std::to_string(i), {-1.0f + 2.0f * static_cast<float>(i), -6, 0});
        leaf->_isPlayAppearAnimation = false;
        // The leaves are active but have drag handler and collider off, so none can be picked up
        // until the step enables it. That makes the enabled handler a sign of which leaf is
        // current.
        leaf->gameObject().GetComponent<Pelmora::DragHandler>()->set_enabled(false);
        leaf->gameObject().GetComponent<engine::BoxCollider2D>()->set_enabled(false);
        leaf->gameObject().SetActive(true);
        leaves.emplace_back(leaf);
        placed.emplace_back(kit().Object("Monster/Leaf" + std::to_string(i), {0, 3, 0}, false));
    }
    auto* step = kit().Step<Step5::DragLeafStep>("Leaves");
    step->_trayTransform = &tray->transform();
    step->_target = target;
    step->_draggableItems = leaves;
    // Leaf i on the tray and leaf i on the monster belong together by index: a good drop of the
    // first shows the second.
    step->_leafs = placed;
    step->_defaultCharPos = {0, 2, 0};
    step->_targetCharPos = {0, 1, 0};
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    auto* live = Live<Step5::DragLeafStep>("Steps/Leaves");
    auto leaf = [&](int i) { return Live<Pelmora::DraggableItem>("Tray/Leaf" + std::to_string(i)); };
    // One frame more than half a second, enough for the monster to have moved to the target height
    // of 1 and for the first leaf to be handed to the player.
    Frames(31);
    EXPECT_NEAR(monster()->transform().position().y, 1, 1e-3f);
    EXPECT_TRUE(leaf(0)->dragHandler()->enabled());
    EXPECT_FALSE(leaf(1)->dragHandler()->enabled());

    Drop(*leaf(0), Vector2{3, 3});  // off the head: home again, still the current leaf
    // Waits for the flight home to end before the leaf is gripped again, since Drop needs a leaf
    // that rests in its place.
    ASSERT_TRUE(world.StepUntil([&] { return !engine::Tween::IsTweening(leaf(0)->gameObject()); }, 3));
    EXPECT_TRUE(leaf(0)->gameObject().activeSelf());
    EXPECT_FALSE(leaf(1)->dragHandler()->enabled());
    EXPECT_EQ(live->placedCount(), 0);

    Drop(*leaf(0), *Live<engine::BoxCollider2D>("Monster/Head"));
    EXPECT_TRUE(Live("Monster/Leaf0")->activeSelf());
    EXPECT_TRUE(leaf(1)->dragHandler()->enabled());
    Drop(*leaf(1), *Live<engine::BoxCollider2D>("Monster/Head"));
    EXPECT_EQ(TrackName(0), Step5::DragLeafStep::kIdleAnimation);
    // After the last leaf the idle starts at once, but completion is held back while the monster
    // returns from y 1 to y 2.
    EXPECT_EQ(live->completeCount(), 0);
    Frames(31);
    EXPECT_EQ(live->completeCount(), 1);
    EXPECT_NEAR(monster()->transform().position().y, 2, 1e-3f);
}

// Shares one watering scene between tests that differ in the merge animation: "merge" is held to
// its end, while "merge_end" has an event halfway that ends the holding.
class WateringTest : public PatapimSteps {
protected:
    // Builds and plays the scene, then picks the tool and drops the can on the head. It returns
    // right after that drop, so the frame counts in the tests start from there, and the first 21
    // belong to the can's turn.
    void Build(const char* merge) {
        auto* head = kit().Target("Monster/Head", {0, 3, 0});
        auto* can = kit().Tool("Tools/Can", {3, -6, 0});
        engine::GameObject* pour = kit().Object("Props/Pour", {1.5f, 4.5f, 0}, false);
        // The tilt of 30 degrees gives the pouring object a pose different from the can's, so the
        // can has to turn as well as move.
        pour->transform().set_eulerAngles({0, 0, 30});
        engine::GameObject* waterGo = kit().Object("Props/Pour/Water", {1, 4, 0}, false);
        auto* water = waterGo->AddComponent<Pelmora::FrameByFrameAnimator>();
        auto* hold = kit().Object("Hold", {}, false)->AddComponent<Pelmora::HoldObject>();
        auto* step = kit().Step<Step5::WateringStep>("Water");
        step->_itemIndex = 0;
        step->_tool = can;
        step->_holdToAction = hold;
        step->_holdAnimationSound = "SFX_Watering";
        // The merge name is the one entry that varies; the waiting and final animations and the
        // target stay the same for the three tests.
        step->_mergeAnimConfigs = {{merge, "wait", "final", head}};
        step->_objAnim = &pour->transform();
        step->_waterAnim = water;
        step->_holdTutorial = kit().Hint("Hints/Hold", {});
        kit().Step<road_test::ProbeStep>("Next");
        Play();
        TapItem(0);
        Drop(*Live<Pelmora::DraggableItem>("Tools/Can"), *Live<engine::BoxCollider2D>("Monster/Head"));
    }
    // Reads the water's own flag and not its parent's, so false means that the water itself was
    // switched off.
    bool Watering() const { return Live("Props/Pour/Water")->activeSelf(); }
};

TEST_F(WateringTest, TheCanTurnsIntoPlaceAndTheWaterRunsOnlyWhileHeld) {
    // Taken before Build because the drop inside it causes the vibration. The comparison with a
    // one-element list also shows that the tap on the bar adds none after this mark.
    const size_t mark = device.Vibrations().size();
    Build("merge");
    EXPECT_EQ(VibrationsSince(mark), std::vector<int64_t>{150});
    EXPECT_FALSE(Live("Hold")->activeSelf());
    Frames(21);  // 0.35 s: the turn is over
    EXPECT_FALSE(Live("Tools/Can")->activeSelf());
    // Once the turn is over the can is hidden and already back at its first place (3, -6), while
    // the pouring object is seen in its stead.
    EXPECT_NEAR((Live("Tools/Can")->transform().position().xy() - Vector2{3, -6}).Magnitude(), 0, 1e-3f);
    EXPECT_TRUE(Live("Props/Pour")->activeSelf());
    EXPECT_TRUE(Live("Hold")->activeSelf());
    EXPECT_TRUE(Live("Hints/Hold")->activeSelf());

    gestures.Press(kHoldPoint);
    EXPECT_TRUE(Watering());
    EXPECT_FALSE(Live("Hints/Hold")->activeSelf());
    Frames(20);
    // Letting go freezes the merge by setting its time scale to 0 and leaves the track in place,
    // so pressing again goes on from the same point with scale 1.
    gestures.Release();
    EXPECT_FALSE(Watering());
    EXPECT_EQ(Track(0)->TimeScale(), 0);
    gestures.Press(kHoldPoint);
    EXPECT_TRUE(Watering());
    EXPECT_EQ(Track(0)->TimeScale(), 1);
    gestures.Release();
}

TEST_F(WateringTest, TheWaterStopsWhenTheMergeEndsEvenWhileThePlayerStillHolds) {
    Build("merge");  // no "end" event: holding lasts the whole merge
    Frames(21);
    gestures.Press(kHoldPoint);
    // 57 frames are just short of the 60 of the merge and 3 more reach its end. The finger stays
    // down throughout, so it is the end of the merge and not a release that stops the water.
    Frames(57);
    EXPECT_TRUE(Watering());
    Frames(3);  // the 1 s merge has ended
    EXPECT_EQ(Live<Step5::WateringStep>("Steps/Water")->completeCount(), 1);
    EXPECT_FALSE(Watering());
    EXPECT_FALSE(Live("Hold")->activeSelf());
    gestures.Release();
    EXPECT_FALSE(Watering());
}

TEST_F(WateringTest, AfterTheEndEventAReleaseIsNotHeardAndTheWaterRunsUntilTheMergeEnds) {
    Build("merge_end");  // "end" at 0.5 s
    Frames(21);
    gestures.Press(kHoldPoint);
    // The event falls on frame 30, so after 35 the hold object is already off and cannot pass on
    // the release. The time scale therefore stays 1, and the 30 frames that follow carry the merge
    // past its end.
    Frames(35);
    EXPECT_FALSE(Live("Hold")->activeSelf());
    gestures.Release();
    EXPECT_TRUE(Watering());  // the merge plays out by itself
    EXPECT_EQ(Track(0)->TimeScale(), 1);
    Frames(30);
    EXPECT_FALSE(Watering());
    EXPECT_EQ(Live<Step5::WateringStep>("Steps/Water")->completeCount(), 1);
}

}  // namespace
