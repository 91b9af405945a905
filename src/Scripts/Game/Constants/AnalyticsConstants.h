/*
 * Lists the analytics names for what a player does: opening parts of the game, changing the
 * profile, buying, upgrading, claiming a reward or using a booster. The strings are what the
 * reports see, so a constant can be renamed freely as long as its value stays the same.
 */
#pragma once

/// Event names. Reports are grouped by them, so even a misspelt one must stay.
namespace Game::Constants::AnalyticsConstants {

inline constexpr char kOnShopClickEvent[] = "on_shop_click";
inline constexpr char kOnBooksClickEvent[] = "on_books_click";
inline constexpr char kOnMysteryClickEvent[] = "on_mystery_click";
inline constexpr char kOnEnergyClickEvent[] = "on_energy_click";
inline constexpr char kOnRoomClickEvent[] = "on_room_click";
inline constexpr char kOnImportClickEvent[] = "on_import_click";
inline constexpr char kOnTourneyClickEvent[] = "on_tourney_click";
inline constexpr char kOnLeaderboardClickEvent[] = "on_leaderboard_click";
inline constexpr char kOnProfileClickEvent[] = "on_profile_click";
inline constexpr char kOnChangeNameEvent[] = "on_change_name";
inline constexpr char kOnChangeAvatarEvent[] = "on_change_avatar";
// The one value without the "on_" prefix, and it does not match its constant's name either, so it
// cannot be derived from it.
inline constexpr char kBuyMysteryEvent[] = "buy_mystery_pattern";
inline constexpr char kOnEnergyHintClickEvent[] = "on_energy_hint_click";
inline constexpr char kOnRoomUpgradeEvent[] = "on_room_upgrade";
inline constexpr char kOnRoomCompletedEvent[] = "on_room_completed";
inline constexpr char kOnTourneyRewardClaimEvent[] = "on_tourney_reward_claim";
inline constexpr char kOnStyleClick[] = "on_style_clickr";
inline constexpr char kOnFinishPatternBoosterClickEvent[] = "on_finish_pattern_booster_click";

} // namespace Game::Constants::AnalyticsConstants
