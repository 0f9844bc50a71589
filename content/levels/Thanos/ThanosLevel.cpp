// Thanos: the bump on his head frozen away, a face mask, a golden mask as a bonus. Steps:
//   0 ColdSpray  ApplyColdSprayStep (bar 0, intro): 3 s of spray on the bump, "cold2", then
//                "idle3" (set after the step completes: the next step waits for its drop)
//   1 Mask       ApplyAFaceMaskStep (bar 1): the tweezers take the mask off its tray and put it on
//                the face, "mask"
//   2 GoldMask   ApplyAFaceMaskAdsStep (the ad panel): the same with the golden mask, "mask_gold"
//   3 Final      AnimationStepWithAds: "final_2" after the bonus, "final_1" without; the level ends
#include "content/levels/Thanos/ThanosLevel.h"

#include "content/kit/Cues.h"
#include "content/kit/Hints.h"
#include "content/kit/LevelKit.h"
#include "platform/render/sprite_renderer.h"
#include "src/levels/Minion/PreMoveInStep.h"
#include "src/levels/Thanos/ApplyAFaceMaskAdsStep.h"
#include "src/levels/Thanos/ApplyAFaceMaskStep.h"
#include "src/levels/Thanos/ApplyColdSprayStep.h"
#include "src/levels/Thanos/Bump.h"
#include "src/levels/Thanos/Tweezers.h"
#include "src/steps/Template/AnimationStepWithAds.h"

