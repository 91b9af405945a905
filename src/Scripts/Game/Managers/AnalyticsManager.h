#pragma once

#include "Engine/Task.h"
#include "Varnholt/DIContainer/Roles.h"

#include <string>

namespace Game::Managers {

/// Reports what the player taps, by name alone, to the analytics client and the attribution client.
class AnalyticsManager : public Varnholt::DIContainer::IInitializable, public Varnholt::DIContainer::IDisposable {
public:
    void Initialize() override;
    void Dispose() override {}

    /// Switches collection on. Initialize does it once the client has found its dependencies.
    void InitializeAnalyticsService();

    /// Until collection is on, the event is dropped.
    void SetEvent(const std::string& name) const;

private:
    Engine::Task<> CheckDependencies();

    bool _initialized = false;
    Engine::TaskScope _tasks;
};

} // namespace Game::Managers
