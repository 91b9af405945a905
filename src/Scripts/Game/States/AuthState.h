#pragma once

#include "Scripts/Game/States/AppState.h"

namespace Game::States {

/// Schedules the reminders and signs in.
class AuthState : public AppState {
public:
    void EnterState(StateMachineManager& owner) override;
    void UpdateState(StateMachineManager& owner) override;
};

} // namespace Game::States
