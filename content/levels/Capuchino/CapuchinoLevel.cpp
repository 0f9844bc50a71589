// Capuchino: a coffee-cup monster cleaned of blood and a scar, patched up, then playing ping pong
// and billiards before it pours its coffee and dances. Steps:
//   0 CleanBloodStep      (bar 0, intro) the towel wipes the blood, at double speed while held
//   1 RemoveScarStep      (bar 1) the laser's beam removes the scar
//   2 DragThenAnimateStep (bar 2) a plaster on the cheek
//   3 PingPongStep        (bar 3) the ball to the monster's hand, the bat comes in with it
//   4 BilliardStep        (bar 4) the cue and the button come in; the button shoots
//   5 AdsBilliardStep     the bonus: a second shot behind a rewarded advertisement
//   6 PourCoffeeStep      the coffee, "step12_2" after the bonus, else "step12_1"
//   7 DanceStep
#include "content/levels/Capuchino/CapuchinoLevel.h"

#include "content/kit/Cues.h"
#include "content/kit/Hints.h"
#include "content/kit/LevelKit.h"
#include "content/kit/PathHint.h"
#include "content/kit/Picture.h"
#include "content/kit/ScratchLayer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_particle.h"
#include "src/levels/Capuchino/Step1/CleanBloodStep.h"
#include "src/levels/Capuchino/Step2/RemoveScarStep.h"
#include "src/levels/Capuchino/Step2/SpriteSwap.h"
#include "src/levels/Capuchino/Step4/PingPongStep.h"
#include "src/levels/Capuchino/Step5/AdsBilliardStep.h"
#include "src/levels/Capuchino/Step5/BilliardStep.h"
#include "src/levels/Capuchino/Step6/PourCoffeeStep.h"
#include "src/levels/Capuchino/Step7/DanceStep.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace content {

