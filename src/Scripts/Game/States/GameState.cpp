/*
 * Opens the colouring window on entry and clears the overlays on exit; the lobby follows.
 */
#include "Scripts/Game/States/GameState.h"

#include "Engine/Log.h"
#include "Scripts/Game/Windows/GameWindow/Data/GameWindowData.h"

using namespace Game::Windows::GameWindow::Data;

namespace Game::States {

void GameState::EnterState(StateMachineManager&) {
    Engine::Log::Info("Enter GameState");
    // GameData is fetched at each entry, so it must be stored before the change to this state.
    _windowManager.OpenWindow(Windows::WindowId::GameWindow,
                              std::make_shared<GameWindowData>(_dataHolderManager.GetData<GameData>()));
}

void GameState::ExitState(StateMachineManager&) {
    CloseOverlays();
}

void GameState::UpdateState(StateMachineManager& owner) {
    owner.ChangeState(StateType::LobbyState);
}

} // namespace Game::States
