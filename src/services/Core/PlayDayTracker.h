#pragma once
// Play days kept in the preference store: the first day played, the number of distinct days played
// and the number of days played in a row. Dates are stored as "yyyy-MM-dd"; "today" is the device's
// local calendar date.
//
// A stored date that cannot be read (a damaged store) is logged and counted as absent, so the
// tracker starts over from today instead of failing.
#include <optional>
#include <string>

#include "platform/sdk/device_date.h"

class PlayDayTracker {
public:
    static inline const std::string FirstDayPlayed = "FirstDayPlayed";
    static inline const std::string LastDayPlayed = "LastDayPlayed";
    static inline const std::string TimePlayedCount = "TimePlayedCount";
    static inline const std::string StreakDayCount = "StreakDayCount";
    static inline const std::string DateFormat = "yyyy-MM-dd";

    // Whole days since the first day played; 0 on the first call (which records today).
    static int GetReturnDays();
    // Distinct days played, counting today.
    static int GetPlayedDays();
    // Days played in a row, counting today.
    static int GetStreakDay();

private:
    static sdk::LocalDate Today();
    // The date stored under the key, or nothing when the key is absent or unreadable.
    static std::optional<sdk::LocalDate> StoredDate(const std::string& key);
};
