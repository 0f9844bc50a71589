/*
 * Delivers pointer presses to objects with 2D colliders. When the pointer goes down, OnPhase
 * converts its position through the main camera, picks one collider and remembers the object that
 * receives the press in pressed_; when it goes up, that same object is told. The pick methods
 * change no press state, so they can be called at other times to ask what a press would hit.
 */
#include "platform/input/world_pointer.h"

#include <cmath>
#include <unordered_map>

#include "platform/engine/input.h"
#include "platform/physics2d/physics2d.h"
#include "platform/render/camera.h"
#include "platform/render/sorting_group.h"
#include "platform/ui/event_system.h"

namespace engine {

WorldPointer::WorldPointer(World& world) : world_(world) {
    // The UI event system must see the pointer first in the input phase: systems of a phase run in
    // the order they were created, and this one is registered when its constructor returns.
    world.System<EventSystem>();
}

WorldPointer& WorldPointer::Install(World& world) { return world.System<WorldPointer>(); }

bool WorldPointer::ScreenToWorld(Vector2 screen, Vector3& out) const {
    Camera* cam = Camera::main(world_);
    if (!cam) return false;
    out = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return true;
}

bool WorldPointer::WorldToScreen(Vector3 world, Vector2& out) const {
    Camera* cam = Camera::main(world_);
    if (!cam) return false;
    // Succeeds whenever there is a main camera: the point is not tested for being inside the
    // screen or in front of the camera.
    out = cam->WorldToScreenPoint(world).xy();
    return true;
}

Collider2D* WorldPointer::PickAtScreen(Vector2 screen) const {
    Vector3 w;
    if (!ScreenToWorld(screen, w)) return nullptr;
    return PickAtWorld(w.xy());
}

Collider2D* WorldPointer::PickAtWorld(Vector2 point) const {
    Camera* cam = Camera::main(world_);
    if (!cam) return nullptr;
    Vector3 camPos = cam->transform().position();
    Vector3 forward = cam->transform().rotation() * Vector3::forward();

    struct Candidate {
        Collider2D* collider;
        float depth;
        SortingKey sorting;
    };
    std::vector<Candidate> hits;
    geometry2d::Shape shape;
    for (Collider2D* c : world_.System<Physics2DWorld>().Colliders()) {
        int layer = c->layer();
        // The range test comes first because shifting by a negative count or by 32 is undefined.
        // The cheap layer tests also spare filtered colliders the parent walk in
        // IsActiveInPhysics.
        if (layer < 0 || layer >= 32 || !(cam->cullingMask & (1 << layer)) ||
            (Physics2D::IgnoreRaycastLayer & (1 << layer)) || !c->IsActiveInPhysics())
            continue;
        c->WorldShape(shape);
        if (!geometry2d::ContainsPoint(shape, point)) continue;
        // Depth is measured along the view direction from the object's position, not its
        // collider's offset. For a camera at z = -10 looking along +z, an object at z = -1 has
        // depth 9 and beats one at z = 0 with depth 10.
        float depth = Vector3::Dot(c->transform().position() - camPos, forward);
        hits.push_back({c, depth, EffectiveSorting(c->gameObject())});
    }
    if (hits.empty()) return nullptr;
    if (hits.size() == 1) return hits[0].collider;

    // Numbering the objects is needed just to break ties, so a lone hit returns before this walk.
    std::unordered_map<const GameObject*, size_t> hierarchy;
    size_t index = 0;
    world_.VisitObjects(false, [&](GameObject& g) {
        hierarchy[&g] = index++;
        return true;
    });
    auto order = [&](const Candidate& c) {
        auto it = hierarchy.find(&c.collider->gameObject());
        return it == hierarchy.end() ? size_t{0} : it->second;
    };
    const Candidate* best = &hits[0];
    for (size_t i = 1; i < hits.size(); ++i) {
        const Candidate& h = hits[i];
        constexpr float kSameDepth = 1e-4f;
        // Depths such as 5 and 5.00005 count as equal, leaving the choice to sorting.
        if (std::fabs(h.depth - best->depth) > kSameDepth) {
            if (h.depth < best->depth) best = &h;
            continue;
        }
        if (h.sorting != best->sorting) {
            if (h.sorting > best->sorting) best = &h;
            continue;
        }
        // Two colliders on one object tie here as well; >= then takes the one later in the
        // collider list.
        if (order(h) >= order(*best)) best = &h;
    }
    return best->collider;
}

GameObject& WorldPointer::PressTarget(Collider2D& collider) {
    Rigidbody2D* rb = collider.attachedRigidbody();
    return rb ? rb->gameObject() : collider.gameObject();
}

void WorldPointer::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    if (Input::GetMouseButtonDown(0)) {
        pressed_ = nullptr;
        Vector3 mouse = Input::mousePosition();
        if (Collider2D* hit = PickAtScreen(mouse.xy())) {
            GameObject& target = PressTarget(*hit);
            // Stored before the handlers run, so pressedObject() already names the target inside
            // OnPointerDown.
            pressed_ = Ref<GameObject>(&target);
            target.SendPointerDown();
        }
    }
    if (Input::GetMouseButtonUp(0)) {
        // The reference is copied and the field cleared first, so handlers of OnPointerUp already
        // see nothing pressed.
        Ref<GameObject> pressed = pressed_;
        pressed_ = nullptr;
        if (GameObject* go = pressed.get())
            if (go->activeInHierarchy()) go->SendPointerUp();
    }
}

}  // namespace engine
