/*
 * Passes one state on to each switcher in the list, skipping empty references; a switcher already
 * in that state does nothing.
 */
#include "Varnholt/UIExtensions/ShaderSwitcher/ShaderSwitcherCollector.h"

using namespace Engine;

namespace Varnholt::UIExtensions {

static const bool kRegistered = RegisterComponent<ShaderSwitcherCollector>("ShaderSwitcherCollector");

void ShaderSwitcherCollector::SwitchAll(bool isDisable) {
    for (const auto& switcher : ShaderSwitchers) {
        if (switcher) {
            switcher->Switch(isDisable);
        }
    }
}

} // namespace Varnholt::UIExtensions
