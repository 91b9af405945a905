/*
 * Holds the names under which the backend stores the game's data, grouped by title data, user data
 * and statistics. They must match the stored names exactly, so changing a value here cuts the game
 * off from what is stored under the old one.
 */
#pragma once

namespace Game::ServerSettings {

// Title data.
inline constexpr char kGeneralGameSettingsKey[] = "GeneralGameSettings";
inline constexpr char kCategoriesKey[] = "Categories_New";
inline constexpr char kAdsSettingsKey[] = "AdsSettings";
inline constexpr char kCrossPromoSettingsKey[] = "CrossPromoSettings";
inline constexpr char kLevelUpRewardsKey[] = "LevelUpRewards";
inline constexpr char kTourneyRewardsKey[] = "TourneyRewards";
inline constexpr char kBooksListKey[] = "BooksList";

// User data.
inline constexpr char kPatternsOwnedKey[] = "patterns_owned";
inline constexpr char kIsRewardAvailableKey[] = "IsRewardAvailable";
inline constexpr char kRoomsDataKey[] = "rooms_data";

// Statistics. The first two have a leaderboard.
inline constexpr char kPatternsCompletedStatistic[] = "PatternsCompleted";
// TourneyManager reads both the top of the leaderboard and the part around the player by this
// name.
inline constexpr char kTourneyStatistic[] = "PatternsCompletedTourney";
inline constexpr char kCurrentExperienceStatistic[] = "CurrentExperience";
inline constexpr char kCurrentLevelStatistic[] = "CurrentLevel";
inline constexpr char kExperienceForNextLevelStatistic[] = "ExperienceForNextLevel";
// Read after a tourney's reset; a value above 0 is copied to PlayerProfile::HaveTourneyRewards.
inline constexpr char kHaveTourneyRewardsStatistic[] = "HaveTourneyRewards";

} // namespace Game::ServerSettings
