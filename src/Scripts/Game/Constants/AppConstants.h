#pragma once

/// The web host, the store address and the support mail are a publisher's to choose: see Platform/AppSettings.h, and
/// Scripts/Game/Common/AppAddresses.h for them under their names here.
namespace Game::Constants::AppConstants {

// The backend's virtual currencies.
inline constexpr char kCoinCurrencyId[] = "CN";
inline constexpr char kBombCurrencyId[] = "BM";
inline constexpr char kHintCurrencyId[] = "HN";
inline constexpr char kFinishColorCurrencyId[] = "FC";
inline constexpr char kEnergyCurrencyId[] = "EN";

// Pattern ids.
inline constexpr int kFirstDailyId = 5000;
inline constexpr int kDailyItemsCount = 358;
inline constexpr int kMysteryStartPatternId = 30000;
inline constexpr int kMysteryEndPatternId = 30079;
inline constexpr int kImportedPatternId = 100000;

// The aspect (width divided by height) at which each shape of device begins.
inline constexpr float kStandardAspectPortrait = 0.56f;
inline constexpr float kTabletAspectPortrait = 0.66f;
inline constexpr float kLongAspectLandscape = 2.0f;
inline constexpr float kStandardAspectLandscape = 1.7f;
inline constexpr float kTabletAspectLandscape = 1.3f;

// Fractions of the screen's height.
inline constexpr float kIphoneMinSafeArea = 0.015f;
inline constexpr float kIphoneMaxSafeArea = 0.97f;
inline constexpr float kBannerSizeMin = 0.05f;

// Keys of Engine::Preferences.
inline constexpr char kLikeUsWasShowed[] = "like_us_was_showed";
inline constexpr char kPolicyKey[] = "policy";
// The switches of the settings window: 1 is on.
inline constexpr char kMusicKey[] = "Music";
inline constexpr char kSoundKey[] = "Sound";
inline constexpr char kVibrationKey[] = "Vibration";

// Paths for Platform::Browser::OpenPage.
inline constexpr char kTermsLink[] = "/terms-of-service";
inline constexpr char kPrivacyLink[] = "/privacy-policy";

} // namespace Game::Constants::AppConstants
