/*
 * Opens the gift window when the state is entered, and has the lobby follow it.
 */
#include "Scripts/Game/States/DailyRewardState.h"

namespace Game::States {

void DailyRewardState::EnterState(StateMachineManager&) {
    _windowManager.OpenWindow(Windows::WindowId::DailyNewRewardWindow);
}

void DailyRewardState::UpdateState(StateMachineManager& owner) {
    owner.ChangeState(StateType::LobbyState);
}

} // namespace Game::States
