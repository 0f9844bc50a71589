// BlackTungTung: a candle ritual on the monster. Steps:
//   0 PourFlourStep     (bar 0, intro) flour poured while the screen is held; "idle2"
//   1 AddCandleStep     (bar 1) three candles from their tray onto the spots around the monster
//   2 BurnCandleStep    (bar 2) the lighter lights each candle
//   3 ClawToCircleStep  (bar 3) the crane lowers the monster; the start button; the light and the
//                       magic circle ("crane1", "idle3", "crane2", "light", "idle5")
//   4 AskForAdsStep     the bonus offer: the circle's dust cleaned off
//   5 CleanCircleStep   (bar 4) the cloth over the circle, when the offer was watched
//   6 CleanCandlesStep  (bar 5) the broom sweeps the candles away
//   7 FinalStep         the final dance with its sound, 3 s
#include "content/levels/BlackTungTung/BlackTungTungLevel.h"

#include "content/kit/Cues.h"
#include "content/kit/Hints.h"
#include "content/kit/LevelKit.h"
#include "content/kit/Picture.h"
#include "content/kit/ScratchLayer.h"
#include "platform/render/sprite_renderer.h"
#include "src/levels/BlackTungTung/AddCandleStep.h"
#include "src/levels/BlackTungTung/BurnCandleStep.h"
#include "src/levels/BlackTungTung/Candle.h"
#include "src/levels/BlackTungTung/ClawToCircleStep.h"
#include "src/levels/BlackTungTung/CleanCandlesStep.h"
#include "src/levels/BlackTungTung/CleanCircleStep.h"
#include "src/levels/BlackTungTung/FinalStep.h"
#include "src/levels/BlackTungTung/Lighter.h"
#include "src/levels/BlackTungTung/PourFlourStep.h"
#include "src/steps/Common/ClickHandler.h"
#include "src/steps/Common/HoldObject.h"
#include "src/steps/Template/AskForAdsStep.h"

