#pragma once

#include <cstdint>

namespace Game::Audio {

/// The audio catalog in the main scene refers to these by number.
enum class AudioId : std::int32_t { Lobby, Game_1, Game_2, Game_3, Game_4, Game_5, ButtonClick, ColorChange, Complete };

} // namespace Game::Audio
