#pragma once
// Objects of the engine: GameObject, Component, Transform and the non-owning Ref<T>.
//
// Ownership: the World owns every GameObject; a GameObject owns its components. Game code keeps
// Ref<T> (never a raw pointer across frames): a Ref reads as empty once its object is destroyed.
// Destroy() is deferred to the end of the frame; until then the object runs and Refs stay valid.
//
// Lifecycle (see World::Step for the frame order):
//   Awake      once, when the component first exists on an object active in the hierarchy
//   OnEnable   right after Awake, and whenever it becomes enabled on an active object
//   Start      once, in the first start pass after it is enabled on an active object
//   Update / LateUpdate / FixedUpdate (every 0.02 s of game time)
//   OnDisable  the reverse of OnEnable, and before destruction
//   OnDestroy  when destroyed, only if Awake ran
//   OnPointerDown / OnPointerUp   press and release on the object's 2D collider
//   OnApplicationPause / OnApplicationFocus / OnApplicationQuit reach every component.
// Creation and activation of a tree (a loaded scene, an instantiated copy, an object activated for
// the first time) run every Awake of the tree first, then every OnEnable, in hierarchy order
// (parents first, components in their order on the object).
// A handler that throws is caught and logged as one error line
//   Exception in <TypeFullName>.<Handler> on '<object name>': <what>
// and the frame goes on.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/math.h"

namespace engine {

class World;
class Scene;
class Object;
class GameObject;
class Component;
class Transform;
class Collider2D;
class RefBase;

namespace detail {
// The engine's own access to the private state of objects (defined in the engine's sources).
struct EngineCore;
}  // namespace detail

namespace detail {
// Liveness of engine objects, kept the way ids are kept valid by index and generation: every live
// Object holds one slot; its destruction bumps the slot's generation and hands the slot back for
// reuse. A watcher keeps the slot and the generation it saw, and reads alive while the two still
// match: one load and one compare, no reference count. Slots are never freed, so a watcher may
// outlive every object (and the world). Slots are taken and returned under a lock; reading one is
// plain, like every other use of engine objects on the main thread.
struct LifeSlot {
    uint64_t generation = 1;
    void* link = nullptr;  // the owning Object while in use, the next free slot while free
};
LifeSlot* AcquireLifeSlot(Object* owner);
void ReleaseLifeSlot(LifeSlot* slot);

// A plain-value watch on one object's life (empty: never alive).
class LifeWatch {
public:
    LifeWatch() = default;
    inline explicit LifeWatch(const Object* o);
    bool alive() const { return slot_ && slot_->generation == generation_; }
    Object* object() const { return alive() ? static_cast<Object*>(slot_->link) : nullptr; }

private:
    const LifeSlot* slot_ = nullptr;
    uint64_t generation_ = 0;
};
}  // namespace detail

// Base of GameObject and Component: a name, an instance id and the liveness slot that Refs watch.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object& other);             // copies the name; gets a fresh id and slot
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    uint64_t GetInstanceID() const { return id_; }

    // False once the object is really destroyed (after the deferred destruction took effect).
    bool IsAlive() const { return slot_ != nullptr; }
    // True between Destroy() and the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

    // A shared flag that turns false when the object is destroyed, for code that keeps a
    // std::weak_ptr<bool>. It is made on first request; Ref<T> is the cheaper way to watch.
    const std::shared_ptr<bool>& token() const;

protected:
    friend class World;
    friend class GameObject;
    friend class detail::LifeWatch;
    friend struct detail::EngineCore;
    void MarkDead();
    std::string name_;
    uint64_t id_;
    detail::LifeSlot* slot_;
    mutable std::shared_ptr<bool> token_;
    bool destroyPending_ = false;
    bool destroying_ = false;  // its destruction handlers are running
};

inline detail::LifeWatch::LifeWatch(const Object* o) {
    if (o && o->slot_) {
        slot_ = o->slot_;
        generation_ = o->slot_->generation;
    }
}

namespace detail {
// While a template is being cloned, every Ref copied is recorded so that references into the
// cloned tree can be pointed at the copy afterwards.
struct CloneRecorder {
    std::vector<RefBase*> refs;
    void Forget(RefBase* r) {
        for (size_t i = refs.size(); i-- > 0;)
            if (refs[i] == r) { refs.erase(refs.begin() + static_cast<std::ptrdiff_t>(i)); return; }
    }
    void Note(RefBase* r) {
        for (size_t i = refs.size(); i-- > 0;)
            if (refs[i] == r) return;
        refs.push_back(r);
    }
};
// Defined inline with a constant initialiser so that every use reads the thread-local slot
// directly (an extern thread_local goes through a wrapper that UBSan misreports as a null load).
inline thread_local CloneRecorder* g_cloneRecorder = nullptr;
}  // namespace detail

