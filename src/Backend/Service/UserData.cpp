/*
 * Keeps named texts for a player in user_data, one row for each player and name. A client's write
 * has to pass a key check, a size check and a trial parse before it reaches the upsert that the
 * backend's own writes use directly. The gift flag is such a text too, under a key that the client
 * may not write.
 */
#include "Backend/Service/UserData.h"

#include "Backend/Protocol/UserDocuments.h"
#include "Backend/Service/CallError.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <set>

namespace Backend {
namespace {

constexpr std::string_view kPatternsOwnedKey = "patterns_owned";
constexpr std::string_view kRoomsKey = "rooms_data";
constexpr std::string_view kGiftKey = "IsRewardAvailable";
constexpr std::size_t kMostBytes = 64 * 1024;

/// The game reads a text that it cannot parse as nothing, so storing one would cost the player what it replaced.
void RequireReadable(std::string_view key, const std::string& text) {
    // The parsed result is dropped, since only whether parsing throws matters here.
    try {
        if (key == kPatternsOwnedKey) {
            UserDocuments::ReadPatternsOwned(text);
        } else {
            UserDocuments::ReadRooms(text);
        }
    } catch (const std::exception& error) {
        Refuse(fmt::format("{} is no document that the game can read: {}", key, error.what()));
    }
}

} // namespace

void UserData::Open() {
    // No rooms text is written here, so CountCompletedRooms gives 0 until the client has sent one.
    Write(kPatternsOwnedKey, R"({"PatternsOwned":[]})");
    SetGiftWaiting(false);
}

std::map<std::string, std::string> UserData::All() const {
    std::map<std::string, std::string> texts;
    for (const Row& row : _database.Run("SELECT name, content FROM user_data WHERE player = ?", {_player})) {
        texts.emplace(row.Text(0), row.Text(1));
    }
    return texts;
}

void UserData::WriteForClient(std::string_view key, std::string_view text) {
    if (key != kPatternsOwnedKey && key != kRoomsKey) {
        Refuse(fmt::format("only {} and {} may be written", kPatternsOwnedKey, kRoomsKey));
    }
    // Checked before parsing, so a text of 65536 bytes goes on to the parser and one of 65537 does
    // not.
    if (text.size() > kMostBytes) {
        Refuse(fmt::format("{} is longer than {} bytes", key, kMostBytes));
    }
    RequireReadable(key, std::string(text));
    Write(key, text);
}

bool UserData::IsGiftWaiting() const {
    // Must match the spelling in SetGiftWaiting; a different text counts as no gift.
    return Read(kGiftKey) == "True";
}

void UserData::SetGiftWaiting(bool isWaiting) {
    Write(kGiftKey, isWaiting ? "True" : "False");
}

std::int64_t UserData::CountCompletedRooms() const {
    try {
        const auto document = nlohmann::json::parse(Read(kRoomsKey));
        // A set counts a repeated room once: completed ids 4, 4 and 7 give 2. An id that is no
        // integer is skipped, but a completed room without an id throws and makes the whole count
        // 0.
        std::set<std::int64_t> completed;
        for (const auto& room : document.at("Rooms")) {
            if (room.value("Completed", false) && room.at("RoomId").is_number_integer()) {
                completed.insert(room.at("RoomId").get<std::int64_t>());
            }
        }
        return std::ssize(completed);
    } catch (const nlohmann::json::exception&) {
        // The client may have written anything, or nothing yet.
        return 0;
    }
}

std::string UserData::Read(std::string_view key) const {
    const auto rows = _database.Run("SELECT content FROM user_data WHERE player = ? AND name = ?", {_player, key});
    return rows.empty() ? "" : rows.front().Text(0);
}

void UserData::Write(std::string_view key, std::string_view text) {
    _database.Run("INSERT INTO user_data (player, name, content) VALUES (?, ?, ?) "
                  "ON CONFLICT (player, name) DO UPDATE SET content = excluded.content",
                  {_player, key, text});
}

} // namespace Backend
