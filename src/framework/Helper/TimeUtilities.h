#pragma once
// Date-time texts.
#include <optional>
#include <string>
#include <string_view>

#include "src/framework/Helper/TimeUtils.h"

class TimeUtilities {
public:
    // The text read as a date-time, or nothing when it is none. Accepted: "yyyy-MM-dd" or
    // "yyyy/MM/dd" or "MM/dd/yyyy", optionally followed (after a blank or 'T') by "HH:mm" or
    // "HH:mm:ss" with optional fractional seconds.
    static std::optional<Framework::DateTime> ConvertTimeString(std::string_view timeString);
    // "yyyy-MM-dd HH:mm:ss".
    static std::string ConvertToTimeString(const Framework::DateTime& time);
    // "HH:mm:ss" of the span: the hours part (0..23, whole days dropped), minutes and seconds.
    static std::string ConvertSecondsToTimeString(int seconds);
};
