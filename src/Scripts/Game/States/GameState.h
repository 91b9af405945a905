#pragma once

#include "Scripts/Game/States/AppState.h"

namespace Game::States {

/// Colouring the pattern whose GameData the screen that started the game has put into the data holder.
class GameState : public AppState {
public:
    void EnterState(StateMachineManager& owner) override;
    void ExitState(StateMachineManager& owner) override;
    void UpdateState(StateMachineManager& owner) override;
};

} // namespace Game::States
