#pragma once

#include "Varnholt/WindowManager/Panel/APanelView.h"
#include "Varnholt/WindowManager/Window/AWindowView.h"

namespace Game::Components {

/// On the root of every window's template.
class WindowView : public Varnholt::WindowManager::AWindowView {};

/// On the root of every panel's template.
class PanelView : public Varnholt::WindowManager::APanelView {};

} // namespace Game::Components