namespace content {

namespace {

using namespace Pelmora::BlackTungTung;
using engine::Vector2;
using engine::Vector3;

namespace names {
constexpr auto kId = "BlackTungTung";
constexpr auto kFlour = "Props/Flour";
constexpr auto kHold = "Hold";
constexpr auto kPourHint = "Hints/Pour";
constexpr auto kTray = "Trays/Candles";
constexpr auto kCandles = "Candles";
constexpr auto kSpots = "Circle/Spots";
constexpr auto kStartButton = "Props/StartButton";
constexpr auto kMagicCircle = "Props/MagicCircle";
constexpr auto kDust = "Props/MagicCircle/Dust";
constexpr auto kLighter = "Tools/Lighter";
constexpr auto kCloth = "Tools/Cloth";
constexpr auto kBroom = "Tools/Broom";
constexpr auto kAdPanel = "Canvas/AdPanel";
// The monster's animations beside the steps' own.
constexpr auto kIdle = "idle1";
constexpr auto kFinal = "final";
// The flour's skeleton: it pours for PourFlourStep::kCompletePourTime, then settles.
constexpr float kFlourLength = 6.8f;
}  // namespace names

// Tools wait above the in-game screen's native panel (the bottom 3.5 units of the screen).
const Vector3 kRightHome{3.5f, -5.5f, 0};
const Vector3 kLeftHome{-3.5f, -5.5f, 0};
// The candles on their tray, and the spots of the circle around the monster's feet.
const std::vector<Vector3> kCandleHomes{{-1.5f, -5.2f, 0}, {0, -5.2f, 0}, {1.5f, -5.2f, 0}};
const std::vector<Vector3> kSpotPlaces{{-2.6f, -0.6f, 0}, {0, -1.4f, 0}, {2.6f, -0.6f, 0}};

spine::SkeletonDataAsset MonsterData() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("black_tungtung");
        d->AddBone("root");
        d->AddAnimation(names::kIdle, 2.0f);
        d->AddAnimation(PourFlourStep::kIdleAnimation, 2.0f);
        d->AddAnimation(ClawToCircleStep::kLowerAnimation, 1.5f);
        d->AddAnimation(ClawToCircleStep::kWaitAnimation, 2.0f);
        d->AddAnimation(ClawToCircleStep::kLiftAnimation, 1.5f);
        d->AddAnimation(ClawToCircleStep::kLightAnimation, 1.2f);
        d->AddAnimation(ClawToCircleStep::kIdleAnimation, 2.0f);
        d->AddAnimation(names::kFinal, 1.5f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

spine::SkeletonDataAsset FlourData() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("black_tungtung_flour");
        d->AddBone("root");
        d->AddAnimation(PourFlourStep::kFlourAnimation, names::kFlourLength);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}




std::string CandlePath(size_t i) { return std::string(names::kCandles) + "/Candle" + std::to_string(i); }
std::string SpotPath(size_t i) { return std::string(names::kSpots) + "/Spot" + std::to_string(i); }

engine::GameObject* Build(engine::World& world) {
    LevelKit kit(world, names::kId);
    kit.Monster(MonsterData(), {0, -1, 0}, names::kIdle);

    // 0 PourFlourStep: the flour above the monster, poured while the screen is held.
    engine::GameObject* flourGo = kit.Object(names::kFlour, {0, 4.5f, 0}, false);
    auto* flour = flourGo->AddComponent<spine::SkeletonAnimation>();
    flour->skeletonDataAsset = FlourData();
    auto* hold = kit.Object(names::kHold)->AddComponent<Pelmora::HoldObject>();
    hold->set_enabled(false);
    auto* pour = kit.Step<PourFlourStep>();
    pour->_isPlayIntro = true;
    pour->_itemIndex = 0;
    pour->_holdObject = hold;
    pour->_flourAnimator = flour;
    pour->_tutorial = TapHint(kit, names::kPourHint, {0, 0, 0});

    // 1 AddCandleStep: the candles come on their tray; the spots show once they are in.
    engine::Transform& tray = Picture(kit, names::kTray, {0, -5.6f, 0}, "candle_tray", false)->transform();
    std::vector<engine::Ref<Pelmora::DraggableItem>> candleItems;
    std::vector<engine::Ref<Candle>> candles;
    std::vector<engine::Ref<engine::Transform>> candleTransforms;
    for (size_t i = 0; i < kCandleHomes.size(); ++i) {
        auto* candle = kit.Tool<Candle>(CandlePath(i), kCandleHomes[i], {.size = {0.8f, 1.2f}, .tip = {0, 0.2f}});
        candle->_isPlayAppearAnimation = false;  // the step slides it in
        candle->_flame = &Picture(kit, CandlePath(i) + "/Flame", kCandleHomes[i] + Vector3{0, 0.8f, 0}, "flame", false)->gameObject();
        candleItems.emplace_back(candle);
        candles.emplace_back(candle);
        candleTransforms.emplace_back(&candle->transform());
    }
    std::vector<engine::Ref<engine::BoxCollider2D>> spots;
    for (size_t i = 0; i < kSpotPlaces.size(); ++i) {
        engine::BoxCollider2D* spot = kit.Target(SpotPath(i), kSpotPlaces[i], {1.0f, 1.0f});
        spot->gameObject().SetActive(false);
        spots.emplace_back(spot);
    }
    auto* add = kit.Step<AddCandleStep>();
    add->_itemIndex = 1;
    add->_tray = &tray;
    add->_candles = candleItems;
    add->_candleSpots = spots;
    add->_tutorial = {DragHint(kit, "Hints/Candle", candles[0]->transform(), spots[0]->transform())};

    // 2 BurnCandleStep: the lighter's flame on each wick.
    auto* lighter = kit.Tool<Lighter>(names::kLighter, kRightHome, {.tip = {0, 0.7f}});
    engine::GameObject* lid = &Picture(kit, std::string(names::kLighter) + "/Lid", kRightHome + Vector3{0, 0.5f, 0}, "lighter_lid")->gameObject();
    lighter->_lit = &lid->transform();
    lighter->_flame = &Picture(kit, std::string(names::kLighter) + "/Flame", kRightHome + Vector3{0, 0.8f, 0}, "flame", false)->gameObject();
    auto* burn = kit.Step<BurnCandleStep>();
    burn->_itemIndex = 2;
    burn->_lighter = lighter;
    burn->_candles = candles;
    burn->_tutorial = DragHint(kit, "Hints/Lighter", lighter->transform(), spots[0]->transform());

    // 3 ClawToCircleStep: the crane, the start button, the light and the magic circle.
    engine::GameObject* button = &Picture(kit, names::kStartButton, {3.2f, 2.5f, 0}, "start_button", false)->gameObject();
    button->AddComponent<engine::BoxCollider2D>()->size = {1.4f, 1.4f};
    engine::GameObject* circle = &Picture(kit, names::kMagicCircle, {0, -3.5f, 0}, "magic_circle", false)->gameObject();
    auto* claw = kit.Step<ClawToCircleStep>();
    claw->_itemIndex = 3;
    claw->_startButton = button->AddComponent<Pelmora::ClickHandler>();
    claw->_candles = candleTransforms;
    claw->_magicCircle = circle;
    claw->_tutorial = TapHint(kit, "Hints/StartButton", {3.2f, 2.5f, 0});

    // 4 AskForAdsStep, 5 CleanCircleStep: the circle's dust wiped off, for the watched bonus.
    auto* offer = kit.Step<Pelmora::AskForAdsStep>("OfferStep");
    offer->_adsPanel = kit.AdPanel();
    engine::GameObject* dust = BuildScratchLayer(world, circle->transform(), "Dust", {0, 0, 0}, {5.0f, 2.0f});
    auto* cloth = kit.Tool(names::kCloth, kLeftHome);
    auto* clean = kit.Step<Pelmora::CleanCircleStep>();
    clean->_itemIndex = 4;
    clean->_adsStep = offer;
    clean->_draggableItem = cloth;
    clean->_scratchingSound = "SFX_Scrubbing";
    clean->_scratchHandlers = {dust->GetComponent<Pelmora::ScratchHandler>()};
    clean->_tutorialObjects = {DragHint(kit, "Hints/Cloth", cloth->transform(), circle->transform())};

    // 6 CleanCandlesStep: the broom sweeps the candles off the circle.
    auto* broom = kit.Tool(names::kBroom, kLeftHome, {.size = {1.2f, 2.0f}, .tip = {0, -0.8f}, .tipSize = {0.6f, 0.4f}});
    auto* sweep = kit.Step<CleanCandlesStep>();
    sweep->_itemIndex = 5;
    sweep->_broom = broom;
    sweep->_candles = candles;
    sweep->_tutorials = {DragHint(kit, "Hints/Broom", broom->transform(), candles[0]->transform())};

    // 7 FinalStep
    auto* final = kit.Step<FinalStep>();
    final->_timeFinish = 3;
    final->_animationName = names::kFinal;
    final->_soundName = "SFX_TungTungTungSahurFinal";
    return kit.Finish();
}

// Over the candles' wicks in turn, from the first one (offsets from its tip), lingering on the last.
std::vector<Vector2> OverTheWicks() {
    std::vector<Vector2> path;
    for (const Vector3& spot : kSpotPlaces) path.push_back((spot - kSpotPlaces[0]).xy());
    path.push_back(path.back() + Vector2{0.05f, 0});
    return path;
}

Playthrough Play() {
    const std::string firstWick = CandlePath(0) + "/Tip";
    Playthrough p;
    p.TapItem(0)                                                                     // 0 the flour, held twice:
        .WaitUntil("the flour to be ready to pour", [](const PlayContext& c) {
            engine::GameObject* hint = c.Find(names::kPourHint);
            return hint && hint->activeSelf();
        })
        .Hold("", 2.5f)                                                              //   paused at 2.8 s,
        .Wait(0.5f)
        .Hold("", 3.0f);                                                             //   past 5.3 s on the second
    p.TapItem(1);                                                                    // 1 each candle on its spot
    for (size_t i = 0; i < kCandleHomes.size(); ++i) p.DragTo(CandlePath(i), SpotPath(i));
    p.TapItem(2).Sweep(names::kLighter, firstWick, OverTheWicks());                  // 2 the wicks lit in turn
    p.TapItem(3).TapObject(names::kStartButton);                                     // 3 the crane, then its button
    p.ChooseAdOffer(names::kAdPanel, true)                                           // 4, 5 the dust, when watched
        .IfWatched(Playthrough().TapItem(4).Scratch(names::kCloth, {names::kDust}));
    p.TapItem(5).Sweep(names::kBroom, firstWick, OverTheWicks());                    // 6 the candles swept away
    return p;                                                                        // 7 the dance
}

}  // namespace

LevelEntry BlackTungTungLevel() {
    LevelEntry e;
    e.id = names::kId;
    e.buildTemplate = Build;
    e.thumbnail = MonsterData;
    e.normalAnimation = names::kIdle;
    e.completeAnimation = names::kFinal;
    e.playthrough = Play;
    return e;
}

}  // namespace content
