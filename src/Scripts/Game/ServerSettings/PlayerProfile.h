#pragma once

#include "Backend/Client/Results.h"
#include "Scripts/Game/ServerSettings/RoomData.h"
#include "Varnholt/DataHolder/BaseData.h"

#include <string_view>

namespace Game::ServerSettings {

/// What the game knows of its player. It is one object for the whole run, changed in place; the backend owns the true
/// values.
struct PlayerProfile : Varnholt::DataHolder::BaseData {
    std::string PlayerName;
    int CurrentLevel = 0;
    int CurrentExperience = 0;
    int ExperienceForNextLevel = 0;
    int AvatarId = 0;
    int PatternsCompleted = 0;
    /// The place won in a finished tourney whose prize is not yet claimed, or 0.
    int HaveTourneyRewards = 0;
    int EnergyAmount = 0;
    int CoinsAmount = 0;
    int BombsAmount = 0;
    int HintAmount = 0;
    int FinishColorAmount = 0;
    Backend::AccountInfo UserAccountInfo;
    std::vector<int> PatternsOwned;
    bool HaveDailyReward = false;
    ServerSettings::RoomData RoomData;

    /// How far the player has come towards the next level, from 0 to 1.
    float GetLevelProgress() const {
        return CurrentExperience >= ExperienceForNextLevel || ExperienceForNextLevel == 0
                   ? 1
                   : static_cast<float>(CurrentExperience) / static_cast<float>(ExperienceForNextLevel);
    }

    /// Skips an unknown code, and stays between 0 and the largest int. Screens hear of the change only when the caller
    /// stores the profile with DataHolderManager::SetData.
    void AddCurrency(std::string_view code, int amount);
    /// Overwrites all five amounts. A code that is missing counts as 0.
    void SetCurrencies(const std::map<std::string, int>& amounts);
};

} // namespace Game::ServerSettings
