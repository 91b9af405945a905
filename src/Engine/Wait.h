#pragma once

#include "Engine/Task.h"

namespace Engine {

/// Awaiting it resumes in a later frame, after the components' updates.
class [[nodiscard]] Delay : public std::suspend_always {
public:
    /// In seconds of game time.
    explicit Delay(double seconds) : _seconds(seconds) {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) const {
        Schedule(Continuation(task));
    }

private:
    void Schedule(Continuation continuation) const;

    double _seconds;
};

inline Delay NextFrame() {
    return Delay(0);
}

} // namespace Engine