namespace content {

namespace {

namespace names {
constexpr auto kId = "Thanos";
constexpr auto kSpray = "Tools/ColdSpray";
constexpr auto kBump = "Monster/Bump";
constexpr auto kBumpLook = "Monster/Bump/Look";
constexpr auto kFace = "Monster/Face";
constexpr auto kTweezers = "Tools/Tweezers";
constexpr auto kGoldTweezers = "Tools/GoldTweezers";
constexpr auto kTray = "Trays/MaskTray";
constexpr auto kGoldTray = "Trays/GoldTray";
constexpr auto kSprayHint = "Hints/Spray";
constexpr auto kTrayHint = "Hints/Tray";
constexpr auto kFaceHint = "Hints/Face";
constexpr auto kGoldTrayHint = "Hints/GoldTray";
constexpr auto kGoldFaceHint = "Hints/GoldFace";
constexpr auto kAdPanel = "Canvas/AdPanel";

constexpr auto kMask = "mask";
constexpr auto kIdleMask = "idle_mask";
constexpr auto kGoldMask = "mask_gold";
constexpr auto kIdleGold = "idle_gold";
constexpr auto kFinalAds = "final_2";
constexpr auto kFinalNoAds = "final_1";
constexpr auto kStickEvent = "stick";
}  // namespace names

std::string MaskOf(const std::string& tray) { return tray + "/Mask"; }

spine::SkeletonDataAsset SkeletonData() {
    static spine::SkeletonDataAsset data = [] {
        using namespace names;
        using Spray = Pelmora::Thanos::ApplyColdSprayStep;
        auto d = std::make_shared<spine::SkeletonData>("thanos");
        d->AddBone("root");
        d->AddAnimation(Spray::kIdle, 2.0f);
        d->AddAnimation(Spray::kIdleHeld, 1.5f);
        d->AddAnimation(Spray::kCold, 1.0f);
        d->AddAnimation(Spray::kColdEnd, 1.5f);
        d->AddAnimation(Spray::kIdleAfter, 2.0f);
        d->AddAnimation(kMask, 2.0f).AddEvent(0.7f, kStickEvent);
        d->AddAnimation(kIdleMask, 2.0f);
        d->AddAnimation(kGoldMask, 2.2f).AddEvent(0.8f, kStickEvent);
        d->AddAnimation(kIdleGold, 2.0f);
        d->AddAnimation(kFinalAds, 2.5f);
        d->AddAnimation(kFinalNoAds, 2.0f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

// A face-mask step's tools, on the step: the tweezers (the tool) with their open and closed looks,
// the tray with its mask (inactive until needed), the face as the target, the hint from the
// tweezers to the mask. Both face-mask steps name these fields alike.
template <class MaskStep>
void MaskTools(LevelKit& kit, MaskStep& step, const std::string& tweezersPath, const std::string& trayPath,
               const std::string& hintPath) {
    auto* tweezers = kit.Tool<Pelmora::Thanos::Tweezers>(tweezersPath, {3, -6, 0});
    tweezers->_pliersOpen = kit.Object(tweezersPath + "/Open", {3, -6, 0});
    tweezers->_pliersClosed = kit.Object(tweezersPath + "/Closed", {3, -6, 0}, false);
    tweezers->_pliersOpen->AddComponent<engine::SpriteRenderer>();
    tweezers->_pliersClosed->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* tray = kit.Tray(trayPath, {-3, -5.5f, 0});
    step._trayMask = tray->AddComponent<Pelmora::MinionLevel::PreMoveInStep>();
    tweezers->_maskTarget = kit.Target(MaskOf(trayPath), {-3, -5.2f, 0}, {1.0f, 0.6f});
    kit.Find(MaskOf(trayPath))->AddComponent<engine::SpriteRenderer>();
    tray->SetActive(false);
    step._draggableItem = tweezers;
    step._tweezers = tweezers;
    step._target = kit.Find<engine::Collider2D>(names::kFace);
    step._tutorialObjects = {DragHint(kit, hintPath, *tweezers, *tweezers->_maskTarget)};
}

engine::GameObject* Build(engine::World& world) {
    using namespace names;
    namespace Thanos = Pelmora::Thanos;
    LevelKit kit(world, kId);
    kit.Monster(SkeletonData(), {0, 0, 0}, Thanos::ApplyColdSprayStep::kIdle);

    // 0 ColdSpray: the bump on the head, shrinking under the spray.
    auto* spray = kit.Step<Thanos::ApplyColdSprayStep>("ColdSpray");  // bar 0, intro
    spray->_isPlayIntro = true;
    spray->_itemIndex = 0;
    spray->_draggableItem = kit.Tool(kSpray, {3, -6, 0});
    spray->_bumpTarget = kit.Target(kBump, {0.8f, 4.2f, 0}, {0.8f, 0.8f});
    auto* bump = kit.Find(kBump)->AddComponent<Thanos::Bump>();
    engine::GameObject* look = kit.Object(kBumpLook, {0.8f, 4.2f, 0});
    look->AddComponent<engine::SpriteRenderer>();
    bump->_eyeTransform = &look->transform();
    spray->_bumpObj = bump;
    spray->_tutorialObjects = {DragHint(kit, kSprayHint, *spray->_draggableItem, *spray->_bumpTarget)};

    // 1 Mask
    kit.Target(kFace, {0, 2.2f, 0}, {1.6f, 1.2f});
    auto* mask = kit.Step<Thanos::ApplyAFaceMaskStep>("Mask");  // bar 1
    mask->_itemIndex = 1;
    mask->_animationName = kMask;
    mask->_idleAnimationName = kIdleMask;
    mask->_soundDatas = {EventSound(kStickEvent, "SFX_Glue")};
    mask->_vibrateDatas = {EventVibration(kStickEvent)};
    MaskTools(kit, *mask, kTweezers, kTray, kTrayHint);
    mask->_tutorial = CircleHint(kit, kFaceHint, {0, 2.2f, 0});

    // 2 GoldMask
    auto* gold = kit.Step<Thanos::ApplyAFaceMaskAdsStep>("GoldMask");
    gold->_adsPanel = kit.AdPanel();
    gold->_animationName = kGoldMask;
    gold->_idleAnimationName = kIdleGold;
    gold->_soundDatas = {EventSound(kStickEvent, "SFX_Glue"), TimedSound(0.1f, "SFX_Fairy")};
    gold->_vibrateDatas = {EventVibration(kStickEvent)};
    MaskTools(kit, *gold, kGoldTweezers, kGoldTray, kGoldTrayHint);
    gold->_tutorialCircle = CircleHint(kit, kGoldFaceHint, {0, 2.2f, 0});

    // 3 Final
    auto* ending = kit.Step<Pelmora::AnimationStepWithAds>("Final");
    ending->_isShowItemBarWhenStart = false;
    ending->_adsStep = gold;
    ending->_animationNameWithAds = kFinalAds;
    ending->_animationNameNoAds = kFinalNoAds;
    ending->_isFinalStep = true;
    ending->_soundDatas = {TimedSound(0.2f, "SFX_Thanos")};
    return kit.Finish();
}

// Takes the mask off the tray (the tweezers go home with it), then brings it onto the face: the
// placement happens on contact, while the tweezers are held.
Playthrough& PutMask(Playthrough& p, const std::string& tweezers, const std::string& tray) {
    p.WaitUntilStill(tray).Sweep(tweezers, MaskOf(tray), {{0, 0}}, 20);
    return p.Sweep(tweezers, names::kFace, {{0, 0}}, 20);
}

Playthrough Play() {
    using namespace names;
    Playthrough p;
    // 0 ColdSpray: a first try that misses the bump, then onto it for 4 s (3 s of contact melt it)
    // and the drop.
    p.TapItem(0).Sweep(kSpray, kBump, {{2, -3}}, 10);
    p.Sweep(kSpray, kBump, {{0, 0}, {0.1f, 0}, {-0.1f, 0}, {0.1f, 0}, {0, 0}}, 60);
    PutMask(p.TapItem(1), kTweezers, kTray);  // 1 Mask
    p.ChooseAdOffer(kAdPanel, true);          // 2 GoldMask
    Playthrough bonus;
    PutMask(bonus, kGoldTweezers, kGoldTray);
    p.IfWatched(bonus);
    return p;  // 3 Final plays alone
}

}  // namespace

content::LevelEntry ThanosLevel() {
    LevelEntry e;
    e.id = names::kId;
    e.buildTemplate = Build;
    e.thumbnail = SkeletonData;
    e.normalAnimation = Pelmora::Thanos::ApplyColdSprayStep::kIdle;
    e.completeAnimation = names::kFinalAds;
    e.playthrough = Play;
    return e;
}

}  // namespace content
