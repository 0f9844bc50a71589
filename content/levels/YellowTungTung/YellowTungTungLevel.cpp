// YellowTungTung: a yellow wooden monster loses its old bat to a crane, gets a face drawn on its
// head, is soaped and scrubbed clean, and cheers under confetti.
// Steps: 0 RemoveOldBatStep (bar 0, intro), 1 DrawHeadStep (bar 1), 2 AddSoapStep (bar 2),
// 3 CleanBodyStep (bar 3), 4 AskForAdsStep (the bonus offer), 5 CleanHeadStep (the head scrubbed,
// watched only), 6 FinalStep (the closing animation, looping).
#include "content/levels/YellowTungTung/YellowTungTungLevel.h"

#include <string>
#include <vector>

#include "content/kit/Cues.h"
#include "content/kit/Hints.h"
#include "content/kit/LevelKit.h"
#include "content/kit/PathHint.h"
#include "content/kit/ScratchLayer.h"
#include "content/levels/Sun/CreamBubble.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_particle.h"
#include "src/levels/YellowTungTung/AddSoapStep.h"
#include "src/levels/YellowTungTung/CleanBodyStep.h"
#include "src/levels/YellowTungTung/CleanHeadStep.h"
#include "src/levels/YellowTungTung/DrawHeadStep.h"
#include "src/levels/YellowTungTung/FinalStep.h"
#include "src/levels/YellowTungTung/HotPen.h"
#include "src/levels/YellowTungTung/RemoveOldBatStep.h"
#include "src/levels/YellowTungTung/SoapBottle.h"
#include "src/steps/Common/ClickHandler.h"
#include "src/steps/Template/AskForAdsStep.h"

