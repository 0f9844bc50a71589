// Patapim: a tree-like monster pruned, trimmed and watered. Steps:
//   0 AxeStep                       (bar 0, intro) "hammer1", then the axe on three branches, each
//                                   marked in turn by a circle
//   1 HairCutStep                   (bar 1) the trimmer through two hair layers; tufts fall
//   2 DragThenAnimateStep           (bar 2) the sap on the trunk
//   3 Common::DragThenAnimateAdsStep the bonus offer: a flower crown
//   4 DragLeafStep                  the leaves from their tray, one after the other; "idle11"
//   5 WateringStep                  (bar 3) the can on the head, watered while the screen is held
//                                   until the merge's "end"
//   6 EndStep                       the leaves' holder goes; the final pose, with or without the
//                                   crown
//   7 SuccessStepFxStep
#include "content/levels/Patapim/PatapimLevel.h"

#include "content/kit/Cues.h"
#include "content/kit/Hints.h"
#include "content/kit/LevelKit.h"
#include "content/kit/Picture.h"
#include "content/kit/Flipbook.h"
#include "content/kit/ScratchLayer.h"
#include "platform/render/sprite_renderer.h"
#include "src/levels/Patapim/Step1/AxeStep.h"
#include "src/levels/Patapim/Step2/HairCutStep.h"
#include "src/levels/Patapim/Step2/HairDropHandler.h"
#include "src/levels/Patapim/Step5/DragLeafStep.h"
#include "src/levels/Patapim/Step5/EndStep.h"
#include "src/levels/Patapim/Step5/WateringStep.h"
#include "src/steps/Bases/SuccessStepFxStep.h"
#include "src/steps/Common/FrameByFrameAnimator.h"
#include "src/steps/Common/HoldObject.h"
#include "src/steps/Shared/DragThenAnimateAdsStep.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace content {

