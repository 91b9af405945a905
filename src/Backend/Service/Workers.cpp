/*
 * Queues requests and answers them on threads that each own a Service. Submit appends a job under
 * the mutex; RunBatch takes jobs out, handles them with the mutex released, runs their handlers
 * and only then lowers _unfinished, the count that WaitUntilIdle watches.
 */
#include "Backend/Service/Workers.h"

namespace Backend {
namespace {

constexpr std::size_t kSqliteBatchSize = 128;
constexpr int kPostgresConnections = 8;

} // namespace

Workers::Workers(const std::string& databaseAddress, const std::filesystem::path& contentFolder, UnixClock clock,
                 ContentSource contentSource)
    : _content(contentFolder, contentSource), _clock(std::move(clock)),
      _batchSize(Database::IsPostgres(databaseAddress) ? 1 : kSqliteBatchSize) {
    const int threads = Database::IsPostgres(databaseAddress) ? kPostgresConnections : 1;
    for (int i = 0; i < threads; ++i) {
        std::promise<void> opened;
        auto outcome = opened.get_future();
        _threads.emplace_back(std::bind_front(&Workers::Work, this), databaseAddress, std::move(opened));
        // Waits until the new thread has opened its database, and rethrows here what the thread
        // caught, so that the constructor fails on the caller's thread.
        outcome.get();
    }
}

Workers::~Workers() = default;

void Workers::Submit(Request request, ResponseHandler onResponse) {
    Job job{{std::move(request), _clock()}, std::move(onResponse)};
    const std::lock_guard lock(_mutex);
    _waiting.push_back(std::move(job));
    ++_unfinished;
    _jobAdded.notify_one();
}

void Workers::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    _jobsFinished.wait(lock, [this] { return _unfinished == 0; });
}

void Workers::Work(std::stop_token stop, const std::string& databaseAddress, std::promise<void> opened) {
    // Optional, so that it can be built inside the try block and still outlive it.
    std::optional<Service> service;
    try {
        service.emplace(databaseAddress, _content);
    } catch (...) {
        opened.set_exception(std::current_exception());
        return;
    }
    opened.set_value();
    while (RunBatch(stop, *service)) {
    }
}

bool Workers::RunBatch(std::stop_token stop, Service& service) {
    std::unique_lock lock(_mutex);
    // After a stop request this returns whether jobs are left, so the queue is emptied before the
    // thread ends.
    if (!_jobAdded.wait(lock, stop, [this] { return !_waiting.empty(); })) {
        return false;
    }
    std::vector<TimedRequest> requests;
    std::vector<ResponseHandler> handlers;
    // With 300 jobs waiting and a batch size of 128, one thread takes 128, 128 and then 44.
    for (; !_waiting.empty() && requests.size() < _batchSize; _waiting.pop_front()) {
        requests.push_back(std::move(_waiting.front().Request));
        handlers.push_back(std::move(_waiting.front().OnResponse));
    }
    lock.unlock();

    auto responses = service.Handle(requests);
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        handlers[i](std::move(responses[i]));
    }
    // Whoever waits for idleness may next destroy what the handlers hold on to.
    handlers.clear();

    lock.lock();
    _unfinished -= requests.size();
    _jobsFinished.notify_all();
    return true;
}

} // namespace Backend
