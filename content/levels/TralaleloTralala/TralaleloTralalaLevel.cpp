// TralaleloTralala: a shark in sneakers with a knife stuck in its back. Steps:
//   0 DragThenAnimateStep   (bar 0, intro) the sponge cleans the wound's edge
//   1 RemoveKnifeStep       (bar 1) the pliers on the knife, then a press held for 1 s pulls it
//                           out ("step_2"; "step_2_idle" while the grip waits; "step_8_3" after);
//                           its object is off until it starts and after it completes, so it hears
//                           only its own animations' events (the sponge's and the bandage's
//                           animations carry a "sound" event too)
//   2 DragThenAnimateStep   (bar 2) the bandage on the wound
//   3 AskForAdsStep         the bonus offer: a dance
//   4 AnimationStepWithAds  the final dance, with or without the bonus
//   5 SuccessStepFxStep
#include "content/levels/TralaleloTralala/TralaleloTralalaLevel.h"

#include "content/kit/Cues.h"
#include "content/kit/Hints.h"
#include "content/kit/LevelKit.h"
#include "src/levels/TralaleloTralala/RemoveKnifeStep.h"
#include "src/steps/Bases/SuccessStepFxStep.h"
#include "src/steps/Common/HoldObject.h"
#include "src/steps/Template/AnimationStepWithAds.h"
#include "src/steps/Template/AskForAdsStep.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace content {

