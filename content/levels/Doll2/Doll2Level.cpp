// Doll2: a broken doll opened up, rewired, powered, oiled, soaped and cleaned. Steps:
//   0 PrepareStep          (bar 0, intro) the doll steps aside; the screwdriver opens its cover
//   1 ConnectWireStep      (bar 1) the pliers plug both wires into their sockets ("idle2")
//   2 HandleObjectsStep    the power adapter, off screen, is switched on with its plug
//   3 ElectricShockStep    (bar 2) the adapter comes; its plug powers the doll ("idle3")
//   4 DragThenAnimateStep  (bar 3) oil on the joints ("idle4")
//   5 SoapStep             (bar 4) soap on every circle, body and head
//   6 CleanBodyStep        (bar 5) the sponge scrubs the body ("idle5")
//   7 AskForAdsStep        the offer: the head too
//   8 CleanHeadStep        the sponge scrubs the head when the offer was watched ("idle6"); it
//                          comes by itself, since the bar holds six buttons at most
//   9 AnimationStepWithAds "final_2" or "final_1", then looped
//  10 SuccessStepFxStep
// ConnectWireStep completes while "electric" plays and sets "idle2" when it ends: the next step
// that animates the doll waits for a bar tap and the adapter's slide, longer than "electric".
#include "content/levels/Doll2/Doll2Level.h"

#include "content/kit/Cues.h"
#include "content/kit/Hints.h"
#include "content/kit/PathHint.h"
#include "content/kit/LevelKit.h"
#include "content/kit/ScratchLayer.h"
#include "content/kit/Showables.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "src/levels/Doll2/CleanBodyStep.h"
#include "src/levels/Doll2/CleanHeadStep.h"
#include "src/levels/Doll2/ConnectWireStep.h"
#include "src/levels/Doll2/ElectricShockStep.h"
#include "src/levels/Doll2/LineHandler.h"
#include "src/levels/Doll2/PlierAnimator.h"
#include "src/levels/Doll2/Plug.h"
#include "src/levels/Doll2/PrepareStep.h"
#include "src/levels/Doll2/SoapBottle.h"
#include "src/levels/Doll2/SoapStep.h"
#include "src/levels/Doll2/TriggerChecker.h"
#include "src/steps/Bases/HandleObjectsStep.h"
#include "src/steps/Bases/SuccessStepFxStep.h"
#include "src/steps/Common/LevelAdsPanel.h"
#include "src/steps/Scratch/ScratchHandler.h"
#include "src/steps/Template/AnimationStepWithAds.h"
#include "src/steps/Template/AskForAdsStep.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace content {

