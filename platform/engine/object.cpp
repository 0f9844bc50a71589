/*
 * Runs the life of game objects and components: creation, hierarchy, activation, cloning and
 * destruction. A world owns its objects through unique pointers, and everything else holds raw
 * pointers or watches on a pooled life slot. Public methods check their arguments, change the
 * hierarchy, refresh the cached activity flags and then let EngineCore run the handlers. Handlers
 * may re-enter any of this, so flags are set before calls and conditions are tested again
 * afterwards. Destroyed objects are marked dead at once but stay in a graveyard until the
 * outermost DepthGuard closes, which keeps raw pointers on the stack readable.
 */
#include "platform/engine/object.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "platform/engine/world_internal.h"

namespace engine {


namespace {
// Starts at 1, so the first ids handed out are never 0. Copies draw a new id as well.
std::atomic<uint64_t> g_nextInstanceId{1};

// The cloner given to transforms made by NewObject. The cast is unchecked, so src has to be a
// Transform, and the copy is marked as exactly that type because the Component copy constructor
// leaves the mark out.
std::unique_ptr<Component> CloneTransform(const Component& src) {
    auto copy = std::make_unique<Transform>(static_cast<const Transform&>(src));
    detail::EngineCore::MarkExactType<Transform>(*copy);
    return copy;
}

// Returns null for an Object that is neither a GameObject nor a Component; Destroy then ignores
// the request.
World* WorldOf(Object* o) {
    if (auto* g = dynamic_cast<GameObject*>(o)) return &g->world();
    if (auto* c = dynamic_cast<Component*>(o)) return &c->world();
    return nullptr;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Object and Ref

namespace detail {
namespace {
// The slot's link field has two uses: it points to the owner while the slot is taken and to the
// next free slot while it is not. Blocks are not given back, so a watch can still read the
// generation of a slot whose owner is long gone.
struct LifePool {
    std::mutex mutex;
    LifeSlot* free = nullptr;
    std::vector<std::unique_ptr<LifeSlot[]>> blocks;
};
// Never destroyed: watchers in static storage may read their slot after every other static is gone.
LifePool& Pool() {
    static LifePool* pool = new LifePool;
    return *pool;
}
constexpr size_t kSlotsPerBlock = 1024;
}  // namespace

LifeSlot* AcquireLifeSlot(Object* owner) {
    LifePool& p = Pool();
    std::lock_guard<std::mutex> lock(p.mutex);
    if (!p.free) {
        p.blocks.push_back(std::make_unique<LifeSlot[]>(kSlotsPerBlock));
        LifeSlot* block = p.blocks.back().get();
        // Threading the block backwards leaves slot 0 at the head of the free list, so slots are
        // handed out in ascending address order.
        for (size_t i = kSlotsPerBlock; i-- > 0;) {
            block[i].link = p.free;
            p.free = &block[i];
        }
    }
    LifeSlot* s = p.free;
    p.free = static_cast<LifeSlot*>(s->link);
    s->link = owner;
    return s;
}

void ReleaseLifeSlot(LifeSlot* slot) {
    LifePool& p = Pool();
    std::lock_guard<std::mutex> lock(p.mutex);
    // The generation changes on release rather than on acquire, so old watches are already invalid
    // before the slot can be given to a new owner.
    ++slot->generation;  // every watch of the old owner reads dead from here on
    slot->link = p.free;
    p.free = slot;
}
}  // namespace detail

uint32_t detail::NextCastTarget() {
    // Gives each call a number of its own, counting from 0. The counter is atomic, so concurrent
    // callers do not receive the same one.
    static std::atomic<uint32_t> next{0};
    return next++;
}

Object::Object() : id_(g_nextInstanceId++), slot_(detail::AcquireLifeSlot(this)) {}
Object::~Object() { MarkDead(); }
// Only the name is shared with the source. The copy has its own id and life slot, so watches on
// the original say nothing about the copy, and the life token is not carried over.
Object::Object(const Object& other)
    : name_(other.name_), id_(g_nextInstanceId++), slot_(detail::AcquireLifeSlot(this)) {}

// Can run more than once: destruction calls it early and the destructor calls it again. Clearing
// slot_ prevents a second release, which would put the same slot on the free list twice.
void Object::MarkDead() {
    if (slot_) {
        detail::ReleaseLifeSlot(slot_);
        slot_ = nullptr;
    }
    // The flag is set to false before the pointer is dropped, because other holders of the shared
    // token keep it and read the outcome there.
    if (token_) {
        *token_ = false;
        token_.reset();
    }
}

// The token is made on first request, so objects that nobody asks about pay nothing. After death
// no new one is made, and the caller receives an empty pointer.
const std::shared_ptr<bool>& Object::token() const {
    if (!token_ && slot_) token_ = std::make_shared<bool>(true);
    return token_;
}

// Points the reference at o, or at nothing when o is null, has the wrong type for caster_ or is
// dead. typed_ and the watch are set together so that they describe the same object.
void RefBase::Retarget(Object* o) {
    typed_ = (o && caster_) ? caster_(o) : nullptr;
    watch_ = typed_ ? detail::LifeWatch(o) : detail::LifeWatch();
    if (!watch_.alive()) typed_ = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Component

// The passes and the exact type are not copied: a copy may be of another type than its source (a
// base made from a derived object); whoever makes the copy sets them.
Component::Component(const Component& o) : Object(o), enabled_(o.enabled_), cloner_(o.cloner_) {}
Component::~Component() = default;

// Valid only after gameObject_ has been set by AttachComponent or by cloning; there is no null
// check here or in world().
Transform& Component::transform() const { return gameObject_->transform(); }
World& Component::world() const { return gameObject_->world(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && IsAlive() && gameObject_->activeInHierarchy();
}

// The flag is stored even when no handler can run yet; ActivateComponents reads it later. Handlers
// run only for a component that has had Awake and whose object is active and not in a scene under
// construction.
void Component::set_enabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    if (!gameObject_ || !IsAlive() || destroying_) return;
    GameObject& g = *gameObject_;
    if (!awakened_ || !g.activeInHierarchy() || detail::EngineCore::Suppressed(g)) return;
    World& w = g.world();
    detail::DepthGuard guard(w);
    if (e && !enabledCalled_) {
        // Set before the call so that a handler which toggles the component again sees the true
        // state. If OnEnable disables its own component, the nested call finds the flag set and
        // runs OnDisable, and the pair stays balanced.
        enabledCalled_ = true;
        detail::EngineCore::Call(w, *this, "OnEnable", [&] { OnEnable(); });
    } else if (!e && enabledCalled_) {
        enabledCalled_ = false;
        detail::EngineCore::Call(w, *this, "OnDisable", [&] { OnDisable(); });
    }
}

// ---------------------------------------------------------------------------------------------
// Transform

Transform::Transform(const Transform& o)
    : Component(o), localPosition_(o.localPosition_), localRotation_(o.localRotation_), localScale_(o.localScale_) {}

Transform* Transform::GetChild(int i) const {
    if (i < 0 || i >= childCount()) {
        Debug::LogError("Transform child out of bounds");
        return nullptr;
    }
    return children_[static_cast<size_t>(i)];
}

int Transform::GetSiblingIndex() const {
    // The index comes from whichever list holds this object: the parent's children, the template
    // roots or the roots of its scene. An object in none of them reports 0.
    if (parent_) {
        auto& c = parent_->children_;
        return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
    }
    GameObject& g = gameObject();
    const std::vector<GameObject*>* roots =
        g.isTemplate_ ? &g.world().internal().templateRoots : (g.scene_ ? &g.scene_->roots_ : nullptr);
    if (!roots) return 0;
    return static_cast<int>(std::find(roots->begin(), roots->end(), &g) - roots->begin());
}

namespace {
template <class V, class T>
void MoveInVector(V& v, T item, int index) {
    auto it = std::find(v.begin(), v.end(), item);
    if (it == v.end()) return;
    // The index refers to the list after removal, which is also the final position. Moving A to 2
    // in A B C D leaves B C D and then gives B C A D. The clamp takes out-of-range values to the
    // nearest end.
    v.erase(it);
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, item);
}
}  // namespace

void Transform::SetSiblingIndex(int i) {
    GameObject& g = gameObject();
    if (parent_) {
        MoveInVector(parent_->children_, this, i);
    } else if (g.isTemplate()) {
        MoveInVector(g.world().internal().templateRoots, &g, i);
    } else if (g.scene_) {
        MoveInVector(g.scene_->roots_, &g, i);
    }
    detail::EngineCore::OrderChanged(g.world());
}
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
// Any index beyond the end is clamped by MoveInVector, so a very large number means last.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Walks the path one name at a time, taking the first child that matches, active or not. It does
// not backtrack: for "a/b", if the first "a" has no "b", a second "a" is not tried. Empty parts
// are skipped, so "/a//b" equals "a/b", and a path without any names returns null rather than this
// transform.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        std::string part = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        if (!part.empty()) {
            const Transform* next = nullptr;
            for (Transform* c : cur->children_)
                if (c->gameObject().name() == part) { next = c; break; }
            if (!next) return nullptr;
            cur = next;
        }
        if (slash == std::string::npos) break;
        pos = slash + 1;
    }
    return cur == this ? nullptr : const_cast<Transform*>(cur);
}

