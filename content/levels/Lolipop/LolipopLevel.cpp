// Lolipop: a lollipop-headed monster remade. Steps:
//   0 SharpenHeadStep       (bar 0, intro) the grinder, with its own skeleton, grinds the head
//                           smooth
//   1 DragThenAnimateStep   (bar 1) a fresh wrapper on the stick
//   2 ClawTurtleStep        (bar 2) the camera pans up to y 4, the claw grabs ("step_6_1",
//                           "idle_4"); the drop button; the catch falls ("step_6_2", "idle_5") and
//                           the camera pans back
//   3 SprayColorStep        (bar 3) the spray can paints the head; "idle_6" after its completion
//   4 AttachLeftEyeStep     (bar 4) the left eye on its tray: it sets no animation before its bar
//                           tap, so "idle_6" stays
//   5 AskForAdsStep         the bonus offer: the right eye
//   6 AttachRightEyeStep    (bar 5) the right eye, when watched
//   7 AnimationStepWithAds  the final pose, with one eye or two
//   8 SuccessStepFxStep
#include "content/levels/Lolipop/LolipopLevel.h"

#include "content/kit/Cues.h"
#include "content/kit/Hints.h"
#include "content/kit/LevelKit.h"
#include "content/kit/Picture.h"
#include "content/kit/Flipbook.h"
#include "content/kit/ScratchLayer.h"
#include "platform/render/sprite_renderer.h"
#include "src/levels/Lolipop/Step1/SharpenHeadStep.h"
#include "src/levels/Lolipop/Step3/ClawTurtleStep.h"
#include "src/levels/Lolipop/Step4/SprayColorStep.h"
#include "src/levels/Lolipop/Step5/AttachLeftEyeStep.h"
#include "src/levels/Lolipop/Step5/AttachRightEyeStep.h"
#include "src/steps/Bases/SuccessStepFxStep.h"
#include "src/steps/Common/ClickHandler.h"
#include "src/steps/Common/FrameByFrameAnimator.h"
#include "src/steps/Template/AnimationStepWithAds.h"
#include "src/steps/Template/AskForAdsStep.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace content {

