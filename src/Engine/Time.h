#pragma once

#include <cstdint>

/// Game time. It moves only between frames.
namespace Engine::Time {

/// Times this close count as equal, so that sixty frames of 1/60 s make a whole second despite rounding.
constexpr double kTolerance = 1e-5;

/// Seconds between the previous frame and this one, at most a third of a second.
float DeltaTime();

/// Seconds of game time since the start.
double Now();

/// As Now, but long stalls count in full, and so does a sleep of the machine.
double RealTime();

std::int64_t FrameCount();

} // namespace Engine::Time
