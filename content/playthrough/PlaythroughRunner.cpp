/*
 * Plays a Playthrough on the running game through a simulated pointer and reports the first thing
 * that fails to happen in time. A full run goes through WaitForHome, TapLevelTile, PlayLevel and
 * ChooseOnWinPopup, in that order. PlayLevel hands the gestures to Play, which gives them one by
 * one to Perform, and most waiting goes through WaitFor, which advances the world frame by frame.
 * ChooseAdOffer leaves its outcome in lastOfferWatched_, which Play reads to make or skip the
 * bonus gestures that follow.
 */
#include "content/playthrough/PlaythroughRunner.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "content/playthrough/Transcript.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/sdk/sdk.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scroll_rect.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/services/Ads/NativeInter.h"
#include "src/services/Ads/NativeInterController.h"
#include "src/services/Ads/NativeInterTimeCount.h"
#include "src/shell/UI/Core/IUIManager.h"
#include "src/shell/UI/HomeScreen/HomeScreen.h"
#include "src/shell/UI/InGame/StartLevelScreen.h"
#include "src/shell/UI/WinPopup/WinPopup.h"
#include "src/steps/Bases/LevelController.h"
#include "src/steps/Common/DragHandler.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Loader/LevelLoader.h"
#include "src/steps/Scratch/ScratchHandler.h"

