#pragma once

#include "Scripts/Game/States/AppState.h"

namespace Game::States {

/// The slides of the first run.
class TutorialState : public AppState {
public:
    void EnterState(StateMachineManager& owner) override;
    void ExitState(StateMachineManager& owner) override;
    void UpdateState(StateMachineManager& owner) override;
};

} // namespace Game::States
