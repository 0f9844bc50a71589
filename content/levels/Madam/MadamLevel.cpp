// Madam: an elegant lady monster whose cracks are glued in three passes, who gets a new wig and,
// for the bonus, a necklace, then an injection in each cheek and a look through the magnifying
// glass. Steps:
//   0 GlueStep                 (bar 0, intro) the glue on the face, three passes
//   1 DragThenAnimateStep      (bar 1) the wig
//   2 DragThenAnimateAdsStep   the bonus offer, then the necklace
//   3 SyringeStep              (bar 2) the syringe into each cheek, held
//   4 MagnifyingGlassStep      (bar 3) the glass over the eye, held
//   5 AnimationStepWithAds     the final pose, "final_2" after the bonus, else "final_1"
#include "content/levels/Madam/MadamLevel.h"

#include <iterator>

#include "content/kit/Cues.h"
#include "content/kit/Hints.h"
#include "content/kit/LevelKit.h"
#include "src/levels/Madam/Step_1/GlueStep.h"
#include "src/levels/Madam/Step_4/SyringeStep.h"
#include "src/levels/Madam/Step_5/MagnifyingGlassStep.h"
#include "src/steps/Common/HoldObject.h"
#include "src/steps/Shared/DragThenAnimateAdsStep.h"
#include "src/steps/Template/AnimationStepWithAds.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace content {

