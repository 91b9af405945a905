#pragma once

#include "Backend/Client/Requests.h"
#include "Backend/Client/Results.h"

#include <nlohmann/json_fwd.hpp>

/// The JSON form of each request and result.
namespace Backend::Wire {

std::string Encode(const LoginRequest& request);
std::string Encode(const UpdateUserDataRequest& request);
std::string Encode(const UpdateDisplayNameRequest& request);
std::string Encode(const UpdateAvatarRequest& request);
std::string Encode(const GetLeaderboardRequest& request);
std::string Encode(const GetLeaderboardAroundPlayerRequest& request);
std::string Encode(const ExecuteFunctionRequest& request);
std::string Encode(const GetEntityObjectsRequest& request);

/// These throw nlohmann::json::exception for an answer of another shape.
void Decode(const nlohmann::json& answer, LoginResult& result);
void Decode(const nlohmann::json& answer, GetAccountInfoResult& result);
void Decode(const nlohmann::json& answer, GetTimeResult& result);
void Decode(const nlohmann::json& answer, GetTitleDataResult& result);
void Decode(const nlohmann::json& answer, GetUserDataResult& result);
void Decode(const nlohmann::json& answer, GetStatisticsResult& result);
void Decode(const nlohmann::json& answer, GetInventoryResult& result);
void Decode(const nlohmann::json& answer, LeaderboardResult& result);
void Decode(const nlohmann::json& answer, ExecuteFunctionResult& result);
void Decode(const nlohmann::json& answer, GetEntityObjectsResult& result);
void Decode(const nlohmann::json& answer, GetSegmentsResult& result);

/// The answer to an update carries nothing.
inline void Decode(const nlohmann::json&, Result&) {}

Error DecodeError(int status, const std::string& body);

} // namespace Backend::Wire