// Type-erased part of Ref<T>: the target's life watch, its typed address and the cast that gives
// the typed address of another object (for instantiation's remapping).
class RefBase {
public:
    Object* object() const { return watch_.object(); }
    bool IsValid() const { return watch_.alive(); }
    // Points this reference at another object (used by instantiation's remapping).
    void Retarget(Object* o);

protected:
    RefBase() = default;
    RefBase(Object* o, void* typed, void* (*caster)(Object*))
        : watch_(o), typed_(o ? typed : nullptr), caster_(caster) {}
    RefBase(const RefBase& o) : watch_(o.watch_), typed_(o.typed_), caster_(o.caster_) {
        if (detail::g_cloneRecorder && IsValid()) detail::g_cloneRecorder->refs.push_back(this);
    }
    RefBase& operator=(const RefBase& o) {
        watch_ = o.watch_;
        typed_ = o.typed_;
        caster_ = o.caster_;
        if (detail::g_cloneRecorder && IsValid()) detail::g_cloneRecorder->Note(this);
        return *this;
    }
    // A reference that dies while a copy is being made (a temporary) must not be retargeted later.
    ~RefBase() {
        if (detail::g_cloneRecorder) detail::g_cloneRecorder->Forget(this);
    }
    detail::LifeWatch watch_;
    void* typed_ = nullptr;
    void* (*caster_)(Object*) = nullptr;
};

// Non-owning reference to a GameObject or a component. Reads as empty (false, get() == nullptr)
// once the target is destroyed. Comparing two Refs compares their targets.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : RefBase(AsObject(p), p, &Cast) {}
    Ref(T& p) : Ref(&p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}
    Ref(const Ref& o) = default;
    Ref& operator=(const Ref& o) = default;

    T* get() const { return IsValid() ? static_cast<T*>(typed_) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    template <class U>
    bool operator==(const Ref<U>& o) const { return object() == o.object(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

    // A reference of another type to the same object (nothing when it is not one).
    template <class U>
    Ref<U> As() const { return Ref<U>(get() ? dynamic_cast<U*>(get()) : nullptr); }

private:
    static Object* AsObject(T* p) {
        if (!p) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) return static_cast<Object*>(p);
        else return dynamic_cast<Object*>(p);
    }
    static void* Cast(Object* o) { return o ? static_cast<void*>(dynamic_cast<T*>(o)) : nullptr; }
};

namespace detail {
// The per-frame passes a component takes part in: those whose handler its type overrides.
enum PassBits : uint8_t { kUpdatePass = 1, kLateUpdatePass = 2, kFixedUpdatePass = 4, kAllPasses = 7 };
template <class T> constexpr uint8_t PassesOf();

// What the engine keeps of one exact component type: the answer of every cast asked of it, by the
// number of the type cast to, as the offset from the Component to that type's part (or none).
// The first question walks the type with dynamic_cast; later ones are an indexed load. A type's
// offsets are the same in every object of that exact type, which is what makes them worth keeping.
// Like the rest of the engine, this is used on the main thread.
struct ComponentType {
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN + 1;
    std::vector<std::ptrdiff_t> casts;
};
template <class T> ComponentType* ComponentTypeOf() {
    static ComponentType type;
    return &type;
}
uint32_t NextCastTarget();
template <class T> uint32_t CastTarget() {
    static const uint32_t number = NextCastTarget();
    return number;
}
// The component as a T (a base, the type itself or an interface it implements), or nothing.
template <class T> T* ComponentCast(Component* c);
}  // namespace detail

// Base of every component. Every component has an enabled flag, separate from its object's
// active flag.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& o);
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool e);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    // Lifecycle handlers, called by the engine only.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnParticleCollision(GameObject& /*other*/) {}
    virtual void OnParticleSystemStopped() {}
    virtual void OnParticleTrigger() {}

    // Whether Awake ran (a destroyed component gets OnDestroy only then).
    bool awakened() const { return awakened_; }
    bool started() const { return started_; }

    // Copies this component for instantiation; set by AddComponent<T>() for copyable T.
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    Cloner cloner() const { return cloner_; }

private:
    friend class GameObject;
    friend class World;
    friend struct detail::EngineCore;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    Cloner cloner_ = nullptr;
    // The per-frame passes that visit it (every pass unless its type is known, see PassesOf).
    uint8_t passes_ = detail::kAllPasses;
    // Its exact type, set where the engine makes it (nothing: casts fall back to dynamic_cast).
    detail::ComponentType* type_ = nullptr;
    template <class T> friend T* detail::ComponentCast(Component* c);
};

