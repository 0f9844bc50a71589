/*
 * Keeps the registered colliders of a world, answers point and ray queries on them, and tells
 * objects when trigger contacts begin and end. A trigger pass builds the world shapes of the
 * active colliders, finds the touching pairs with a sweep along x, and compares them with the
 * pairs of the pass before; the differences become exit and enter calls. Queries share none of
 * that cached geometry: they rebuild each candidate's shape, so they see the transforms as they
 * are at the call. Registration order carries through both paths and settles ties.
 */
#include "platform/physics2d/physics2d.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <string>

#include "platform/engine/log.h"

namespace engine {

namespace {

// The range check comes first because shifting by a negative count or by 32 and more is undefined.
bool OnMask(const Collider2D& c, int layerMask) {
    int l = c.layer();
    return l >= 0 && l < 32 && (layerMask & (1 << l)) != 0;
}

// Colliders that queries may report: active in physics, on the mask, triggers only when asked.
std::vector<Collider2D*> QueryCandidates(int layerMask) {
    Physics2DWorld& pw = Physics2DWorld::Current();
    std::vector<Collider2D*> out;
    for (Collider2D* c : pw.Colliders()) {
        if (c->isTrigger && !pw.queriesHitTriggers) continue;
        if (!OnMask(*c, layerMask) || !c->IsActiveInPhysics()) continue;
        out.push_back(c);
    }
    return out;
}

void LogHandlerException(const Component& c, const char* handler, const std::string& what) {
    Debug::LogError("Exception in " + TypeFullName(typeid(c)) + "." + handler + " on '" + c.gameObject().name() +
                    "': " + what);
}

// Calls the trigger handler on every enabled component of `go` (a snapshot: handlers may add or
// remove components), as long as both sides still exist.
void NotifyObject(GameObject& go, const Ref<Collider2D>& other, bool enter) {
    // References rather than raw pointers, so that a component destroyed by an earlier handler
    // reads as null instead of dangling.
    std::vector<Ref<Component>> targets;
    targets.reserve(go.components().size());
    for (auto& c : go.components()) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.get();
        Collider2D* o = other.get();
        if (!o) return;
        // Checked just before each call, so a handler that disables a later component or
        // deactivates the object stops the calls still to come.
        if (!c || !c->enabled() || !c->gameObject().activeInHierarchy()) continue;
        const char* name = enter ? "OnTriggerEnter2D" : "OnTriggerExit2D";
        try {
            if (enter) c->OnTriggerEnter2D(*o);
            else c->OnTriggerExit2D(*o);
        } catch (const std::exception& e) {
            LogHandlerException(*c, name, e.what());
        } catch (...) {
            LogHandlerException(*c, name, "unknown exception");
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Physics2DWorld

Physics2DWorld::Physics2DWorld(World&) {}

Physics2DWorld& Physics2DWorld::Current() { return World::Current().System<Physics2DWorld>(); }

// Registering twice is harmless to the order: the first entry and its number stay. Numbers only
// grow and are not reused, so pairs stay comparable after entries have been removed.
void Physics2DWorld::Register(Collider2D& collider) {
    for (const Entry& e : entries_)
        if (e.collider.get() == &collider) return;
    entries_.push_back({Ref<Collider2D>(&collider), nextOrder_++});
}

// The counter spares a scan of the list when nothing was destroyed. Erasing keeps the remaining
// entries in ascending order of their numbers.
void Physics2DWorld::Compact() {
    if (destroyedSinceCompact_ == 0) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.collider; });
    destroyedSinceCompact_ = 0;
}

std::vector<Collider2D*> Physics2DWorld::Colliders() {
    Compact();
    std::vector<Collider2D*> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_)
        if (Collider2D* c = e.collider.get()) out.push_back(c);
    return out;
}

void Physics2DWorld::OnObjectDestroyed(Object& o) {
    // Only counts; the entry itself goes at the next Compact, so the list does not shift during a
    // destruction.
    if (dynamic_cast<Collider2D*>(&o)) ++destroyedSinceCompact_;
}

void Physics2DWorld::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Triggers) UpdateTriggers();
}

