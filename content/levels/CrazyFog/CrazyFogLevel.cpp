// CrazyFog: a frog-like monster rid of a corn, its teeth brushed, given new pupils. Steps:
//   0 CutCornStep                (bar 0, intro) the corn grows, a tap cuts it off
//   1 BrushTeethStep             the brush comes by itself; foam on every tooth
//   2 PlaceThePupilOnTheEyeStep  (bar 1) the left pupil from its tray
//   3 AskForAdsStep              the offer: the right pupil too
//   4 PlaceThePupilOnTheEyeStep  the right pupil, only when the offer was watched
//   5 SuccessStepFxStep
#include "content/levels/CrazyFog/CrazyFogLevel.h"

#include "content/kit/Cues.h"
#include "content/kit/Hints.h"
#include "content/kit/PathHint.h"
#include "content/kit/LevelKit.h"
#include "content/kit/Showables.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "src/levels/CrazyFog/Items/Toothbrush.h"
#include "src/levels/CrazyFog/Steps/BrushTeethStep.h"
#include "src/levels/CrazyFog/Steps/CutCornStep.h"
#include "src/levels/CrazyFog/Steps/PlaceThePupilOnTheEyeStep.h"
#include "src/steps/Bases/SuccessStepFxStep.h"
#include "src/steps/Common/AlertEffect.h"
#include "src/steps/Common/ClickHandler.h"
#include "src/steps/Common/LevelAdsPanel.h"
#include "src/steps/Template/AskForAdsStep.h"

