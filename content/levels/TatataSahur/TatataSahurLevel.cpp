// TatataSahur: a wooden monster with a boiling head, cooled, wiped, brushed, rinsed and given a
// new handle and a lid. Steps:
//   0 CoolingHeadStep     (bar 0, intro) ice from the bucket onto the head
//   1 DragThenAnimateStep (bar 1) the towel wipes the sweat off
//   2 BrushTeethStep      (bar 2) a bubble of cream on every tooth
//   3 ClearCreamsStep     (bar 3) the flosser rinses the bubbles away
//   4 AddHandleStep       (bar 4) the handle from the trophy onto the monster
//   5 SpayHandleStep      the bonus: the sprayer paints the handle
//   6 AddLidStep          the claw puts the lid on
//   7 LastStep
#include "content/levels/TatataSahur/TatataSahurLevel.h"

#include "content/kit/Cues.h"
#include "content/kit/Hints.h"
#include "content/kit/LevelKit.h"
#include "content/kit/PathHint.h"
#include "content/kit/Picture.h"
#include "content/kit/ScratchLayer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_particle.h"
#include "src/levels/TatataSahur/Step_1/CoolingHeadStep.h"
#include "src/levels/TatataSahur/Step_3/BrushTeethStep.h"
#include "src/levels/TatataSahur/Step_4/ClearCreamsStep.h"
#include "src/levels/TatataSahur/Step_5.5/SpayHandleStep.h"
#include "src/levels/TatataSahur/Step_5.5/Sprayer.h"
#include "src/levels/TatataSahur/Step_5/AddHandleStep.h"
#include "src/levels/TatataSahur/Step_6/AddLidStep.h"
#include "src/levels/TatataSahur/Step_7/LastStep.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace content {