// A transform counts as a child of itself. SetParent relies on this to refuse both itself and its
// descendants, which would close the hierarchy into a loop.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}
const Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    // At each level the point is scaled, rotated and then moved, and the result is a point in the
    // parent's space. The loop ends at the root, where that space is the world.
    for (const Transform* t = this; t; t = t->parent_)
        p = t->localRotation_ * Vector3::Scale(t->localScale_, p) + t->localPosition_;
    return p;
}

namespace {
// A zero scale flattens an axis and cannot be undone, so the lost coordinate becomes 0 instead of
// infinity or NaN.
float SafeDiv(float a, float b) { return b == 0 ? 0.0f : a / b; }
}  // namespace

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint from the outside in: the ancestors first, then this level's move,
    // rotation and scale in the opposite order.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = localRotation_.Inverse() * (p - localPosition_);
    return {SafeDiv(p.x, localScale_.x), SafeDiv(p.y, localScale_.y), SafeDiv(p.z, localScale_.z)};
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
void Transform::set_position(Vector3 p) { localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p; }
Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }
// Solves parent * local = q for the local rotation, so the inverse has to stand on the left.
void Transform::set_rotation(Quaternion q) { localRotation_ = parent_ ? parent_->rotation().Inverse() * q : q; }
// Multiplies the scales per axis and ignores rotation, so below a rotated parent with uneven scale
// it is only an approximation.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// Moves a whole subtree. Requests that would form a loop, cross worlds or touch something being
// destroyed are logged and change nothing, and naming the current parent returns early without
// altering sibling order.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& g = gameObject();
    World& w = g.world();
    if (newParent == parent_) return;
    if (g.destroying_ || (newParent && newParent->gameObject().destroying_)) {
        Debug::LogError("Cannot change the parent of '" + g.name() + "' while it is being destroyed.");
        return;
    }
    if (newParent && newParent->IsChildOf(*this)) {
        Debug::LogError("Cannot make '" + g.name() + "' a child of itself or of one of its children.");
        return;
    }
    if (newParent && &newParent->gameObject().world() != &w) {
        Debug::LogError("Cannot parent '" + g.name() + "' to an object of another world.");
        return;
    }
    detail::DepthGuard guard(w);
    // The world pose and activity have to be read before Detach, as both depend on the old
    // ancestors.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    bool wasActive = g.activeInHierarchy();

    detail::EngineCore::Detach(g);
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(this);
        detail::EngineCore::SetSceneRecursive(g, newParent->gameObject().scene_, newParent->gameObject().isTemplate_);
    } else if (g.isTemplate_) {
        w.internal().templateRoots.push_back(&g);
    } else {
        // An object that becomes a root stays in its scene while that scene is loaded and
        // otherwise moves to the active one, so it always ends up in some root list.
        Scene* s = g.scene_ && g.scene_->isLoaded() ? g.scene_ : detail::EngineCore::EnsureActiveScene(w);
        s->roots_.push_back(&g);
        detail::EngineCore::SetSceneRecursive(g, s, false);
    }
    // Needs the new parent link in place, since the flag is derived from the parent's. The
    // comparison with wasActive below depends on this refresh.
    detail::EngineCore::RefreshActivity(g);
    if (worldPositionStays) {
        // These setters convert through the new parent and write local values. Without
        // worldPositionStays the old local values remain and are simply read relative to the new
        // parent, so the object may jump.
        set_position(wp);
        set_rotation(wr);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        localScale_ = {SafeDiv(ws.x, ps.x), SafeDiv(ws.y, ps.y), SafeDiv(ws.z, ps.z)};
    }
    detail::EngineCore::OrderChanged(w);
    bool nowActive = g.activeInHierarchy();
    // The handlers come last, when links, flags and pose are consistent, because they may query or
    // change the hierarchy themselves.
    if (detail::EngineCore::Suppressed(g)) return;
    if (wasActive && !nowActive) detail::EngineCore::DeactivateTree(g);
    else if (!wasActive && nowActive) detail::EngineCore::ActivateTree(g);
}

