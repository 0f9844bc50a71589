/*
 * Drives the UI from two frame phases. In Input, the state of mouse button 0 goes through
 * ProcessPointer to Press, Move or Release, each of which ray-casts, updates the hover chain and
 * sends events to handlers. At EndOfFrame, root canvases are placed and dirty graphics rebuilt.
 * data_ and pointerDown_ carry one press from Press to Release, so Move and Release depend on a
 * Press having come first. Objects are held as Refs across handler calls because a handler may
 * destroy them.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

namespace engine {

EventSystem::EventSystem(World& world) : world_(world) {}

EventSystem* EventSystem::current() {
    World* w = World::CurrentOrNull();
    return w ? &w->System<EventSystem>() : nullptr;
}

// Registering the same canvas twice has no effect.
void EventSystem::RegisterCanvas(Canvas& c) {
    for (auto& r : canvases_)
        if (r.get() == &c) return;
    canvases_.emplace_back(&c);
}

void EventSystem::UnregisterCanvas(Canvas& c) {
    // Entries whose canvas is gone are dropped in the same sweep.
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                   [&](const Ref<Canvas>& r) { return !r || r.get() == &c; }),
                    canvases_.end());
}

void EventSystem::MarkDirty(Graphic& g) { dirty_.emplace_back(&g); }

namespace {
// Position of an object in hierarchy order: scene, root index, sibling indices downwards.
std::vector<int> HierarchyPath(World& world, GameObject& go) {
    std::vector<int> path;
    Transform* t = &go.transform();
    // Indices are gathered from the object up and reversed at the end: sibling 2 under root 1 in
    // scene 0 pushes 2, 1, 0 and yields {0, 1, 2}. Comparing such paths puts a parent before its
    // children, since a prefix sorts first.
    for (; t->parent(); t = t->parent()) path.push_back(t->GetSiblingIndex());
    GameObject& root = t->gameObject();
    // A root found in no loaded scene keeps this large index and sorts after the loaded ones.
    int sceneIndex = 1 << 20, rootIndex = 0;
    auto scenes = world.loadedScenes();
    for (size_t i = 0; i < scenes.size(); ++i) {
        if (scenes[i] != root.scene()) continue;
        sceneIndex = static_cast<int>(i);
        auto roots = scenes[i]->GetRootGameObjects();
        for (size_t j = 0; j < roots.size(); ++j)
            if (roots[j] == &root) rootIndex = static_cast<int>(j);
    }
    path.push_back(rootIndex);
    path.push_back(sceneIndex);
    std::reverse(path.begin(), path.end());
    return path;
}

// A camera canvas without a camera is placed like an overlay, so it has to sort like one too.
bool DrawsAsOverlay(const Canvas& root) {
    return root.renderMode == RenderMode::ScreenSpaceOverlay ||
           (root.renderMode == RenderMode::ScreenSpaceCamera && !root.worldCamera);
}
}  // namespace

std::vector<Canvas*> EventSystem::RootCanvases() const {
    std::vector<std::pair<std::vector<int>, Canvas*>> roots;
    for (auto& r : canvases_) {
        Canvas* c = r.get();
        if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        roots.emplace_back(HierarchyPath(world_, c->gameObject()), c);
    }
    std::stable_sort(roots.begin(), roots.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Canvas*> out;
    for (auto& p : roots) out.push_back(p.second);
    return out;
}

// Gathers each graphic under the point, topmost first. Nested canvases are reached through their
// root's tree, and each hit takes its sorting from the canvas the graphic itself draws in.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    struct Hit {
        std::tuple<int, int, int, int> key;  // overlay, sorting layer, sorting order, drawing index
        RaycastResult result;
    };
    std::vector<Hit> hits;
    int index = 0;
    for (Canvas* root : RootCanvases()) {
        // Placement comes before the hit tests, which would otherwise use the transform from an
        // older screen size or camera position.
        root->UpdatePlacement();
        int overlay = DrawsAsOverlay(*root) ? 1 : 0;
        root->gameObject().VisitTree(false, [&](GameObject& g) {
            for (auto& comp : g.components()) {
                auto* gr = dynamic_cast<Graphic*>(comp.get());
                if (!gr) continue;
                // Counts up before the filters and across all roots, so an index reflects
                // hierarchy order whether or not other graphics can be hit.
                int drawIndex = index++;
                if (!gr->enabled() || !gr->raycastTarget) continue;
                Canvas* cv = gr->canvas();
                if (!cv) continue;
                auto* caster = cv->GetComponent<GraphicRaycaster>();
                if (!caster || !caster->enabled()) continue;
                if (!CanvasGroup::GroupsAllowRaycasts(g)) continue;
                if (!gr->Raycast(screenPoint)) continue;
                Hit h;
                // Compared from left to right: an overlay hit {1, 0, 0, 3} lies above {0, 5, 9, 8}
                // despite its lower sorting values.
                h.key = {overlay, cv->effectiveSortingLayerValue(), cv->effectiveSortingOrder(), drawIndex};
                h.result.gameObject = Ref<GameObject>(&g);
                h.result.graphic = Ref<Graphic>(gr);
                h.result.screenPosition = screenPoint;
                h.result.depth = drawIndex;
                h.result.sortingOrder = cv->effectiveSortingOrder();
                hits.push_back(std::move(h));
            }
            return true;
        });
    }
    // Descending order puts the graphic drawn last in front.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.key > b.key; });
    std::vector<RaycastResult> out;
    out.reserve(hits.size());
    for (auto& h : hits) out.push_back(std::move(h.result));
    return out;
}

GameObject* EventSystem::RaycastTop(Vector2 screenPoint) const {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

void EventSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) {
        ProcessPointer(Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                       Input::mousePosition().xy());
        return;
    }
    if (phase == FramePhase::EndOfFrame) {
        // Canvases get their size first, so the rebuilds below run against current placement.
        for (Canvas* c : RootCanvases()) c->UpdatePlacement();
        // Works on a moved-out list, so a graphic marked during a Rebuild is queued for the next
        // frame instead of changing the list being walked.
        auto dirty = std::move(dirty_);
        dirty_.clear();
        for (auto& r : dirty)
            if (Graphic* g = r.get()) {
                // Cleared before Rebuild, so a mark made during it is not wiped out.
                g->dirty_ = false;
                g->Rebuild();
            }
    }
}

void EventSystem::ProcessPointer(bool wentDown, bool held, bool wentUp, Vector2 position) {
    overUI_ = false;
    if (!enabled) {
        data_ = PointerEventData{};
        hovered_.clear();
        pointerDown_ = false;
        return;
    }
    // A held button moves a press only if Press recorded one; when the button went down while the
    // system was disabled, only overUI_ is updated.
    if (wentDown) Press(position);
    else if (held && pointerDown_) Move(position);
    else if (held) overUI_ = !RaycastAll(position).empty();
    // Checked separately from the chain above, so a down and an up in the same frame run both
    // Press and Release and can still click.
    if (wentUp) Release(position);
}

void EventSystem::Press(Vector2 pos) {
    data_ = PointerEventData{};
    data_.position = pos;
    data_.pressPosition = pos;
    data_.eligibleForClick = true;
    auto hits = RaycastAll(pos);
    overUI_ = !hits.empty();
    if (!hits.empty()) data_.pointerCurrentRaycast = data_.pointerPressRaycast = hits.front();
    Ref<GameObject> current = hits.empty() ? Ref<GameObject>() : hits.front().gameObject;
    data_.rawPointerPress = current;
    pointerDown_ = true;
    lastPosition_ = pos;
    // Enter events go out before the down event.
    UpdateHover(current.get());

    Ref<GameObject> downTarget(ExecuteEvents::GetEventHandler<IPointerDownHandler>(current.get()));
    ExecuteEvents::Execute<IPointerDownHandler>(downTarget.get(), [&](IPointerDownHandler& h) { h.OnUIPointerDown(data_); });
    // When nothing takes the down event, or its target is gone after handling it, the click
    // handler becomes the pressed object, so an object that handles only clicks still works.
    GameObject* press = downTarget ? downTarget.get() : ExecuteEvents::GetEventHandler<IPointerClickHandler>(current.get());
    data_.pointerPress = Ref<GameObject>(press);
    data_.clickCount = 1;
    // The drag target is fixed at press time, so it keeps the drag when the pointer leaves it.
    data_.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(current.get()));
}

void EventSystem::Move(Vector2 pos) {
    data_.delta = pos - lastPosition_;
    data_.position = pos;
    bool moved = data_.delta.SqrMagnitude() > 0;
    lastPosition_ = pos;
    auto hits = RaycastAll(pos);
    overUI_ = !hits.empty();
    data_.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    UpdateHover(data_.pointerCurrentRaycast.gameObject.get());

    Ref<GameObject> drag = data_.pointerDrag;
    if (!drag) return;
    if (!data_.dragging) {
        float thr = static_cast<float>(pixelDragThreshold);
        // Compares squares to avoid a root: with a threshold of 10, a shift of (6, 8) gives 100,
        // which is not below 100, so the drag starts.
        if ((pos - data_.pressPosition).SqrMagnitude() < thr * thr) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag.get(), [&](IBeginDragHandler& h) { h.OnUIBeginDrag(data_); });
        data_.dragging = true;
        Ref<GameObject> press = data_.pointerPress;
        // When another object takes over as drag target, the pressed one gets its up event now and
        // can no longer click. If both are the same object, the click stays possible.
        if (press.get() != drag.get()) {
            ExecuteEvents::Execute<IPointerUpHandler>(press.get(), [&](IPointerUpHandler& h) { h.OnUIPointerUp(data_); });
            data_.eligibleForClick = false;
            data_.pointerPress = Ref<GameObject>();
            data_.rawPointerPress = Ref<GameObject>();
        }
    }
    // The first drag event follows the begin event in the same call. drag is tested again because
    // the begin handler may have destroyed it.
    if (data_.dragging && moved && drag)
        ExecuteEvents::Execute<IDragHandler>(drag.get(), [&](IDragHandler& h) { h.OnUIDrag(data_); });
}

void EventSystem::Release(Vector2 pos) {
    if (!pointerDown_) return;
    // Releasing at the last known position keeps the previous delta, so handlers of the end can
    // still read the final movement.
    if (pos.x != lastPosition_.x || pos.y != lastPosition_.y) data_.delta = pos - lastPosition_;
    data_.position = pos;
    auto hits = RaycastAll(pos);
    overUI_ = !hits.empty();
    data_.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    Ref<GameObject> current = hits.empty() ? Ref<GameObject>() : hits.front().gameObject;

    // The order is up, click, then end drag; data_ is cleared only afterwards, so each handler
    // still sees the whole press.
    Ref<GameObject> press = data_.pointerPress;
    ExecuteEvents::Execute<IPointerUpHandler>(press.get(), [&](IPointerUpHandler& h) { h.OnUIPointerUp(data_); });
    GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current.get());
    // A click needs press and release to resolve to the same object; the graphics hit may differ
    // if both lead to it.
    if (press && press.get() == clickTarget && data_.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press.get(), [&](IPointerClickHandler& h) { h.OnUIPointerClick(data_); });
    Ref<GameObject> drag = data_.pointerDrag;
    if (data_.dragging && drag)
        ExecuteEvents::Execute<IEndDragHandler>(drag.get(), [&](IEndDragHandler& h) { h.OnUIEndDrag(data_); });
    data_.pointerPress = Ref<GameObject>();
    data_.rawPointerPress = Ref<GameObject>();
    data_.pointerDrag = Ref<GameObject>();
    data_.dragging = false;
    data_.eligibleForClick = false;
    pointerDown_ = false;
    // Hover lasts only while the button is held, so each object still hovered gets its exit here.
    UpdateHover(nullptr);
}

// Compares the old and new chains from target to root. Going from child A to child B of parent P
// sends an exit to A and an enter to B, and nothing to P. A null target gives an empty chain, so
// everything exits.
void EventSystem::UpdateHover(GameObject* target) {
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent()) chain.emplace_back(&t->gameObject());
    auto contains = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& go) {
        return std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& r) { return r.get() == go.get(); });
    };
    auto old = std::move(hovered_);
    // Stored before any event goes out; the loops use local lists, so a handler that leads back
    // here cannot disturb them.
    hovered_ = chain;
    for (auto& go : old)
        if (go && !contains(chain, go))
            ExecuteEvents::Execute<IPointerExitHandler>(go.get(), [&](IPointerExitHandler& h) { h.OnUIPointerExit(data_); });
    for (auto& go : chain)
        if (go && !contains(old, go))
            ExecuteEvents::Execute<IPointerEnterHandler>(go.get(), [&](IPointerEnterHandler& h) { h.OnUIPointerEnter(data_); });
}

}  // namespace engine
