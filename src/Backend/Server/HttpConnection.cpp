#include "Backend/Server/HttpConnection.h"

#include "Backend/Service/Workers.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

namespace Backend {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using boost::system::error_code;

constexpr std::size_t kDiscardChunk = 16 * 1024;

std::string BearerToken(std::string_view authorization) {
    constexpr std::string_view kScheme = "Bearer ";
    const bool isBearer = boost::beast::iequals(authorization.substr(0, kScheme.size()), kScheme);
    return isBearer ? std::string(authorization.substr(kScheme.size())) : "";
}

} // namespace

HttpConnection::HttpConnection(tcp::socket socket, Workers& workers, const ServerOptions& options)
    : _socket(std::move(socket)), _deadline(_socket.get_executor()), _workers(workers), _options(options) {
    error_code ignored;
    static_cast<void>(_socket.set_option(tcp::no_delay(true), ignored));
}

void HttpConnection::AwaitRequest() {
    if (_input.size() > 0) {
        ReadRequest();
        return;
    }
    Allow(_options.IdleTimeout);
    _socket.async_wait(tcp::socket::wait_read, [self = shared_from_this()](error_code error) {
        if (!error) {
            self->ReadRequest();
        }
    });
}

void HttpConnection::Stop() {
    _isStopping = true;
    if (!_owesAnswer) {
        error_code ignored;
        static_cast<void>(_socket.close(ignored));
    }
}

void HttpConnection::ReadRequest() {
    _parser.emplace();
    _parser->body_limit(kMostBodyBytes);
    Allow(_options.RequestTimeout);
    http::async_read(_socket, _input, *_parser,
                     [self = shared_from_this()](error_code error, std::size_t) { self->OnRequestRead(error); });
}

void HttpConnection::OnRequestRead(error_code error) {
    if (_isStopping || (error && !_parser->got_some())) {
        return;
    }
    if (!error) {
        Dispatch();
    } else if (error == http::error::body_limit) {
        Write(ErrorResponse(Status::kTooLarge, "the body is too large"), false);
    } else if (error == asio::error::operation_aborted) {
        Write(ErrorResponse(Status::kTimedOut, "the request did not arrive in time"), false);
    } else {
        Write(ErrorResponse(Status::kMalformed, "the request is not valid HTTP"), false);
    }
}

void HttpConnection::Dispatch() {
    auto message = _parser->release();
    const bool isGet = message.method() == http::verb::get;
    if (!isGet && message.method() != http::verb::post) {
        Write(ErrorResponse(Status::kNotFound, "only GET and POST are served"), false);
        return;
    }
    const std::string_view target = message.target();
    Request request{isGet ? Method::Get : Method::Post, std::string(target.substr(0, target.find('?'))),
                    BearerToken(message[http::field::authorization]), std::move(message.body())};

    _owesAnswer = true;
    _workers.Submit(std::move(request), [self = shared_from_this(), keepAlive = message.keep_alive(),
                                         work =
                                             asio::make_work_guard(_socket.get_executor())](Response response) mutable {
        // The connection moves along, so that a worker is never the one to destroy it.
        asio::post(work.get_executor(), [self = std::move(self), keepAlive, response = std::move(response)]() mutable {
            self->Write(std::move(response), keepAlive);
        });
    });
}

void HttpConnection::Write(Response response, bool keepAlive) {
    _response = {static_cast<http::status>(response.Status), 11, std::move(response.Body)};
    _response.set(http::field::content_type, response.ContentType);
    _response.keep_alive(keepAlive && !_isStopping);
    _response.prepare_payload();

    Allow(_options.RequestTimeout);
    http::async_write(_socket, _response, [self = shared_from_this()](error_code error, std::size_t) {
        self->_owesAnswer = false;
        if (error || self->_isStopping) {
            return;
        }
        if (self->_response.keep_alive()) {
            self->AwaitRequest();
        } else {
            static_cast<void>(self->_socket.shutdown(tcp::socket::shutdown_send, error));
            self->DiscardInput();
        }
    });
}

// Closing with input unread resets the connection, and the client may then lose the answer that explains why.
void HttpConnection::DiscardInput() {
    _input.clear();
    _socket.async_read_some(_input.prepare(kDiscardChunk), [self = shared_from_this()](error_code error, std::size_t) {
        if (!error) {
            self->DiscardInput();
        }
    });
}

void HttpConnection::Allow(std::chrono::milliseconds time) {
    _deadline.expires_after(time);
    _deadline.async_wait([weak = weak_from_this()](error_code error) {
        const auto self = weak.lock();
        if (error || !self || self->_deadline.expiry() > asio::steady_timer::clock_type::now()) {
            return;
        }
        static_cast<void>(self->_socket.cancel(error));
        // A cancellation that falls between two reads of a trickling request misses, so it is repeated.
        self->Allow(self->_options.RequestTimeout);
    });
}

} // namespace Backend
