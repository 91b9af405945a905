#pragma once

#include "Varnholt/MVC/WindowData.h"

namespace Game::Windows::LevelUpPanel {

struct LevelUpWindowData : Varnholt::MVC::WindowData {
    explicit LevelUpWindowData(int level = 0) : Level(level) {}

    /// The level just reached.
    int Level;
};

} // namespace Game::Windows::LevelUpPanel
