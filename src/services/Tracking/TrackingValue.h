#pragma once
// A value of an analytics event parameter as callers give it, and how it is sent:
//   32- and 64-bit signed integers  -> an integer parameter (64-bit)
//   32- and 64-bit floating numbers -> a floating parameter (64-bit)
//   texts                           -> a text parameter
//   booleans                        -> the text "true" or "false"
//   anything else that can be printed -> its text form
// text() is the value's text form, as the event echo writes it.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "src/services/Core/NumberText.h"

namespace KorvelService::Tracking {

class TrackingValue {
public:
    enum class Kind { Integer, Floating, Text };

    template <class T>
        requires(!std::is_same_v<std::decay_t<T>, TrackingValue>)
    TrackingValue(const T& v) {  // NOLINT: implicit, so maps read {{"character", id}}
        using D = std::decay_t<T>;
        if constexpr (std::is_same_v<D, bool>) {
            kind_ = Kind::Text;
            text_ = v ? "true" : "false";
        } else if constexpr (std::is_integral_v<D> && std::is_signed_v<D> && (sizeof(D) == 4 || sizeof(D) == 8)) {
            kind_ = Kind::Integer;
            integer_ = static_cast<int64_t>(v);
            text_ = std::to_string(integer_);
        } else if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>) {
            kind_ = Kind::Floating;
            floating_ = static_cast<double>(v);
            text_ = NumberText(v);
        } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
            kind_ = Kind::Text;
            text_ = std::string(std::string_view(v));
        } else {
            std::ostringstream out;
            out << v;
            kind_ = Kind::Text;
            text_ = out.str();
        }
    }

    Kind kind() const { return kind_; }
    int64_t integer() const { return integer_; }
    double floating() const { return floating_; }
    const std::string& text() const { return text_; }

private:
    Kind kind_ = Kind::Text;
    int64_t integer_ = 0;
    double floating_ = 0;
    std::string text_;
};

// Parameters in the order they are given (and sent).
using TrackingMap = std::vector<std::pair<std::string, TrackingValue>>;

}  // namespace KorvelService::Tracking
