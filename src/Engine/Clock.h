#pragma once

#include <chrono>

namespace Engine {

using TimeSpan = std::chrono::milliseconds;
using DateTime = std::chrono::sys_time<TimeSpan>;
using LocalDateTime = std::chrono::local_time<TimeSpan>;

/// The device's wall clock and time zone. Any thread may ask.
namespace Clock {

DateTime Now();
LocalDateTime ToLocal(DateTime time);
DateTime FromLocal(LocalDateTime time);

/// From here on the clock shows this time and moves only with the frames. For tests.
void Set(DateTime time);

} // namespace Clock

} // namespace Engine
