// Gumball: a shaggy cat-like monster fed a candy, trimmed, relieved of a bad tooth, and brought to
// open its eyes, with a bow for the bonus. Steps:
//   0 CandyStep               (bar 0, intro) the candy into the mouth, which opens while it is held
//   1 TrimmerStep             (bar 1) the trimmer over the fur, hair falling and buzzing
//   2 PliersStep              (bar 2) the pliers on the tooth, held through the whole pull
//   3 OpenEyeAnimStep         the eyes open and the fur shows
//   4 DragThenAnimateAdsStep  the bonus offer, then the bow (nothing is set on the monster before
//                             the drop, so "step_8_2" goes on)
//   5 AnimationStepWithAds    the final, "final_2" after the bonus, else "final_1"
#include "content/levels/Gumball/GumballLevel.h"

#include "content/kit/Cues.h"
#include "content/kit/Hints.h"
#include "content/kit/LevelKit.h"
#include "content/kit/PathHint.h"
#include "content/kit/Picture.h"
#include "content/kit/ScratchLayer.h"
#include "platform/render/particle_system.h"
#include "src/levels/Gumball/OpenEyeAnimStep.h"
#include "src/levels/Gumball/Step_3/CandyStep.h"
#include "src/levels/Gumball/Step_4/TrimmerStep.h"
#include "src/levels/Gumball/Step_5/PliersStep.h"
#include "src/steps/Common/HoldObject.h"
#include "src/steps/Shared/DragThenAnimateAdsStep.h"
#include "src/steps/Template/AnimationStepWithAds.h"

