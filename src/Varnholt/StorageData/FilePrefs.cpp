/*
 * Keeps one value in memory and in its file. Write and Delete change the cache and queue a file
 * action in one step, then run the queue; ReadObject and Exits try the cache first and go to the
 * file once the queue is empty. File work happens under _sync, while _cacheSync covers just the
 * cache, so a cached value can be had during a slow write.
 */
#include "Varnholt/StorageData/FilePrefs.h"

#include "Engine/Files.h"
#include "Varnholt/StorageData/BinaryJSON/BinaryJSON.h"
#include "Varnholt/StorageData/LoggingErrors.h"

using namespace Engine;

namespace Varnholt::StorageData {

std::any FilePrefs::ReadObject(const BinaryJSON::TypeInfo& type, std::any defaultValue) {
    if (auto cached = Cached()) {
        return *std::move(cached);
    }
    const auto lock = RunQueue();
    // Another thread may have filled the cache while this one waited for the lock.
    if (auto cached = Cached()) {
        return *std::move(cached);
    }

    std::any value;
    try {
        if (const auto bytes = Read()) {
            value = BinaryJSON::Read(type, *bytes);
        }
    } catch (const BinaryJSON::Error&) {
        // Defaults are not cached, so the next call tries the file again.
        return defaultValue;
    }
    if (!value.has_value()) {
        return defaultValue;
    }
    const std::scoped_lock cacheLock(_cacheSync);
    _cache.emplace(value);
    return value;
}

void FilePrefs::Write(std::any value) {
    // The optional is engaged even around an empty std::any; nullopt is what marks the cache as
    // empty.
    Request(FileStatus::Write, std::make_optional(std::move(value)));
    RunQueue();
}

void FilePrefs::Delete() {
    Request(FileStatus::Delete, std::nullopt);
    RunQueue();
}

bool FilePrefs::Exits() {
    // The cache lock ends with this if statement, before RunQueue takes _sync, which keeps the
    // lock order.
    if (const std::scoped_lock cacheLock(_cacheSync); _cache) {
        return true;
    }
    const auto lock = RunQueue();
    bool exists = false;
    LoggingErrors([&] { exists = Files::Exists(_path); });
    return exists;
}

std::optional<std::string> FilePrefs::Read() const {
    std::optional<std::string> bytes;
    LoggingErrors([&] {
        if (Files::Exists(_path)) {
            bytes = Files::Read(_path);
        }
    });
    return bytes;
}

std::optional<std::any> FilePrefs::Cached() const {
    const std::scoped_lock cacheLock(_cacheSync);
    return _cache;
}

void FilePrefs::Request(FileStatus status, std::optional<std::any> value) {
    const std::scoped_lock lock(_sync);
    const std::scoped_lock cacheLock(_cacheSync);
    // The old value leaves in the parameter and is destroyed after both locks are released.
    _cache.swap(value);
    // A write stores the newest value, so one that still waits would only repeat it.
    if (_queue.Count() > 0 && _queue.Peek().Status == FileStatus::Write) {
        _queue.Dequeue();
    }
    _queue.Enqueue({status});
}

std::unique_lock<std::mutex> FilePrefs::RunQueue() {
    std::unique_lock lock(_sync);
    while (_queue.Count() > 0) {
        // The action leaves the queue before it runs, so one that fails is logged and not tried
        // again.
        LoggingErrors([this] { Run(_queue.Dequeue()); });
    }
    return lock;
}

void FilePrefs::Run(FileAction action) {
    if (action.Status == FileStatus::Delete) {
        Files::Delete(_path);
    } else if (const auto value = Cached()) {
        // A write whose value has since been deleted finds the cache empty and does nothing.
        Files::Write(_path, BinaryJSON::Write(*value));
    }
}

} // namespace Varnholt::StorageData
