// GummyBear: a gummy bear whose head is melted down and made anew. Steps:
//   0 DragThenAnimateStep   (bar 0, intro) the hot-air gun melts the broken head
//   1 DrawHeadScratchStep   (bar 1) the pen draws the new head; the guide line fades; "idle_3"
//                           after its completion
//   2 FillHeadStep          (bar 2) the jelly pot on the head; the pouring pot above it ends the
//                           fill with its clip's end event
//   3 ScratchHeadStep       (bar 3) the scraper smooths the head; "idle_4" after its completion
//   4 SprayCementStep       (bar 4) the sprayer on each of three cement spots; "idle_4" after its
//                           completion
//   5 PotScrubberStep       (bar 5) the pot scrubber brings the skin back; the cement fades
//   6 SprayColorStep        the bonus: colour sprayed on behind a rewarded advertisement
//   7 AnimationStepWithAds  the final dance, with or without the colour
//   8 SuccessStepFxStep
// Steps 1, 3 and 4 set their idle after completing; each is followed by a step that sets no
// animation before its bar button is tapped.
#include "content/levels/GummyBear/GummyBearLevel.h"

#include "content/kit/Cues.h"
#include "content/kit/Hints.h"
#include "content/kit/LevelKit.h"
#include "content/kit/Picture.h"
#include "content/kit/Flipbook.h"
#include "content/kit/ScratchLayer.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "src/levels/GummyBear/Step2/DrawHeadScratchStep.h"
#include "src/levels/GummyBear/Step3/FillHeadStep.h"
#include "src/levels/GummyBear/Step3/ScratchHeadStep.h"
#include "src/levels/GummyBear/Step4/Cement.h"
#include "src/levels/GummyBear/Step4/SprayCementStep.h"
#include "src/levels/GummyBear/Step5/PotScrubberStep.h"
#include "src/levels/GummyBear/Step5/SprayColorStep.h"
#include "src/steps/Bases/SuccessStepFxStep.h"
#include "src/steps/Common/AnimationEventHandler.h"
#include "src/steps/Common/FrameByFrameAnimator.h"
#include "src/steps/Template/AnimationStepWithAds.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace content {

