/*
 * Runs each started task as a strand owned by its scope. Awaitables hold only a weak reference to
 * the strand and wake it through a Continuation. Resume then drives it to its next wait and
 * destroys the coroutine once it has finished or been dropped.
 */
#include "Engine/TaskScope.h"

#include "Engine/Log.h"
#include "Engine/Task.h"

namespace Engine {

class Strand {
public:
    explicit Strand(Task<> task) : _task(std::move(task)) {}

    static void Begin(const std::shared_ptr<Strand>& strand) {
        // Awaited tasks copy this from their caller, so a wait at any depth finds its strand.
        strand->_task->_handle.promise().OwningStrand = strand;
        strand->Resume(strand->_task->_handle);
    }

    bool HasEnded() const { return _ended; }

    void Resume(std::coroutine_handle<> waiting) {
        _running = true;
        waiting.resume();
        _running = false;

        if (_task->_handle.done()) {
            // await_resume rethrows what escaped the task, which brings it to the log.
            Log::Catching([this] { _task->await_resume(); });
            _ended = true;
        }
        if (_ended) {
            _task.reset();
        }
    }

    void End() {
        _ended = true;
        // A running coroutine cannot be destroyed; Resume does it at the next wait.
        if (!_running) {
            _task.reset();
        }
    }

private:
    std::optional<Task<>> _task;
    bool _running = false;
    bool _ended = false;
};

bool Continuation::IsDropped() const {
    const auto strand = _strand.lock();
    return !strand || strand->HasEnded();
}

void Continuation::Resume() const {
    // The locked pointer keeps the strand alive while it runs, even if its scope lets go of it.
    if (const auto strand = _strand.lock(); strand && !strand->HasEnded()) {
        strand->Resume(_task);
    }
}

void TaskScope::Run(Task<> task) {
    std::erase_if(_strands, [](const auto& strand) { return strand->HasEnded(); });
    const auto strand = std::make_shared<Strand>(std::move(task));
    // Listed before it begins, so that a task which stops its scope in its first steps is found.
    _strands.push_back(strand);
    Strand::Begin(strand);
}

void TaskScope::Stop() {
    // The list is emptied first, because destroying a task's locals may run code that uses this
    // scope.
    for (const auto& strand : std::exchange(_strands, {})) {
        strand->End();
    }
}

} // namespace Engine
