/*
 * Colours a tab button's icon and labels for its state and blocks taps while it is active.
 */
#include "Scripts/Game/Windows/LobbyNewWindow/Navigation/BottomButton.h"

using namespace Engine;

namespace Game::Windows::LobbyWingowNew {

static const bool kRegistered = RegisterComponent<BottomButton>("BottomButton");

void BottomButton::Bind(Fields& fields) {
    fields.Get("icon", _icon);
    fields.Get("text", _text);
    fields.GetOptional("text2", _text2);
    fields.Get("button", _button);
    fields.Get("fontColors", _fontColors);
}

void BottomButton::ChangeState(bool active) const {
    // The list needs two colours, as at() throws on a missing one.
    const Color color = _fontColors.at(active ? 0 : 1);
    _icon.SetColor(color);
    _text.SetColor(color);
    _text2.SetColor(color);
    _button.SetInteractable(!active);
}

} // namespace Game::Windows::LobbyWingowNew