namespace content {

namespace {

using namespace Pelmora::YellowTungTung;
using engine::Vector3;

namespace names {
// Also the id under which the level entry is registered, since Build and YellowTungTungLevel both
// read it from here.
constexpr auto kId = "YellowTungTung";
constexpr auto kHead = "Monster/Head";
constexpr auto kFoams = "Monster/Foams";
// A prefix, not a whole path: Build appends a number counted from 1, so the four spots give Foam1
// to Foam4.
constexpr auto kFoam = "Monster/Foams/Foam";
// BuildScratchLayer takes this bare name and the monster as parent, while gestures look the layer
// up by the path from the level's root below. Change the two together, and likewise the pair for
// the dirty head.
constexpr auto kBodySoap = "BodySoap";
constexpr auto kBodySoapPath = "Monster/BodySoap";
constexpr auto kDirtyHead = "DirtyHead";
constexpr auto kDirtyHeadPath = "Monster/DirtyHead";
constexpr auto kStartButton = "Props/StartButton";
constexpr auto kDrawButton = "Props/DrawButton";
constexpr auto kPen = "Tools/Pen";
constexpr auto kSoap = "Tools/Soap";
constexpr auto kPump = "Tools/Soap/Pump";
constexpr auto kSponge = "Tools/Sponge";
constexpr auto kBrush = "Tools/Brush";
constexpr auto kStartHint = "Hints/StartButton";
constexpr auto kPenHint = "Hints/Pen";
constexpr auto kDrawHint = "Hints/DrawButton";
constexpr auto kSoapHint = "Hints/Soap";
constexpr auto kSpongeHint = "Hints/Sponge";
constexpr auto kBrushHint = "Hints/Brush";
constexpr auto kAdPanel = "Canvas/AdPanel";
constexpr auto kConfetti = "Canvas/Confetti";
constexpr auto kIdle = "idle";
constexpr auto kScrubBody = "scrub_body";
constexpr auto kScrubHead = "scrub_head";
constexpr auto kFinalAds = "final_2";
constexpr auto kFinalNoAds = "final_1";
}  // namespace names

// Where the soap bubbles sit on the body (the monster stands at the origin).
const std::vector<Vector3> kFoamSpots{{-0.8f, 0.3f, 0}, {0.8f, 0.3f, 0}, {-0.8f, -1.2f, 0}, {0.8f, -1.2f, 0}};
constexpr Vector3 kHeadAt{0, 2.3f, 0};

// The lambda runs once, on the first call. Later calls, whether from Build or through the entry's
// thumbnail, return the same static asset by value.
spine::SkeletonDataAsset SkeletonData() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("yellow_tung_tung");
        d->AddBone("root");
        d->AddAnimation(names::kIdle, 2.0f);
        d->AddAnimation(RemoveOldBatStep::kCraneDownAnimation, 1.5f);
        d->AddAnimation(RemoveOldBatStep::kWaitAnimation, 2.0f);
        d->AddAnimation(RemoveOldBatStep::kCraneUpAnimation, 2.0f);
        d->AddAnimation(RemoveOldBatStep::kDoneAnimation, 2.0f);
        d->AddAnimation(Pelmora::DrawHeadStep::kPenIdleAnimation, 1.0f);
        d->AddAnimation(Pelmora::DrawHeadStep::kPenAnimation, 4.0f);
        d->AddAnimation(Pelmora::DrawHeadStep::kDoneAnimation, 2.0f);
        d->AddAnimation(names::kScrubBody, 0.8f);
        d->AddAnimation(CleanBodyStep::kIdleAnimation, 2.0f);
        d->AddAnimation(names::kScrubHead, 0.8f);
        // The event name has to match the EventVibration given to the final step. Both closing
        // animations carry it, so the event is there whichever of them plays.
        d->AddAnimation(names::kFinalNoAds, 3.0f).AddEvent(0.4f, "jump");
        d->AddAnimation(names::kFinalAds, 3.5f).AddEvent(0.4f, "jump");
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

// A world button the player taps, inactive until its step shows it.
Pelmora::ClickHandler* WorldButton(LevelKit& kit, const std::string& path, Vector3 position) {
    engine::GameObject* go = kit.Object(path, position, false);
    go->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite("button", {1.4f, 1.4f});
    // Half of the 1.4 side of the sprite, so the tap circle just reaches the button's edges.
    go->AddComponent<engine::CircleCollider2D>()->radius = 0.7f;
    return go->AddComponent<Pelmora::ClickHandler>();
}

// Creates the objects of one step after another and wires them together. The order of the blocks
// matters twice: it gives the steps their numbers, and later blocks use what earlier ones made
// (the foams container and its bubbles, the dirty head, the offer step), so a block cannot move
// ahead of its source.
engine::GameObject* Build(engine::World& world) {
    LevelKit kit(world, names::kId);
    spine::SkeletonAnimation* monster = kit.Monster(SkeletonData(), {0, 0, 0}, names::kIdle);

    // 0: the crane takes the old bat away.
    auto* bat = kit.Step<RemoveOldBatStep>("Bat");  // bar 0, intro
    bat->_isPlayIntro = true;
    // The same index that Play passes to TapItem for this step; the two have to agree here and in
    // the steps below.
    bat->_itemIndex = 0;
    bat->_startButton = WorldButton(kit, names::kStartButton, {3, -6, 0});
    // Repeats the button's position as a separate literal, so moving the button means moving the
    // hint as well.
    bat->_tutorial = TapHint(kit, names::kStartHint, {3, -6, 0});

    // 1: the pen on the head, then the drawing while the button is held.
    auto* draw = kit.Step<Pelmora::DrawHeadStep>("Draw");  // bar 1
    draw->_itemIndex = 1;
    // The size repeats that of the two pen sprites below; change all three together.
    auto* pen = kit.Tool<HotPen>(names::kPen, {3, -6, 0}, {.size = {0.5f, 1.8f}, .tip = {0, 0.8f}});
    auto* penSprite = pen->gameObject().AddComponent<engine::SpriteRenderer>();
    pen->_putDownSprite = engine::Sprite("pen_down", {0.5f, 1.8f});
    pen->_pickUpSprite = engine::Sprite("pen_up", {0.5f, 1.8f});
    // The pen is not held yet, so the renderer starts with the put-down sprite.
    penSprite->sprite = pen->_putDownSprite;
    pen->_spriteView = penSprite;
    draw->_pen = pen;
    // Same centre and size as the dirty head's scratch layer further down, so the drawn area and
    // the scrubbed area coincide.
    draw->_headHitbox = kit.Target(names::kHead, kHeadAt, {1.6f, 1.2f});
    draw->_holdToDrawButton = WorldButton(kit, names::kDrawButton, {-3, -6, 0});
    // Dereferences the pen and the hitbox, so both must have been assigned by now.
    draw->_tutorial1 = DragHint(kit, names::kPenHint, *pen, *draw->_headHitbox);
    draw->_tutorial2 = TapHint(kit, names::kDrawHint, {-3, -6, 0});

    // 2: soap bubbles on the body.
    auto* soapStep = kit.Step<AddSoapStep>("Soap");  // bar 2
    soapStep->_itemIndex = 2;
    auto* soap = kit.Tool<SoapBottle>(names::kSoap, {3, -6, 0}, {.size = {1.2f, 2.6f}, .tip = {0, 1.4f}});
    soap->_soapHead = &kit.Object(names::kPump, {3, -6, 0})->transform();
    // Replaces the world position given just above with the pump's rest position relative to its
    // parent.
    soap->_soapHead->set_localPosition(SoapBottle::kPumpRest);
    soapStep->_soapBottle = soap;
    // Starts inactive and is shared: the soap step and the body step both receive this container.
    engine::GameObject* foams = kit.Object(names::kFoams, {0, 0, 0}, false);
    soapStep->_foamsContainer = foams;
    // The hint's route: it starts at the bottle and the loop adds one point for each bubble, five
    // in all.
    std::vector<engine::Transform*> soapPath{&soap->transform()};
    for (size_t i = 0; i < kFoamSpots.size(); ++i) {
        soapStep->_foams.emplace_back(CreamBubble(kit, names::kFoam + std::to_string(i + 1), kFoamSpots[i]));
        soapPath.push_back(&soapStep->_foams.back()->transform());
    }
    soapStep->_tutorials = {PathHint(kit, names::kSoapHint, soapPath)};

    // 3: the body scrubbed clean; the head shows its dirt.
    auto* body = kit.Step<CleanBodyStep>("CleanBody");  // bar 3
    body->_itemIndex = 3;
    body->_draggableItem = kit.Tool(names::kSponge, {-3, -6, 0});
    // Centred at y -0.5 and 2.4 by 2.2 in size, the layer spans x -1.2 to 1.2 and y -1.6 to 0.6,
    // which takes in all four foam spots.
    engine::GameObject* bodySoap =
        BuildScratchLayer(world, monster->transform(), names::kBodySoap, {0, -0.5f, 0}, {2.4f, 2.2f});
    body->_scratchHandlers = {bodySoap->GetComponent<Pelmora::ScratchHandler>()};
    body->_scratchingAnimation = names::kScrubBody;
    body->_idleAnimation = CleanBodyStep::kIdleAnimation;
    body->_tutorialObjects = {PathHint(kit, names::kSpongeHint, {&body->_draggableItem->transform(), &bodySoap->transform()})};
    body->_foamsContainer = foams;
    // Must come after the loop above has filled the soap step's list; taken earlier it would be
    // empty.
    body->_foams = soapStep->_foams;
    engine::GameObject* dirtyHead =
        BuildScratchLayer(world, monster->transform(), names::kDirtyHead, kHeadAt, {1.6f, 1.2f});
    // Hidden at the start; the body step and the head step both get a pointer to it below.
    dirtyHead->SetActive(false);
    body->_dirtyHead = dirtyHead;

    // 4, 5: the dirty head scrubbed for an advertisement; declined, the dirt fades by itself.
    auto* offer = kit.Step<Pelmora::AskForAdsStep>("Offer");
    offer->_adsPanel = kit.AdPanel();
    auto* head = kit.Step<CleanHeadStep>("CleanHead");
    head->_isShowItemBarWhenStart = false;  // the brush comes at once
    // The final step receives this same offer step, so both steps depend on the outcome of one
    // offer.
    head->_adsStep = offer;
    head->_draggableItem = kit.Tool(names::kBrush, {3, -6, 0});
    head->_scratchHandlers = {dirtyHead->GetComponent<Pelmora::ScratchHandler>()};
    head->_scratchingAnimation = names::kScrubHead;
    head->_idleAnimation = CleanBodyStep::kIdleAnimation;
    head->_tutorialObjects = {PathHint(kit, names::kBrushHint, {&head->_draggableItem->transform(), &dirtyHead->transform()})};
    head->_dirtyHead = dirtyHead;

    // 6: confetti and the closing dance, which loops on.
    auto* final = kit.Step<FinalStep>("Final");
    final->_isShowItemBarWhenStart = false;
    final->_adsStep = offer;
    final->_confettiEmitter = kit.Object(names::kConfetti)->AddComponent<engine::UIParticle>();
    // Both names are handed over because the choice is open until the offer has been answered.
    final->_animationNameWithAds = names::kFinalAds;
    final->_animationNameNoAds = names::kFinalNoAds;
    final->_isFinalStep = true;
    final->_soundDatas = {TimedSound(0.3f, "SFX_TungTungTungSahurFinal")};
    final->_vibrateDatas = {EventVibration("jump")};
    return kit.Finish();
}

// Builds the gestures as data only, in the order of the steps in Build. The object paths come from
// the same constants, so a renamed object stays in step with its gestures.
Playthrough Play() {
    // Sweep wants offsets from its target. The foams container stands at the origin, so the spots'
    // own x and y serve as offsets unchanged; moving the container would shift the bubbles and the
    // sweep differently unless this is adjusted.
    std::vector<engine::Vector2> overTheSpots;
    for (const Vector3& spot : kFoamSpots) overTheSpots.push_back(spot.xy());
    // Kept as a playthrough of its own so that IfWatched can mark its gestures as belonging to the
    // bonus.
    Playthrough scrubTheHead;
    scrubTheHead.Scratch(names::kBrush, {names::kDirtyHeadPath});

    Playthrough p;
    p.TapItem(0).TapWhenStill(names::kStartButton);                    // 0 Bat
    p.TapItem(1).DragTo(names::kPen, names::kHead);                    // 1 Draw: the pen on the head
    p.Hold(names::kDrawButton, 3.4f);                                  // 1 Draw: held past 3.1 s
    p.TapItem(2).Sweep(names::kSoap, names::kFoams, overTheSpots);     // 2 Soap
    p.TapItem(3).Scratch(names::kSponge, {names::kBodySoapPath});      // 3 CleanBody
    // Watching is only the written choice; the runner's offers setting can override it.
    p.ChooseAdOffer(names::kAdPanel, true);                            // 4 Offer
    // No TapItem comes first, because this step starts without the item bar.
    p.IfWatched(scrubTheHead);                                         // 5 CleanHead
    return p;                                                          // 6 Final
}

}  // namespace

// Stores Build, SkeletonData and Play as functions without calling them, so making the entry
// builds no level objects. The complete animation is the closing one for a declined offer.
LevelEntry YellowTungTungLevel() {
    LevelEntry e;
    e.id = names::kId;
    e.buildTemplate = Build;
    e.thumbnail = SkeletonData;
    e.normalAnimation = names::kIdle;
    e.completeAnimation = names::kFinalNoAds;
    e.playthrough = Play;
    return e;
}

}  // namespace content
