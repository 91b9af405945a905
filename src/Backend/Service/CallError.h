#pragma once

#include "Backend/Protocol/Message.h"

#include <stdexcept>
#include <string>

namespace Backend {

/// Ends a call with an error status. Whatever the call has written is rolled back.
struct CallError : std::runtime_error {
    CallError(int status, const std::string& message) : std::runtime_error(message), Status(status) {}

    int Status;
};

[[noreturn]] inline void RejectAsMalformed(const std::string& why) {
    throw CallError(Status::kMalformed, why);
}

[[noreturn]] inline void Refuse(const std::string& why) {
    throw CallError(Status::kRefused, why);
}

} // namespace Backend
