#pragma once
// Parsing enumeration members from text and listing an enumeration's members.
//
// Works on every enumeration that declares a name table (EnumNameTable.h); the sound and music ids
// do. Level data names sounds as text, so a text that names no member must never turn into some
// other id: TryParseEnum accepts a member's name (ignoring case and blanks around it) or the decimal
// text of a member's value, and answers false with 0 for anything else (including comma lists,
// whose bitwise OR could land on an unrelated sound).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/framework/Helper/EnumNameTable.h"

namespace Framework {

namespace detail {
std::string_view TrimBlanks(std::string_view s);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// The value of a decimal integer text (optional sign, digits only), or nothing.
std::optional<int64_t> ParseDecimal(std::string_view s);
}  // namespace detail

class EnumHelper {
public:
    // True and the member when `value` names one; false and 0 otherwise.
    template <NamedEnum T>
    static bool TryParseEnum(std::string_view value, T& result) {
        result = static_cast<T>(0);
        std::string_view text = detail::TrimBlanks(value);
        if (text.empty()) return false;
        for (const auto& e : EnumNameTable(T{}))
            if (detail::EqualsIgnoreCase(e.name, text)) {
                result = e.value;
                return true;
            }
        if (auto number = detail::ParseDecimal(text)) {
            for (const auto& e : EnumNameTable(T{}))
                if (static_cast<int64_t>(e.value) == *number) {
                    result = e.value;
                    return true;
                }
        }
        return false;
    }

    // The member's name, or its decimal value when it has none.
    template <NamedEnum T>
    static std::string ToString(T value) {
        for (const auto& e : EnumNameTable(T{}))
            if (e.value == value) return std::string(e.name);
        return std::to_string(static_cast<int64_t>(value));
    }

    template <NamedEnum T>
    static bool IsDefined(T value) {
        for (const auto& e : EnumNameTable(T{}))
            if (e.value == value) return true;
        return false;
    }

    // Each value (as int) to its name, values ascending.
    template <NamedEnum T>
    static std::map<int, std::string> ConvertToDictionaryKeyInt() {
        std::map<int, std::string> out;
        for (const auto& e : EnumNameTable(T{})) out.emplace(static_cast<int>(e.value), std::string(e.name));
        return out;
    }
    // Each name to its int value.
    template <NamedEnum T>
    static std::map<std::string, int> ConvertToDictionaryKeyString() {
        std::map<std::string, int> out;
        for (const auto& e : EnumNameTable(T{})) out.emplace(std::string(e.name), static_cast<int>(e.value));
        return out;
    }
    // The int values, ascending.
    template <NamedEnum T>
    static std::vector<int> ConvertToListInt() {
        std::vector<int> out;
        for (const auto& [value, name] : ConvertToDictionaryKeyInt<T>()) out.push_back(value);
        return out;
    }
};

}  // namespace Framework
