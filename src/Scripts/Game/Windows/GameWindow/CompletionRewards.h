#pragma once

#include <functional>

namespace Game::Windows::GameWindow {

/// Tells the backend of a finished pattern and puts the energy and experience that it grants into the profile,
/// whether or not the game is still on screen by then. onLevelUp gets the new level.
void ClaimCompletionRewards(std::function<void(int)> onLevelUp);

} // namespace Game::Windows::GameWindow
