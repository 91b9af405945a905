#pragma once

#include "Scripts/Game/States/AppState.h"

namespace Game::States {

/// The lobby, with what greets the player there: a demand to update, the energy hint, or a review prompt.
class LobbyState : public AppState {
public:
    void EnterState(StateMachineManager& owner) override;
    void ExitState(StateMachineManager& owner) override;
    void UpdateState(StateMachineManager& owner) override;

private:
    bool DemandUpdateIfOutdated() const;

    int _likeUsCount = 0;
};

} // namespace Game::States
