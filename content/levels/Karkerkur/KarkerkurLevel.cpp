// Karkerkur: stretched, fed with cream, given lashes as a bonus, its eyes grown, made up from a
// cushion box and patched. Steps:
//   0 Stretch  HoldStep (bar 0, intro): "idle_1_1", then the belly held 2 s: "step_2", "idle_2"
//   1 Cream    DragThenAnimateRefAnimStep (bar 1): the bowl's "cream_1", the whisk into the bowl,
//              the bowl's "mix", then the spoon laid ready
//   2 Feed     DragThenAnimateStep (no bar): the spoon into the mouth, "step_5"
//   3 Lashes   DragThenAnimateAdsStep (the ad panel): the lashes onto the brows, "step_11"
//   4 Eyes     DragAndDetectHitPoint (no bar): both eyes grown under the lifter; "idle_14" and
//              "step_12_option2" after the bonus, "idle_15" and "step_12" without
//   5 Makeup   MakeupScratchCardStep (bar 2): the monster steps aside, the cushion box slides in
//              and is tapped open ("cushion"), the puff paints both cheeks, the box closes
//              ("cushion_close") and leaves, the monster comes back to (0, -5)
//   6 Patch    PatchUpStep (bar 3): the patch painted over the scar
//   7 Final    AnimationStepWithAds: "final_2" after the bonus, "final_1" without; the level ends
#include "content/levels/Karkerkur/KarkerkurLevel.h"

#include "content/kit/Cues.h"
#include "content/kit/Hints.h"
#include "content/kit/LevelKit.h"
#include "content/kit/ScratchLayer.h"
#include "content/levels/Karkerkur/CushionBox.h"
#include "platform/render/sprite_renderer.h"
#include "src/levels/Karkerkur/DragAndDetectHitPoint.h"
#include "src/levels/Karkerkur/Eye.h"
#include "src/levels/Karkerkur/HoldStep.h"
#include "src/levels/Karkerkur/MakeupScratchCardStep.h"
#include "src/levels/Karkerkur/PatchUpStep.h"
#include "src/steps/Common/ClickHandler.h"
#include "src/steps/Shared/DragThenAnimateAdsStep.h"
#include "src/steps/Shared/DragThenAnimateRefAnimStep.h"
#include "src/steps/Template/AnimationStepWithAds.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace content {

