#include "Engine/Qt/AnimationClock.h"

namespace Engine {

AnimationClock::AnimationClock() {
    install();
    // While only pauses and Timers run, Qt leaves the driver for a real-time timer. An endless animation prevents it.
    _keepAlive.setLoopCount(-1);
    _keepAlive.start();
}

AnimationClock::~AnimationClock() {
    _keepAlive.stop();
}

void AnimationClock::Advance(double seconds) {
    _seconds += seconds;
    if (isRunning()) {
        advance();
    }
}

void AnimationClock::start() {
    _seconds = 0;
    QAnimationDriver::start();
}

} // namespace Engine