namespace {

using namespace Pelmora::Lolipop;
using engine::Vector2;
using engine::Vector3;

namespace names {
constexpr auto kId = "Lolipop";
constexpr auto kHead = "Monster/Head";
constexpr auto kStick = "Monster/Stick";
constexpr auto kRough = "Monster/Rough";
constexpr auto kPaint = "Monster/Paint";
constexpr auto kLeftSocket = "Monster/LeftSocket";
constexpr auto kRightSocket = "Monster/RightSocket";
constexpr auto kDropButton = "Props/DropButton";
constexpr auto kLeftTray = "Trays/LeftEye";
constexpr auto kRightTray = "Trays/RightEye";
constexpr auto kLeftEye = "Trays/LeftEye/Eye";
constexpr auto kRightEye = "Trays/RightEye/Eye";
constexpr auto kGrinder = "Tools/Grinder";
constexpr auto kWrapper = "Tools/Wrapper";
constexpr auto kSprayCan = "Tools/SprayCan";
constexpr auto kAdPanel = "Canvas/AdPanel";
// The monster's animations beside the steps' own.
constexpr auto kIdle = "idle_1";
constexpr auto kGrind = "step_1";
constexpr auto kIdleGround = "idle_2";
constexpr auto kWrap = "step_2";
constexpr auto kIdleWrapped = "idle_3";
constexpr auto kSpray = "spray";
constexpr auto kLeftEyeOn = "step_7_1";
constexpr auto kIdleLeftEye = "idle_7";
constexpr auto kRightEyeOn = "step_7_2";
constexpr auto kIdleBothEyes = "idle_8";
constexpr auto kFinalOneEye = "final_1";
constexpr auto kFinalTwoEyes = "final_2";
constexpr auto kBlinkEvent = "blink";
}  // namespace names

// Tools wait above the in-game screen's native panel (the bottom 3.5 units of the screen).
const Vector3 kRightHome{3.5f, -5.5f, 0};
const Vector3 kLeftHome{-3.5f, -5.5f, 0};

spine::SkeletonDataAsset MonsterData() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("lolipop");
        d->AddBone("root");
        for (const char* idle : {names::kIdle, names::kIdleGround, names::kIdleWrapped, names::kIdleLeftEye, names::kIdleBothEyes})
            d->AddAnimation(idle, 2.0f);
        d->AddAnimation(names::kGrind, 0.8f);
        d->AddAnimation(names::kWrap, 1.2f);
        d->AddAnimation(Step3::ClawTurtleStep::kGrabAnimation, 1.6f);
        d->AddAnimation(Step3::ClawTurtleStep::kWaitAnimation, 1.5f);
        d->AddAnimation(Step3::ClawTurtleStep::kDropAnimation, 1.4f);
        d->AddAnimation(Step3::ClawTurtleStep::kIdleAnimation, 2.0f);
        d->AddAnimation(names::kSpray, 0.8f);
        d->AddAnimation(Step4::SprayColorStep::kIdleAnimation, 2.0f);
        d->AddAnimation(names::kLeftEyeOn, 1.0f).AddEvent(0.5f, names::kBlinkEvent);
        d->AddAnimation(names::kRightEyeOn, 1.0f).AddEvent(0.5f, names::kBlinkEvent);
        d->AddAnimation(names::kFinalOneEye, 2.0f);
        d->AddAnimation(names::kFinalTwoEyes, 2.5f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

spine::SkeletonDataAsset GrinderData() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("lolipop_grinder");
        d->AddBone("root");
        d->AddAnimation(Step1::SharpenHeadStep::kGrindingAnimation, 0.4f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}



engine::GameObject* Build(engine::World& world) {
    LevelKit kit(world, names::kId);
    spine::SkeletonAnimation* monster = kit.Monster(MonsterData(), {0, 0, 0}, names::kIdle);
    auto* head = kit.Target(names::kHead, {0, 2.6f, 0}, {2.6f, 2.6f});

    // 0 SharpenHeadStep: the grinder's wheel runs only while it is held.
    engine::GameObject* rough = BuildScratchLayer(world, monster->transform(), "Rough", {0, 2.6f, 0}, {2.4f, 2.0f});
    auto* grinder = kit.Tool(names::kGrinder, kRightHome);
    auto* wheel = kit.Object(std::string(names::kGrinder) + "/Wheel", kRightHome + Vector3{0, 0.4f, 0})
                      ->AddComponent<spine::SkeletonAnimation>();
    wheel->skeletonDataAsset = GrinderData();
    engine::GameObject* sparks = &Picture(kit, std::string(names::kGrinder) + "/Sparks", kRightHome + Vector3{0, 0.6f, 0}, "sparks", false)->gameObject();
    auto* sharpen = kit.Step<Step1::SharpenHeadStep>();
    sharpen->_isPlayIntro = true;
    sharpen->_itemIndex = 0;
    sharpen->_draggableItem = grinder;
    sharpen->_scratchHandlers = {rough->GetComponent<Pelmora::ScratchHandler>()};
    sharpen->_scratchingSound = "SFX_Chisel";
    sharpen->_scratchingAnimation = names::kGrind;
    sharpen->_idleAnimation = names::kIdleGround;
    sharpen->_toolAnimation = wheel;
    sharpen->_effectObject = sparks;
    sharpen->_tutorialObjects = {DragHint(kit, "Hints/Grinder", *grinder, *head)};

    // 1 DragThenAnimateStep: the wrapper on the stick.
    auto* stick = kit.Target(names::kStick, {0, -0.6f, 0}, {1.0f, 2.0f});
    auto* wrapper = kit.Tool(names::kWrapper, kLeftHome);
    auto* wrap = kit.Step<Pelmora::DragThenAnimateStep>("WrapStep");
    wrap->_itemIndex = 1;
    wrap->_draggableItem = wrapper;
    wrap->_target = stick;
    wrap->_animationName = names::kWrap;
    wrap->_idleAnimationName = names::kIdleWrapped;
    wrap->_soundDatas = {TimedSound(0.2f, "SFX_Glue")};
    wrap->_tutorialObjects = {DragHint(kit, "Hints/Wrapper", *wrapper, *stick)};

    // 2 ClawTurtleStep: the drop button waits high up, where the camera pans to.
    engine::GameObject* button = &Picture(kit, names::kDropButton, {2.6f, 8.4f, 0}, "drop_button", false)->gameObject();
    button->AddComponent<engine::BoxCollider2D>()->size = {1.4f, 1.4f};
    auto* claw = kit.Step<Step3::ClawTurtleStep>();
    claw->_itemIndex = 2;
    claw->_buttonObject = button->AddComponent<Pelmora::ClickHandler>();

    // 3 SprayColorStep: the colour painted on the head.
    engine::GameObject* paint =
        BuildScratchLayer(world, monster->transform(), "Paint", {0, 2.6f, 0}, {2.4f, 2.0f}, scratch::ScratchMode::Restore);
    auto* can = kit.Tool(names::kSprayCan, kLeftHome);
    auto* spray = kit.Step<Step4::SprayColorStep>();
    spray->_itemIndex = 3;
    spray->_draggableItem = can;
    spray->_scratchHandlers = {paint->GetComponent<Pelmora::ScratchHandler>()};
    spray->_scratchingSound = "";  // the can's own SFX_Spray is the sound
    spray->_scratchingAnimation = names::kSpray;
    spray->_idleAnimation = names::kIdleWrapped;
    spray->_flowAnimator = Flipbook(kit, std::string(names::kSprayCan) + "/Flow", kLeftHome + Vector3{0, 0.9f, 0});
    spray->_tutorialObjects = {DragHint(kit, "Hints/SprayCan", *can, *head)};

    // 4 AttachLeftEyeStep: the eye rides in on its tray.
    auto* leftSocket = kit.Target(names::kLeftSocket, {-0.6f, 2.8f, 0}, {0.6f, 0.6f});
    engine::GameObject* leftTray = kit.Tray(names::kLeftTray, {-2.5f, -5.6f, 0});
    leftTray->SetActive(false);
    auto* leftEye = kit.Tool(names::kLeftEye, {-2.5f, -5.3f, 0}, {.size = {0.8f, 0.8f}, .tip = {0, 0}});
    leftEye->_isPlayAppearAnimation = false;  // the tray brings it
    auto* left = kit.Step<Step5::AttachLeftEyeStep>();
    left->_itemIndex = 4;
    left->_draggableItem = leftEye;
    left->_target = leftSocket;
    left->_animationName = names::kLeftEyeOn;
    left->_idleAnimationName = names::kIdleLeftEye;
    left->_vibrateDatas = {EventVibration(names::kBlinkEvent, 50)};
    left->_tutorialObjects = {DragHint(kit, "Hints/LeftEye", *leftEye, *leftSocket)};
    left->_trayTransform = &leftTray->transform();
    left->_circleLineLeft = &Picture(kit, "Monster/LeftSocketLine", {-0.6f, 2.8f, 0}, "socket_line", false)->gameObject();

    // 5 AskForAdsStep, 6 AttachRightEyeStep: the bonus eye; its tray comes in with the step.
    auto* offer = kit.Step<Pelmora::AskForAdsStep>("OfferStep");
    offer->_adsPanel = kit.AdPanel();
    auto* rightSocket = kit.Target(names::kRightSocket, {0.6f, 2.8f, 0}, {0.6f, 0.6f});
    engine::GameObject* rightTray = kit.Tray(names::kRightTray, {2.5f, -5.6f, 0});
    rightTray->SetActive(false);
    auto* rightEye = kit.Tool(names::kRightEye, {2.5f, -5.3f, 0}, {.size = {0.8f, 0.8f}, .tip = {0, 0}});
    auto* right = kit.Step<Step5::AttachRightEyeStep>();
    right->_itemIndex = 5;
    right->_draggableItem = rightEye;
    right->_target = rightSocket;
    right->_animationName = names::kRightEyeOn;
    right->_idleAnimationName = names::kIdleBothEyes;
    right->_vibrateDatas = {EventVibration(names::kBlinkEvent, 50)};
    right->_tutorialObjects = {DragHint(kit, "Hints/RightEye", *rightEye, *rightSocket)};
    right->_adsStep = offer;
    right->_circleLine = &Picture(kit, "Monster/RightSocketLine", {0.6f, 2.8f, 0}, "socket_line", false)->gameObject();
    right->_trayTransform = &rightTray->transform();

    // 7 AnimationStepWithAds: the final pose, at once.
    auto* final = kit.Step<Pelmora::AnimationStepWithAds>("FinalStep");
    final->_isShowItemBarWhenStart = false;
    final->_adsStep = offer;
    final->_animationNameWithAds = names::kFinalTwoEyes;
    final->_animationNameNoAds = names::kFinalOneEye;
    final->_isFinalStep = true;
    final->_soundDatas = {TimedSound(0, "SFX_Lolipop_Final")};

    // 8 SuccessStepFxStep
    kit.Step<Pelmora::SuccessStepFxStep>()->_successFx = kit.SuccessFx();
    return kit.Finish();
}

Playthrough Play() {
    Playthrough p;
    p.TapItem(0).Scratch(names::kGrinder, {names::kRough});          // 0 the head ground smooth
    p.TapItem(1).DragTo(names::kWrapper, names::kStick);             // 1 the wrapper
    p.TapItem(2).TapObject(names::kDropButton);                      // 2 the claw, then its button up high
    p.TapItem(3).Scratch(names::kSprayCan, {names::kPaint});         // 3 the colour
    p.TapItem(4).DragTo(names::kLeftEye, names::kLeftSocket);        // 4 the left eye
    p.ChooseAdOffer(names::kAdPanel, true)                           // 5, 6 the right eye, when watched
        .IfWatched(Playthrough().TapItem(5).DragTo(names::kRightEye, names::kRightSocket));
    return p;                                                        // 7, 8 the final pose, the success
}

}  // namespace

LevelEntry LolipopLevel() {
    LevelEntry e;
    e.id = names::kId;
    e.buildTemplate = Build;
    e.thumbnail = MonsterData;
    e.normalAnimation = names::kIdle;
    e.completeAnimation = names::kFinalTwoEyes;
    e.playthrough = Play;
    return e;
}

}  // namespace content
