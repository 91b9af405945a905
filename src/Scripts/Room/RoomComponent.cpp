/*
 * Puts the room being furnished on screen and keeps its count of revealed items in the profile.
 * Init picks the room and starts an asynchronous load; until that has set _currentView, progress
 * is 0 and UseEnergy does nothing. Revealing an item changes only the view and the profile, and
 * Save is the separate step that sends the rooms to the backend.
 */
#include "Scripts/Room/RoomComponent.h"

#include "Engine/Template.h"
#include "Scripts/Game/Managers/ServerRequestManager.h"
#include "Scripts/Game/ServerSettings/PlayerProfile.h"
#include "Scripts/Room/RoomView.h"
#include "Varnholt/DIContainer/Services.h"
#include "Varnholt/DataHolder/DataHolderManager.h"

#include <algorithm>

using namespace Engine;
using namespace Game::ServerSettings;
using Varnholt::DIContainer::Service;

namespace Game {

static const bool kRegistered = RegisterComponent<RoomComponent>("RoomComponent");

void RoomComponent::Init(bool disableAfterCreate) {
    _playerProfile = Service<Varnholt::DataHolder::DataHolderManager>().GetData<PlayerProfile>();
    const std::vector<Room>& rooms = _playerProfile->RoomData.Rooms;
    const auto unfinished = std::ranges::find(rooms, false, &Room::Completed);
    // Needs at least one room, as back() on an empty vector is undefined. If only the third of
    // three rooms is unfinished, that one is taken.
    const Room room = unfinished == rooms.end() ? rooms.back() : *unfinished;

    SetCurrentRoom(room.RoomId);
    _isActive = !disableAfterCreate;
    Run(Load(room));
}

// Takes the room by value, since the coroutine can outlive the local in Init that it was started
// with.
Task<> RoomComponent::Load(Room room) {
    const Object instance = co_await Template::InstantiateAsync(kRoomTemplates.at(room.RoomId).Key);
    instance.SetParent(GetObject());
    _currentView = instance.GetComponent<RoomView>();
    ChangeState(_isActive);
    _currentView->Init(room.ItemIdToUnlock);
}

void RoomComponent::SetNewRoom() {
    // Clears _currentView before destroying the object, so nothing reaches the old view while the
    // next room loads.
    if (const auto view = std::exchange(_currentView, nullptr)) {
        view->GetObject().Destroy();
    }
    Init(false);
}

Room* RoomComponent::GetCurrentRoom() const {
    // The room's id doubles as its index in Rooms.
    return _currentRoomId ? &_playerProfile->RoomData.Rooms.at(*_currentRoomId) : nullptr;
}

float RoomComponent::GetProgress() const {
    return _currentView ? _currentView->GetProgress() : 0;
}

void RoomComponent::ChangeState(bool isActive) {
    if (_destroyed) {
        return;
    }
    _isActive = isActive;
    _light.SetActive(isActive);
    if (_currentView) {
        _currentView->GetObject().SetActive(isActive);
    }
}

void RoomComponent::UseEnergy(const std::function<void(bool)>& callback) {
    if (!_currentView) {
        return;
    }
    EventEnergyUsed();
    _currentView->UnlockItem();
    // The view counts its reveals itself, so the profile's index must advance by one alongside it.
    ++GetCurrentRoom()->ItemIdToUnlock;
    callback(GetProgress() >= 1);
}

void RoomComponent::Save() {
    // Reset before the request, so that the flag speaks for the latest save.
    _saveFailed = false;
    Service<Managers::ServerRequestManager>().UpdatePlayerData(
        kRoomsDataKey, _playerProfile->RoomData,
        Guarded(GetLifetime(), [this](const Backend::Error&) { _saveFailed = true; }));
}

void RoomComponent::SaveAgainIfFailed() {
    if (_saveFailed) {
        Save();
    }
}

} // namespace Game
