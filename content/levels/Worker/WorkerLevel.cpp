// Worker: a builder monster with four nails stuck in him: pulled one by one, the blood wiped, and
// a helmet put on, a golden one after the bonus. Steps:
//   0 PullNailStep                 (bar 0, intro) the puller on each nail in turn; then "idle8"
//                                  and the blood
//   1 ScratchingStep               (bar 1) the sponge wipes the blood (nothing is set on the
//                                  monster until it is picked up, so "idle8" stays)
//   2 AskForAdsStep                the bonus offer
//   3 DragThenAnimateAfterAdsStep  (bar 2) the helmet, "step10" or after the bonus "step11"
//   4 AnimationStepWithAds         the final, "final_2" after the bonus, else "final_1"
#include "content/levels/Worker/WorkerLevel.h"

#include <iterator>

#include "content/kit/Cues.h"
#include "content/kit/Hints.h"
#include "content/kit/LevelKit.h"
#include "content/kit/PathHint.h"
#include "content/kit/ScratchLayer.h"
#include "src/levels/Worker/PullNailStep.h"
#include "src/steps/Scratch/ScratchingStep.h"
#include "src/steps/Shared/DragThenAnimateAfterAdsStep.h"
#include "src/steps/Template/AnimationStepWithAds.h"
#include "src/steps/Template/AskForAdsStep.h"

