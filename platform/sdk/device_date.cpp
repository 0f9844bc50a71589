/*
 * Converts between calendar dates, day counts and second counts, with the day count as the common
 * form: today's date and the time text both go through it. DaysFromCivil and FromDaysSinceEpoch
 * are inverses, so a change to the month or era arithmetic of one needs the matching change in the
 * other. FloorDiv splits seconds into days in a way that also holds before 1970. Nothing is
 * cached; Today reads the world's clock on each call.
 */
#include "platform/sdk/device_date.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/world.h"

namespace sdk {

namespace {
// Days from civil (the well-known algorithm on 400-year eras).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years start in March here, so the leap day comes last and needs no special case. 1970-01-01
    // becomes year 1969: era 4, year 369 of the era, day 306 of that year, and 584388 + 135080 -
    // 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}
}  // namespace

int64_t LocalDate::DaysSinceEpoch() const {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

LocalDate LocalDate::FromDaysSinceEpoch(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. On the era's last day, 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return LocalDate{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

bool LocalDate::IsValid(int year, int month, int day) {
    // The month is checked first because it indexes kDays below.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    int max = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    return day <= max;
}

std::string LocalDate::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

std::optional<LocalDate> LocalDate::Parse(std::string_view t) {
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
    auto digits = [&](size_t from, size_t n, int& out) {
        out = 0;
        for (size_t i = from; i < from + n; ++i) {
            if (t[i] < '0' || t[i] > '9') return false;
            out = out * 10 + (t[i] - '0');
        }
        return true;
    };
    LocalDate d;
    if (!digits(0, 4, d.year) || !digits(5, 2, d.month) || !digits(8, 2, d.day)) return std::nullopt;
    if (!IsValid(d.year, d.month, d.day)) return std::nullopt;
    return d;
}

LocalDate LocalDate::Today() { return Today(engine::World::Current()); }

LocalDate LocalDate::Today(const engine::World& world) {
    // Floors before the cast, which would truncate toward zero: -0.5 must become -1 so that
    // FloorDiv gives day -1, 1969-12-31.
    const int64_t seconds = static_cast<int64_t>(std::floor(world.NowLocalSeconds()));
    return FromDaysSinceEpoch(FloorDiv(seconds, 86400));
}

int64_t LocalSeconds(int year, int month, int day, int hour, int minute, int second) {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
           static_cast<int64_t>(hour) * 3600 + static_cast<int64_t>(minute) * 60 + second;
}

std::string FormatLocalSeconds(int64_t seconds) {
    const int64_t days = FloorDiv(seconds, 86400);
    // Always 0..86399, thanks to the floored day: -1 gives day -1 and rest 86399, printed as
    // 1969-12-31 23:59:59.
    const int64_t rest = seconds - days * 86400;
    LocalDate d = LocalDate::FromDaysSinceEpoch(days);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s %02d:%02d:%02d", d.ToString().c_str(), static_cast<int>(rest / 3600),
                  static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
    return buf;
}

}  // namespace sdk
