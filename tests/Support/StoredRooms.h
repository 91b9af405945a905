#pragma once

#include "Scripts/Game/ServerSettings/RoomData.h"

namespace Support {

/// The "rooms_data" of a player who has come this far in that room.
inline std::string StoredRooms(int roomId, int revealed) {
    using namespace Game::ServerSettings;
    RoomData data{.Rooms = {}};
    for (int id = 0; id <= roomId; ++id) {
        const int all = kRoomTemplates.at(id).ItemCount - 1;
        const int count = id < roomId ? all : revealed;
        data.Rooms.push_back({id, count, count == all});
    }
    return ToJson(data);
}

} // namespace Support