void Physics2DWorld::UpdateTriggers() {
    Compact();
    const size_t n = entries_.size();
    // shapes_ runs parallel to entries_, index by index, which is why Compact comes first.
    // Resizing rather than clearing keeps the polygon buffers of earlier passes.
    shapes_.resize(n);
    active_.clear();
    size_t triggers = 0;
    for (size_t i = 0; i < n; ++i) {
        Collider2D* c = entries_[i].collider.get();
        if (!c) {
            ++destroyedSinceCompact_;  // compacted on the next pass
            continue;
        }
        if (!c->enabled() || !c->gameObject().activeInHierarchy()) continue;
        Rigidbody2D* rb = c->attachedRigidbody();
        if (rb && !rb->simulated) continue;
        c->WorldShape(shapes_[i]);
        if (!shapes_[i].valid) continue;
        active_.push_back({shapes_[i].aabb, &c->gameObject(), rb, i, c->isTrigger});
        if (c->isTrigger) ++triggers;
    }

    // Emptied even when no trigger is active, so that all earlier pairs then turn into exits.
    newPairs_.clear();
    if (triggers > 0) {
        // Sweep along x: only colliders whose box starts within reach of a trigger's box are tested.
        const size_t m = active_.size();
        byMinX_.resize(m);
        float widest = 0;
        for (size_t k = 0; k < m; ++k) {
            byMinX_[k] = k;
            // The widest box bounds how far left of a trigger a box can start and still reach it.
            widest = std::max(widest, active_[k].aabb.max.x - active_[k].aabb.min.x);
        }
        std::sort(byMinX_.begin(), byMinX_.end(),
                  [&](size_t a, size_t b) { return active_[a].aabb.min.x < active_[b].aabb.min.x; });
        const float slop = geometry2d::kContactSlop;
        for (size_t ti = 0; ti < m; ++ti) {
            const Active& t = active_[ti];
            if (!t.trigger) continue;
            // With a trigger spanning 10 to 12 and a widest box of 4, the walk begins at left
            // edges from 6 and stops past 12, give or take the slop. Starting at 10 would miss a
            // box from 7 to 11.
            const float from = t.aabb.min.x - widest - slop;
            auto first = std::lower_bound(byMinX_.begin(), byMinX_.end(), from,
                                          [&](size_t k, float x) { return active_[k].aabb.min.x < x; });
            for (auto it = first; it != byMinX_.end() && active_[*it].aabb.min.x <= t.aabb.max.x + slop; ++it) {
                const size_t oj = *it;
                const Active& o = active_[oj];
                // Self, and a trigger-trigger pair already found from its first trigger.
                if (oj == ti || (o.trigger && oj < ti)) continue;
                // Colliders on one object or of one body never pair. The null check matters: two
                // colliders without a body do not share one.
                if (!t.aabb.Overlaps(o.aabb) || o.go == t.go || (t.rb && t.rb == o.rb)) continue;
                if (!geometry2d::Overlaps(shapes_[t.index], shapes_[o.index])) continue;
                // A lower index in entries_ has a lower order number, so this gives the pair its a
                // < b form and a contact compares equal from pass to pass.
                size_t lo = std::min(t.index, o.index), hi = std::max(t.index, o.index);
                newPairs_.push_back({entries_[lo].order, entries_[hi].order, entries_[lo].collider, entries_[hi].collider});
            }
        }
        // set_difference needs both ranges sorted; pairs_ is, because it takes over this list in
        // the swap below.
        std::sort(newPairs_.begin(), newPairs_.end());
    }

    exits_.clear();
    enters_.clear();
    // With old pairs 1-2 and 1-3 and new pairs 1-3 and 2-3, the exit is 1-2, the enter is 2-3, and
    // 1-3 stays silent.
    std::set_difference(pairs_.begin(), pairs_.end(), newPairs_.begin(), newPairs_.end(), std::back_inserter(exits_));
    std::set_difference(newPairs_.begin(), newPairs_.end(), pairs_.begin(), pairs_.end(), std::back_inserter(enters_));
    // Stored before any handler runs, so a pass started by a handler compares with the current
    // contacts and does not report the same change again.
    pairs_.swap(newPairs_);
    if (exits_.empty() && enters_.empty()) return;

    // Handlers may query physics (or even run a pass) while these are delivered.
    std::vector<Pair> exits, enters;
    // Moved into locals because a nested pass clears exits_ and enters_, which would pull the
    // lists from under the loops below.
    exits.swap(exits_);
    enters.swap(enters_);
    for (const Pair& p : exits) Deliver(p, false);
    for (const Pair& p : enters) Deliver(p, true);
}

