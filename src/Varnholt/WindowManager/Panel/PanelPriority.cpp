/*
 * Turns the spelling of a priority into its enumerator by exact, case-sensitive comparison: "Hud"
 * gives PanelPriority::Hud, while "hud" throws std::invalid_argument.
 */
#include "Varnholt/WindowManager/Panel/PanelPriority.h"

#include <stdexcept>

namespace Varnholt::WindowManager {

PanelPriority ParsePanelPriority(const std::string& name) {
    if (name == "None") {
        return PanelPriority::None;
    }
    if (name == "Hud") {
        return PanelPriority::Hud;
    }
    if (name == "Overlay") {
        return PanelPriority::Overlay;
    }
    throw std::invalid_argument("No panel priority is called \"" + name + "\"");
}

} // namespace Varnholt::WindowManager
