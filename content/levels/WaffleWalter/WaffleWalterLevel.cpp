// WaffleWalter: a waffle monster whose broken head is wiped clean and put back together half by
// half, then given syrup, with its left side drawn in for the bonus. Steps:
//   0 ClearBloodStep       (bar 0, intro) the towel wipes the blood
//   1 AttachHeadStep       (bar 1) the tray of halves; each half onto its side of the head
//   2 DragThenAnimateStep  (bar 2) syrup on top
//   3 AskForAdsStep        the bonus offer
//   4 DrawLeftBodyStep     the bonus: the pen draws the left of the body in
//   5 AnimationStepWithAds the final dance, "final_2" after the bonus, else "final_1"
#include "content/levels/WaffleWalter/WaffleWalterLevel.h"

#include "content/kit/Cues.h"
#include "content/kit/Hints.h"
#include "content/kit/LevelKit.h"
#include "content/kit/PathHint.h"
#include "content/kit/ScratchLayer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/bone_follower.h"
#include "src/levels/WaffleWalter/AttachHeadStep.h"
#include "src/levels/WaffleWalter/ClearBloodStep.h"
#include "src/levels/WaffleWalter/DrawLeftBodyStep.h"
#include "src/steps/Template/AnimationStepWithAds.h"
#include "src/steps/Template/AskForAdsStep.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace content {