void Physics2DWorld::Deliver(const Pair& p, bool enter) {
    // A destroyed side drops the pair silently.
    if (!p.ca || !p.cb) return;
    NotifyObject(p.ca->gameObject(), p.cb, enter);
    // Checked again, since the first object's handlers may have destroyed either collider.
    if (!p.ca || !p.cb) return;
    NotifyObject(p.cb->gameObject(), p.ca, enter);
}

// ---------------------------------------------------------------------------------------------
// Queries

namespace Physics2D {

bool IsTouching(const Collider2D* a, const Collider2D* b) { return a && a->IsTouching(b); }

std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> out;
    geometry2d::Shape s;
    for (Collider2D* c : QueryCandidates(layerMask)) {
        c->WorldShape(s);
        if (geometry2d::ContainsPoint(s, point)) out.push_back(c);
    }
    // Stable, so colliders at equal z keep the registration order in which they were gathered.
    std::stable_sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) {
        return a->transform().position().z < b->transform().position().z;
    });
    return out;
}

Collider2D* OverlapPoint(Vector2 point, int layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> out;
    Vector2 dir = direction.Normalized();
    // NaN has to be caught before the clamp below, which would turn it into a ray of length 0.
    if (dir.SqrMagnitude() == 0 || std::isnan(distance)) return out;
    distance = std::max(0.0f, distance);
    bool startInside = Physics2DWorld::Current().queriesStartInColliders;
    geometry2d::Shape s;
    for (Collider2D* c : QueryCandidates(layerMask)) {
        c->WorldShape(s);
        geometry2d::RayHit h;
        if (!geometry2d::Raycast(s, origin, dir, distance, h)) continue;
        // A ray starting inside reports distance 0. With the setting off the collider is skipped
        // entirely, so its far side is not reported either.
        if (!startInside && h.distance == 0 && geometry2d::ContainsPoint(s, origin)) continue;
        RaycastHit2D hit;
        hit.collider = c;
        hit.point = h.point;
        hit.normal = h.normal;
        hit.distance = h.distance;
        // A hit at 4 on a ray of length 10 gives 0.4. A ray of length 0 would divide 0 by 0, hence
        // the special case.
        hit.fraction = std::isinf(distance) || distance == 0 ? 0.0f : h.distance / distance;
        out.push_back(hit);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return out;
}

RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    auto all = RaycastAll(origin, direction, distance, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

int OverlapCollider(const Collider2D* collider, std::vector<Collider2D*>& results, int layerMask) {
    if (!collider) {
        // Cleared so that the caller does not read results of an earlier call.
        results.clear();
        return 0;
    }
    return collider->OverlapCollider(results, layerMask);
}

bool queriesHitTriggers() { return Physics2DWorld::Current().queriesHitTriggers; }
void set_queriesHitTriggers(bool hit) { Physics2DWorld::Current().queriesHitTriggers = hit; }
bool queriesStartInColliders() { return Physics2DWorld::Current().queriesStartInColliders; }
void set_queriesStartInColliders(bool start) { Physics2DWorld::Current().queriesStartInColliders = start; }

}  // namespace Physics2D

}  // namespace engine
