/*
 * Registers the window and panel views, each under its own class name.
 */
#include "Scripts/Game/Components/ScreenViews.h"

using namespace Engine;

namespace Game::Components {

static const bool kRegistered =
    RegisterComponent<WindowView>("WindowView") && RegisterComponent<PanelView>("PanelView");

} // namespace Game::Components
