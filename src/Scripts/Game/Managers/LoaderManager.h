#pragma once

#include "Engine/Event.h"

namespace Game::Managers {

/// Turns the number of start-up steps still queued into progress events.
class LoaderManager {
public:
    /// With one over the number of steps left, so it reaches 1 as the last step is sent.
    Engine::Event<float> EventUpdateProgress;
    Engine::Event<> EventLoadingComplete;

    void UpdateProgress(float count) {
        const float progress = _kMaxPercent / count / _kMaxPercent;
        EventUpdateProgress(progress);
        if (progress >= 1) {
            EventLoadingComplete();
        }
    }

private:
    static constexpr float _kMaxPercent = 100;
};

} // namespace Game::Managers
