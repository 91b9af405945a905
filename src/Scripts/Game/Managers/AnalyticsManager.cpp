/*
 * Turns on analytics collection once the client finds its dependencies available, and from then on
 * sends each event's name to two clients. Events that come before the flag is set, or after a
 * failed check, are not queued for later.
 */
#include "Scripts/Game/Managers/AnalyticsManager.h"

#include "Engine/Log.h"
#include "Platform/Analytics.h"

using namespace Engine;
using namespace Platform;

namespace Game::Managers {

void AnalyticsManager::Initialize() {
    _tasks.Run(CheckDependencies());
}

Task<> AnalyticsManager::CheckDependencies() {
    const AnalyticsClient::DependencyStatus status = co_await AnalyticsClient::Current().CheckDependencies();
    if (status.IsAvailable) {
        InitializeAnalyticsService();
    } else {
        Log::Error("Could not resolve the analytics client's dependencies: " + status.Name);
    }
}

void AnalyticsManager::InitializeAnalyticsService() {
    AnalyticsClient::Current().SetCollectionEnabled(true);
    _initialized = true;
}

void AnalyticsManager::SetEvent(const std::string& name) const {
    if (!_initialized) {
        return;
    }
    AnalyticsClient::Current().LogEvent(name);
    // The attribution client takes parameters as well, so an event "x" goes out as "x" with the
    // single pair "x" = "1".
    AttributionClient::Current().SendEvent(name, {{name, "1"}});
    Log::Info("<color=yellow> === Analytics Event " + name + " will be send === </color>");
}

} // namespace Game::Managers
