#include "Varnholt/UIExtensions/RadioButtonComponent.h"

using namespace Engine;

namespace Varnholt::UIExtensions {

static const bool kRegistered = RegisterComponent<RadioButtonComponent>("RadioButtonComponent");

void RadioButtonComponent::SetActiveButton(int id) {
    // An empty _previousId equals no id, so the first call goes through, while repeating the same
    // id leaves the buttons as they are.
    if (std::exchange(_previousId, id) == id) {
        return;
    }
    for (int index = 0; index < std::ssize(_buttons); ++index) {
        _buttons[index].SetInteractable(index != id);
    }
}

} // namespace Varnholt::UIExtensions
