/*
 * Accepts clients and shuts the server down, all on one io_context. Constructing the server binds
 * the socket, so Address has an answer before Run is called. Run starts a loop in which an
 * accepted socket becomes an HttpConnection and the next accept is queued. Stop only posts its
 * work, so closing the acceptor and walking the connection list happen on the thread inside Run,
 * which returns once the context has no work left.
 */
#include "Backend/Server/HttpServer.h"

#include "Backend/Server/HttpConnection.h"
#include "Backend/Service/Workers.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <fmt/core.h>

#include <charconv>
#include <sstream>

namespace Backend {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

constexpr std::chrono::milliseconds kAcceptRetryDelay(100);

tcp::endpoint Resolve(asio::io_context& context, std::string_view address) {
    // The last colon splits the address, so an IPv6 host keeps its own: [::1]:8080 gives port 8080
    // and, without its brackets, host ::1.
    const std::size_t colon = address.rfind(':');
    std::uint16_t port = 0;
    // Without a colon, npos + 1 wraps to 0 and the whole text is parsed as a port; the npos test
    // below then refuses a bare 8080. A port such as 70000 does not fit 16 bits and sets the
    // error.
    const auto [end, error] = std::from_chars(address.data() + (colon + 1), address.data() + address.size(), port);
    if (colon == std::string_view::npos || error != std::errc() || end != address.data() + address.size()) {
        throw std::runtime_error(fmt::format("Cannot listen on {}: the address must be HOST:PORT", address));
    }
    std::string host(address.substr(0, colon));
    std::erase_if(host, [](char character) { return character == '[' || character == ']'; });
    return *tcp::resolver(context).resolve(host, std::to_string(port), tcp::resolver::passive).begin();
}

} // namespace

class HttpServer::Listener {
public:
    Listener(Workers& workers, const ServerOptions& options)
        : _workers(workers), _options(options), _acceptor(_context, Resolve(_context, options.Listen)) {}

    std::string Address() const { return (std::ostringstream() << _acceptor.local_endpoint()).str(); }

    void StopOnSignals() {
        _signals.add(SIGTERM);
        _signals.add(SIGINT);
        _signals.async_wait([this](error_code error, int) {
            if (!error) {
                Stop();
            }
        });
    }

    void Run() {
        Accept();
        _context.run();
        // A worker may still be letting go of the executor that it has just posted to.
        _workers.WaitUntilIdle();
    }

    void Stop() {
        asio::post(_context, [this] {
            _acceptor.close();
            _retry.cancel();
            // A signal wait left pending would keep the context from running out of work.
            _signals.cancel();
            for (const auto& connection : _connections) {
                if (const auto open = connection.lock()) {
                    open->Stop();
                }
            }
        });
    }

private:
    void Accept() {
        _acceptor.async_accept([this](error_code error, tcp::socket socket) {
            // Closing the acceptor completes the pending accept as well, and this test then ends
            // the loop instead of retrying.
            if (!_acceptor.is_open()) {
                return;
            }
            if (error) {
                // Most likely no file descriptors are left, and some will be when a connection ends.
                _retry.expires_after(kAcceptRetryDelay);
                _retry.async_wait([this](error_code) { Accept(); });
                return;
            }
            const auto connection = std::make_shared<HttpConnection>(std::move(socket), _workers, _options);
            std::erase_if(_connections, [](const auto& other) { return other.expired(); });
            _connections.push_back(connection);
            connection->AwaitRequest();
            Accept();
        });
    }

    Workers& _workers;
    ServerOptions _options;
    // Declared before the acceptor, timer and signal set, which are built on it and must be
    // destroyed first.
    asio::io_context _context{1};
    tcp::acceptor _acceptor;
    asio::steady_timer _retry{_context};
    asio::signal_set _signals{_context};
    // Weak, so that the list keeps no finished connection alive. Dead entries are dropped when the
    // next client is accepted.
    std::vector<std::weak_ptr<HttpConnection>> _connections;
};

HttpServer::HttpServer(Workers& workers, const ServerOptions& options) {
    try {
        _listener = std::make_unique<Listener>(workers, options);
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(fmt::format("Cannot listen on {}: {}", options.Listen, error.code().message()));
    }
}

HttpServer::~HttpServer() = default;

std::string HttpServer::Address() const {
    return _listener->Address();
}

void HttpServer::StopOnSignals() {
    _listener->StopOnSignals();
}

void HttpServer::Run() {
    _listener->Run();
}

void HttpServer::Stop() {
    _listener->Stop();
}

} // namespace Backend
