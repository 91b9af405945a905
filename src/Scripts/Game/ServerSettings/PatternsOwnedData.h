#pragma once

#include <string>
#include <vector>

namespace Game::ServerSettings {

/// The mystery and book patterns that the player has bought.
struct PatternsOwnedData {
    std::vector<int> PatternsOwned;
};

/// Throws for a malformed text: read as empty, it would be overwritten by the next purchase.
PatternsOwnedData ParsePatternsOwned(const std::string& json);
std::string ToJson(const PatternsOwnedData& data);

} // namespace Game::ServerSettings