namespace {

using namespace Pelmora::Madam;
using engine::Vector3;

namespace names {
// Build creates objects under these paths and Play names the same paths in its drags and holds, so
// a path changed in only one of the two would leave the playthrough pointing at nothing.
constexpr auto kId = "Madam";
constexpr auto kFace = "Monster/Face";
constexpr auto kHead = "Monster/Head";
constexpr auto kNeck = "Monster/Neck";
constexpr auto kCheekLeft = "Monster/CheekLeft";
constexpr auto kCheekRight = "Monster/CheekRight";
constexpr auto kEye = "Monster/Eye";
constexpr auto kGlue = "Tools/Glue";
constexpr auto kWig = "Tools/Wig";
constexpr auto kNecklace = "Tools/Necklace";
constexpr auto kSyringe = "Tools/Syringe";
constexpr auto kGlass = "Tools/MagnifyingGlass";
constexpr auto kHold = "HoldArea";
constexpr auto kAdPanel = "Canvas/AdPanel";
// The monster's animations and events, all chosen by the level's data.
constexpr auto kIdle = "idle";
// Each animation name is used twice: MonsterData registers it with a length, and a step or the
// level entry asks for it later. A name added here also needs its AddAnimation call.
constexpr auto kWig1 = "step_2";
constexpr auto kWigIdle = "idle_2";
constexpr auto kNecklace1 = "step_3";
constexpr auto kNecklaceIdle = "idle_3";
constexpr auto kInjectWait = "idle_4_wait";  // over a paused injection, on track 1
constexpr auto kLookWait = "idle_5_wait";
constexpr auto kLook = "step_5";
constexpr auto kLookIdle = "idle_5";
constexpr auto kFinalNoAds = "final_1";
constexpr auto kFinalAds = "final_2";
// These three join the skeleton to the cues: MonsterData places the event inside an animation, and
// the steps' EventSound and EventVibration wait for the same text.
constexpr auto kGlueEvent = "glue";
constexpr auto kPutEvent = "put";
constexpr auto kInjectEvent = "inject";
}  // namespace names

// The glue's passes, in order: the animation of each and the idle it leaves.
const std::pair<const char*, const char*> kGluePasses[] = {
    {"step_1_1", "idle_1_1"}, {"step_1_2", "idle_1_2"}, {"step_1_3", "idle_1_3"}};
// The syringe's targets: where, its merge animation and the idle it leaves.
struct Injection {
    const char* target;
    // The sign of x also names the drag hint in Injections: below zero is Left, otherwise Right.
    Vector3 at;
    const char* merge;
    const char* after;
};
// The order here is the order of the step's configs, of its hints and of the drags in Play, since
// all three loop over this array.
const Injection kInjections[] = {
    {names::kCheekLeft, {-0.9f, 2.2f, 0}, "step_4_1", "idle_4_1"},
    {names::kCheekRight, {0.9f, 2.2f, 0}, "step_4_2", "idle_4_2"},
};

const Vector3 kRightHome{3.5f, -5.5f};
const Vector3 kLeftHome{-3.5f, -5.5f};

// Builds the skeleton data on the first call and returns the same asset afterwards. Build and the
// level's thumbnail both come through here, so they share it and neither should change it.
spine::SkeletonDataAsset MonsterData() {
    static spine::SkeletonDataAsset data = [] {
        using namespace names;
        auto d = std::make_shared<spine::SkeletonData>("madam");
        d->AddBone("root");
        d->AddAnimation(kIdle, 2.0f);
        // Each pass gets a pair: a 1.2 second action that raises "glue" at 0.4, and a 2 second
        // idle for the wait before the next pass. Another row in kGluePasses is registered here,
        // configured in Glue and dragged in Play with no further edit.
        for (const auto& [pass, idle] : kGluePasses) {
            d->AddAnimation(pass, 1.2f).AddEvent(0.4f, kGlueEvent);
            d->AddAnimation(idle, 2.0f);
        }
        d->AddAnimation(kWig1, 1.5f).AddEvent(0.5f, kPutEvent);
        d->AddAnimation(kWigIdle, 2.0f);
        d->AddAnimation(kNecklace1, 1.5f).AddEvent(0.5f, kPutEvent);
        d->AddAnimation(kNecklaceIdle, 2.0f);
        d->AddAnimation(kInjectWait, 1.0f);
        // Both shots share one timing: "inject" at 0.5 cues the sound and vibration, and the end
        // event at 1.6 falls inside the 2 second animation. An end event set later than the
        // animation's length would not be reached.
        for (const Injection& shot : kInjections) {
            d->AddAnimation(shot.merge, 2.0f)
                .AddEvent(0.5f, kInjectEvent)
                .AddEvent(1.6f, Pelmora::MergeAnimStep::kEndEvent);
            d->AddAnimation(shot.after, 2.0f);
        }
        d->AddAnimation(kLookWait, 1.0f);
        d->AddAnimation(kLook, 2.0f).AddEvent(1.5f, Pelmora::MergeAnimStep::kEndEvent);
        d->AddAnimation(kLookIdle, 2.0f);
        d->AddAnimation(kFinalNoAds, 2.0f);
        d->AddAnimation(kFinalAds, 2.0f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

// Sets up one step that reuses a single tool and a single target for all passes; only the
// animation, the idle and the hint differ, and those go into _animStrings in playing order.
void Glue(LevelKit& kit) {
    engine::BoxCollider2D* face = kit.Target(names::kFace, {0, 2.8f, 0}, {1.6f, 1.0f});
    auto* glue = kit.Tool(names::kGlue, kRightHome);
    glue->_isPlayDisappearAnimation = false;  // it comes back for every pass
    auto* step = kit.Step<GlueStep::GlueStep>("Glue");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_draggableItem = glue;
    step->_target = face;
    step->_soundDatas = {EventSound(names::kGlueEvent, "SFX_Glue")};
    step->_vibrateDatas = {EventVibration(names::kGlueEvent)};
    // Numbers the hints from 1, because it is raised before use: the three passes get Hints/Glue1,
    // Hints/Glue2 and Hints/Glue3, which keeps their paths distinct.
    int pass = 0;
    for (const auto& [play, idle] : kGluePasses) {
        GlueStep::GlueAnimConfig config;
        config.PlayAnim = play;
        config.IdleAfterPlayAnim = idle;
        config.GoTutorial = DragHint(kit, "Hints/Glue" + std::to_string(++pass), *glue, *face);
        step->_animStrings.push_back(config);
    }
}

void Wig(LevelKit& kit) {
    engine::BoxCollider2D* head = kit.Target(names::kHead, {0, 4.4f, 0}, {1.8f, 0.8f});
    auto* step = kit.Step<Pelmora::DragThenAnimateStep>("Wig");
    step->_itemIndex = 1;
    step->_animationName = names::kWig1;
    step->_idleAnimationName = names::kWigIdle;
    step->_draggableItem = kit.Tool(names::kWig, kLeftHome);
    step->_target = head;
    // Reads _draggableItem back from the step, so this must stay below the line that assigns it;
    // the hint needs both the tool and the target to exist.
    step->_tutorialObjects = {DragHint(kit, "Hints/Wig", *step->_draggableItem, *head)};
    step->_soundDatas = {EventSound(names::kPutEvent, "SFX_Drop_3")};
}

// Returns its step because the final step needs it to learn whether the bonus was taken. It sets
// no _itemIndex: the offer is reached through the ad panel and not through a bar item.
Pelmora::Common::DragThenAnimateAdsStep* Necklace(LevelKit& kit) {
    engine::BoxCollider2D* neck = kit.Target(names::kNeck, {0, 1.0f, 0}, {1.4f, 0.6f});
    auto* step = kit.Step<Pelmora::Common::DragThenAnimateAdsStep>("Necklace");
    step->_adsPanel = kit.AdPanel();
    step->_animationName = names::kNecklace1;
    step->_idleAnimationName = names::kNecklaceIdle;
    step->_draggableItem = kit.Tool(names::kNecklace, kRightHome);
    step->_target = neck;
    step->_tutorialObjects = {DragHint(kit, "Hints/Necklace", *step->_draggableItem, *neck)};
    step->_soundDatas = {EventSound(names::kPutEvent, "SFX_Chest_Sparkle")};
    return step;
}

// Fills one step with a config per cheek, so the same syringe serves both. The hold object comes
// from Build, which also lends it to Look.
void Injections(LevelKit& kit, Pelmora::HoldObject& hold) {
    auto* syringe = kit.Tool(names::kSyringe, kLeftHome);
    auto* step = kit.Step<SyringeStep::SyringeStep>("Syringe");
    step->_itemIndex = 2;
    step->_tool = syringe;
    step->_holdToAction = &hold;
    step->_holdAnimationSound = "SFX_Xylanh";
    step->_soundDatas = {EventSound(names::kInjectEvent, "SFX_Pick")};
    step->_vibrateDatas = {EventVibration(names::kInjectEvent)};
    // One circle serves both cheeks: x 0 is midway between the targets at -0.9 and 0.9, at their
    // height of 2.2.
    step->_goCircleTutorial = CircleHint(kit, "Hints/SyringeCircle", {0, 2.2f, 0});
    for (const Injection& shot : kInjections) {
        Pelmora::MergeAnimConfig config;
        config.PlayMergeAnim = shot.merge;
        config.IdleMergeAnim = names::kInjectWait;
        config.IdleFinalAnim = shot.after;
        engine::BoxCollider2D* cheek = kit.Target(shot.target, shot.at, {0.8f, 0.8f});
        config.Target = cheek;
        step->_mergeAnimConfigs.push_back(config);
        // Pushed in the same turn as the config, so hint i belongs to config i. The left cheek, at
        // x -0.9, gets Hints/SyringeLeft and the right one, at 0.9, Hints/SyringeRight.
        step->_tutorialObjects.push_back(
            DragHint(kit, std::string("Hints/Syringe") + (shot.at.x < 0 ? "Left" : "Right"), *syringe, *cheek));
    }
}

void Look(LevelKit& kit, Pelmora::HoldObject& hold) {
    engine::BoxCollider2D* eye = kit.Target(names::kEye, {0.5f, 3.3f, 0}, {0.8f, 0.8f});
    auto* glass = kit.Tool(names::kGlass, kRightHome);
    auto* step = kit.Step<MagnifyingGlassStep::MagnifyingGlassStep>("MagnifyingGlass");
    step->_itemIndex = 3;
    step->_tool = glass;
    step->_holdToAction = &hold;
    step->_goCircleTutorial = CircleHint(kit, "Hints/GlassCircle", {0.5f, 3.3f, 0});
    // The values go by position: merge animation, waiting animation, final idle, target, the roles
    // that Injections fills by field name. The first three are all text, so swapping them would
    // still compile.
    step->_mergeAnimConfigs = {{names::kLook, names::kLookWait, names::kLookIdle, eye}};
    step->_tutorialObjects = {DragHint(kit, "Hints/Glass", *glass, *eye)};
}

// Assembles the level in playing order: the monster first, then the steps from the glue to the
// final pose. Play follows the same order, so moving a call here means moving its lines there.
engine::GameObject* Build(engine::World& world) {
    LevelKit kit(world, names::kId);
    kit.Monster(MonsterData(), {0, 0, 0}, names::kIdle);
    auto* hold = kit.Object(names::kHold, {}, false)->AddComponent<Pelmora::HoldObject>();
    Glue(kit);
    Wig(kit);
    Pelmora::Common::DragThenAnimateAdsStep* bonus = Necklace(kit);
    Injections(kit, *hold);
    Look(kit, *hold);
    auto* finale = kit.Step<Pelmora::AnimationStepWithAds>("Final");
    finale->_isShowItemBarWhenStart = false;
    finale->_isFinalStep = true;
    // Links the ending to the necklace step, which decides between the two final animations set
    // below.
    finale->_adsStep = bonus;
    finale->_animationNameWithAds = names::kFinalAds;
    finale->_animationNameNoAds = names::kFinalNoAds;
    finale->_soundDatas = {TimedSound(0, "SFX_Madam_Final")};
    return kit.Finish();
}

// Scripts a full run of the level. The numbers given to TapItem must equal the _itemIndex of the
// glue, wig, syringe and glass steps, 0 to 3; they are bar positions, not step numbers.
Playthrough Play() {
    Playthrough p;
    p.TapItem(0);                                                          // 0 the glue,
    for (size_t i = 0; i < std::size(kGluePasses); ++i) p.DragTo(names::kGlue, names::kFace);  // once a pass
    p.TapItem(1).DragTo(names::kWig, names::kHead);                        // 1 the wig
    p.ChooseAdOffer(names::kAdPanel, true);                                // 2 the bonus offer:
    // The necklace drag sits in a nested playthrough so that it depends on the offer having been
    // watched; placed directly in p it would be asked for even without the bonus.
    p.IfWatched(Playthrough().DragTo(names::kNecklace, names::kNeck));     //   the necklace
    p.TapItem(2);                                                          // 3 the syringe,
    for (const Injection& shot : kInjections)
        p.DragTo(names::kSyringe, shot.target).HoldUntilOff(names::kHold);  //   each cheek held
    p.TapItem(3).DragTo(names::kGlass, names::kEye).HoldUntilOff(names::kHold);  // 4 the glass, held
    return p;                                                              // 5 plays by itself
}

}  // namespace

// Hands over Build, MonsterData and Play as functions without calling them, so filling in the
// entry creates no objects and no skeleton.
LevelEntry MadamLevel() {
    LevelEntry e;
    e.id = names::kId;
    e.buildTemplate = Build;
    e.thumbnail = MonsterData;
    e.normalAnimation = names::kIdle;
    e.completeAnimation = names::kFinalNoAds;
    e.playthrough = Play;
    return e;
}

}  // namespace content
