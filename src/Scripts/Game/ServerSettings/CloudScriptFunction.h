#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Game::ServerSettings {

enum class CloudScriptFunction {
    ByProductHandler = 0,
    AddBombForAdsHandler = 1,
    AddHintForAdsHandler = 2,
    AddFinishColorForAdsHandler = 3,
    AddCoinsForAdsHandler = 4,
    UseBombHandler = 5,
    UseHintHandler = 6,
    UseFinishColorHandler = 7,
    CheckDailyNewRewardHandler = 8,
    ClaimDailyNewRewardHandler = 9,
    PatternCompleteHandler = 10,
    GrantLevelRewardsHandler = 11,
    ClaimTourneyRewards = 12,
    ClaimProgressRewardsHandler = 13,
    BuyBookItemHandler = 14,
    AddEnergyHandler = 15,
    UseEnergyHandler = 16,
};

/// The value's name, by which the backend knows the function.
std::string ToString(CloudScriptFunction function);

// ---- Parameters. A member's name is its JSON key. ----

/// For ByProductHandler.
struct ProductPurchaseData {
    std::string ProductId;
};

/// For ClaimDailyNewRewardHandler.
struct DailyRewardClaimData {
    std::string currencyType;
    int currencyAmount = 0;
};

struct RewardItemData {
    /// A currency code.
    std::string Type;
    int Amount = 0;

    friend bool operator==(const RewardItemData&, const RewardItemData&) = default;
};

/// For ClaimProgressRewardsHandler.
struct ProgressRewardsClaimData {
    std::vector<RewardItemData> rewards;
    bool ForAds = false;
};

using FunctionParameter =
    std::variant<std::monostate, ProductPurchaseData, DailyRewardClaimData, ProgressRewardsClaimData>;

/// Nothing when there is no parameter.
std::optional<std::string> ToJson(const FunctionParameter& parameter);

// ---- Results, read from ExecuteFunctionResult::FunctionResult. Neither reader throws. ----

struct PatternCompleteResult {
    bool LevelUp = false;
    int NewLevel = 0;
    int NewExperience = 0;
    int ExperienceForNextLevel = 0;
    int PatternsCompleted = 0;
};

/// The result of PatternCompleteHandler, or nothing when it is missing or of another shape.
std::optional<PatternCompleteResult> ParsePatternCompleteResult(const std::string& json);

/// What GrantLevelRewardsHandler granted. Elements of another shape are skipped.
std::vector<RewardItemData> ParseGrantedCurrency(const std::string& json);

} // namespace Game::ServerSettings
