#include "Scripts/Game/ServerSettings/PatternsOwnedData.h"

#include "Backend/Protocol/UserDocuments.h"

#include <nlohmann/json.hpp>

namespace Game::ServerSettings {

PatternsOwnedData ParsePatternsOwned(const std::string& json) {
    return {Backend::UserDocuments::ReadPatternsOwned(json)};
}

std::string ToJson(const PatternsOwnedData& data) {
    return nlohmann::json{{"PatternsOwned", data.PatternsOwned}}.dump();
}

} // namespace Game::ServerSettings
