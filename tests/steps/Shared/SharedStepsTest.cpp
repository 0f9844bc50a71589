// The shared step templates: objects switched around a pause, animations started on several
// skeletons, the drag-then-animate bonus behind an offer and the steps that read its answer, and
// the drag whose animation plays on another skeleton before it hands over a second tool.
#include "platform/engine/log.h"
#include "src/steps/Shared/ActiveStep.h"
#include "src/steps/Shared/AnimationPreStep.h"
#include "src/steps/Shared/DragThenAnimateAdsStep.h"
#include "src/steps/Shared/DragThenAnimateAfterAdsStep.h"
#include "src/steps/Shared/DragThenAnimateRefAnimStep.h"
#include "tests/steps/Template/TemplateWorld.h"

namespace template_test {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace Pelmora::Common;

// Runs the shared steps in a simulated level. Each test builds template objects and steps through
// kit(), starts the level with Play, then advances it by frames of 1/60 s and reads the running
// copies through Live. Progress is judged by stepEvents, which rises as a step completes, and by
// the animation on track 0 of the monster or of another skeleton. Settings therefore have to be
// made on the template before Play, and results read from the live objects after it.
class SharedStepsTest : public TemplateWorld {
protected:
    std::shared_ptr<spine::SkeletonData> Skeleton(const char* name, std::vector<std::pair<const char*, float>> anims) {
        auto d = std::make_shared<spine::SkeletonData>(name);
        for (auto& [n, t] : anims) d->AddAnimation(n, t);
        return d;
    }
    // An empty track gives "", so a skeleton that plays nothing fails the name comparison instead
    // of dereferencing null.
    std::string Playing(const std::string& path) const {
        auto e = Live<spine::SkeletonAnimation>(path)->AnimationState().GetCurrent(0);
        return e ? e->Animation().Name() : "";
    }
    // The panel needs 0.5 s (30 frames) to slide in and its close button another 2 s (120 frames);
    // each wait has one spare frame. Before that a tap on Decline has nothing to hit.
    void WaitOffer() { Frames(31 + 121); }
};

// A and B sit in opposite lists at the start and at the end, so each must change state twice: A
// goes off, on, off and B goes on, off, on.
TEST_F(SharedStepsTest, ActiveStepSwitchesItsListsAtTheStartAndAfterItsPauseSkippingMissingOnes) {
    GameObject* a = kit().Object("A", {}, false);
    GameObject* b = kit().Object("B");
    GameObject* gone = kit().Object("Gone");
    auto* step = kit().Step<ActiveStep>("Switch");
    step->_activeStartStepGos = {a, gone};
    step->_deactiveStartStepGos = {b, nullptr};
    step->_activeEndStepGos = {b, gone};
    step->_deactiveEndStepGos = {a};
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    EXPECT_TRUE(Live("A")->activeSelf());
    EXPECT_FALSE(Live("B")->activeSelf());
    // Destroyed between the two switches: the end list now holds an object that existed when the
    // step began, a different case from the plain null in the start list.
    engine::DestroyImmediate(Live("Gone"));

    Frames(59);
    EXPECT_EQ(stepEvents, 0);
    Frames(1);  // 1 s by default
    EXPECT_EQ(stepEvents, 1);
    EXPECT_FALSE(Live("A")->activeSelf());
    EXPECT_TRUE(Live("B")->activeSelf());
}

// Two of the four rows are complete, and the alert's cues are scheduled separately for each of
// those two.
TEST_F(SharedStepsTest, AnimationPreStepStartsEveryCompleteRowWithTheAlertsCuesOncePerRow) {
    data->AddAnimation("wake", 1.0f).AddEvent(0.5f, "yawn");
    GameObject* bowl = kit().Object("Bowl");
    auto* bowlSpine = bowl->AddComponent<spine::SkeletonAnimation>();
    bowlSpine->skeletonDataAsset = Skeleton("bowl", {{"wobble", 2.0f}});
    auto* alert = kit().Object("Alert")->AddComponent<Pelmora::AlertEffect>();
    Pelmora::PlaySoundData timed;
    timed.PlayAfter = 0.1f;
    timed.SoundPlayConfig.SoundName = "SFX_Bee";
    Pelmora::PlaySoundData onYawn;
    onYawn.IsPlayByEvent = true;
    onYawn.EventName = "yawn";
    onYawn.SoundPlayConfig.SoundName = "SFX_Minion";
    alert->_soundDatas = {timed, onYawn};

    auto* step = kit().Step<AnimationPreStep>("Wake");
    step->_delayComplete = 0.5f;
    step->_animationDatas = {{"wake", false, kit().monster()},
                             {"wobble", true, bowlSpine},
                             {"", true, bowlSpine},       // no name: skipped
                             {"wake", true, nullptr}};    // no skeleton: skipped
    step->_alertEffect = alert;
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    EXPECT_EQ(Track0(), "wake");
    EXPECT_EQ(Playing("Bowl"), "wobble");
    // 30 frames are 0.5 s, which takes in the timed cue at 0.1 s, the yawn at 0.5 s and the
    // completion delay of 0.5 s.
    Frames(30);
    EXPECT_EQ(stepEvents, 1);
    // The timed cue sounds once for wake and once for wobble, both at 0.1 s. The event cue sounds
    // once, because only wake carries a yawn event.
    EXPECT_EQ(audio.PlayedNames(), (std::vector<std::string>{"SFX_Bee", "SFX_Bee", "SFX_Minion"}));
}

TEST_F(SharedStepsTest, AnimationPreStepWithoutAnAlertPlaysNoCue) {
    data->AddAnimation("wake", 1.0f);
    auto* step = kit().Step<AnimationPreStep>("Wake");
    step->_animationDatas = {{"wake", false, kit().monster()}};
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    Frames(61);
    // The 1 s animation has just run out, but nothing replaced it, so it is still the current
    // entry of the track.
    EXPECT_EQ(Track0(), "wake");
    EXPECT_TRUE(audio.plays.empty());
    EXPECT_EQ(stepEvents, 1);
}

// The bonus and the steps after it: an offer of a brush behind an advertisement, then a sponge
// whose animation and idle depend on the answer.
class BonusTest : public SharedStepsTest {
protected:
    void SetUp() override {
        SharedStepsTest::SetUp();
        // Every animation lasts 1 s, so the 61 frames the tests wait after a good drop outlast
        // whichever one was chosen.
        for (const char* n : {"bonus_brush", "step12_2", "step12_1", "idle_2", "idle_1"}) data->AddAnimation(n, 1.0f);
        auto* bonus = kit().Step<DragThenAnimateAdsStep>("Bonus");
        bonus->_isShowItemBarWhenStart = false;
        bonus->_adsPanel = kit().AdPanel();
        bonus->_animationName = "bonus_brush";
        bonus->_draggableItem = kit().Tool("Tools/Brush", {3, -6, 0});
        bonus->_target = kit().Target("Monster/Mouth", {0, 2.5f, 0}, {1, 1});
        bonus->_tutorialObjects = {kit().Hint("Hints/Brush", {3, -5, 0})};
        sponge = kit().Step<DragThenAnimateAfterAdsStep>("Sponge");
        sponge->_isShowItemBarWhenStart = false;
        // The link through which the sponge step learns the answer; it picks between the plain
        // names and the Ads names below.
        sponge->_adsStep = bonus;
        sponge->_animationName = "step12_1";
        sponge->_animationNameAds = "step12_2";
        sponge->_idleAnimationName = "idle_1";
        sponge->_idleAnimationNameAds = "idle_2";
        sponge->_draggableItem = kit().Tool("Tools/Sponge", {-3, -6, 0});
        // Finds the collider already made for the bonus, so both tools are dropped on the same
        // mouth.
        sponge->_target = kit().Find<engine::Collider2D>("Monster/Mouth");
        kit().Step<road_test::ProbeStep>("Last");
    }
    DragThenAnimateAdsStep* bonus() const { return Live<DragThenAnimateAdsStep>("Steps/Bonus"); }
    // Points at the template's step, unlike bonus(), which looks up the running one. A change made
    // through it has to come before Play.
    DragThenAnimateAfterAdsStep* sponge = nullptr;
};

TEST_F(BonusTest, ADeclinedBonusCompletesAtOnceWithItsToolOffAndTheNextStepPlaysTheNoBonusNames) {
    Play();
    WaitOffer();
    TapUI("Canvas/AdPanel/Decline");
    // No frame passes between the tap and this check: declining completes the step within the tap
    // itself.
    EXPECT_EQ(stepEvents, 1);
    EXPECT_FALSE(bonus()->IsWatchedAds());
    EXPECT_FALSE(Live("Tools/Brush")->activeSelf());
    EXPECT_FALSE(Live("Hints/Brush")->activeSelf());

    // Gives the sponge its 0.5 s slide-in before it is dragged.
    Frames(31);
    DropToolAt("Tools/Sponge", {0, 2.5f});
    EXPECT_EQ(Track0(), "step12_1");
    Frames(61);
    EXPECT_EQ(stepEvents, 2);
    EXPECT_EQ(Track0(), "idle_1");
}

TEST_F(BonusTest, AWatchedBonusBringsItsToolAndHintsAndTheNextStepPlaysTheBonusNames) {
    Play();
    WaitOffer();
    TapUI("Canvas/AdPanel/Watch");
    EXPECT_TRUE(bonus()->IsWatchedAds());
    // Watching only unlocks the brush; the step stays open until the brush has been used on the
    // mouth.
    EXPECT_EQ(stepEvents, 0);
    EXPECT_TRUE(Live("Tools/Brush")->activeSelf());
    EXPECT_TRUE(Live("Hints/Brush")->activeSelf());
    Frames(31);
    DropToolAt("Tools/Brush", {0, -2});  // off the mouth: home again
    // Even a drop that misses puts the hints away.
    EXPECT_FALSE(Live("Hints/Brush")->activeSelf());
    // The brush needs time to travel home before it can be picked up from there again.
    Frames(60);
    DropToolAt("Tools/Brush", {0, 2.5f});
    EXPECT_EQ(Track0(), "bonus_brush");
    Frames(61);
    EXPECT_EQ(stepEvents, 1);
    // The finished step has let go of the brush's drop event, so a later drop of the same tool
    // cannot drive it again.
    EXPECT_EQ(Live<Pelmora::DraggableItem>("Tools/Brush")->OnDrop.Count(), 0u);

    Frames(31);
    DropToolAt("Tools/Sponge", {0, 2.5f});
    EXPECT_EQ(Track0(), "step12_2");
    Frames(61);
    EXPECT_EQ(Track0(), "idle_2");
}

TEST_F(BonusTest, AnIdleLeftEmptyOnOneBranchIsSkippedNotAskedOfTheSkeleton) {
    // Empties the idle used after a declined offer, the branch this test takes; idle_2 stays set
    // for the other one.
    sponge->_idleAnimationName.clear();
    Play();
    WaitOffer();
    TapUI("Canvas/AdPanel/Decline");
    Frames(31);
    DropToolAt("Tools/Sponge", {0, 2.5f});
    Frames(61);
    EXPECT_EQ(stepEvents, 2);
    EXPECT_EQ(Track0(), "step12_1");  // left on its last frame
    // The track alone would look the same if the empty name had been looked up and not found, so
    // the log is checked too.
    EXPECT_FALSE(log.Contains("Animation not found"));
}

// Follows one chain: the tap shows the bowl with cream_1, its end brings the whisk, the drop plays
// mix, and the end of mix swaps the bowl for the spoon, which moves to its home before the step
// completes.
TEST_F(SharedStepsTest, TheReferencedSkeletonPlaysAndTheSecondToolEndsDraggableAtItsNewHomeInTheWorld) {
    kit().Object("Kitchen", {5, 1, 0});  // the spoon's parent is not at the origin
    GameObject* bowl = kit().Object("Kitchen/Bowl", {2, 0, 0}, false);
    auto* bowlSpine = bowl->AddComponent<spine::SkeletonAnimation>();
    // The step below is given only "mix"; it asks for "cream_1" by itself, so the skeleton must
    // have both.
    bowlSpine->skeletonDataAsset = Skeleton("bowl", {{"cream_1", 0.5f}, {"mix", 1.0f}});
    GameObject* spoonHome = kit().Object("Kitchen/SpoonHome", {1, -1, 0});
    auto* spoon = kit().Tool("Kitchen/Spoon", {4, -4, 0});
    // Keeps the spoon from sliding in by itself when switched on, leaving its movement to the
    // step.
    spoon->_isPlayAppearAnimation = false;

    auto* step = kit().Step<DragThenAnimateRefAnimStep>("Cream");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_refSkeleton = bowlSpine;
    step->_animationName = "mix";
    step->_draggableItem = kit().Tool("Tools/Whisk", {3, -6, 0});
    step->_target = kit().Target("Kitchen/Bowl/Rim", {2, 0, 0}, {1, 1});
    step->_spoonDraggable = spoon;
    step->_tfSpoonMove = &spoonHome->transform();
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    Frames(181);
    TapItem(0);

    EXPECT_TRUE(Live("Kitchen/Bowl")->activeSelf());
    EXPECT_EQ(Playing("Kitchen/Bowl"), "cream_1");
    EXPECT_FALSE(Live("Tools/Whisk")->activeSelf());
    Frames(31);  // cream_1 ends: the whisk slides in
    EXPECT_TRUE(Live("Tools/Whisk")->activeSelf());
    Frames(31);
    DropToolAt("Tools/Whisk", {2, 0});
    EXPECT_EQ(Playing("Kitchen/Bowl"), "mix");
    EXPECT_EQ(Track0(), "idle");  // the monster is not the one that plays

    Frames(61);
    EXPECT_TRUE(log.Contains("Complete animation"));
    EXPECT_FALSE(Live("Kitchen/Bowl")->activeSelf());
    auto* liveSpoon = Live<Pelmora::DraggableItem>("Kitchen/Spoon");
    EXPECT_TRUE(liveSpoon->gameObject().activeSelf());
    // The spoon is visible but cannot be grabbed while it is still on its way; dragging comes back
    // with the completion 0.5 s later.
    EXPECT_FALSE(liveSpoon->dragHandler()->enabled());
    EXPECT_EQ(stepEvents, 0);

    Frames(30);
    EXPECT_EQ(stepEvents, 1);
    EXPECT_TRUE(liveSpoon->dragHandler()->enabled());
    const Vector3 home = Live("Kitchen/SpoonHome")->transform().position();
    // This is a world position; relative to Kitchen at (5, 1) it is (-4, -2). Had the step used
    // the world value as a local one, the spoon would stand at (6, 0).
    EXPECT_EQ(home, Vector3(1, -1, 0));
    EXPECT_EQ(liveSpoon->transform().position(), home);
    // Compared with a tolerance because an angle read back from a rotation carries rounding error.
    EXPECT_NEAR(liveSpoon->transform().eulerAngles().z, 170, 1e-3);
    // Home for the next drag: dropped elsewhere, it goes back there.
    DropToolAt("Kitchen/Spoon", {-3, 3});
    Frames(90);
    EXPECT_EQ(liveSpoon->transform().position(), home);
}

}  // namespace template_test
