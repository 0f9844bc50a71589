// Salesman: an injured salesman treated and patched up. Steps:
//   0 DragThenAnimateStep   (bar 0, intro) the scissors open his torn shirt
//   1 DragThenAnimateStep   (bar 1) the tweezers pull the splinter out
//   2 PovidineStep          the povidine on the wound; the gauze comes up undraggable
//   3 DragThenAnimateStep   the gauze, draggable once the povidine is done
//   4 HangingClipStep       (bar 2) three clips from their tray onto the gauze, each animation by
//                           how many already hang (placed B, A, C by the playthrough)
//   5 AskForAdsStep         the bonus offer: a bandage
//   6 BandageStepAds        the bandage, when watched; the povidine stain goes either way
//   7 AnimationStepWithAds  the final pose, with or without the bandage
//   8 SuccessStepFxStep
#include "content/levels/Salesman/SalesmanLevel.h"

#include "content/kit/Cues.h"
#include "content/kit/Hints.h"
#include "content/kit/LevelKit.h"
#include "content/kit/Picture.h"
#include "platform/render/sprite_renderer.h"
#include "src/levels/Salesman/Step3/PovidineStep.h"
#include "src/levels/Salesman/Step4/HangingClipStep.h"
#include "src/levels/Salesman/Step5/BandageStepAds.h"
#include "src/steps/Bases/SuccessStepFxStep.h"
#include "src/steps/Template/AnimationStepWithAds.h"
#include "src/steps/Template/AskForAdsStep.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace content {

