/*
 * Reads date-time text into ticks and prints ticks or second counts back as text. Parsing trims
 * the text, then walks it once with a shared position that Digits and Expect move forward. The
 * first failed step ends the whole parse with nothing. The calendar and clock ranges are checked
 * only after all fields are read, and before DateTime::Make, which does not reject bad values
 * itself.
 */
#include "src/framework/Helper/TimeUtilities.h"

#include <chrono>
#include <cstdio>

#include "src/framework/Helper/EnumHelper.h"

namespace {

// Reads exactly n digits at s[pos...]; advances pos.
bool Digits(std::string_view s, size_t& pos, size_t minDigits, size_t maxDigits, int& out) {
    size_t start = pos;
    int v = 0;
    while (pos < s.size() && pos - start < maxDigits && s[pos] >= '0' && s[pos] <= '9') v = v * 10 + (s[pos++] - '0');
    // On failure out keeps its old value, but pos has already moved past the digits read, so a
    // caller cannot retry from the same place.
    if (pos - start < minDigits) return false;
    out = v;
    return true;
}

// Moves pos only on a match, which lets the parser probe for optional parts such as seconds and a
// fraction.
bool Expect(std::string_view s, size_t& pos, char c) {
    if (pos < s.size() && s[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

}  // namespace

std::optional<Framework::DateTime> TimeUtilities::ConvertTimeString(std::string_view timeString) {
    std::string_view s = Framework::detail::TrimBlanks(timeString);
    size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int first = 0;
    if (!Digits(s, pos, 1, 4, first)) return std::nullopt;
    // The length of the first number decides the order: "2024/3/5" stops at position 4 and is year
    // first, while "03/05/2024" stops at 2 and is month first.
    if (pos == 4 && pos < s.size() && (s[pos] == '-' || s[pos] == '/')) {  // yyyy-MM-dd or yyyy/MM/dd
        char sep = s[pos++];
        year = first;
        if (!Digits(s, pos, 1, 2, month) || !Expect(s, pos, sep) || !Digits(s, pos, 1, 2, day)) return std::nullopt;
    } else {  // MM/dd/yyyy
        month = first;
        if (!Expect(s, pos, '/') || !Digits(s, pos, 1, 2, day) || !Expect(s, pos, '/') || !Digits(s, pos, 4, 4, year))
            return std::nullopt;
    }
    int64_t fractionTicks = 0;
    if (pos < s.size()) {
        if (s[pos] != ' ' && s[pos] != 'T') return std::nullopt;
        ++pos;
        if (!Digits(s, pos, 1, 2, hour) || !Expect(s, pos, ':') || !Digits(s, pos, 2, 2, minute)) return std::nullopt;
        if (Expect(s, pos, ':')) {
            if (!Digits(s, pos, 2, 2, second)) return std::nullopt;
            if (Expect(s, pos, '.')) {
                // The first decimal is worth 1,000,000 ticks, so ".25" adds 2,000,000 + 500,000.
                // After seven digits scale is 0, and further digits are consumed but dropped.
                int64_t scale = Framework::DateTime::TicksPerSecond / 10;
                size_t start = pos;
                while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
                    if (scale > 0) fractionTicks += (s[pos] - '0') * scale;
                    scale /= 10;
                    ++pos;
                }
                if (pos == start) return std::nullopt;
            }
        }
        if (pos != s.size()) return std::nullopt;
    }
    using namespace std::chrono;
    year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                       std::chrono::day(static_cast<unsigned>(day))};
    // ymd.ok() knows month lengths and leap years, so 2023-02-29 is refused here.
    if (year < 1 || !ymd.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    auto dt = Framework::DateTime::Make(year, month, day, hour, minute, second);
    dt.Ticks += fractionTicks;
    return dt;
}

std::string TimeUtilities::ConvertToTimeString(const Framework::DateTime& time) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", time.Year(), time.Month(), time.Day(), time.Hour(),
                  time.Minute(), time.Second());
    return buf;
}

std::string TimeUtilities::ConvertSecondsToTimeString(int seconds) {
    // 90061 seconds is 25 h 1 min 1 s and prints "01:01:01".
    int64_t s = seconds;
    return Framework::detail::TwoDigits((s / 3600) % 24) + ":" + Framework::detail::TwoDigits((s / 60) % 60) + ":" +
           Framework::detail::TwoDigits(s % 60);
}
