// Minion: its hair burnt off, goggles put on, a banana eaten, a bonus spray. Steps:
//   0 HairBurn    HairBurnController (bar 0, intro): the torch sets the three tufts on fire,
//                 "step_2", then "idle_2" (set after the step completes: the next step waits for
//                 its bar tap)
//   1 Goggles     MoveInThenAnimateStep (bar 1): the goggles' box slides in, the goggles onto the
//                 eyes, "step_3"
//   2 Banana      MoveInThenAnimateStep (bar 2): the plate slides in, the banana into the mouth,
//                 "step_4" (two "eat" events, so its timed vibration comes twice)
//   3 Spray       SprayHandleAdsStep (the ad panel): the sprayer cleans the dirt off, "step_5"
//   4 Final       AnimationStepWithAds: "final_2" after the bonus, "final_1" without; the level ends
#include "content/levels/Minion/MinionLevel.h"

#include "content/kit/Cues.h"
#include "content/kit/Hints.h"
#include "content/kit/LevelKit.h"
#include "content/kit/ScratchLayer.h"
#include "platform/render/sprite_renderer.h"
#include "src/levels/Minion/Fire.h"
#include "src/levels/Minion/HairBurnController.h"
#include "src/levels/Minion/MoveInThenAnimateStep.h"
#include "src/levels/Minion/PreMoveInStep.h"
#include "src/levels/Minion/SprayHandleAdsStep.h"
#include "src/steps/Template/AnimationStepWithAds.h"

