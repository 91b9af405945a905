#pragma once

#include "Backend/Protocol/UserDocuments.h"

#include <array>
#include <string>
#include <vector>

namespace Game::ServerSettings {

struct RoomTemplate {
    const char* Key;
    /// The last item is never revealed, so a room is complete after one reveal fewer.
    int ItemCount;
};

/// Indexed by room id.
inline constexpr std::array<RoomTemplate, 6> kRoomTemplates{{{"Bedroom_31", 31},
                                                             {"Living_Room_27", 27},
                                                             {"Kitchen_26", 26},
                                                             {"Office_35", 35},
                                                             {"Bathroom_16", 16},
                                                             {"Childrens_Room_18", 18}}};

/// The game keeps a room as it is stored.
using Room = Backend::UserDocuments::StoredRoom;

/// The rooms reached so far: at least one, with the ids 0, 1, 2, ..., and all but the last completed.
struct RoomData {
    std::vector<Room> Rooms{Room{}};
};

/// Never fails: a text that is malformed, empty or out of range is logged and read as its nearest valid state.
RoomData ParseRoomData(const std::string& json);
std::string ToJson(const RoomData& data);

} // namespace Game::ServerSettings
