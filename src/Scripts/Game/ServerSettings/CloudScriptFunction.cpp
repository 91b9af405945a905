/*
 * Translates calls of backend functions to text and their results back. ToString gives the
 * function's name and ToJson its parameter, while the two parsers read what the function returned.
 * Unusable result text ends as an empty optional or an empty list, so callers check for those and
 * need no handler for exceptions.
 */
#include "Scripts/Game/ServerSettings/CloudScriptFunction.h"

#include "Backend/Protocol/JsonReader.h"
#include "Scripts/Game/ServerSettings/ParseInt.h"

#include <array>

namespace Game::ServerSettings {

using Backend::AsInt;
using Backend::JsonReader;

namespace {

/// In the order of the values.
constexpr std::array kFunctionNames{
    "ByProductHandler",
    "AddBombForAdsHandler",
    "AddHintForAdsHandler",
    "AddFinishColorForAdsHandler",
    "AddCoinsForAdsHandler",
    "UseBombHandler",
    "UseHintHandler",
    "UseFinishColorHandler",
    "CheckDailyNewRewardHandler",
    "ClaimDailyNewRewardHandler",
    "PatternCompleteHandler",
    "GrantLevelRewardsHandler",
    "ClaimTourneyRewards",
    "ClaimProgressRewardsHandler",
    "BuyBookItemHandler",
    "AddEnergyHandler",
    "UseEnergyHandler",
};

// Has one overload for each alternative of FunctionParameter. A new alternative needs its own
// overload here, or std::visit in ToJson does not compile. The ordered JSON type keeps the keys in
// the order written.
struct ParameterWriter {
    using Json = nlohmann::ordered_json;

    // The null marks a missing parameter, which ToJson turns into an empty optional instead of the
    // text "null".
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const ProductPurchaseData& data) const { return {{"ProductId", data.ProductId}}; }

    Json operator()(const DailyRewardClaimData& data) const {
        return {{"currencyType", data.currencyType}, {"currencyAmount", data.currencyAmount}};
    }

    Json operator()(const ProgressRewardsClaimData& data) const {
        // Made an array from the start, so that an empty list is written as [] and not as null.
        Json rewards = Json::array();
        for (const RewardItemData& reward : data.rewards) {
            rewards.push_back({{"Type", reward.Type}, {"Amount", reward.Amount}});
        }
        return {{"rewards", rewards}, {"ForAds", data.ForAds}};
    }
};

// Takes the amount as a number or as text: 50 and "50" both give 50, while "50x" gives nothing.
// The contains checks must come first, because operator[] on a const JSON object must not be given
// a missing key.
std::optional<RewardItemData> ReadGrant(const nlohmann::json& grant) {
    if (!grant.contains("Currency") || !grant.contains("Amount") || !grant["Currency"].is_string()) {
        return std::nullopt;
    }
    const nlohmann::json& written = grant["Amount"];
    const auto amount = written.is_string() ? ParseInt(written.get<std::string>()) : AsInt(written);
    return amount ? std::optional(RewardItemData{grant["Currency"].get<std::string>(), *amount}) : std::nullopt;
}

} // namespace

// Stays outside the unnamed namespace, because JsonReader looks for it in the namespace of the
// record.
static void Read(JsonReader json, PatternCompleteResult& record) {
    json.Get("levelUp", record.LevelUp);
    json.Get("newLevel", record.NewLevel);
    json.Get("newExperience", record.NewExperience);
    json.Get("experienceForNextLevel", record.ExperienceForNextLevel);
    json.Get("patternsCompleted", record.PatternsCompleted);
}

std::string ToString(CloudScriptFunction function) {
    // The value is the index, so PatternCompleteHandler, 10, takes the eleventh name. A value
    // beyond the table makes at() throw std::out_of_range.
    return kFunctionNames.at(static_cast<std::size_t>(function));
}

std::optional<std::string> ToJson(const FunctionParameter& parameter) {
    const nlohmann::ordered_json json = std::visit(ParameterWriter(), parameter);
    return json.is_null() ? std::nullopt : std::optional(json.dump());
}

std::optional<PatternCompleteResult> ParsePatternCompleteResult(const std::string& json) {
    try {
        const auto result = JsonReader::Parse<PatternCompleteResult>(json);
        // Levels start at 1, so this object is about something else.
        return result.NewLevel > 0 ? std::optional(result) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<RewardItemData> ParseGrantedCurrency(const std::string& json) {
    // With exceptions off, malformed text gives a discarded value, in which find reports no such
    // key, so the result is an empty list.
    const auto result = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    const auto list = result.find("grantedCurrency");
    if (list == result.end() || !list->is_array()) {
        return {};
    }
    std::vector<RewardItemData> grants;
    for (const nlohmann::json& element : *list) {
        if (const auto grant = ReadGrant(element)) {
            grants.push_back(*grant);
        }
    }
    return grants;
}

} // namespace Game::ServerSettings
