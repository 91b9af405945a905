#pragma once

#include "Scripts/Game/States/AppState.h"

namespace Game::States {

/// The gift of the day.
class DailyRewardState : public AppState {
public:
    void EnterState(StateMachineManager& owner) override;
    void UpdateState(StateMachineManager& owner) override;
};

} // namespace Game::States
