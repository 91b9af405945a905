/*
 * Gives the window manager's two layers types of the game's own, adding nothing to them.
 */
#pragma once

#include "Varnholt/WindowManager/Panel/PanelsLayer.h"
#include "Varnholt/WindowManager/Window/WindowsLayer.h"

namespace Game::Components {

class WindowsLayer : public Varnholt::WindowManager::WindowsLayer {};

class PanelsLayer : public Varnholt::WindowManager::PanelsLayer {};

} // namespace Game::Components
