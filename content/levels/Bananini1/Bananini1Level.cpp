// Bananini1: the blade craned out, a slingshot, face cream from a jar, soft cream from a box,
// makeup from the cushion box, a flower, the final. Steps:
//   0 RemoveBlade  Step1::RemoveBladeStep (bar 0, intro): the monster steps aside, "step_1", the
//                  button, "step_1_2", back to x 0
//   1 SlingShot    Step2::SlingShotStep (bar 1): "step_2_move", then a 2 s hold anywhere shoots
//                  ("step_2")
//   2 PutCream     Step3::PutCreamStep (bar 2): the jar's "scoop", the spatula swings in, the brush
//                  paints the cream; "idle_3_2" after the step completes (the next step waits for
//                  its bar tap)
//   3 SoftCream    Step4::SoftCreamStep (bar 3): the box button slides in, the box opens, the
//                  spatula spreads the soft cream (the face cream's look goes)
//   4 Makeup       Karkerkur::MakeupScratchCardStep (bar 4): the cushion box's puff paints the
//                  blush, which ExtMakeupStep shows as the step starts (the soft cream's look goes)
//   5 PutItem      PutItemThenDone (no bar): "step_6", then "step_6_done" set before it completes
//   6 Last         LastStep: "final" with its sound for 7.2 s; the level ends
#include "content/levels/Bananini1/Bananini1Level.h"

#include "content/kit/Hints.h"
#include "content/kit/LevelKit.h"
#include "content/kit/ScratchLayer.h"
#include "content/levels/Karkerkur/CushionBox.h"
#include "platform/render/sprite_renderer.h"
#include "src/levels/Bananini1/ExtMakeupStep.h"
#include "src/levels/Bananini1/LastStep.h"
#include "src/levels/Bananini1/PutCreamStep.h"
#include "src/levels/Bananini1/PutItemThenDone.h"
#include "src/levels/Bananini1/RemoveBladeStep.h"
#include "src/levels/Bananini1/SlingShotStep.h"
#include "src/levels/Bananini1/SoftCreamStep.h"
#include "src/levels/Karkerkur/MakeupScratchCardStep.h"
#include "src/steps/Common/ClickHandler.h"
#include "src/steps/Common/HoldObject.h"

