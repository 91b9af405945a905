#pragma once

#include "Backend/Protocol/Message.h"

#include <memory>

namespace Support {

/// One blocking connection to a server on this machine. A broken connection reads as Status::kNoAnswer.
class HttpPeer {
public:
    explicit HttpPeer(const std::string& address);
    ~HttpPeer();

    Backend::Response Send(const Backend::Request& request);

    void WriteRaw(std::string_view bytes);
    Backend::Response Read();

private:
    struct Socket;
    std::unique_ptr<Socket> _socket;
};

} // namespace Support