namespace {

using namespace Pelmora::TatataSahur;
using engine::Vector2;
using engine::Vector3;

namespace names {
constexpr auto kId = "TatataSahur";
constexpr auto kHead = "Monster/Head";
constexpr auto kFace = "Monster/Face";
constexpr auto kBubbles = "Monster/Bubbles";
constexpr auto kHandle = "Monster/Handle";
constexpr auto kHandleSpray = "HandleSpray";  // a child of the monster
// BuildScratchLayer gets the short name and the monster's transform, while kit.Find gets this full
// path, so the two constants must change together.
constexpr auto kHandleSprayPath = "Monster/HandleSpray";
constexpr auto kBucket = "Props/IceBucket";
constexpr auto kTrophy = "Props/Trophy";
constexpr auto kTrophyHandle = "Props/Trophy/Handle";
constexpr auto kPliersStep2 = "Props/PliersStep2";
constexpr auto kSpoon = "Tools/IceSpoon";
constexpr auto kTowel = "Tools/Towel";
constexpr auto kToothbrush = "Tools/Toothbrush";
constexpr auto kFlosser = "Tools/WaterFlosser";
constexpr auto kPliers = "Tools/Pliers";
constexpr auto kSprayer = "Tools/Sprayer";
constexpr auto kConfetti = "Canvas/Confetti";
constexpr auto kAdPanel = "Canvas/AdPanel";
// The monster's animations that the level's data chooses (the steps fix the others).
constexpr auto kIdle = "idle";
// The numbers in these strings do not follow the step order: the towel is step 1, yet it plays
// "step_4" and then idles in "idle_3".
constexpr auto kWipe = "step_4";
constexpr auto kWipeIdle = "idle_3";
constexpr auto kWipeEvent = "wipe";
}  // namespace names

// The teeth, from the bubbles' container (which sits at kTeeth); the tools' homes.
const Vector3 kTeeth{0, 0.6f};
// Both the built bubbles and the playthrough's sweep read this list, so a moved tooth stays in
// line with its test path.
const std::vector<Vector3> kBubbleSpots{{-0.75f, 0}, {-0.25f, 0}, {0.25f, 0}, {0.75f, 0}};
const Vector3 kRightHome{3.5f, -5.5f};
const Vector3 kLeftHome{-3.5f, -5.5f};

// The skeleton is built once, on the first call, and later calls return the same asset, so the
// level and its thumbnail share it. Most names come from the step classes' own constants, so an
// animation renamed there is followed here.
spine::SkeletonDataAsset MonsterData() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("tatata_sahur");
        d->AddBone("root");
        d->AddAnimation(names::kIdle, 2.0f);
        d->AddAnimation(Step1::CoolingHeadStep::kCoolingAnimation, 2.0f);
        d->AddAnimation(Step1::CoolingHeadStep::kIdleAnimation, 2.0f);
        // The event fires 0.4 s into the 1.5 s wipe, and the towel's sound waits for it by name.
        d->AddAnimation(names::kWipe, 1.5f).AddEvent(0.4f, names::kWipeEvent);
        d->AddAnimation(names::kWipeIdle, 2.0f);
        d->AddAnimation(Step3::BrushTeethStep::kBrushingAnimation, 1.0f);
        d->AddAnimation(Step3::BrushTeethStep::kDoneIdleAnimation, 2.0f);
        d->AddAnimation(Step4::ClearCreamsStep::kRinsingAnimation, 1.0f);
        d->AddAnimation(Step5::AddHandleStep::kTakeAnimation, 1.2f);
        d->AddAnimation(Step5::AddHandleStep::kPutAnimation, 1.2f);
        d->AddAnimation(Step5::AddHandleStep::kDoneIdleAnimation, 2.0f);
        d->AddAnimation(Step5::SpayHandleStep::kDoneIdleAnimation, 2.0f);
        // The lid and the final pose each need an animation with the bonus and one without,
        // because either can be asked for depending on how the offer ended.
        d->AddAnimation(Step6::AddLidStep::ADS_ANIMATION, 2.0f);
        d->AddAnimation(Step6::AddLidStep::NO_ADS_ANIMATION, 2.0f);
        d->AddAnimation(Step7::LastStep::FINAL_ADS_ANIMATION, 1.6f);
        d->AddAnimation(Step7::LastStep::FINAL_NO_ADS_ANIMATION, 1.6f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

// One spoon serves two drags, first to the bucket for ice and then to the head. The step therefore
// needs the bucket, the spoon and the head's collider together.
void CoolingHead(LevelKit& kit) {
    kit.Target(names::kHead, {0, 3.2f, 0}, {2.5f, 1.2f});
    engine::GameObject* bucketGo = kit.Object(names::kBucket, {-2.5f, -4.5f, 0}, false);
    auto* bucket = bucketGo->AddComponent<Step1::IceBucket>();
    bucket->_spriteView = bucketGo->AddComponent<engine::SpriteRenderer>();
    // Both sprites have the collider's size, 1.5 by 1.2, so swapping full for empty changes
    // neither the picture's extent nor its match with the hit area.
    bucket->_fullSprite = engine::Sprite("ice_bucket_full", {1.5f, 1.2f});
    bucket->_emptySprite = engine::Sprite("ice_bucket_empty", {1.5f, 1.2f});
    bucket->_spriteView->sprite = bucket->_fullSprite;
    bucket->_collider = bucketGo->AddComponent<engine::BoxCollider2D>();
    bucket->_collider->size = {1.5f, 1.2f};
    bucket->_collider->isTrigger = true;

    auto* spoon = kit.Tool<Step1::IceSpoon>(names::kSpoon, kRightHome);
    spoon->_renderer = Picture(kit, std::string(names::kSpoon) + "/Picture", kRightHome, "ice_spoon");
    // The ice has its own picture, hidden at first, so it can be shown apart from the spoon. Its
    // position is a level position: 0.5 above the spoon's home at (3.5, -5.5), which gives (3.5,
    // -5).
    spoon->_iceOnSpoon = Picture(kit, std::string(names::kSpoon) + "/Picture/Ice", kRightHome + Vector3{0, 0.5f}, "ice",
                                 false)->gameObject();

    auto* step = kit.Step<Step1::CoolingHeadStep>();
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_iceBucket = bucket;
    step->_iceSpoon = spoon;
    step->_charHead = kit.Find<engine::BoxCollider2D>(names::kHead);
    step->_tutorial = DragHint(kit, "Hints/Spoon", *spoon, *bucket);
}

// This step has no class of its own: the shared drag-then-animate step gets the tool, the target,
// the two animations and the cues as data.
void Towel(LevelKit& kit) {
    engine::BoxCollider2D* face = kit.Target(names::kFace, {0, 2.0f, 0}, {1.6f, 0.8f});
    auto* step = kit.Step<Pelmora::DragThenAnimateStep>("Towel");
    step->_itemIndex = 1;
    step->_animationName = names::kWipe;
    step->_idleAnimationName = names::kWipeIdle;
    step->_draggableItem = kit.Tool(names::kTowel, kLeftHome);
    step->_target = kit.Find<engine::Collider2D>(names::kFace);
    step->_tutorialObjects = {DragHint(kit, "Hints/Towel", *step->_draggableItem, *face)};
    step->_soundDatas = {EventSound(names::kWipeEvent, "SFX_Scrubbing")};
    // This 0.4 repeats the time of the wipe event in MonsterData as a separate number. Moving the
    // event moves the sound but leaves the vibration behind.
    step->_vibrateDatas = {TimedVibration(0.4f)};
}

// The bubbles under "Monster/Bubbles", hidden until brushed.
std::vector<engine::Ref<Step3::CreamBubble>> Bubbles(LevelKit& kit) {
    kit.Object(names::kBubbles, kTeeth, false);
    std::vector<engine::Ref<Step3::CreamBubble>> bubbles;
    for (size_t i = 0; i < kBubbleSpots.size(); ++i) {
        // Paths count from 1 while the list counts from 0, so the first spot becomes
        // "Monster/Bubbles/Bubble1".
        const std::string path = std::string(names::kBubbles) + "/Bubble" + std::to_string(i + 1);
        // The container's position is added by hand because the kit takes level positions: the
        // spot (-0.75, 0) lands at (-0.75, 0.6).
        engine::GameObject* go = kit.Object(path, kTeeth + kBubbleSpots[i]);
        auto* bubble = go->AddComponent<Step3::CreamBubble>();
        bubble->_renderer = go->AddComponent<engine::SpriteRenderer>();
        bubble->_renderer->sprite = engine::Sprite("cream_bubble", {0.45f, 0.45f});
        // Hidden separately from the container, so that showing the container does not reveal
        // bubbles on teeth not yet brushed.
        bubble->_renderer->set_enabled(false);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->size = {0.4f, 0.4f};
        box->isTrigger = true;
        bubble->HitBox = box;
        bubbles.emplace_back(bubble);
    }
    return bubbles;
}

// Builds two steps around one set of bubbles: the brush raises them and the flosser rinses the
// same ones away. Both steps must get the same list and container.
void Teeth(LevelKit& kit) {
    std::vector<engine::Ref<Step3::CreamBubble>> bubbles = Bubbles(kit);
    // Bubbles has to run before this, since it makes the container that is looked up and
    // dereferenced here.
    engine::Transform* container = &kit.Find(names::kBubbles)->transform();
    // A hand from the tool over every tooth.
    auto overTheTeeth = [&](const char* path, Pelmora::DraggableItem& tool) {
        // The hint starts at the tool itself, so four teeth give a path of five waypoints.
        std::vector<engine::Transform*> waypoints{&tool.transform()};
        for (const auto& bubble : bubbles) waypoints.push_back(&bubble->transform());
        return PathHint(kit, path, waypoints);
    };

    auto* brush = kit.Tool<Step3::Toothbrush>(names::kToothbrush, kRightHome);
    brush->_isPlayDisappearAnimation = false;  // the step slides it out itself
    // Two pictures share one place, the resting brush shown and the held one hidden, so the look
    // can change by switching objects.
    brush->_normalToothbrush = Picture(kit, std::string(names::kToothbrush) + "/Normal", kRightHome, "toothbrush")->gameObject();
    brush->_pickedToothbrush =
        Picture(kit, std::string(names::kToothbrush) + "/Picked", kRightHome, "toothbrush_held", false)->gameObject();
    // The two dabs of cream sit side by side: 0.2 * 0 - 0.1 puts the first at x 3.4, and 0.2 * 1 -
    // 0.1 puts the second at x 3.6.
    for (int i = 0; i < 2; ++i)
        brush->_creams.emplace_back(Picture(kit, std::string(names::kToothbrush) + "/Cream" + std::to_string(i + 1),
                                            kRightHome + Vector3{0.2f * static_cast<float>(i) - 0.1f, 0.5f}, "cream"));
    auto* brushing = kit.Step<Step3::BrushTeethStep>();
    brushing->_itemIndex = 2;
    brushing->_toothbrush = brush;
    brushing->_bubbleContainer = container;
    brushing->_creamBubbles = bubbles;
    brushing->_tutorial = overTheTeeth("Hints/Toothbrush", *brush);

    auto* flosser = kit.Tool<Step4::WaterFlosser>(names::kFlosser, kLeftHome);
    flosser->_isPlayDisappearAnimation = false;  // the step slides it out itself
    flosser->_water = Picture(kit, std::string(names::kFlosser) + "/Water", kLeftHome + Vector3{0, 0.8f}, "water_jet",
                              false)->gameObject();
    auto* rinsing = kit.Step<Step4::ClearCreamsStep>();
    rinsing->_itemIndex = 3;
    rinsing->_waterFlosser = flosser;
    rinsing->_bubbleContainer = container;
    rinsing->_creamBubbles = bubbles;
    rinsing->_tutorial = overTheTeeth("Hints/WaterFlosser", *flosser);
}

// The pliers make two trips, to the trophy's handle and then to the monster, so the step holds two
// colliders and two hints, one for each trip.
void Handle(LevelKit& kit) {
    // Where the handle goes on the monster, shown once the pliers hold it.
    kit.Target(names::kHandle, {1.4f, 3.2f, 0}, {0.8f, 0.8f})->gameObject().SetActive(false);
    engine::GameObject* trophy = kit.Object(names::kTrophy, {2.5f, -1.5f, 0}, false);
    trophy->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite("trophy", {1.2f, 2.0f});
    // Placed by its own level position, 1.2 above the trophy's, so moving the trophy means
    // changing both lines.
    kit.Target(names::kTrophyHandle, {2.5f, -0.3f, 0}, {0.8f, 0.6f});
    // An object with no picture: only its transform is used, as a marked place for the step.
    kit.Object(names::kPliersStep2, {-0.5f, -5.5f, 0});

    auto* pliers = kit.Tool<Step5::Pliers>(names::kPliers, kRightHome);
    pliers->_isPlayAppearAnimation = false;     // the step slides them in itself
    pliers->_isPlayDisappearAnimation = false;  // switched off and brought back by the step
    pliers->_normalState = Picture(kit, std::string(names::kPliers) + "/Normal", kRightHome, "pliers")->gameObject();
    pliers->_holdingHandleState =
        Picture(kit, std::string(names::kPliers) + "/Holding", kRightHome, "pliers_handle", false)->gameObject();

    auto* step = kit.Step<Step5::AddHandleStep>();
    step->_itemIndex = 4;
    step->_pliers = pliers;
    step->_trophy = trophy;
    step->_trophyCollider = kit.Find<engine::Collider2D>(names::kTrophyHandle);
    step->_pliersStep2Pos = &kit.Find(names::kPliersStep2)->transform();
    // The monster's handle target was switched off above, so this lookup relies on kit.Find
    // reaching inactive objects too.
    step->_monsterHandleCollider = kit.Find<engine::Collider2D>(names::kHandle);
    step->_tutorial1 = DragHint(kit, "Hints/Trophy", *pliers, *step->_trophyCollider);
    step->_tutorial2 = DragHint(kit, "Hints/Handle", *pliers, *step->_monsterHandleCollider);
}

// Returns its step, unlike the other helpers, because the lid step and the last step need it to
// learn how the offer ended.
Step5::SpayHandleStep* Spray(LevelKit& kit) {
    // The painted handle: hidden at first, brought back by the spray.
    BuildScratchLayer(kit.world(), kit.monster()->transform(), names::kHandleSpray, {1.4f, 3.2f, 0}, {0.8f, 1.2f},
                      scratch::ScratchMode::Restore, 0.95f);
    auto* sprayer = kit.Tool<Step5::Sprayer>(names::kSprayer, kRightHome);
    sprayer->_isPlayDisappearAnimation = false;  // the step slides it out itself
    sprayer->_smoke = Picture(kit, std::string(names::kSprayer) + "/Smoke", kRightHome + Vector3{0, 0.8f}, "spray", false)
                          ->gameObject();
    auto* step = kit.Step<Step5::SpayHandleStep>();
    // The panel belongs to the spray step itself, so this level has no separate AskForAdsStep.
    step->_adsPanel = kit.AdPanel();
    step->_sprayer = sprayer;
    // The layer must already have been built under the monster, because the hint on the next line
    // dereferences this result.
    step->_handleSpray = kit.Find<Pelmora::ScratchHandler>(names::kHandleSprayPath);
    step->_tutorials = {PathHint(kit, "Hints/Sprayer", {&sprayer->transform(), &step->_handleSpray->transform()})};
    return step;
}

// The helpers run in the order the steps are played. The monster comes first, since Spray attaches
// its layer to the monster's transform.
engine::GameObject* Build(engine::World& world) {
    LevelKit kit(world, names::kId);
    kit.Monster(MonsterData(), {0, 0, 0}, names::kIdle);
    CoolingHead(kit);
    Towel(kit);
    Teeth(kit);
    Handle(kit);
    Step5::SpayHandleStep* bonus = Spray(kit);
    // The lid step and the last step share the one bonus step, so both follow the same answer to
    // the offer.
    kit.Step<Step6::AddLidStep>()->_adsStep = bonus;
    auto* last = kit.Step<Step7::LastStep>();
    last->_adsStep = bonus;
    last->_confetti = kit.Object(names::kConfetti)->AddComponent<engine::UIParticle>();
    return kit.Finish();
}

// Over every tooth from the bubbles' container, staying on the last one a moment so that it is
// counted before the tool is let go.
std::vector<Vector2> OverTheTeeth() {
    std::vector<Vector2> path;
    // The spots are offsets from the container, which suits the sweep because its target is the
    // container. Only x and y are kept.
    for (const Vector3& spot : kBubbleSpots) path.push_back(spot.xy());
    // Four teeth thus give five points, the last two both at x 0.75.
    path.push_back(kBubbleSpots.back().xy());
    return path;
}

// Scripts one full run of the level. Each TapItem number must equal the _itemIndex set on the
// matching step, and the drags use the same paths that the helpers build.
Playthrough Play() {
    Playthrough p;
    p.TapItem(0).DragTo(names::kSpoon, names::kBucket);                         // 0 a scoop of ice,
    // No item is tapped here, as the spoon is still in use for the same step.
    p.DragTo(names::kSpoon, names::kHead);                                       //   onto the head
    p.TapItem(1).DragTo(names::kTowel, names::kFace);                            // 1 the towel
    p.TapItem(2).Sweep(names::kToothbrush, names::kBubbles, OverTheTeeth());     // 2 every tooth brushed
    p.TapItem(3).Sweep(names::kFlosser, names::kBubbles, OverTheTeeth());        // 3 and rinsed
    p.TapItem(4).DragTo(names::kPliers, names::kTrophyHandle);                   // 4 the handle off the trophy,
    p.DragTo(names::kPliers, names::kHandle);                                    //   onto the monster
    p.ChooseAdOffer(names::kAdPanel, true);                                      // 5 the bonus offer:
    // The painting is a playthrough of its own, played only if the advertisement was watched.
    p.IfWatched(Playthrough().Scratch(names::kSprayer, {names::kHandleSprayPath}));    //   the handle painted
    return p;                                                                    // 6, 7 play by themselves
}

}  // namespace

// Hands over Build, MonsterData and Play as functions without calling them, so making the entry
// builds no objects.
LevelEntry TatataSahurLevel() {
    LevelEntry e;
    e.id = names::kId;
    e.buildTemplate = Build;
    e.thumbnail = MonsterData;
    e.normalAnimation = names::kIdle;
    // The skeleton from MonsterData has to contain this animation and the normal one, since the
    // entry refers to both by name.
    e.completeAnimation = Step7::LastStep::FINAL_NO_ADS_ANIMATION;
    e.playthrough = Play;
    return e;
}

}  // namespace content
