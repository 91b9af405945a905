#pragma once

#include "Backend/Protocol/Message.h"

#include <nlohmann/json.hpp>

namespace Support {

using Sender = std::function<Backend::Response(const Backend::Request&)>;

/// Sends over a connection of its own.
Sender ConnectTo(const std::string& address);

/// A signed-in player who speaks the wire form directly.
class Player {
public:
    /// Signs in, creating the account on first use. Equal numbers are the same device.
    Player(Sender sender, int deviceNumber);

    static std::string DeviceId(int deviceNumber);
    const std::string& Token() const { return _token; }

    Backend::Response Send(const std::string& operation, const nlohmann::json& body = nlohmann::json::object()) const;
    /// The answer of an operation that must succeed. Throws when it does not.
    nlohmann::json Get(const std::string& operation, const nlohmann::json& body = nlohmann::json::object()) const;

    /// The status that a function answers with.
    int Try(const std::string& function, const nlohmann::json& parameter = nullptr) const;
    /// The result of a function that must succeed.
    nlohmann::json Do(const std::string& function, const nlohmann::json& parameter = nullptr) const;

    int Balance(const std::string& currency) const;
    int Statistic(const std::string& name) const;
    /// All that the backend tells about the player, to show that nothing changed.
    nlohmann::json Everything() const;

private:
    Sender _sender;
    std::string _token;
};

} // namespace Support
