#pragma once

#include "Backend/Protocol/Message.h"
#include "Backend/Server/HttpServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <optional>

namespace Backend {

/// One client: reads a request, hands it to the workers, writes the answer, and starts over.
/// Its pending operation keeps it alive.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(boost::asio::ip::tcp::socket socket, Workers& workers, const ServerOptions& options);

    void AwaitRequest();
    /// Ends the connection, after the answer if one is owed.
    void Stop();

private:
    void ReadRequest();
    void OnRequestRead(boost::system::error_code error);
    void Dispatch();
    void Write(Response response, bool keepAlive);
    void DiscardInput();
    /// Cancels whatever the socket is still doing after this long.
    void Allow(std::chrono::milliseconds time);

    boost::asio::ip::tcp::socket _socket;
    boost::asio::steady_timer _deadline;
    Workers& _workers;
    const ServerOptions& _options;

    boost::beast::flat_buffer _input;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> _parser;
    boost::beast::http::response<boost::beast::http::string_body> _response;
    bool _owesAnswer = false;
    bool _isStopping = false;
};

} // namespace Backend
