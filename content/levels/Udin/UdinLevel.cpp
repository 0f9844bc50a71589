// Udin: a bodybuilder monster that gets three injections, a plaster, and lifts weights for the
// bonus before it flexes. Steps:
//   0 SyringeStep          (bar 0, intro) the syringe into the arm, the chest and the leg; each
//                          prick plays while the screen is held
//   1 DragThenAnimateStep  (bar 1) a plaster on the cheek
//   2 AskForAdsStep        the bonus offer
//   3 LiftingWeightAdsStep the bonus: the dumbbell comes in by itself, into the hand
//   4 AnimationStepWithAds the final flex, "final_2" after the bonus, else "final_1"
#include "content/levels/Udin/UdinLevel.h"

#include "content/kit/Cues.h"
#include "content/kit/Hints.h"
#include "content/kit/LevelKit.h"
#include "src/levels/Udin/LiftingWeightAdsStep.h"
#include "src/levels/Udin/SyringeStep.h"
#include "src/steps/Common/HoldObject.h"
#include "src/steps/Template/AnimationStepWithAds.h"
#include "src/steps/Template/AskForAdsStep.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace content {

namespace {

using namespace Pelmora::Udin;
using engine::Vector3;

namespace names {
constexpr auto kId = "Udin";
constexpr auto kSpots = "Monster/Spots";
constexpr auto kCheek = "Monster/Cheek";
constexpr auto kHand = "Monster/Hand";
constexpr auto kSyringe = "Tools/Syringe";
constexpr auto kPlaster = "Tools/Plaster";
constexpr auto kDumbbell = "Tools/Dumbbell";
constexpr auto kHold = "HoldArea";
constexpr auto kAdPanel = "Canvas/AdPanel";
// The monster's animations and events that the level's data chooses (the syringe step fixes
// "sound_1" and "sound_2").
constexpr auto kIdle = "idle";
constexpr auto kWaiting = "idle_wait";  // over a paused prick, on track 1
constexpr auto kPlastered = "step_4";
constexpr auto kPlasterIdle = "idle_4";
constexpr auto kLifting = "step_5";
constexpr auto kLiftingIdle = "idle_5";
constexpr auto kFinalNoAds = "final_1";
constexpr auto kFinalAds = "final_2";
constexpr auto kPutEvent = "put";
constexpr auto kLiftEvent = "lift";
}  // namespace names

// An injection spot: where the syringe is dropped, the pose it takes there, and the monster's
// prick and the idle it leaves.
struct Spot {
    const char* name;
    Vector3 target;
    Vector3 pose;
    float angle;  // the syringe's turn at the spot, degrees about the screen axis
    const char* prick;
    const char* after;
};
const Spot kSpotList[] = {
    {"Arm", {-1.6f, 1.2f, 0}, {-1.9f, 1.7f, 0}, 30, "step_1", "idle_1"},
    {"Chest", {0.3f, 1.8f, 0}, {0.6f, 2.3f, 0}, -20, "step_2", "idle_2"},
    {"Leg", {1.1f, -1.6f, 0}, {1.4f, -1.1f, 0}, -35, "step_3", "idle_3"},
};
constexpr float kPoseScale = 0.8f;

const Vector3 kRightHome{3.5f, -5.5f};
const Vector3 kLeftHome{-3.5f, -5.5f};

std::string SpotPath(const Spot& spot) { return std::string(names::kSpots) + "/" + spot.name; }

spine::SkeletonDataAsset MonsterData() {
    static spine::SkeletonDataAsset data = [] {
        using namespace names;
        auto d = std::make_shared<spine::SkeletonData>("udin");
        d->AddBone("root");
        d->AddAnimation(kIdle, 2.0f);
        d->AddAnimation(kWaiting, 1.0f);
        for (const Spot& spot : kSpotList) {
            d->AddAnimation(spot.prick, 1.6f)
                .AddEvent(0.4f, SyringeStep::kVibrateEvent)
                .AddEvent(1.0f, SyringeStep::kDoneEvent);
            d->AddAnimation(spot.after, 2.0f);
        }
        d->AddAnimation(kPlastered, 1.5f).AddEvent(0.5f, kPutEvent);
        d->AddAnimation(kPlasterIdle, 2.0f);
        d->AddAnimation(kLifting, 2.0f).AddEvent(0.6f, kLiftEvent).AddEvent(1.4f, kLiftEvent);
        d->AddAnimation(kLiftingIdle, 2.0f);
        d->AddAnimation(kFinalNoAds, 2.0f);
        d->AddAnimation(kFinalAds, 2.0f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

void Injections(LevelKit& kit) {
    auto* syringe = kit.Tool(names::kSyringe, kRightHome);
    auto* step = kit.Step<SyringeStep>();
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    // It hears the monster's whole animation state: on only while it runs.
    step->_isActiveWhenStart = true;
    step->_isDisableWhenComplete = true;
    step->gameObject().SetActive(false);
    step->_syringeDragHandler = syringe;
    step->_holdObject = kit.Object(names::kHold, {}, false)->AddComponent<Pelmora::HoldObject>();
    for (const Spot& spot : kSpotList) {
        engine::BoxCollider2D* target = kit.Target(SpotPath(spot), spot.target, {1.0f, 1.0f});
        engine::GameObject* pose = kit.Object(SpotPath(spot) + "/Pose", spot.pose);
        pose->transform().set_eulerAngles({0, 0, spot.angle});
        pose->transform().set_localScale({kPoseScale, kPoseScale, 1});
        SyringeInfor infor;
        infor.TfSyringeMoveTo = &pose->transform();
        infor.Target = target;
        infor.PrickAnimation = spot.prick;
        infor.IdleAnimation = names::kWaiting;
        infor.NextIdleAnimation = spot.after;
        infor.TutorialDragGo = DragHint(kit, std::string("Hints/Syringe") + spot.name, *syringe, *target);
        infor.TutorialHoldGo = TapHint(kit, std::string("Hints/Hold") + spot.name, spot.target);
        infor.Circle = CircleHint(kit, std::string("Hints/Circle") + spot.name, spot.target);
        step->_syringeInforList.push_back(infor);
    }
}

void Plaster(LevelKit& kit) {
    engine::BoxCollider2D* cheek = kit.Target(names::kCheek, {0.9f, 3.0f, 0}, {0.8f, 0.6f});
    auto* step = kit.Step<Pelmora::DragThenAnimateStep>("Plaster");
    step->_itemIndex = 1;
    step->_animationName = names::kPlastered;
    step->_idleAnimationName = names::kPlasterIdle;
    step->_draggableItem = kit.Tool(names::kPlaster, kLeftHome);
    step->_target = cheek;
    step->_tutorialObjects = {DragHint(kit, "Hints/Plaster", *step->_draggableItem, *cheek)};
    step->_soundDatas = {EventSound(names::kPutEvent, "SFX_Drop")};
    step->_vibrateDatas = {EventVibration(names::kPutEvent)};
}

Pelmora::AskForAdsStep* Offer(LevelKit& kit) {
    auto* offer = kit.Step<Pelmora::AskForAdsStep>("Offer");
    offer->_adsPanel = kit.AdPanel();
    return offer;
}

void Weights(LevelKit& kit, Pelmora::AskForAdsStep& offer) {
    engine::BoxCollider2D* hand = kit.Target(names::kHand, {-2.2f, 0.4f, 0}, {1.0f, 1.0f});
    auto* step = kit.Step<LiftingWeightAdsStep>();
    step->_adsStep = &offer;
    step->_animationName = names::kLifting;
    step->_idleAnimationName = names::kLiftingIdle;
    step->_draggableItem = kit.Tool(names::kDumbbell, kRightHome);
    step->_target = hand;
    step->_tutorialObjects = {DragHint(kit, "Hints/Dumbbell", *step->_draggableItem, *hand)};
    step->_soundDatas = {EventSound(names::kLiftEvent, "SFX_LiftingWeight")};
    step->_vibrateDatas = {EventVibration(names::kLiftEvent)};
}

void Final(LevelKit& kit, Pelmora::AskForAdsStep& offer) {
    auto* step = kit.Step<Pelmora::AnimationStepWithAds>("Final");
    step->_isShowItemBarWhenStart = false;
    step->_isFinalStep = true;
    step->_adsStep = &offer;
    step->_animationNameWithAds = names::kFinalAds;
    step->_animationNameNoAds = names::kFinalNoAds;
    step->_soundDatas = {TimedSound(0, "SFX_udin")};
}

engine::GameObject* Build(engine::World& world) {
    LevelKit kit(world, names::kId);
    kit.Monster(MonsterData(), {0, 0, 0}, names::kIdle);
    Injections(kit);
    Plaster(kit);
    Pelmora::AskForAdsStep* offer = Offer(kit);
    Weights(kit, *offer);
    Final(kit, *offer);
    return kit.Finish();
}

bool HoldIsOn(const PlayContext& level) {
    engine::GameObject* hold = level.Find(names::kHold);
    return hold && hold->activeInHierarchy();
}

Playthrough Play() {
    Playthrough p;
    p.TapItem(0);                                                     // 0 the syringe:
    for (const Spot& spot : kSpotList) {
        p.DragTo(names::kSyringe, SpotPath(spot));                    //   into the spot;
        if (&spot == &kSpotList[0])                                   //   the first prick let go
            p.WaitUntil("the hold to come on", HoldIsOn).Hold("", 0.3f);  //   once before its end,
        p.HoldUntilOff(names::kHold);                                 //   each held to its end
    }
    p.TapItem(1).DragTo(names::kPlaster, names::kCheek);              // 1 the plaster
    p.ChooseAdOffer(names::kAdPanel, true);                           // 2 the bonus offer:
    p.IfWatched(Playthrough().DragTo(names::kDumbbell, names::kHand));  // 3 the weights
    return p;                                                         // 4 plays by itself
}

}  // namespace

LevelEntry UdinLevel() {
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