namespace {

using namespace Pelmora::Capuchino;
using engine::Vector2;
using engine::Vector3;

namespace names {
// Names both the kit in Build and the table entry, so the two ids stay equal.
constexpr auto kId = "Capuchino";
// These paths must match the objects Build makes: CleanBlood passes the monster and the bare name
// "Blood1", and Play looks for "Monster/Blood1".
constexpr auto kBlood1 = "Monster/Blood1";
constexpr auto kBlood2 = "Monster/Blood2";
constexpr auto kScar = "Monster/Scar";
constexpr auto kCheek = "Monster/Cheek";
constexpr auto kHand = "Monster/Hand";
constexpr auto kTowel = "Tools/Towel";
constexpr auto kLaser = "Tools/Laser";
constexpr auto kBeam = "Tools/Laser/Beam";
constexpr auto kPlaster = "Tools/Plaster";
constexpr auto kBall = "Tools/Ball";
constexpr auto kBat = "Props/Bat";
constexpr auto kCue = "Props/Billiard/Cue";
constexpr auto kButton = "Props/Billiard/Button";
// Ends in "Button" like the first shot's path; only the parent differs, so the playthrough needs
// the full path to tell them apart.
constexpr auto kBonusButton = "Props/BonusBilliard/Button";
constexpr auto kConfetti = "Canvas/Confetti";
constexpr auto kAdPanel = "Canvas/AdPanel";
// The monster's animations that the level's data chooses, and their events.
constexpr auto kIdle = "idle";
// From here the names come in pairs, a step's action and the idle that follows it; the scar has a
// third, for its end.
constexpr auto kWiping = "step2";
constexpr auto kWipeIdle = "idle2";
constexpr auto kBeaming = "step4";
constexpr auto kBeamIdle = "idle3";
constexpr auto kScarGone = "idle4";
constexpr auto kPlastered = "step6";
constexpr auto kPlasterIdle = "idle5";
constexpr auto kPingPong = "step8";
constexpr auto kPingPongIdle = "idle6";
constexpr auto kShot = "step10";
constexpr auto kShotIdle = "idle7";
constexpr auto kBonusShot = "step11";
constexpr auto kBonusShotIdle = "idle8";
// Three animations raise this event, and the sounds and vibrations of ping pong and both shots
// listen for it, so all must use this one constant.
constexpr auto kHitEvent = "hit";
}  // namespace names

// Two mirrored resting places. The tools alternate between them from step to step: towel right,
// laser left, plaster right, ball left.
const Vector3 kRightHome{3.5f, -5.5f};
const Vector3 kLeftHome{-3.5f, -5.5f};

// Builds the skeleton on the first call and returns the same asset afterwards, so the level and
// its thumbnail share one set of animations. An animation named in a step below needs an entry
// here.
spine::SkeletonDataAsset MonsterData() {
    static spine::SkeletonDataAsset data = [] {
        using namespace names;
        auto d = std::make_shared<spine::SkeletonData>("capuchino");
        d->AddBone("root");
        d->AddAnimation(kIdle, 2.0f);
        d->AddAnimation(kWiping, 1.0f);
        d->AddAnimation(kWipeIdle, 2.0f);
        d->AddAnimation(kBeaming, 1.0f);
        d->AddAnimation(kBeamIdle, 2.0f);
        d->AddAnimation(kScarGone, 2.0f);
        d->AddAnimation(kPlastered, 1.5f);
        d->AddAnimation(kPlasterIdle, 2.0f);
        // Three hits in a 2.0 long animation, at 0.5, 1.0 and 1.5, so one run bounces and vibrates
        // three times.
        d->AddAnimation(kPingPong, 2.0f).AddEvent(0.5f, kHitEvent).AddEvent(1.0f, kHitEvent).AddEvent(1.5f, kHitEvent);
        d->AddAnimation(kPingPongIdle, 2.0f);
        d->AddAnimation(kShot, 1.8f).AddEvent(0.9f, kHitEvent);
        d->AddAnimation(kShotIdle, 2.0f);
        d->AddAnimation(kBonusShot, 1.8f).AddEvent(0.9f, kHitEvent);
        d->AddAnimation(kBonusShotIdle, 2.0f);
        // The event names come from the step itself, so data and step can't drift apart. Here the
        // pour lasts from 0.6 to 2.4, which is 1.8; the bonus version below runs from 0.6 to 2.9,
        // which is 2.3.
        d->AddAnimation(Step6::PourCoffeeStep::NO_ADS_ANIMATION, 3.0f)
            .AddEvent(0.6f, Step6::PourCoffeeStep::kPourStartEvent)
            .AddEvent(2.4f, Step6::PourCoffeeStep::kPourEndEvent);
        d->AddAnimation(Step6::PourCoffeeStep::ADS_ANIMATION, 3.5f)
            .AddEvent(0.6f, Step6::PourCoffeeStep::kPourStartEvent)
            .AddEvent(2.9f, Step6::PourCoffeeStep::kPourEndEvent);
        // Both endings are needed, because which one plays depends on the bonus step's outcome.
        d->AddAnimation(Step7::DanceStep::FINAL_ADS_ANIMATION, 2.0f);
        d->AddAnimation(Step7::DanceStep::FINAL_NO_ADS_ANIMATION, 2.0f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

// Sets up the two stains, the towel and the step that joins them. The monster must already exist
// in the kit, since the stains are built on its transform.
void CleanBlood(LevelKit& kit) {
    engine::Transform& monster = kit.monster()->transform();
    engine::GameObject* blood1 = BuildScratchLayer(kit.world(), monster, "Blood1", {-0.8f, 2.5f, 0}, {1.0f, 0.8f});
    engine::GameObject* blood2 = BuildScratchLayer(kit.world(), monster, "Blood2", {0.9f, 1.2f, 0}, {0.9f, 0.7f});
    auto* towel = kit.Tool(names::kTowel, kRightHome);
    auto* step = kit.Step<Step1::CleanBloodStep>();
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_scratchingSound = "SFX_Clean_Blood";
    step->_scratchingAnimation = names::kWiping;
    step->_idleAnimation = names::kWipeIdle;
    step->_draggableItem = towel;
    // Both stains belong to this one step, and the playthrough scratches them in the same order as
    // this list.
    step->_scratchHandlers = {blood1->GetComponent<Pelmora::ScratchHandler>(), blood2->GetComponent<Pelmora::ScratchHandler>()};
    // The hint's path starts at the towel and passes the first stain, then the second, so the
    // towel and both layers must be made before it.
    step->_tutorialObjects = {PathHint(kit, "Hints/Towel", {&towel->transform(), &blood1->transform(), &blood2->transform()})};
}

void RemoveScar(LevelKit& kit) {
    engine::GameObject* scar = BuildScratchLayer(kit.world(), kit.monster()->transform(), "Scar", {0.2f, 3.2f, 0}, {0.6f, 1.0f});
    auto* laser = kit.Tool(names::kLaser, kLeftHome);
    // The beam starts 0.8 above the laser's home, at (-3.5, -4.7); moving the laser's home moves
    // both.
    engine::SpriteRenderer* beamSprite = Picture(kit, names::kBeam, kLeftHome + Vector3{0, 0.8f}, "beam_1", false);
    auto* swap = beamSprite->gameObject().AddComponent<Step2::SpriteSwap>();
    // The list begins with the sprite the renderer already shows, and the swapper works on that
    // same renderer.
    swap->_spriteList = {engine::Sprite("beam_1"), engine::Sprite("beam_2"), engine::Sprite("beam_3")};
    swap->_srUseToSwap = beamSprite;
    auto* step = kit.Step<Step2::RemoveScarStep>();
    step->_itemIndex = 1;
    step->_scratchingSound = "SFX_Removetattoo";
    step->_scratchingAnimation = names::kBeaming;
    step->_idleAnimation = names::kBeamIdle;
    step->_endStepAnim = names::kScarGone;
    step->_draggableItem = laser;
    step->_scratchHandlers = {scar->GetComponent<Pelmora::ScratchHandler>()};
    // This object carries both the renderer and the swapper, so the step handles the whole beam
    // through one reference.
    step->_goBeamFx = &beamSprite->gameObject();
    step->_tutorialObjects = {PathHint(kit, "Hints/Laser", {&laser->transform(), &scar->transform()})};
}

void Plaster(LevelKit& kit) {
    engine::GameObject* cheek = &kit.Target(names::kCheek, {1.2f, 2.0f, 0}, {0.8f, 0.6f})->gameObject();
    auto* plaster = kit.Tool(names::kPlaster, kRightHome);
    // This step's class is a general template shared with other levels, so it gets a name of its
    // own here.
    auto* step = kit.Step<Pelmora::DragThenAnimateStep>("Plaster");
    step->_itemIndex = 2;
    step->_animationName = names::kPlastered;
    step->_idleAnimationName = names::kPlasterIdle;
    step->_draggableItem = plaster;
    // The target's collider is what the drop is tested against, while the hint below only needs
    // its transform.
    step->_target = cheek->GetComponent<engine::Collider2D>();
    step->_tutorialObjects = {DragHint(kit, "Hints/Plaster", *plaster, cheek->transform())};
    // Timed rather than tied to an event, because the plaster's animation has no events in
    // MonsterData. The 0.3 falls well inside its length of 1.5.
    step->_vibrateDatas = {TimedVibration(0.3f)};
}

void PingPong(LevelKit& kit) {
    engine::GameObject* hand = &kit.Target(names::kHand, {-2.0f, 0.5f, 0}, {0.9f, 0.9f})->gameObject();
    auto* ball = kit.Tool(names::kBall, kLeftHome);
    // The bat must be made before the step is filled in, because it is looked up by this path a
    // few lines below.
    Picture(kit, names::kBat, {-2.5f, -2.5f, 0}, "bat");
    auto* step = kit.Step<Step4::PingPongStep>();
    step->_itemIndex = 3;
    step->_animationName = names::kPingPong;
    step->_idleAnimationName = names::kPingPongIdle;
    step->_draggableItem = ball;
    step->_target = hand->GetComponent<engine::Collider2D>();
    step->_goBat = kit.Find(names::kBat);
    step->_tutorialObjects = {DragHint(kit, "Hints/Ball", *ball, hand->transform())};
    // Sound and vibration listen to the same event, so each of the three hits gives both together.
    step->_soundDatas = {EventSound(names::kHitEvent, "SFX_Bounce")};
    step->_vibrateDatas = {EventVibration(names::kHitEvent)};
}

// A shot button: inactive, tapped through its collider.
Pelmora::ClickHandler* ShotButton(LevelKit& kit, const std::string& path, Vector3 position) {
    engine::GameObject* go = kit.Object(path, position, false);
    go->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite("shot_button", {1.2f, 1.2f});
    // The same size as the sprite above, so the area that takes the tap matches the picture;
    // change the two together.
    go->AddComponent<engine::BoxCollider2D>()->size = {1.2f, 1.2f};
    return go->AddComponent<Pelmora::ClickHandler>();
}

void Billiard(LevelKit& kit) {
    auto* step = kit.Step<Step5::BilliardStep>();
    step->_itemIndex = 4;
    // The bonus button sits at this same position, so the player taps the same place for both
    // shots.
    step->_buttonObject = ShotButton(kit, names::kButton, {2.5f, -3.5f, 0});
    step->_tfCue = &Picture(kit, names::kCue, {1.0f, -2.5f, 0}, "cue")->transform();
    step->_shootingAnimation = names::kShot;
    step->_idleAnimation = names::kShotIdle;
    // The punch comes at 0.3 and the bounce with the hit event at 0.9, both within the shot's 1.8.
    step->_soundDatas = {TimedSound(0.3f, "SFX_Punch"), EventSound(names::kHitEvent, "SFX_Bounce")};
    step->_vibrateDatas = {EventVibration(names::kHitEvent)};
}

// Returns its step because the coffee and the dance both need to know how the offer ended. It sets
// no bar index, as the offer starts without a bar button.
Step5::AdsBilliardStep* BonusBilliard(LevelKit& kit) {
    auto* step = kit.Step<Step5::AdsBilliardStep>();
    step->_adsPanel = kit.AdPanel();
    step->_buttonObject = ShotButton(kit, names::kBonusButton, {2.5f, -3.5f, 0});
    step->_shootingAnimation = names::kBonusShot;
    step->_idleAnimation = names::kBonusShotIdle;
    step->_soundDatas = {EventSound(names::kHitEvent, "SFX_Bounce")};
    step->_vibrateDatas = {EventVibration(names::kHitEvent)};
    return step;
}

// Makes the steps in the order they are played. The monster comes first because the scratch layers
// attach to it, and the bonus comes before the coffee and the dance because both keep a pointer to
// it.
engine::GameObject* Build(engine::World& world) {
    LevelKit kit(world, names::kId);
    kit.Monster(MonsterData(), {0, 0, 0}, names::kIdle);
    CleanBlood(kit);
    RemoveScar(kit);
    Plaster(kit);
    PingPong(kit);
    Billiard(kit);
    Step5::AdsBilliardStep* bonus = BonusBilliard(kit);
    kit.Step<Step6::PourCoffeeStep>()->_adsStep = bonus;
    auto* dance = kit.Step<Step7::DanceStep>();
    dance->_adsStep = bonus;
    dance->_confetti = kit.Object(names::kConfetti)->AddComponent<engine::UIParticle>();
    return kit.Finish();
}

// Describes a full run of the level as a list of player actions. The numbers given to TapItem must
// equal the _itemIndex of the matching steps, and the paths must be those used in Build.
Playthrough Play() {
    Playthrough p;
    p.TapItem(0).Scratch(names::kTowel, {names::kBlood1, names::kBlood2});  // 0 the blood
    p.TapItem(1).Scratch(names::kLaser, {names::kScar});                    // 1 the scar
    p.TapItem(2).DragTo(names::kPlaster, names::kCheek);                    // 2 the plaster
    p.TapItem(3).DragTo(names::kBall, names::kHand);                        // 3 ping pong
    // Waits for the button to come to rest, since it moves in during the step.
    p.TapItem(4).TapWhenStill(names::kButton);                              // 4 the shot
    p.ChooseAdOffer(names::kAdPanel, true);                                 // 5 the bonus offer:
    // A nested playthrough, used only if the offer was watched; otherwise this button has no part
    // in the run.
    p.IfWatched(Playthrough().TapWhenStill(names::kBonusButton));           //   the second shot
    return p;                                                               // 6, 7 play by themselves
}

}  // namespace

// Fills the table entry with functions rather than finished objects, so nothing is built until the
// entry's user calls them.
LevelEntry CapuchinoLevel() {
    LevelEntry e;
    e.id = names::kId;
    e.buildTemplate = Build;
    e.thumbnail = MonsterData;
    e.normalAnimation = names::kIdle;
    // The entry holds a single completed look, so it names the ending without the bonus, whatever
    // the player chose. It must exist in MonsterData, which also feeds the thumbnail.
    e.completeAnimation = Step7::DanceStep::FINAL_NO_ADS_ANIMATION;
    e.playthrough = Play;
    return e;
}

}  // namespace content
