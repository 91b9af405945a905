#pragma once

#include "Engine/Future.h"

namespace Engine {

/// Awaits the work, and hands its result or its exception to the future.
template <class Awaitable, class T>
Task<> Relay(Awaitable work, Future<T> outcome) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await work;
            outcome.Resolve();
        } else {
            outcome.Resolve(co_await work);
        }
    } catch (...) {
        outcome.Fail(std::current_exception());
    }
}

/// Starts the task under that owner, so that it finishes even when whoever awaits the result has gone.
template <class Owner, class T>
Future<T> RunUnder(Owner& owner, Task<T> task) {
    Future<T> outcome;
    owner.Run(Relay(std::move(task), outcome));
    return outcome;
}

} // namespace Engine
