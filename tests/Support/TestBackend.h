#pragma once

#include "Support/BackendLine.h"
#include "Support/TestAccount.h"

#include <atomic>
#include <chrono>
#include <deque>

namespace Backend {
class Database;
}

namespace Support {

/// The real backend of one test, on SQLite, with the shipped content. It lasts over all launches of the test, and can
/// be set up before the first.
class TestBackend : public BackendLine {
public:
    explicit TestBackend(std::string dataFolder);
    ~TestBackend();

    /// Makes later launches play over HTTP, against a server on a thread of this process.
    void ServeOverHttp();

    /// The account of the device that the game runs on.
    TestAccount& Player();
    /// Another player, who has completed this many patterns.
    TestAccount& AddRival(const std::string& name, int patternsCompleted, int avatar = 0);

    /// The backend's clock runs with Engine::Clock. This puts it ahead, and leaves the device's as it is.
    void MoveClock(std::chrono::seconds ahead) { _clockOffset += ahead.count(); }
    /// In Unix seconds.
    std::int64_t Now() const;

    /// Replaces one document of the title data that the game gets. The backend's own rules keep the shipped one.
    void SetTitleData(const std::string& key, const std::string& json);

    /// For the game's client.
    std::unique_ptr<Backend::Transport> Connect();

    // For TestAccount. Both first let the game's calls finish.
    Backend::Response Handle(const std::string& operation, const std::string& token, const std::string& body);
    Backend::Database& Database();

private:
    struct Direct;
    struct Http;

    Direct& DirectAccess();

    std::string _dataFolder;
    std::string _databaseFile;
    std::atomic<std::int64_t> _clockOffset = 0;
    std::map<std::string, std::string> _titleData;
    std::unique_ptr<Direct> _direct;
    std::unique_ptr<Http> _http;
    std::unique_ptr<TestAccount> _player;
    std::deque<TestAccount> _rivals;
};

} // namespace Support
