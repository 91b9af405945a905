#pragma once

#include "Backend/Server/HttpServer.h"
#include "Backend/Service/Workers.h"

#include <QTemporaryDir>

#include <atomic>

namespace Support {

constexpr const char* kBackendContent = STITCHERY_BACKEND_CONTENT;

/// Monday, 6 January 2025, 00:00 UTC.
constexpr std::int64_t kMonday = 1736121600;
constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::int64_t kWeek = 7 * kDay;

/// A "rooms_data" that the game can read, of the most bytes that a key of the user data may hold.
inline std::string LongestRooms() {
    const std::string start = R"({"Rooms":[)", end = "]}";
    return start + std::string(64 * 1024 - start.size() - end.size(), ' ') + end;
}

class TemporaryDatabase {
public:
    std::string Path() const { return _folder.filePath("backend.sqlite").toStdString(); }

private:
    QTemporaryDir _folder;
};

/// A server on a thread of this process, so that a test can move its clock.
class RunningServer {
public:
    RunningServer(const std::string& database, Backend::UnixClock clock, const Backend::ServerOptions& options = {})
        : _workers(database, kBackendContent, std::move(clock)), _server(_workers, options) {}
    ~RunningServer() { _server.Stop(); }

    const std::string& Address() const { return _address; }

private:
    Backend::Workers _workers;
    Backend::HttpServer _server;
    std::string _address = _server.Address();
    std::jthread _thread{[this] { _server.Run(); }};
};

} // namespace Support
