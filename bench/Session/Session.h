#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>

namespace Bench {

/// Scrolls the whole catalogue, drag-paints a pattern with its autosaves, and goes between the lobby and a game many
/// times. Gives the frames' and the memory's figures.
nlohmann::ordered_json PlayEvening();

/// Copies the data folder of a player who is past the tutorial and today's gift, with the music off, to `folder`.
void LeaveReturningPlayer(const std::filesystem::path& folder);

} // namespace Bench
