#pragma once

#include <map>
#include <optional>
#include <string>

namespace Backend {

struct LoginRequest {
    std::string TitleId;
    /// 16 to 128 characters. Whoever knows it owns the account.
    std::string DeviceId;
    std::string DeviceModel;
    std::string OperatingSystem;
    bool CreateAccount = false;
};

/// Writes the given keys and leaves the others as they are.
struct UpdateUserDataRequest {
    std::map<std::string, std::string> Data;
};

struct UpdateDisplayNameRequest {
    /// 1 to 25 characters, none of them a control character.
    std::string DisplayName;
};

struct UpdateAvatarRequest {
    /// The avatar's index as decimal text.
    std::string Avatar;
};

struct GetLeaderboardRequest {
    std::string Statistic;
    int Start = 0;
    /// At most 100.
    int Count = 0;
};

/// The player is always the one who is signed in.
struct GetLeaderboardAroundPlayerRequest {
    std::string Statistic;
    int Count = 0;
};

struct ExecuteFunctionRequest {
    std::string Name;
    /// JSON text, or nothing for a function that takes no parameter.
    std::optional<std::string> Parameter;
    bool RecordEvent = false;
};

struct GetEntityObjectsRequest {
    std::string EntityType;
    std::string EntityId;
};

} // namespace Backend
