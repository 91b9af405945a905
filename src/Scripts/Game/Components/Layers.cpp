/*
 * Registers the game's two layer components, each under its own class name.
 */
#include "Scripts/Game/Components/Layers.h"

using namespace Engine;

namespace Game::Components {

static const bool kRegistered =
    RegisterComponent<WindowsLayer>("WindowsLayer") && RegisterComponent<PanelsLayer>("PanelsLayer");

} // namespace Game::Components
