#pragma once

#include "Backend/Client/Client.h"
#include "Engine/Task.h"
#include "Scripts/Game/ServerSettings/BackendKeys.h"
#include "Scripts/Game/ServerSettings/CloudScriptFunction.h"

#include <queue>

namespace Game::Managers {

class LoaderManager;

/// Fetches what the game needs to start, one step after another, and sends the requests that screens make later.
///
/// A handler runs in a later frame, also when the screen that asked has gone by then: let it apply a grant
/// unconditionally, and reach the screen only through a Ref or Guarded. Every failure is logged here.
class ServerRequestManager : public Engine::Trackable {
public:
    using FunctionHandler = Backend::OnSuccess<Backend::ExecuteFunctionResult>;

    ServerRequestManager();

    /// Raised once, when the last step has answered.
    Engine::Event<> EventMainDataReceived;

    void ScheduleGettingData();

    /// Exactly one of the handlers runs. A function that the backend refuses has failed.
    void CallExecuteCloudFunction(ServerSettings::CloudScriptFunction function, FunctionHandler onSuccess = {},
                                  const ServerSettings::FunctionParameter& parameter = {},
                                  Backend::OnFailure onFailure = {});

    /// Writes one key of the user data with the JSON text of a RoomData or a PatternsOwnedData.
    template <class Record>
    void UpdatePlayerData(const std::string& key, const Record& record, Backend::OnFailure onFailure = {}) {
        WriteUserData(key, ToJson(record), std::move(onFailure));
    }

    /// The answer overwrites the profile's currencies and stores the profile.
    void GetUserInventory();

    void GetPlayerEntityObject(const std::string& entityType, const std::string& entityId);
    void GetSegments();

private:
    void GetData();
    void SignalReceived();
    Engine::Task<> GiveUpAfterTimeout();
    /// Ends the loading, and offers a restart.
    void GiveUp();
    void WriteUserData(const std::string& key, std::string json, Backend::OnFailure onFailure);

    LoaderManager& _loaderManager;
    /// The head stays queued while its request is under way.
    std::queue<std::function<void()>> _requestQueue;
    Engine::TaskScope _stepTimeout;
};

} // namespace Game::Managers
