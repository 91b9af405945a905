/*
 * Speaks HTTP over one blocking loopback connection, for tests that need control of the bytes.
 * Send formats a request by hand, passes it to WriteRaw and takes the answer from Read, and a test
 * may also call those two itself. All of them share one socket, buffer and error code, so requests
 * and answers must alternate in order.
 */
#include "Backend/Support/HttpPeer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <fmt/core.h>

namespace Support {

namespace asio = boost::asio;
namespace http = boost::beast::http;

// Stream is built from Context and must therefore come after it. Input keeps bytes that arrived
// beyond one response for the next read.
struct HttpPeer::Socket {
    asio::io_context Context;
    asio::ip::tcp::socket Stream{Context};
    boost::beast::flat_buffer Input;
    boost::system::error_code Error;
};

HttpPeer::HttpPeer(const std::string& address) : _socket(std::make_unique<Socket>()) {
    const auto port = static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)));
    _socket->Stream.connect({asio::ip::address_v4::loopback(), port});
}

// Defined here because destroying the pointer needs the complete Socket type.
HttpPeer::~HttpPeer() = default;

Backend::Response HttpPeer::Send(const Backend::Request& request) {
    WriteRaw(fmt::format("{} {} HTTP/1.1\r\nHost: test\r\n{}Content-Length: {}\r\n\r\n{}",
                         request.Method == Backend::Method::Get ? "GET" : "POST", request.Path,
                         request.SessionToken.empty() ? "" : "Authorization: Bearer " + request.SessionToken + "\r\n",
                         request.Body.size(), request.Body));
    return Read();
}

void HttpPeer::WriteRaw(std::string_view bytes) {
    // Passing an error code keeps a broken connection from throwing. Send then goes on to Read,
    // which reports the failure.
    asio::write(_socket->Stream, asio::buffer(bytes), _socket->Error);
}

Backend::Response HttpPeer::Read() {
    http::response<http::string_body> response;
    http::read(_socket->Stream, _socket->Input, response, _socket->Error);
    if (_socket->Error) {
        return Backend::ErrorResponse(Backend::Status::kNoAnswer, _socket->Error.message());
    }
    return {static_cast<int>(response.result_int()), std::move(response.body()), response[http::field::content_type]};
}

} // namespace Support
