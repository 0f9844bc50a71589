/*
 * Replaces the time of day in a tick-based date-time by integer arithmetic.
 */
#include "src/framework/Extensions/DateTimeExtension.h"

namespace Framework {

DateTime DateTimeExtension::ChangeTime(const DateTime& dateTime, int hours, int minutes, int seconds, int milliseconds) {
    constexpr int64_t perSecond = DateTime::TicksPerSecond;
    constexpr int64_t perDay = perSecond * 86400;
    // Removing the remainder of a whole day leaves midnight of the same date.
    int64_t day = dateTime.Ticks - dateTime.Ticks % perDay;
    DateTime out;
    out.Kind = dateTime.Kind;
    // Widening to 64 bits first keeps large hour or minute values from overflowing int.
    out.Ticks = day + (static_cast<int64_t>(hours) * 3600 + static_cast<int64_t>(minutes) * 60 + seconds) * perSecond +
                static_cast<int64_t>(milliseconds) * (perSecond / 1000);
    return out;
}

}  // namespace Framework