namespace {

using namespace Pelmora::Patapim;
using engine::Vector2;
using engine::Vector3;

namespace names {
constexpr auto kId = "Patapim";
constexpr auto kBranches = "Monster/Branches";
constexpr auto kHairLeft = "Monster/Hair/Left";
constexpr auto kHairRight = "Monster/Hair/Right";
constexpr auto kTufts = "Monster/Tufts";
constexpr auto kTrunk = "Monster/Trunk";
constexpr auto kHead = "Monster/Head";
constexpr auto kLeaves = "Monster/Leaves";
constexpr auto kHairDrops = "Props/HairDrops";
constexpr auto kCanPour = "Props/CanPour";
constexpr auto kTray = "Trays/Leaves";
constexpr auto kHold = "Hold";
constexpr auto kAxe = "Tools/Axe";
constexpr auto kTrimmer = "Tools/Trimmer";
constexpr auto kSap = "Tools/Sap";
constexpr auto kCrown = "Tools/Crown";
constexpr auto kCan = "Tools/Can";
constexpr auto kAdPanel = "Canvas/AdPanel";
// The monster's animations beside the steps' own.
constexpr auto kIdle = "idle1";
constexpr auto kChopEvent = "chop";
constexpr auto kCut = "cut";
constexpr auto kIdleCut = "idle7";
constexpr auto kSapOn = "sap";
constexpr auto kIdleSap = "idle8";
constexpr auto kCrownOn = "crown";
constexpr auto kIdleCrown = "idle9";
constexpr auto kWater = "water";
constexpr auto kWaterWait = "water_wait";
constexpr auto kIdleWatered = "idle12";
constexpr auto kFinalNoCrown = "final_1";
constexpr auto kFinalCrown = "final_2";
}  // namespace names

// Tools wait above the in-game screen's native panel (the bottom 3.5 units of the screen).
const Vector3 kRightHome{3.5f, -5.5f, 0};
const Vector3 kLeftHome{-3.5f, -5.5f, 0};
// The branches in the order they are chopped, each with its animation and the idle after it.
const std::vector<Vector3> kBranchSpots{{-2.2f, 3.2f, 0}, {2.2f, 3.2f, 0}, {0, 4.4f, 0}};
const std::vector<std::string> kChops{"axe1", "axe2", "axe3"};
const std::vector<std::string> kChopIdles{"idle3", "idle4", "idle5"};
// Hair tufts inside the hair layers, and the leaves on their tray and on the monster.
const std::vector<Vector3> kTuftSpots{{-1.0f, 2.3f, 0}, {-0.4f, 2.9f, 0}, {0.4f, 2.9f, 0}, {1.0f, 2.3f, 0}};
const std::vector<Vector3> kLeafHomes{{-1.4f, -5.3f, 0}, {0, -5.3f, 0}, {1.4f, -5.3f, 0}};
const std::vector<Vector3> kLeafPlaces{{-0.8f, 3.4f, 0}, {0, 3.7f, 0}, {0.8f, 3.4f, 0}};
// Where the monster stands while its leaves go on.
const Vector3 kMonsterHome{0, 0, 0};
const Vector3 kMonsterForLeaves{0, -1.0f, 0};

spine::SkeletonDataAsset MonsterData() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("patapim");
        d->AddBone("root");
        d->AddAnimation(names::kIdle, 2.0f);
        d->AddAnimation(Step1::AxeStep::kHammerAnimation, 1.0f);
        d->AddAnimation(Step1::AxeStep::kIdleAnimation, 2.0f);
        for (const std::string& chop : kChops) d->AddAnimation(chop, 0.8f).AddEvent(0.4f, names::kChopEvent);
        for (const std::string& idle : kChopIdles) d->AddAnimation(idle, 2.0f);
        d->AddAnimation(Step2::HairCutStep::kIdleAnimation, 2.0f);
        d->AddAnimation(names::kCut, 0.6f);
        d->AddAnimation(names::kIdleCut, 2.0f);
        d->AddAnimation(names::kSapOn, 1.2f);
        d->AddAnimation(names::kIdleSap, 2.0f);
        d->AddAnimation(names::kCrownOn, 1.0f);
        d->AddAnimation(names::kIdleCrown, 2.0f);
        d->AddAnimation(Step5::DragLeafStep::kIdleAnimation, 2.0f);
        d->AddAnimation(names::kWater, 2.0f).AddEvent(0.5f, "grow").AddEvent(1.6f, Pelmora::MergeAnimStep::kEndEvent);
        d->AddAnimation(names::kWaterWait, 1.0f);
        d->AddAnimation(names::kIdleWatered, 2.0f);
        d->AddAnimation(names::kFinalNoCrown, 2.0f);
        d->AddAnimation(names::kFinalCrown, 2.5f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}



std::string Indexed(const char* parent, const char* name, size_t i) {
    return std::string(parent) + "/" + name + std::to_string(i);
}

engine::GameObject* Build(engine::World& world) {
    LevelKit kit(world, names::kId);
    spine::SkeletonAnimation* monster = kit.Monster(MonsterData(), kMonsterHome, names::kIdle);
    auto* head = kit.Target(names::kHead, {0, 3.0f, 0}, {2.4f, 1.8f});

    // 0 AxeStep: the hammer, then the axe on each branch, a circle showing the next one.
    auto* axe = kit.Tool(names::kAxe, kRightHome);
    Pelmora::AnimationCase branches;
    std::vector<engine::Ref<engine::GameObject>> circles;
    for (size_t i = 0; i < kBranchSpots.size(); ++i) {
        Pelmora::AnimationConfig config;
        config.AnimationName = kChops[i];
        config.IdleAnimationName = kChopIdles[i];
        config.Target = kit.Target(Indexed(names::kBranches, "Branch", i), kBranchSpots[i], {1.0f, 1.0f});
        branches.AnimationConfigs.push_back(config);
        circles.emplace_back(CircleHint(kit, Indexed("Hints", "Circle", i), kBranchSpots[i]));
    }
    auto* chop = kit.Step<Step1::AxeStep>();
    chop->_isPlayIntro = true;
    chop->_itemIndex = 0;
    chop->_draggableItem = axe;
    chop->_animationCase = {branches};
    chop->_startAnimationSound = "SFX_Pickaxe";
    chop->_vibrateDatas = {EventVibration(names::kChopEvent)};
    chop->_circleIndicators = circles;

    // 1 HairCutStep: two hair layers; each tuft the trimmer's tip passes falls away.
    auto hairLayer = [&](const char* name, Vector3 at) {
        engine::GameObject* layer = BuildScratchLayer(world, kit.Find("Monster/Hair")->transform(), name, at, {1.4f, 1.4f});
        layer->SetActive(false);  // the step shows them
        return layer->GetComponent<Pelmora::ScratchHandler>();
    };
    kit.Object("Monster/Hair", kMonsterHome);
    auto* left = hairLayer("Left", {-0.7f, 2.6f, 0});
    auto* right = hairLayer("Right", {0.7f, 2.6f, 0});
    auto* trimmer = kit.Tool(names::kTrimmer, kLeftHome);
    auto* drops = kit.Find(std::string(names::kTrimmer) + "/Tip")->AddComponent<Step2::HairDropHandler>();
    for (size_t i = 0; i < kTuftSpots.size(); ++i) {
        auto* tuft = kit.Object(Indexed(names::kTufts, "Tuft", i), kTuftSpots[i])->AddComponent<engine::BoxCollider2D>();
        tuft->size = {0.4f, 0.4f};
        tuft->isTrigger = true;
        drops->_targets.emplace_back(tuft);
        auto* drop = Picture(kit, Indexed(names::kHairDrops, "Drop", i), kTuftSpots[i], "hair_tuft", false);
        drops->_hairDrops.emplace_back(drop);
    }
    auto* cut = kit.Step<Step2::HairCutStep>();
    cut->_itemIndex = 1;
    cut->_draggableItem = trimmer;
    cut->_scratchHandlers = {left, right};
    cut->_scratchingSound = "SFX_Trimmer";
    cut->_scratchingAnimation = names::kCut;
    cut->_idleAnimation = names::kIdleCut;
    cut->_tutorialObjects = {DragHint(kit, "Hints/Trimmer", trimmer->transform(), head->transform())};

    // 2 DragThenAnimateStep: the sap on the trunk.
    auto* trunk = kit.Target(names::kTrunk, {0, 0.5f, 0}, {1.4f, 2.0f});
    auto* sap = kit.Tool(names::kSap, kRightHome);
    auto* sapStep = kit.Step<Pelmora::DragThenAnimateStep>("SapStep");
    sapStep->_itemIndex = 2;
    sapStep->_draggableItem = sap;
    sapStep->_target = trunk;
    sapStep->_animationName = names::kSapOn;
    sapStep->_idleAnimationName = names::kIdleSap;
    sapStep->_soundDatas = {TimedSound(0.2f, "SFX_Glue")};
    sapStep->_tutorialObjects = {DragHint(kit, "Hints/Sap", sap->transform(), trunk->transform())};

    // 3 DragThenAnimateAdsStep: the bonus crown.
    auto* crown = kit.Tool(names::kCrown, kLeftHome);
    auto* crownStep = kit.Step<Pelmora::Common::DragThenAnimateAdsStep>("CrownStep");
    crownStep->_adsPanel = kit.AdPanel();
    crownStep->_draggableItem = crown;
    crownStep->_target = head;
    crownStep->_animationName = names::kCrownOn;
    crownStep->_idleAnimationName = names::kIdleCrown;
    crownStep->_soundDatas = {TimedSound(0, "SFX_Fairy")};
    crownStep->_tutorialObjects = {DragHint(kit, "Hints/Crown", crown->transform(), head->transform())};

    // 4 DragLeafStep: the leaves, one after the other, onto the head.
    engine::GameObject* tray = kit.Tray(names::kTray, {0, -5.6f, 0});
    tray->SetActive(false);
    kit.Object(names::kLeaves, kMonsterHome);
    std::vector<engine::Ref<Pelmora::DraggableItem>> leaves;
    std::vector<engine::Ref<engine::GameObject>> placed;
    for (size_t i = 0; i < kLeafHomes.size(); ++i) {
        auto* leaf = kit.Tool(Indexed(names::kTray, "Leaf", i), kLeafHomes[i], {.size = {0.9f, 0.9f}, .tip = {0, 0.3f}});
        leaf->_isPlayAppearAnimation = false;  // it rides in on the tray
        leaf->_isPlayDisappearAnimation = false;
        leaf->gameObject().GetComponent<Pelmora::DragHandler>()->set_enabled(false);  // the step arms one at a time
        leaf->gameObject().GetComponent<engine::BoxCollider2D>()->set_enabled(false);
        leaf->gameObject().SetActive(true);
        leaves.emplace_back(leaf);
        placed.emplace_back(&Picture(kit, Indexed(names::kLeaves, "Leaf", i), kLeafPlaces[i], "leaf", false)->gameObject());
    }
    auto* leafStep = kit.Step<Step5::DragLeafStep>();
    leafStep->_trayTransform = &tray->transform();
    leafStep->_target = head;
    leafStep->_draggableItems = leaves;
    leafStep->_leafs = placed;
    leafStep->_tutorial = DragHint(kit, "Hints/Leaf", leaves[0]->transform(), head->transform());
    leafStep->_defaultCharPos = kMonsterHome;
    leafStep->_targetCharPos = kMonsterForLeaves;

    // 5 WateringStep: the can turns into place above the head and pours while the screen is held.
    auto* can = kit.Tool(names::kCan, kRightHome);
    engine::GameObject* pour = &Picture(kit, names::kCanPour, {1.6f, 4.6f, 0}, "watering_can", false)->gameObject();
    pour->transform().set_eulerAngles({0, 0, 35});
    auto* water = Flipbook(kit, std::string(names::kCanPour) + "/Water", {0.9f, 4.0f, 0}, 2, {0.5f, 0.8f}, 10);
    auto* hold = kit.Object(names::kHold, {}, false)->AddComponent<Pelmora::HoldObject>();
    engine::GameObject* holdHint = TapHint(kit, "Hints/Hold", {0, -2, 0});
    auto* watering = kit.Step<Step5::WateringStep>();
    watering->_itemIndex = 3;
    watering->_tool = can;
    watering->_holdToAction = hold;
    watering->_holdAnimationSound = "SFX_Watering";
    watering->_mergeAnimConfigs = {{names::kWater, names::kWaterWait, names::kIdleWatered, head}};
    watering->_soundDatas = {EventSound("grow", "SFX_Watering_Stalk")};
    watering->_tutorialObjects = {DragHint(kit, "Hints/Can", can->transform(), head->transform())};
    watering->_objAnim = &pour->transform();
    watering->_waterAnim = water;
    watering->_holdTutorial = holdHint;

    // 6 EndStep: at once.
    auto* end = kit.Step<Step5::EndStep>();
    end->_isShowItemBarWhenStart = false;
    end->_leafHolder = kit.Find(names::kLeaves);
    end->_adsStep = crownStep;
    end->_animationNameWithAds = names::kFinalCrown;
    end->_animationNameNoAds = names::kFinalNoCrown;
    end->_isFinalStep = true;
    end->_soundDatas = {TimedSound(0, "SFX_Patapim_Final")};

    // 7 SuccessStepFxStep
    kit.Step<Pelmora::SuccessStepFxStep>()->_successFx = kit.SuccessFx();
    (void)monster;
    return kit.Finish();
}

Playthrough Play() {
    Playthrough p;
    p.TapItem(0);                                                                    // 0 the hammer, then each branch
    for (size_t i = 0; i < kBranchSpots.size(); ++i) p.DragTo(names::kAxe, Indexed(names::kBranches, "Branch", i));
    p.TapItem(1).Scratch(names::kTrimmer, {names::kHairLeft, names::kHairRight});    // 1 the haircut
    p.TapItem(2).DragTo(names::kSap, names::kTrunk);                                 // 2 the sap
    p.ChooseAdOffer(names::kAdPanel, true)                                           // 3 the crown, when watched
        .IfWatched(Playthrough().DragTo(names::kCrown, names::kHead));
    for (size_t i = 0; i < kLeafHomes.size(); ++i)                                   // 4 the leaves in turn
        p.DragTo(Indexed(names::kTray, "Leaf", i), names::kHead);
    p.TapItem(3).DragTo(names::kCan, names::kHead).HoldUntilOff(names::kHold);       // 5 watered until its "end"
    return p;                                                                        // 6, 7 the final pose
}

}  // namespace

LevelEntry PatapimLevel() {
    LevelEntry e;
    e.id = names::kId;
    e.buildTemplate = Build;
    e.thumbnail = MonsterData;
    e.normalAnimation = names::kIdle;
    e.completeAnimation = names::kFinalCrown;
    e.playthrough = Play;
    return e;
}

}  // namespace content
