#include "Scripts/Game/Managers/TimerManager.h"

#include "Engine/Time.h"
#include "Scripts/Game/ServiceLocator.h"

using namespace Engine;

namespace Game::Managers {

void TimerManager::Init() {
    _initialized = true;
    _answeredAt = Time::RealTime();
}

void TimerManager::Tick() {
    if (!_initialized) {
        return;
    }
    _timer += Time::DeltaTime();
    if (_timer >= 1) {
        // Dropping the excess makes no drift, because the time itself is read afresh.
        _timer = 0;
        OnSecondUpdated(Now());
    }
}

DateTime TimerManager::Now() const {
    // The real time only ever moves forward, and by as much as has passed, whatever the device's clock is set to.
    const std::chrono::duration<double> sinceAnswer(Time::RealTime() - _answeredAt);
    return ServiceLocator::Instance()->ServerTime + std::chrono::round<TimeSpan>(sinceAnswer);
}

} // namespace Game::Managers
