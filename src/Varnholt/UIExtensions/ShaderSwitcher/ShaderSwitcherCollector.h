/*
 * Holds a list of switchers, filled from a bound field, and gives those that are set either the
 * normal look or the disabled one.
 */
#pragma once

#include "Varnholt/UIExtensions/ShaderSwitcher/ShaderSwitcher.h"

namespace Varnholt::UIExtensions {

/// Drives several switchers at once.
class ShaderSwitcherCollector : public Engine::Component {
public:
    std::vector<Engine::Ref<ShaderSwitcher>> ShaderSwitchers;

    void SetEnable() { SwitchAll(false); }
    void SetDisable() { SwitchAll(true); }

private:
    void Bind(Engine::Fields& fields) override { fields.Get("shaderSwitchers", ShaderSwitchers); }
    void SwitchAll(bool isDisable);
};

} // namespace Varnholt::UIExtensions
