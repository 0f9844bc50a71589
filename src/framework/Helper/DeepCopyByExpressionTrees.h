#pragma once
// DeepCopyByExpressionTrees: deep copies of object graphs that keep shared references shared and
// cycles intact.
//
// C++ cannot inspect a type's fields at run time, so a type that takes part declares the fields a
// copy must look into, beside its definition and in its namespace:
//
//     struct Node { std::string name; std::shared_ptr<Node> next; std::function<void()> onChange; };
//     PELMORA_DEEP_COPY_FIELDS(Node, next, onChange)
//
// What is copied how:
//   - Objects (class instances shared by reference) are held through std::shared_ptr. Copying one
//     makes a member-wise copy of the object (its copy constructor), records the pair (original,
//     copy) in the run's identity map before any field is copied, then replaces every declared
//     field that needs it by its deep copy. An object met again in the same run gives the copy
//     made earlier, so two references to one object stay two references to one copy, and a cycle
//     stays a cycle. A class that declares no fields is copied member-wise.
//   - A pointer to a base class holding a derived object copies the derived object when the
//     derived class is declared (the declaration registers it by its run-time type); an
//     undeclared derived class cannot be copied: the error
//       "DeepCopyByExpressionTrees: <type> declares no fields and cannot be copied"
//     and an empty pointer.
//   - Function objects (std::function) are never copied: the copy's is empty.
//   - std::vector: every element is deep-copied when its type needs it.
//   - Value types (numbers, enumerations, texts, the engine's vectors, undeclared structures) are
//     copied by value. A structure that declares fields is copied by value and then its fields.
// A type needs a deep copy when it is a pointer to an object, a function object, a vector of a
// type that does, or a structure with a declared field that does.
//
// Copies run on any thread: each run has its own identity map, and the registry of declared
// types is filled before main() runs and only read afterwards.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/object.h"

// The identity map of one copy run: each original object (by its address) to its copy.
struct DeepCopyContext {
    std::unordered_map<const void*, std::shared_ptr<void>> copies;
};

namespace deep_copy_detail {

template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsFunction : std::false_type {};
template <class S> struct IsFunction<std::function<S>> : std::true_type {};

// A type with PELMORA_DEEP_COPY_FIELDS: its fields come as a tuple of references.
template <class T>
concept Declared = requires(T& v) { PelmoraDeepCopyFields(v); };

template <class T> constexpr bool NeedsDeepCopy();

template <class Tuple, size_t... I>
constexpr bool AnyNeeds(std::index_sequence<I...>) {
    return (NeedsDeepCopy<std::remove_reference_t<std::tuple_element_t<I, Tuple>>>() || ...);
}

template <class T>
constexpr bool NeedsDeepCopy() {
    using U = std::remove_cv_t<T>;
    if constexpr (IsSharedPtr<U>::value || IsFunction<U>::value) {
        return true;
    } else if constexpr (IsVector<U>::value) {
        return NeedsDeepCopy<typename U::value_type>();
    } else if constexpr (Declared<U>) {
        using Fields = decltype(PelmoraDeepCopyFields(std::declval<U&>()));
        return AnyNeeds<Fields>(std::make_index_sequence<std::tuple_size_v<Fields>>{});
    } else {
        return false;
    }
}

// The copy routine of an object's run-time type: copies the object at `mostDerived` and returns
// the copy (also as its most-derived address).
using Routine = std::shared_ptr<void> (*)(const void* mostDerived, DeepCopyContext& ctx);

class Registry {
public:
    static bool Register(std::type_index type, Routine routine) {
        std::lock_guard lock(Mutex());
        Map()[type] = routine;
        return true;
    }
    static Routine Find(std::type_index type) {
        auto& map = Map();
        auto it = map.find(type);
        return it == map.end() ? nullptr : it->second;
    }

private:
    static std::unordered_map<std::type_index, Routine>& Map() {
        static std::unordered_map<std::type_index, Routine> map;
        return map;
    }
    static std::mutex& Mutex() {
        static std::mutex m;
        return m;
    }
};

template <class T> void CopyInto(T& value, DeepCopyContext& ctx);

// Replaces the declared fields of a fresh member-wise copy by their deep copies.
template <class T>
void CopyFields(T& copy, DeepCopyContext& ctx) {
    if constexpr (Declared<T>) {
        std::apply([&](auto&... field) { (CopyInto(field, ctx), ...); }, PelmoraDeepCopyFields(copy));
    }
}

// The most-derived address of an object (the key of the identity map).
template <class T>
void* MostDerived(T* p) {
    if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<void*>(p);
    else return static_cast<void*>(p);
}
template <class T>
const void* MostDerived(const T* p) {
    if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const void*>(p);
    else return static_cast<const void*>(p);
}

// A new object copied from `original`, entered in the identity map before its fields are copied.
template <class T>
std::shared_ptr<T> CopyObject(const T& original, DeepCopyContext& ctx) {
    static_assert(std::is_copy_constructible_v<T>, "a deep-copied object must be copy-constructible");
    auto copy = std::make_shared<T>(original);
    ctx.copies[MostDerived(&original)] = std::shared_ptr<void>(copy, MostDerived(copy.get()));
    CopyFields(*copy, ctx);
    return copy;
}

template <class T>
std::shared_ptr<void> RoutineOf(const void* mostDerived, DeepCopyContext& ctx) {
    auto copy = CopyObject(*static_cast<const T*>(mostDerived), ctx);
    return std::shared_ptr<void>(copy, MostDerived(copy.get()));
}

template <class T>
bool RegisterType() {
    if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>)
        return Registry::Register(std::type_index(typeid(T)), &RoutineOf<T>);
    else
        return false;
}

