/*
 * Turns the game's typed calls into requests and hands the answers back on the main thread. An
 * operation encodes its arguments and goes through Call, which adds the session token, sends the
 * request through the transport and wraps the handler with OnMainThread. The posted handler
 * decodes the answer, raises the event and then runs the caller's success or failure handler. The
 * token is shared by all operations: a successful login replaces it, and requests carry whatever
 * it holds when they are sent. Download takes a path of its own, without token, decoding or event.
 */
#include "Backend/Client/Client.h"

#include "Backend/Client/Wire.h"
#include "Engine/Log.h"
#include "Engine/MainThread.h"
#include "Engine/Scenes.h"

#include <nlohmann/json.hpp>

namespace Backend {
namespace {

// Not owned. Install sets it, and the destructor of the client it points to clears it.
Client* currentClient = nullptr;

constexpr const char* kNoArguments = "{}";

/// Returns null unless the response is a well-formed success.
template <class TResult>
std::shared_ptr<const TResult> ReadResult(const Response& response) {
    if (response.Status != Status::kOk) {
        return nullptr;
    }
    // Covers both text that is not JSON and JSON that the decoder rejects with an exception of the
    // library. Either way the caller sees null, as for a failed status.
    try {
        auto result = std::make_shared<TResult>();
        Wire::Decode(nlohmann::json::parse(response.Body), *result);
        return result;
    } catch (const nlohmann::json::exception&) {
        return nullptr;
    }
}

// A status of kOk gets here only when the body could not be decoded, and then the body holds no
// error to read. It is reported as kNoAnswer, so a failure handler is never given a success
// status.
void ReportFailure(const Response& response, const OnFailure& onFailure) {
    if (onFailure) {
        onFailure(response.Status == Status::kOk ? Error{Status::kNoAnswer, "the answer is malformed"}
                                                 : Wire::DecodeError(response.Status, response.Body));
    }
}

} // namespace

// The char behind _lifetime is never read. Only its expiry matters: it tells an answer still under
// way that the client is gone.
Client::Client(std::unique_ptr<Transport> transport, ClientSettings settings)
    : _settings(std::move(settings)), _lifetime(std::make_shared<char>()), _transport(std::move(transport)) {}

Client::~Client() {
    // Another client may have been installed since, and that one has to stay current.
    if (currentClient == this) {
        currentClient = nullptr;
    }
}

Client& Client::Current() {
    if (!currentClient) {
        throw std::logic_error("No backend client is installed");
    }
    return *currentClient;
}

void Client::Install() {
    currentClient = this;
}

ResponseHandler Client::OnMainThread(ResponseHandler handler) const {
    // The scene is noted when the call is made, not when the answer comes, so an answer belongs to
    // the scene that asked. The wrapper works once, because the exchange leaves its handler empty.
    return [handler = std::move(handler), scene = Engine::Scenes::Lifetime(),
            client = std::weak_ptr(_lifetime)](Response response) mutable {
        // The handler moves along, so that what it captured is destroyed on the main thread.
        Engine::MainThread::Post([handler = std::exchange(handler, {}), scene, client, response = std::move(response)] {
            // Checked on the main thread right before the handler runs, not when the answer
            // arrives, since the scene or the client may go in between. Call's handler holds a
            // plain pointer to the client and relies on this.
            if (!scene.expired() && !client.expired()) {
                handler(response);
            }
        });
    };
}

// TResult is deduced from onSuccess, so the handler's type decides how the answer is decoded. The
// operation's name becomes the end of the request's path.
template <class TResult>
void Client::Call(std::string_view operation, std::string body, OnSuccess<TResult> onSuccess, OnFailure onFailure) {
    auto finish = [this, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const Response& response) {
        const auto result = ReadResult<TResult>(response);
        // Only a login's result is asked for a token. A failed login keeps the old one. The token
        // is set before the event and the handler, so calls made from either already carry the new
        // session.
        if constexpr (std::is_same_v<TResult, LoginResult>) {
            _sessionToken = result ? result->SessionToken : _sessionToken;
        }
        Engine::Log::Catching([&] { EventCallFinished(result); });
        // Both handlers may be empty, as they are by default, and calling an empty std::function
        // would throw.
        if (!result) {
            ReportFailure(response, onFailure);
        } else if (onSuccess) {
            onSuccess(*result);
        }
    };
    _transport->Send({Method::Post, std::string(kOperationPrefix).append(operation), _sessionToken, std::move(body)},
                     OnMainThread(std::move(finish)));
}

// The request is encoded before this returns, so the caller need not keep it until the answer
// comes. The same holds for the other operations that take one.
void Client::Login(const LoginRequest& request, OnSuccess<LoginResult> onSuccess, OnFailure onFailure) {
    Call("Login", Wire::Encode(request), std::move(onSuccess), std::move(onFailure));
}

void Client::GetAccountInfo(OnSuccess<GetAccountInfoResult> onSuccess, OnFailure onFailure) {
    Call("GetAccountInfo", kNoArguments, std::move(onSuccess), std::move(onFailure));
}

void Client::GetTime(OnSuccess<GetTimeResult> onSuccess, OnFailure onFailure) {
    Call("GetTime", kNoArguments, std::move(onSuccess), std::move(onFailure));
}

void Client::GetTitleData(OnSuccess<GetTitleDataResult> onSuccess, OnFailure onFailure) {
    Call("GetTitleData", kNoArguments, std::move(onSuccess), std::move(onFailure));
}

void Client::GetUserData(OnSuccess<GetUserDataResult> onSuccess, OnFailure onFailure) {
    Call("GetUserData", kNoArguments, std::move(onSuccess), std::move(onFailure));
}

void Client::GetStatistics(OnSuccess<GetStatisticsResult> onSuccess, OnFailure onFailure) {
    Call("GetStatistics", kNoArguments, std::move(onSuccess), std::move(onFailure));
}

void Client::GetInventory(OnSuccess<GetInventoryResult> onSuccess, OnFailure onFailure) {
    Call("GetInventory", kNoArguments, std::move(onSuccess), std::move(onFailure));
}

void Client::UpdateUserData(const UpdateUserDataRequest& request, OnSuccess<UpdateUserDataResult> onSuccess,
                            OnFailure onFailure) {
    Call("UpdateUserData", Wire::Encode(request), std::move(onSuccess), std::move(onFailure));
}

void Client::UpdateDisplayName(const UpdateDisplayNameRequest& request, OnSuccess<UpdateDisplayNameResult> onSuccess,
                               OnFailure onFailure) {
    Call("UpdateDisplayName", Wire::Encode(request), std::move(onSuccess), std::move(onFailure));
}

void Client::UpdateAvatar(const UpdateAvatarRequest& request, OnSuccess<UpdateAvatarResult> onSuccess,
                          OnFailure onFailure) {
    Call("UpdateAvatar", Wire::Encode(request), std::move(onSuccess), std::move(onFailure));
}

void Client::GetLeaderboard(const GetLeaderboardRequest& request, OnSuccess<GetLeaderboardResult> onSuccess,
                            OnFailure onFailure) {
    Call("GetLeaderboard", Wire::Encode(request), std::move(onSuccess), std::move(onFailure));
}

void Client::GetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest& request,
                                        OnSuccess<GetLeaderboardAroundPlayerResult> onSuccess, OnFailure onFailure) {
    Call("GetLeaderboardAroundPlayer", Wire::Encode(request), std::move(onSuccess), std::move(onFailure));
}

