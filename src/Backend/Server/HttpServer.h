#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace Backend {

class Workers;

struct ServerOptions {
    /// HOST:PORT. Port 0 picks a free one.
    std::string Listen = "127.0.0.1:0";
    /// How long a client may take to send a request that it has begun, or to read the answer.
    std::chrono::milliseconds RequestTimeout = std::chrono::seconds(10);
    /// How long a connection is kept between requests.
    std::chrono::milliseconds IdleTimeout = std::chrono::seconds(75);
};

/// Serves the workers' backend over plain HTTP. One thread moves all the bytes.
class HttpServer {
public:
    /// Listens at once. Throws std::runtime_error when it cannot.
    HttpServer(Workers& workers, const ServerOptions& options);
    ~HttpServer();

    /// HOST:PORT, as bound.
    std::string Address() const;

    /// Makes SIGTERM and SIGINT call Stop.
    void StopOnSignals();

    /// Serves until stopped, and until every request that has arrived in full is answered.
    void Run();

    /// Any thread may call this.
    void Stop();

private:
    class Listener;

    std::unique_ptr<Listener> _listener;
};

} // namespace Backend
