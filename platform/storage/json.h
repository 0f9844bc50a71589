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
//
// A record template, which the macro cannot declare, writes the two functions the macro makes:
//     template <class T> void PelmoraJsonWrite(json_detail::Node j, const Box<T>& r)  (SetObject, then
//         json_detail::Write(j.Add("Field"), r.Field) per field)
//     template <class T> bool PelmoraJsonRead(json_detail::Node j, Box<T>& r)  (IsObject, then
//         json_detail::ReadMember(j, "Field", r.Field) per field)
//
// The JSON library itself stays in the storage implementation (json.cpp): this header reaches a
// document only through json_detail::Node, so the code that declares records does not compile it.
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

namespace json_detail {

// One value of a JSON document held by the storage implementation. Reading asks what it is and
// what it holds; writing replaces it. A node given by Append or Add stays valid until the next
// Append or Add on the same parent (records are written one member after the other).
class Node {
public:
    explicit Node(void* value) : v_(value) {}

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsUnsigned() const;  // a whole number read without a sign
    bool IsInteger() const;   // a whole number, with or without a sign
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;
    bool GetBool() const;
    uint64_t GetUnsigned() const;
    int64_t GetInteger() const;
    double GetDouble() const;
    std::string GetString() const;
    size_t Size() const;                             // elements of an array, members of an object
    Node Element(size_t i) const;                    // of an array
    bool Member(const char* name, Node& out) const;  // of an object; false when absent

