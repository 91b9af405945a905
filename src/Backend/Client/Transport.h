#pragma once

#include "Backend/Protocol/Message.h"

#include <cstddef>
#include <string>

namespace Backend {

/// The way to a backend. Handlers are called exactly once, on any thread.
/// Destroying a transport first finishes the operations that were sent.
class Transport {
public:
    virtual ~Transport() = default;

    /// Sends an operation. Operations reach the backend in the order they were sent.
    virtual void Send(Request request, ResponseHandler onResponse) = 0;

    /// Fetches a file by its absolute path. One of more than `maxBytes` is answered with Status::kTooLarge.
    virtual void Fetch(std::string path, std::size_t maxBytes, ResponseHandler onResponse) = 0;

    /// What was last seen of the backend. Never blocks.
    virtual bool IsReachable() const = 0;

    /// Blocks until the handler of everything sent so far has returned.
    virtual void WaitUntilIdle() = 0;
};

} // namespace Backend