namespace content {

namespace {

using namespace Pelmora::CrazyFogLevel;
using engine::Vector2;
using engine::Vector3;

namespace names {
constexpr auto kId = "CrazyFog";
constexpr auto kCorn = "Monster/Corn";
constexpr auto kTeeth = "Monster/Teeth";
constexpr auto kLeftEye = "Monster/LeftEye";
constexpr auto kRightEye = "Monster/RightEye";
constexpr auto kToothbrush = "Tools/Toothbrush";
constexpr auto kLeftTray = "Trays/LeftTray";
constexpr auto kRightTray = "Trays/RightTray";
constexpr auto kLeftPupil = "Trays/LeftTray/Pupil";
constexpr auto kRightPupil = "Trays/RightTray/Pupil";
constexpr auto kCornHint = "Hints/Corn";
constexpr auto kAdPanel = "Canvas/AdPanel";
// The monster's animations (the steps' own defaults: "Idle", "Cut", "Brushing", "Complete").
constexpr auto kIdle = "Idle";
constexpr auto kLeftPlace = "eye_left_in";
constexpr auto kLeftDone = "idle_left_eye";
constexpr auto kRightPlace = "eye_right_in";
constexpr auto kBothDone = "idle_eyes";
constexpr auto kOneEye = "idle_one_eye";
constexpr auto kCutEvent = "cut";
}  // namespace names

const std::vector<Vector3> kTeethSpots{{-1.0f, -1.0f}, {0.0f, -1.3f}, {1.0f, -1.0f}};
const Vector3 kBrushHome{3.5f, -5.5f};  // above the in-game screen's native panel
const Vector3 kTrayStart{10.0f, -4.0f};

spine::SkeletonDataAsset MonsterData() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("crazyfog");
        d->AddBone("root");
        d->AddAnimation(names::kIdle, 2.0f);
        d->AddAnimation("Cut", 1.2f).AddEvent(0.4f, names::kCutEvent);
        d->AddAnimation("Brushing", 0.8f);
        d->AddAnimation("Complete", 1.5f);
        d->AddAnimation(names::kLeftPlace, 1.0f);
        d->AddAnimation(names::kLeftDone, 2.0f);
        d->AddAnimation(names::kRightPlace, 1.0f);
        d->AddAnimation(names::kBothDone, 2.0f);
        d->AddAnimation(names::kOneEye, 2.0f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

spine::SkeletonDataAsset CornData() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("crazyfog_corn");
        d->AddBone("root");
        d->AddAnimation("Complete", 1.0f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

engine::SpriteRenderer* Sprite(LevelKit& kit, const std::string& path, Vector3 position, bool active = true) {
    return kit.Object(path, position, active)->AddComponent<engine::SpriteRenderer>();
}

// A tray off screen to the right with its pupil, which waits there not draggable until the tray
// has come in.
Pelmora::DraggableItem* TrayWithPupil(LevelKit& kit, const std::string& tray, const std::string& pupil) {
    kit.Tray(tray, kTrayStart)->SetActive(false);
    auto* item = kit.Tool(pupil, kTrayStart + Vector3{0, 0.4f, 0});
    item->_isPlayAppearAnimation = false;     // it comes with its tray
    item->_isPlayDisappearAnimation = false;  // it goes into the eye
    item->gameObject().SetActive(true);       // shown with the tray
    item->gameObject().GetComponent<Pelmora::DragHandler>()->set_enabled(false);
    item->gameObject().GetComponent<engine::Collider2D>()->set_enabled(false);
    return item;
}

engine::GameObject* Build(engine::World& world) {
    LevelKit kit(world, names::kId);
    kit.Monster(MonsterData(), {0, 0, 0}, names::kIdle);

    // 0 CutCornStep: the corn on the monster's head, with its own skeleton and a click handler.
    engine::GameObject* cornGo = kit.Object(names::kCorn, {0.6f, 3.2f, 0}, false);
    auto* corn = cornGo->AddComponent<spine::SkeletonAnimation>();
    corn->skeletonDataAsset = CornData();
    cornGo->AddComponent<engine::BoxCollider2D>()->size = {1.2f, 1.2f};
    auto* click = cornGo->AddComponent<Pelmora::ClickHandler>();
    auto* cutCorn = kit.Step<CutCornStep>();
    cutCorn->_isPlayIntro = true;
    cutCorn->_itemIndex = 0;
    cutCorn->_cornSpine = corn;
    cutCorn->_clickHandler = click;
    cutCorn->_tutorialGo = TapHint(kit, names::kCornHint, {0.6f, 3.2f, 0});
    auto* alert = cutCorn->gameObject().AddComponent<Pelmora::AlertEffect>();
    alert->_soundDatas = {TimedSound(0.1f, "SFX_Cutcorn"), EventSound(names::kCutEvent, "SFX_corndrop")};
    alert->_vibrateDatas = {EventVibration(names::kCutEvent)};
    cutCorn->_alertEffect = alert;

    // 1 BrushTeethStep: foam on each tooth; the brush's tip carries the Toothbrush and its trigger.
    kit.Object(names::kTeeth, {0, 0, 0}, false);
    for (size_t i = 0; i < kTeethSpots.size(); ++i)
        FoamBlob(kit, std::string(names::kTeeth) + "/Foam" + std::to_string(i + 1), kTeethSpots[i],
                 {.triggerTag = "Toothbrush", .sfx = "SFX_Brush_Teeth", .size = {0.8f, 0.8f}});
    auto* brushItem = kit.Tool(names::kToothbrush, kBrushHome);
    engine::GameObject* tip = kit.Find(std::string(names::kToothbrush) + "/Tip");
    tip->set_tag("Toothbrush");
    auto* brush = tip->AddComponent<Toothbrush>();
    brush->_draggableItem = brushItem;
    brush->_idleGo = Sprite(kit, std::string(names::kToothbrush) + "/Idle", kBrushHome)->gameObject();
    brush->_brushingGo = Sprite(kit, std::string(names::kToothbrush) + "/Brushing", kBrushHome, false)->gameObject();
    brush->_toothpasteTf = &Sprite(kit, std::string(names::kToothbrush) + "/Paste", kBrushHome + Vector3{0, 0.5f, 0})->transform();
    auto* brushTeeth = kit.Step<BrushTeethStep>();
    brushTeeth->_foamContainer = &kit.Find(names::kTeeth)->transform();
    brushTeeth->_draggableItem = brushItem;
    brushTeeth->_toothbrush = brush;
    std::vector<engine::Transform*> teeth;
    for (size_t i = 0; i < kTeethSpots.size(); ++i)
        teeth.push_back(&kit.Find(std::string(names::kTeeth) + "/Foam" + std::to_string(i + 1))->transform());
    brushTeeth->_tutorialGo = PathHint(kit, "Hints/Teeth", teeth);

    // 2 PlaceThePupilOnTheEyeStep: the left eye.
    kit.Target(names::kLeftEye, {-1.0f, 2.2f, 0}, {0.8f, 0.8f})->gameObject().SetActive(false);
    auto* left = kit.Step<PlaceThePupilOnTheEyeStep>("LeftEyeStep");
    left->_itemIndex = 1;
    left->_draggableItem = TrayWithPupil(kit, names::kLeftTray, names::kLeftPupil);
    left->_steelTray = &kit.Find(names::kLeftTray)->transform();
    left->_targetCollider = kit.Find<engine::Collider2D>(names::kLeftEye);
    left->_tutorialGo = DragHint(kit, "Hints/LeftEye", *left->_draggableItem, *left->_targetCollider);
    left->_placeAnimationKey = names::kLeftPlace;
    left->_completedAnimationKey = names::kLeftDone;

    // 3 AskForAdsStep: the offer of the right pupil.
    auto* offer = kit.Step<Pelmora::AskForAdsStep>();
    offer->_adsPanel = kit.AdPanel();

    // 4 PlaceThePupilOnTheEyeStep: the right eye, a bonus (no bar button: it runs by itself).
    kit.Target(names::kRightEye, {1.0f, 2.2f, 0}, {0.8f, 0.8f})->gameObject().SetActive(false);
    auto* right = kit.Step<PlaceThePupilOnTheEyeStep>("RightEyeStep");
    right->_isRightEye = true;
    right->_adsStep = offer;
    right->_draggableItem = TrayWithPupil(kit, names::kRightTray, names::kRightPupil);
    right->_steelTray = &kit.Find(names::kRightTray)->transform();
    right->_targetCollider = kit.Find<engine::Collider2D>(names::kRightEye);
    right->_placeAnimationKey = names::kRightPlace;
    right->_completedAnimationKey = names::kBothDone;
    right->_notShowAdsAnimationName = names::kOneEye;

    // 5 SuccessStepFxStep
    kit.Step<Pelmora::SuccessStepFxStep>()->_successFx = kit.SuccessFx();
    return kit.Finish();
}

std::vector<Vector2> Spots(const std::vector<Vector3>& spots) {
    std::vector<Vector2> path;
    for (const Vector3& s : spots) path.push_back(s.xy());
    return path;
}

bool Shown(const PlayContext& c, const char* path) {
    engine::GameObject* go = c.Find(path);
    return go && go->activeSelf();
}

Playthrough Play() {
    Playthrough p;
    p.TapItem(0)                                                                    // 0 the corn grows
        .WaitUntil("the corn to be grown", [](const PlayContext& c) { return Shown(c, names::kCornHint); })
        .TapObject(names::kCorn);                                                   //   and is cut off
    p.Sweep(names::kToothbrush, names::kTeeth, Spots(kTeethSpots));                 // 1 every tooth
    p.TapItem(1).DragTo(names::kLeftPupil, names::kLeftEye);                        // 2 the left pupil
    p.ChooseAdOffer(names::kAdPanel, true);                                         // 3 the offer
    p.IfWatched(Playthrough().DragTo(names::kRightPupil, names::kRightEye));        // 4 the right pupil
    return p;
}

}  // namespace

LevelEntry CrazyFogLevel() {
    LevelEntry e;
    e.id = names::kId;
    e.buildTemplate = Build;
    e.thumbnail = MonsterData;
    e.normalAnimation = names::kIdle;
    e.completeAnimation = names::kBothDone;
    e.playthrough = Play;
    return e;
}

}  // namespace content
