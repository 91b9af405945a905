#pragma once

#include "Engine/Camera.h"
#include "PixelArtCore/Scripts/Data/GameData.h"
#include "Varnholt/MVC/Model.h"

namespace Game::Windows::GameWindow {

struct GameWindowModel : Varnholt::MVC::Model {
    Engine::Camera TargetCamera;
    std::shared_ptr<Data::GameData> GameData;
    /// Whether the player's level allows choosing a cell style.
    bool StyleAvailable = false;
};

} // namespace Game::Windows::GameWindow
