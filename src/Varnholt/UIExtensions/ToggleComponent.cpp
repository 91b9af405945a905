/*
 * Shows either the on object or the off object, hiding the other.
 */
#include "Varnholt/UIExtensions/ToggleComponent.h"

using namespace Engine;

namespace Varnholt::UIExtensions {

static const bool kRegistered = RegisterComponent<ToggleComponent>("ToggleComponent");

void ToggleComponent::Bind(Fields& fields) {
    fields.Get("onObject", _onObject);
    fields.Get("offObject", _offObject);
    fields.GetOptional("isOn", _isOn);
}

void ToggleComponent::SetOn(bool isOn) {
    _onObject.SetActive(isOn);
    _offObject.SetActive(!isOn);
}

void ToggleComponent::OnChange() {
    // With _isOn bound as false, the first call shows the off object and the second the on object.
    SetOn(_isOn);
    _isOn = !_isOn;
}

} // namespace Varnholt::UIExtensions
