#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Backend {

/// The HTTP statuses in use. The embedded backend answers with the same ones.
namespace Status {
constexpr int kNoAnswer = 0;
constexpr int kOk = 200;
constexpr int kMalformed = 400;
constexpr int kUnauthorized = 401;
constexpr int kNotFound = 404;
constexpr int kTimedOut = 408;
constexpr int kRefused = 409;
constexpr int kTooLarge = 413;
constexpr int kInternalError = 500;
} // namespace Status

/// An operation's path is this prefix and its name.
constexpr std::string_view kOperationPrefix = "/v1/";

constexpr std::size_t kMostBodyBytes = 256 * 1024;

enum class Method { Post, Get };

/// A call as it travels: an operation is a Post with a JSON body, a picture or a page is a Get.
struct Request {
    Backend::Method Method = Method::Post;
    std::string Path;
    std::string SessionToken;
    std::string Body;
};

struct Response {
    int Status = Status::kOk;
    std::string Body;
    std::string ContentType = "application/json";
};

using ResponseHandler = std::function<void(Response)>;

/// Tells the time in Unix seconds.
using UnixClock = std::function<std::int64_t()>;

/// A response whose body is {"Error": message}.
Response ErrorResponse(int status, std::string_view message);

} // namespace Backend
