#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A moment of a lab: the instant (milliseconds since 1970-01-01 UTC) and the
// offset of the local clock it was taken with, for showing it as the student
// saw it. Work files hold the instant in UTC, ISO 8601 with milliseconds
// ("2026-12-15T10:00:00.000Z").
namespace lab {

struct Time {
    int64_t utcMs = 0;
    int offsetMinutes = 0;
    // The same instant is the same time, whatever clock it was read from.
    bool operator==(const Time &other) const { return utcMs == other.utcMs; }
};

// "2026-12-15T10:00:00.000Z".
std::string isoTime(const Time &time);
// Reads "YYYY-MM-DDTHH:MM:SS", with or without ".mmm", and "Z", "+03:00" or
// no zone (taken as UTC); nothing for anything else.
std::optional<Time> parseIsoTime(std::string_view text);

} // namespace lab