namespace {

namespace names {
constexpr auto kId = "Karkerkur";
constexpr auto kBelly = "Monster/Belly";
constexpr auto kMouth = "Monster/Mouth";
constexpr auto kBrows = "Monster/Brows";
constexpr auto kEyeLeft = "Monster/EyeLeft";
constexpr auto kEyeRight = "Monster/EyeRight";
constexpr auto kTape = "Monster/Tape";
constexpr auto kClip = "Monster/Clip";
constexpr auto kCheekLeft = "Monster/CheekLeft";
constexpr auto kCheekRight = "Monster/CheekRight";
constexpr auto kScar = "Monster/Scar";
constexpr auto kBowl = "Kitchen/Bowl";
constexpr auto kRim = "Kitchen/Bowl/Rim";
constexpr auto kSpoon = "Kitchen/Spoon";
constexpr auto kSpoonHome = "Kitchen/SpoonHome";
constexpr auto kCushion = "Cushion";
constexpr auto kWhisk = "Tools/Whisk";
constexpr auto kLashes = "Tools/Lashes";
constexpr auto kLifter = "Tools/Lifter";
constexpr auto kPuff = "Tools/Puff";
constexpr auto kPatch = "Tools/Patch";
constexpr auto kBellyHint = "Hints/Belly";
constexpr auto kWhiskHint = "Hints/Whisk";
constexpr auto kSpoonHint = "Hints/Spoon";
constexpr auto kLashesHint = "Hints/Lashes";
constexpr auto kLifterHint = "Hints/Lifter";
constexpr auto kCushionHint = "Hints/Cushion";
constexpr auto kPuffHint = "Hints/Puff";
constexpr auto kPatchHint = "Hints/Patch";
constexpr auto kAdPanel = "Canvas/AdPanel";

constexpr auto kIdle = "idle";
constexpr auto kMix = "mix";
constexpr auto kFeed = "step_5";
constexpr auto kIdleFed = "idle_5";
constexpr auto kLashesAnim = "step_11";
constexpr auto kIdleLashes = "idle_11";
constexpr auto kMakeup = "step_13";
constexpr auto kIdleMakeup = "idle_13";
constexpr auto kPatchAnim = "step_16";
constexpr auto kIdlePatch = "idle_16";
constexpr auto kFinalAds = "final_2";
constexpr auto kFinalNoAds = "final_1";
constexpr float kHoldDuration = 2.0f;
}  // namespace names

spine::SkeletonDataAsset SkeletonData() {
    static spine::SkeletonDataAsset data = [] {
        using namespace names;
        namespace K = Pelmora::Karkerkur;
        auto d = std::make_shared<spine::SkeletonData>("karkerkur");
        d->AddBone("root");
        d->AddAnimation(kIdle, 2.0f);
        d->AddAnimation(K::HoldStep::kIntro, 1.0f);
        d->AddAnimation(K::HoldStep::kArmed, 1.5f);
        d->AddAnimation(K::HoldStep::kStretch, 3.0f).AddEvent(2.2f, K::HoldStep::kLockEvent);
        d->AddAnimation(K::HoldStep::kDone, 2.0f);
        d->AddAnimation(kFeed, 1.5f).AddEvent(0.7f, "eat");
        d->AddAnimation(kIdleFed, 2.0f);
        d->AddAnimation(kLashesAnim, 1.5f).AddEvent(0.6f, "stick");
        d->AddAnimation(kIdleLashes, 2.0f);
        d->AddAnimation(K::DragAndDetectHitPoint::kIdleAds, 2.0f);
        d->AddAnimation(K::DragAndDetectHitPoint::kIdleNoAds, 2.0f);
        d->AddAnimation(K::DragAndDetectHitPoint::kActionAds, 1.0f);
        d->AddAnimation(K::DragAndDetectHitPoint::kActionNoAds, 1.0f);
        d->AddAnimation(kMakeup, 1.0f);
        d->AddAnimation(kIdleMakeup, 2.0f);
        d->AddAnimation(kPatchAnim, 1.0f);
        d->AddAnimation(kIdlePatch, 2.0f);
        d->AddAnimation(kFinalAds, 2.5f);
        d->AddAnimation(kFinalNoAds, 2.0f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

spine::SkeletonDataAsset BowlData() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("karkerkur_bowl");
        d->AddAnimation(names::kIdle, 1.0f);
        d->AddAnimation(Pelmora::Common::DragThenAnimateRefAnimStep::kRefIntroAnimation, 0.8f);
        d->AddAnimation(names::kMix, 1.2f).AddEvent(0.6f, "stir");
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

// A skeleton of the level beside the monster, at `path`.
spine::SkeletonAnimation* Prop(LevelKit& kit, const std::string& path, engine::Vector3 at, spine::SkeletonDataAsset data,
                               bool active) {
    engine::GameObject* go = kit.Object(path, at, active);
    auto* skeleton = go->AddComponent<spine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = std::move(data);
    return skeleton;
}

// One eye that grows under the lifter: its collider, its Eye and its visual, left at 0.6.
Pelmora::Karkerkur::Eye* GrowingEye(LevelKit& kit, const std::string& path, engine::Vector3 at) {
    kit.Target(path, at, {0.8f, 0.8f});
    engine::GameObject* look = kit.Object(path + "/Look", at);
    look->AddComponent<engine::SpriteRenderer>();
    look->transform().set_localScale({0.6f, 0.6f, 1});
    engine::GameObject* eye = kit.Find(path);
    auto* component = eye->AddComponent<Pelmora::Karkerkur::Eye>();
    component->_eyeTransform = &look->transform();
    eye->SetActive(false);
    return component;
}

engine::GameObject* Build(engine::World& world) {
    using namespace names;
    namespace K = Pelmora::Karkerkur;
    LevelKit kit(world, kId);
    spine::SkeletonAnimation* monster = kit.Monster(SkeletonData(), {0, -5, 0}, kIdle);

    // 0 Stretch: the belly is the hold area.
    auto* stretch = kit.Step<K::HoldStep>("Stretch");  // bar 0, intro
    stretch->_isPlayIntro = true;
    stretch->_itemIndex = 0;
    stretch->_duration = kHoldDuration;
    engine::GameObject* belly = &kit.Target(kBelly, {0, -2, 0}, {2.0f, 1.6f})->gameObject();
    stretch->_holdObject = belly->AddComponent<Pelmora::ClickHandler>();
    stretch->_tutorialObjects = {TapHint(kit, kBellyHint, {0, -2, 0})};

    // 1 Cream: the bowl plays, then hands the spoon to the next step.
    spine::SkeletonAnimation* bowl = Prop(kit, kBowl, {-2.5f, -6, 0}, BowlData(), false);
    auto* cream = kit.Step<Pelmora::Common::DragThenAnimateRefAnimStep>("Cream");  // bar 1
    cream->_itemIndex = 1;
    cream->_animationName = kMix;
    cream->_soundDatas = {EventSound("stir", "SFX_cream")};
    cream->_refSkeleton = bowl;
    cream->_draggableItem = kit.Tool(kWhisk, {3, -6, 0});
    cream->_target = kit.Target(kRim, {-2.5f, -5.6f, 0}, {1.6f, 0.8f});
    cream->_tutorialObjects = {DragHint(kit, kWhiskHint, *cream->_draggableItem, *cream->_target)};
    auto* spoon = kit.Tool(kSpoon, {-2.5f, -6, 0});
    spoon->_isPlayAppearAnimation = false;
    cream->_spoonDraggable = spoon;
    cream->_tfSpoonMove = &kit.Object(kSpoonHome, {2.5f, -4.5f, 0})->transform();

    // 2 Feed
    auto* feed = kit.Step<Pelmora::DragThenAnimateStep>("Feed");
    feed->_isShowItemBarWhenStart = false;
    feed->_animationName = kFeed;
    feed->_idleAnimationName = kIdleFed;
    feed->_soundDatas = {EventSound("eat", "SFX_Eat")};
    feed->_vibrateDatas = {EventVibration("eat")};
    feed->_draggableItem = spoon;
    feed->_target = kit.Target(kMouth, {0, 0.8f, 0}, {1.2f, 0.7f});
    feed->_tutorialObjects = {DragHint(kit, kSpoonHint, *cream->_tfSpoonMove, *feed->_target)};

    // 3 Lashes
    auto* lashes = kit.Step<Pelmora::Common::DragThenAnimateAdsStep>("Lashes");
    lashes->_adsPanel = kit.AdPanel();
    lashes->_animationName = kLashesAnim;
    lashes->_idleAnimationName = kIdleLashes;
    lashes->_soundDatas = {EventSound("stick", "SFX_Glue")};
    lashes->_draggableItem = kit.Tool(kLashes, {3, -6, 0});
    lashes->_target = kit.Target(kBrows, {0, 3.4f, 0}, {1.8f, 0.5f});
    lashes->_tutorialObjects = {DragHint(kit, kLashesHint, *lashes->_draggableItem, *lashes->_target)};

    // 4 Eyes
    auto* eyes = kit.Step<K::DragAndDetectHitPoint>("Eyes");
    eyes->_isShowItemBarWhenStart = false;
    eyes->_draggableItem = kit.Tool(kLifter, {3, -6, 0});
    eyes->_eyeLeft = GrowingEye(kit, kEyeLeft, {-0.8f, 2.5f, 0});
    eyes->_eyeRight = GrowingEye(kit, kEyeRight, {0.8f, 2.5f, 0});
    eyes->_targetEyeLeft = kit.Find<engine::Collider2D>(kEyeLeft);
    eyes->_targetEyeRight = kit.Find<engine::Collider2D>(kEyeRight);
    eyes->_adsStep = lashes;
    eyes->_step3 = kit.Tray(kTape, {-0.8f, 3.0f, 0});
    eyes->_step4 = kit.Tray(kClip, {0.8f, 3.0f, 0});
    eyes->_tutorialObjects = {DragHint(kit, kLifterHint, *eyes->_draggableItem, *eyes->_targetEyeLeft)};

    // 5 Makeup: the cushion box, with its own skeleton, slides in and is tapped open.
    auto* makeup = kit.Step<K::MakeupScratchCardStep>("Makeup");  // bar 2
    makeup->_itemIndex = 2;
    makeup->_scratchingAnimation = kMakeup;
    makeup->_idleAnimation = kIdleMakeup;
    makeup->_brushSize = 1.5f;
    CushionBox(kit, *makeup, kCushion, {3, -5, 0}, kCushionHint);
    makeup->_draggableItem = kit.Tool(kPuff, {3, -3.5f, 0});
    for (auto [path, at] : {std::pair{"CheekLeft", engine::Vector3{-1.2f, 6.4f, 0}}, {"CheekRight", engine::Vector3{1.2f, 6.4f, 0}}})
        makeup->_scratchHandlers.emplace_back(BuildScratchLayer(world, monster->transform(), path, at, {1.0f, 0.8f},
                                                                scratch::ScratchMode::Restore)
                                                  ->GetComponent<Pelmora::ScratchHandler>());
    makeup->_tutorialObjects = {DragHint(kit, kPuffHint, *makeup->_draggableItem, *makeup->_scratchHandlers[0])};

    // 6 Patch
    auto* patch = kit.Step<K::PatchUpStep>("Patch");  // bar 3
    patch->_itemIndex = 3;
    patch->_scratchingAnimation = kPatchAnim;
    patch->_idleAnimation = kIdlePatch;
    patch->_scratchingSound = "SFX_Glue";
    patch->_draggableItem = kit.Tool(kPatch, {3, -6, 0});
    patch->_scratchHandlers = {BuildScratchLayer(world, monster->transform(), "Scar", {0.6f, 4, 0}, {1.2f, 0.8f},
                                                 scratch::ScratchMode::Restore)
                                   ->GetComponent<Pelmora::ScratchHandler>()};
    patch->_tutorialObjects = {DragHint(kit, kPatchHint, *patch->_draggableItem, *patch->_scratchHandlers[0])};

    // 7 Final
    auto* ending = kit.Step<Pelmora::AnimationStepWithAds>("Final");
    ending->_isShowItemBarWhenStart = false;
    ending->_adsStep = lashes;
    ending->_animationNameWithAds = kFinalAds;
    ending->_animationNameNoAds = kFinalNoAds;
    ending->_isFinalStep = true;
    ending->_soundDatas = {TimedSound(0.2f, "SFX_Karkerkur")};
    return kit.Finish();
}

Playthrough Play() {
    using namespace names;
    Playthrough p;
    p.TapItem(0).WaitUntilShown(kBellyHint).Hold(kBelly, kHoldDuration + 0.5f);  // 0 Stretch
    p.TapItem(1).DragTo(kWhisk, kRim);                                         // 1 Cream
    p.DragTo(kSpoon, kMouth);                                                  // 2 Feed
    p.ChooseAdOffer(kAdPanel, true);                                           // 3 Lashes
    p.IfWatched(Playthrough().DragTo(kLashes, kBrows));
    // 4 Eyes: 4 s on the left eye, then 4 s on the right one (3 s of contact grow each), then the drop.
    const engine::Vector2 toRight{1.6f, 0};
    p.Sweep(kLifter, kEyeLeft,
            {{0, 0}, {0.1f, 0}, {0, 0}, {0.1f, 0}, {0, 0}, toRight, toRight + engine::Vector2{0.1f, 0}, toRight,
             toRight + engine::Vector2{0.1f, 0}, toRight},
            60);
    p.TapItem(2).WaitUntilShown(kCushionHint).TapObject(kCushion);  // 5 Makeup
    p.Scratch(kPuff, {kCheekLeft, kCheekRight});
    p.TapItem(3).Scratch(kPatch, {kScar});  // 6 Patch
    return p;                               // 7 Final plays alone
}

}  // namespace

content::LevelEntry KarkerkurLevel() {
    LevelEntry e;
    e.id = names::kId;
    e.buildTemplate = Build;
    e.thumbnail = SkeletonData;
    e.normalAnimation = names::kIdle;
    e.completeAnimation = names::kFinalAds;
    e.playthrough = Play;
    return e;
}

}  // namespace content
