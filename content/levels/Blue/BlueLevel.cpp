// Blue: a blue monster is showered, blown dry and wiped, a claw decorates it for an advertisement,
// and it is given pieces of ice.
// Steps: 0 DragThenAnimateStep (the shower; bar 0, intro), 1 DryerStep (bar 1), 2 WipeWaterStep
// (bar 2), 3 AskForAdsStep (the bonus offer), 4 ClawStep (the claw, watched only), 5 AttachIceStep
// (bar 3), 6 ClawDecorStep (the closing animation, looping).
#include "content/levels/Blue/BlueLevel.h"

#include <string>
#include <vector>

#include "content/kit/Cues.h"
#include "content/kit/Hints.h"
#include "content/kit/LevelKit.h"
#include "content/kit/PathHint.h"
#include "content/kit/ScratchLayer.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "src/framework/Extensions/SpriteAlphaExtension.h"
#include "src/levels/Blue/Step2/DryerStep.h"
#include "src/levels/Blue/Step3/WipeWaterStep.h"
#include "src/levels/Blue/Step4/ClawStep.h"
#include "src/levels/Blue/Step5/AttachIceStep.h"
#include "src/levels/Blue/Step5/ClawDecorStep.h"
#include "src/steps/Common/ClickHandler.h"
#include "src/steps/Template/AskForAdsStep.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace content {

