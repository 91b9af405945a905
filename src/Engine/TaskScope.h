#pragma once

#include <coroutine>
#include <memory>
#include <vector>

namespace Engine {

template <class T>
class Task;

/// One started task together with the tasks it awaits.
class Strand;

/// What an awaitable keeps in order to wake its task. It does nothing once the task has been dropped.
class Continuation {
public:
    Continuation() = default;

    template <class Promise>
    explicit Continuation(std::coroutine_handle<Promise> task) : _strand(task.promise().OwningStrand), _task(task) {}

    bool IsDropped() const;
    void Resume() const;

private:
    std::weak_ptr<Strand> _strand;
    std::coroutine_handle<> _task;
};

/// Owns running tasks. When it stops or goes they are dropped: their locals are destroyed and they never resume.
class TaskScope {
public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope() { Stop(); }

    /// Runs the task up to its first wait before returning. An exception that escapes it is logged.
    void Run(Task<void> task);

    /// A task that stops its own scope carries on to its next wait.
    void Stop();

private:
    std::vector<std::shared_ptr<Strand>> _strands;
};

} // namespace Engine
