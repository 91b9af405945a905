#include "Scripts/Game/Managers/TimerManager.h"

#include "Engine/Time.h"
#include "Scripts/Game/ServiceLocator.h"

using namespace Engine;

namespace Game::Managers {

void TimerManager::Init() {
    _initialized = true;
    _timeDifference = ServiceLocator::Instance()->ServerTime - Clock::Now();
}

void TimerManager::Tick() {
    if (!_initialized) {
        return;
    }
    _timer += Time::DeltaTime();
    if (_timer >= 1) {
        // Dropping the excess makes no drift, because the time itself is read afresh.
        _timer = 0;
        OnSecondUpdated(Clock::Now() + _timeDifference);
    }
}

} // namespace Game::Managers