namespace content {

namespace {

namespace names {
constexpr auto kId = "Bananini1";
constexpr auto kBladeButton = "Buttons/Blade";
constexpr auto kHoldArea = "HoldArea";
constexpr auto kSlingHint = "Hints/Sling";
constexpr auto kJar = "Jar";
constexpr auto kSpatulaLook = "CreamSpatula";
constexpr auto kCreamBrush = "Tools/CreamBrush";
constexpr auto kCream = "Monster/Cream";
constexpr auto kBoxButton = "BoxButton";
constexpr auto kBoxOpen = "BoxOpen";
constexpr auto kBoxHint = "Hints/BoxButton";
constexpr auto kSpatula = "Tools/Spatula";
constexpr auto kSoftCream = "Monster/SoftCream";
constexpr auto kCushion = "Cushion";
constexpr auto kCushionHint = "Hints/Cushion";
constexpr auto kPuff = "Tools/Puff";
constexpr auto kMakeup = "Monster/Makeup";
constexpr auto kLooks = "Looks";

constexpr auto kIdle = "idle";
constexpr auto kCrane = "step_1";
constexpr auto kIdleCrane = "idle_1";
constexpr auto kRemoveBlade = "step_1_2";
constexpr auto kIdleNoBlade = "idle_1_2";
constexpr auto kSlingMove = "step_2_move";
constexpr auto kIdleSling = "idle_2";
constexpr auto kSlingShot = "step_2";
constexpr auto kIdleShot = "idle_2_2";
constexpr auto kScoop = "scoop";
constexpr auto kCreamAnim = "step_3";
constexpr auto kIdleCream = "idle_3";
constexpr auto kCreamDone = "idle_3_2";
constexpr auto kSoftAnim = "step_4";
constexpr auto kIdleSoft = "idle_4";
constexpr auto kMakeupAnim = "step_5";
constexpr auto kIdleMakeup = "idle_5";
constexpr auto kPutItem = "step_6";
constexpr auto kPutDone = "step_6_done";
}  // namespace names

std::string Layer(const std::string& container, const char* name) { return container + "/" + name; }

spine::SkeletonDataAsset SkeletonData() {
    static spine::SkeletonDataAsset data = [] {
        using namespace names;
        auto d = std::make_shared<spine::SkeletonData>("bananini1");
        d->AddBone("root");
        for (const char* idle : {kIdle, kIdleCrane, kIdleNoBlade, kIdleSling, kIdleShot, kIdleCream, kCreamDone, kIdleSoft,
                                 kIdleMakeup})
            d->AddAnimation(idle, 2.0f);
        d->AddAnimation(kCrane, 1.5f);
        d->AddAnimation(kRemoveBlade, 1.8f).AddEvent(0.9f, "sound");
        d->AddAnimation(kSlingMove, 1.0f);
        d->AddAnimation(kSlingShot, 3.0f).AddEvent(2.2f, "sound");
        for (const char* scratching : {kCreamAnim, kSoftAnim, kMakeupAnim}) d->AddAnimation(scratching, 1.0f);
        d->AddAnimation(kPutItem, 1.5f).AddEvent(0.7f, "sound");
        d->AddAnimation(kPutDone, 1.0f);
        d->AddAnimation(Pelmora::Bananini1::LastStep::kFinalAnimation, 2.0f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

spine::SkeletonDataAsset JarData() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("bananini1_jar");
        d->AddAnimation(names::kScoop, 1.2f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

// A button object: a sprite, a box collider and its click handler.
Pelmora::ClickHandler* Button(LevelKit& kit, const std::string& path, engine::Vector3 at) {
    engine::GameObject* go = kit.Tray(path, at);
    go->AddComponent<engine::BoxCollider2D>()->size = {1.2f, 1.2f};
    return go->AddComponent<Pelmora::ClickHandler>();
}

// Paint layers (restore mode) under a container on the monster, at world points.
std::vector<engine::Ref<Pelmora::ScratchHandler>> Paint(LevelKit& kit, const std::string& container,
                                                        std::vector<std::pair<const char*, engine::Vector3>> layers) {
    engine::GameObject* parent = kit.Object(container, layers.front().second);
    std::vector<engine::Ref<Pelmora::ScratchHandler>> out;
    for (auto [name, at] : layers)
        out.emplace_back(BuildScratchLayer(kit.world(), parent->transform(), name, at - parent->transform().position(),
                                           {1.0f, 0.6f}, scratch::ScratchMode::Restore)
                             ->GetComponent<Pelmora::ScratchHandler>());
    return out;
}

engine::GameObject* Build(engine::World& world) {
    using namespace names;
    namespace B1 = Pelmora::Bananini1;
    LevelKit kit(world, kId);
    kit.Monster(SkeletonData(), {0, -5, 0}, kIdle);

    // 0 RemoveBlade
    auto* blade = kit.Step<B1::Step1::RemoveBladeStep>("RemoveBlade");  // bar 0, intro
    blade->_isPlayIntro = true;
    blade->_itemIndex = 0;
    blade->_craneAnimation = kCrane;
    blade->_idleAnimation = kIdleCrane;
    blade->_removeBladeAnimation = kRemoveBlade;
    blade->_idleAfterAnimation = kIdleNoBlade;
    blade->_buttonObject = Button(kit, kBladeButton, {-2.5f, -3, 0});
    blade->_buttonObject->gameObject().SetActive(false);

    // 1 SlingShot: held anywhere outside the UI.
    auto* sling = kit.Step<B1::Step2::SlingShotStep>("SlingShot");  // bar 1
    sling->_itemIndex = 1;
    sling->_holdToAction = kit.Object(kHoldArea)->AddComponent<Pelmora::HoldObject>();
    sling->_goTutorial = TapHint(kit, kSlingHint, {0, 0, 0});
    sling->_slingShotMoveAnimation = kSlingMove;
    sling->_idleBeforeAnimation = kIdleSling;
    sling->_slingShotAnimation = kSlingShot;
    sling->_idleAfterAnimation = kIdleShot;
    sling->_soundHoldSlingShot = "SFX_Stretch";
    sling->_soundHit = "SFX_Impact_Body";

    // 2 PutCream: the jar, the spatula's swing, then the brush.
    auto* cream = kit.Step<B1::Step3::PutCreamStep>("PutCream");  // bar 2
    cream->_itemIndex = 2;
    engine::GameObject* jar = kit.Object(kJar, {-2.5f, -6, 0});
    cream->_creamSpine = jar->AddComponent<spine::SkeletonAnimation>();
    cream->_creamSpine->skeletonDataAsset = JarData();
    cream->_creamAnim = kScoop;
    engine::GameObject* spatulaLook = kit.Tray(kSpatulaLook, {-2.5f, -5, 0});
    cream->_tfCreamToolAnim = &spatulaLook->transform();
    cream->_scratchingAnimation = kCreamAnim;
    cream->_idleAnimation = kIdleCream;
    cream->_endAnim = kCreamDone;
    cream->_scratchingSound = "SFX_cream";
    cream->_draggableItem = kit.Tool(kCreamBrush, {3, -6, 0});
    cream->_scratchHandlers = Paint(kit, kCream, {{"Left", {-1.2f, 0.5f, 0}}, {"Right", {1.2f, 0.5f, 0}}});
    cream->_tutorialObjects = {DragHint(kit, "Hints/CreamBrush", *cream->_draggableItem, *cream->_scratchHandlers[0])};

    // 3 SoftCream: the box behind its button.
    auto* soft = kit.Step<B1::Step4::SoftCreamStep>("SoftCream");  // bar 3
    soft->_itemIndex = 3;
    soft->_buttonObject = Button(kit, kBoxButton, {3, -4, 0});
    soft->_goBoxOpen = kit.Tray(kBoxOpen, {3, -4, 0});
    soft->_tutorialOpen = TapHint(kit, kBoxHint, {3, -4, 0});
    soft->_olderScratch = kit.Find(kCream);
    soft->_scratchingAnimation = kSoftAnim;
    soft->_idleAnimation = kIdleSoft;
    soft->_draggableItem = kit.Tool(kSpatula, {3, -6, 0});
    soft->_scratchHandlers = Paint(kit, kSoftCream, {{"Chin", {0, -0.5f, 0}}});
    soft->_tutorialObjects = {DragHint(kit, "Hints/Spatula", *soft->_draggableItem, *soft->_scratchHandlers[0])};

    // 4 Makeup: the cushion box; the blush shows only once the step starts.
    auto* makeup = kit.Step<Pelmora::Karkerkur::MakeupScratchCardStep>("Makeup");  // bar 4
    makeup->_itemIndex = 4;
    makeup->_scratchingAnimation = kMakeupAnim;
    makeup->_idleAnimation = kIdleMakeup;
    makeup->_brushSize = 1.5f;
    CushionBox(kit, *makeup, kCushion, {3, -4.5f, 0}, kCushionHint);
    makeup->_draggableItem = kit.Tool(kPuff, {3, -3, 0});
    makeup->_scratchHandlers = Paint(kit, kMakeup, {{"Blush", {-1.2f, 1.2f, 0}}});
    makeup->_tutorialObjects = {DragHint(kit, "Hints/Puff", *makeup->_draggableItem, *makeup->_scratchHandlers[0])};
    auto* ext = kit.Object(kLooks)->AddComponent<Pelmora::ExtMakeupStep>();
    ext->_makeupScratchCardStep = makeup;
    for (const auto& layer : makeup->_scratchHandlers) {
        layer->gameObject().SetActive(false);
        ext->_scratchHandlers.emplace_back(&layer->gameObject());
    }
    ext->_olderScratch = kit.Find(kSoftCream);

    // 5 PutItem
    auto* put = kit.Step<B1::PutItemThenDone>("PutItem");
    put->_isShowItemBarWhenStart = false;
    put->_animPutItem = kPutItem;
    put->_animDone = kPutDone;
    put->_soundWhenAnim = "SFX_Fairy";

    // 6 Last
    kit.Step<B1::LastStep>("Last")->_soundName = "SFX_ChimpanziniBananini_1";
    return kit.Finish();
}

Playthrough Play() {
    using namespace names;
    Playthrough p;
    p.TapItem(0).TapObject(kBladeButton);                                            // 0 RemoveBlade
    p.TapItem(1).WaitUntilShown(kSlingHint).HoldUntilOff(kHoldArea);                 // 1 SlingShot
    p.TapItem(2).Scratch(kCreamBrush, {Layer(kCream, "Left"), Layer(kCream, "Right")});  // 2 PutCream
    p.TapItem(3).WaitUntilShown(kBoxHint).TapObject(kBoxButton);                     // 3 SoftCream
    p.Scratch(kSpatula, {Layer(kSoftCream, "Chin")});
    p.TapItem(4).WaitUntilShown(kCushionHint).TapObject(kCushion);                   // 4 Makeup
    p.Scratch(kPuff, {Layer(kMakeup, "Blush")});
    return p;                                                                        // 5, 6 play alone
}

}  // namespace

content::LevelEntry Bananini1Level() {
    LevelEntry e;
    e.id = names::kId;
    e.buildTemplate = Build;
    e.thumbnail = SkeletonData;
    e.normalAnimation = names::kIdle;
    e.completeAnimation = Pelmora::Bananini1::LastStep::kFinalAnimation;
    e.playthrough = Play;
    return e;
}

}  // namespace content
