#pragma once

#include "Varnholt/StorageData/BinaryJSON/Descriptions/TypeInfo.h"
#include "Varnholt/StorageData/LinkedQueue.h"

#include <mutex>
#include <optional>

namespace Varnholt::StorageData {

enum class FileStatus { Read, Write, Delete };

struct FileAction {
    FileStatus Status = FileStatus::Read;
};

/// The file of one key and its cached value, for any thread. Each call has done its file work when it returns, and
/// logs a failure instead of throwing.
class FilePrefs {
public:
    explicit FilePrefs(std::string path) : _path(std::move(path)) {}

    /// The default when the file is missing, holds null or cannot be decoded as that type.
    std::any ReadObject(const BinaryJSON::TypeInfo& type, std::any defaultValue);
    /// The value is cached even when the file cannot be written.
    void Write(std::any value);
    void Delete();
    bool Exits();

    /// The file's bytes.
    std::optional<std::string> Read() const;

private:
    std::optional<std::any> Cached() const;
    /// Changes the cache, and queues the action that brings the file in line with it.
    void Request(FileStatus status, std::optional<std::any> value);
    /// Runs all that is queued. The file matches the cache for as long as the returned lock is held.
    std::unique_lock<std::mutex> RunQueue();
    void Run(FileAction action);

    const std::string _path;

    /// Held during file work, and always taken before _cacheSync.
    std::mutex _sync;
    LinkedQueue<FileAction> _queue;

    mutable std::mutex _cacheSync;
    std::optional<std::any> _cache;
};

} // namespace Varnholt::StorageData
