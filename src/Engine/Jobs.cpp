#include "Engine/Jobs.h"

#include "Engine/Log.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

namespace Engine::Jobs {
namespace {

/// A worker woken by the main thread would otherwise often take the main thread's core at once, and on a busy machine
/// a frame then waits for the whole job. The worker still gets its fair share of time, only later.
void GiveWayToTheMainThread() {
#ifdef __linux__
    const sched_param parameters{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &parameters);
#endif
}

/// Plain threads rather than QThreadPool, whose locks ThreadSanitizer cannot see inside an uninstrumented Qt.
class Workers {
public:
    explicit Workers(unsigned count) {
        for (unsigned i = 0; i < count; ++i) {
            _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
        }
    }

    void Enqueue(std::function<void()> job) {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        ++_unfinished;
        _jobArrived.notify_one();
    }

    void Drain() {
        std::unique_lock lock(_mutex);
        _becameIdle.wait(lock, [this] { return _unfinished == 0; });
    }

private:
    void Work(const std::stop_token& stop) {
        GiveWayToTheMainThread();
        std::unique_lock lock(_mutex);
        while (_jobArrived.wait(lock, stop, [this] { return !_jobs.empty(); })) {
            auto job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            Log::Catching(job);
            job = nullptr;
            lock.lock();
            if (--_unfinished == 0) {
                _becameIdle.notify_all();
            }
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _jobArrived;
    std::condition_variable _becameIdle;
    std::deque<std::function<void()>> _jobs;
    int _unfinished = 0;
    std::vector<std::jthread> _threads;
};

Workers& WorkersOf(Queue queue) {
    // One core is left to the main thread.
    static Workers pool(std::clamp(std::thread::hardware_concurrency(), 3u, 8u) - 1);
    static Workers files(1);
    return queue == Queue::Files ? files : pool;
}

} // namespace

void Enqueue(Queue queue, std::function<void()> job) {
    WorkersOf(queue).Enqueue(std::move(job));
}

void Drain(Queue queue) {
    WorkersOf(queue).Drain();
}

} // namespace Engine::Jobs
