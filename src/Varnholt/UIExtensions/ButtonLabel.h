#pragma once

#include "Engine/Component.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Text.h"

namespace Varnholt::UIExtensions {

/// Sits on a button whose caption the game sets.
class ButtonLabel : public Engine::Component {
public:
    Engine::Button GetButton() const { return Engine::Button(GetObject()); }

    std::string GetText() const { return _buttonText.GetText(); }
    void SetText(const std::string& text);

private:
    void Bind(Engine::Fields& fields) override { fields.Get("buttonText", _buttonText); }

    Engine::Text _buttonText;
};

} // namespace Varnholt::UIExtensions
