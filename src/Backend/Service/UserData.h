#pragma once

#include "Backend/Service/Database.h"

#include <map>

namespace Backend {

/// The texts kept for one player.
class UserData {
public:
    UserData(Database& database, std::int64_t player) : _database(database), _player(player) {}

    /// Gives a new account what it starts with.
    void Open();

    std::map<std::string, std::string> All() const;
    /// Refuses the call for a key that is the backend's own, or a text that is too long or that the game cannot read.
    void WriteForClient(std::string_view key, std::string_view text);

    bool IsGiftWaiting() const;
    void SetGiftWaiting(bool isWaiting);

    /// How many different rooms the client says are complete.
    std::int64_t CountCompletedRooms() const;

private:
    std::string Read(std::string_view key) const;
    void Write(std::string_view key, std::string_view text);

    Database& _database;
    std::int64_t _player;
};

} // namespace Backend
