/*
 * Numbers the game's windows and panels, and declares the conversion from id to name.
 */
#pragma once

#include <string>

namespace Game::Windows {

// The explicit numbers keep each id's value when entries are added or moved; 8 and 11 are not
// assigned.
enum class WindowId {
    DailyNewRewardWindow = 0,
    GameWindow = 1,
    LoadingWindow = 2,
    LobbyWindow = 3,
    LobbyNewWindow = 4,
    NotificationPanel = 5,
    PatternCompleteWindow = 6,
    PendingPanel = 7,
    SettingsWindow = 9,
    PreloaderWindow = 10,
    TutorialPanel = 12,
    LevelUpPanel = 13,
    LeaderboardWindow = 14,
    TourneyWindow = 15,
    TourneyRewardWindow = 16,
    ProgressRewardPanel = 17,
    ShopWindow = 18,
    BooksWindow = 19,
    MysteryWindow = 20,
    EnergyHintWindow = 21,
    RoomWindow = 22,
    RoomRewardPanel = 23,
};

/// The value's name, which is the key of the screen's template.
std::string ToString(WindowId id);

} // namespace Game::Windows
