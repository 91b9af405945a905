#pragma once

#include <string>
#include <vector>

namespace Game::ServerSettings {

/// The mystery and book patterns that the player has bought.
struct PatternsOwnedData {
    std::vector<int> PatternsOwned;
};

/// Never fails: a malformed text is logged and read as no pattern. It stays stored until a purchase writes the list.
PatternsOwnedData ParsePatternsOwned(const std::string& json);
std::string ToJson(const PatternsOwnedData& data);

} // namespace Game::ServerSettings