namespace content {

namespace {

using namespace Pelmora::Gumball;
using engine::Vector3;

namespace names {
constexpr auto kId = "Gumball";
constexpr auto kMouth = "Monster/Mouth";
// Trim passes only "Fur1" and "Fur2" to BuildScratchLayer, while Play looks the layers up by these
// full paths, so a rename must change both places.
constexpr auto kFur1 = "Monster/Fur1";
constexpr auto kFur2 = "Monster/Fur2";
constexpr auto kTrimArea = "Monster/TrimArea";
constexpr auto kTooth = "Monster/Tooth";
constexpr auto kEar = "Monster/Ear";
constexpr auto kCatFur = "Monster/CatFur";
constexpr auto kHair = "Monster/HairDrop";
constexpr auto kCandy = "Tools/Candy";
constexpr auto kTrimmer = "Tools/Trimmer";
constexpr auto kTrimmerOff = "Tools/Trimmer/Off";
constexpr auto kTrimmerOn = "Tools/Trimmer/On";
constexpr auto kPliers = "Tools/Pliers";
constexpr auto kBow = "Tools/Bow";
constexpr auto kHold = "HoldArea";
constexpr auto kAdPanel = "Canvas/AdPanel";
// The monster's animations and events that the level's data chooses (the steps fix the candy's
// mouth, "step_8_1" and "step_8_2").
constexpr auto kIdle = "idle";
constexpr auto kEating = "step_7";
constexpr auto kEatIdle = "idle_6";
constexpr auto kTrimming = "step_9";
constexpr auto kTrimIdle = "idle_7";
constexpr auto kPulling = "step_10";
constexpr auto kPullWait = "idle_8";
constexpr auto kPulledIdle = "idle_9";
constexpr auto kBowOn = "step_11";
constexpr auto kBowIdle = "idle_10";
constexpr auto kFinalNoAds = "final_1";
constexpr auto kFinalAds = "final_2";
constexpr auto kEatEvent = "eat";
constexpr auto kPullEvent = "pull";
constexpr auto kPutEvent = "put";
}  // namespace names

// Tools alternate between the two homes in step order: candy right, trimmer left, pliers right,
// bow left.
const Vector3 kRightHome{3.5f, -5.5f};
const Vector3 kLeftHome{-3.5f, -5.5f};

// The skeleton is built on the first call and kept in a function-local static, so Build and the
// entry's thumbnail share one asset. A change made through one would show in the other.
spine::SkeletonDataAsset MonsterData() {
    static spine::SkeletonDataAsset data = [] {
        using namespace names;
        using Candy = CandyStep::CandyStep;
        auto d = std::make_shared<spine::SkeletonData>("gumball");
        d->AddBone("root");
        d->AddAnimation(kIdle, 2.0f);
        // The clip names that a step fixes in its own code are taken from that step's constants,
        // so the data follows if the step renames them.
        d->AddAnimation(Candy::kOpenAnimation, 0.4f);
        d->AddAnimation(Candy::kOpenIdleAnimation, 1.0f);
        d->AddAnimation(Candy::kCloseAnimation, 0.4f);
        d->AddAnimation(Candy::kCloseIdleAnimation, 2.0f);
        // The eat event sits in the clip twice, at 0.4 and 0.9 of its 1.6 seconds. Candy ties both
        // its sound and its vibration to this event name.
        d->AddAnimation(kEating, 1.6f).AddEvent(0.4f, kEatEvent).AddEvent(0.9f, kEatEvent);
        d->AddAnimation(kEatIdle, 2.0f);
        d->AddAnimation(kTrimming, 1.0f);
        d->AddAnimation(kTrimIdle, 2.0f);
        // The pull event at 1.0 comes before the merge step's end event at 1.3, and both lie
        // inside the 1.5 second clip. Keep that order and range when retiming, since Pliers hangs
        // its sound and vibration on the pull.
        d->AddAnimation(kPulling, 1.5f).AddEvent(1.0f, kPullEvent).AddEvent(1.3f, Pelmora::MergeAnimStep::kEndEvent);
        d->AddAnimation(kPullWait, 1.0f);
        d->AddAnimation(kPulledIdle, 2.0f);
        d->AddAnimation(OpenEyeAnimStep::kOpenAnimation, 1.5f);
        d->AddAnimation(OpenEyeAnimStep::kOpenIdleAnimation, 2.0f);
        d->AddAnimation(kBowOn, 1.5f).AddEvent(0.5f, kPutEvent);
        d->AddAnimation(kBowIdle, 2.0f);
        d->AddAnimation(kFinalNoAds, 2.0f);
        d->AddAnimation(kFinalAds, 2.0f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

void Candy(LevelKit& kit) {
    engine::BoxCollider2D* mouth = kit.Target(names::kMouth, {0, 1.8f, 0}, {1.0f, 0.6f});
    auto* step = kit.Step<CandyStep::CandyStep>("Candy");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_animationName = names::kEating;
    step->_idleAnimationName = names::kEatIdle;
    // Set before the hint below, which dereferences this field to find where the drag starts.
    step->_draggableItem = kit.Tool(names::kCandy, kRightHome);
    step->_target = mouth;
    step->_tutorialObjects = {DragHint(kit, "Hints/Candy", *step->_draggableItem, *mouth)};
    step->_soundDatas = {EventSound(names::kEatEvent, "SFX_Eat")};
    step->_vibrateDatas = {EventVibration(names::kEatEvent)};
}

void Trim(LevelKit& kit) {
    engine::Transform& monster = kit.monster()->transform();
    // Taking sizes as full widths about their centres, the two layers span x from -1.15 to -0.25
    // and from 0.25 to 1.15, leaving a bare strip between them. The trim area below spans -1.2 to
    // 1.2 and so covers both; widen it if a layer is moved outwards.
    engine::GameObject* fur1 = BuildScratchLayer(kit.world(), monster, "Fur1", {-0.7f, 0.6f, 0}, {0.9f, 0.9f});
    engine::GameObject* fur2 = BuildScratchLayer(kit.world(), monster, "Fur2", {0.7f, 0.6f, 0}, {0.9f, 0.9f});
    engine::BoxCollider2D* area = kit.Target(names::kTrimArea, {0, 0.6f, 0}, {2.4f, 1.2f});
    engine::GameObject* hair = kit.Object(names::kHair, {0, 0.6f, 0});
    auto* particles = hair->AddComponent<engine::ParticleSystem>();
    // Keeps the hair from falling as soon as the level loads; the step receives the system through
    // _fxHairDrop.
    particles->main.playOnAwake = false;
    particles->main.startLifetime = 1.0f;
    auto* trimmer = kit.Tool(names::kTrimmer, kLeftHome);
    auto* step = kit.Step<TrimmerStep>();
    step->_itemIndex = 1;
    step->_scratchingSound = "SFX_Trimmer";
    step->_scratchingAnimation = names::kTrimming;
    step->_idleAnimation = names::kTrimIdle;
    step->_draggableItem = trimmer;
    // Both layers must be listed here for the step to know of them; building a layer does not
    // register it with the step.
    step->_scratchHandlers = {fur1->GetComponent<Pelmora::ScratchHandler>(), fur2->GetComponent<Pelmora::ScratchHandler>()};
    // The hint's path runs from the trimmer over Fur1 and then Fur2, the same order in which Play
    // scratches them.
    step->_tutorialObjects = {PathHint(kit, "Hints/Trimmer", {&trimmer->transform(), &fur1->transform(), &fur2->transform()})};
    // The off and on pictures sit at the trimmer's own home and under its path, so swapping one
    // for the other does not shift the tool.
    step->_trimmerModelOff = &Picture(kit, names::kTrimmerOff, kLeftHome, "trimmer_off")->gameObject();
    step->_trimmerModelOn = &Picture(kit, names::kTrimmerOn, kLeftHome, "trimmer_on", false)->gameObject();
    step->_trimCollider = area;
    step->_fxHairDrop = particles;
}

// The hold object is made by Build and only its address is stored here, so it has to exist before
// this call and stay alive as long as the step.
void Pliers(LevelKit& kit, Pelmora::HoldObject& hold) {
    engine::BoxCollider2D* tooth = kit.Target(names::kTooth, {0.3f, 1.7f, 0}, {0.6f, 0.6f});
    auto* pliers = kit.Tool(names::kPliers, kRightHome);
    auto* step = kit.Step<PliersStep::PliersStep>("Pliers");
    step->_itemIndex = 2;
    step->_tool = pliers;
    step->_holdToAction = &hold;
    step->_holdAnimationSound = "SFX_Pliers";
    step->_soundDatas = {EventSound(names::kPullEvent, "SFX_pliers_1")};
    step->_vibrateDatas = {EventVibration(names::kPullEvent)};
    // The single entry pairs the three clips (pull, wait, idle afterwards) with the tooth's
    // collider, so the drop target is given here and not in a separate field. The order of the
    // values matters because they are filled in by position.
    step->_mergeAnimConfigs = {{names::kPulling, names::kPullWait, names::kPulledIdle, tooth}};
    step->_tutorialObjects = {DragHint(kit, "Hints/Pliers", *pliers, *tooth)};
    // The circle is placed by hand at the tooth's position, so moving the tooth target means
    // changing this too.
    step->_goCircleTutorial = CircleHint(kit, "Hints/PliersCircle", {0.3f, 1.7f, 0});
}

// Returns its step because the finale needs it to tell whether the bonus was taken. It sets no
// _itemIndex, unlike the three tool steps before it.
Pelmora::Common::DragThenAnimateAdsStep* Bow(LevelKit& kit) {
    engine::BoxCollider2D* ear = kit.Target(names::kEar, {-1.0f, 3.6f, 0}, {0.8f, 0.8f});
    auto* step = kit.Step<Pelmora::Common::DragThenAnimateAdsStep>("Bow");
    step->_adsPanel = kit.AdPanel();
    step->_animationName = names::kBowOn;
    step->_idleAnimationName = names::kBowIdle;
    step->_draggableItem = kit.Tool(names::kBow, kLeftHome);
    step->_target = ear;
    step->_tutorialObjects = {DragHint(kit, "Hints/Bow", *step->_draggableItem, *ear)};
    step->_soundDatas = {EventSound(names::kPutEvent, "SFX_Fairy")};
    return step;
}

// The order of the kit.Step calls, here and in the helpers, is the order of the steps in play. The
// monster must come first, since Trim hangs its fur layers on kit.monster().
engine::GameObject* Build(engine::World& world) {
    LevelKit kit(world, names::kId);
    kit.Monster(MonsterData(), {0, 0, 0}, names::kIdle);
    auto* hold = kit.Object(names::kHold, {}, false)->AddComponent<Pelmora::HoldObject>();
    Candy(kit);
    Trim(kit);
    Pliers(kit, *hold);
    // The fur picture is the only field this step is given; its clips come from its own constants,
    // which MonsterData also uses.
    kit.Step<OpenEyeAnimStep>()->_goCatFur = &Picture(kit, names::kCatFur, {0, 2.5f, 0}, "cat_fur", false)->gameObject();
    Pelmora::Common::DragThenAnimateAdsStep* bonus = Bow(kit);
    auto* finale = kit.Step<Pelmora::AnimationStepWithAds>("Final");
    finale->_isShowItemBarWhenStart = false;
    finale->_isFinalStep = true;
    // Links the ending to the bow step, which is why Bow has to run before the finale is set up.
    finale->_adsStep = bonus;
    finale->_animationNameWithAds = names::kFinalAds;
    finale->_animationNameNoAds = names::kFinalNoAds;
    finale->_soundDatas = {TimedSound(0, "SFX_Gumball_Final")};
    return kit.Finish();
}

Playthrough Play() {
    Playthrough p;
    // Dropping on the trim area is a sure miss: it reaches up to y 1.2 (centre 0.6, height 1.2),
    // while the mouth begins at 1.5 (centre 1.8, height 0.6). Moving either target must keep this
    // gap.
    p.TapItem(0).DragTo(names::kCandy, names::kTrimArea, 40);                // 0 the candy held, missing
    p.DragTo(names::kCandy, names::kMouth);                                  //   the mouth once, then in
    p.TapItem(1).Scratch(names::kTrimmer, {names::kFur1, names::kFur2});     // 1 the fur trimmed
    p.TapItem(2).DragTo(names::kPliers, names::kTooth);                      // 2 the pliers,
    p.HoldUntilOff(names::kHold);                                            //   held through the pull
    p.ChooseAdOffer(names::kAdPanel, true);                                  // 3 plays by itself; 4 the offer:
    // The nested playthrough holds the moves for the watched branch only, as the bow has no use
    // when the offer is declined.
    p.IfWatched(Playthrough().DragTo(names::kBow, names::kEar));             //   the bow
    return p;                                                                // 5 plays by itself
}

}  // namespace

// Build, MonsterData and Play are stored as functions and not called here, so making the entry
// creates no objects in a world.
LevelEntry GumballLevel() {
    LevelEntry e;
    e.id = names::kId;
    e.buildTemplate = Build;
    e.thumbnail = MonsterData;
    e.normalAnimation = names::kIdle;
    // The completed look uses the ending without the bonus, whichever ending was played.
    e.completeAnimation = names::kFinalNoAds;
    e.playthrough = Play;
    return e;
}

}  // namespace content
