#pragma once

#include "Engine/Clock.h"

#include <cstdint>

namespace DateTimeUtil {

/// The device's clock as Unix seconds, whatever its time zone.
inline std::int64_t GetDateTimeNowInSeconds() {
    return std::chrono::floor<std::chrono::seconds>(Engine::Clock::Now()).time_since_epoch().count();
}

} // namespace DateTimeUtil
