/*
 * Counts play days from dates and counters in the preference store. Each getter also updates the
 * store: it compares today with a stored date, writes what changed and saves. GetPlayedDays and
 * GetStreakDay both read and write LastDayPlayed, while GetReturnDays uses only FirstDayPlayed.
 */
#include "src/services/Core/PlayDayTracker.h"

#include <climits>

#include "platform/storage/prefs.h"
#include "src/services/Core/KorvelLog.h"

using engine::PlayerPrefs;

sdk::LocalDate PlayDayTracker::Today() { return sdk::LocalDate::Today(); }

std::optional<sdk::LocalDate> PlayDayTracker::StoredDate(const std::string& key) {
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    std::string text = PlayerPrefs::GetString(key);
    auto date = sdk::LocalDate::Parse(text);
    if (!date) KorvelLog::LogError("[PlayDayTracker] " + key + " holds no date: \"" + text + "\"");
    return date;
}

int PlayDayTracker::GetReturnDays() {
    const sdk::LocalDate today = Today();
    if (auto first = StoredDate(FirstDayPlayed)) return static_cast<int>(today.DaysSince(*first));
    PlayerPrefs::SetString(FirstDayPlayed, today.ToString());
    PlayerPrefs::Save();
    return 0;
}

int PlayDayTracker::GetPlayedDays() {
    const sdk::LocalDate today = Today();
    if (auto last = StoredDate(LastDayPlayed)) {
        int count = PlayerPrefs::GetInt(TimePlayedCount, 1);
        // Further calls on the same day, or with the device clock set back, leave the count and
        // the date as they are.
        if (today > *last) {
            // Stops at INT_MAX, since signed overflow is undefined behaviour.
            if (count < INT_MAX) ++count;
            PlayerPrefs::SetInt(TimePlayedCount, count);
            PlayerPrefs::SetString(LastDayPlayed, today.ToString());
            PlayerPrefs::Save();
        }
        return count;
    }
    PlayerPrefs::SetString(LastDayPlayed, today.ToString());
    PlayerPrefs::SetInt(TimePlayedCount, 1);
    PlayerPrefs::Save();
    return 1;
}

int PlayDayTracker::GetStreakDay() {
    const sdk::LocalDate today = Today();
    int count = PlayerPrefs::GetInt(StreakDayCount, 0);
    if (auto last = StoredDate(LastDayPlayed)) {
        if (today == *last) return count;
        // With a count of 4 and the 1st as the last day, the 2nd gives 5 and the 4th starts again
        // at 1. A stored date later than today matches neither branch and keeps the count.
        if (today == last->AddDays(1)) {
            if (count < INT_MAX) ++count;
        } else if (today > last->AddDays(1)) {
            count = 1;
        }
        PlayerPrefs::SetInt(StreakDayCount, count);
        PlayerPrefs::SetString(LastDayPlayed, today.ToString());
    } else {
        PlayerPrefs::SetString(LastDayPlayed, today.ToString());
        count = 1;
        PlayerPrefs::SetInt(StreakDayCount, count);
    }
    PlayerPrefs::Save();
    return count;
}
