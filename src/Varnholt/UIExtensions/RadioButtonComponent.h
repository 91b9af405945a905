#pragma once

#include "Engine/Component.h"
#include "Engine/Widgets/Button.h"

namespace Varnholt::UIExtensions {

/// A group of buttons in which the chosen one cannot be tapped again.
class RadioButtonComponent : public Engine::Component {
public:
    void SetActiveButton(int id);

private:
    void Bind(Engine::Fields& fields) override { fields.Get("buttons", _buttons); }

    std::vector<Engine::Button> _buttons;
    std::optional<int> _previousId;
};

} // namespace Varnholt::UIExtensions