namespace {

using namespace Pelmora::Doll2;
using engine::Vector2;
using engine::Vector3;

namespace names {
constexpr auto kId = "Doll2";
constexpr auto kMonster = "Monster";
constexpr auto kBack = "Monster/Back";
constexpr auto kCover = "Monster/Cover";
constexpr auto kJoints = "Monster/Joints";
constexpr auto kPowerSocket = "Monster/PowerSocket";
constexpr auto kSoap = "Monster/Soap";
constexpr auto kCircles = "Monster/SoapCircles";
constexpr auto kBodyDirt = "Monster/BodyDirt";
constexpr auto kHeadDirt = "Monster/HeadDirt";
constexpr auto kScrewdriver = "Tools/Screwdriver";
constexpr auto kPliers = "Tools/Pliers";
constexpr auto kOilCan = "Tools/OilCan";
constexpr auto kSoapBottle = "Tools/SoapBottle";
constexpr auto kSponge = "Tools/Sponge";
constexpr auto kAdapter = "Adapter";
constexpr auto kPlug = "Adapter/Plug";
constexpr auto kAdPanel = "Canvas/AdPanel";
// The doll's animations.
constexpr auto kIdle = "idle";
constexpr auto kOpen = "step_1";
constexpr auto kIdle1 = "idle1";
constexpr auto kOil = "step_4";
constexpr auto kIdle4 = "idle4";
constexpr auto kFinalAds = "final_2";
constexpr auto kFinalNoAds = "final_1";
// Their events.
constexpr auto kOpenEvent = "open";
constexpr auto kOilEvent = "oil";
}  // namespace names

const Vector3 kRightHome{3.5f, -5.5f};  // above the in-game screen's native panel
struct Wire {
    const char* name;
    Vector3 start, head, socket;
};
const std::vector<Wire> kWires{{"Wire1", {-1.2f, 2.8f}, {-2.4f, -1.0f}, {-0.8f, 0.4f}},
                               {"Wire2", {1.2f, 2.8f}, {2.4f, -1.0f}, {0.8f, 0.4f}}};
const std::vector<Vector3> kBodySoap{{-1.0f, -0.4f}, {0.0f, 0.2f}, {1.0f, -0.4f}};
const std::vector<Vector3> kHeadSoap{{-0.6f, 2.6f}, {0.6f, 2.6f}};

spine::SkeletonDataAsset MonsterData() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("doll2");
        d->AddBone("root");
        d->AddAnimation(names::kIdle, 2.0f);
        d->AddAnimation(names::kOpen, 1.2f).AddEvent(0.6f, names::kOpenEvent);
        d->AddAnimation(names::kIdle1, 2.0f);
        d->AddAnimation(ConnectWireStep::kElectricAnimation, 1.0f);
        d->AddAnimation(ConnectWireStep::kIdleAnimation, 2.0f);
        d->AddAnimation(ElectricShockStep::kPowerAnimation, 2.0f);
        d->AddAnimation(ElectricShockStep::kIdleAnimation, 2.0f);
        d->AddAnimation(names::kOil, 1.2f).AddEvent(0.4f, names::kOilEvent);
        d->AddAnimation(names::kIdle4, 2.0f);
        d->AddAnimation(CleanBodyStep::kIdleAnimation, 2.0f);
        d->AddAnimation(CleanHeadStep::kIdleAnimation, 2.0f);
        d->AddAnimation(names::kFinalAds, 2.0f);
        d->AddAnimation(names::kFinalNoAds, 2.0f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

engine::GameObject* Sprite(LevelKit& kit, const std::string& path, Vector3 position, bool active = true) {
    engine::GameObject* go = kit.Object(path, position, active);
    go->AddComponent<engine::SpriteRenderer>();
    return go;
}

engine::Collider2D* Trigger(LevelKit& kit, const std::string& path, Vector3 position, Vector2 size) {
    return kit.Target(path, position, size);
}

// A tool that its step brings in itself and makes draggable when it is in place.
Pelmora::DraggableItem* PlacedTool(LevelKit& kit, const std::string& path, Vector3 position) {
    auto* tool = kit.Tool(path, position);
    tool->_isPlayAppearAnimation = false;
    tool->_isPlayDisappearAnimation = false;
    tool->gameObject().GetComponent<Pelmora::DragHandler>()->set_enabled(false);
    tool->gameObject().GetComponent<engine::Collider2D>()->set_enabled(false);
    return tool;
}

engine::GameObject* Build(engine::World& world) {
    LevelKit kit(world, names::kId);
    spine::SkeletonAnimation* monster = kit.Monster(MonsterData(), {0, 0, 0}, names::kIdle);

    // 0 PrepareStep: the cover over the doll's chest comes off at the "open" event.
    Trigger(kit, names::kBack, {0, 1.0f, 0}, {1.2f, 1.2f});
    Sprite(kit, names::kCover, {0, 1.0f, 0});
    auto* prepare = kit.Step<PrepareStep>();
    prepare->_isPlayIntro = true;
    prepare->_itemIndex = 0;
    prepare->_draggableItem = PlacedTool(kit, names::kScrewdriver, kRightHome);
    prepare->_target = kit.Find<engine::Collider2D>(names::kBack);
    prepare->_animationName = names::kOpen;
    prepare->_idleAnimationName = names::kIdle1;
    prepare->_tutorialObjects = {DragHint(kit, "Hints/Screwdriver", *prepare->_draggableItem, *prepare->_target)};
    prepare->_disabaleGos = {kit.Find(names::kCover)};
    prepare->_triggerAnimationName = names::kOpenEvent;
    prepare->_soundDatas = {TimedSound(0.2f, "SFX_Drilling")};

    // 1 ConnectWireStep: two sagging wires, their heads where the pliers grip, their sockets.
    auto* pliersItem = kit.Tool(names::kPliers, kRightHome);
    auto* jaws = pliersItem->gameObject().AddComponent<PlierAnimator>();
    jaws->_left = &kit.Object(std::string(names::kPliers) + "/Left", kRightHome)->transform();
    jaws->_right = &kit.Object(std::string(names::kPliers) + "/Right", kRightHome)->transform();
    auto* pliers = pliersItem->gameObject().AddComponent<Plier>();
    pliers->_head = &kit.Object(std::string(names::kPliers) + "/Head", kRightHome + Vector3{0, 0.5f, 0})->transform();
    auto* wires = kit.Step<ConnectWireStep>();
    wires->_itemIndex = 1;
    wires->_tool = pliers;
    for (const Wire& w : kWires) {
        const std::string path = std::string(names::kMonster) + "/Wires/" + w.name;
        engine::GameObject* wireGo = kit.Object(path, {0, 0, 0});
        auto* cable = wireGo->AddComponent<QuadraticLineHandler>();
        cable->lineView = wireGo->AddComponent<engine::LineRenderer>();
        cable->tfStartPosition = &kit.Object(path + "/Start", w.start)->transform();
        engine::Collider2D* head = Trigger(kit, path + "/Plug", w.head, {0.6f, 0.6f});
        cable->tfPlugPosition = &head->transform();
        LineInfor line;
        line.LineHandler = cable;
        line.HeadLineCollider = head;
        line.CircleInLine = CircleHint(kit, path + "/Plug/Circle", w.head);
        line.Thunder = Sprite(kit, path + "/Plug/Thunder", w.head);
        const std::string socket = std::string(names::kMonster) + "/Sockets/" + w.name;
        line.PlugDestinationCollider = Trigger(kit, socket, w.socket, {0.6f, 0.6f});
        line.CircleTutorial = CircleHint(kit, socket + "/Circle", w.socket);
        wires->_lines.push_back(line);
    }
    wires->_tutorialGo = DragHint(kit, "Hints/Pliers", *pliersItem, *wires->_lines.front().HeadLineCollider);

    // 2 HandleObjectsStep: the adapter waits off screen, its plug not draggable yet.
    engine::GameObject* adapter = kit.Object(names::kAdapter, {-10.0f, -3.5f, 0}, false);
    adapter->AddComponent<engine::SpriteRenderer>();
    auto* cable = adapter->AddComponent<CubicLineHandler>();
    cable->lineView = adapter->AddComponent<engine::LineRenderer>();
    cable->_controlPoint1Offset = {0, -1.0f, 0};
    cable->_controlPoint2Offset = {0, -1.0f, 0};
    cable->tfStartPosition = &kit.Object(std::string(names::kAdapter) + "/CableStart", {-9.4f, -3.5f, 0})->transform();
    auto* plugItem = PlacedTool(kit, names::kPlug, {-8.4f, -3.5f, 0});
    plugItem->gameObject().SetActive(true);  // it comes with the adapter
    auto* plug = plugItem->gameObject().AddComponent<Plug>();
    plug->_goHead = Sprite(kit, std::string(names::kPlug) + "/Head", {-8.4f, -3.2f, 0});
    cable->tfPlugPosition = &plugItem->transform();
    auto* adapterOn = kit.Step<Pelmora::HandleObjectsStep>("AdapterStep");
    adapterOn->_isActive = true;
    adapterOn->_delayEndStep = 0.2f;
    adapterOn->_objects = {adapter};

    // 3 ElectricShockStep: the plug into the doll's power socket.
    Trigger(kit, names::kPowerSocket, {1.8f, -2.0f, 0}, {0.7f, 0.7f});
    auto* power = kit.Step<ElectricShockStep>();
    power->_itemIndex = 2;
    power->_lineHandler = cable;
    power->_plug = plug;
    power->_electricShockDraggle = plugItem;
    power->_circleGo = CircleHint(kit, std::string(names::kPowerSocket) + "/Circle", {1.8f, -2.0f, 0});
    power->_targetCollider = kit.Find<engine::Collider2D>(names::kPowerSocket);
    power->_tutorialGo = DragHint(kit, "Hints/Plug", *plugItem, *power->_targetCollider);

    // 4 DragThenAnimateStep: oil on the joints.
    Trigger(kit, names::kJoints, {0, -0.8f, 0}, {1.6f, 1.0f});
    auto* oil = kit.Step<Pelmora::DragThenAnimateStep>("OilStep");
    oil->_itemIndex = 3;
    oil->_draggableItem = kit.Tool(names::kOilCan, kRightHome);
    oil->_target = kit.Find<engine::Collider2D>(names::kJoints);
    oil->_animationName = names::kOil;
    oil->_idleAnimationName = names::kIdle4;
    oil->_tutorialObjects = {DragHint(kit, "Hints/OilCan", *oil->_draggableItem, *oil->_target)};
    oil->_soundDatas = {EventSound(names::kOilEvent, "SFX_Water_Drop")};

    // 5 SoapStep: a blob on every circle; the spray's tip raises them.
    kit.Object(names::kSoap, {0, 0, 0});
    kit.Object(names::kCircles, {0, 0, 0});
    std::vector<Vector3> soapSpots = kBodySoap;
    soapSpots.insert(soapSpots.end(), kHeadSoap.begin(), kHeadSoap.end());
    std::vector<engine::Ref<Pelmora::TomLevel::Foam>> bodyFoams, headFoams;
    for (size_t i = 0; i < soapSpots.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        auto* foam = FoamBlob(kit, std::string(names::kSoap) + "/Foam" + n, soapSpots[i],
                              {.triggerTag = "Spray", .sfx = "SFX_Spray", .size = {0.8f, 0.8f}});
        (i < kBodySoap.size() ? bodyFoams : headFoams).emplace_back(foam);
        Sprite(kit, std::string(names::kCircles) + "/Circle" + n, soapSpots[i], false);
    }
    auto* bottleItem = kit.Tool(names::kSoapBottle, kRightHome);
    kit.Find(std::string(names::kSoapBottle) + "/Tip")->set_tag("Spray");
    engine::GameObject* picture = kit.Object(std::string(names::kSoapBottle) + "/Picture", kRightHome);
    picture->transform().set_localScale({0.2f, 0.2f, 1});
    auto* bottle = bottleItem->gameObject().AddComponent<SoapBottle>();
    engine::GameObject* nozzle = engine::GameObject::Create(world, "Nozzle", &picture->transform());
    nozzle->transform().set_localPosition({0, SoapBottle::kRestY, 0});
    bottle->_sprayNozzle = &nozzle->transform();
    auto* soap = kit.Step<SoapStep>();
    soap->_itemIndex = 4;
    soap->_soapBottle = &bottleItem->gameObject();
    soap->_foamContainer = &kit.Find(names::kSoap)->transform();
    soap->_circleContainer = &kit.Find(names::kCircles)->transform();
    soap->_draggableItem = bottleItem;
    std::vector<engine::Transform*> circles;
    for (size_t i = 0; i < soapSpots.size(); ++i)
        circles.push_back(&kit.Find(std::string(names::kCircles) + "/Circle" + std::to_string(i + 1))->transform());
    soap->_tutorialGo = PathHint(kit, "Hints/Soap", circles);

    // 6 CleanBodyStep: the dirt of the body; the sponge's tip also takes the soap away.
    auto* spongeItem = kit.Tool(names::kSponge, kRightHome);
    auto* checker = kit.Find(std::string(names::kSponge) + "/Tip")->AddComponent<TriggerChecker>();
    auto layer = [&](const std::string& path, Vector3 at, Vector2 size) {
        engine::GameObject* go = BuildScratchLayer(world, monster->transform(), path.substr(path.rfind('/') + 1), at, size);
        go->SetActive(false);  // the step brings it on
        return engine::Ref<Pelmora::ScratchHandler>(go->GetComponent<Pelmora::ScratchHandler>());
    };
    auto* body = kit.Step<CleanBodyStep>();
    body->_itemIndex = 5;
    body->_draggableItem = spongeItem;
    body->_scratchHandlers = {layer(names::kBodyDirt, {0, -0.1f, 0}, {3.0f, 1.6f})};
    body->_idleAnimation = CleanBodyStep::kIdleAnimation;
    body->_checker = checker;
    body->_foamables = bodyFoams;

    // 7 AskForAdsStep: the head too?
    auto* offer = kit.Step<Pelmora::AskForAdsStep>();
    offer->_adsPanel = kit.AdPanel();

    // 8 CleanHeadStep: the head, with the same sponge, when the offer was watched.
    auto* head = kit.Step<CleanHeadStep>();
    head->_isShowItemBarWhenStart = false;
    head->_draggableItem = spongeItem;
    head->_scratchHandlers = {layer(names::kHeadDirt, {0, 2.6f, 0}, {2.2f, 1.2f})};
    head->_idleAnimation = CleanHeadStep::kIdleAnimation;
    head->_checker = checker;
    head->_headFoams = headFoams;
    head->_adsStep = offer;

    // 9 AnimationStepWithAds: the doll shows itself off.
    auto* final = kit.Step<Pelmora::AnimationStepWithAds>("FinalStep");
    final->_isShowItemBarWhenStart = false;
    final->_adsStep = offer;
    final->_animationNameWithAds = names::kFinalAds;
    final->_animationNameNoAds = names::kFinalNoAds;
    final->_isFinalStep = true;

    // 10 SuccessStepFxStep
    kit.Step<Pelmora::SuccessStepFxStep>()->_successFx = kit.SuccessFx();
    return kit.Finish();
}

std::vector<Vector2> Spots(const std::vector<Vector3>& spots) {
    std::vector<Vector2> path;
    for (const Vector3& s : spots) path.push_back(s.xy());
    return path;
}

Playthrough Play() {
    std::vector<Vector3> soapSpots = kBodySoap;
    soapSpots.insert(soapSpots.end(), kHeadSoap.begin(), kHeadSoap.end());
    Playthrough p;
    p.TapItem(0).DragTo(names::kScrewdriver, names::kBack);                       // 0 the cover off
    p.TapItem(1);                                                                 // 1 the pliers
    for (const Wire& w : kWires) {                                                //   each wire to its socket
        const std::string wire = std::string(names::kMonster) + "/Wires/" + w.name;
        p.DragTo(names::kPliers, wire + "/Plug").DragTo(names::kPliers, std::string(names::kMonster) + "/Sockets/" + w.name);
    }
                                                                                  // 2 the adapter comes on
    p.TapItem(2).DragTo(names::kPlug, names::kPowerSocket);                       // 3 the plug in
    p.TapItem(3).DragTo(names::kOilCan, names::kJoints);                          // 4 the oil
    p.TapItem(4).Sweep(names::kSoapBottle, names::kSoap, Spots(soapSpots));       // 5 soap on every circle
    p.TapItem(5).Scratch(names::kSponge, {names::kBodyDirt});                     // 6 the body
    p.ChooseAdOffer(names::kAdPanel, true);                                       // 7 the offer
    p.IfWatched(Playthrough().Scratch(names::kSponge, {names::kHeadDirt}));       // 8 the head
    return p;                                                                     // 9, 10 the end
}

}  // namespace

LevelEntry Doll2Level() {
    LevelEntry e;
    e.id = names::kId;
    e.buildTemplate = Build;
    e.thumbnail = MonsterData;
    e.normalAnimation = names::kIdle;
    e.completeAnimation = names::kFinalAds;
    e.playthrough = Play;
    return e;
}

}  // namespace content
