// Tom: a feathered monster washed, showered, given eye drops and a trim. Steps:
//   0 BodyScrubStep     (bar 0, intro) the sponge raises the foam
//   1 ShowerStep        (bar 1) the shower washes it off, top down
//   2 PlayAnimationStep Tom shakes the water off (the shower ends while its head is held, on the
//                       scrubbing loop)
//   3 GetLampStep       the claw brings the lamp in
//   4 ClearEyesStep     (bar 2) a drop in each eye
//   5 CutFeathersStep   (bar 3) the scissors trim the feathers: it sets no animation until the
//                       scissors are picked up, so the eyes' last idle stays
//   6 EatHamburgerStep  the bonus: a hamburger behind a rewarded advertisement
//   7 SuccessStepFxStep
#include "content/levels/Tom/TomLevel.h"

#include "content/kit/Cues.h"
#include "content/kit/Hints.h"
#include "content/kit/PathHint.h"
#include "content/kit/LevelKit.h"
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
#include "src/levels/Tom/Steps/GetClampStep.h"
#include "src/levels/Tom/Steps/ShowerStep.h"
#include "src/levels/Tom/Utils/DragHandlerWithoutOnEnable.h"
#include "src/levels/Tom/Utils/DragLimitBox.h"
#include "src/levels/Tom/Utils/SmoothFollower.h"
#include "src/steps/Bases/SuccessStepFxStep.h"
#include "src/steps/Common/LevelAdsPanel.h"
#include "src/steps/Template/PlayAnimationStep.h"