namespace {

using Pelmora::TralaleloTralala::RemoveKnifeStep;
using engine::Vector3;

namespace names {
constexpr auto kId = "TralaleloTralala";
constexpr auto kBack = "Monster/Back";
constexpr auto kKnife = "Monster/Knife";
constexpr auto kWound = "Monster/Wound";
constexpr auto kHold = "Hold";
constexpr auto kSponge = "Tools/Sponge";
constexpr auto kPliers = "Tools/Pliers";
constexpr auto kBandage = "Tools/Bandage";
constexpr auto kAdPanel = "Canvas/AdPanel";
// The monster's animations beside the knife's.
constexpr auto kIdle = "idle";
constexpr auto kClean = "step_1";
constexpr auto kIdleCleaned = "step_1_idle";
constexpr auto kBandageOn = "step_3";
constexpr auto kIdleBandaged = "step_3_idle";
constexpr auto kFinalNoBonus = "final_1";
constexpr auto kFinalBonus = "final_2";
}  // namespace names

// Tools wait above the in-game screen's native panel (the bottom 3.5 units of the screen).
const Vector3 kRightHome{3.5f, -5.5f, 0};
const Vector3 kLeftHome{-3.5f, -5.5f, 0};

spine::SkeletonDataAsset MonsterData() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("tralalelo_tralala");
        d->AddBone("root");
        d->AddAnimation(names::kIdle, 2.0f);
        d->AddAnimation(names::kClean, 1.2f).AddEvent(0.6f, RemoveKnifeStep::kEyeoutEvent);
        d->AddAnimation(names::kIdleCleaned, 2.0f);
        // The pull: the eyes pop at 1.2 s, the knife is out at its end.
        d->AddAnimation(RemoveKnifeStep::kPullAnimation, 2.0f).AddEvent(1.2f, RemoveKnifeStep::kEyeoutEvent);
        d->AddAnimation(RemoveKnifeStep::kGripIdle, 1.0f);
        d->AddAnimation(RemoveKnifeStep::kPulledIdle, 2.0f);
        d->AddAnimation(names::kBandageOn, 1.0f).AddEvent(0.5f, RemoveKnifeStep::kEyeoutEvent);
        d->AddAnimation(names::kIdleBandaged, 2.0f);
        d->AddAnimation(names::kFinalNoBonus, 2.0f);
        d->AddAnimation(names::kFinalBonus, 2.5f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

engine::GameObject* Build(engine::World& world) {
    LevelKit kit(world, names::kId);
    kit.Monster(MonsterData(), {0, 0, 0}, names::kIdle);
    auto* back = kit.Target(names::kBack, {0, 1.0f, 0}, {2.4f, 2.0f});
    auto* knife = kit.Target(names::kKnife, {0.8f, 2.2f, 0}, {0.8f, 0.8f});
    auto* wound = kit.Target(names::kWound, {0.8f, 2.0f, 0}, {1.2f, 1.2f});

    // 0 DragThenAnimateStep: the sponge.
    auto* sponge = kit.Tool(names::kSponge, kRightHome);
    auto* clean = kit.Step<Pelmora::DragThenAnimateStep>("CleanStep");
    clean->_isPlayIntro = true;
    clean->_itemIndex = 0;
    clean->_draggableItem = sponge;
    clean->_target = back;
    clean->_animationName = names::kClean;
    clean->_idleAnimationName = names::kIdleCleaned;
    clean->_soundDatas = {TimedSound(0.1f, "SFX_Scrubbing")};
    clean->_tutorialObjects = {DragHint(kit, "Hints/Sponge", *sponge, *back)};

    // 1 RemoveKnifeStep: the pliers grip, the press pulls.
    auto* pliers = kit.Tool(names::kPliers, kLeftHome);
    auto* hold = kit.Object(names::kHold, {}, false)->AddComponent<Pelmora::HoldObject>();
    auto* pull = kit.Step<RemoveKnifeStep>();
    pull->gameObject().SetActive(false);  // it hears the whole animation state: only while it runs
    pull->_isActiveWhenStart = true;
    pull->_isDisableWhenComplete = true;
    pull->_itemIndex = 1;
    pull->_draggableItem = pliers;
    pull->_dragData.Target = knife;
    pull->_dragTutorialGo = DragHint(kit, "Hints/Pliers", *pliers, *knife);
    pull->_holdObject = hold;
    pull->_holdTutorialGo = TapHint(kit, "Hints/Hold", {0, -2, 0});
    pull->_circleGo = CircleHint(kit, "Hints/KnifeCircle", {0.8f, 2.2f, 0});
    pull->_soundKnife = "SFX_Pullout_Knife1";
    pull->_soundEyeout = "SFX_Eye_out";
    pull->_pliersSound = "SFX_Pliers";

    // 2 DragThenAnimateStep: the bandage.
    auto* bandage = kit.Tool(names::kBandage, kRightHome);
    auto* patch = kit.Step<Pelmora::DragThenAnimateStep>("BandageStep");
    patch->_itemIndex = 2;
    patch->_draggableItem = bandage;
    patch->_target = wound;
    patch->_animationName = names::kBandageOn;
    patch->_idleAnimationName = names::kIdleBandaged;
    patch->_soundDatas = {EventSound(RemoveKnifeStep::kEyeoutEvent, "SFX_Glue")};
    patch->_vibrateDatas = {EventVibration(RemoveKnifeStep::kEyeoutEvent)};
    patch->_tutorialObjects = {DragHint(kit, "Hints/Bandage", *bandage, *wound)};

    // 3 AskForAdsStep, 4 AnimationStepWithAds: the dance.
    auto* offer = kit.Step<Pelmora::AskForAdsStep>("OfferStep");
    offer->_adsPanel = kit.AdPanel();
    auto* final = kit.Step<Pelmora::AnimationStepWithAds>("FinalStep");
    final->_isShowItemBarWhenStart = false;
    final->_adsStep = offer;
    final->_animationNameWithAds = names::kFinalBonus;
    final->_animationNameNoAds = names::kFinalNoBonus;
    final->_isFinalStep = true;
    final->_soundDatas = {TimedSound(0, "SFX_tralala")};

    // 5 SuccessStepFxStep
    kit.Step<Pelmora::SuccessStepFxStep>()->_successFx = kit.SuccessFx();
    return kit.Finish();
}

Playthrough Play() {
    Playthrough p;
    p.TapItem(0).DragTo(names::kSponge, names::kBack);    // 0 the sponge
    p.TapItem(1).DragTo(names::kPliers, names::kKnife)    // 1 the grip,
        .Hold(names::kHold, 0.5f)                         //   a press too short: back to the grip,
        .Wait(0.3f)
        .HoldUntilOff(names::kHold);                      //   then held until the knife comes
    p.TapItem(2).DragTo(names::kBandage, names::kWound);  // 2 the bandage
    p.ChooseAdOffer(names::kAdPanel, true);               // 3, 4, 5 the dance, the success
    return p;
}

}  // namespace

LevelEntry TralaleloTralalaLevel() {
    LevelEntry e;
    e.id = names::kId;
    e.buildTemplate = Build;
    e.thumbnail = MonsterData;
    e.normalAnimation = names::kIdle;
    e.completeAnimation = names::kFinalBonus;
    e.playthrough = Play;
    return e;
}

}  // namespace content
