#pragma once

#include "Engine/Clock.h"
#include "Engine/Event.h"
#include "Varnholt/DIContainer/Roles.h"

namespace Game::Managers {

/// A clock in the backend's time that ticks about once a second.
class TimerManager : public Varnholt::DIContainer::ITickable {
public:
    Engine::Event<Engine::DateTime> OnSecondUpdated;

    /// Starts the clock from ServiceLocator::ServerTime.
    void Init();
    void Tick() override;

    /// The backend's time now, which setting the device's clock does not change.
    Engine::DateTime Now() const;

private:
    float _timer = 0;
    bool _initialized = false;
    /// The real time, in seconds, when the backend told its time.
    double _answeredAt = 0;
};

} // namespace Game::Managers
