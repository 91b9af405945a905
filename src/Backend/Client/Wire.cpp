#include "Backend/Client/Wire.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Backend::Wire {
namespace {

using nlohmann::json;

template <class Json = json>
std::string Dump(const Json& body) {
    return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

std::string Encode(const LoginRequest& request) {
    return Dump({{"TitleId", request.TitleId},
                 {"DeviceId", request.DeviceId},
                 {"DeviceModel", request.DeviceModel},
                 {"OperatingSystem", request.OperatingSystem},
                 {"CreateAccount", request.CreateAccount}});
}

std::string Encode(const UpdateUserDataRequest& request) {
    return Dump({{"Data", request.Data}});
}

std::string Encode(const UpdateDisplayNameRequest& request) {
    return Dump({{"DisplayName", request.DisplayName}});
}

std::string Encode(const UpdateAvatarRequest& request) {
    return Dump({{"Avatar", request.Avatar}});
}

std::string Encode(const GetLeaderboardRequest& request) {
    return Dump({{"Statistic", request.Statistic}, {"Start", request.Start}, {"Count", request.Count}});
}

std::string Encode(const GetLeaderboardAroundPlayerRequest& request) {
    return Dump({{"Statistic", request.Statistic}, {"Count", request.Count}});
}

std::string Encode(const ExecuteFunctionRequest& request) {
    // Ordered, so that a parameter reaches the server with its keys in the order in which the game wrote them.
    nlohmann::ordered_json body = {{"Name", request.Name}};
    if (request.Parameter) {
        body["Parameter"] = nlohmann::ordered_json::parse(*request.Parameter);
    }
    body["RecordEvent"] = request.RecordEvent;
    return Dump(body);
}

std::string Encode(const GetEntityObjectsRequest& request) {
    return Dump({{"EntityType", request.EntityType}, {"EntityId", request.EntityId}});
}

void Decode(const json& answer, LoginResult& result) {
    answer.at("SessionToken").get_to(result.SessionToken);
}

void Decode(const json& answer, GetAccountInfoResult& result) {
    result.Account = {answer.at("PlayerId"), answer.at("DisplayName"), answer.at("Avatar")};
}

void Decode(const json& answer, GetTimeResult& result) {
    answer.at("Time").get_to(result.Time);
}

void Decode(const json& answer, GetTitleDataResult& result) {
    answer.at("Data").get_to(result.Data);
}

void Decode(const json& answer, GetUserDataResult& result) {
    answer.at("Data").get_to(result.Data);
}

void Decode(const json& answer, GetStatisticsResult& result) {
    answer.at("Statistics").get_to(result.Statistics);
}

void Decode(const json& answer, GetInventoryResult& result) {
    answer.at("Currencies").get_to(result.Currencies);
}

void Decode(const json& answer, LeaderboardResult& result) {
    for (const json& entry : answer.at("Entries")) {
        result.Entries.push_back({entry.at("PlayerId"), entry.at("DisplayName"), entry.at("Avatar"),
                                  entry.at("Position"), entry.at("Value")});
    }
    if (answer.contains("NextReset")) {
        result.NextReset = answer.at("NextReset").get<std::int64_t>();
    }
}

void Decode(const json& answer, ExecuteFunctionResult& result) {
    result.FunctionResult = answer.at("Result").dump();
}

void Decode(const json& answer, GetEntityObjectsResult& result) {
    answer.at("Objects").get_to(result.Objects);
}

void Decode(const json& answer, GetSegmentsResult& result) {
    answer.at("Segments").get_to(result.Segments);
}

Error DecodeError(int status, const std::string& body) {
    const json answer = json::parse(body, nullptr, false);
    const auto message = answer.find("Error");
    // A proxy in between words its errors in its own way.
    const bool isOurs = message != answer.end() && message->is_string();
    return {status, isOurs ? message->get<std::string>() : fmt::format("HTTP status {}", status)};
}

} // namespace Backend::Wire