namespace {

using namespace Pelmora::Blue;
using engine::Vector3;

namespace names {
constexpr auto kId = "Blue";
constexpr auto kHead = "Monster/Head";
// Wet and Drops are each named twice: BuildScratchLayer takes the bare name and a parent
// transform, while the playthrough looks the layer up by its full path. Change both constants of a
// pair together.
constexpr auto kWet = "Wet";
constexpr auto kWetPath = "Monster/Wet";
constexpr auto kDrops = "Drops";
constexpr auto kDropsPath = "Monster/Drops";
constexpr auto kWater = "Monster/Water";
constexpr auto kIce = "Monster/Ice";
// Prefix only. Build and Play both append a number from 1, giving "Monster/IcePoints/Point1" and
// so on; kPiece works the same way.
constexpr auto kPoints = "Monster/IcePoints/Point";
constexpr auto kShower = "Tools/Shower";
constexpr auto kDryer = "Tools/Dryer";
constexpr auto kHotAir = "Tools/Dryer/HotAir";
constexpr auto kTowel = "Tools/Towel";
constexpr auto kClawButton = "Props/ClawButton";
constexpr auto kBucket = "Props/Bucket";
constexpr auto kPiece = "Props/Bucket/Ice";
constexpr auto kShowerHint = "Hints/Shower";
constexpr auto kDryerHint = "Hints/Dryer";
constexpr auto kTowelHint = "Hints/Towel";
constexpr auto kClawHint = "Hints/Claw";
constexpr auto kIceHint = "Hints/Ice";
constexpr auto kAdPanel = "Canvas/AdPanel";
constexpr auto kIdle = "idle";
constexpr auto kShowerAnimation = "shower";
constexpr auto kWetIdle = "idle1";
constexpr auto kDry = "dry";
constexpr auto kDryIdle = "idle_dry";
constexpr auto kWipe = "wipe";
constexpr auto kClawIn = "claw_in";
constexpr auto kClawIdle = "claw_idle";
constexpr auto kClawWork = "claw_work";
// The claw step settles into this idle, so it is reached only when the offer was watched.
constexpr auto kClawDone = "idle5";
constexpr auto kDecorAds = "decor_2";
constexpr auto kDecorNoAds = "decor_1";
}  // namespace names

// Keep this at the origin unless the other places move too. The head target, the water and the ice
// spots are given to the kit as fixed points that match the monster only while it stands at 0, 0;
// the scratch layers take offsets from its transform instead.
constexpr Vector3 kHome{0, 0, 0};
constexpr Vector3 kAside{-1.2f, 0, 0};    // where the monster stands while it is dried
constexpr Vector3 kUnderClaw{0, -1, 0};  // where it stands under the claw
// The points that take the ice, from the monster's centre.
const std::vector<Vector3> kIceSpots{{-1.0f, 1.6f, 0}, {1.0f, 1.6f, 0}, {0, -0.4f, 0}};

// Built once, on the first call, and then shared: the monster in Build and the level's thumbnail
// both get the same asset.
spine::SkeletonDataAsset SkeletonData() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("blue");
        d->AddBone("root");
        d->AddAnimation(names::kIdle, 2.0f);
        d->AddAnimation(names::kShowerAnimation, 1.5f);
        d->AddAnimation(names::kWetIdle, 2.0f);
        d->AddAnimation(names::kDry, 1.0f).AddEvent(0.3f, "sound").AddEvent(0.7f, "sound1");
        d->AddAnimation(names::kDryIdle, 2.0f).AddEvent(1.0f, "sound");
        // Names qualified with a step class come from that step's own constants. Build never
        // assigns them to a field, so the skeleton has to offer them under exactly those
        // constants.
        d->AddAnimation(Step2::DryerStep::kWaterEnd, 1.5f);
        d->AddAnimation(names::kWipe, 0.8f).AddEvent(0.2f, "sound").AddEvent(0.6f, "sound1");
        d->AddAnimation(Step3::WipeWaterStep::kIdleAnimation, 2.0f);
        d->AddAnimation(names::kClawIn, 1.2f);
        d->AddAnimation(names::kClawIdle, 1.0f);
        // The "grab" event at 0.8 s is what the claw step's sound and vibration are tied to;
        // renaming it here means renaming it there.
        d->AddAnimation(names::kClawWork, 2.0f).AddEvent(0.8f, "grab");
        d->AddAnimation(names::kClawDone, 2.0f);
        d->AddAnimation(Step5::AttachIceStep::kLookAnimationNoAds, 1.0f);
        d->AddAnimation(Step5::AttachIceStep::kLookAnimationWithAds, 1.2f);
        d->AddAnimation(Step5::AttachIceStep::kIdleAnimationNoAds, 2.0f);
        d->AddAnimation(Step5::AttachIceStep::kIdleAnimationWithAds, 2.0f);
        d->AddAnimation(names::kDecorNoAds, 2.5f);
        d->AddAnimation(names::kDecorAds, 3.0f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

// Creates the steps in playing order, which also satisfies their dependencies: the monster comes
// before the layers hung on it, the water picture before the wipe step that reuses it, and the
// offer before the three steps that ask for its outcome.
engine::GameObject* Build(engine::World& world) {
    LevelKit kit(world, names::kId);
    spine::SkeletonAnimation* monster = kit.Monster(SkeletonData(), kHome, names::kIdle);

    // 0: the shower gets the monster wet.
    auto* shower = kit.Step<Pelmora::DragThenAnimateStep>("Shower");  // bar 0, intro
    shower->_isPlayIntro = true;
    shower->_itemIndex = 0;
    shower->_animationName = names::kShowerAnimation;
    shower->_idleAnimationName = names::kWetIdle;
    shower->_draggableItem = kit.Tool(names::kShower, {3, -6, 0});
    shower->_target = kit.Target(names::kHead, {0, 2.2f, 0}, {1.8f, 1.4f});
    // The hint dereferences the tool and the target, so both fields must be filled first. The same
    // holds for the hints of the later steps.
    shower->_tutorialObjects = {DragHint(kit, names::kShowerHint, *shower->_draggableItem, *shower->_target)};
    // Timed rather than tied to an event, because the shower animation defines none.
    shower->_soundDatas = {TimedSound(0.2f, "SFX_Shower")};

    // 1: the hair dryer; the water pictures come as the monster dries, then the ice.
    auto* dryer = kit.Step<Step2::DryerStep>("Dryer");  // bar 1
    dryer->_itemIndex = 1;
    // The tip is set off from the body: with the tool at (3, -6), an offset of (-0.6, 0.6) puts it
    // at (2.4, -5.4). The hot air below starts at (2.2, -5.4), just in front of it, so move the
    // two together.
    dryer->_draggableItem = kit.Tool(names::kDryer, {3, -6, 0}, {.size = {1.4f, 1.2f}, .tip = {-0.6f, 0.6f}});
    dryer->_effect = kit.Object(names::kHotAir, {2.2f, -5.4f, 0}, false);
    engine::GameObject* wet = BuildScratchLayer(world, monster->transform(), names::kWet, {0, 0.6f, 0}, {2.4f, 2.8f});
    dryer->_scratchHandlers = {wet->GetComponent<Pelmora::ScratchHandler>()};
    dryer->_scratchingAnimation = names::kDry;
    dryer->_idleAnimation = names::kDryIdle;
    engine::GameObject* water = kit.Object(names::kWater, {0, -1.6f, 0});
    auto* waterSr = water->AddComponent<engine::SpriteRenderer>();
    waterSr->sprite = engine::Sprite("water", {2.6f, 0.6f});
    // The object stays active and is hidden by zero alpha alone, so the steps can fade the picture
    // through its renderer.
    Framework::SpriteAlphaExtension::SetAlpha(*waterSr, 0);
    dryer->_waters = {waterSr};
    dryer->_iceObj = kit.Object(names::kIce, {0, -2.2f, 0}, false);
    // Must equal the position given to kit.Monster above, since the step treats it as the
    // monster's normal place; the drying place is 1.2 units to its left.
    dryer->_defaultCharPos = kHome;
    dryer->_moveCharPos = kAside;
    dryer->_tutorialObjects = {PathHint(kit, names::kDryerHint, {&dryer->_draggableItem->transform(), &wet->transform()})};

    // 2: the towel wipes the drops away; the water picture fades.
    auto* wipe = kit.Step<Step3::WipeWaterStep>("Wipe");  // bar 2
    wipe->_itemIndex = 2;
    wipe->_draggableItem = kit.Tool(names::kTowel, {-3, -6, 0});
    engine::GameObject* drops = BuildScratchLayer(world, monster->transform(), names::kDrops, {0, -0.6f, 0}, {2.4f, 1.6f});
    wipe->_scratchHandlers = {drops->GetComponent<Pelmora::ScratchHandler>()};
    wipe->_scratchingAnimation = names::kWipe;
    wipe->_idleAnimation = names::kDryIdle;
    // The same renderer the dryer step holds in its list of waters, so this step works on the
    // picture that one brought in rather than on a copy.
    wipe->_waterSr = waterSr;
    wipe->_tutorialObjects = {DragHint(kit, names::kTowelHint, *wipe->_draggableItem, drops->transform())};

    // 3, 4: the claw, for an advertisement.
    auto* offer = kit.Step<Pelmora::AskForAdsStep>("Offer");
    offer->_adsPanel = kit.AdPanel();
    auto* claw = kit.Step<Step4::ClawStep>("Claw");
    claw->_isShowItemBarWhenStart = false;  // it comes as soon as the bonus is won
    claw->_adsStep = offer;
    engine::GameObject* clawButton = kit.Object(names::kClawButton, {3, -6, 0}, false);
    clawButton->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite("claw_button", {1.4f, 1.4f});
    // Half of the picture's 1.4 width, so the clickable circle just fits inside the sprite.
    clawButton->AddComponent<engine::CircleCollider2D>()->radius = 0.7f;
    claw->_buttonObject = clawButton->AddComponent<Pelmora::ClickHandler>();
    claw->_firstAnimation = names::kClawIn;
    claw->_idleClawAnimation = names::kClawIdle;
    claw->_secondAnimation = names::kClawWork;
    claw->_idleAnimation = names::kClawDone;
    claw->_moveCharPosition = kUnderClaw;
    claw->_defaultCharPosition = kHome;
    // The monster is lowered by one unit for the claw and then returned to kHome, the place the
    // ice step also takes as its default.
    claw->_hasMoveBack = true;
    claw->_soundDatas = {EventSound("grab", "SFX_metal_drop")};
    claw->_vibrateDatas = {EventVibration("grab", 200)};
    claw->_tutorialObject = TapHint(kit, names::kClawHint, {3, -6, 0});

    // 5: the ice pieces, one after the other, onto their points.
    auto* ice = kit.Step<Step5::AttachIceStep>("Ice");  // bar 3
    // The bar index falls behind the step number here: the offer and the claw take no bar item, so
    // step 5 uses item 3.
    ice->_itemIndex = 3;
    ice->_adsStep = offer;
    engine::GameObject* bucket = kit.Tray(names::kBucket, {3, -6, 0});
    // The pieces' paths lie under the bucket, so it is created before the loop and kept hidden
    // until the step needs it.
    bucket->SetActive(false);
    ice->_bucketTransform = &bucket->transform();
    ice->_defaultCharPos = kHome;
    // Each pass adds one piece, one ice sprite and one point, keeping the three lists equal in
    // length and order. For i = 0 the names end in 1 and the piece lies at x 2.4; for i = 2 they
    // end in 3 and it lies at x 3.6. A new entry in kIceSpots extends all of this and the
    // playthrough too.
    for (size_t i = 0; i < kIceSpots.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        auto* piece = kit.Tool(names::kPiece + n, {2.4f + 0.6f * static_cast<float>(i), -5.6f, 0},
                               {.size = {0.6f, 0.6f}, .tip = {0, 0}, .tipSize = {0.3f, 0.3f}});
        piece->_isPlayAppearAnimation = false;     // it is in the bucket already
        piece->_isPlayDisappearAnimation = false;  // it goes at once where it is attached
        ice->_draggableItems.emplace_back(piece);
        ice->_iceSprites.push_back(engine::Sprite("ice_" + n, {0.6f, 0.6f}));
        const std::string point = names::kPoints + n;
        Step5::AttachIceStep::PointConfig config;
        config.Target = kit.Target(point, kIceSpots[i], {0.8f, 0.8f});
        auto* iceSr = config.Target->gameObject().AddComponent<engine::SpriteRenderer>();
        // Only the renderer is off, so the point's collider can still take a piece while no ice is
        // seen. No sprite is set here; the pictures are in _iceSprites.
        iceSr->set_enabled(false);
        config.IceSr = iceSr;
        config.CircleLine = kit.Object(point + "/Circle", kIceSpots[i], false);
        // The vector stores a copy, so the config has to be complete by now; later changes to the
        // local one would not reach the step.
        ice->_points.push_back(config);
    }
    // Runs after the loop because it points from the first piece to the first point, which also
    // means kIceSpots must not be empty.
    ice->_tutorial = DragHint(kit, names::kIceHint, *ice->_draggableItems[0], *ice->_points[0].Target);

    // 6: the closing animation, with the claw's decoration when it came.
    auto* decor = kit.Step<Step5::ClawDecorStep>("Decor");
    decor->_isShowItemBarWhenStart = false;
    decor->_adsStep = offer;
    // Both endings are supplied and the shared offer decides between them: decor_2 with the claw's
    // decoration, decor_1 without.
    decor->_animationNameWithAds = names::kDecorAds;
    decor->_animationNameNoAds = names::kDecorNoAds;
    decor->_isFinalStep = true;
    decor->_soundDatas = {TimedSound(0.2f, "SFX_Blue_Final")};
    return kit.Finish();
}

// Scripts the player's actions for a full run, using the same path constants as Build. The order
// must follow the steps, as each bar tap belongs to the step then waiting.
Playthrough Play() {
    // Kept as a separate script so that it can be added conditionally: the claw button has a use
    // only when the offer was accepted.
    Playthrough tapTheClaw;
    tapTheClaw.TapWhenStill(names::kClawButton);

    Playthrough p;
    p.TapItem(0).DragTo(names::kShower, names::kHead);               // 0 Shower
    p.TapItem(1).Scratch(names::kDryer, {names::kWetPath});          // 1 Dryer
    p.TapItem(2).Scratch(names::kTowel, {names::kDropsPath});        // 2 Wipe
    // Passing true takes the offer, so this run goes through the claw step and ends on the
    // decorated closing animation.
    p.ChooseAdOffer(names::kAdPanel, true);                          // 3 Offer
    p.IfWatched(tapTheClaw);                                         // 4 Claw
    p.TapItem(3);                                                    // 5 Ice
    // Counts from 1 because Build numbers the objects i + 1. Ice1 goes to Point1, Ice2 to Point2
    // and Ice3 to Point3.
    for (size_t i = 1; i <= kIceSpots.size(); ++i)
        p.DragTo(names::kPiece + std::to_string(i), names::kPoints + std::to_string(i));  // 5 Ice: a piece a point
    return p;                                                        // 6 Decor
}

}  // namespace

// Hands over functions, not results: the world objects and the skeleton are made only when Build
// or SkeletonData is called.
LevelEntry BlueLevel() {
    LevelEntry e;
    e.id = names::kId;
    e.buildTemplate = Build;
    e.thumbnail = SkeletonData;
    e.normalAnimation = names::kIdle;
    // The entry holds a single completed look, and this is the ending that does not depend on the
    // offer.
    e.completeAnimation = names::kDecorNoAds;
    e.playthrough = Play;
    return e;
}

}  // namespace content
