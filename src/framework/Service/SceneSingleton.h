#pragma once
// SceneSingleton<T>: a component base (T is the deriving class) whose Instance is found in the
// loaded scenes or, failing that, created on a new object "Temp Instance of <full name of T>".
//
// A created instance stores itself as the instance and calls Initiate (so a temporary one has
// Initiate called twice: at creation and by Instance). The application quitting clears the
// instance. When even a temporary instance cannot be made (no World, or the new component did not
// survive its creation), Instance logs "Problem during the creation of <full name>" and gives
// nullptr.
#include <exception>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

template <class T>
class SceneSingleton : public engine::Component {
public:
    static T* Instance() {
        if (T* live = m_Instance.get()) return live;
        engine::World* world = engine::World::CurrentOrNull();
        m_Instance = world ? world->FindObjectOfType<T>() : nullptr;
        if (!m_Instance) {
            const std::string name = engine::TypeFullName<T>();
            engine::Debug::LogWarning("No instance of " + name + ", a temporary one is created.");
            if (world) {
                try {
                    engine::GameObject* go = engine::GameObject::Create(*world, "Temp Instance of " + name);
                    m_Instance = go->AddComponent<T>();
                } catch (const std::exception& e) {
                    engine::Debug::LogException(e);
                }
            }
            if (!m_Instance) {
                engine::Debug::LogError("Problem during the creation of " + name);
                return nullptr;
            }
        }
        T* instance = m_Instance.get();
        instance->Initiate();
        return instance;
    }

    virtual void Initiate() {}

    // Subclasses that override these call the base first.
    void Awake() override {
        m_Instance = static_cast<T*>(this);
        Initiate();
    }
    void OnApplicationQuit() override { m_Instance = nullptr; }

protected:
    static inline engine::Ref<T> m_Instance;
};
