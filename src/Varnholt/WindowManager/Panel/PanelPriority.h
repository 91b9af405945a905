#pragma once

#include <string>

namespace Varnholt::WindowManager {

/// Selects the container of a panel, from the lowest up.
enum class PanelPriority { None, Hud, Overlay };

/// Templates spell a priority by its name. An unknown name throws.
PanelPriority ParsePanelPriority(const std::string& name);

} // namespace Varnholt::WindowManager
