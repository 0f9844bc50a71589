#pragma once
// The text form of a value, as the framework's messages print it: texts as they are, booleans as
// "True" / "False", numbers in their shortest exact form, anything with an operator<< through it,
// and other types by their short type name ("String" for std::string).
#include <charconv>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/object.h"

namespace Framework {

template <class T>
std::string ShortTypeName() {
    if constexpr (std::is_same_v<T, std::string>) return "String";
    else return engine::TypeShortName<T>();
}

template <class T>
std::string TextForm(const T& v) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(v));
    } else if constexpr (std::is_same_v<T, bool>) {
        return v ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
        char buf[64];
        auto res = std::to_chars(buf, buf + sizeof buf, v);
        return std::string(buf, res.ptr);
    } else if constexpr (requires(std::ostream& o) { o << v; }) {
        std::ostringstream out;
        out << v;
        return out.str();
    } else {
        return ShortTypeName<T>();
    }
}

}  // namespace Framework
