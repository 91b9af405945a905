#pragma once

#include "Engine/Task.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Game::Windows::LobbyWingowNew {

/// What decides a started pattern's place among the player's works. A damaged one keeps the starting values.
struct ProgressItem {
    int PatternId = 0;
    int Percents = 0;
    std::int64_t SaveDate = std::numeric_limits<std::int64_t>::min();
};

/// The started patterns on this device: the last saved first, and the damaged ones, which it logs, at the end.
/// All reading is done by workers, and no record stays in memory.
Engine::Task<std::vector<ProgressItem>> GetProgressItems();

} // namespace Game::Windows::LobbyWingowNew