namespace content {

namespace {

using namespace Pelmora::TomLevel;
using engine::Vector2;
using engine::Vector3;

namespace names {
constexpr auto kId = "Tom";
constexpr auto kMonster = "Monster";
constexpr auto kFoams = "Monster/Foams";
constexpr auto kFeathers = "Monster/Feathers";
constexpr auto kLeftEye = "Monster/LeftEye";
constexpr auto kRightEye = "Monster/RightEye";
constexpr auto kLeftEyeDrop = "Monster/LeftEyeDrop";
constexpr auto kRightEyeDrop = "Monster/RightEyeDrop";
constexpr auto kClaw = "Claw";
constexpr auto kSponge = "Tools/Sponge";
constexpr auto kShowerHead = "Tools/ShowerHead";
constexpr auto kWater = "Tools/Water";
constexpr auto kEyeDrops = "Tools/EyeDrops";
constexpr auto kScissors = "Tools/Scissors";
constexpr auto kAdPanel = "Canvas/AdPanel";
// The monster's animations.
constexpr auto kIdle = "Idle";
constexpr auto kScrubbing = "Scrubbing";
constexpr auto kShake = "step_3";
constexpr auto kLeftEyeFirst = "eye_left_1";
constexpr auto kLeftEyeSecond = "eye_left_2";
constexpr auto kRightEyeFirst = "eye_right_1";
constexpr auto kRightEyeSecond = "eye_right_2";
constexpr auto kIdleLeftEyeDone = "idle_5_left";
constexpr auto kIdleRightEyeDone = "idle_5_right";
constexpr auto kIdleEyesDone = "idle_6";
// Their events.
constexpr auto kShakeEvent = "shake";
constexpr auto kDropEvent = "drop";
constexpr auto kBiteEvent = "bite";
// The claw's and the scissors' skeletons.
constexpr auto kScissorsIdle = "idle";
constexpr auto kScissorsCut = "cut";
}  // namespace names

// The blobs on the body and the feathers on the head, in world units from the level's origin.
const std::vector<Vector3> kFoamSpots{{-1.2f, 2.0f}, {1.2f, 2.0f}, {-1.6f, 0.2f}, {1.6f, 0.2f}, {-0.8f, -1.6f}, {0.8f, -1.6f}};
const std::vector<Vector3> kFeatherSpots{{-1.5f, 5.0f}, {-0.5f, 5.6f}, {0.5f, 5.6f}, {1.5f, 5.0f}};
const Vector3 kRightHome{3.5f, -5.5f};  // above the in-game screen's native panel
const Vector3 kLeftHome{-3.5f, -5.5f};

spine::SkeletonDataAsset MonsterData() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("tom");
        d->AddBone("root");
        d->AddAnimation(names::kIdle, 2.0f);
        d->AddAnimation(names::kScrubbing, 1.0f);
        d->AddAnimation(names::kShake, 1.2f).AddEvent(0.4f, names::kShakeEvent);
        d->AddAnimation(names::kLeftEyeFirst, 1.5f).AddEvent(0.3f, names::kDropEvent);
        d->AddAnimation(names::kLeftEyeSecond, 1.5f).AddEvent(0.3f, names::kDropEvent);
        d->AddAnimation(names::kRightEyeFirst, 1.5f).AddEvent(0.3f, names::kDropEvent);
        d->AddAnimation(names::kRightEyeSecond, 1.5f).AddEvent(0.3f, names::kDropEvent);
        d->AddAnimation(names::kIdleLeftEyeDone, 2.0f);
        d->AddAnimation(names::kIdleRightEyeDone, 2.0f);
        d->AddAnimation(names::kIdleEyesDone, 2.0f);
        d->AddAnimation(CutFeathersStep::kCuttingAnimation, 1.0f);
        d->AddAnimation(CutFeathersStep::kIdleAnimation, 2.0f);
        d->AddAnimation(EatHamburgerStep::kEatAnimation, 2.4f).AddEvent(0.6f, names::kBiteEvent).AddEvent(1.4f, names::kBiteEvent);
        d->AddAnimation(EatHamburgerStep::kIdleAnimation, 2.0f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

spine::SkeletonDataAsset ClawData() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("tom_claw");
        d->AddBone("root");
        d->AddAnimation(GetLampStep::kLampAnimation, 1.5f);
        d->AddAnimation(GetLampStep::kLampIdleAnimation, 1.0f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

spine::SkeletonDataAsset ScissorsData() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("tom_scissors");
        d->AddBone("root");
        d->AddAnimation(names::kScissorsIdle, 0.5f);
        d->AddAnimation(names::kScissorsCut, 0.3f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

engine::SpriteRenderer* Sprite(LevelKit& kit, const std::string& path, Vector3 position) {
    return kit.Object(path, position)->AddComponent<engine::SpriteRenderer>();
}

// The transforms of a container's numbered children ("Monster/Foams/Foam1"...).
std::vector<engine::Transform*> Children(LevelKit& kit, const std::string& container, const std::string& child,
                                         size_t count) {
    std::vector<engine::Transform*> out;
    for (size_t i = 0; i < count; ++i) out.push_back(&kit.Find(container + "/" + child + std::to_string(i + 1))->transform());
    return out;
}

engine::GameObject* Build(engine::World& world) {
    LevelKit kit(world, names::kId);
    kit.Monster(MonsterData(), {0, 0, 0}, names::kIdle);

    // 0 BodyScrubStep: the sponge raises a blob wherever it rubs.
    kit.Object(names::kFoams, {0, 0, 0}, false);
    for (size_t i = 0; i < kFoamSpots.size(); ++i)
        FoamBlob(kit, std::string(names::kFoams) + "/Foam" + std::to_string(i + 1), kFoamSpots[i],
                 {.triggerTag = "Sponge", .sfx = "SFX_Scrubbing"});
    auto* spongeItem = kit.Tool(names::kSponge, kRightHome);
    kit.Find(std::string(names::kSponge) + "/Tip")->set_tag("Sponge");
    auto* sponge = spongeItem->gameObject().AddComponent<Sponge>();
    sponge->_dirtySr = Sprite(kit, std::string(names::kSponge) + "/Dirty", kRightHome);
    sponge->_cleanSr = Sprite(kit, std::string(names::kSponge) + "/Clean", kRightHome);
    auto* limit = spongeItem->gameObject().AddComponent<DragLimitBox>();
    limit->minX = -4.5f;
    limit->maxX = 4.5f;
    limit->minY = -8.0f;
    limit->maxY = 4.0f;
    auto* scrub = kit.Step<BodyScrubStep>();
    scrub->_isPlayIntro = true;
    scrub->_itemIndex = 0;
    scrub->_foamContainer = &kit.Find(names::kFoams)->transform();
    scrub->_draggableItem = spongeItem;
    scrub->_sponge = sponge;
    scrub->_tutorialGo = PathHint(kit, "Hints/Sponge", Children(kit, names::kFoams, "Foam", kFoamSpots.size()));

    // 1 ShowerStep: the water follows the head's nozzle and runs while the head is held.
    auto* head = kit.Tool(names::kShowerHead, kLeftHome);
    engine::GameObject* nozzle = kit.Object(std::string(names::kShowerHead) + "/Nozzle", kLeftHome + Vector3{0, -0.6f, 0});
    engine::GameObject* water = kit.Object(names::kWater, nozzle->transform().position(), false);
    auto* shower = water->AddComponent<Shower>();
    shower->_handler = head->gameObject().GetComponent<Pelmora::DragHandler>();
    shower->_mask = &kit.Object(std::string(names::kWater) + "/Mask", nozzle->transform().position())->transform();
    Sprite(kit, std::string(names::kWater) + "/Mask/Stream", nozzle->transform().position());
    water->AddComponent<SmoothFollower>()->_target = &nozzle->transform();
    auto* showerStep = kit.Step<ShowerStep>();
    showerStep->_itemIndex = 1;
    showerStep->_draggableItem = head;
    showerStep->_shower = shower;
    showerStep->_foamContainer = &kit.Find(names::kFoams)->transform();
    showerStep->_tutorialGo = DragHint(kit, "Hints/Shower", head->transform(), kit.Find(names::kMonster)->transform());

    // 2 PlayAnimationStep: the shake, at once.
    auto* shake = kit.Step<Pelmora::PlayAnimationStep>("ShakeStep");
    shake->_isShowItemBarWhenStart = false;
    shake->_animationName = names::kShake;
    shake->_idleAnimationName = names::kIdle;
    shake->_soundDatas = {EventSound(names::kShakeEvent, "SFX_Water_Drop")};
    shake->_vibrateDatas = {EventVibration(names::kShakeEvent)};

    // 3 GetLampStep: the claw lowers the lamp over the eyes.
    engine::GameObject* clawGo = kit.Object(names::kClaw, {0, 7.5f, 0}, false);
    auto* claw = clawGo->AddComponent<spine::SkeletonAnimation>();
    claw->skeletonDataAsset = ClawData();
    auto* lamp = kit.Step<GetLampStep>();
    lamp->_clampAnimation = claw;
    lamp->_soundDatas = {TimedSound(1.2f, "SFX_metal_drop")};
    lamp->_vibrateDatas = {TimedVibration(1.2f)};

    // 4 ClearEyesStep: a drop in each eye; the bottle hangs upside down over the eye.
    kit.Target(names::kLeftEye, {-0.9f, 3.0f, 0}, {0.8f, 0.8f});
    kit.Target(names::kRightEye, {0.9f, 3.0f, 0}, {0.8f, 0.8f});
    kit.Object(names::kLeftEyeDrop, {-0.9f, 4.2f, 0})->transform().set_eulerAngles({0, 0, 180});
    kit.Object(names::kRightEyeDrop, {0.9f, 4.2f, 0})->transform().set_eulerAngles({0, 0, 180});
    auto* drops = kit.Tool<Pelmora::DraggableItem, DragHandlerWithoutOnEnable>(names::kEyeDrops, kRightHome);
    drops->_isPlayAppearAnimation = false;  // the step slides it in
    auto* bottle = drops->gameObject().AddComponent<EyeDropBottle>();
    bottle->_go = Sprite(kit, std::string(names::kEyeDrops) + "/Picture", kRightHome)->gameObject();
    auto* eyes = kit.Step<ClearEyesStep>();
    eyes->_itemIndex = 2;
    eyes->_draggableItem = drops;
    eyes->_eyeDropBottle = bottle;
    eyes->_tutorialGo = DragHint(kit, "Hints/EyeDrops", drops->transform(), kit.Find(names::kLeftEye)->transform());
    eyes->_completedStepAnimationKey = names::kIdleEyesDone;
    ClearEyesStep::AnimationData left;
    left.EyeAnimationKey = names::kLeftEyeFirst;
    left.EyeCompleteAnimationKey = names::kLeftEyeSecond;
    left.IdleAnimationKey = names::kIdleLeftEyeDone;
    left.EyeCollider = kit.Find<engine::Collider2D>(names::kLeftEye);
    left.EyeTarget = &kit.Find(names::kLeftEyeDrop)->transform();
    ClearEyesStep::AnimationData right;
    right.EyeAnimationKey = names::kRightEyeFirst;
    right.EyeCompleteAnimationKey = names::kRightEyeSecond;
    right.IdleAnimationKey = names::kIdleRightEyeDone;
    right.EyeCollider = kit.Find<engine::Collider2D>(names::kRightEye);
    right.EyeTarget = &kit.Find(names::kRightEyeDrop)->transform();
    eyes->_eyesData = {left, right};
    eyes->_soundDatas = {EventSound(names::kDropEvent, "SFX_Water_Drop")};
    eyes->_vibrateDatas = {TimedVibration(0.3f), EventVibration(names::kDropEvent, 50)};

    // 5 CutFeathersStep: the feathers fall where the scissors' tip passes.
    kit.Object(names::kFeathers, {0, 0, 0}, false);
    for (size_t i = 0; i < kFeatherSpots.size(); ++i)
        Feather(kit, std::string(names::kFeathers) + "/Feather" + std::to_string(i + 1), kFeatherSpots[i], "Scissors");
    auto* scissorsItem = kit.Tool(names::kScissors, kLeftHome);
    engine::GameObject* tip = kit.Find(std::string(names::kScissors) + "/Tip");
    tip->set_tag("Scissors");
    tip->SetActive(false);  // the cutting tip exists only while the scissors are held
    auto* blades = kit.Object(std::string(names::kScissors) + "/Blades", kLeftHome)->AddComponent<spine::SkeletonAnimation>();
    blades->skeletonDataAsset = ScissorsData();
    blades->startingAnimation = names::kScissorsIdle;
    auto* scissors = scissorsItem->gameObject().AddComponent<Scissors>();
    scissors->_scissorsSpine = blades;
    scissors->_cutAnimationKey = names::kScissorsCut;
    scissors->_idleAnimationKey = names::kScissorsIdle;
    scissors->_draggableItem = scissorsItem;
    scissors->_hitPointGo = tip;
    auto* cut = kit.Step<CutFeathersStep>();
    cut->_itemIndex = 3;
    cut->_draggableItem = scissorsItem;
    cut->_featherContainer = &kit.Find(names::kFeathers)->transform();
    cut->_scissors = scissors;
    cut->_tutorialGo = PathHint(kit, "Hints/Scissors", Children(kit, names::kFeathers, "Feather", kFeatherSpots.size()));

    // 6 EatHamburgerStep: the bonus.
    auto* hamburger = kit.Step<EatHamburgerStep>();
    hamburger->_adsPanel = kit.AdPanel();
    hamburger->_soundDatas = {EventSound(names::kBiteEvent, "SFX_Eat")};

    // 7 SuccessStepFxStep
    kit.Step<Pelmora::SuccessStepFxStep>()->_successFx = kit.SuccessFx();
    return kit.Finish();
}

// From the container's point, every spot in turn (the container sits at the origin).
std::vector<Vector2> Spots(const std::vector<Vector3>& spots) {
    std::vector<Vector2> path;
    for (const Vector3& s : spots) path.push_back(s.xy());
    return path;
}

// Back and forth over the monster's body for longer than the shower needs.
std::vector<Vector2> OverTheBody() {
    std::vector<Vector2> path;
    for (int i = 0; i < 24; ++i) path.push_back({i % 2 ? 0.8f : -0.8f, 3.0f});
    return path;
}

Playthrough Play() {
    Playthrough p;
    p.TapItem(0).Sweep(names::kSponge, names::kFoams, Spots(kFoamSpots));        // 0 the sponge over every spot
    p.TapItem(1).Sweep(names::kShowerHead, names::kMonster, OverTheBody());      // 1 held until the foam is gone
                                                                                 // 2, 3 the shake, the claw
    p.TapItem(2).DragTo(names::kEyeDrops, names::kLeftEye);                      // 4 the left eye,
    p.DragTo(names::kEyeDrops, names::kRightEye);                                //   then the right
    p.TapItem(3).Sweep(names::kScissors, names::kFeathers, Spots(kFeatherSpots)); // 5 over every feather
    p.ChooseAdOffer(names::kAdPanel, true);                                      // 6 the hamburger
    return p;
}

}  // namespace

LevelEntry TomLevel() {
    LevelEntry e;
    e.id = names::kId;
    e.buildTemplate = Build;
    e.thumbnail = MonsterData;
    e.normalAnimation = names::kIdle;
    e.completeAnimation = EatHamburgerStep::kIdleAnimation;
    e.playthrough = Play;
    return e;
}

}  // namespace content
