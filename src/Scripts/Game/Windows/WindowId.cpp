/*
 * Maps a window id to its name through a switch, and falls back to the number as text.
 */
#include "Scripts/Game/Windows/WindowId.h"

namespace Game::Windows {

std::string ToString(WindowId id) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point to
    // a new id without a case.
    switch (id) {
    case WindowId::DailyNewRewardWindow:
        // Each string must match its enumerator letter for letter, because the result serves as a
        // template key; renaming one means renaming the other and the template's key too.
        return "DailyNewRewardWindow";
    case WindowId::GameWindow:
        return "GameWindow";
    case WindowId::LoadingWindow:
        return "LoadingWindow";
    case WindowId::LobbyWindow:
        return "LobbyWindow";
    case WindowId::LobbyNewWindow:
        return "LobbyNewWindow";
    case WindowId::NotificationPanel:
        return "NotificationPanel";
    case WindowId::PatternCompleteWindow:
        return "PatternCompleteWindow";
    case WindowId::PendingPanel:
        return "PendingPanel";
    case WindowId::SettingsWindow:
        return "SettingsWindow";
    case WindowId::PreloaderWindow:
        return "PreloaderWindow";
    case WindowId::TutorialPanel:
        return "TutorialPanel";
    case WindowId::LevelUpPanel:
        return "LevelUpPanel";
    case WindowId::LeaderboardWindow:
        return "LeaderboardWindow";
    case WindowId::TourneyWindow:
        return "TourneyWindow";
    case WindowId::TourneyRewardWindow:
        return "TourneyRewardWindow";
    case WindowId::ProgressRewardPanel:
        return "ProgressRewardPanel";
    case WindowId::ShopWindow:
        return "ShopWindow";
    case WindowId::BooksWindow:
        return "BooksWindow";
    case WindowId::MysteryWindow:
        return "MysteryWindow";
    case WindowId::EnergyHintWindow:
        return "EnergyHintWindow";
    case WindowId::RoomWindow:
        return "RoomWindow";
    case WindowId::RoomRewardPanel:
        return "RoomRewardPanel";
    }
    // Reached only by a value that has no enumerator: 8 cast to WindowId gives "8".
    return std::to_string(static_cast<int>(id));
}

} // namespace Game::Windows