// ---------------------------------------------------------------------------------------------
// GameObject

GameObject* GameObject::Create(std::string name, Transform* parent) {
    World& w = parent ? parent->gameObject().world() : World::Current();
    return Create(w, std::move(name), parent);
}

// A dead parent or one from another world does not make the call fail; the object is created as a
// root instead. The object is placed before activation so that handlers see it in its final
// position.
GameObject* GameObject::Create(World& world, std::string name, Transform* parent) {
    if (parent && !parent->IsAlive()) parent = nullptr;
    if (parent && &parent->gameObject().world() != &world) {
        Debug::LogError("Cannot create '" + name + "' under an object of another world; it is created at the root.");
        parent = nullptr;
    }
    detail::DepthGuard guard(world);
    GameObject* g = detail::EngineCore::NewObject(world, std::move(name));
    detail::EngineCore::PlaceRoot(world, *g, parent);
    detail::EngineCore::OrderChanged(world);
    if (g->activeInHierarchy() && !detail::EngineCore::Suppressed(*g)) detail::EngineCore::ActivateTree(*g);
    return g;
}

GameObject* GameObject::Find(const std::string& name) {
    GameObject* found = nullptr;
    World::Current().VisitObjects(false, [&](GameObject& g) {
        // The visitor answers false once it has a match, the same stop signal that VisitTree uses.
        if (g.name() == name) found = &g;
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    World::Current().VisitObjects(false, [&](GameObject& g) {
        if (g.tag() == tag) found = &g;
        return found == nullptr;
    });
    return found;
}

// Recomputes the activity from the parents and compares it with the cached flag. A mismatch means
// that a hierarchy change skipped RefreshActivity, and the program stops there instead of running
// handlers on wrong data.
void GameObject::CheckActivity() const {
    if (activeChain_ != detail::EngineCore::ActiveChain(*this)) {
        Debug::LogError("The activity kept for '" + name_ + "' no longer matches its parents");
        std::abort();
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    if (!IsAlive()) return;
    detail::DepthGuard guard(*world_);
    // Below an inactive parent the object is inactive both before and after, so its own flag
    // changes without any handler running. That flag takes effect when the parent becomes active.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    detail::EngineCore::RefreshActivity(*this);
    bool now = activeInHierarchy();
    if (was == now || destroying_ || detail::EngineCore::Suppressed(*this)) return;
    if (now) detail::EngineCore::ActivateTree(*this);
    else detail::EngineCore::DeactivateTree(*this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    World& w = *world_;
    detail::DepthGuard guard(w);
    if (!IsAlive()) {
        Debug::LogError("Cannot add a component to the destroyed object '" + name() + "'");
        // The refused component goes to the graveyard instead of being deleted here, so a caller
        // inside an outer DepthGuard can still touch its pointer until that guard closes.
        w.internal().graveComponents.push_back(std::move(c));
        return;
    }
    c->gameObject_ = this;
    // An object has exactly one transform, so adding another replaces the present one and takes
    // over its place in the hierarchy.
    if (transform_ && dynamic_cast<Transform*>(c.get())) {
        detail::EngineCore::ReplaceTransform(*this, std::move(c));
        return;
    }
    Component* raw = c.get();
    components_.push_back(std::move(c));
    detail::EngineCore::OrderChanged(w);
    if (!activeInHierarchy() || destroying_ || detail::EngineCore::Suppressed(*this)) return;
    detail::EngineCore::ActivateComponents(w, {raw});
}

void GameObject::VisitTree(bool includeInactive, const std::function<bool(GameObject&)>& visit) const {
    if (!includeInactive && !activeChain_) return;
    // Depth-first with one stack for the whole walk. An object's children are taken right after it
    // is visited (so the visitor may change them), and each child's own flag is read when its turn
    // comes, as a recursive walk over a copy of every child list would.
    std::vector<Transform*> pending;
    pending.push_back(transform_);
    while (!pending.empty()) {
        GameObject& g = *pending.back()->gameObject_;
        pending.pop_back();
        if (&g != this && !includeInactive && !g.activeSelf_) continue;
        // A false answer ends the whole walk, not just this branch.
        if (!visit(g)) return;
        const auto& kids = g.transform_->children_;
        // Children go on the stack in reverse so that the first is popped first. With A and B as
        // children, A and everything below it are visited before B.
        pending.insert(pending.end(), kids.rbegin(), kids.rend());
    }
}

namespace {
void SendPointer(GameObject& g, bool down) {
    if (!g.activeInHierarchy()) return;
    World& w = g.world();
    detail::DepthGuard guard(w);
    std::vector<Component*> comps;
    // Handlers may add or remove components, which would invalidate an iterator over the live
    // list. The copy fixes who is asked, and the checks in the loop drop those that have since
    // died, been disabled or not yet started.
    for (auto& c : g.components()) comps.push_back(c.get());
    for (Component* c : comps) {
        if (!c->IsAlive() || !c->isActiveAndEnabled() || !c->started()) continue;
        if (down) detail::EngineCore::Call(w, *c, "OnPointerDown", [&] { c->OnPointerDown(); });
        else detail::EngineCore::Call(w, *c, "OnPointerUp", [&] { c->OnPointerUp(); });
    }
}
}  // namespace

void GameObject::SendPointerDown() { SendPointer(*this, true); }
void GameObject::SendPointerUp() { SendPointer(*this, false); }

// ---------------------------------------------------------------------------------------------
// Destruction and instantiation

void Destroy(Object* o, float delaySeconds) {
    if (!o || !o->IsAlive()) return;
    World* w = WorldOf(o);
    if (!w) return;
    if (auto* t = dynamic_cast<Transform*>(o)) {
        Debug::LogError("Can't destroy Transform component of '" + t->gameObject().name() +
                        "'. If you want to destroy the game object, please call 'Destroy' on the game "
                        "object instead. Destroying the transform component is not allowed.");
        return;
    }
    detail::EngineCore::MarkDestroyPending(*o);
    // Negative delays and NaN both fail the comparison and count as 0.
    double delay = delaySeconds > 0 ? delaySeconds : 0.0;
    // Nothing is destroyed here; the request is queued with its due time. The watch is stored with
    // the pointer because the object may be destroyed by other means before then.
    w->internal().pendingDestroy.push_back({o, detail::LifeWatch(o), w->time() + delay});
}

void DestroyImmediate(Object* o) {
    if (!o || !o->IsAlive()) return;
    if (auto* g = dynamic_cast<GameObject*>(o)) {
        detail::EngineCore::DestroyObjectNow(*g);
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        // Only the object's current transform is refused, since the object cannot exist without
        // one.
        if (dynamic_cast<Transform*>(c) && &c->gameObject().transform() == c) {
            Debug::LogError("Can't destroy Transform component of '" + c->gameObject().name() +
                            "'. If you want to destroy the game object, please call 'Destroy' on the game "
                            "object instead. Destroying the transform component is not allowed.");
            return;
        }
        detail::EngineCore::DestroyComponentNow(*c);
    }
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    GameObject* root = nullptr;
    // The empty position and rotation are placeholders, which InstantiateImpl ignores while its
    // usePose argument is false.
    detail::EngineCore::InstantiateImpl(original, parent, worldPositionStays, nullptr, false, {}, {}, &root);
    return root;
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    GameObject* root = nullptr;
    // The pose is in world space even when a parent is given. Scale stays the original's local
    // scale.
    detail::EngineCore::InstantiateImpl(original, parent, false, nullptr, true, position, rotation, &root);
    return root;
}

// Clones the whole object that owns the component and returns the matching component in the copy,
// or null if that one could not be copied or died during activation.
Component* detail::InstantiateComponent(const Component& original, Transform* parent, bool worldPositionStays) {
    GameObject* root = nullptr;
    return EngineCore::InstantiateImpl(original.gameObject(), parent, worldPositionStays, &original, false, {}, {},
                                       &root);
}

// ---------------------------------------------------------------------------------------------
// EngineCore: object operations

namespace detail {

// Counts nested engine calls. A function that may run handlers holds one while it uses raw
// pointers, because memory is released only when the count returns to 0.
DepthGuard::DepthGuard(World& world) : w(world) { ++w.internal().callDepth; }
DepthGuard::~DepthGuard() {
    if (--w.internal().callDepth == 0) EngineCore::FlushGraveyard(w);
}

void EngineCore::ReportException(Component& c, const char* handler, std::exception_ptr e) {
    std::string what;
    try {
        // Rethrowing is the way to read the message out of an exception_ptr. The pointer must not
        // be null, as rethrowing a null one is undefined.
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        what = x.what();
    } catch (...) {
        what = "unknown exception";
    }
    std::string objName = c.gameObject_ ? c.gameObject_->name() : std::string();
    Debug::LogError("Exception in " + TypeFullName(typeid(c)) + "." + handler + " on '" + objName + "': " + what);
}

bool EngineCore::ActiveChain(const GameObject& g) {
    // Works from the individual flags alone and not from the cached activeChain_, which is what
    // makes it usable as a check on the cache.
    for (const Transform* t = g.transform_; t; t = t->parent_)
        if (!t->gameObject_->activeSelf_) return false;
    return true;
}

void EngineCore::RefreshActivity(GameObject& g) {
    const Transform* parent = g.transform_->parent_;
    // Trusts the parent's cached flag, so refreshing has to start at the topmost object that
    // changed. The recursion then sets each parent before its children.
    g.activeChain_ = g.activeSelf_ && (!parent || parent->gameObject_->activeChain_);
    for (Transform* t : g.transform_->children_) RefreshActivity(*t->gameObject_);
}

void EngineCore::CollectTree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* t : root.transform_->children_) CollectTree(*t->gameObject_, out);
}

namespace {
void CollectActive(GameObject& g, std::vector<Component*>& out) {
    // An inactive object hides its whole subtree. Only the object's own flag is read, so the
    // caller answers for the ancestors.
    if (!g.activeSelf()) return;
    for (auto& c : g.components()) out.push_back(c.get());
    for (Transform* t : g.transform().children()) CollectActive(t->gameObject(), out);
}
}  // namespace

// Awake runs for the whole batch before the first OnEnable, so an OnEnable handler can count on
// its neighbours being initialised. A disabled component still gets Awake but no OnEnable.
void EngineCore::ActivateComponents(World& w, const std::vector<Component*>& comps) {
    DepthGuard guard(w);
    for (Component* c : comps) {
        // Tested anew for each component because an earlier handler in the same batch may have
        // destroyed it or deactivated its object. One skipped here keeps awakened_ unset and gets
        // its turn at the next activation.
        if (!c->IsAlive() || c->awakened_ || c->destroying_) continue;
        GameObject& g = *c->gameObject_;
        if (!g.activeInHierarchy() || Suppressed(g)) continue;
        c->awakened_ = true;
        Call(w, *c, "Awake", [&] { c->Awake(); });
    }
    for (Component* c : comps) {
        if (!c->IsAlive() || !c->awakened_ || c->enabledCalled_ || !c->enabled_ || c->destroying_) continue;
        GameObject& g = *c->gameObject_;
        if (!g.activeInHierarchy() || Suppressed(g)) continue;
        c->enabledCalled_ = true;
        Call(w, *c, "OnEnable", [&] { c->OnEnable(); });
    }
}

void EngineCore::ActivateTree(GameObject& root) {
    std::vector<Component*> comps;
    // The root itself may be active only through this call's caller; collect from it regardless.
    for (auto& c : root.components_) comps.push_back(c.get());
    for (Transform* t : root.transform_->children_) CollectActive(*t->gameObject_, comps);
    ActivateComponents(*root.world_, comps);
}

void EngineCore::DeactivateTree(GameObject& root) {
    World& w = *root.world_;
    DepthGuard guard(w);
    // Routines are stopped before the handlers run, so OnDisable finds them already ended. The
    // activity flags must have been refreshed by then.
    StopRoutinesOfInactiveHosts(w);
    std::vector<Component*> comps;
    // The root's own flag may already be false, so its components are taken directly;
    // CollectActive would skip them together with the subtree.
    for (auto& c : root.components_) comps.push_back(c.get());
    for (Transform* t : root.transform_->children_) CollectActive(*t->gameObject_, comps);
    for (Component* c : comps) {
        if (!c->IsAlive() || !c->enabledCalled_) continue;
        // A handler may have switched the tree back on, in which case the remaining components
        // keep their enabled state. awakened_ is left alone, so a later activation runs OnEnable
        // without a second Awake.
        if (c->gameObject_->activeInHierarchy()) continue;
        c->enabledCalled_ = false;
        Call(w, *c, "OnDisable", [&] { c->OnDisable(); });
    }
}

// Takes an object out of the one list that refers to it. Its scene, template flag and cached
// activity still show the old place, so a caller that keeps the object must set those again.
void EngineCore::Detach(GameObject& g) {
    Transform& t = *g.transform_;
    auto& in = g.world_->internal();
    if (t.parent_) {
        auto& c = t.parent_->children_;
        c.erase(std::remove(c.begin(), c.end(), &t), c.end());
        t.parent_ = nullptr;
        return;
    }
    auto& tr = in.templateRoots;
    tr.erase(std::remove(tr.begin(), tr.end(), &g), tr.end());
    if (g.scene_) {
        auto& r = g.scene_->roots_;
        r.erase(std::remove(r.begin(), r.end(), &g), r.end());
    }
}

void EngineCore::SetSceneRecursive(GameObject& g, Scene* scene, bool isTemplate) {
    g.scene_ = scene;
    g.isTemplate_ = isTemplate;
    for (Transform* t : g.transform_->children_) SetSceneRecursive(*t->gameObject_, scene, isTemplate);
}

GameObject* EngineCore::NewObject(World& w, std::string name) {
    std::unique_ptr<GameObject> g(new GameObject());
    g->world_ = &w;
    g->name_ = std::move(name);
    auto t = std::make_unique<Transform>();
    t->gameObject_ = g.get();
    t->cloner_ = &CloneTransform;
    MarkExactType<Transform>(*t);
    g->transform_ = t.get();
    // The transform sits at index 0. ReplaceTransform writes to that index and cloning starts its
    // component loop at 1, so this order must hold.
    g->components_.push_back(std::move(t));
    GameObject* raw = g.get();
    // The world's map is the owner from here on. The object is in no parent or root list until
    // PlaceRoot runs.
    w.internal().owned.emplace(raw, std::move(g));
    return raw;
}

// Places the object under a parent as well, not only at the root. Without a parent, a scene under
// construction takes precedence over the active scene.
void EngineCore::PlaceRoot(World& w, GameObject& g, Transform* parent) {
    auto& in = w.internal();
    if (parent) {
        g.transform_->parent_ = parent;
        parent->children_.push_back(g.transform_);
        SetSceneRecursive(g, parent->gameObject_->scene_, parent->gameObject_->isTemplate_);
        RefreshActivity(g);
        return;
    }
    Scene* s = in.building ? in.building : EnsureActiveScene(w);
    s->roots_.push_back(&g);
    SetSceneRecursive(g, s, false);
    RefreshActivity(g);
}

bool EngineCore::Suppressed(const GameObject& g) {
    auto& in = g.world_->internal();
    // Handlers are held back for objects of the scene that is being built, while objects elsewhere
    // in the world run as usual.
    return in.building && g.scene_ == in.building;
}

void EngineCore::FlushGraveyard(World& w) {
    auto& in = w.internal();
    if (in.callDepth != 0) return;
    in.callDepth = 1;  // destructors that reach the engine must not free the graveyard again
    // Destructors can bury more objects, so the lists are moved out and the loop repeats until
    // both stay empty. Separately buried components are freed before objects, as they may still
    // point to one of them.
    while (!in.graveObjects.empty() || !in.graveComponents.empty()) {
        auto comps = std::move(in.graveComponents);
        in.graveComponents.clear();
        auto objs = std::move(in.graveObjects);
        in.graveObjects.clear();
        comps.clear();
        objs.clear();
    }
    in.callDepth = 0;
}

void EngineCore::OrderChanged(World& w) {
    auto& in = w.internal();
    in.orderDirty = true;
    ++in.orderVersion;
}

void EngineCore::NotifyDestroyed(World& w, Object& o) {
    // An index is used instead of an iterator so that the list may grow during a call. An
    // exception from one system is contained and the others are still told. The object passed in
    // is already marked dead, though its memory is intact.
    for (size_t i = 0; i < w.systemOrder_.size(); ++i) {
        try {
            w.systemOrder_[i]->OnObjectDestroyed(o);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
        }
    }
}

// Destroys a whole tree in stages: disable handlers, routines, destroy handlers, bookkeeping,
// marking dead, notification and burial. Each stage finishes for the batch before the next starts,
// so handlers still find the doomed tree in place.
void EngineCore::DestroyObjectNow(GameObject& root) {
    if (!root.IsAlive() || root.destroying_) return;
    World& w = *root.world_;
    auto& in = w.internal();
    DepthGuard guard(w);

    // Handlers may add objects under the doomed tree: walk it again until nothing new appears.
    std::vector<GameObject*> all;
    std::unordered_map<const GameObject*, bool> seen;
    for (int round = 0; round < 64; ++round) {
        std::vector<GameObject*> tree;
        CollectTree(root, tree);
        std::vector<GameObject*> fresh;
        for (GameObject* g : tree)
            if (seen.emplace(g, true).second) fresh.push_back(g);
        if (fresh.empty()) break;
        // The whole batch is flagged before the first handler, so attempts from handlers to
        // reparent, toggle or destroy parts of it are refused or run no callbacks.
        for (GameObject* g : fresh) g->destroying_ = true;
        for (GameObject* g : fresh)
            for (size_t i = 0; i < g->components_.size(); ++i) {
                Component* c = g->components_[i].get();
                if (!c->enabledCalled_) continue;
                c->enabledCalled_ = false;
                Call(w, *c, "OnDisable", [&] { c->OnDisable(); });
            }
        StopRoutinesWhere(w, [](const RoutineEntry& e) { return e.host->gameObject_->destroying_; });
        for (GameObject* g : fresh)
            for (size_t i = 0; i < g->components_.size(); ++i) {
                Component* c = g->components_[i].get();
                c->destroying_ = true;
                // A component that never had Awake gets no OnDestroy either.
                if (!c->awakened_) continue;
                Call(w, *c, "OnDestroy", [&] { c->OnDestroy(); });
            }
        all.insert(all.end(), fresh.begin(), fresh.end());
    }
    // Routines started by the destruction handlers themselves.
    StopRoutinesWhere(w, [](const RoutineEntry& e) { return e.host->gameObject_->destroying_; });

    for (GameObject* g : all) {
        auto it = in.destroySources.find(g);
        if (it != in.destroySources.end()) {
            it->second.Cancel();
            in.destroySources.erase(it);
        }
        in.assetInstances.erase(g);
        for (auto a = in.assets.begin(); a != in.assets.end();)
            a = a->second == g ? in.assets.erase(a) : std::next(a);
    }
    // Only the root is unlinked from the outside; the objects below stay linked to one another
    // until they are freed together.
    Detach(root);
    // The entire tree is dead before the first notification, so a system that looks at a relative
    // of the reported object does not find it half alive.
    for (GameObject* g : all) {
        for (auto& c : g->components_) c->MarkDead();
        g->MarkDead();
    }
    for (GameObject* g : all) {
        NotifyDestroyed(w, *g);
        for (auto& c : g->components_) NotifyDestroyed(w, *c);
    }
    for (GameObject* g : all) {
        auto it = in.owned.find(g);
        if (it != in.owned.end()) {
            // Ownership moves from the world to the graveyard, and the memory goes when the
            // outermost guard closes.
            in.graveObjects.push_back(std::move(it->second));
            in.owned.erase(it);
        }
    }
    OrderChanged(w);
}

void EngineCore::DestroyComponentNow(Component& c) {
    if (!c.IsAlive() || c.destroying_ || !c.gameObject_) return;
    GameObject& g = *c.gameObject_;
    // The transform goes only with its object. When the whole object is being destroyed,
    // DestroyObjectNow takes care of its components.
    if (&c == g.transform_ || g.destroying_) return;
    World& w = *g.world_;
    DepthGuard guard(w);
    c.destroying_ = true;
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        Call(w, c, "OnDisable", [&] { c.OnDisable(); });
    }
    StopRoutinesWhere(w, [&](const RoutineEntry& e) { return e.host == &c; });
    if (c.awakened_) Call(w, c, "OnDestroy", [&] { c.OnDestroy(); });
    // Repeated because OnDestroy itself may have started routines on this component.
    StopRoutinesWhere(w, [&](const RoutineEntry& e) { return e.host == &c; });
    auto& v = g.components_;
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it->get() == &c) {
            // Moving the pointer out before the erase keeps the component in memory, so c can
            // still be used below. The search comes after the handlers, as they may have changed
            // the list.
            w.internal().graveComponents.push_back(std::move(*it));
            v.erase(it);
            break;
        }
    c.MarkDead();
    NotifyDestroyed(w, c);
    OrderChanged(w);
}

// The cast below is unchecked and relies on AttachComponent having tested the type. The new
// transform takes over the pose and all links in both directions, so the hierarchy and sibling
// order stay as they were.
void EngineCore::ReplaceTransform(GameObject& g, std::unique_ptr<Component> nc) {
    World& w = *g.world_;
    DepthGuard guard(w);
    Transform* old = g.transform_;
    auto* t = static_cast<Transform*>(nc.get());
    t->localPosition_ = old->localPosition_;
    t->localRotation_ = old->localRotation_;
    t->localScale_ = old->localScale_;
    t->parent_ = old->parent_;
    t->children_ = old->children_;
    for (Transform* c : t->children_) c->parent_ = t;
    if (t->parent_)
        for (auto& c : t->parent_->children_)
            if (c == old) c = t;
    // Has to happen while old is still in place, since routines hosted by it would otherwise go on
    // with a dead host.
    StopRoutinesWhere(w, [&](const RoutineEntry& e) { return e.host == old; });
    w.internal().graveComponents.push_back(std::move(g.components_[0]));
    g.components_[0] = std::move(nc);
    g.transform_ = t;
    old->destroying_ = true;
    old->MarkDead();
    NotifyDestroyed(w, *old);
    OrderChanged(w);
    if (g.activeInHierarchy() && !g.destroying_ && !Suppressed(g)) ActivateComponents(w, {t});
}

// Clones the tree in its original world, redirects references that point inside it, places and
// poses the root, and then activates it. The return value is the copy of counterpartOf, and the
// new root comes back through rootOut.
Component* EngineCore::InstantiateImpl(const GameObject& original, Transform* parent, bool wps,
                                       const Component* counterpartOf, bool usePose, Vector3 pos, Quaternion rot,
                                       GameObject** rootOut) {
    *rootOut = nullptr;
    if (!original.IsAlive()) {
        Debug::LogError("The Object you want to instantiate is null.");
        return nullptr;
    }
    World& w = *original.world_;
    if (parent && !parent->IsAlive()) parent = nullptr;
    DepthGuard guard(w);

    // Maps each source object and component to its copy. Both the redirection of references and
    // the final counterpart lookup read it.
    std::unordered_map<const Object*, Object*> map;
    CloneRecorder recorder;
    // Recording is switched on only around the cloner calls. The destructor restores the previous
    // recorder, so nested cloning and exceptions leave it as it was.
    struct RecorderScope {
        CloneRecorder* prev;
        CloneRecorder* mine;
        void On() { g_cloneRecorder = mine; }
        void Off() { g_cloneRecorder = prev; }
        ~RecorderScope() { g_cloneRecorder = prev; }
    } scope{g_cloneRecorder, &recorder};

    std::function<GameObject*(const GameObject&)> clone = [&](const GameObject& src) -> GameObject* {
        std::unique_ptr<GameObject> g(new GameObject());
        g->world_ = &w;
        g->name_ = src.name_;
        g->tag_ = src.tag_;
        g->layer_ = src.layer_;
        g->activeSelf_ = src.activeSelf_;
        g->activeChain_ = src.activeSelf_;  // a root until its parent takes it
        GameObject* raw = g.get();
        // Ownership passes to the world before any component is copied, so the new object has an
        // owner even if a copy constructor throws.
        w.internal().owned.emplace(raw, std::move(g));
        map[&src] = raw;

        const Transform& st = *src.transform_;
        scope.On();
        std::unique_ptr<Component> tc = st.cloner_ ? st.cloner_(st) : std::make_unique<Transform>(st);
        scope.Off();
        tc->gameObject_ = raw;
        raw->transform_ = static_cast<Transform*>(tc.get());
        map[&st] = tc.get();
        raw->components_.push_back(std::move(tc));

        for (size_t i = 1; i < src.components_.size(); ++i) {
            const Component& sc = *src.components_[i];
            // A missing cloner costs only this component; the rest of the object is still copied.
            // References to the skipped one are not in the map and keep pointing at the original.
            if (!sc.cloner_) {
                Debug::LogError("Instantiate: the component " + TypeFullName(typeid(sc)) + " on '" + src.name_ +
                                "' cannot be copied (its type is not copy-constructible); it is skipped.");
                continue;
            }
            scope.On();
            std::unique_ptr<Component> cc = sc.cloner_(sc);
            scope.Off();
            cc->gameObject_ = raw;
            map[&sc] = cc.get();
            raw->components_.push_back(std::move(cc));
        }
        for (Transform* child : st.children_) {
            // Children are cloned completely before they are linked, so the recursion works on
            // finished subtrees and sibling order matches the source.
            GameObject* k = clone(*child->gameObject_);
            k->transform_->parent_ = raw->transform_;
            raw->transform_->children_.push_back(k->transform_);
            RefreshActivity(*k);
        }
        return raw;
    };

    Vector3 wp = original.transform_->position();
    Quaternion wr = original.transform_->rotation();
    Vector3 ws = original.transform_->lossyScale();
    GameObject* root = clone(original);
    scope.Off();

    for (RefBase* r : recorder.refs) {
        auto it = map.find(r->object());
        // A reference to something inside the source tree moves to its copy, while one to an
        // outside object stays. If a component refers to its own child B, the clone refers to the
        // copied B.
        if (it != map.end()) r->Retarget(it->second);
    }

    root->name_ += "(Clone)";
    // Also sets scene and template flag for the entire copy, so a clone of a template placed
    // without a parent becomes an ordinary scene object.
    PlaceRoot(w, *root, parent);
    Transform& rt = *root->transform_;
    if (usePose) {
        rt.set_position(pos);
        rt.set_rotation(rot);
    } else if (!parent || wps) {
        rt.set_position(wp);
        rt.set_rotation(wr);
        Vector3 ps = rt.parent_ ? rt.parent_->lossyScale() : Vector3::one();
        rt.localScale_ = {SafeDiv(ws.x, ps.x), SafeDiv(ws.y, ps.y), SafeDiv(ws.z, ps.z)};
    }
    OrderChanged(w);
    if (root->activeInHierarchy() && !Suppressed(*root)) ActivateTree(*root);
    *rootOut = root->IsAlive() ? root : nullptr;
    if (!counterpartOf) return nullptr;
    auto it = map.find(counterpartOf);
    if (it == map.end() || !it->second->IsAlive()) return nullptr;
    return static_cast<Component*>(it->second);
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Type names and layers

namespace {
std::string Demangle(const std::type_info& t) {
    int status = 0;
    char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string s = (status == 0 && d) ? std::string(d) : std::string(t.name());
    // The demangler allocates with malloc, so free is the matching release; on failure the pointer
    // is null, which free accepts.
    std::free(d);
    return s;
}
}  // namespace

// Turns "::" into "." outside template arguments: game::Panel<ui::Item> becomes
// game.Panel<ui::Item>. The lock is not held while demangling, so two threads may compute the same
// name; emplace keeps the first and both return equal text.
std::string TypeFullName(const std::type_info& t) {
    static std::mutex mutex;
    static std::unordered_map<std::type_index, std::string> cache;
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = cache.find(std::type_index(t));
        if (it != cache.end()) return it->second;
    }
    std::string s = Demangle(t);
    std::string out;
    out.reserve(s.size());
    int depth = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        char ch = s[i];
        if (ch == '<') ++depth;
        else if (ch == '>') --depth;
        if (depth == 0 && ch == ':' && i + 1 < s.size() && s[i + 1] == ':') {
            out += '.';
            ++i;
            continue;
        }
        out += ch;
    }
    std::lock_guard<std::mutex> lock(mutex);
    cache.emplace(std::type_index(t), out);
    return out;
}