namespace content {

namespace {

using namespace Pelmora::Worker;
using engine::Vector3;

namespace names {
constexpr auto kId = "Worker";
constexpr auto kBlood = "Monster/Blood";
constexpr auto kHead = "Monster/Head";
constexpr auto kPuller = "Tools/NailPuller";
constexpr auto kSponge = "Tools/Sponge";
constexpr auto kHelmet = "Tools/Helmet";
constexpr auto kAdPanel = "Canvas/AdPanel";
// The monster's animations the level's data chooses: the nails' base names (numbered by the nail
// step), the rest by name.
constexpr auto kNailBase = "step";
constexpr auto kNailIdleBase = "idle";
constexpr auto kIdle = "idle";
constexpr auto kWiping = "step9";
constexpr auto kWipeIdle = "idle9";
constexpr auto kHelmetOn = "step10";
constexpr auto kHelmetIdle = "idle10";
constexpr auto kGoldHelmetOn = "step11";
constexpr auto kGoldHelmetIdle = "idle11";
constexpr auto kFinalNoAds = "final_1";
constexpr auto kFinalAds = "final_2";
constexpr auto kPullEvent = "pull";
constexpr auto kPutEvent = "put";
}  // namespace names

// The nails, in pulling order.
const Vector3 kNails[] = {{-1.0f, 3.4f, 0}, {0.8f, 3.0f, 0}, {-0.6f, 1.2f, 0}, {1.2f, 0.2f, 0}};

const Vector3 kRightHome{3.5f, -5.5f};
const Vector3 kLeftHome{-3.5f, -5.5f};

std::string NailPath(size_t i) { return "Monster/Nail" + std::to_string(i + 1); }

spine::SkeletonDataAsset MonsterData() {
    static spine::SkeletonDataAsset data = [] {
        using namespace names;
        auto d = std::make_shared<spine::SkeletonData>("worker");
        d->AddBone("root");
        d->AddAnimation(kIdle, 2.0f);
        for (size_t i = 0; i < std::size(kNails); ++i) {
            const int n = static_cast<int>(i);
            d->AddAnimation(kNailBase + std::to_string(n + PullNailStep::kAnimationNumberFrom), 1.2f).AddEvent(0.5f, kPullEvent);
            d->AddAnimation(kNailIdleBase + std::to_string(n + PullNailStep::kIdleNumberFrom), 2.0f);
        }
        d->AddAnimation(PullNailStep::kFinalIdleAnimation, 2.0f);
        d->AddAnimation(kWiping, 1.0f);
        d->AddAnimation(kWipeIdle, 2.0f);
        d->AddAnimation(kHelmetOn, 1.5f).AddEvent(0.6f, kPutEvent);
        d->AddAnimation(kHelmetIdle, 2.0f);
        d->AddAnimation(kGoldHelmetOn, 1.5f).AddEvent(0.6f, kPutEvent);
        d->AddAnimation(kGoldHelmetIdle, 2.0f);
        d->AddAnimation(kFinalNoAds, 2.0f);
        d->AddAnimation(kFinalAds, 2.0f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

void PullNails(LevelKit& kit) {
    // The blood the nails leave, off until the last one is out.
    engine::GameObject* blood = BuildScratchLayer(kit.world(), kit.monster()->transform(), "Blood", {0, 2.0f, 0}, {2.4f, 2.4f});
    blood->SetActive(false);
    auto* puller = kit.Tool(names::kPuller, kRightHome);
    puller->_isPlayDisappearAnimation = false;  // it comes back for every nail
    auto* step = kit.Step<PullNailStep>("PullNails");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_animationName = names::kNailBase;
    step->_idleAnimationName = names::kNailIdleBase;
    step->_draggableItem = puller;
    step->_soundDatas = {EventSound(names::kPullEvent, "SFX_Pliers")};
    step->_vibrateDatas = {EventVibration(names::kPullEvent)};
    step->_scratchCardBlood = blood;
    for (size_t i = 0; i < std::size(kNails); ++i) {
        step->_listTarget.emplace_back(kit.Target(NailPath(i), kNails[i], {0.7f, 0.7f}));
        step->_listCircleTutorial.emplace_back(CircleHint(kit, "Hints/Nail" + std::to_string(i + 1), kNails[i]));
    }
}

void WipeBlood(LevelKit& kit) {
    auto* sponge = kit.Tool(names::kSponge, kLeftHome);
    auto* step = kit.Step<Pelmora::ScratchingStep>("Blood");
    step->_itemIndex = 1;
    step->_scratchingSound = "SFX_Clean_Blood";
    step->_scratchingAnimation = names::kWiping;
    step->_idleAnimation = names::kWipeIdle;
    step->_draggableItem = sponge;
    step->_scratchHandlers = {kit.Find<Pelmora::ScratchHandler>(names::kBlood)};
    step->_tutorialObjects = {PathHint(kit, "Hints/Sponge", {&sponge->transform(), &kit.Find(names::kBlood)->transform()})};
}

void Helmet(LevelKit& kit, Pelmora::AskForAdsStep& offer) {
    engine::BoxCollider2D* head = kit.Target(names::kHead, {0, 4.3f, 0}, {1.8f, 0.8f});
    auto* step = kit.Step<Pelmora::Common::DragThenAnimateAfterAdsStep>("Helmet");
    step->_itemIndex = 2;
    step->_adsStep = &offer;
    step->_animationName = names::kHelmetOn;
    step->_idleAnimationName = names::kHelmetIdle;
    step->_animationNameAds = names::kGoldHelmetOn;
    step->_idleAnimationNameAds = names::kGoldHelmetIdle;
    step->_draggableItem = kit.Tool(names::kHelmet, kRightHome);
    step->_target = head;
    step->_tutorialObjects = {DragHint(kit, "Hints/Helmet", *step->_draggableItem, *head)};
    step->_soundDatas = {EventSound(names::kPutEvent, "SFX_metal_drop")};
    step->_vibrateDatas = {EventVibration(names::kPutEvent)};
}

engine::GameObject* Build(engine::World& world) {
    LevelKit kit(world, names::kId);
    kit.Monster(MonsterData(), {0, 0, 0}, names::kIdle);
    PullNails(kit);
    WipeBlood(kit);
    auto* offer = kit.Step<Pelmora::AskForAdsStep>("Offer");
    offer->_adsPanel = kit.AdPanel();
    Helmet(kit, *offer);
    auto* finale = kit.Step<Pelmora::AnimationStepWithAds>("Final");
    finale->_isShowItemBarWhenStart = false;
    finale->_isFinalStep = true;
    finale->_adsStep = offer;
    finale->_animationNameWithAds = names::kFinalAds;
    finale->_animationNameNoAds = names::kFinalNoAds;
    finale->_soundDatas = {TimedSound(0, "SFX_Worker")};
    return kit.Finish();
}

Playthrough Play() {
    Playthrough p;
    p.TapItem(0);                                                        // 0 the puller,
    for (size_t i = 0; i < std::size(kNails); ++i) p.DragTo(names::kPuller, NailPath(i));  // nail by nail
    p.TapItem(1).Scratch(names::kSponge, {names::kBlood});               // 1 the blood
    p.ChooseAdOffer(names::kAdPanel, true);                              // 2 the bonus offer
    p.TapItem(2).DragTo(names::kHelmet, names::kHead);                   // 3 the helmet, golden after it
    return p;                                                            // 4 plays by itself
}

}  // namespace

LevelEntry WorkerLevel() {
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
