#pragma once

#include "PixelArtCore/Scripts/Data/GameData.h"
#include "Varnholt/MVC/WindowData.h"

#include <functional>

namespace Game::Windows::PatternCompleteWindow {

struct PatternCompleteWindowData : Varnholt::MVC::WindowData {
    explicit PatternCompleteWindowData(std::shared_ptr<GameWindow::Data::GameData> gameData = {})
        : GameData(std::move(gameData)) {}

    /// Runs when the player has closed the window. May be empty.
    std::function<void()> CloseCallback;
    /// The finished pattern. Its picture is not needed.
    std::shared_ptr<GameWindow::Data::GameData> GameData;
    /// True when the pattern was finished just now, false when it is looked at again from the lobby.
    bool IsGame = false;
};

} // namespace Game::Windows::PatternCompleteWindow
