#include "Scripts/Game/ServerSettings/PatternsOwnedData.h"

#include "Scripts/Game/ServerSettings/JsonReader.h"

namespace Game::ServerSettings {

static void Read(JsonReader json, PatternsOwnedData& record) {
    json.Get("PatternsOwned", record.PatternsOwned);
}

PatternsOwnedData ParsePatternsOwned(const std::string& json) {
    return json.empty() ? PatternsOwnedData() : JsonReader::Parse<PatternsOwnedData>(json);
}

std::string ToJson(const PatternsOwnedData& data) {
    return nlohmann::json{{"PatternsOwned", data.PatternsOwned}}.dump();
}

} // namespace Game::ServerSettings