namespace content {

namespace {

namespace names {
constexpr auto kId = "Minion";
constexpr auto kTorch = "Tools/Torch";
constexpr auto kSprayer = "Tools/Sprayer";
constexpr auto kHair = "Monster/Hair";  // + 1, 2, 3
constexpr auto kEyes = "Monster/Eyes";
constexpr auto kMouth = "Monster/Mouth";
constexpr auto kDirt = "Monster/Dirt";
constexpr auto kGogglesBox = "Holders/GogglesBox";
constexpr auto kGoggles = "Holders/GogglesBox/Goggles";
constexpr auto kPlate = "Holders/Plate";
constexpr auto kBanana = "Holders/Plate/Banana";
constexpr auto kTorchHint = "Hints/Torch";
constexpr auto kGogglesHint = "Hints/Goggles";
constexpr auto kBananaHint = "Hints/Banana";
constexpr auto kSprayHint = "Hints/Spray";
constexpr auto kAdPanel = "Canvas/AdPanel";

constexpr auto kIdle = "idle";
constexpr auto kGogglesAnim = "step_3";
constexpr auto kIdleGoggles = "idle_3";
constexpr auto kBananaAnim = "step_4";
constexpr auto kIdleBanana = "idle_4";
constexpr auto kSprayAnim = "step_5";
constexpr auto kIdleSprayed = "idle_5";
constexpr auto kFinalAds = "final_2";
constexpr auto kFinalNoAds = "final_1";
constexpr auto kPutEvent = "put";
constexpr auto kEatEvent = "eat";
constexpr int kTufts = 3;
}  // namespace names

std::string HairPath(int i) { return names::kHair + std::to_string(i); }

spine::SkeletonDataAsset SkeletonData() {
    static spine::SkeletonDataAsset data = [] {
        using namespace names;
        using Burn = Pelmora::MinionLevel::HairBurnController;
        auto d = std::make_shared<spine::SkeletonData>("minion");
        d->AddBone("root");
        d->AddAnimation(kIdle, 2.0f);
        d->AddAnimation(Burn::kBurnAnimation, 2.4f).AddEvent(0.6f, Burn::kFireEvent).AddEvent(1.5f, Burn::kHideEvent);
        d->AddAnimation(Burn::kIdleAnimation, 2.0f);
        d->AddAnimation(kGogglesAnim, 1.6f).AddEvent(0.8f, kPutEvent);
        d->AddAnimation(kIdleGoggles, 2.0f);
        d->AddAnimation(kBananaAnim, 2.0f).AddEvent(0.6f, kEatEvent).AddEvent(1.3f, kEatEvent);
        d->AddAnimation(kIdleBanana, 2.0f);
        d->AddAnimation(kSprayAnim, 1.0f);
        d->AddAnimation(kIdleSprayed, 2.0f);
        d->AddAnimation(kFinalAds, 2.5f);
        d->AddAnimation(kFinalNoAds, 2.0f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

// A holder that slides in carrying its tool: inactive until its step's bar tap.
Pelmora::MinionLevel::PreMoveInStep* Holder(LevelKit& kit, const std::string& path, engine::Vector3 at) {
    engine::GameObject* go = kit.Tray(path, at);
    auto* mover = go->AddComponent<Pelmora::MinionLevel::PreMoveInStep>();
    go->SetActive(false);
    return mover;
}

// A tool that sits in a holder: the holder's slide brings it in, so it has no slide of its own.
Pelmora::DraggableItem* HeldTool(LevelKit& kit, const std::string& path, engine::Vector3 at) {
    auto* tool = kit.Tool(path, at);
    tool->_isPlayAppearAnimation = false;
    return tool;
}

engine::GameObject* Build(engine::World& world) {
    using namespace names;
    namespace Minion = Pelmora::MinionLevel;
    LevelKit kit(world, kId);
    spine::SkeletonAnimation* monster = kit.Monster(SkeletonData(), {0, 1, 0}, kIdle);

    // 0 HairBurn: three tufts on the head, each with its flame (grown from nothing when lit).
    auto* burn = kit.Step<Minion::HairBurnController>("HairBurn");  // bar 0, intro
    burn->_isPlayIntro = true;
    burn->_itemIndex = 0;
    burn->_draggableItem = kit.Tool(kTorch, {3, -6, 0});
    for (int i = 1; i <= kTufts; ++i) {
        const engine::Vector3 at{-1.0f + static_cast<float>(i - 1), 4.6f + (i == 2 ? 0.3f : 0.0f), 0};
        engine::GameObject* tuft = &kit.Target(HairPath(i), at, {0.6f, 0.6f})->gameObject();
        engine::GameObject* flame = kit.Object(HairPath(i) + "/Flame", at);
        flame->AddComponent<engine::SpriteRenderer>();
        flame->transform().set_localScale({0, 0, 0});
        auto* fire = tuft->AddComponent<Pelmora::Fire>();
        fire->_tfFire = &flame->transform();
        burn->_targetHair.emplace_back(fire);
    }
    burn->_tutorialObjects = {DragHint(kit, kTorchHint, *burn->_draggableItem, *burn->_targetHair[1])};

    // 1 Goggles
    kit.Target(kEyes, {0, 2.6f, 0}, {1.4f, 0.8f});
    auto* goggles = kit.Step<Minion::MoveInThenAnimateStep>("Goggles");  // bar 1
    goggles->_itemIndex = 1;
    goggles->_animationName = kGogglesAnim;
    goggles->_idleAnimationName = kIdleGoggles;
    goggles->_startAnimationSound = "SFX_Minion";
    goggles->_soundDatas = {EventSound(kPutEvent, "SFX_Drop_2")};
    goggles->_vibrateDatas = {TimedVibration(0.1f)};
    goggles->_preMoveInStep = Holder(kit, kGogglesBox, {3.5f, -5, 0});
    goggles->_draggableItem = HeldTool(kit, kGoggles, {3.5f, -4.6f, 0});
    goggles->_target = kit.Find<engine::Collider2D>(kEyes);
    goggles->_tutorialObjects = {DragHint(kit, kGogglesHint, *goggles->_draggableItem, *goggles->_target)};

    // 2 Banana
    kit.Target(kMouth, {0, 1.4f, 0}, {1.0f, 0.6f});
    auto* banana = kit.Step<Minion::MoveInThenAnimateStep>("Banana");  // bar 2
    banana->_itemIndex = 2;
    banana->_animationName = kBananaAnim;
    banana->_idleAnimationName = kIdleBanana;
    banana->_soundDatas = {EventSound(kEatEvent, "SFX_Eat")};
    banana->_vibrateDatas = {TimedVibration(0.0f, 80)};
    banana->_preMoveInStep = Holder(kit, kPlate, {-3.5f, -5, 0});
    banana->_draggableItem = HeldTool(kit, kBanana, {-3.5f, -4.6f, 0});
    banana->_target = kit.Find<engine::Collider2D>(kMouth);
    banana->_tutorialObjects = {DragHint(kit, kBananaHint, *banana->_draggableItem, *banana->_target)};

    // 3 Spray: the dirt on the belly, sprayed away once the monster has stepped aside.
    engine::GameObject* dirt = BuildScratchLayer(world, monster->transform(), "Dirt", {0.4f, -0.8f, 0}, {2.0f, 1.4f});
    auto* spray = kit.Step<Minion::SprayHandleAdsStep>("Spray");
    spray->_adsPanel = kit.AdPanel();
    spray->_scratchingAnimation = kSprayAnim;
    spray->_idleAnimationNoAds = kIdleBanana;
    spray->_idleAnimationAds = kIdleSprayed;
    spray->_sprayer = kit.Tool(kSprayer, {3.5f, -6, 0});
    spray->_handleSpray = dirt->GetComponent<Pelmora::ScratchHandler>();
    spray->_tutorials = {DragHint(kit, kSprayHint, *spray->_sprayer, *spray->_handleSpray)};

    // 4 Final
    auto* ending = kit.Step<Pelmora::AnimationStepWithAds>("Final");
    ending->_isShowItemBarWhenStart = false;
    ending->_adsStep = spray;
    ending->_animationNameWithAds = kFinalAds;
    ending->_animationNameNoAds = kFinalNoAds;
    ending->_isFinalStep = true;
    ending->_soundDatas = {TimedSound(0.2f, "SFX_Minion")};
    return kit.Finish();
}

Playthrough Play() {
    using namespace names;
    Playthrough p;
    p.TapItem(0).Sweep(kTorch, HairPath(2), {{-1, -0.3f}, {0, 0}, {1, -0.3f}}, 15);  // 0 HairBurn
    // 1 Goggles, 2 Banana: once the holder is in (the tool's home is taken then).
    p.TapItem(1).WaitUntilStill(kGogglesBox).DragTo(kGoggles, kEyes);
    p.TapItem(2).WaitUntilStill(kPlate).DragTo(kBanana, kMouth);
    p.ChooseAdOffer(kAdPanel, true);                                                 // 3 Spray
    p.IfWatched(Playthrough().Scratch(kSprayer, {kDirt}));
    return p;                                                                        // 4 Final plays alone
}

}  // namespace

content::LevelEntry MinionLevel() {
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
