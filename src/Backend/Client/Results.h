#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Backend {

/// Why a call failed.
struct Error {
    /// The HTTP status, or 0 when no usable answer came.
    int HttpStatus = 0;
    std::string Message;
};

/// The base of every answer. Each operation has a type of its own, so `typeid` tells which call was answered.
struct Result {
    virtual ~Result();
};

struct LoginResult : Result {
    std::string SessionToken;
};

struct AccountInfo {
    std::string PlayerId;
    /// Empty until the player has been named; so is the avatar.
    std::string DisplayName;
    std::string Avatar;
};

struct GetAccountInfoResult : Result {
    AccountInfo Account;
};

struct GetTimeResult : Result {
    /// Unix seconds.
    std::int64_t Time = 0;
};

struct GetTitleDataResult : Result {
    std::map<std::string, std::string> Data;
};

struct GetUserDataResult : Result {
    std::map<std::string, std::string> Data;
};

struct UpdateUserDataResult : Result {};

struct GetStatisticsResult : Result {
    std::map<std::string, int> Statistics;
};

struct GetInventoryResult : Result {
    std::map<std::string, int> Currencies;
};

struct UpdateDisplayNameResult : Result {};

struct UpdateAvatarResult : Result {};

struct LeaderboardEntry {
    std::string PlayerId;
    std::string DisplayName;
    std::string Avatar;
    /// The leader's position is 0.
    int Position = 0;
    int Value = 0;
};

struct LeaderboardResult : Result {
    std::vector<LeaderboardEntry> Entries;
    /// Unix seconds. Only the tourney resets.
    std::optional<std::int64_t> NextReset;
};

struct GetLeaderboardResult : LeaderboardResult {};

struct GetLeaderboardAroundPlayerResult : LeaderboardResult {};

struct ExecuteFunctionResult : Result {
    /// JSON text.
    std::string FunctionResult;
};

struct GetEntityObjectsResult : Result {
    std::map<std::string, std::string> Objects;
};

struct GetSegmentsResult : Result {
    std::vector<std::string> Segments;
};

struct DownloadResult {
    std::vector<std::uint8_t> Bytes;
};

} // namespace Backend
