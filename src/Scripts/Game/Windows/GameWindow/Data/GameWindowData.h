/*
 * Hands the game window the pattern it is opened for, as a shared pointer, so progress lands in
 * the caller's own object.
 */
#pragma once

#include "PixelArtCore/Scripts/Data/GameData.h"
#include "Varnholt/MVC/WindowData.h"

namespace Game::Windows::GameWindow::Data {

struct GameWindowData : Varnholt::MVC::WindowData {
    explicit GameWindowData(std::shared_ptr<Data::GameData> gameData) : GameData(std::move(gameData)) {}

    /// The pattern to play.
    std::shared_ptr<Data::GameData> GameData;
};

} // namespace Game::Windows::GameWindow::Data
