/*
 * Converts the player's rooms to and from stored JSON, and mends lists that break the rules of
 * RoomData. ParseRoomData has NearestValidState rebuild the whole list from the furthest room, and
 * logs a warning when the outcome differs from the stored list.
 */
#include "Scripts/Game/ServerSettings/RoomData.h"

#include "Engine/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Game::ServerSettings {

namespace {

constexpr int kRoomCount = std::ssize(kRoomTemplates);

// A completed room rests at its item count less one, so room 0 with 31 items has ItemIdToUnlock
// 30. The id must be a valid index, or at() throws.
Room CompletedRoom(int id) {
    return {id, kRoomTemplates.at(id).ItemCount - 1, true};
}

/// The furthest room decides, so that mending the list never takes progress away.
RoomData NearestValidState(const std::vector<Room>& stored) {
    Room furthest;
    for (Room room : stored) {
        if (room.RoomId < 0 || room.RoomId >= kRoomCount) {
            continue;
        }
        const Room completed = CompletedRoom(room.RoomId);
        if (room.Completed || room.ItemIdToUnlock >= completed.ItemIdToUnlock) {
            // A finished room counts as the start of the next: room 0 at item 30 becomes room 1 at
            // item 0. Room 5 has no successor and stays completed at item 17.
            room = room.RoomId + 1 < kRoomCount ? Room{.RoomId = room.RoomId + 1} : completed;
        }
        room.ItemIdToUnlock = std::max(room.ItemIdToUnlock, 0);
        // Compares the room id first and the item second, so room 1 at item 0 beats room 0 at item
        // 29.
        if (std::tie(room.RoomId, room.ItemIdToUnlock) > std::tie(furthest.RoomId, furthest.ItemIdToUnlock)) {
            furthest = room;
        }
    }

    // The empty list replaces the default of one room, which would otherwise stand as an extra
    // entry before those added below.
    RoomData data{.Rooms = {}};
    for (int id = 0; id < furthest.RoomId; ++id) {
        data.Rooms.push_back(CompletedRoom(id));
    }
    data.Rooms.push_back(furthest);
    return data;
}

} // namespace

RoomData ParseRoomData(const std::string& json) {
    try {
        const std::vector<Room> stored = Backend::UserDocuments::ReadRooms(json);
        RoomData data = NearestValidState(stored);
        if (data.Rooms != stored) {
            Engine::Log::Warning("The stored rooms are no valid state, and are read as " + ToJson(data));
        }
        return data;
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("The stored rooms are malformed, and start afresh: ") + error.what());
        return {};
    }
}

std::string ToJson(const RoomData& data) {
    auto rooms = nlohmann::ordered_json::array();
    for (const Room& room : data.Rooms) {
        rooms.push_back(
            {{"RoomId", room.RoomId}, {"ItemIdToUnlock", room.ItemIdToUnlock}, {"Completed", room.Completed}});
    }
    return nlohmann::ordered_json{{"Rooms", rooms}}.dump();
}

} // namespace Game::ServerSettings