void Client::ExecuteFunction(const ExecuteFunctionRequest& request, OnSuccess<ExecuteFunctionResult> onSuccess,
                             OnFailure onFailure) {
    Call("ExecuteFunction", Wire::Encode(request), std::move(onSuccess), std::move(onFailure));
}

// The 404 goes the way of any failed status: the event gets null, and onFailure the decoded error.
void Client::GetEntityObjects(const GetEntityObjectsRequest& request, OnSuccess<GetEntityObjectsResult> onSuccess,
                              OnFailure onFailure) {
    Call("GetEntityObjects", Wire::Encode(request), std::move(onSuccess), std::move(onFailure));
}

void Client::GetSegments(OnSuccess<GetSegmentsResult> onSuccess, OnFailure onFailure) {
    Call("GetSegments", kNoArguments, std::move(onSuccess), std::move(onFailure));
}

void Client::Download(const std::string& path, std::size_t maxBytes, OnSuccess<DownloadResult> onSuccess,
                      OnFailure onFailure) {
    // Does not go through Call, because the body is the file's raw bytes and not JSON.
    auto finish = [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const Response& response) {
        if (response.Status != Status::kOk) {
            ReportFailure(response, onFailure);
        } else if (onSuccess) {
            onSuccess({{response.Body.begin(), response.Body.end()}});
        }
    };
    // Callers give the path without its leading slash: "images/12.png" is fetched as
    // "/images/12.png". Keeping to maxBytes is left to the transport.
    _transport->Fetch("/" + path, maxBytes, OnMainThread(std::move(finish)));
}

} // namespace Backend
