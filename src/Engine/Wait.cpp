/*
 * Parks waiting coroutines in one shared list, from which ResumeDelays takes those that are due.
 */
#include "Engine/Wait.h"

#include "Engine/FrameSteps.h"
#include "Engine/Time.h"

namespace Engine {
namespace {

struct Sleeper {
    double WakeTime;
    std::int64_t FellAsleepInFrame;
    Continuation Waiter;
};

std::vector<Sleeper> sleepers;

} // namespace

void Delay::Schedule(Continuation continuation) const {
    sleepers.push_back({Time::Now() + _seconds - Time::kTolerance, Time::FrameCount(), std::move(continuation)});
}

void FrameSteps::ResumeDelays() {
    std::vector<Continuation> due;
    std::erase_if(sleepers, [&](const Sleeper& sleeper) {
        // A Delay of 0 is due at once, so the frame test is what holds it back to a later frame.
        if (sleeper.FellAsleepInFrame < Time::FrameCount() && sleeper.WakeTime <= Time::Now()) {
            due.push_back(sleeper.Waiter);
            return true;
        }
        return sleeper.Waiter.IsDropped();
    });
    // Resumed only after the erasure, because a waiter may schedule another delay and so grow
    // sleepers.
    for (const Continuation& waiter : due) {
        waiter.Resume();
    }
}

} // namespace Engine
