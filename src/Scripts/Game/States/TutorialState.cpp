/*
 * Shows the tutorial panel without a close button and goes on to the gift or the lobby.
 */
#include "Scripts/Game/States/TutorialState.h"

#include "Scripts/Game/Constants/StorageKeys.h"
#include "Scripts/Game/Windows/TutorialPanel/TutorialPanelData.h"
#include "Varnholt/StorageData/StorageDataManager.h"

using Game::Windows::TutorialPanel::TutorialPanelData;

namespace Game::States {

void TutorialState::EnterState(StateMachineManager&) {
    _windowManager.OpenPanel(Windows::WindowId::TutorialPanel,
                             std::make_shared<TutorialPanelData>(/*showCloseButton=*/false));
}

void TutorialState::ExitState(StateMachineManager&) {
    // Written on exit rather than on entry, so a player who quits halfway gets the tutorial again.
    _storageDataManager.Set(Constants::StorageKeys::kTutorialCompleted, true);
}

void TutorialState::UpdateState(StateMachineManager& owner) {
    owner.ChangeState(GiftOrLobby());
}

} // namespace Game::States
