#pragma once

#include "Engine/Task.h"

#include <variant>

namespace Engine {

/// The result of work that is already under way and goes on whether or not anyone awaits it. Main thread only.
///
/// Copies share one result. Resolve and Fail resume the waiting tasks at once, and only the first of them counts;
/// that makes a Future the way to await a callback.
template <class T = void>
class Future {
public:
    using Result = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    bool IsDone() const { return _state->Value || _state->Error; }

    void Resolve(Result value = {}) const {
        if (!IsDone()) {
            _state->Value = std::move(value);
            WakeWaiters();
        }
    }

    void Fail(const std::exception_ptr& error) const {
        if (!IsDone()) {
            _state->Error = error;
            WakeWaiters();
        }
    }

    /// Only once it is done. Throws what the work threw.
    T Get() const {
        if (_state->Error) {
            std::rethrow_exception(_state->Error);
        }
        if constexpr (!std::is_void_v<T>) {
            return _state->Value.value();
        }
    }

    bool await_ready() const { return IsDone(); }
    T await_resume() const { return Get(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) const {
        _state->Waiters.emplace_back(task);
    }

private:
    struct State {
        std::optional<Result> Value;
        std::exception_ptr Error;
        std::vector<Continuation> Waiters;
    };

    void WakeWaiters() const {
        for (const Continuation& waiter : std::exchange(_state->Waiters, {})) {
            waiter.Resume();
        }
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Engine
