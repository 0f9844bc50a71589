/*
 * Pairs each function that builds a level in an engine world with one that lists the player's
 * gestures for it. A builder opens a LevelKit, places the monster, adds the steps in the order
 * they are played and returns kit.Finish(). Both sides take their object paths from the constants
 * in names. Colliders are looked up by path with kit.Find, so the call that creates one has to run
 * before the step that needs it. Entry then joins a builder and its gestures into one LevelEntry.
 */
#pragma once
// Small levels built with the authoring kit, one per group of step templates, for the end-to-end
// suite: each is played from boot to its win popup by its playthrough, with the bonus watched and
// declined where it offers one.
//   TplPlay    0 Hello PlayAnimationStep (bar 0, intro)
//   TplDrag    0 Brush DragThenAnimateStep (bar 0, intro)  1 Comb DragThenAnimateStep (bar 1)
//              2 Success SuccessStepFxStep
//   TplOffer   0 Hello PlayAnimationStep (bar 0, intro)  1 Offer AskForAdsStep
//              2 Final AnimationStepWithAds ("final_2" / "final_1", looping)
//   TplSwitch  0 Hello PlayAnimationStep (bar 0, intro)  1 Lights ActiveStep
//              2 Dance AnimationPreStep (the monster and the lamp)
//   TplBonus   0 Brush DragThenAnimateStep (bar 0, intro)  1 Bonus DragThenAnimateAdsStep (the feather)
//              2 Sponge DragThenAnimateAfterAdsStep (bar 1; "step12_2" / "step12_1")
//   TplCream   0 Cream DragThenAnimateRefAnimStep (bar 0, intro: the bowl's "cream_1", the whisk,
//              the bowl's "mix", then the spoon)  1 Feed DragThenAnimateStep (the spoon, no bar)
#include <memory>
#include <string>

#include "content/kit/LevelKit.h"
#include "content/levels/LevelTable.h"
#include "content/playthrough/Playthrough.h"
#include "src/steps/Bases/SuccessStepFxStep.h"
#include "src/steps/Common/AlertEffect.h"
#include "src/steps/Shared/ActiveStep.h"
#include "src/steps/Shared/AnimationPreStep.h"
#include "src/steps/Shared/DragThenAnimateAdsStep.h"
#include "src/steps/Shared/DragThenAnimateAfterAdsStep.h"
#include "src/steps/Shared/DragThenAnimateRefAnimStep.h"
#include "src/steps/Template/AnimationStepWithAds.h"
#include "src/steps/Template/AskForAdsStep.h"
#include "src/steps/Template/DragThenAnimateStep.h"
#include "src/steps/Template/PlayAnimationStep.h"

