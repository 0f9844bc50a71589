#pragma once
// Whether the engine would store a field of a type. C++ has no run-time field inspection, so the
// test is made on the type at compile time, and a record says that it is serialisable, and how
// many fields it stores, by specialising SerializableDeclaration.
#include <string>
#include <type_traits>

#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace Framework {

// Specialise for a record the engine stores: marked = true, fieldCount = its serialised fields.
// CopyFields copies those fields (used by ComponentExtension::CopyComponent).
template <class T>
struct SerializableDeclaration {
    static constexpr bool marked = false;
    static constexpr int fieldCount = 0;
    static void CopyFields(const T& /*from*/, T& /*to*/) {}
};

class TypeExtensions {
public:
    template <class T>
    static bool IsEngineSerializable() {
        using U = std::remove_cv_t<T>;
        if constexpr (std::is_abstract_v<U>) {
            return false;
        } else if constexpr (std::is_base_of_v<engine::Object, U> || std::is_enum_v<U>) {
            return true;
        } else if constexpr (IsPrimitive<U>() || IsBuiltInValue<U>()) {
            return true;
        } else {
            if (!SerializableDeclaration<U>::marked || SerializableDeclaration<U>::fieldCount < 1) return false;
            // The standard library's own types are never custom records.
            std::string ns = engine::TypeFullName<U>();
            return ns.rfind("std.", 0) != 0;
        }
    }

private:
    template <class U>
    static constexpr bool IsPrimitive() {
        return std::is_same_v<U, bool> || std::is_same_v<U, unsigned char> || std::is_same_v<U, signed char> ||
               std::is_same_v<U, char> || std::is_same_v<U, char16_t> || std::is_same_v<U, double> ||
               std::is_same_v<U, float> || std::is_same_v<U, int> || std::is_same_v<U, unsigned int> ||
               std::is_same_v<U, long> || std::is_same_v<U, unsigned long> || std::is_same_v<U, long long> ||
               std::is_same_v<U, unsigned long long> || std::is_same_v<U, short> ||
               std::is_same_v<U, unsigned short> || std::is_same_v<U, std::string>;
    }
    template <class U>
    static constexpr bool IsBuiltInValue() {
        return std::is_same_v<U, engine::Vector2> || std::is_same_v<U, engine::Vector3> ||
               std::is_same_v<U, engine::Vector4> || std::is_same_v<U, engine::Rect> ||
               std::is_same_v<U, engine::Quaternion> || std::is_same_v<U, engine::Color>;
    }
};

}  // namespace Framework
