/*
 * Turns a moment into ISO 8601 text and back, with std::chrono for the calendar and plain
 * milliseconds for the time of day. Writing uses UTC and leaves the offset out, so a time written
 * and read again compares equal but has offset 0. Reading takes fixed columns first, then an
 * optional fraction and an optional zone, and gives nothing unless the whole text is used up.
 */
#include "labcore/lab_time.h"

#include <chrono>
#include <cstdio>

namespace lab {

namespace {

constexpr int64_t kDayMs = 86400000;

// Digits at text[at ... at + count): their number, or -1.
int number(std::string_view text, size_t at, size_t count)
{
    if (at + count > text.size())
        return -1;
    int n = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        n = n * 10 + (text[i] - '0');
    }
    return n;
}

} // namespace

std::string isoTime(const Time &time)
{
    using namespace std::chrono;
    int64_t days = time.utcMs / kDayMs;
    int64_t ms = time.utcMs % kDayMs;
    // Division rounds toward zero, so moments before 1970 go one day down: -1 ms becomes day -1
    // with 86399999 ms, 23:59:59.999.
    if (ms < 0) {
        ms += kDayMs;
        --days;
    }
    const year_month_day date{sys_days{std::chrono::days{days}}};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), static_cast<int>(ms / 3600000),
                  static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000));
    return text;
}

std::optional<Time> parseIsoTime(std::string_view t)
{
    using namespace std::chrono;
    const int y = number(t, 0, 4), mo = number(t, 5, 2), d = number(t, 8, 2), h = number(t, 11, 2),
              mi = number(t, 14, 2), s = number(t, 17, 2);
    // The size test must stay first, as it guards the t[...] reads after it; number() checks its
    // own range.
    if (t.size() < 19 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':' || y < 0 || mo < 0 ||
        d < 0 || h < 0 || mi < 0 || s < 0 || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!date.ok())
        return std::nullopt;
    size_t at = 19;
    int ms = 0;
    if (at < t.size() && (t[at] == '.' || t[at] == ',')) {
        ++at;
        int digits = 0;
        while (at < t.size() && t[at] >= '0' && t[at] <= '9') {
            // Digits past the third are dropped, not rounded: .1239 gives 123, and .5 is padded
            // below to 500.
            if (digits < 3)
                ms = ms * 10 + (t[at] - '0');
            ++digits;
            ++at;
        }
        if (digits == 0)
            return std::nullopt;
        for (; digits < 3; ++digits)
            ms *= 10;
    }
    int offset = 0;
    if (at < t.size() && t[at] == 'Z') {
        ++at;
    } else if (at < t.size() && (t[at] == '+' || t[at] == '-')) {
        const int sign = t[at] == '-' ? -1 : 1;
        const int oh = number(t, at + 1, 2);
        // The colon is optional: +03:00 and +0300 both give 180 minutes.
        const bool colon = at + 3 < t.size() && t[at + 3] == ':';
        const int om = number(t, at + (colon ? 4 : 3), 2);
        if (oh < 0 || om < 0 || oh > 23 || om > 59)
            return std::nullopt;
        offset = sign * (oh * 60 + om);
        at += colon ? 6 : 5;
    }
    if (at != t.size())
        return std::nullopt;
    const int64_t days = sys_days{date}.time_since_epoch().count();
    const int64_t local = days * kDayMs + ((h * 60 + mi) * 60 + s) * int64_t{1000} + ms;
    // 10:00 at +03:00 becomes 07:00 UTC, with 180 kept as the offset.
    return Time{local - offset * int64_t{60000}, offset};
}

} // namespace lab
