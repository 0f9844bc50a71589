/*
 * Converts between tick counts, calendar dates, Unix seconds and clock text. Ticks are the common
 * form: calendar fields are worked out from them on each call through CivilDate, and Unix times
 * are shifted by UnixEpochTicks. Kind is only a label here, and no conversion moves a time between
 * zones.
 */
#include "src/framework/Helper/TimeUtils.h"

#include <cmath>

#include "platform/engine/world.h"

namespace Framework {

namespace {
constexpr int64_t kTicksPerDay = DateTime::TicksPerSecond * 86400;

std::chrono::year_month_day CivilDate(int64_t ticks) {
    // Both terms are whole days since 0001-01-01, so the difference is negative for dates before
    // 1970, which sys_days accepts.
    int64_t daysSince1970 = (ticks / kTicksPerDay) - DateTime::UnixEpochTicks / kTicksPerDay;
    return std::chrono::year_month_day(std::chrono::sys_days(std::chrono::days(daysSince1970)));
}
}  // namespace

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
    // Rounds to the nearest tick, since a product just under a whole tick would otherwise lose
    // one.
    return DateTime{UnixEpochTicks + static_cast<int64_t>(std::llround(seconds * TicksPerSecond)), kind};
}

DateTime DateTime::Make(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    using namespace std::chrono;
    // A day past the end of a valid month rolls over, so February 30, 2023 becomes March 2. The
    // month itself must be 1 to 12.
    sys_days d = year_month_day(std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                std::chrono::day(static_cast<unsigned>(day)));
    int64_t days = d.time_since_epoch().count();
    int64_t ticks = UnixEpochTicks + days * kTicksPerDay + (int64_t(hour) * 3600 + int64_t(minute) * 60 + second) * TicksPerSecond;
    return DateTime{ticks, kind};
}

int DateTime::Year() const { return static_cast<int>(CivilDate(Ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilDate(Ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilDate(Ticks).day())); }

// Pads the digits before adding the sign, so -5 gives "-05"; longer numbers are not cut.
std::string detail::TwoDigits(int64_t v) {
    std::string digits = std::to_string(v < 0 ? -v : v);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return v < 0 ? "-" + digits : digits;
}

std::string TimeUtils::SecondsToTimeString(double seconds) {
    // A span is kept to the millisecond; a value that is no span at all reads as zero.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 9.2e11) seconds = 0;
    // The half millisecond points away from zero because the cast truncates: 59.9996 becomes 60000
    // ms and prints "00:01:00".
    int64_t ms = static_cast<int64_t>(seconds * 1000 + (seconds >= 0 ? 0.5 : -0.5));
    int64_t totalSeconds = ms / 1000;
    return detail::TwoDigits((totalSeconds / 3600) % 24) + ":" + detail::TwoDigits((totalSeconds / 60) % 60) + ":" +
           detail::TwoDigits(totalSeconds % 60);
}

// Without a world the result is 1970-01-01 00:00:00, still marked with the requested kind.
DateTime TimeUtils::GetCurrentTime(bool utc) {
    engine::World* w = engine::World::CurrentOrNull();
    double now = 0;
    if (w) now = utc ? w->NowUtcSeconds() : w->NowLocalSeconds();
    return DateTime::FromUnixSeconds(now, utc ? DateTimeKind::Utc : DateTimeKind::Local);
}

// TimeSpan's unit is also 100 ns, so the tick count passes over unscaled.
TimeSpan TimeUtils::GetCurrentTimeSpan(bool utc) { return TimeSpan(GetCurrentTime(utc).Ticks); }

DateTime TimeUtils::FromEpochTime(int64_t sec) {
    return DateTime{DateTime::UnixEpochTicks + sec * DateTime::TicksPerSecond, DateTimeKind::Utc};
}

int64_t TimeUtils::ToEpochTime(const DateTime& time) { return (time.Ticks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond; }

}  // namespace Framework
