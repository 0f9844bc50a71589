// Sun: a muddy sun monster is burnt clean with a torch, creamed, showered and given its rays.
// Steps: 0 BurnWithTorchStep (bar 0, intro), 1 RubBodyStep (bar 1), 2 WashBodyStep (bar 2),
// 3 AddSunRaysStep (bar 3), 4 AskForAdsStep (the bonus offer), 5 AddSunRaysStepAds (the bonus
// rays, watched only), 6 SuccessStepFxStep.
#include "content/levels/Sun/SunLevel.h"

#include <string>
#include <vector>

#include "content/kit/Hints.h"
#include "content/kit/LevelKit.h"
#include "content/kit/PathHint.h"
#include "content/levels/Sun/CreamBubble.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "src/levels/Sun/AddSunRaysStep.h"
#include "src/levels/Sun/AddSunRaysStepAds.h"
#include "src/levels/Sun/BurnWithTorchStep.h"
#include "src/levels/Sun/RubBodyStep.h"
#include "src/levels/Sun/Showerhead.h"
#include "src/levels/Sun/WashBodyStep.h"
#include "src/steps/Bases/SuccessStepFxStep.h"
#include "src/steps/Common/ClickHandler.h"
#include "src/steps/Template/AskForAdsStep.h"

namespace content {

namespace {

using namespace Pelmora::SunLevel;
using engine::Vector3;

namespace names {
constexpr auto kId = "Sun";
constexpr auto kBody = "Monster/Body";
constexpr auto kSmoke = "Monster/Smoke";
constexpr auto kBurntMud = "Monster/BurntMud";
constexpr auto kBubbles = "Monster/Bubbles";
constexpr auto kBubbleArea = "Monster/Bubbles/Area";
constexpr auto kBubble = "Monster/Bubbles/Bubble";
constexpr auto kTorch = "Tools/Torch";
constexpr auto kScrubber = "Tools/Scrubber";
constexpr auto kShowerhead = "Tools/Showerhead";
constexpr auto kWater = "Tools/Showerhead/Water";
constexpr auto kRayButton = "Props/RayButton";
constexpr auto kTorchHint = "Hints/Torch";
constexpr auto kScrubberHint = "Hints/Scrubber";
constexpr auto kShowerheadHint = "Hints/Showerhead";
constexpr auto kRayHint = "Hints/Ray";
constexpr auto kAdPanel = "Canvas/AdPanel";
constexpr auto kIdle = "idle";
}  // namespace names

// Where the bubbles sit, from the monster's centre (the monster stands at the origin).
const std::vector<Vector3> kBubbleSpots{{-0.9f, 1.1f, 0}, {0.9f, 1.1f, 0}, {-0.9f, -0.9f, 0}, {0.9f, -0.9f, 0}};

spine::SkeletonDataAsset SkeletonData() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("sun");
        d->AddBone("root");
        d->AddAnimation(names::kIdle, 2.0f);
        d->AddAnimation(Pelmora::BurnWithTorchStep::kBurnAnimation, 2.0f);
        d->AddAnimation(Pelmora::BurnWithTorchStep::kIdleNoMudAnimation, 2.0f);
        d->AddAnimation(WashBodyStep::kWashAnimation, 1.0f);
        for (const AddSunRaysStep::RayAnimations* set : {&AddSunRaysStep::kAnimations, &AddSunRaysStepAds::kBonusAnimations}) {
            for (const char* tap : set->taps) d->AddAnimation(tap, 1.0f);
            for (const char* wait : set->waits) d->AddAnimation(wait, 1.5f);
            d->AddAnimation(set->done, 2.0f);
        }
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

engine::GameObject* Build(engine::World& world) {
    LevelKit kit(world, names::kId);
    kit.Monster(SkeletonData(), {0, 0, 0}, names::kIdle);

    // 0: the torch burns the mud off.
    auto* torch = kit.Step<Pelmora::BurnWithTorchStep>("Torch");  // bar 0, intro
    torch->_isPlayIntro = true;
    torch->_itemIndex = 0;
    torch->_torch = kit.Tool(names::kTorch, {3, -6, 0}, {.size = {0.8f, 2.0f}, .tip = {0, 0.9f}});
    torch->_bodyHitBox = kit.Target(names::kBody, {0, 0.2f, 0}, {2.6f, 3.4f});
    torch->_smoke = kit.Object(names::kSmoke, {0, 2.2f, 0}, false);
    torch->_dirt = kit.Object(names::kBurntMud, {0, 0, 0}, false);
    torch->_tutorialObjects = {DragHint(kit, names::kTorchHint, *torch->_torch, *torch->_bodyHitBox)};

    // 1: the scrubber raises the cream bubbles.
    auto* rub = kit.Step<RubBodyStep>("Rub");  // bar 1
    rub->_itemIndex = 1;
    rub->_scrubber = kit.Tool(names::kScrubber, {-3, -6, 0});
    engine::GameObject* bubbles = kit.Object(names::kBubbles, {0, 0, 0}, false);
    rub->_bubbleContainer = &bubbles->transform();
    for (size_t i = 0; i < kBubbleSpots.size(); ++i)
        rub->_creamBubbles.emplace_back(CreamBubble(kit, names::kBubble + std::to_string(i + 1), kBubbleSpots[i]));
    std::vector<engine::Transform*> rubPath{&rub->_scrubber->transform()};
    for (const auto& bubble : rub->_creamBubbles) rubPath.push_back(&bubble->transform());
    rub->_tutorial = PathHint(kit, names::kScrubberHint, rubPath);

    // 2: the shower head, held over the bubbles, washes them away.
    auto* wash = kit.Step<WashBodyStep>("Wash");  // bar 2
    wash->_itemIndex = 2;
    auto* head = kit.Tool<Showerhead>(names::kShowerhead, {0, 5.5f, 0},
                                      {.size = {1.4f, 1.0f}, .tip = {0, -4.0f}, .tipSize = {0.6f, 1.6f}});
    head->_isPlayAppearAnimation = false;  // the step slides it in from above itself
    head->_water = kit.Object(names::kWater, {0, 3.5f, 0}, false);
    wash->_showerhead = head;
    wash->_bubblesHitbox = kit.Target(names::kBubbleArea, {0, 0.1f, 0}, {3.0f, 3.2f});
    wash->_bubbleContainer = &bubbles->transform();
    wash->_creamBubbles = rub->_creamBubbles;
    wash->_step2 = &rub->gameObject();
    wash->_tutorial = DragHint(kit, names::kShowerheadHint, *head, *wash->_bubblesHitbox);

    // 3: four taps, four rays.
    auto* rays = kit.Step<AddSunRaysStep>("Rays");  // bar 3
    rays->_itemIndex = 3;
    engine::GameObject* rayButton = kit.Object(names::kRayButton, {3, -6, 0}, false);
    rayButton->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite("ray_button", {1.4f, 1.4f});
    rayButton->AddComponent<engine::CircleCollider2D>()->radius = 0.7f;
    rays->_rayClicker = rayButton->AddComponent<Pelmora::ClickHandler>();
    rays->_tutorial = TapHint(kit, names::kRayHint, {3, -6, 0});

    // 4, 5: four more rays for an advertisement.
    auto* offer = kit.Step<Pelmora::AskForAdsStep>("Offer");
    offer->_adsPanel = kit.AdPanel();
    auto* bonus = kit.Step<AddSunRaysStepAds>("BonusRays");
    bonus->_adsStep = offer;
    bonus->_rayClicker = rays->_rayClicker;
    bonus->_tutorial = rays->_tutorial;

    // 6: well done.
    kit.Step<Pelmora::SuccessStepFxStep>("Success")->_successFx = kit.SuccessFx();
    return kit.Finish();
}

// Rubs the tool's tip over every bubble spot (offsets from the bubble area's centre).
std::vector<engine::Vector2> OverTheBubbles() {
    std::vector<engine::Vector2> path;
    for (const Vector3& spot : kBubbleSpots) path.push_back({spot.x, spot.y - 0.1f});
    return path;
}

Playthrough Play() {
    // Holding the torch to the body, moving a little, for more than 3 s in all.
    std::vector<engine::Vector2> burn;
    for (int i = 0; i < 24; ++i) burn.push_back({i % 2 ? 0.3f : -0.3f, i % 3 ? 0.2f : -0.2f});
    const std::vector<engine::Vector2> toAndFro{{-1, 0}, {1, 0}, {-1, 0}, {1, 0}, {-1, 0}, {1, 0}, {0, 0}, {-1, 0}, {1, 0}};
    Playthrough fourRays;
    for (int ray = 0; ray < AddSunRaysStep::kRays; ++ray) fourRays.TapWhenStill(names::kRayButton);

    Playthrough p;
    p.TapItem(0).Sweep(names::kTorch, names::kBody, burn);                       // 0 Torch
    p.TapItem(1).Sweep(names::kScrubber, names::kBubbleArea, OverTheBubbles());  // 1 Rub
    p.TapItem(2).Sweep(names::kShowerhead, names::kBubbleArea, toAndFro);        // 2 Wash
    p.TapItem(3);                                                                // 3 Rays
    for (int ray = 0; ray < AddSunRaysStep::kRays; ++ray) p.TapWhenStill(names::kRayButton);  // 3 Rays: a ray a tap
    p.ChooseAdOffer(names::kAdPanel, true);                                      // 4 Offer
    p.IfWatched(fourRays);                                                       // 5 BonusRays
    return p;                                                                    // 6 Success
}

}  // namespace

LevelEntry SunLevel() {
    LevelEntry e;
    e.id = names::kId;
    e.buildTemplate = Build;
    e.thumbnail = SkeletonData;
    e.normalAnimation = names::kIdle;
    e.completeAnimation = AddSunRaysStep::kAnimations.done;
    e.playthrough = Play;
    return e;
}

}  // namespace content
