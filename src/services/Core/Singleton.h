#pragma once
// KorvelService::Singleton<T>: the base of the service framework's components, each reached through
// T::Instance() and found or created on first use.
//
// Instance(): when the stored instance is absent or destroyed, the first active and enabled T in the
// loaded scenes is stored; when there is none, a new object named after T's short name ("AdsManager")
// is created in the active scene with a T on it. Nothing keeps that object across scene loads.
// A component created that way has none of the references the editor sets on the boot scene's
// instance: components that need them check with RequireReference and do nothing without them.
#include <string_view>

#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace KorvelService {

// Logs "<owner> has no <field>: set it on the instance in the boot scene" (with the framework's
// prefix) and returns false when a reference that the editor sets is missing; true otherwise.
bool RequireReference(bool present, std::string_view owner, std::string_view field);

template <class T>
class Singleton : public engine::Component {
public:
    static T& Instance() {
        if (T* stored = instance.get()) return *stored;
        engine::World& world = engine::World::Current();
        if (T* found = world.template FindObjectOfType<T>()) {
            instance = engine::Ref<T>(found);
            return *found;
        }
        engine::GameObject* go = engine::GameObject::Create(world, engine::TypeShortName<T>());
        T* created = go->template AddComponent<T>();
        // Awake may already have reached Instance() and stored the same component.
        instance = engine::Ref<T>(created);
        return *created;
    }

    // Whether the stored instance is present and not destroyed.
    static bool Exists() { return static_cast<bool>(instance); }

    // Forgets the stored instance, so that the next Instance() searches again.
    void Reset() { instance = nullptr; }

protected:
    Singleton() = default;

private:
    static inline engine::Ref<T> instance;
};

}  // namespace KorvelService
