#pragma once

#include "Engine/Component.h"
#include "Scripts/Game/ServerSettings/RoomData.h"

#include <optional>

namespace Game {

namespace ServerSettings {
struct PlayerProfile;
}

class RoomView;

/// Owns the room that is being furnished. This is the one place where energy is spent.
class RoomComponent : public Engine::Component {
public:
    static constexpr int AvailableRooms = std::ssize(ServerSettings::kRoomTemplates);

    /// Once for each reveal, before it is shown. The listener pays for it.
    Engine::Event<> EventEnergyUsed;

    /// Chooses the first room that is not completed, or else the last, and loads it.
    void Init(bool disableAfterCreate);

    /// Drops the current room and shows the next.
    void SetNewRoom();

    /// The entry in the profile, good until a room is appended there. Null before Init.
    ServerSettings::Room* GetCurrentRoom() const;
    void SetCurrentRoom(std::optional<int> roomId) { _currentRoomId = roomId; }

    /// 0 while no room is loaded.
    float GetProgress() const;

    /// Shows or hides the room with its light. A room that is still loading follows when it arrives.
    void ChangeState(bool isActive);

    /// Reveals one item, and tells the callback whether that completed the room. Does nothing while no room is loaded.
    void UseEnergy(const std::function<void(bool completed)>& callback);

    /// Writes the profile's rooms to the backend.
    void Save();
    void SaveAgainIfFailed();

private:
    void Bind(Engine::Fields& fields) override { fields.Get("light", _light); }
    void OnDestroy() override { _destroyed = true; }

    Engine::Task<> Load(ServerSettings::Room room);

    Engine::Object _light;
    Engine::Ref<RoomView> _currentView;
    std::shared_ptr<ServerSettings::PlayerProfile> _playerProfile;
    std::optional<int> _currentRoomId;
    bool _isActive = false;
    bool _saveFailed = false;
    bool _destroyed = false;
};

} // namespace Game