namespace {

using namespace Pelmora::WaffleWalter;
using engine::Vector2;
using engine::Vector3;

namespace names {
constexpr auto kId = "WaffleWalter";
constexpr auto kBlood1 = "Monster/Blood1";
constexpr auto kBlood2 = "Monster/Blood2";
constexpr auto kTargetLeft = "Monster/TargetHeadLeft";
constexpr auto kTargetRight = "Monster/TargetHeadRight";
constexpr auto kAttachedLeft = "Monster/HeadLeft";
constexpr auto kAttachedRight = "Monster/HeadRight";
constexpr auto kTop = "Monster/Top";
constexpr auto kLeftBody = "Monster/LeftBody";
constexpr auto kTray = "Props/Tray";
constexpr auto kHalfLeft = "Props/Tray/HeadLeft";
constexpr auto kHalfRight = "Props/Tray/HeadRight";
constexpr auto kTowel = "Tools/Towel";
constexpr auto kSyrup = "Tools/Syrup";
constexpr auto kPen = "Tools/Pen";
constexpr auto kAdPanel = "Canvas/AdPanel";
// The monster's bones that the landed halves follow, and the animations the level's data chooses
// (the head step fixes "step_4_1", "step_4_2" and "idle_2").
constexpr auto kLeftBone = "head_left";
constexpr auto kRightBone = "head_right";
constexpr auto kIdle = "idle";
constexpr auto kWiping = "step_1";
constexpr auto kWipeIdle = "idle_1";
constexpr auto kSyruped = "step_5";
constexpr auto kSyrupIdle = "idle_3";
constexpr auto kDrawing = "step_6";
constexpr auto kDrawIdle = "idle_4";
constexpr auto kFinalNoAds = "final_1";
constexpr auto kFinalAds = "final_2";
constexpr auto kPourEvent = "pour";
}  // namespace names

// Where the halves land, from the monster's pivot (the bones sit there too); the tray's spots.
const Vector3 kLeftSpot{-0.7f, 3.2f};
const Vector3 kRightSpot{0.7f, 3.2f};
const Vector3 kTrayAt{0, -4.5f};
const Vector3 kRightHome{3.5f, -5.5f};
const Vector3 kLeftHome{-3.5f, -5.5f};

spine::SkeletonDataAsset MonsterData() {
    static spine::SkeletonDataAsset data = [] {
        using namespace names;
        auto d = std::make_shared<spine::SkeletonData>("waffle_walter");
        d->AddBone("root");
        d->AddBone(kLeftBone, kLeftSpot.xy(), "root");
        d->AddBone(kRightBone, kRightSpot.xy(), "root");
        d->AddAnimation(kIdle, 2.0f);
        d->AddAnimation(kWiping, 1.0f);
        d->AddAnimation(kWipeIdle, 2.0f);
        d->AddAnimation(AttachHeadStep::kLeftAttachAnimation, 1.2f);
        d->AddAnimation(AttachHeadStep::kRightAttachAnimation, 1.2f);
        d->AddAnimation(AttachHeadStep::kDoneIdleAnimation, 2.0f);
        d->AddAnimation(kSyruped, 1.8f).AddEvent(0.5f, kPourEvent);
        d->AddAnimation(kSyrupIdle, 2.0f);
        d->AddAnimation(kDrawing, 1.0f);
        d->AddAnimation(kDrawIdle, 2.0f);
        d->AddAnimation(kFinalNoAds, 2.0f);
        d->AddAnimation(kFinalAds, 2.0f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

void ClearBlood(LevelKit& kit) {
    engine::Transform& monster = kit.monster()->transform();
    engine::GameObject* blood1 = BuildScratchLayer(kit.world(), monster, "Blood1", {-0.6f, 1.4f, 0}, {0.9f, 0.7f});
    engine::GameObject* blood2 = BuildScratchLayer(kit.world(), monster, "Blood2", {0.8f, 0.4f, 0}, {0.8f, 0.8f});
    auto* towel = kit.Tool(names::kTowel, kRightHome);
    auto* step = kit.Step<ClearBloodStep>();
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_scratchingSound = "SFX_Clean_Blood";
    step->_scratchingAnimation = names::kWiping;
    step->_idleAnimation = names::kWipeIdle;
    step->_draggableItem = towel;
    step->_scratchHandlers = {blood1->GetComponent<Pelmora::ScratchHandler>(), blood2->GetComponent<Pelmora::ScratchHandler>()};
    step->_tutorialObjects = {PathHint(kit, "Hints/Towel", {&towel->transform(), &blood1->transform(), &blood2->transform()})};
}

// A half as it lands on the monster: off until it arrives, then kept on its bone.
spine::BoneFollower* AttachedHalf(LevelKit& kit, const std::string& path, Vector3 at, const char* bone,
                                  const char* sprite) {
    engine::GameObject* go = kit.Object(path, at, false);
    go->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite(sprite, {1.2f, 1.4f});
    auto* follower = go->AddComponent<spine::BoneFollower>();
    follower->skeletonRenderer = kit.monster();
    follower->boneName = bone;
    follower->set_enabled(false);
    return follower;
}

// A half on the tray: on with the tray, held still by the step until the tray has arrived.
Pelmora::DraggableItem* TrayHalf(LevelKit& kit, const std::string& path, Vector3 at) {
    auto* half = kit.Tool(path, at);
    half->_isPlayAppearAnimation = false;
    half->_isPlayDisappearAnimation = false;
    half->gameObject().SetActive(true);
    return half;
}

void AttachHead(LevelKit& kit) {
    engine::BoxCollider2D* left = kit.Target(names::kTargetLeft, kLeftSpot, {1.2f, 1.4f});
    engine::BoxCollider2D* right = kit.Target(names::kTargetRight, kRightSpot, {1.2f, 1.4f});
    kit.Tray(names::kTray, kTrayAt)->SetActive(false);
    auto* step = kit.Step<AttachHeadStep>();
    step->_itemIndex = 1;
    step->_headPartLeft = TrayHalf(kit, names::kHalfLeft, kTrayAt + Vector3{-1.2f, 0});
    step->_headPartRight = TrayHalf(kit, names::kHalfRight, kTrayAt + Vector3{1.2f, 0});
    step->_targetHeadLeft = left;
    step->_targetHeadRight = right;
    step->_tray = &kit.Find(names::kTray)->transform();
    step->_attachHeadLeftFollower = AttachedHalf(kit, names::kAttachedLeft, kLeftSpot, names::kLeftBone, "head_left");
    step->_attachHeadRightFollower = AttachedHalf(kit, names::kAttachedRight, kRightSpot, names::kRightBone, "head_right");
    step->_attachedHeadLeft = &step->_attachHeadLeftFollower->gameObject();
    step->_attachedHeadRight = &step->_attachHeadRightFollower->gameObject();
}

void Syrup(LevelKit& kit) {
    engine::BoxCollider2D* top = kit.Target(names::kTop, {0, 4.2f, 0}, {1.6f, 0.8f});
    auto* step = kit.Step<Pelmora::DragThenAnimateStep>("Syrup");
    step->_itemIndex = 2;
    step->_animationName = names::kSyruped;
    step->_idleAnimationName = names::kSyrupIdle;
    step->_draggableItem = kit.Tool(names::kSyrup, kLeftHome);
    step->_target = top;
    step->_tutorialObjects = {DragHint(kit, "Hints/Syrup", *step->_draggableItem, *top)};
    step->_soundDatas = {EventSound(names::kPourEvent, "SFX_Water_Drop")};
    step->_vibrateDatas = {EventVibration(names::kPourEvent)};
}

void DrawLeftBody(LevelKit& kit, Pelmora::AskForAdsStep& offer) {
    // The left of the body: hidden at first, drawn back in by the pen.
    engine::GameObject* body = BuildScratchLayer(kit.world(), kit.monster()->transform(), "LeftBody", {-1.3f, 0.5f, 0},
                                                 {0.8f, 1.6f}, scratch::ScratchMode::Restore, 0.95f);
    auto* pen = kit.Tool(names::kPen, kRightHome);
    auto* step = kit.Step<DrawLeftBodyStep>();
    step->_isShowItemBarWhenStart = false;  // the pen comes in by itself
    step->_adsStep = &offer;
    step->_scratchingAnimation = names::kDrawing;
    step->_idleAnimation = names::kDrawIdle;
    step->_draggableItem = pen;
    step->_scratchHandlers = {body->GetComponent<Pelmora::ScratchHandler>()};
    step->_tutorialObjects = {PathHint(kit, "Hints/Pen", {&pen->transform(), &body->transform()})};
}

engine::GameObject* Build(engine::World& world) {
    LevelKit kit(world, names::kId);
    kit.Monster(MonsterData(), {0, 0, 0}, names::kIdle);
    ClearBlood(kit);
    AttachHead(kit);
    Syrup(kit);
    auto* offer = kit.Step<Pelmora::AskForAdsStep>("Offer");
    offer->_adsPanel = kit.AdPanel();
    DrawLeftBody(kit, *offer);
    auto* finale = kit.Step<Pelmora::AnimationStepWithAds>("Final");
    finale->_isShowItemBarWhenStart = false;
    finale->_isFinalStep = true;
    finale->_adsStep = offer;
    finale->_animationNameWithAds = names::kFinalAds;
    finale->_animationNameNoAds = names::kFinalNoAds;
    finale->_soundDatas = {TimedSound(0, "SFX_Final_waffle")};
    return kit.Finish();
}

Playthrough Play() {
    Playthrough p;
    p.TapItem(0).Scratch(names::kTowel, {names::kBlood1, names::kBlood2});  // 0 the blood
    p.TapItem(1).DragTo(names::kHalfLeft, names::kTargetLeft);              // 1 the left half,
    p.DragTo(names::kHalfRight, names::kTargetRight);                       //   then the right
    p.TapItem(2).DragTo(names::kSyrup, names::kTop);                        // 2 the syrup
    p.ChooseAdOffer(names::kAdPanel, true);                                 // 3 the bonus offer:
    p.IfWatched(Playthrough().Scratch(names::kPen, {names::kLeftBody}));    // 4 the left drawn in
    return p;                                                               // 5 plays by itself
}

}  // namespace

LevelEntry WaffleWalterLevel() {
    LevelEntry e;
    e.id = names::kId;
    e.buildTemplate = Build;
    e.thumbnail = MonsterData;
    e.normalAnimation = names::kIdle;
    e.completeAnimation = names::kFinalNoAds;
    e.playthrough = Play;
    return e;
}

}  // namespace content
