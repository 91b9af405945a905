#pragma once

#include "Backend/Service/Service.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace Backend {

/// Runs the service on threads of its own.
///
/// SQLite has one writer, so it gets one thread that takes all waiting requests, in order, and commits them together.
/// PostgreSQL groups commits itself, so it gets several threads that take one request each.
class Workers {
public:
    /// Throws std::runtime_error, with a message fit to show, when the database or the content cannot be opened.
    Workers(const std::string& databaseAddress, const std::filesystem::path& contentFolder, UnixClock clock,
            ContentSource contentSource = ContentSource::Shipped);
    /// Answers what is still waiting.
    ~Workers();

    /// Reads the clock on the calling thread. The handler runs on a worker.
    void Submit(Request request, ResponseHandler onResponse);
    void WaitUntilIdle();

private:
    struct Job {
        TimedRequest Request;
        ResponseHandler OnResponse;
    };

    void Work(std::stop_token stop, const std::string& databaseAddress, std::promise<void> opened);
    bool RunBatch(std::stop_token stop, Service& service);

    ContentFolder _content;
    UnixClock _clock;
    std::size_t _batchSize;

    std::mutex _mutex;
    std::condition_variable_any _jobAdded;
    std::condition_variable _jobsFinished;
    std::deque<Job> _waiting;
    std::size_t _unfinished = 0;

    /// Last, so that the threads end before anything they use.
    std::vector<std::jthread> _threads;
};

} // namespace Backend
