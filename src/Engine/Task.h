#pragma once

#include "Engine/TaskScope.h"

#include <exception>
#include <optional>
#include <utility>

namespace Engine {

namespace Detail {

struct TaskPromiseBase {
    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> task) noexcept {
            return task.promise().Caller;
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { Error = std::current_exception(); }

    std::weak_ptr<Strand> OwningStrand;
    std::coroutine_handle<> Caller = std::noop_coroutine();
    std::exception_ptr Error;
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    void return_value(T value) { Result = std::move(value); }
    T TakeResult() { return std::move(*Result); }

    std::optional<T> Result;
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    void return_void() {}
    void TakeResult() {}
};

} // namespace Detail

/// Work that waits: for frames, for time, for a Future or for another task. Main thread only.
///
/// A task does nothing until it is awaited or handed to an owner (Component::Run, Scenes::Run, a TaskScope).
/// Its arguments must outlive its waits, so a task takes them by value and is never a capturing lambda.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::TaskPromise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}

    ~Task() {
        if (_handle) {
            _handle.destroy();
        }
    }

    bool await_ready() const { return false; }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        _handle.promise().OwningStrand = caller.promise().OwningStrand;
        _handle.promise().Caller = caller;
        return _handle;
    }

    T await_resume() {
        if (_handle.promise().Error) {
            std::rethrow_exception(_handle.promise().Error);
        }
        return _handle.promise().TakeResult();
    }

private:
    friend class Strand;

    explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

} // namespace Engine