template <class U>
std::shared_ptr<U> CopyPointer(const std::shared_ptr<U>& p, DeepCopyContext& ctx) {
    if (!p) return nullptr;
    const void* mostDerived = MostDerived(static_cast<const U*>(p.get()));
    // The same object in the same layout: a base's offset inside the most-derived object.
    const std::ptrdiff_t offset = reinterpret_cast<const char*>(p.get()) - static_cast<const char*>(mostDerived);
    auto asU = [offset](const std::shared_ptr<void>& copy) {
        U* typed = reinterpret_cast<U*>(static_cast<char*>(copy.get()) + offset);
        return std::shared_ptr<U>(copy, typed);
    };
    if (auto it = ctx.copies.find(mostDerived); it != ctx.copies.end()) return asU(it->second);

    bool sameType = true;
    if constexpr (std::is_polymorphic_v<U>) sameType = typeid(*p) == typeid(U);
    if (!sameType) {
        Routine routine = Registry::Find(std::type_index(typeid(*p)));
        if (!routine) {
            engine::Debug::LogError("DeepCopyByExpressionTrees: " + engine::TypeFullName(typeid(*p)) +
                                    " declares no fields and cannot be copied");
            return nullptr;
        }
        return asU(routine(mostDerived, ctx));
    }
    if constexpr (std::is_abstract_v<U> || !std::is_copy_constructible_v<U>) {
        return nullptr;  // unreachable: an object's run-time type is never abstract
    } else {
        return CopyObject(*p, ctx);
    }
}

template <class T>
void CopyInto(T& value, DeepCopyContext& ctx) {
    using U = std::remove_cv_t<T>;
    if constexpr (!NeedsDeepCopy<U>()) {
        return;
    } else if constexpr (IsFunction<U>::value) {
        value = nullptr;
    } else if constexpr (IsSharedPtr<U>::value) {
        value = CopyPointer(value, ctx);
    } else if constexpr (IsVector<U>::value) {
        for (auto& element : value) CopyInto(element, ctx);
    } else {
        CopyFields(value, ctx);
    }
}

}  // namespace deep_copy_detail

