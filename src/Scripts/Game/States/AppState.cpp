/*
 * Gives the states their shared references to services, the choice of the state that follows
 * start-up, and the clearing of overlays. LobbyState and GameState clear them as they exit.
 */
#include "Scripts/Game/States/AppState.h"

#include "Scripts/Game/ServerSettings/PlayerProfile.h"
#include "Varnholt/StorageData/StorageDataManager.h"

using Game::Windows::WindowId;
using Varnholt::DIContainer::Service;

namespace Game::States {

AppState::AppState()
    : _windowManager(Service<Managers::WindowManager>()),
      _dataHolderManager(Service<Varnholt::DataHolder::DataHolderManager>()),
      _storageDataManager(Service<Varnholt::StorageData::StorageDataManager>()) {}

// Reads the player's profile without a null check, so the profile must be in the data holder
// first. LoadingState and TutorialState ask when they hand over.
StateType AppState::GiftOrLobby() const {
    const bool isGiftWaiting = _dataHolderManager.GetData<ServerSettings::PlayerProfile>()->HaveDailyReward;
    return isGiftWaiting ? StateType::DailyRewardState : StateType::LobbyState;
}

void AppState::CloseOverlays() {
    _windowManager.CloseAllPopups();
    // The preloader and the toast are meant to bridge the change.
    for (const WindowId panel : {WindowId::PendingPanel, WindowId::TutorialPanel, WindowId::LevelUpPanel,
                                 WindowId::ProgressRewardPanel, WindowId::RoomRewardPanel}) {
        // A new panel that can lie over the lobby or the game has to join this list.
        _windowManager.ClosePanelById(panel);
    }
}

} // namespace Game::States
