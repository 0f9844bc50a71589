#pragma once
// Copies a component onto another object: the destination's component of the same type (added
// when missing) receives the fields that the type declares through SerializableDeclaration<T>
// (C++ has no run-time field inspection, so a type lists what is copied). Returns it.
#include "platform/engine/object.h"
#include "src/framework/Extensions/TypeExtensions.h"

namespace Framework {

class ComponentExtension {
public:
    template <class T>
    static T* CopyComponent(const T& original, engine::GameObject& destination) {
        static_assert(std::is_base_of_v<engine::Component, T>);
        T* copy = nullptr;
        for (auto& c : destination.components())
            if (typeid(*c) == typeid(T)) { copy = static_cast<T*>(c.get()); break; }
        if (!copy) copy = destination.AddComponent<T>();
        SerializableDeclaration<T>::CopyFields(original, *copy);
        return copy;
    }
};

}  // namespace Framework