class DeepCopyByExpressionTrees {
public:
    // A deep copy of `original`. copiedReferencesDict continues an earlier run's identity map
    // (objects it already copied give those copies); without one a new run starts.
    template <class T>
    static T CloneByExpressionTree(const T& original, DeepCopyContext* copiedReferencesDict = nullptr) {
        if constexpr (!deep_copy_detail::NeedsDeepCopy<T>()) {
            return original;
        } else {
            DeepCopyContext local;
            DeepCopyContext& ctx = copiedReferencesDict ? *copiedReferencesDict : local;
            T copy = original;
            deep_copy_detail::CopyInto(copy, ctx);
            return copy;
        }
    }
};

#define PELMORA_DEEP_COPY_FIELDS(Type, ...)                                                       \
    [[maybe_unused]] inline auto PelmoraDeepCopyFields(Type& v) {                                 \
        return std::apply([&v](auto... members) { return std::tie((v.*members)...); },             \
                          std::make_tuple(PELMORA_DEEP_COPY_MEMBERS_(Type, __VA_ARGS__)));         \
    }                                                                                              \
    [[maybe_unused]] inline const bool kPelmoraDeepCopyRegistered_##Type =                        \
        ::deep_copy_detail::RegisterType<Type>();

// &Type::a, &Type::b, ... for up to 16 fields.
#define PELMORA_DC_M1_(T, a) &T::a
#define PELMORA_DC_M2_(T, a, ...) &T::a, PELMORA_DC_M1_(T, __VA_ARGS__)
#define PELMORA_DC_M3_(T, a, ...) &T::a, PELMORA_DC_M2_(T, __VA_ARGS__)
#define PELMORA_DC_M4_(T, a, ...) &T::a, PELMORA_DC_M3_(T, __VA_ARGS__)
#define PELMORA_DC_M5_(T, a, ...) &T::a, PELMORA_DC_M4_(T, __VA_ARGS__)
#define PELMORA_DC_M6_(T, a, ...) &T::a, PELMORA_DC_M5_(T, __VA_ARGS__)
#define PELMORA_DC_M7_(T, a, ...) &T::a, PELMORA_DC_M6_(T, __VA_ARGS__)
#define PELMORA_DC_M8_(T, a, ...) &T::a, PELMORA_DC_M7_(T, __VA_ARGS__)
#define PELMORA_DC_M9_(T, a, ...) &T::a, PELMORA_DC_M8_(T, __VA_ARGS__)
#define PELMORA_DC_M10_(T, a, ...) &T::a, PELMORA_DC_M9_(T, __VA_ARGS__)
#define PELMORA_DC_M11_(T, a, ...) &T::a, PELMORA_DC_M10_(T, __VA_ARGS__)
#define PELMORA_DC_M12_(T, a, ...) &T::a, PELMORA_DC_M11_(T, __VA_ARGS__)
#define PELMORA_DC_M13_(T, a, ...) &T::a, PELMORA_DC_M12_(T, __VA_ARGS__)
#define PELMORA_DC_M14_(T, a, ...) &T::a, PELMORA_DC_M13_(T, __VA_ARGS__)
#define PELMORA_DC_M15_(T, a, ...) &T::a, PELMORA_DC_M14_(T, __VA_ARGS__)
#define PELMORA_DC_M16_(T, a, ...) &T::a, PELMORA_DC_M15_(T, __VA_ARGS__)
#define PELMORA_DC_PICK_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, N, ...) N
#define PELMORA_DEEP_COPY_MEMBERS_(T, ...)                                                                    \
    PELMORA_DC_PICK_(__VA_ARGS__, PELMORA_DC_M16_, PELMORA_DC_M15_, PELMORA_DC_M14_, PELMORA_DC_M13_,          \
                     PELMORA_DC_M12_, PELMORA_DC_M11_, PELMORA_DC_M10_, PELMORA_DC_M9_, PELMORA_DC_M8_,        \
                     PELMORA_DC_M7_, PELMORA_DC_M6_, PELMORA_DC_M5_, PELMORA_DC_M4_, PELMORA_DC_M3_,           \
                     PELMORA_DC_M2_, PELMORA_DC_M1_)(T, __VA_ARGS__)