namespace detail {
// Whether T leaves a per-frame handler as Component has it. A type that declares the handler
// itself (or through a base between it and Component) overrides it; so, to be safe, does a type on
// which the name does not resolve to one plain member function (an overload, a private override).
template <class T> concept KeepsUpdate = requires { { &T::Update } -> std::same_as<void (Component::*)()>; };
template <class T> concept KeepsLateUpdate = requires { { &T::LateUpdate } -> std::same_as<void (Component::*)()>; };
template <class T> concept KeepsFixedUpdate = requires { { &T::FixedUpdate } -> std::same_as<void (Component::*)()>; };
template <class T> constexpr uint8_t PassesOf() {
    return static_cast<uint8_t>((KeepsUpdate<T> ? 0 : kUpdatePass) | (KeepsLateUpdate<T> ? 0 : kLateUpdatePass) |
                                (KeepsFixedUpdate<T> ? 0 : kFixedUpdatePass));
}

template <class T> T* ComponentCast(Component* c) {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
        return c;
    } else {
        if (!c) return nullptr;
        ComponentType* type = c->type_;
        if constexpr (std::is_base_of_v<Component, T>) {
            if (type == ComponentTypeOf<std::remove_cv_t<T>>()) return static_cast<T*>(c);
        }
        if (!type) return dynamic_cast<T*>(c);
        const uint32_t target = CastTarget<std::remove_cv_t<T>>();
        if (target >= type->casts.size()) type->casts.resize(target + 1, ComponentType::kUnknown);
        std::ptrdiff_t known = type->casts[target];
        if (known == ComponentType::kUnknown) {
            T* t = dynamic_cast<T*>(c);
            known = t ? static_cast<const char*>(static_cast<const void*>(t)) -
                            static_cast<const char*>(static_cast<const void*>(c))
                      : ComponentType::kNone;
            type->casts[target] = known;
            return t;
        }
        if (known == ComponentType::kNone) return nullptr;
        return static_cast<T*>(static_cast<void*>(reinterpret_cast<char*>(c) + known));
    }
}
}  // namespace detail

// Position, rotation and scale in a hierarchy. Every GameObject has exactly one, first in its list.
// Adding a component derived from Transform (a RectTransform, say) replaces the object's Transform:
// the new one takes over the parent, the children and the local placement.
class Transform : public Component {
public:
    Transform() = default;
    // Copies the local placement only (parent and children belong to the hierarchy).
    Transform(const Transform& o);

    Transform* parent() const { return parent_; }
    // Re-parents; keeps the world placement unless worldPositionStays is false.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int i);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // Direct child by name (nothing when absent); a '/' separated path walks down.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform& other) const;  // self counts
    Transform* root();
    const Transform* root() const;

