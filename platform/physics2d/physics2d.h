#pragma once
// Queries on the 2D physics of the current world (point tests, ray casts, contacts) and the
// trigger notifications.
//
// Fixed order: colliders are kept in the order they first became active (their creation), and
// every list these queries return, and every trigger notification, follows that order unless
// stated otherwise.
//
// Triggers: in the frame's trigger phase (after updates, routines, tasks, tweens and skeletons,
// before LateUpdate) the physics world compares the pairs in contact, where at least one collider
// is a trigger, with those of the last trigger phase. For each pair whose contact ended (one side
// moved away, was disabled or deactivated) OnTriggerExit2D is called, then for each new pair
// OnTriggerEnter2D: first on every enabled component of the first collider's object, with the
// second collider, then on those of the second's, with the first. Exits go before enters, each
// in pair order. A pair whose collider was destroyed is dropped without a notification. A handler
// that throws is logged like any engine handler and the other notifications go on.
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/engine/world.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"

namespace engine {

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point{};
    Vector2 normal{};
    float distance = 0;
    float fraction = 0;  // distance / the ray's length (0 for an unbounded ray)

    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const { return collider ? &collider->transform() : nullptr; }
    Rigidbody2D* rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
};

namespace Physics2D {
constexpr int IgnoreRaycastLayer = 1 << 2;
constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
constexpr int AllLayers = ~0;
constexpr float Infinity = std::numeric_limits<float>::infinity();

// Whether both colliders are active in physics and in contact now.
bool IsTouching(const Collider2D* a, const Collider2D* b);
// The first collider (lowest z, then fixed order) holding the point, on the mask's layers.
Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
// Every collider holding the point, by increasing z, then fixed order.
std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers);
// The nearest hit along the ray (direction need not be unit length), or an empty hit.
RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                     int layerMask = DefaultRaycastLayers);
// Every collider the ray crosses, by distance (ties in fixed order).
std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                     int layerMask = DefaultRaycastLayers);
// Every other collider in contact with `collider`; returns the count (0 for a missing collider).
int OverlapCollider(const Collider2D* collider, std::vector<Collider2D*>& results, int layerMask = AllLayers);

// Settings of the current world's physics.
bool queriesHitTriggers();
void set_queriesHitTriggers(bool hit);
bool queriesStartInColliders();
void set_queriesStartInColliders(bool start);
}  // namespace Physics2D

// The per-world physics state: the colliders in fixed order and the trigger pairs in contact.
class Physics2DWorld : public WorldSystem {
public:
    explicit Physics2DWorld(World& world);

    // Ray casts and point tests report trigger colliders (default true).
    bool queriesHitTriggers = true;
    // A ray that starts inside a collider hits it at distance 0 (default true).
    bool queriesStartInColliders = true;

    // Called by a collider when it first becomes active; keeps the fixed order.
    void Register(Collider2D& collider);
    // The live colliders, active or not, in fixed order.
    std::vector<Collider2D*> Colliders();
    // Pairs of colliders in trigger contact as of the last trigger phase.
    size_t TriggerPairCount() const { return pairs_.size(); }

    // Runs the trigger comparison now (the frame loop does it in its trigger phase).
    void UpdateTriggers();

    void OnPhase(FramePhase phase) override;
    void OnObjectDestroyed(Object& o) override;

    // The physics world of the current world.
    static Physics2DWorld& Current();

private:
    struct Entry {
        Ref<Collider2D> collider;
        uint64_t order = 0;
    };
    struct Pair {
        uint64_t a = 0, b = 0;  // orders, a < b
        Ref<Collider2D> ca, cb;
        bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
    };
    void Compact();
    void Deliver(const Pair& p, bool enter);

    std::vector<Entry> entries_;
    std::vector<Pair> pairs_;  // sorted
    uint64_t nextOrder_ = 1;
    size_t destroyedSinceCompact_ = 0;
    // Scratch buffers of the trigger phase, kept to avoid allocations every frame.
    struct Active {
        geometry2d::Aabb aabb;
        GameObject* go;
        Rigidbody2D* rb;
        size_t index;  // into entries_ and shapes_
        bool trigger;
    };
    std::vector<geometry2d::Shape> shapes_;
    std::vector<Active> active_;
    std::vector<size_t> byMinX_;  // indices into active_, by the left edge of their boxes
    std::vector<Pair> newPairs_, exits_, enters_;
};

}  // namespace engine
