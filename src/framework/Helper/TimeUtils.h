#pragma once
// Dates, times and spans. "Now" is the World's simulated clock, never the wall clock.
//
// DateTime counts ticks of 100 ns since 0001-01-01 00:00:00 and carries its kind (local, UTC or
// unspecified); TimeSpan is a tick count.
#include <chrono>
#include <cstdint>
#include <string>

namespace Framework {

using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

enum class DateTimeKind { Unspecified, Utc, Local };

struct DateTime {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    int64_t Ticks = 0;
    DateTimeKind Kind = DateTimeKind::Unspecified;

    static DateTime FromUnixSeconds(double seconds, DateTimeKind kind);
    // A calendar date-time (no range check beyond the calendar's own).
    static DateTime Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                         DateTimeKind kind = DateTimeKind::Unspecified);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((Ticks / (TicksPerSecond * 3600)) % 24); }
    int Minute() const { return static_cast<int>((Ticks / (TicksPerSecond * 60)) % 60); }
    int Second() const { return static_cast<int>((Ticks / TicksPerSecond) % 60); }

    bool operator==(const DateTime& o) const { return Ticks == o.Ticks && Kind == o.Kind; }
};

class TimeUtils {
public:
    // "HH:mm:ss" of the span: whole hours modulo 24, minutes, seconds (negative parts keep their sign).
    static std::string SecondsToTimeString(double seconds);
    static DateTime GetCurrentTime(bool utc = false);
    // From 0001-01-01 00:00 to the current time.
    static TimeSpan GetCurrentTimeSpan(bool utc = false);
    // 1970-01-01 00:00:00 UTC plus sec seconds, as a UTC date-time.
    static DateTime FromEpochTime(int64_t sec);
    // Seconds from 1970-01-01 00:00:00 to time, truncated toward zero; the kind is not converted.
    static int64_t ToEpochTime(const DateTime& time);
};

namespace detail {
// "{0:00}" / "{0:D2}": at least two digits, a minus sign before negative values.
std::string TwoDigits(int64_t v);
}  // namespace detail

}  // namespace Framework
