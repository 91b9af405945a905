/*
 * Loads the start-up data as a queue of steps and sends later requests straight to the backend
 * client. ScheduleGettingData fills the queue and GetData runs its head; each RequestReceived
 * signal removes that head and runs the next, until the empty queue raises EventMainDataReceived.
 * A failed request, a failed net command or a step that takes too long leads to GiveUp instead,
 * which empties the queue and shows the connection popup.
 */
#include "Scripts/Game/Managers/ServerRequestManager.h"

#include "Engine/Scenes.h"
#include "Engine/Wait.h"
#include "Scripts/Game/Commands/BackendErrors.h"
#include "Scripts/Game/Managers/LoaderManager.h"
#include "Scripts/Game/ServiceLocator.h"
#include "Varnholt/InternetConnection/InternetConnectionComponent.h"
#include "Varnholt/NetCommands/NetHandler.h"

using namespace Engine;
using Backend::Client;
using Game::ServerSettings::CloudScriptFunction;
using Varnholt::DIContainer::Service;
using Varnholt::NetCommand::NetHandler;

namespace Game::Managers {

namespace {

constexpr double kTitleDataDelay = 1;
/// Longer than the client waits for a server, whose own failure says more.
constexpr double kStepTimeout = 20;

// Wraps a failure handler so that the error is logged before the handler runs. Without a handler,
// logging is all that happens.
Backend::OnFailure Logged(Backend::OnFailure onFailure = {}) {
    return [onFailure = std::move(onFailure)](const Backend::Error& error) {
        Commands::LogBackendError(error);
        if (onFailure) {
            onFailure(error);
        }
    };
}

Task<> RequestTitleData(Backend::OnFailure onFailure) {
    co_await Delay(kTitleDataDelay);
    Client::Current().GetTitleData({}, onFailure);
}

} // namespace

ServerRequestManager::ServerRequestManager() : _loaderManager(Service<LoaderManager>()) {
    ServiceLocator::Instance()->RequestReceived.Add(this, &ServerRequestManager::SignalReceived);
}

void ServerRequestManager::ScheduleGettingData() {
    // Two forms of the same reaction. Requests sent directly to the client take fail, which logs;
    // CallExecuteCloudFunction wraps its handler in Logged itself and so takes the bare giveUp, or
    // the error would be logged twice.
    const Backend::OnFailure giveUp = [this](const Backend::Error&) { GiveUp(); };
    const Backend::OnFailure fail = Logged(giveUp);
    const FunctionHandler getUserData = [fail](const Backend::Result&) { Client::Current().GetUserData({}, fail); };

    _requestQueue.push([fail] { Client::Current().GetAccountInfo({}, fail); });
    _requestQueue.push([fail] { Client::Current().GetTime({}, fail); });
    _requestQueue.push([fail] { Scenes::Run(RequestTitleData(fail)); });
    // This step holds two requests in a row: the user data is asked for only once the daily reward
    // function has succeeded.
    _requestQueue.push([this, getUserData, giveUp] {
        CallExecuteCloudFunction(CloudScriptFunction::CheckDailyNewRewardHandler, getUserData, {}, giveUp);
    });
    _requestQueue.push([fail] { Client::Current().GetStatistics({}, fail); });
    _requestQueue.push([fail] { Client::Current().GetInventory({}, fail); });

    Service<NetHandler>().EventCommandFailed.Add(this, &ServerRequestManager::GiveUp);
    GetData();
}

void ServerRequestManager::GetData() {
    _stepTimeout.Stop();
    if (!_requestQueue.empty()) {
        // The size includes the step about to run: six steps left give about 0.17, two give 0.5,
        // and the last gives 1 before its answer has come.
        _loaderManager.UpdateProgress(static_cast<float>(_requestQueue.size()));
        // Together with the stop above, this gives each step its own 20 seconds rather than one
        // limit for the whole loading. For the title data, the delay before the request counts
        // towards them.
        _stepTimeout.Run(GiveUpAfterTimeout());
        _requestQueue.front()();
        return;
    }

    Log::Info("All data is received");
    ServiceLocator::Instance()->RequestReceived.Remove(this, &ServerRequestManager::SignalReceived);
    EventMainDataReceived();
    // Only now, so that a listener that throws does not leave the player on the loading screen.
    Service<NetHandler>().EventCommandFailed.Remove(this, &ServerRequestManager::GiveUp);
}

// The signal does not say which request was answered, so the step at the head is taken as done. It
// is popped only now, which is why the progress counts a step that is still under way.
void ServerRequestManager::SignalReceived() {
    if (!_requestQueue.empty()) {
        _requestQueue.pop();
        GetData();
    }
}

Task<> ServerRequestManager::GiveUpAfterTimeout() {
    co_await Delay(kStepTimeout);
    Log::Warning("A step of loading got no answer");
    GiveUp();
}

void ServerRequestManager::GiveUp() {
    // With the queue empty, an answer that comes after all does not start the game behind the alert.
    _requestQueue = {};
    _stepTimeout.Stop();
    Varnholt::InternetConnection::InternetConnectionComponent::ShowPopup();
}

void ServerRequestManager::CallExecuteCloudFunction(CloudScriptFunction function, FunctionHandler onSuccess,
                                                    const ServerSettings::FunctionParameter& parameter,
                                                    Backend::OnFailure onFailure) {
    Client::Current().ExecuteFunction({.Name = ToString(function), .Parameter = ToJson(parameter), .RecordEvent = true},
                                      std::move(onSuccess), Logged(std::move(onFailure)));
}

// The part of UpdatePlayerData that does not depend on the record's type. The success handler is
// left empty, so a caller hears only of a failure.
void ServerRequestManager::WriteUserData(const std::string& key, std::string json, Backend::OnFailure onFailure) {
    Client::Current().UpdateUserData({.Data = {{key, std::move(json)}}}, {}, Logged(std::move(onFailure)));
}

void ServerRequestManager::GetUserInventory() {
    Client::Current().GetInventory({}, Logged());
}

void ServerRequestManager::GetPlayerEntityObject(const std::string& entityType, const std::string& entityId) {
    Client::Current().GetEntityObjects({entityType, entityId}, {}, Logged());
}

void ServerRequestManager::GetSegments() {
    Client::Current().GetSegments({}, Logged());
}

} // namespace Game::Managers