    void SetBool(bool v);
    void SetInteger(int64_t v);
    void SetUnsigned(uint64_t v);
    void SetDouble(double v);  // a value that is not finite is written as null
    void SetString(const std::string& v);
    void SetArray();
    void SetObject();
    Node Append();               // a new null element at the end of an array
    Node Add(const char* name);  // the member of an object (null when new), kept in insertion order

private:
    void* v_;
};

// A document of its own: empty (null) or parsed from text, written out compact or indented.
class Document {
public:
    Document();
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    Node Root();
    // False (and a null root) when the text is not JSON.
    bool Parse(std::string_view text);
    // Compact with indent < 0; invalid UTF-8 in texts is replaced, never thrown on.
    std::string Dump(int indent) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

// A record declared with PELMORA_JSON_RECORD (its functions are found by argument-dependent look-up).
template <class T>
concept Record = requires(const T& c, T& m, Node j) {
    { PelmoraJsonWrite(j, c) } -> std::same_as<void>;
    { PelmoraJsonRead(j, m) } -> std::same_as<bool>;
};

template <class T> void Write(Node out, const T& v);
template <class T> bool Read(Node j, T& out);

template <class I>
void WriteInteger(Node out, I v) {
    if constexpr (std::is_unsigned_v<I>) out.SetUnsigned(static_cast<uint64_t>(v));
    else out.SetInteger(static_cast<int64_t>(v));
}

template <class T>
void Write(Node out, const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        out.SetBool(v);
    } else if constexpr (std::is_enum_v<T>) {
        WriteInteger(out, static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_integral_v<T>) {
        WriteInteger(out, v);
    } else if constexpr (std::is_same_v<T, float>) {
        // Written as the shortest text that reads back as the same float ("0.1", not the double
        // 0.10000000149011612).
        if (!std::isfinite(v)) return out.SetDouble(static_cast<double>(v));
        char buf[64];
        auto res = std::to_chars(buf, buf + sizeof buf, v);
        double d = static_cast<double>(v);
        std::from_chars(buf, res.ptr, d);
        out.SetDouble(d);
    } else if constexpr (std::is_floating_point_v<T>) {
        out.SetDouble(static_cast<double>(v));
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.SetString(v);
    } else if constexpr (IsVector<T>::value) {
        out.SetArray();
        for (const auto& e : v) Write(out.Append(), static_cast<const typename T::value_type&>(e));
    } else {
        static_assert(Record<T>, "field type has no JSON form: declare it with PELMORA_JSON_RECORD");
        PelmoraJsonWrite(out, v);
    }
}

template <class I>
bool ReadInteger(Node j, I& out) {
    if (j.IsUnsigned()) {
        auto u = j.GetUnsigned();
        if (u > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
        out = static_cast<I>(u);
        return true;
    }
    if (j.IsInteger()) {
        auto s = j.GetInteger();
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
bool Read(Node j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.IsBool()) return false;
        out = j.GetBool();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(j, raw)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(j, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.IsNumber()) return false;
        double d = j.GetDouble();
        if constexpr (std::is_same_v<T, float>) {
            if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
        }
        out = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.IsString()) return false;
        out = j.GetString();
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!j.IsArray()) return false;
        T result;
        const size_t n = j.Size();
        result.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            typename T::value_type item{};
            if (!Read(j.Element(i), item)) return false;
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
bool ReadMember(Node j, const char* name, T& field) {
    Node member(nullptr);
    if (!j.Member(name, member) || member.IsNull()) return true;
    return Read(member, field);
}

}  // namespace json_detail

class JsonUtility {
public:
    // Compact JSON of a record (pretty: indented by four blanks).
    template <json_detail::Record T>
    static std::string ToJson(const T& record, bool prettyPrint = false) {
        json_detail::Document doc;
        PelmoraJsonWrite(doc.Root(), record);
        return doc.Dump(prettyPrint ? 4 : -1);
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
        json_detail::Document doc;
        if (!doc.Parse(text) || !doc.Root().IsObject()) return false;
        T copy = record;
        if (!PelmoraJsonRead(doc.Root(), copy)) return false;
        record = std::move(copy);
        return true;
    }
};

}  // namespace engine

// Calls macro(field) for every field named (up to 256).
#define PELMORA_JSON_PARENS_ ()
#define PELMORA_JSON_EXPAND_(...) PELMORA_JSON_EXPAND4_(PELMORA_JSON_EXPAND4_(PELMORA_JSON_EXPAND4_(PELMORA_JSON_EXPAND4_(__VA_ARGS__))))
#define PELMORA_JSON_EXPAND4_(...) PELMORA_JSON_EXPAND3_(PELMORA_JSON_EXPAND3_(PELMORA_JSON_EXPAND3_(PELMORA_JSON_EXPAND3_(__VA_ARGS__))))
#define PELMORA_JSON_EXPAND3_(...) PELMORA_JSON_EXPAND2_(PELMORA_JSON_EXPAND2_(PELMORA_JSON_EXPAND2_(PELMORA_JSON_EXPAND2_(__VA_ARGS__))))
#define PELMORA_JSON_EXPAND2_(...) __VA_ARGS__
#define PELMORA_JSON_FOR_EACH_(macro, ...) __VA_OPT__(PELMORA_JSON_EXPAND_(PELMORA_JSON_FOR_EACH_STEP_(macro, __VA_ARGS__)))
#define PELMORA_JSON_FOR_EACH_STEP_(macro, first, ...) \
    macro(first) __VA_OPT__(PELMORA_JSON_FOR_EACH_AGAIN_ PELMORA_JSON_PARENS_(macro, __VA_ARGS__))
#define PELMORA_JSON_FOR_EACH_AGAIN_() PELMORA_JSON_FOR_EACH_STEP_

#define PELMORA_JSON_WRITE_FIELD_(field) ::engine::json_detail::Write(j.Add(#field), r.field);
#define PELMORA_JSON_READ_FIELD_(field) ok = ok && ::engine::json_detail::ReadMember(j, #field, r.field);

// Declares the JSON form of a record: its public fields in declaration order.
#define PELMORA_JSON_RECORD(Type, ...)                                                             \
    [[maybe_unused]] inline void PelmoraJsonWrite(::engine::json_detail::Node j, const Type& r) {  \
        j.SetObject();                                                                             \
        PELMORA_JSON_FOR_EACH_(PELMORA_JSON_WRITE_FIELD_, __VA_ARGS__)                             \
    }                                                                                              \
    [[maybe_unused]] inline bool PelmoraJsonRead(::engine::json_detail::Node j, Type& r) {         \
        if (!j.IsObject()) return false;                                                           \
        bool ok = true;                                                                            \
        PELMORA_JSON_FOR_EACH_(PELMORA_JSON_READ_FIELD_, __VA_ARGS__)                              \
        return ok;                                                                                 \
    }
