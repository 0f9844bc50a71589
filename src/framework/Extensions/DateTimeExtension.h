#pragma once
// Date-time helpers.
#include "src/framework/Helper/TimeUtils.h"

namespace Framework {

class DateTimeExtension {
public:
    // The same date and kind at the given time of day. Values beyond their usual ranges carry
    // over (25 hours is 1 o'clock the next day).
    static DateTime ChangeTime(const DateTime& dateTime, int hours, int minutes, int seconds = 0, int milliseconds = 0);
};

}  // namespace Framework
