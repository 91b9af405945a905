#pragma once

#include "Engine/Component.h"

namespace Varnholt::UIExtensions {

/// Shows one of two objects.
class ToggleComponent : public Engine::Component {
public:
    /// Leaves the state that OnChange goes by as it is.
    void SetOn(bool isOn);
    /// Shows the stored state, and stores the opposite for the next time.
    void OnChange();

private:
    void Bind(Engine::Fields& fields) override;

    Engine::Object _onObject;
    Engine::Object _offObject;
    bool _isOn = false;
};

} // namespace Varnholt::UIExtensions
