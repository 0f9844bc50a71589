#pragma once
// The device's local calendar, read from the world's simulated clock (World::NowLocalSeconds), never
// from the wall clock. Dates are proleptic Gregorian; times are seconds since 1970-01-01 00:00:00
// local time.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace sdk {

struct LocalDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31

    // Days since 1970-01-01.
    int64_t DaysSinceEpoch() const;
    static LocalDate FromDaysSinceEpoch(int64_t days);
    LocalDate AddDays(int64_t days) const { return FromDaysSinceEpoch(DaysSinceEpoch() + days); }
    // Whole days from `from` to this date (negative when this date is earlier).
    int64_t DaysSince(const LocalDate& from) const { return DaysSinceEpoch() - from.DaysSinceEpoch(); }

    // "yyyy-MM-dd".
    std::string ToString() const;
    // Reads "yyyy-MM-dd" (a calendar date that exists); nothing for anything else.
    static std::optional<LocalDate> Parse(std::string_view text);
    static bool IsValid(int year, int month, int day);

    // Today on the device of the world (the current world when none is given).
    static LocalDate Today();
    static LocalDate Today(const engine::World& world);

    auto operator<=>(const LocalDate&) const = default;
};

// Seconds since 1970-01-01 00:00:00 of a local date and time; minutes and seconds outside their
// usual range carry over (10:75 is 11:15).
int64_t LocalSeconds(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// "yyyy-MM-dd HH:mm:ss" of local seconds.
std::string FormatLocalSeconds(int64_t seconds);

}  // namespace sdk