namespace {

using namespace Pelmora::Salesman;
using engine::Vector2;
using engine::Vector3;

namespace names {
constexpr auto kId = "Salesman";
constexpr auto kShirt = "Monster/Shirt";
constexpr auto kWound = "Monster/Wound";
constexpr auto kStain = "Monster/Stain";
constexpr auto kClipSpots = "Monster/ClipSpots";
constexpr auto kPovidineSplash = "Props/PovidineSplash";
constexpr auto kTray = "Trays/Clips";
constexpr auto kScissors = "Tools/Scissors";
constexpr auto kTweezers = "Tools/Tweezers";
constexpr auto kPovidine = "Tools/Povidine";
constexpr auto kGauze = "Tools/Gauze";
constexpr auto kBandage = "Tools/Bandage";
constexpr auto kAdPanel = "Canvas/AdPanel";
constexpr auto kClipStep = "Steps/HangingClipStep";
// The monster's animations.
constexpr auto kIdle = "idle";
constexpr auto kCut = "step_1";
constexpr auto kIdleCut = "idle_1";
constexpr auto kPull = "step_2";
constexpr auto kIdlePulled = "idle_2";
constexpr auto kGauzeOn = "step_3";
constexpr auto kIdleGauze = "idle_3";
constexpr auto kBandageOn = "step_5";
constexpr auto kIdleBandage = "idle_5";
constexpr auto kFinalNoBandage = "final_1";
constexpr auto kFinalBandage = "final_2";
// The povidine's own skeleton.
constexpr auto kDisinfect = "povidine";
// A clip's animations carry its two sounds' events and the hang's.
constexpr auto kHangEvent = "hang";
}  // namespace names

// Tools wait above the in-game screen's native panel (the bottom 3.5 units of the screen).
const Vector3 kRightHome{3.5f, -5.5f, 0};
const Vector3 kLeftHome{-3.5f, -5.5f, 0};
// The clips on their tray, and where each hangs on the gauze.
const std::vector<Vector3> kClipHomes{{-1.4f, -5.3f, 0}, {0, -5.3f, 0}, {1.4f, -5.3f, 0}};
const std::vector<Vector3> kClipSpots{{-0.9f, 1.3f, 0}, {0, 0.8f, 0}, {0.9f, 1.3f, 0}};
const std::vector<std::string> kClipLetters{"a", "b", "c"};

// "step_4_<clip>_<n>": the animation of that clip hung as the n-th; "idle_4_<n>" after it.
std::string ClipAnimation(size_t clip, size_t n) { return "step_4_" + kClipLetters[clip] + "_" + std::to_string(n + 1); }
std::string ClipIdle(size_t n) { return "idle_4_" + std::to_string(n + 1); }

spine::SkeletonDataAsset MonsterData() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("salesman");
        d->AddBone("root");
        for (const char* idle : {names::kIdle, names::kIdleCut, names::kIdlePulled, names::kIdleGauze, names::kIdleBandage})
            d->AddAnimation(idle, 2.0f);
        d->AddAnimation(names::kCut, 1.2f);
        d->AddAnimation(names::kPull, 1.4f).AddEvent(0.7f, "pull");
        d->AddAnimation(names::kGauzeOn, 1.0f);
        for (size_t clip = 0; clip < kClipLetters.size(); ++clip)
            for (size_t n = 0; n < kClipLetters.size(); ++n)
                d->AddAnimation(ClipAnimation(clip, n), 1.0f)
                    .AddEvent(0.2f, names::kHangEvent)
                    .AddEvent(0.3f, Step4::HangingClipStep::kStretchEvent)
                    .AddEvent(0.6f, Step4::HangingClipStep::kBulletEvent);
        for (size_t n = 0; n < kClipLetters.size(); ++n) d->AddAnimation(ClipIdle(n), 2.0f);
        d->AddAnimation(names::kBandageOn, 1.2f);
        d->AddAnimation(names::kFinalNoBandage, 2.0f);
        d->AddAnimation(names::kFinalBandage, 2.5f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

spine::SkeletonDataAsset PovidineData() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("salesman_povidine");
        d->AddBone("root");
        d->AddAnimation(names::kDisinfect, 1.5f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}


Pelmora::DragThenAnimateStep* DragStep(LevelKit& kit, const char* name, Pelmora::DraggableItem* tool,
                                       engine::Collider2D* target, const char* animation, const char* idle) {
    auto* step = kit.Step<Pelmora::DragThenAnimateStep>(name);
    step->_draggableItem = tool;
    step->_target = target;
    step->_animationName = animation;
    step->_idleAnimationName = idle;
    step->_tutorialObjects = {DragHint(kit, std::string("Hints/") + name, tool->transform(), target->transform())};
    return step;
}

std::string ClipPath(size_t i) { return std::string(names::kTray) + "/Clip" + std::to_string(i); }
std::string ClipSpotPath(size_t i) { return std::string(names::kClipSpots) + "/Spot" + std::to_string(i); }

engine::GameObject* Build(engine::World& world) {
    LevelKit kit(world, names::kId);
    kit.Monster(MonsterData(), {0, 0, 0}, names::kIdle);
    auto* shirt = kit.Target(names::kShirt, {0, 0.5f, 0}, {2.5f, 2.0f});
    auto* wound = kit.Target(names::kWound, {0, 1.0f, 0}, {1.6f, 1.4f});

    // 0, 1 the shirt cut open and the splinter pulled.
    auto* scissors = kit.Tool(names::kScissors, kRightHome);
    auto* cut = DragStep(kit, "CutStep", scissors, shirt, names::kCut, names::kIdleCut);
    cut->_isPlayIntro = true;
    cut->_itemIndex = 0;
    cut->_soundDatas = {TimedSound(0.2f, "SFX_Scissors")};
    auto* tweezers = kit.Tool(names::kTweezers, kLeftHome);
    auto* pull = DragStep(kit, "PullStep", tweezers, wound, names::kPull, names::kIdlePulled);
    pull->_itemIndex = 1;
    pull->_soundDatas = {EventSound("pull", "SFX_Pliers")};
    pull->_vibrateDatas = {EventVibration("pull")};

    // 2 PovidineStep: the bottle on the wound; its splash is a skeleton of its own.
    auto* bottle = kit.Tool(names::kPovidine, kRightHome);
    engine::GameObject* splashGo = kit.Object(names::kPovidineSplash, {0, 1.6f, 0}, false);
    auto* splash = splashGo->AddComponent<spine::SkeletonAnimation>();
    splash->skeletonDataAsset = PovidineData();
    engine::GameObject* stain = &Picture(kit, names::kStain, {0, 1.0f, 0}, "povidine_stain", false)->gameObject();
    // The gauze comes up with the povidine, in place and undraggable until the povidine is done.
    auto* gauze = kit.Tool(names::kGauze, kLeftHome);
    gauze->_isPlayAppearAnimation = false;
    gauze->gameObject().GetComponent<Pelmora::DragHandler>()->set_enabled(false);
    gauze->gameObject().GetComponent<engine::BoxCollider2D>()->set_enabled(false);
    auto* povidine = kit.Step<Step3::PovidineStep>();
    povidine->_draggableItem = bottle;
    povidine->_target = wound;
    povidine->_animationName = names::kDisinfect;
    povidine->_povidineAnimation = splash;
    povidine->_medicalObj = stain;
    povidine->_toolObj = gauze;
    povidine->_tutorialObjects = {DragHint(kit, "Hints/Povidine", bottle->transform(), wound->transform())};

    // 3 DragThenAnimateStep: the gauze, there already.
    auto* gauzeStep = DragStep(kit, "GauzeStep", gauze, wound, names::kGauzeOn, names::kIdleGauze);
    gauzeStep->_isShowItemBarWhenStart = false;

    // 4 HangingClipStep: the clips ride in on their tray.
    engine::GameObject* tray = kit.Tray(names::kTray, {0, -5.6f, 0});
    tray->SetActive(false);
    std::vector<Step4::HangingClipStep::AnimationConfig> configs;
    for (size_t i = 0; i < kClipHomes.size(); ++i) {
        auto* clip = kit.Tool(ClipPath(i), kClipHomes[i], {.size = {0.8f, 1.0f}, .tip = {0, 0.4f}});
        clip->_isPlayAppearAnimation = false;  // it rides in on the tray
        clip->gameObject().SetActive(true);
        Step4::HangingClipStep::AnimationConfig config;
        for (size_t n = 0; n < kClipHomes.size(); ++n) {
            config.AnimationNames.push_back(ClipAnimation(i, n));
            config.IdleAnimationNames.push_back(ClipIdle(n));
        }
        config.DraggableItem = clip;
        config.Target = kit.Target(ClipSpotPath(i), kClipSpots[i], {0.7f, 0.7f});
        config.TutorialObject =
            DragHint(kit, "Hints/Clip" + std::to_string(i), clip->transform(), config.Target->transform());
        configs.push_back(std::move(config));
    }
    auto* clips = kit.Step<Step4::HangingClipStep>();
    clips->_itemIndex = 2;
    clips->_animationConfigs = std::move(configs);
    clips->_vibrateDatas = {TimedVibration(0.1f, 50), EventVibration(names::kHangEvent)};
    clips->_trayTransform = &tray->transform();

    // 5 AskForAdsStep, 6 BandageStepAds: the bonus bandage.
    auto* offer = kit.Step<Pelmora::AskForAdsStep>("OfferStep");
    offer->_adsPanel = kit.AdPanel();
    auto* bandage = kit.Tool(names::kBandage, kRightHome);
    auto* bandageStep = kit.Step<Step5::BandageStepAds>();
    bandageStep->_animationName = names::kBandageOn;
    bandageStep->_idleAnimationName = names::kIdleBandage;
    bandageStep->_soundDatas = {TimedSound(0.3f, "SFX_Glue")};
    bandageStep->_vibrateDatas = {TimedVibration(0.3f)};
    bandageStep->_draggableItem = bandage;
    bandageStep->_target = wound;
    bandageStep->_tutorialObjects = {DragHint(kit, "Hints/Bandage", bandage->transform(), wound->transform())};
    bandageStep->_adsStep = offer;
    bandageStep->_objApplyHeads = {stain};

    // 7 AnimationStepWithAds: the final pose, at once.
    auto* final = kit.Step<Pelmora::AnimationStepWithAds>("FinalStep");
    final->_isShowItemBarWhenStart = false;
    final->_adsStep = offer;
    final->_animationNameWithAds = names::kFinalBandage;
    final->_animationNameNoAds = names::kFinalNoBandage;
    final->_isFinalStep = true;
    final->_soundDatas = {TimedSound(0, "SFX_Salesman_Final")};

    // 8 SuccessStepFxStep
    kit.Step<Pelmora::SuccessStepFxStep>()->_successFx = kit.SuccessFx();
    return kit.Finish();
}

// Whether no clip's animation plays now (the next clip may be placed).
bool ClipsAtRest(const PlayContext& c) {
    engine::GameObject* go = c.Find(names::kClipStep);
    auto* step = go ? go->GetComponent<Step4::HangingClipStep>() : nullptr;
    return step && !step->IsAnimationPlaying();
}

Playthrough Play() {
    Playthrough p;
    p.TapItem(0).DragTo(names::kScissors, names::kShirt);   // 0 the shirt
    p.TapItem(1).DragTo(names::kTweezers, names::kWound);   // 1 the splinter
    p.DragTo(names::kPovidine, names::kWound);              // 2 the povidine
    p.DragTo(names::kGauze, names::kWound);                 // 3 the gauze, draggable now
    p.TapItem(2);                                           // 4 the clips B, A, C, each after the last has hung
    for (size_t clip : {1u, 0u, 2u})
        p.WaitUntil("the last clip to hang", ClipsAtRest).DragTo(ClipPath(clip), ClipSpotPath(clip));
    p.ChooseAdOffer(names::kAdPanel, true)                  // 5, 6 the bandage, when watched
        .IfWatched(Playthrough().DragTo(names::kBandage, names::kWound));
    return p;                                               // 7, 8 the final pose, the success
}

}  // namespace

LevelEntry SalesmanLevel() {
    LevelEntry e;
    e.id = names::kId;
    e.buildTemplate = Build;
    e.thumbnail = MonsterData;
    e.normalAnimation = names::kIdle;
    e.completeAnimation = names::kFinalBandage;
    e.playthrough = Play;
    return e;
}

}  // namespace content
