#pragma once

#include "Backend/Client/Requests.h"
#include "Backend/Client/Results.h"
#include "Backend/Client/Transport.h"
#include "Engine/Event.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Backend {

template <class TResult>
using OnSuccess = std::function<void(const TResult&)>;
using OnFailure = std::function<void(const Error&)>;

struct ClientSettings {
    std::string TitleId = "stitchery";
};

/// What the game calls, from the main thread. No call blocks: its answer comes on the main thread in a later frame,
/// or not at all when the scene that asked has been unloaded since. A refused function is a failed call.
class Client {
public:
    explicit Client(std::unique_ptr<Transport> transport, ClientSettings settings = {});
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    /// The client that the app installed. Throws std::logic_error when there is none.
    static Client& Current();
    /// Makes this the current client until it is destroyed or another is installed.
    void Install();

    /// Raised once for each finished operation, before its handler: with the result, or with null when it failed.
    Engine::Event<std::shared_ptr<const Result>> EventCallFinished;

    const ClientSettings& Settings() const { return _settings; }
    bool IsReachable() const { return _transport->IsReachable(); }

    /// Calls made after this one has succeeded carry its session.
    void Login(const LoginRequest& request, OnSuccess<LoginResult> onSuccess = {}, OnFailure onFailure = {});

    void GetAccountInfo(OnSuccess<GetAccountInfoResult> onSuccess = {}, OnFailure onFailure = {});
    void GetTime(OnSuccess<GetTimeResult> onSuccess = {}, OnFailure onFailure = {});
    void GetTitleData(OnSuccess<GetTitleDataResult> onSuccess = {}, OnFailure onFailure = {});
    void GetUserData(OnSuccess<GetUserDataResult> onSuccess = {}, OnFailure onFailure = {});
    void GetStatistics(OnSuccess<GetStatisticsResult> onSuccess = {}, OnFailure onFailure = {});
    void GetInventory(OnSuccess<GetInventoryResult> onSuccess = {}, OnFailure onFailure = {});

    void UpdateUserData(const UpdateUserDataRequest& request, OnSuccess<UpdateUserDataResult> onSuccess = {},
                        OnFailure onFailure = {});
    void UpdateDisplayName(const UpdateDisplayNameRequest& request, OnSuccess<UpdateDisplayNameResult> onSuccess = {},
                           OnFailure onFailure = {});
    void UpdateAvatar(const UpdateAvatarRequest& request, OnSuccess<UpdateAvatarResult> onSuccess = {},
                      OnFailure onFailure = {});

    void GetLeaderboard(const GetLeaderboardRequest& request, OnSuccess<GetLeaderboardResult> onSuccess = {},
                        OnFailure onFailure = {});
    void GetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest& request,
                                    OnSuccess<GetLeaderboardAroundPlayerResult> onSuccess = {},
                                    OnFailure onFailure = {});

    void ExecuteFunction(const ExecuteFunctionRequest& request, OnSuccess<ExecuteFunctionResult> onSuccess = {},
                         OnFailure onFailure = {});

    /// Our backend keeps neither entity objects nor segments, and answers these two with 404.
    void GetEntityObjects(const GetEntityObjectsRequest& request, OnSuccess<GetEntityObjectsResult> onSuccess = {},
                          OnFailure onFailure = {});
    void GetSegments(OnSuccess<GetSegmentsResult> onSuccess = {}, OnFailure onFailure = {});

    /// Fetches a stored file such as "images/12.png". It needs no session and raises no event.
    void Download(const std::string& path, std::size_t maxBytes, OnSuccess<DownloadResult> onSuccess,
                  OnFailure onFailure = {});

private:
    template <class TResult>
    void Call(std::string_view operation, std::string body, OnSuccess<TResult> onSuccess, OnFailure onFailure);
    ResponseHandler OnMainThread(ResponseHandler handler) const;

    ClientSettings _settings;
    std::string _sessionToken;
    std::shared_ptr<void> _lifetime;
    std::unique_ptr<Transport> _transport;
};

} // namespace Backend
