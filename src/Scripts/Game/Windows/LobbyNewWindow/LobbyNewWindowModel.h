#pragma once

#include "Scripts/Game/ServerSettings/TitleRecords.h"
#include "Varnholt/MVC/Model.h"

namespace Game::Windows::LobbyWingowNew {

struct LobbyNewWindowModel : Varnholt::MVC::Model {
    /// By ascending OrderId.
    std::vector<ServerSettings::CategoryData> CategoryDatas;
    int AvatarId = 0;
    /// Towards the next level, from 0 to 1.
    float Progress = 0;
    int Level = 0;
    bool TourneyAvailable = false;
    int CoinsText = 0;
    int EnergyText = 0;
};

} // namespace Game::Windows::LobbyWingowNew
