#pragma once

#include <cstdint>

/// Days and weeks in UTC, counted from 1970. Times are Unix seconds.
namespace Backend::Calendar {

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::int64_t kWeek = 7 * kDay;

/// Unix time began on a Thursday, and weeks begin on Mondays.
constexpr std::int64_t kFirstMonday = -3 * kDay;

constexpr std::int64_t DayOf(std::int64_t time) {
    return time / kDay;
}

constexpr std::int64_t WeekOf(std::int64_t time) {
    return (time - kFirstMonday) / kWeek;
}

constexpr std::int64_t NextMonday(std::int64_t time) {
    return kFirstMonday + (WeekOf(time) + 1) * kWeek;
}

} // namespace Backend::Calendar
