/*
 * Holds the clocks, which AdvanceTime alone moves and the Time functions read.
 */
#include "Engine/Time.h"

#include "Engine/FrameSteps.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr double kLongestFrame = 1.0 / 3;

double deltaTime = 0;
double gameTime = 0;
double realTime = 0;
std::int64_t frameCount = 0;

} // namespace

void FrameSteps::AdvanceTime(double seconds) {
    // A stall of 2 s moves game time by a third of a second and real time by 2, so nothing in the
    // game leaps ahead.
    deltaTime = std::min(seconds, kLongestFrame);
    gameTime += deltaTime;
    realTime += seconds;
    ++frameCount;
}

float Time::DeltaTime() {
    return static_cast<float>(deltaTime);
}

double Time::Now() {
    return gameTime;
}

double Time::RealTime() {
    return realTime;
}

std::int64_t Time::FrameCount() {
    return frameCount;
}

} // namespace Engine
