#pragma once
// JSON of plain records, the way the engine's JSON utility writes them.
//
// A record declares its public fields, in declaration order, right after its definition and in the
// same namespace:
//
//     struct UserSaveData { bool IsVibrationOn = true; bool IsMusicOn = true; std::vector<std::string> CompletedLevels; };
//     PELMORA_JSON_RECORD(UserSaveData, IsVibrationOn, IsMusicOn, CompletedLevels)
//
// JsonUtility::ToJson gives compact JSON (no whitespace) with the members in that order.
// FromJson / FromJsonOverwrite read an object: members that are missing (or null) keep the value
// the record already has (its defaults for FromJson); unknown members are ignored. Text that is not
// JSON, that is not an object, or whose member has the wrong type (a text for a number, a number
// out of the field's range...) is rejected as a whole: FromJson gives nothing and
// FromJsonOverwrite answers false and leaves the record untouched.
//
// Field types: bool, integers, float, double, std::string, enumerations (as their number),
// std::vector of any of these, and other declared records (nested objects).
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using OrderedJson = nlohmann::ordered_json;

namespace json_detail {

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

// A record declared with PELMORA_JSON_RECORD (its functions are found by argument-dependent look-up).
template <class T>
concept Record = requires(const T& c, T& m, const OrderedJson& j) {
    { PelmoraJsonWrite(c) } -> std::same_as<OrderedJson>;
    { PelmoraJsonRead(j, m) } -> std::same_as<bool>;
};

template <class T> OrderedJson Write(const T& v);
template <class T> bool Read(const OrderedJson& j, T& out);

template <class T>
OrderedJson Write(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return OrderedJson(v);
    } else if constexpr (std::is_enum_v<T>) {
        return OrderedJson(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_integral_v<T>) {
        return OrderedJson(v);
    } else if constexpr (std::is_same_v<T, float>) {
        // Written as the shortest text that reads back as the same float ("0.1", not the double
        // 0.10000000149011612).
        if (!std::isfinite(v)) return OrderedJson(static_cast<double>(v));
        char buf[64];
        auto res = std::to_chars(buf, buf + sizeof buf, v);
        double d = static_cast<double>(v);
        std::from_chars(buf, res.ptr, d);
        return OrderedJson(d);
    } else if constexpr (std::is_floating_point_v<T>) {
        return OrderedJson(static_cast<double>(v));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return OrderedJson(v);
    } else if constexpr (IsVector<T>::value) {
        OrderedJson arr = OrderedJson::array();
        for (const auto& e : v) arr.push_back(Write(static_cast<const typename T::value_type&>(e)));
        return arr;
    } else {
        static_assert(Record<T>, "field type has no JSON form: declare it with PELMORA_JSON_RECORD");
        return PelmoraJsonWrite(v);
    }
}

template <class I>
bool ReadInteger(const OrderedJson& j, I& out) {
    if (j.is_number_unsigned()) {
        auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
        out = static_cast<I>(u);
        return true;
    }
    if (j.is_number_integer()) {
        auto s = j.get<int64_t>();
        if constexpr (std::is_unsigned_v<I>) {
            if (s < 0 || static_cast<uint64_t>(s) > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
        } else {
            if (s < static_cast<int64_t>(std::numeric_limits<I>::min()) || s > static_cast<int64_t>(std::numeric_limits<I>::max()))
                return false;
        }
        out = static_cast<I>(s);
        return true;
    }
    return false;
}

template <class T>
bool Read(const OrderedJson& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(j, raw)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(j, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return false;
        double d = j.get<double>();
        if constexpr (std::is_same_v<T, float>) {
            if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
        }
        out = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return false;
        T result;
        result.reserve(j.size());
        for (const auto& e : j) {
            typename T::value_type item{};
            if (!Read(e, item)) return false;
            result.push_back(std::move(item));
        }
        out = std::move(result);
        return true;
    } else {
        static_assert(Record<T>, "field type has no JSON form: declare it with PELMORA_JSON_RECORD");
        return PelmoraJsonRead(j, out);
    }
}

// Reads member `name` of object j into field; a missing or null member keeps the field.
template <class T>
bool ReadMember(const OrderedJson& j, const char* name, T& field) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return true;
    return Read(*it, field);
}

}  // namespace json_detail

class JsonUtility {
public:
    // Compact JSON of a record (pretty: indented by four blanks).
    template <json_detail::Record T>
    static std::string ToJson(const T& record, bool prettyPrint = false) {
        return PelmoraJsonWrite(record).dump(prettyPrint ? 4 : -1, ' ', false, nlohmann::detail::error_handler_t::replace);
    }

    // A new record read from the text, or nothing when the text is not a JSON object of it.
    template <json_detail::Record T>
    static std::optional<T> FromJson(std::string_view text) {
        T record{};
        if (!FromJsonOverwrite(text, record)) return std::nullopt;
        return record;
    }

    // Overwrites the members present in the text; false (record untouched) when the text is not a
    // JSON object of it.
    template <json_detail::Record T>
    static bool FromJsonOverwrite(std::string_view text, T& record) {
        auto j = Parse(text);
        if (!j || !j->is_object()) return false;
        T copy = record;
        if (!PelmoraJsonRead(*j, copy)) return false;
        record = std::move(copy);
        return true;
    }

    // The parsed document, or nothing when the text is not JSON.
    static std::optional<OrderedJson> Parse(std::string_view text) {
        OrderedJson j = OrderedJson::parse(text.begin(), text.end(), nullptr, false);
        if (j.is_discarded()) return std::nullopt;
        return j;
    }
};

}  // namespace engine

#define PELMORA_JSON_WRITE_FIELD_(field) j[#field] = ::engine::json_detail::Write(r.field);
#define PELMORA_JSON_READ_FIELD_(field) ok = ok && ::engine::json_detail::ReadMember(j, #field, r.field);

// Declares the JSON form of a record: its public fields in declaration order (up to 63).
#define PELMORA_JSON_RECORD(Type, ...)                                                             \
    [[maybe_unused]] inline ::engine::OrderedJson PelmoraJsonWrite(const Type& r) {                \
        ::engine::OrderedJson j = ::engine::OrderedJson::object();                                 \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(PELMORA_JSON_WRITE_FIELD_, __VA_ARGS__))          \
        return j;                                                                                  \
    }                                                                                              \
    [[maybe_unused]] inline bool PelmoraJsonRead(const ::engine::OrderedJson& j, Type& r) {        \
        if (!j.is_object()) return false;                                                          \
        bool ok = true;                                                                            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(PELMORA_JSON_READ_FIELD_, __VA_ARGS__))           \
        return ok;                                                                                 \
    }