namespace tpl {

namespace names {
// Scene paths, with a slash between parent and child: Kitchen/Bowl/Rim hangs under Kitchen/Bowl. A
// child's path repeats its parent's, so renaming a parent means changing its children's constants
// too.
constexpr auto kMouth = "Monster/Mouth";
constexpr auto kHair = "Monster/Hair";
constexpr auto kNose = "Monster/Nose";
constexpr auto kBrush = "Tools/Brush";
constexpr auto kComb = "Tools/Comb";
constexpr auto kSponge = "Tools/Sponge";
constexpr auto kFeather = "Tools/Feather";
constexpr auto kWhisk = "Tools/Whisk";
constexpr auto kKitchen = "Kitchen";
constexpr auto kBowl = "Kitchen/Bowl";
constexpr auto kRim = "Kitchen/Bowl/Rim";
constexpr auto kSpoon = "Kitchen/Spoon";
constexpr auto kSpoonHome = "Kitchen/SpoonHome";
constexpr auto kLamp = "Props/Lamp";
constexpr auto kCurtain = "Props/Curtain";
constexpr auto kBrushHint = "Hints/Brush";
// The builders call kit.AdPanel() without a name, so this text has to match the path the kit gives
// its panel. Changing it here moves only the playthrough's side.
constexpr auto kAdPanel = "Canvas/AdPanel";

// Animation names are matched as text. A name given to a step must also be added to the skeleton
// that step plays on: MonsterData for the monster, PropData for the lamp and the bowl.
constexpr auto kIdle = "idle";
constexpr auto kWave = "wave";
constexpr auto kBrushAnim = "brush";
constexpr auto kCombAnim = "comb";
constexpr auto kFinalAds = "final_2";
constexpr auto kFinalNoAds = "final_1";
constexpr auto kDance = "dance";
constexpr auto kGlow = "glow";
constexpr auto kTickle = "tickle";
constexpr auto kSpongeAds = "step12_2";
constexpr auto kSpongeNoAds = "step12_1";
constexpr auto kIdleAds = "idle2";
constexpr auto kMix = "mix";
constexpr auto kEat = "eat";
}  // namespace names

// The data is built on the first call and kept in a static, so every level here and every
// thumbnail works from the same set of animations. An animation added for one level is therefore
// present in the others.
inline spine::SkeletonDataAsset MonsterData() {
    static spine::SkeletonDataAsset data = [] {
        using namespace names;
        auto d = std::make_shared<spine::SkeletonData>("tpl_monster");
        d->AddAnimation(kIdle, 2.0f);
        d->AddAnimation(kIdleAds, 2.0f);
        d->AddAnimation(kWave, 1.0f);
        // The event sits halfway through the animation, 0.5 of 1.0. BrushStep ties its sound to
        // the name "scrub", so renaming the event here alone would leave that sound without its
        // trigger.
        d->AddAnimation(kBrushAnim, 1.0f).AddEvent(0.5f, "scrub");
        d->AddAnimation(kCombAnim, 0.8f);
        d->AddAnimation(kFinalAds, 1.5f);
        d->AddAnimation(kFinalNoAds, 1.0f);
        d->AddAnimation(kDance, 1.0f);
        d->AddAnimation(kTickle, 0.6f);
        d->AddAnimation(kSpongeAds, 1.2f);
        d->AddAnimation(kSpongeNoAds, 0.9f);
        d->AddAnimation(kEat, 0.7f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

// Builds new data on each call, unlike MonsterData. PropData("lamp", "glow") yields idle and glow;
// with "bowl" as the name it yields idle, the animation passed in, and mix as a third.
inline spine::SkeletonDataAsset PropData(const char* name, const char* animation) {
    auto d = std::make_shared<spine::SkeletonData>(name);
    d->AddAnimation(names::kIdle, 1.0f);
    d->AddAnimation(animation, 0.5f);
    // The conversion to std::string makes this compare characters; comparing the bare pointer with
    // the literal would compare addresses.
    if (std::string(name) == "bowl") d->AddAnimation(names::kMix, 1.0f);
    return d;
}

// The monster at (0, 2) with its mouth, hair and nose.
inline void Monster(content::LevelKit& kit) {
    // Runs before the targets because their paths lie under Monster. The three targets must exist
    // before any step asks kit.Find for them, so each builder calls this helper ahead of its
    // steps.
    kit.Monster(MonsterData(), {0, 2, 0}, names::kIdle);
    kit.Target(names::kMouth, {0, 1.5f, 0}, {1.2f, 0.8f});
    kit.Target(names::kHair, {0.8f, 4, 0}, {0.8f, 0.6f});
    // The nose is 0.9 above the mouth, while their half heights add up to 0.25 + 0.4 = 0.65. Keep
    // such a gap when moving either one, so a drop meant for one does not also land on the other.
    kit.Target(names::kNose, {0, 2.4f, 0}, {0.5f, 0.5f});
}

// Becomes step 0 because its callers add it before any other step. It needs nothing but the
// monster: a tap on bar item 0 starts the wave, with idle named as the animation to settle into.
inline Pelmora::PlayAnimationStep* Hello(content::LevelKit& kit) {
    auto* hello = kit.Step<Pelmora::PlayAnimationStep>("Hello");  // bar 0, intro
    hello->_isPlayIntro = true;
    hello->_itemIndex = 0;
    hello->_animationName = names::kWave;
    hello->_idleAnimationName = names::kIdle;
    return hello;
}

// Step 0 of both TplDrag and TplBonus, so a change here affects two levels. Monster(kit) must have
// run first, since the mouth is fetched by path rather than passed in.
inline Pelmora::DragThenAnimateStep* BrushStep(content::LevelKit& kit) {
    auto* brush = kit.Step<Pelmora::DragThenAnimateStep>("Brush");  // bar 0, intro
    brush->_isPlayIntro = true;
    brush->_itemIndex = 0;
    brush->_animationName = names::kBrushAnim;
    brush->_idleAnimationName = names::kIdle;
    brush->_draggableItem = kit.Tool(names::kBrush, {3, -6, 0});
    brush->_target = kit.Find<engine::Collider2D>(names::kMouth);
    // The hint stands one unit above the brush's resting place at (3, -6). Move the two together.
    brush->_tutorialObjects = {kit.Hint(names::kBrushHint, {3, -5, 0})};
    // This sound follows an animation event instead of a delay. It depends on _animationName
    // staying "brush", the one animation in MonsterData that carries a "scrub" event.
    Pelmora::PlaySoundData scrub;
    scrub.IsPlayByEvent = true;
    scrub.EventName = "scrub";
    scrub.SoundPlayConfig.SoundName = "SFX_Bee";
    brush->_soundDatas = {scrub};
    return brush;
}

// The id is passed separately from the one inside the builder, and nothing here compares them, so
// callers should pass the same text, such as "TplDrag" with BuildDrag. Idle and wave are fixed for
// all entries, which works because every level here uses MonsterData.
inline content::LevelEntry Entry(const std::string& id, engine::GameObject* (*build)(engine::World&),
                                 content::Playthrough (*play)(bool)) {
    content::LevelEntry e;
    e.id = id;
    e.buildTemplate = build;
    e.thumbnail = [] { return MonsterData(); };
    e.normalAnimation = names::kIdle;
    e.completeAnimation = names::kWave;
    // The stored playthrough takes the watching branch. To decline an offer, call the play
    // function directly with false, as in PlayOffer(false). The function pointer is captured by
    // value because the lambda outlives this call.
    e.playthrough = [play] { return play(true); };
    return e;
}

// ---- TplPlay ----
inline engine::GameObject* BuildPlay(engine::World& world) {
    content::LevelKit kit(world, "TplPlay");
    Monster(kit);
    Hello(kit);
    return kit.Finish();
}
// The parameter is unnamed because there is no offer to answer; it stays so that the function fits
// Entry's signature.
inline content::Playthrough PlayPlay(bool) {
    content::Playthrough p;
    p.TapItem(0);  // Hello: the wave
    return p;
}

// ---- TplDrag ----
inline engine::GameObject* BuildDrag(engine::World& world) {
    content::LevelKit kit(world, "TplDrag");
    Monster(kit);
    BrushStep(kit);
    auto* comb = kit.Step<Pelmora::DragThenAnimateStep>("Comb");  // bar 1
    // This index counts bar buttons, not steps, and must agree with TapItem(1) in PlayDrag. The
    // two numbers happen to be equal here, but in TplBonus the sponge is step 2 on button 1.
    comb->_itemIndex = 1;
    comb->_animationName = names::kCombAnim;
    comb->_idleAnimationName = names::kIdle;
    // A long comb whose tip sits well away from where it is held.
    comb->_draggableItem = kit.Tool(names::kComb, {-3, -6, 0}, {.size = {0.6f, 2.4f}, .tip = {0, 1.1f}});
    // The tip's offset matters for this drop: with the tip 1.1 above the grip, the comb is held
    // near y 2.9 when the tip reaches the hair at y 4.
    comb->_target = kit.Find<engine::Collider2D>(names::kHair);
    kit.Step<Pelmora::SuccessStepFxStep>("Success")->_successFx = kit.SuccessFx();
    return kit.Finish();
}
inline content::Playthrough PlayDrag(bool) {
    content::Playthrough p;
    p.TapItem(0).DragTo(names::kBrush, names::kMouth);  // Brush
    p.TapItem(1).DragTo(names::kComb, names::kHair);    // Comb
    return p;
}

// ---- TplOffer ----
inline engine::GameObject* BuildOffer(engine::World& world) {
    content::LevelKit kit(world, "TplOffer");
    Monster(kit);
    Hello(kit);
    auto* offer = kit.Step<Pelmora::AskForAdsStep>("Offer");
    offer->_adsPanel = kit.AdPanel();
    auto* final = kit.Step<Pelmora::AnimationStepWithAds>("Final");
    final->_isShowItemBarWhenStart = false;
    // The link to the offer step is what ties the ending to the player's choice: watched leads to
    // final_2, declined to final_1. The offer therefore has to be created first.
    final->_adsStep = offer;
    final->_animationNameWithAds = names::kFinalAds;
    final->_animationNameNoAds = names::kFinalNoAds;
    final->_isFinalStep = true;
    return kit.Finish();
}
inline content::Playthrough PlayOffer(bool watch) {
    content::Playthrough p;
    p.TapItem(0);                              // Hello
    // Final needs no gesture in either branch, so the answer to the offer is the last input.
    p.ChooseAdOffer(names::kAdPanel, watch);   // Offer
    return p;
}

// ---- TplSwitch ----
inline engine::GameObject* BuildSwitch(engine::World& world) {
    content::LevelKit kit(world, "TplSwitch");
    Monster(kit);
    Hello(kit);
    // The last argument makes the lamp start switched off; Lights turns it on when it starts. The
    // curtain below is left on and goes off when Lights ends.
    engine::GameObject* lamp = kit.Object(names::kLamp, {2, 0, 0}, false);
    auto* lampSpine = lamp->AddComponent<spine::SkeletonAnimation>();
    lampSpine->skeletonDataAsset = PropData("lamp", names::kGlow);
    engine::GameObject* curtain = kit.Object(names::kCurtain, {0, 0, 0});
    auto* lights = kit.Step<Pelmora::Common::ActiveStep>("Lights");
    lights->_activeStartStepGos = {lamp};
    lights->_deactiveEndStepGos = {curtain};
    auto* dance = kit.Step<Pelmora::Common::AnimationPreStep>("Dance");
    // Each entry names an animation together with the skeleton that has it: dance belongs to the
    // monster, glow to the lamp. The lamp is already on by now because Lights comes before this
    // step.
    dance->_animationDatas = {{names::kDance, false, kit.monster()}, {names::kGlow, true, lampSpine}};
    auto* alert = dance->gameObject().AddComponent<Pelmora::AlertEffect>();
    Pelmora::PlaySoundData music;
    // This sound is timed, starting 0.2 after its cue, so it needs no event in the dance
    // animation.
    music.PlayAfter = 0.2f;
    music.SoundPlayConfig.SoundName = "SFX_Minion";
    alert->_soundDatas = {music};
    // The effect sits on the step's own object, but the step is still told about it through this
    // field.
    dance->_alertEffect = alert;
    return kit.Finish();
}
inline content::Playthrough PlaySwitch(bool) {
    content::Playthrough p;
    p.TapItem(0);  // Hello; Lights and Dance play by themselves
    return p;
}

// ---- TplBonus ----
inline engine::GameObject* BuildBonus(engine::World& world) {
    content::LevelKit kit(world, "TplBonus");
    Monster(kit);
    BrushStep(kit);
    auto* bonus = kit.Step<Pelmora::Common::DragThenAnimateAdsStep>("Bonus");
    bonus->_adsPanel = kit.AdPanel();
    bonus->_animationName = names::kTickle;
    bonus->_idleAnimationName = names::kIdle;
    // The feather rests where the brush does, at (3, -6). The brush's step is over before this one
    // begins.
    bonus->_draggableItem = kit.Tool(names::kFeather, {3, -6, 0});
    bonus->_target = kit.Find<engine::Collider2D>(names::kNose);
    auto* sponge = kit.Step<Pelmora::Common::DragThenAnimateAfterAdsStep>("Sponge");  // bar 1
    sponge->_itemIndex = 1;
    sponge->_adsStep = bonus;
    // Two matching pairs: after a declined offer the sponge plays step12_1 and rests in idle,
    // after a watched one step12_2 and idle2. Change both halves of a pair together.
    sponge->_animationName = names::kSpongeNoAds;
    sponge->_animationNameAds = names::kSpongeAds;
    sponge->_idleAnimationName = names::kIdle;
    sponge->_idleAnimationNameAds = names::kIdleAds;
    sponge->_draggableItem = kit.Tool(names::kSponge, {-3, -6, 0});
    sponge->_target = kit.Find<engine::Collider2D>(names::kMouth);
    return kit.Finish();
}
inline content::Playthrough PlayBonus(bool watch) {
    content::Playthrough p;
    p.TapItem(0).DragTo(names::kBrush, names::kMouth);      // Brush
    p.ChooseAdOffer(names::kAdPanel, watch);                 // Bonus: the offer
    // The feather belongs to the watched branch. After a decline the level moves on to the sponge,
    // so a drag here would have no step to serve.
    if (watch) p.DragTo(names::kFeather, names::kNose);      // Bonus: the feather
    p.TapItem(1).DragTo(names::kSponge, names::kMouth);      // Sponge
    return p;
}

// ---- TplCream ----
inline engine::GameObject* BuildCream(engine::World& world) {
    content::LevelKit kit(world, "TplCream");
    Monster(kit);
    kit.Object(names::kKitchen, {-1, -2, 0});  // the spoon's parent, away from the origin
    // The bowl starts switched off, and so does the rim below it in the hierarchy, until the step
    // brings the bowl in.
    engine::GameObject* bowl = kit.Object(names::kBowl, {2.5f, -2, 0}, false);
    auto* bowlSpine = bowl->AddComponent<spine::SkeletonAnimation>();
    // The animation's name comes from the step class itself, so the bowl's data and the step's
    // intro stay in agreement if the name changes.
    bowlSpine->skeletonDataAsset = PropData("bowl", Pelmora::Common::DragThenAnimateRefAnimStep::kRefIntroAnimation);
    kit.Target(names::kRim, {2.5f, -1.6f, 0}, {1.2f, 0.5f});
    auto* spoon = kit.Tool(names::kSpoon, {4, -6, 0});
    spoon->_isPlayAppearAnimation = false;  // the step brings it in itself
    engine::GameObject* spoonHome = kit.Object(names::kSpoonHome, {-3, -5, 0});

    auto* cream = kit.Step<Pelmora::Common::DragThenAnimateRefAnimStep>("Cream");  // bar 0, intro
    cream->_isPlayIntro = true;
    cream->_itemIndex = 0;
    cream->_refSkeleton = bowlSpine;
    // Mix is an animation of the bowl, reached through _refSkeleton; MonsterData has none by that
    // name.
    cream->_animationName = names::kMix;
    cream->_draggableItem = kit.Tool(names::kWhisk, {3, -6, 0});
    cream->_target = kit.Find<engine::Collider2D>(names::kRim);
    cream->_spoonDraggable = spoon;
    // The step keeps a pointer to this transform, so the home object has to live as long as the
    // step does.
    cream->_tfSpoonMove = &spoonHome->transform();

    auto* feed = kit.Step<Pelmora::DragThenAnimateStep>("Feed");
    feed->_isShowItemBarWhenStart = false;
    feed->_animationName = names::kEat;
    feed->_idleAnimationName = names::kIdle;
    // The same spoon serves both steps. Cream brings it to its home at (-3, -5), and Feed then
    // lets the player drag it from there to the mouth.
    feed->_draggableItem = spoon;
    feed->_target = kit.Find<engine::Collider2D>(names::kMouth);
    return kit.Finish();
}
inline content::Playthrough PlayCream(bool) {
    content::Playthrough p;
    p.TapItem(0).DragTo(names::kWhisk, names::kRim);  // Cream
    // No tap comes first because Feed shows no bar; the spoon is already out when Cream ends.
    p.DragTo(names::kSpoon, names::kMouth);           // Feed
    return p;
}

}  // namespace tpl
