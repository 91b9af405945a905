#include "Scripts/Game/ServerSettings/PatternsOwnedData.h"

#include "Backend/Protocol/UserDocuments.h"
#include "Engine/Log.h"

#include <nlohmann/json.hpp>

namespace Game::ServerSettings {

PatternsOwnedData ParsePatternsOwned(const std::string& json) {
    try {
        return {Backend::UserDocuments::ReadPatternsOwned(json)};
    } catch (const std::exception& error) {
        // Nothing is written back: a repair at start would lose whatever the text still holds.
        Engine::Log::Error(std::string("The stored patterns owned are malformed, and are read as none: ") +
                           error.what());
        return {};
    }
}

std::string ToJson(const PatternsOwnedData& data) {
    return nlohmann::json{{"PatternsOwned", data.PatternsOwned}}.dump();
}

} // namespace Game::ServerSettings