namespace content {

namespace {

// Null when the registered service is not this concrete loader, so callers have to check.
Pelmora::LevelLoader* Loader() {
    return dynamic_cast<Pelmora::LevelLoader*>(ServiceLocator::Get<Pelmora::ILevelLoader>());
}

IUIManager* UI() { return ServiceLocator::Get<IUIManager>(); }

// A view of that type that exists and is showing (fetching creates nothing new: GetScreen on a
// view never asked for would, so look it up only once it was shown).
template <class T>
T* ShowingScreen() {
    IUIManager* ui = UI();
    if (!ui) return nullptr;
    T* view = ui->GetScreen<T>();
    return view && view->IsShowing() && view->gameObject().activeInHierarchy() ? view : nullptr;
}
template <class T>
T* ShowingPopup() {
    IUIManager* ui = UI();
    if (!ui) return nullptr;
    T* view = ui->GetPopup<T>();
    return view && view->IsShowing() && view->gameObject().activeInHierarchy() ? view : nullptr;
}

std::string StepText(const Pelmora::LevelController* level) {
    if (!level) return "no level";
    const int index = level->currentStepIndex();
    std::string text = "step " + std::to_string(index);
    // The index can lie outside the list, for instance once the level is complete, and a slot can
    // be empty, so the type is read only behind these checks. Dereferencing inside typeid yields
    // the step's runtime class and not the declared one.
    if (index >= 0 && index < static_cast<int>(level->_steps.size()) && level->_steps[static_cast<size_t>(index)])
        text += " (" + engine::TypeShortName(typeid(*level->_steps[static_cast<size_t>(index)])) + ")";
    else if (level->isCompleted())
        text += " (level complete)";
    return text;
}

// "Level 'Tom', step 1 (DragStep), gesture 2 (scratch 'Tools/Sponge' over 'Monster/Mud')", the
// start of a failure that is no wait.
std::string Where(const std::string& levelId, const Pelmora::LevelController* level, int gesture, const Gesture* g) {
    std::string text = "Level '" + levelId + "', " + StepText(level);
    if (g) text += ", gesture " + std::to_string(gesture) + " (" + g->Describe() + ")";
    return text;
}

engine::Vector2 XY(engine::Vector3 v) { return {v.x, v.y}; }

// Ready to be picked up: active, its drag handler (when it has one) switched on, not sliding.
bool ToolReady(engine::GameObject* tool) {
    // Accepts null so that the result of a lookup can be passed straight in. Only a tween on the
    // tool itself counts as sliding here; Moving also looks at the objects above.
    if (!tool || !tool->activeInHierarchy()) return false;
    if (auto* handler = tool->GetComponent<Pelmora::DragHandler>())
        if (!handler->enabled()) return false;
    return !engine::Tween::IsTweening(*tool);
}

// Whether a tween moves the object or an object above it.
bool Moving(const engine::GameObject& go) {
    for (const engine::Transform* t = &go.transform(); t; t = t->parent())
        if (engine::Tween::IsTweening(t->gameObject())) return true;
    return false;
}

// The offset from the point the player holds the tool by (its centre) to its working tip.
engine::Vector2 TipOffset(engine::GameObject& tool) {
    // A drag subtracts this from its aim. With a tip 0.8 above the centre and a target at y 2.3,
    // the pointer has to go to y 1.5 for the tip to land on the target.
    if (auto* item = tool.GetComponent<Pelmora::DraggableItem>())
        return XY(item->HitPointPos()) - XY(tool.transform().position());
    return {0, 0};
}

// Where the tool's working tip is now (its centre when it has none).
engine::Vector2 TipOf(engine::GameObject& tool) {
    auto* item = tool.GetComponent<Pelmora::DraggableItem>();
    return item ? XY(item->HitPointPos()) : XY(tool.transform().position());
}

// Whether the tool's tip lies inside the target's collider (near its centre without one).
bool TipInside(engine::GameObject& tool, engine::GameObject& target) {
    const engine::Vector2 tip = TipOf(tool);
    // A collider that is not active in physics counts as none, and the distance test below decides
    // instead.
    if (auto* area = target.GetComponent<engine::Collider2D>(); area && area->IsActiveInPhysics())
        return area->OverlapPoint(tip);
    return (tip - engine::Gestures::PointOf(target)).Magnitude() < 0.1f;
}

// Frames of small corrections a drag may take to bring the tip inside its target.
constexpr int kDragCorrections = 30;

// Scratching: the layer's handler, and the rows a pass rubs over the layer's sprite.
constexpr float kScratchRowSpacing = 0.3f;    // world units between rows
// Sets the length of a stroke in frames: a larger stride makes the tip jump further between two
// frames.
constexpr float kScratchStride = 0.2f;        // world units the tip moves a frame
// Takes the turn from one row to the next beyond the sprite's edge, so the rows cover its full
// width.
constexpr float kScratchMargin = 0.3f;        // rows start and end this far outside the sprite

Pelmora::ScratchHandler* LayerOf(engine::GameObject* layer) {
    return layer ? layer->GetComponent<Pelmora::ScratchHandler>() : nullptr;
}

// Moves the pointer so that the held tool's tip goes to a world point.
void MoveTipTo(engine::Gestures& gestures, Pelmora::DraggableItem& tool, engine::Vector2 tipAt, int frames) {
    // Measures the distance between tip and pointer anew on each call and not once per drag, so a
    // tool that hangs off the pointer is still led correctly. With the tip 1 unit above the
    // pointer, a tip target of y 3 sends the pointer to y 2.
    const engine::Vector2 screen = engine::PointerDriver::Position();
    engine::Vector3 pointer;
    // Without a world position for the pointer there is no offset to work with, so the move is
    // dropped; the caller notices only through a layer that stays dirty.
    if (!gestures.ToWorld(screen, pointer)) return;
    const engine::Vector2 offset = XY(tool.HitPointPos()) - XY(pointer);
    gestures.MoveTo(tipAt - offset, frames);
}

// One zig-zag pass over the layer's sprite, row by row (rows shifted half a spacing on odd passes),
// stopping as soon as the layer is clean.
void RubPass(engine::Gestures& gestures, Pelmora::DraggableItem& tool, engine::GameObject& layerObject,
             Pelmora::ScratchHandler& layer, int pass) {
    engine::Bounds b;
    // A layer without a sprite is treated as a square of one unit around its position.
    if (auto* sr = layerObject.GetComponent<engine::SpriteRenderer>()) b = sr->bounds();
    else b = engine::Bounds(layerObject.transform().position(), {1, 1, 0});
    const float left = b.min().x - kScratchMargin, right = b.max().x + kScratchMargin;
    // A sprite 2.4 wide gives a stroke of 3.0 with both margins, about 15 frames at 0.2 each. The
    // minimum of 4 keeps strokes over very narrow sprites from becoming a single jump.
    const int strokeFrames = std::max(4, static_cast<int>(std::ceil((right - left) / kScratchStride)));
    bool leftToRight = true;
    // For a sprite 2.2 tall, an even pass rubs 8 rows from the bottom edge up, and an odd pass
    // starts 0.15 higher and rubs 7 rows between them. The small tolerance keeps a last row that
    // rounding has pushed just past the top. Cleanness is tested between rows, so a row once begun
    // is finished.
    for (float y = b.min().y + (pass % 2) * kScratchRowSpacing * 0.5f; y <= b.max().y + 1e-3f && !layer.IsClean();
         y += kScratchRowSpacing) {
        // A short move to the start of the row, then the long stroke across. As the direction
        // alternates, each new row starts straight above the end of the last.
        MoveTipTo(gestures, tool, {leftToRight ? left : right, y}, 3);
        MoveTipTo(gestures, tool, {leftToRight ? right : left, y}, strokeFrames);
        leftToRight = !leftToRight;
    }
}

}  // namespace

PlaythroughRunner::PlaythroughRunner(engine::World& world, float dt) : world_(world), gestures_(world, dt) {}

// Asks the loader each time, because the current level can change between two frames; null while
// there is none.
Pelmora::LevelController* PlaythroughRunner::Level() const {
    Pelmora::LevelLoader* loader = Loader();
    return loader ? loader->currentLevel() : nullptr;
}

// Decides whether a tap at the object's centre would reach it. The checks go from cheap to costly,
// and liveness comes first because the later ones read the object.
bool PlaythroughRunner::IsTappable(const engine::GameObject& ui) {
    if (!ui.IsAlive() || ui.IsDestroyPending() || !ui.activeInHierarchy()) return false;
    if (auto* button = ui.GetComponent<engine::Button>())
        if (!button->enabled() || !button->IsInteractable()) return false;
    engine::Vector2 centre;
    if (!engine::Gestures::ScreenCenterOf(ui, centre)) return false;
    // A centre outside the screen cannot be tapped even though the object is active, as with a
    // tile scrolled out of view.
    const auto& s = ui.world().settings();
    if (centre.x < 0 || centre.y < 0 || centre.x > static_cast<float>(s.screenWidth) ||
        centre.y > static_cast<float>(s.screenHeight))
        return false;
    // The topmost hit must belong to this object's own hierarchy. A label on the button passes,
    // while a popup lying over it makes the result false; so does the absence of an event system.
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* top = events ? events->RaycastTop(centre) : nullptr;
    return top && top->transform().IsChildOf(ui.transform());
}

// Called on each round of a wait, so it does nothing unless the screen is up and its button can be
// tapped at this moment.
bool PlaythroughRunner::TapStartLevelIfShown() {
    auto* start = ShowingScreen<Pelmora::StartLevelScreen>();
    if (!start || !start->_startButton) return false;
    engine::GameObject& button = start->_startButton->gameObject();
    if (!IsTappable(button)) return false;
    gestures_.TapUI(button);
    return true;
}

bool PlaythroughRunner::CloseNativeInterIfShown() {
    // A native interstitial is shown as a copy under its controller: once the controller is found
    // only its few objects are looked through, not the whole world every frame.
    if (!nativeInterHost_)
        if (auto* controller = world_.FindObjectOfType<NativeInterController>(true))
            nativeInterHost_ = engine::Ref<engine::GameObject>(&controller->gameObject());
    std::vector<NativeInter*> shown;
    // Without a known host the whole world is searched in this call, and the controller is looked
    // for again next time.
    if (engine::GameObject* host = nativeInterHost_.get()) {
        for (NativeInter* inter : host->GetComponentsInChildren<NativeInter>())
            if (inter->enabled()) shown.push_back(inter);
    } else {
        shown = world_.FindObjectsOfType<NativeInter>();
    }
    for (NativeInter* inter : shown) {
        // An interstitial without a counter or a close button is passed over, and so is one whose
        // button cannot be tapped yet; a later frame tries again.
        NativeInterTimeCount* count = inter->_nativeInterTimeCount.get();
        engine::Button* close = count ? count->_buttonClose.get() : nullptr;
        if (close && IsTappable(close->gameObject())) {
            gestures_.TapUI(close->gameObject());
            // Closes at most one per call, since the tap may change what is shown and the
            // collected list would be out of date.
            return true;
        }
    }
    return false;
}

// Clears the start screen and native interstitials before each test, so they cannot block what is
// being waited for. The condition is tested before the deadline: a limit of 0 still gets one test,
// and success on the last frame counts. Unscaled time keeps the limit running when the game's time
// is paused.
bool PlaythroughRunner::WaitFor(const std::function<bool()>& pred, float maxSeconds) {
    const double end = world_.unscaledTime() + maxSeconds;
    while (true) {
        TapStartLevelIfShown();
        CloseNativeInterIfShown();
        if (pred()) return true;
        if (world_.unscaledTime() >= end) return false;
        gestures_.Frames(1);
    }
}

// Words a wait that ran out. Waits that belong to no gesture pass null for it, and the gesture
// number, then -1, is left out of the text.
PlaythroughRunner::Result PlaythroughRunner::Fail(const std::string& levelId, int gesture, const Gesture* g,
                                                  const std::string& what, float waited) const {
    std::ostringstream text;
    text << "Level '" << levelId << "', " << StepText(Level());
    if (g) text << ", gesture " << gesture << " (" << g->Describe() << ")";
    text << ": waited " << waited << " s for " << what;
    return Result{false, text.str()};
}

PlaythroughRunner::Result PlaythroughRunner::WaitForHome() {
    // Looks the screen up on each test, as it may not exist yet during the boot.
    auto home = [] { return ShowingScreen<Pelmora::HomeScreen>() != nullptr; };
    if (!WaitFor(home, timeout)) return Result{false, "Boot: waited " + std::to_string(static_cast<int>(timeout)) + " s for the home screen"};
    return {};
}

PlaythroughRunner::Result PlaythroughRunner::TapLevelTile(const std::string& levelId) {
    // The lambdas find the tile again on each use, so no pointer is kept across frames in which
    // the list could change.
    auto item = [&]() -> Pelmora::LevelItemUI* {
        auto* home = ShowingScreen<Pelmora::HomeScreen>();
        if (!home) return nullptr;
        for (const auto& i : home->LevelItems())
            if (i && i->LevelId() == levelId && i->_button) return i.get();
        return nullptr;
    };
    auto tile = [&]() -> engine::GameObject* {
        Pelmora::LevelItemUI* i = item();
        return i ? &i->_button->gameObject() : nullptr;
    };
    auto ready = [&] {
        engine::GameObject* t = tile();
        return t && IsTappable(*t);
    };
    // Scroll the list towards the tile while it is out of view.
    for (int swipe = 0; swipe < 40 && !ready(); ++swipe) {
        // Each round costs one of the 40 tries, including rounds that only let a frame pass
        // because the list or the tile is not there yet. After that the wait below takes over.
        engine::GameObject* t = tile();
        auto* home = ShowingScreen<Pelmora::HomeScreen>();
        engine::ScrollRect* list = home ? home->_levelsContainer.get() : nullptr;
        engine::Vector2 tileCentre, viewCentre;
        if (!t || !list || !engine::Gestures::ScreenCenterOf(*t, tileCentre) ||
            !engine::Gestures::ScreenCenterOf(list->viewRect() ? list->viewRect()->gameObject() : list->gameObject(),
                                              viewCentre)) {
            gestures_.Frames(1);
            continue;
        }
        // The content follows the pointer, so dragging by the distance from the tile to the view's
        // centre brings the tile there.
        float dy = viewCentre.y - tileCentre.y;
        float dx = viewCentre.x - tileCentre.x;
        // The tile is already centred to within a pixel, so whatever keeps it from being ready is
        // not its position; a frame passes without a swipe.
        if (std::fabs(dy) < 1 && std::fabs(dx) < 1) {
            gestures_.Frames(1);
            continue;
        }
        // Limits a swipe to 500 pixels per axis. A tile 860 away takes one swipe of 500 and then
        // one of about 360. An axis the list does not scroll on gets no movement.
        auto clamp = [](float v) { return v > 500 ? 500.0f : (v < -500 ? -500.0f : v); };
        engine::Vector2 to{viewCentre.x + (list->horizontal ? clamp(dx) : 0), viewCentre.y + (list->vertical ? clamp(dy) : 0)};
        gestures_.PressScreen(viewCentre).MoveToScreen(to, 10).Release();
    }
    if (!WaitFor(ready, timeout))
        return Result{false, "Home: waited " + std::to_string(static_cast<int>(timeout)) + " s for the tile of level '" +
                                 levelId + "' to be tappable"};
    // A locked tile, as its lock shows, asks for a rewarded advertisement that unlocks it.
    engine::Image* lock = item()->_lockedOverlay.get();
    if (!lock || !lock->gameObject().activeInHierarchy()) {
        gestures_.TapUI(*tile());
        return {};
    }
    // Being granted the reward ends the job here without a second tap on the tile; all other
    // outcomes leave the level locked and are returned as a failure.
    const Reward reward = TapForReward(*tile());
    if (reward == Reward::Granted) return {};
    return Result{false, "Home: the tile of level '" + levelId + "' stays locked: the rewarded advertisement " + Why(reward)};
}

// Adds the win popup to what Play does. A failure in a gesture is returned at once, without
// waiting for a popup that would not come.
PlaythroughRunner::Result PlaythroughRunner::PlayLevel(const std::string& levelId, const Playthrough& playthrough) {
    if (Result r = Play(levelId, playthrough); !r) return r;
    auto won = [] { return ShowingPopup<Pelmora::WinPopup>() != nullptr; };
    if (!WaitFor(won, timeout)) return Fail(levelId, -1, nullptr, "the win popup after the last gesture", timeout);
    return {};
}

PlaythroughRunner::Result PlaythroughRunner::Play(const std::string& levelId, const Playthrough& playthrough) {
    // Comparing the id matters because the loader may still hold the previous level, and the busy
    // check keeps gestures from starting in the middle of a load.
    auto started = [&] {
        Pelmora::LevelLoader* loader = Loader();
        Pelmora::LevelController* level = loader ? loader->currentLevel() : nullptr;
        return level && !loader->isBusy() && level->levelId() == levelId;
    };
    if (!WaitFor(started, timeout)) return Fail(levelId, -1, nullptr, "the level to load and start", timeout);
    // Forgets the offer of a level played before with the same runner, so a bonus gesture is
    // skipped unless an offer in this playthrough was watched.
    lastOfferWatched_ = false;
    for (size_t i = 0; i < playthrough.gestures.size(); ++i) {
        // Skipping does not renumber: the index in a failure is the gesture's place in the full
        // list.
        if (playthrough.gestures[i].onlyIfWatched && !lastOfferWatched_) continue;  // a bonus declined
        Result r = Perform(levelId, static_cast<int>(i), playthrough.gestures[i]);
        if (!r) return r;
    }
    return {};
}

// Carries out one gesture in two stages: wait until a player could make it, then move the pointer.
// Most objects are looked up again after the wait, because the wait spans frames.
PlaythroughRunner::Result PlaythroughRunner::Perform(const std::string& levelId, int index, const Gesture& g) {
    Pelmora::LevelController* level = Level();
    // Taken once for the whole gesture. TapItem and WaitUntil ask for the level again on each test
    // instead.
    PlayContext ctx{level ? &level->gameObject() : nullptr};
    auto find = [&](const std::string& path) { return ctx.Find(path); };
    auto wait = [&](const std::function<bool()>& pred, float seconds, const std::string& what) -> Result {
        if (WaitFor(pred, seconds)) return {};
        return Fail(levelId, index, &g, what, seconds);
    };

    switch (g.kind) {
        case Gesture::Kind::TapItem: {
            // Null covers a missing bar, an index out of range, an empty slot and a bar that does
            // not accept input at the moment, so the wait treats all of them as not ready yet. An
            // item without a button component of its own is tapped on its own object.
            auto button = [&]() -> engine::GameObject* {
                Pelmora::LevelController* l = Level();
                Pelmora::LevelItemBar* bar = l ? l->_itemsBar.get() : nullptr;
                if (!bar || g.index < 0 || g.index >= static_cast<int>(bar->_selectItemButtons.size())) return nullptr;
                Pelmora::SelectItemButton* b = bar->_selectItemButtons[static_cast<size_t>(g.index)].get();
                if (!b || !bar->IsInputOn()) return nullptr;
                return b->_button ? &b->_button->gameObject() : &b->gameObject();
            };
            Result r = wait([&] { auto* b = button(); return b && IsTappable(*b); }, timeout,
                            "item bar button " + std::to_string(g.index) + " to be tappable");
            if (!r) return r;
            gestures_.TapUI(*button());
            return {};
        }
        case Gesture::Kind::DragTo:
        case Gesture::Kind::Sweep: {
            // The tool comes first because it often arrives by sliding in; pressing while it moves
            // could miss it.
            Result r = wait([&] { return ToolReady(find(g.object)); }, timeout,
                            "'" + g.object + "' to arrive and be ready to pick up");
            if (!r) return r;
            r = wait([&] { auto* t = find(g.target); return t && t->activeInHierarchy(); }, timeout,
                     "'" + g.target + "' to be there");
            if (!r) return r;
            engine::GameObject* tool = find(g.object);
            engine::GameObject* target = find(g.target);
            // Measured before the press. If the tool shifts when it is picked up this is only an
            // estimate, which the corrections of a drag make good.
            const engine::Vector2 tip = TipOffset(*tool);
            const engine::Vector2 aim = engine::Gestures::PointOf(*target);
            if (g.kind == Gesture::Kind::DragTo) {
                // Press on the tool, move so that its tip comes onto the target's centre, and keep
                // correcting the pointer until the tip lies inside the target, then let go.
                engine::Vector2 pointer = engine::Gestures::PointOf(*tool);
                gestures_.Press(pointer);
                pointer = aim - tip;
                gestures_.MoveTo(pointer, g.frames);
                // A held tool may trail the pointer or sit differently in the hand, so up to 30
                // single-frame moves close the gap. A tool that goes inactive ends the loop.
                for (int i = 0; i < kDragCorrections && tool->activeInHierarchy() && !TipInside(*tool, *target); ++i) {
                    // Shifts the pointer by what the tip still lacks: with the aim at y 2.3 and
                    // the tip at 2.1, it goes up by 0.2.
                    pointer += aim - TipOf(*tool);
                    gestures_.MoveTo(pointer, 1);
                }
                // Read before the release, because letting go may send the tool back or hide it.
                const bool inside = tool->activeInHierarchy() && TipInside(*tool, *target);
                gestures_.Release();
                // The time in the message is the upper limit and not a measurement: with 20 frames
                // of movement it is 50 frames times dt.
                if (!inside)
                    return Fail(levelId, index, &g, "the tip of '" + g.object + "' to come inside '" + g.target + "'",
                                static_cast<float>(g.frames + kDragCorrections) * gestures_.dt());
            } else {
                std::vector<engine::Vector2> path{engine::Gestures::PointOf(*tool)};
                // Each point is meant for the tip, so the tip's offset is taken off. For a target
                // at the origin, an offset of (0.8, 0.3) and a tip 1.4 above the centre, the
                // pointer goes to (0.8, -1.1). Unlike a drag, a sweep neither corrects its course
                // nor checks where the tip went.
                for (engine::Vector2 offset : g.path) path.push_back(aim + offset - tip);
                gestures_.Sweep(path, g.frames);
            }
            return {};
        }
        case Gesture::Kind::Scratch: {
            Result r = wait([&] { return ToolReady(find(g.object)); }, timeout,
                            "'" + g.object + "' to arrive and be ready to pick up");
            if (!r) return r;
            // All layers must be ready before the tool is picked up. One that is already clean
            // counts as ready, so it cannot hold up the gesture.
            for (const std::string& path : g.layers) {
                auto ready = [&] {
                    Pelmora::ScratchHandler* l = LayerOf(find(path));
                    return l && (l->IsClean() || (l->IsReady() && l->gameObject().activeInHierarchy()));
                };
                r = wait(ready, timeout, "'" + path + "' to be there, ready to be scratched");
                if (!r) return r;
            }
            auto failWith = [&](const std::string& why) { return Result{false, Where(levelId, Level(), index, &g) + ": " + why}; };
            auto* item = find(g.object)->GetComponent<Pelmora::DraggableItem>();
            if (!item) return failWith("'" + g.object + "' is no tool");
            // One press lasts for all the layers: the tool is not put down between them, only
            // after the last or on a failure.
            gestures_.Press(engine::Gestures::PointOf(item->gameObject()));
            for (const std::string& path : g.layers) {
                engine::GameObject* layerObject = find(path);
                Pelmora::ScratchHandler* layer = LayerOf(layerObject);
                // A layer that is already clean gets no pass at all. The pass number selects the
                // shifted rows in RubPass.
                for (int pass = 0; layer && !layer->IsClean() && pass < Playthrough::kScratchPasses; ++pass)
                    RubPass(gestures_, *item, *layerObject, *layer, pass);
                if (!layer || !layer->IsClean()) {
                    // Lets go first, so that a failed gesture does not leave the pointer pressed.
                    gestures_.Release();
                    return failWith("'" + path + "' was not clean after " + std::to_string(Playthrough::kScratchPasses) +
                                    " passes");
                }
            }
            gestures_.Release();
            return {};
        }
        case Gesture::Kind::Hold: {
            // No object to wait for, so the press starts at once; a screen of 1080 by 1920 would
            // be pressed at (540, 960).
            if (g.object.empty()) {
                const auto& s = world_.settings();
                gestures_.HoldScreen({s.screenWidth / 2.0f, s.screenHeight / 2.0f}, g.seconds);
                return {};
            }
            Result r = wait([&] { auto* o = find(g.object); return o && o->activeInHierarchy(); }, timeout,
                            "'" + g.object + "' to be there");
            if (!r) return r;
            gestures_.Hold(engine::Gestures::PointOf(*find(g.object)), g.seconds);
            return {};
        }
        case Gesture::Kind::HoldUntilOff: {
            // A missing object and an inactive one both count as off, so a detector that is
            // destroyed ends the hold as well.
            auto on = [&] { auto* o = find(g.object); return o && o->activeInHierarchy(); };
            Result r = wait(on, timeout, "'" + g.object + "' to come on");
            if (!r) return r;
            if (g.target.empty()) {
                const auto& s = world_.settings();
                gestures_.PressScreen({s.screenWidth / 2.0f, s.screenHeight / 2.0f});
            } else {
                r = wait([&] { auto* o = find(g.target); return o && o->activeInHierarchy(); }, timeout,
                         "'" + g.target + "' to be there");
                // Returns with nothing pressed, so there is no release to make.
                if (!r) return r;
                gestures_.Press(engine::Gestures::PointOf(*find(g.target)));
            }
            // The limit runs from the press and not from the start of the gesture, so time spent
            // waiting for the detector is not taken from it.
            const double end = world_.unscaledTime() + g.seconds;
            while (on() && world_.unscaledTime() < end) gestures_.Frames(1);
            // Read before the release, which may itself switch the detector off and hide that the
            // time ran out.
            const bool off = !on();
            gestures_.Release();
            if (!off) return Fail(levelId, index, &g, "'" + g.object + "' to go off while held", g.seconds);
            return {};
        }
        case Gesture::Kind::TapWhenStill: {
            // Looks for tweens on the object and on those above it, so a button carried in by a
            // sliding holder is not tapped on the way.
            Result r = wait([&] { auto* o = find(g.object); return o && o->activeInHierarchy() && !Moving(*o); },
                            timeout, "'" + g.object + "' to be there and at rest");
            if (!r) return r;
            gestures_.Tap(engine::Gestures::PointOf(*find(g.object)));
            return {};
        }
        case Gesture::Kind::TapObject: {
            Result r = wait([&] { auto* o = find(g.object); return o && o->activeInHierarchy(); }, timeout,
                            "'" + g.object + "' to be there");
            if (!r) return r;
            gestures_.Tap(engine::Gestures::PointOf(*find(g.object)));
            return {};
        }
        case Gesture::Kind::TapUI: {
            Result r = wait([&] { auto* o = find(g.object); return o && IsTappable(*o); }, timeout,
                            "'" + g.object + "' to be tappable");
            if (!r) return r;
            gestures_.TapUI(*find(g.object));
            return {};
        }
        case Gesture::Kind::ChooseAdOffer: return ChooseAdOffer(levelId, index, g);
        case Gesture::Kind::WaitUntil: {
            // Builds a fresh context on each test, so the condition sees the level that is loaded
            // now. An empty condition does not hold, and the gesture fails once its seconds are
            // over.
            auto holds = [&] {
                Pelmora::LevelController* l = Level();
                PlayContext now{l ? &l->gameObject() : nullptr};
                return g.condition && g.condition(now);
            };
            return wait(holds, g.seconds, g.what);
        }
        case Gesture::Kind::Wait: {
            const double end = world_.unscaledTime() + g.seconds;
            // Frame times add up with rounding; the tolerance avoids an extra frame when the sum
            // ends a hair below the target. Start screens and interstitials are dealt with here as
            // in WaitFor.
            while (world_.unscaledTime() + 1e-6 < end) {
                TapStartLevelIfShown();
                CloseNativeInterIfShown();
                gestures_.Frames(1);
            }
            return {};
        }
    }
    return {};
}

// Works on a copy, so that an override of the choice also appears in the description of a failure
// while the playthrough stays as written.
PlaythroughRunner::Result PlaythroughRunner::ChooseAdOffer(const std::string& levelId, int index, const Gesture& written) {
    Gesture g = written;
    if (offers != OfferChoice::AsWritten) g.watch = offers == OfferChoice::Watch;
    // Cleared first and set only when the reward is granted, so declining or failing leaves the
    // bonus switched off.
    lastOfferWatched_ = false;
    // The names carry their own slash: the panel 'Canvas/AdPanel' and '/Watch' make the path
    // 'Canvas/AdPanel/Watch'.
    auto button = [&](const char* name) { return Level() ? PlayContext{&Level()->gameObject()}.Find(g.object + name) : nullptr; };
    // Only waits, in spite of its name. The tap is left to the caller, since the watch button has
    // to be tapped inside TapForReward, which compares the shows before and after.
    auto tap = [&](const char* name) -> Result {
        // The close button slides in: it is tapped once it stands still (the watch button only
        // pulses in place).
        const bool untilStill = std::string(name) == "/Decline";
        auto ready = [&] {
            engine::GameObject* b = button(name);
            return b && IsTappable(*b) && !(untilStill && engine::Tween::IsTweening(*b));
        };
        if (!WaitFor(ready, timeout)) return Fail(levelId, index, &g, "'" + g.object + name + "' to be tappable", timeout);
        return {};
    };
    if (g.watch) {
        if (Result r = tap("/Watch"); !r) return r;
        const Reward reward = TapForReward(*button("/Watch"));
        if (reward == Reward::Granted) {
            lastOfferWatched_ = true;
            return {};
        }
        // The advertisement may still cover the screen, so the decline button is not tried and the
        // gesture fails.
        if (reward == Reward::NeverClosed) return Fail(levelId, index, &g, "the rewarded advertisement to close", timeout);
        // A player who gets no reward closes the offer and plays on without the bonus.
        ++declinedForNoReward_;
        Transcript::Of(world_).Note("offer '" + g.object + "' declined: the rewarded advertisement " + Why(reward), false);
    }
    // Reached both when declining was the choice and when watching brought no reward.
    if (Result r = tap("/Decline"); !r) return r;
    gestures_.TapUI(*button("/Decline"));
    return {};
}

// Taps the button and tells from the mediation network's show records what came of it. The records
// present before the tap are counted first, and only those added later are considered.
PlaythroughRunner::Reward PlaythroughRunner::TapForReward(const engine::GameObject& button) {
    using Show = sdk::MediationSdk::ShowRecord;
    sdk::MediationSdk& max = sdk::MediationSdk::Of(world_);
    // The rewarded show the tap asked for, if any (rewarded advertisements come from the mediation
    // network only).
    auto asked = [&, before = max.Shows().size()]() -> std::optional<Show> {
        std::vector<Show> shows = max.Shows();
        for (size_t i = before; i < shows.size(); ++i)
            if (shows[i].format == sdk::MediationSdk::Format::Rewarded) return shows[i];
        return std::nullopt;
    };
    gestures_.TapUI(button);
    // No new rewarded record by the time the tap returns means that no show was started, and there
    // is nothing to wait for.
    if (!asked()) return Reward::NotReady;
    // The advertisement covers the screen: watch it to its end.
    const double end = world_.unscaledTime() + timeout;
    // Each round fetches the record again, because the one returned is a copy that would not show
    // progress. Frames are advanced directly and not through WaitFor, so nothing else is tapped
    // during the advertisement.
    while (!asked()->finished()) {
        if (world_.unscaledTime() >= end) return Reward::NeverClosed;
        gestures_.Frames(1);
    }
    const Show show = *asked();
    // Tested before the reward, so a show that failed to appear is told apart from one that closed
    // without a reward.
    if (show.state == Show::State::DisplayFailed) return Reward::FailedToShow;
    return show.rewarded ? Reward::Granted : Reward::NoReward;
}

// The wording continues a sentence that begins with 'the rewarded advertisement', so a new case
// has to fit that form.
std::string PlaythroughRunner::Why(Reward reward) {
    switch (reward) {
        case Reward::Granted: return "rewarded";
        case Reward::NotReady: return "was not ready";
        case Reward::FailedToShow: return "failed to show";
        case Reward::NoReward: return "closed without a reward";
        case Reward::NeverClosed: return "never closed";
    }
    return "?";
}

PlaythroughRunner::Result PlaythroughRunner::ChooseOnWinPopup(WinChoice choice) {
    // Null while the popup is not showing or lacks the chosen button, which the wait below treats
    // as not ready yet.
    auto button = [&]() -> engine::GameObject* {
        auto* win = ShowingPopup<Pelmora::WinPopup>();
        if (!win) return nullptr;
        engine::Button* b = choice == WinChoice::Next     ? win->_nextButton.get()
                            : choice == WinChoice::Replay ? win->_replayButton.get()
                                                          : win->_homeButton.get();
        return b ? &b->gameObject() : nullptr;
    };
    const char* name = choice == WinChoice::Next ? "next" : choice == WinChoice::Replay ? "replay" : "home";
    // The buttons slide in; wait until the chosen one has stopped where it stands.
    auto ready = [&] {
        // Tests for a tween on the button itself; one on an object above it would not be noticed
        // here.
        engine::GameObject* b = button();
        return b && IsTappable(*b) && !engine::Tween::IsTweening(*b);
    };
    if (!WaitFor(ready, timeout))
        return Result{false, std::string("Win popup: waited ") + std::to_string(static_cast<int>(timeout)) + " s for its " +
                                 name + " button"};
    gestures_.TapUI(*button());
    return {};
}

}  // namespace content
