#pragma once
// The name table of an enumeration: what EnumHelper needs to go from a name to a value and back.
//
// C++ has no reflection, so an enumeration that wants to be parsed from text declares its table
// beside itself as a free function found by argument-dependent look-up:
//
//     constexpr std::span<const Framework::EnumName<EFoo>> EnumNameTable(EFoo) { return kEFooNames; }
//
// The table lists every member once, in declaration order (ascending values).
#include <span>
#include <string_view>
#include <type_traits>

namespace Framework {

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

// An enumeration with a name table.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumNameTable(e) } -> std::convertible_to<std::span<const EnumName<E>>>;
};

}  // namespace Framework
