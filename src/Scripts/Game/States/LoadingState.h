#pragma once

#include "Scripts/Game/States/AppState.h"

namespace Game::States {

/// Fetches the start-up data behind the loading screen, and sets up what depends on it when it ends.
class LoadingState : public AppState {
public:
    void EnterState(StateMachineManager& owner) override;
    void ExitState(StateMachineManager& owner) override;
    void UpdateState(StateMachineManager& owner) override;
};

} // namespace Game::States
