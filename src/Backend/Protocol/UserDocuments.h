#pragma once

#include <string>
#include <vector>

/// The documents that the game writes into its user data. The game reads them with these readers, and the backend
/// stores no text that they refuse, so that a player's next start can always read what was written.
/// Each reader throws for a text that is not such a document.
namespace Backend::UserDocuments {

/// "patterns_owned": the ids of the patterns bought. An empty text is an empty list.
std::vector<int> ReadPatternsOwned(const std::string& text);

/// One entry of "rooms_data" as it is stored. Whether the entries make a valid state is for the game to judge.
struct StoredRoom {
    int RoomId = 0;
    /// How many items are revealed, which is also the index of the next one.
    int ItemIdToUnlock = 0;
    bool Completed = false;

    friend bool operator==(const StoredRoom&, const StoredRoom&) = default;
};

/// "rooms_data": the rooms as they are stored.
std::vector<StoredRoom> ReadRooms(const std::string& text);

} // namespace Backend::UserDocuments
