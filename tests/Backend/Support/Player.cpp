/*
 * Turns short calls such as Try, Do and Balance into the JSON requests of the backend and sends
 * them through a Sender, which may be a network connection or a direct call. The constructor logs
 * in and keeps the session token that later requests carry. Requests pass through Send; Get adds
 * the demand for success, and Do and the readers build on it.
 */
#include "Backend/Support/Player.h"

#include "Backend/Support/HttpPeer.h"

#include <fmt/core.h>

namespace Support {
namespace {

using nlohmann::json;

json FunctionRequest(const std::string& function, const json& parameter) {
    return {{"Name", function}, {"Parameter", parameter}, {"RecordEvent", true}};
}

} // namespace

Sender ConnectTo(const std::string& address) {
    // The shared pointer keeps the connection alive as long as a copy of the sender exists. Copies
    // use the same connection, so two threads must not call them at once.
    return std::bind_front(&HttpPeer::Send, std::make_shared<HttpPeer>(address));
}

Player::Player(Sender sender, int deviceNumber) : _sender(std::move(sender)) {
    // The token is still empty while this request is sent, so the login itself goes out without
    // one.
    _token = Get("Login", {{"DeviceId", DeviceId(deviceNumber)}, {"CreateAccount", true}}).at("SessionToken");
}

std::string Player::DeviceId(int deviceNumber) {
    // Pads to sixteen digits, so 5 becomes "device-0000000000000005".
    return fmt::format("device-{:016}", deviceNumber);
}

Backend::Response Player::Send(const std::string& operation, const json& body) const {
    return _sender({Backend::Method::Post, "/v1/" + operation, _token, body.dump()});
}

json Player::Get(const std::string& operation, const json& body) const {
    const Backend::Response response = Send(operation, body);
    // A broken connection also ends here, because its status is not kOk.
    if (response.Status != Backend::Status::kOk) {
        throw std::runtime_error(fmt::format("{} {}: {} {}", operation, body.dump(), response.Status, response.Body));
    }
    return json::parse(response.Body);
}

int Player::Try(const std::string& function, const json& parameter) const {
    // Does not throw on a refusal or a lost connection, which lets tests count or compare the
    // statuses.
    return Send("ExecuteFunction", FunctionRequest(function, parameter)).Status;
}

json Player::Do(const std::string& function, const json& parameter) const {
    return Get("ExecuteFunction", FunctionRequest(function, parameter)).at("Result");
}

int Player::Balance(const std::string& currency) const {
    return Get("GetInventory").at("Currencies").at(currency);
}

int Player::Statistic(const std::string& name) const {
    return Get("GetStatistics").at("Statistics").at(name);
}

json Player::Everything() const {
    // Four objects in braces become a JSON array, so two snapshots can be compared as a whole.
    return {Get("GetAccountInfo"), Get("GetUserData"), Get("GetStatistics"), Get("GetInventory")};
}

} // namespace Support