std::string TypeShortName(const std::type_info& t) {
    std::string full = TypeFullName(t);
    int depth = 0;
    size_t cut = std::string::npos;
    for (size_t i = 0; i < full.size(); ++i) {
        // Dots inside angle brackets are ignored, so the cut falls before the type's own name and
        // not within its arguments.
        if (full[i] == '<') ++depth;
        else if (full[i] == '>') --depth;
        else if (full[i] == '.' && depth == 0) cut = i;
    }
    return cut == std::string::npos ? full : full.substr(cut + 1);
}

namespace {
struct LayerTable {
    std::mutex mutex;
    std::array<std::string, 32> names{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", ""};
};
LayerTable& Layers() {
    static LayerTable t;
    return t;
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // Slots without a name hold empty strings, so an empty request would otherwise match the first
    // of them.
    if (name.empty()) return -1;
    auto& t = Layers();
    std::lock_guard<std::mutex> lock(t.mutex);
    for (int i = 0; i < kLayerCount; ++i)
        if (t.names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return "";
    auto& t = Layers();
    std::lock_guard<std::mutex> lock(t.mutex);
    // Returns a copy made under the lock, so a later SetLayerName cannot change the caller's
    // string.
    return t.names[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) return;
    auto& t = Layers();
    std::lock_guard<std::mutex> lock(t.mutex);
    t.names[static_cast<size_t>(layer)] = std::move(name);
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    for (auto& n : names) {
        int l = NameToLayer(n);
        // Unknown names add nothing to the mask. The shift is unsigned because layer 31 would
        // overflow a signed int. With the initial names, "Water" and "UI" are layers 4 and 5 and
        // give 16 + 32 = 48.
        if (l >= 0) mask |= static_cast<int>(1u << l);
    }
    return mask;
}

}  // namespace engine
