#pragma once

/// Keys of the key-value store. They name files in players' data folders, so even a misspelt one must stay.
namespace Game::Constants::StorageKeys {

inline constexpr char kSettings[] = "settings";
inline constexpr char kAuthType[] = "auth_type";
inline constexpr char kAppleUserToken[] = "apple_user_token";
inline constexpr char kFacebookUserToken[] = "facebook_user_token";
inline constexpr char kMyWorkCategoriesData[] = "my_work_categories_data";
inline constexpr char kImportItems[] = "import_items";
inline constexpr char kLastImportedId[] = "last_imported_id";
inline constexpr char kTutorialCompleted[] = "tutorial_colmpleted";
inline constexpr char kAudioData[] = "audio_data";
inline constexpr char kEnergyHint[] = "energy_hint";

} // namespace Game::Constants::StorageKeys