namespace {

using namespace Pelmora::GummyBear;
using engine::Vector2;
using engine::Vector3;

namespace names {
constexpr auto kId = "GummyBear";
constexpr auto kHead = "Monster/Head";
constexpr auto kHeadLines = "Monster/HeadLines";
constexpr auto kGuide = "Monster/Guide";
constexpr auto kBumps = "Monster/Bumps";
constexpr auto kSkin = "Monster/Skin";
constexpr auto kColor = "Monster/Color";
constexpr auto kCements = "Monster/Cements";
constexpr auto kPouring = "Props/Pouring";
constexpr auto kDryer = "Tools/Dryer";
constexpr auto kPen = "Tools/Pen";
constexpr auto kJellyPot = "Tools/JellyPot";
constexpr auto kScraper = "Tools/Scraper";
constexpr auto kSprayer = "Tools/Sprayer";
constexpr auto kScrubber = "Tools/Scrubber";
constexpr auto kColorSprayer = "Tools/ColorSprayer";
constexpr auto kAdPanel = "Canvas/AdPanel";
// The monster's animations.
constexpr auto kIdle = "idle_1";
constexpr auto kMelt = "step_1";
constexpr auto kIdleMelted = "idle_2";
constexpr auto kDrawing = "step_2";
constexpr auto kFilling = "step_3";
constexpr auto kIdleFilled = "idle_3";
constexpr auto kScraping = "step_3_scrape";
constexpr auto kScrubbing = "step_5";
constexpr auto kIdleScrubbed = "idle_5";
constexpr auto kFinalNoColor = "final_1";
constexpr auto kFinalColor = "final_2";
// Their events.
constexpr auto kMeltEvent = "melt";
// The pouring pot's clip, which ends the fill.
constexpr auto kPourClip = "pour";
constexpr float kPourLength = 2.0f;
// The scrubber's own clip.
constexpr auto kScrubClip = "scrub";
}  // namespace names

// Tools wait above the in-game screen's native panel (the bottom 3.5 units of the screen).
const Vector3 kRightHome{3.5f, -5.5f, 0};
const Vector3 kLeftHome{-3.5f, -5.5f, 0};
// The cement spots on the body, from the monster's origin.
const std::vector<Vector3> kCementSpots{{-1.3f, 0.4f, 0}, {1.3f, 0.4f, 0}, {0, -1.3f, 0}};
// The per-patch animations, in the order of the spots.
const std::vector<std::string> kCementAnimations{"step_4_1", "step_4_2", "step_4_3"};

spine::SkeletonDataAsset MonsterData() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("gummy_bear");
        d->AddBone("root");
        d->AddAnimation(names::kIdle, 2.0f);
        d->AddAnimation(names::kMelt, 1.5f).AddEvent(0.5f, names::kMeltEvent);
        d->AddAnimation(names::kIdleMelted, 2.0f);
        d->AddAnimation(names::kDrawing, 1.0f);
        d->AddAnimation(Step2::DrawHeadScratchStep::kIdleAnimation, 2.0f);
        d->AddAnimation(names::kFilling, 1.0f);
        d->AddAnimation(names::kIdleFilled, 2.0f);
        d->AddAnimation(names::kScraping, 1.0f);
        d->AddAnimation(Step3::ScratchHeadStep::kIdleAnimation, 2.0f);
        for (const std::string& patch : kCementAnimations) d->AddAnimation(patch, 0.8f);
        d->AddAnimation(names::kScrubbing, 1.0f);
        d->AddAnimation(names::kIdleScrubbed, 2.0f);
        d->AddAnimation(Step5::SprayColorStep::kIdleAnimation, 2.0f);
        d->AddAnimation(names::kFinalNoColor, 2.0f);
        d->AddAnimation(names::kFinalColor, 2.5f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}



// A timed sound that loops until its step stops it.
Pelmora::PlaySoundData LoopingSound(float after, const std::string& sound) {
    Pelmora::PlaySoundData cue = TimedSound(after, sound);
    cue.SoundPlayConfig.IsLoop = true;
    return cue;
}

Pelmora::ScratchHandler* Layer(LevelKit& kit, const std::string& name, Vector3 at, Vector2 size, scratch::ScratchMode mode) {
    engine::GameObject* go = BuildScratchLayer(kit.world(), kit.monster()->transform(), name, at, size, mode);
    return go->GetComponent<Pelmora::ScratchHandler>();
}

std::shared_ptr<engine::RuntimeAnimatorController> Clip(const char* name, float length, bool loop,
                                                        std::vector<engine::AnimationEvent> events = {}) {
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->isLooping = loop;
    clip->events = std::move(events);
    controller->animationClips = {clip};
    return controller;
}

engine::GameObject* Build(engine::World& world) {
    LevelKit kit(world, names::kId);
    spine::SkeletonAnimation* monster = kit.Monster(MonsterData(), {0, 0, 0}, names::kIdle);
    auto* head = kit.Target(names::kHead, {0, 2.5f, 0}, {2.4f, 1.8f});

    // 0 DragThenAnimateStep: the hot-air gun melts what is left of the head.
    auto* dryer = kit.Tool(names::kDryer, kRightHome);
    auto* melt = kit.Step<Pelmora::DragThenAnimateStep>("MeltStep");
    melt->_isPlayIntro = true;
    melt->_itemIndex = 0;
    melt->_draggableItem = dryer;
    melt->_target = head;
    melt->_animationName = names::kMelt;
    melt->_idleAnimationName = names::kIdleMelted;
    melt->_soundDatas = {TimedSound(0, "SFX_Hair_Dryer")};
    melt->_vibrateDatas = {EventVibration(names::kMeltEvent)};
    melt->_tutorialObjects = {DragHint(kit, "Hints/Dryer", dryer->transform(), head->transform())};

    // 1 DrawHeadScratchStep: the pen draws the head back over its guide line.
    auto* lines = Layer(kit, "HeadLines", {0, 2.5f, 0}, {2.4f, 1.8f}, scratch::ScratchMode::Restore);
    auto* guide = Picture(kit, names::kGuide, {0, 2.5f, 0}, "guide_line");
    auto* pen = kit.Tool(names::kPen, kLeftHome);
    auto* draw = kit.Step<Step2::DrawHeadScratchStep>();
    draw->_itemIndex = 1;
    draw->_draggableItem = pen;
    draw->_scratchHandlers = {lines};
    draw->_scratchingAnimation = names::kDrawing;
    draw->_idleAnimation = names::kIdleMelted;
    draw->_lineSr = guide;
    draw->_tutorialObjects = {DragHint(kit, "Hints/Pen", pen->transform(), head->transform())};

    // 2 FillHeadStep: the jelly pot on the head; the pot above pours until its clip ends.
    auto* pot = kit.Tool(names::kJellyPot, kRightHome);
    engine::GameObject* pouring = &Picture(kit, names::kPouring, {0, 4.2f, 0}, "jelly_pouring", false)->gameObject();
    auto* pourEvents = pouring->AddComponent<Pelmora::AnimationEventHandler>();
    pouring->AddComponent<engine::Animator>()->set_runtimeAnimatorController(
        Clip(names::kPourClip, names::kPourLength, false, {{names::kPourLength, "EndAnimation"}}));
    auto* fill = kit.Step<Step3::FillHeadStep>();
    fill->_itemIndex = 2;
    fill->_draggableItem = pot;
    fill->_target = head;
    fill->_animationName = names::kFilling;
    fill->_idleAnimationName = names::kIdleFilled;
    fill->_soundDatas = {LoopingSound(0, "SFX_cream")};
    fill->_toolObject = pouring;
    fill->_animationEventHandler = pourEvents;
    fill->_tutorialObjects = {DragHint(kit, "Hints/JellyPot", pot->transform(), head->transform())};

    // 3 ScratchHeadStep: the scraper takes the bumps off the filled head.
    auto* bumps = Layer(kit, "Bumps", {0, 2.5f, 0}, {2.2f, 1.6f}, scratch::ScratchMode::Erase);
    auto* scraper = kit.Tool(names::kScraper, kLeftHome);
    auto* scrape = kit.Step<Step3::ScratchHeadStep>();
    scrape->_itemIndex = 3;
    scrape->_draggableItem = scraper;
    scrape->_scratchHandlers = {bumps};
    scrape->_scratchingSound = "SFX_Chisel";
    scrape->_scratchingAnimation = names::kScraping;
    scrape->_idleAnimation = names::kIdleFilled;
    scrape->_tutorialObjects = {DragHint(kit, "Hints/Scraper", scraper->transform(), head->transform())};

    // 4 SprayCementStep: three cement patches, each sprayed along its own path.
    kit.Object(names::kCements, {0, 0, 0});
    std::vector<engine::Ref<Step4::Cement>> cements;
    for (size_t i = 0; i < kCementSpots.size(); ++i) {
        const std::string path = std::string(names::kCements) + "/Cement" + std::to_string(i);
        const Vector3 at = kCementSpots[i];
        auto* cement = kit.Object(path, at, false)->AddComponent<Step4::Cement>();
        cement->_checkPoint = kit.Target(path + "/Spot", at, {1.0f, 1.0f});
        auto* patch = Picture(kit, path + "/Patch", at, "cement");
        patch->transform().set_localScale({0.2f, 0.2f, 1});
        cement->_cementSr = patch;
        engine::GameObject* start = kit.Object(path + "/SprayStart", at + Vector3{-0.9f, 0.9f, 0});
        start->transform().set_localEulerAngles({0, 0, 35});
        cement->_sprayStartPoint = &start->transform();
        cement->_sprayEndPoint = &kit.Object(path + "/SprayEnd", at + Vector3{0.9f, 0.9f, 0})->transform();
        cements.emplace_back(cement);
    }
    auto* sprayer = kit.Tool(names::kSprayer, kRightHome);
    auto* spray = kit.Step<Step4::SprayCementStep>();
    spray->_itemIndex = 4;
    spray->_animationNames = kCementAnimations;
    spray->_sprayer = sprayer;
    spray->_dragHandler = sprayer->gameObject().GetComponent<Pelmora::DragHandler>();
    spray->_rotationWhenPickedUp = {0, 0, 20};
    spray->_cements = cements;
    spray->_tutorialObjects = {DragHint(kit, "Hints/Sprayer", sprayer->transform(), kit.Find(names::kCements)->transform())};

    // 5 PotScrubberStep: the skin scrubbed back into view; the cement fades with it.
    auto* skin = Layer(kit, "Skin", {0, -0.3f, 0}, {3.4f, 2.6f}, scratch::ScratchMode::Restore);
    auto* scrubber = kit.Tool(names::kScrubber, kLeftHome);
    engine::GameObject* scrubberBody = kit.Object(std::string(names::kScrubber) + "/Body", kLeftHome);
    engine::GameObject* foam = &Picture(kit, std::string(names::kScrubber) + "/Foam", kLeftHome + Vector3{0, 0.5f, 0}, "foam", false)->gameObject();
    auto* scrubAnimator = scrubber->gameObject().AddComponent<engine::Animator>();
    scrubAnimator->set_runtimeAnimatorController(Clip(names::kScrubClip, 0.5f, true));
    scrubAnimator->set_enabled(false);
    auto* scrub = kit.Step<Step5::PotScrubberStep>();
    scrub->_itemIndex = 5;
    scrub->_animationName = names::kScrubbing;
    scrub->_idleAnimationName = names::kIdleScrubbed;
    scrub->_animator = scrubAnimator;
    scrub->_potScrubber = scrubber;
    scrub->_scrubberTransform = &scrubberBody->transform();
    scrub->_rotationWhenPickedUp = {0, 0, -25};
    scrub->_hitPoint = &kit.Find(std::string(names::kScrubber) + "/Tip")->transform();
    scrub->_effectObject = foam;
    scrub->_scratchHandlers = {skin};
    scrub->_cements = cements;
    scrub->_tutorialObjects = {DragHint(kit, "Hints/Scrubber", scrubber->transform(), monster->transform())};

    // 6 SprayColorStep: the bonus colour.
    auto* color = Layer(kit, "Color", {0, 1.0f, 0}, {3.0f, 4.0f}, scratch::ScratchMode::Restore);
    auto* colorSprayer = kit.Tool(names::kColorSprayer, kRightHome);
    auto* flow = Flipbook(kit, std::string(names::kColorSprayer) + "/Flow", kRightHome + Vector3{0, 0.9f, 0}, 3);
    auto* colorStep = kit.Step<Step5::SprayColorStep>();
    colorStep->_adsPanel = kit.AdPanel();
    colorStep->_sprayer = colorSprayer;
    colorStep->_handleSpray = color;
    colorStep->_flowAnimator = flow;
    colorStep->_tutorialObjects = {DragHint(kit, "Hints/ColorSprayer", colorSprayer->transform(), monster->transform())};

    // 7 AnimationStepWithAds: the dance, at once.
    auto* final = kit.Step<Pelmora::AnimationStepWithAds>("FinalStep");
    final->_isShowItemBarWhenStart = false;
    final->_adsStep = colorStep;
    final->_animationNameWithAds = names::kFinalColor;
    final->_animationNameNoAds = names::kFinalNoColor;
    final->_isFinalStep = true;
    final->_soundDatas = {TimedSound(0, "SFX_GummyBear_Final")};

    // 8 SuccessStepFxStep
    kit.Step<Pelmora::SuccessStepFxStep>()->_successFx = kit.SuccessFx();
    return kit.Finish();
}

std::string Spot(size_t i) { return std::string(names::kCements) + "/Cement" + std::to_string(i) + "/Spot"; }

Playthrough Play() {
    Playthrough p;
    p.TapItem(0).DragTo(names::kDryer, names::kHead);                                   // 0 the head melts
    p.TapItem(1).Scratch(names::kPen, {names::kHeadLines});                             // 1 the head drawn
    p.TapItem(2).DragTo(names::kJellyPot, names::kHead);                                // 2 filled till the pot's clip ends
    p.TapItem(3).Scratch(names::kScraper, {names::kBumps});                             // 3 scraped smooth
    p.TapItem(4);                                                                       // 4 each cement spot,
    for (size_t i = 0; i < kCementSpots.size(); ++i) p.DragTo(names::kSprayer, Spot(i));  //   sprayed in turn
    p.TapItem(5).Scratch(names::kScrubber, {names::kSkin});                             // 5 scrubbed back
    p.ChooseAdOffer(names::kAdPanel, true)                                              // 6 the colour, when watched
        .IfWatched(Playthrough().Scratch(names::kColorSprayer, {names::kColor}));
    return p;                                                                           // 7, 8 the dance, the success
}

}  // namespace

LevelEntry GummyBearLevel() {
    LevelEntry e;
    e.id = names::kId;
    e.buildTemplate = Build;
    e.thumbnail = MonsterData;
    e.normalAnimation = names::kIdle;
    e.completeAnimation = names::kFinalColor;
    e.playthrough = Play;
    return e;
}

}  // namespace content