    Vector3 localPosition() const { return localPosition_; }
    void set_localPosition(Vector3 p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    void set_localRotation(Quaternion q) { localRotation_ = q; }
    Vector3 localScale() const { return localScale_; }
    void set_localScale(Vector3 s) { localScale_ = s; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void set_localEulerAngles(Vector3 e) { localRotation_ = Quaternion::Euler(e); }

    Vector3 position() const;
    void set_position(Vector3 p);
    Quaternion rotation() const;
    void set_rotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void set_eulerAngles(Vector3 e) { set_rotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    void Translate(Vector3 d) { set_position(position() + d); }
    void Rotate(Vector3 eulerDeg) { localRotation_ = localRotation_ * Quaternion::Euler(eulerDeg); }

private:
    friend class GameObject;
    friend class World;
    friend struct detail::EngineCore;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
};

// A named object in a scene's hierarchy (or in template storage) with its components.
class GameObject final : public Object {
public:
    // Creates an object in the world's active scene (or under parent), active, with a Transform.
    // Use World::Current() when no world is given.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    static GameObject* Create(World& world, std::string name, Transform* parent = nullptr);
    // First active object with this name in the loaded scenes (depth-first, hierarchy order).
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);

    World& world() const { return *world_; }
    Scene* scene() const { return scene_; }
    bool isTemplate() const { return isTemplate_; }

    Transform& transform() const { return *transform_; }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void set_layer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    // Its own flag and every parent's; kept up to date by the engine, so asking costs nothing.
    bool activeInHierarchy() const {
#ifndef NDEBUG
        if (IsAlive()) CheckActivity();
#endif
        return !isTemplate_ && IsAlive() && activeChain_;
    }
    void SetActive(bool active);

    // Adds a component; Awake and OnEnable run at once when the object is active in the hierarchy.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        raw->passes_ = detail::PassesOf<T>();
        raw->type_ = detail::ComponentTypeOf<T>();
        if constexpr (std::is_copy_constructible_v<T>) {
            raw->cloner_ = [](const Component& src) -> std::unique_ptr<Component> {
                auto copy = std::make_unique<T>(static_cast<const T&>(src));
                copy->passes_ = detail::PassesOf<T>();
                copy->type_ = detail::ComponentTypeOf<T>();
                return copy;
            };
        }
        AttachComponent(std::move(c));
        return raw;
    }
    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = detail::ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = detail::ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // Depth-first, self first; inactive objects are skipped unless includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](GameObject& g) {
            if (!found) found = g.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](GameObject& g) {
            for (T* t : g.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Walks this object and its descendants depth-first (parents first). The visitor returns false
    // to stop. Inactive subtrees are skipped unless includeInactive.
    void VisitTree(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;

    // Sends the pointer press / release to every enabled component of this object.
    void SendPointerDown();
    void SendPointerUp();

private:
    friend class World;
    friend class Component;
    friend class Transform;
    friend struct detail::EngineCore;
    GameObject() = default;
    void AttachComponent(std::unique_ptr<Component> c);

    World* world_ = nullptr;
    Scene* scene_ = nullptr;
    bool isTemplate_ = false;
    bool activeSelf_ = true;
    bool activeChain_ = true;  // activeSelf_ here and on every parent
    void CheckActivity() const;  // debug builds: the kept flag matches a walk up the parents
    std::string tag_ = "Untagged";
    int layer_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const {
    return gameObject_->GetComponentInChildren<T>(inc);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
    return gameObject_->GetComponentsInChildren<T>(inc);
}
template <class T> T* Component::GetComponentInParent(bool inc) const {
    return gameObject_->GetComponentInParent<T>(inc);
}
template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (Transform* t = transform_; t; t = t->parent()) {
        GameObject& g = t->gameObject();
        if (!includeInactive && !g.activeInHierarchy()) continue;
        if (T* c = g.GetComponent<T>()) return c;
    }
    return nullptr;
}

// Destroys an object or a component at the end of the frame (immediately with DestroyImmediate).
// Destroying a GameObject destroys its children. Destroying nothing does nothing.
void Destroy(Object* o, float delaySeconds = 0);
void DestroyImmediate(Object* o);
template <class T> void Destroy(const Ref<T>& r) { Destroy(static_cast<Object*>(r.object())); }

// Clones an object tree (a stored template or a live object): components are copied, references
// inside the tree point into the copy, references outside it are kept. The copy's creation
// handlers run after the whole tree is built, when it is active in the hierarchy. The copy's root
// is named after the original with "(Clone)" appended; without a parent it lands in the scene
// being built, otherwise in the active scene. A component whose type is not copy-constructible is
// skipped with an error.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
// Instantiates the object of a component and returns the copy's counterpart component.
namespace detail {
// Instantiates the object of `original` and returns the copy of `original` (nullptr if skipped).
Component* InstantiateComponent(const Component& original, Transform* parent, bool worldPositionStays);
}  // namespace detail
template <class T>
T* Instantiate(const T& original, Transform* parent = nullptr, bool worldPositionStays = false) {
    static_assert(std::is_base_of_v<Component, T>);
    return dynamic_cast<T*>(detail::InstantiateComponent(original, parent, worldPositionStays));
}

// The 32 layers of the project, by number and by name. Layers 0..7 have the built-in names
// ("Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", ""); content names the others.
struct LayerMask {
    int value = 0;
    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }

    static constexpr int kLayerCount = 32;
    // The layer with this name, or -1 (an empty name matches nothing).
    static int NameToLayer(const std::string& name);
    // The name of a layer ("" when unnamed or out of range).
    static std::string LayerToName(int layer);
    // Names a layer (0..31); other numbers are ignored.
    static void SetLayerName(int layer, std::string name);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(const std::vector<std::string>& names);
    template <class... S>
    static int GetMask(const S&... names) {
        return GetMask(std::vector<std::string>{std::string(names)...});
    }
};

// Runtime type name, namespace-qualified with dots ("Framework.Invoker"); template arguments keep
// their own text ("Framework.SceneSingleton<Framework::Invoker>").
std::string TypeFullName(const std::type_info& t);
template <class T> std::string TypeFullName() { return TypeFullName(typeid(T)); }
// The name after the last dot ("Invoker").
std::string TypeShortName(const std::type_info& t);
template <class T> std::string TypeShortName() { return TypeShortName(typeid(T)); }

}  // namespace engine
