#pragma once

#include "Engine/Future.h"
#include "Engine/MainThread.h"

/// Work off the main thread. A job captures its own copy of whatever the main thread may still change, and its
/// result arrives at the start of a later frame.
namespace Engine::Jobs {

enum class Queue {
    /// Any free worker.
    Pool,
    /// One job at a time, in the order asked, so that no file operation overtakes an earlier one.
    Files,
};

void Enqueue(Queue queue, std::function<void()> job);

/// Blocks until the queue is empty and idle.
void Drain(Queue queue);

template <class Job>
auto Run(Job job, Queue queue = Queue::Pool) {
    using Result = decltype(job());
    Future<Result> future;
    Enqueue(queue, [future, job = std::move(job)]() mutable {
        try {
            if constexpr (std::is_void_v<Result>) {
                job();
                MainThread::Post([future] { future.Resolve(); });
            } else {
                MainThread::Post([future, result = job()]() mutable { future.Resolve(std::move(result)); });
            }
        } catch (...) {
            MainThread::Post([future, error = std::current_exception()] { future.Fail(error); });
        }
    });
    return future;
}

} // namespace Engine::Jobs
