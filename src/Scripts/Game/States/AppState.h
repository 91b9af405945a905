#pragma once

#include "Scripts/Game/Managers/StateMachineManager.h"
#include "Scripts/Game/Managers/WindowManager.h"
#include "Varnholt/DataHolder/DataHolderManager.h"

namespace Varnholt::StorageData {
class StorageDataManager;
}

namespace Game::States {

using Managers::StateMachineManager;

/// What the game's states have in common. They are created when every service is bound.
class AppState : public Varnholt::StateMachine::State<StateMachineManager> {
public:
    AppState();

    void ExitState(StateMachineManager&) override {}

protected:
    /// The daily gift when one is waiting, or else the lobby.
    StateType GiftOrLobby() const;
    /// Closes what lies over the lobby or the game, so that it does not lie over the other one.
    void CloseOverlays();

    Managers::WindowManager& _windowManager;
    Varnholt::DataHolder::DataHolderManager& _dataHolderManager;
    Varnholt::StorageData::StorageDataManager& _storageDataManager;
};

} // namespace Game::States
