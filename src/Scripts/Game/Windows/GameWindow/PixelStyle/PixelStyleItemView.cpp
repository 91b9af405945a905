/*
 * Draws one style's cell and passes its taps on. SetState hides the button of the style in use, so
 * a tap on it raises nothing.
 */
#include "Scripts/Game/Windows/GameWindow/PixelStyle/PixelStyleItemView.h"

#include "Scripts/Localization/ScriptLocalization.h"

using namespace Engine;

namespace Game::Windows::GameWindow {

static const bool kRegistered = RegisterComponent<PixelStyleItemView>("PixelStyleItemView");

void PixelStyleItemView::SetState(bool isActive, bool owned) {
    // Kept because OnClick reports it together with the id.
    _owned = owned;
    _frame.SetActive(isActive && owned);
    _text.SetText(ScriptLocalization::use());
    _button.SetActive(!isActive);
}

void PixelStyleItemView::Bind(Fields& fields) {
    // A template cannot have a property called id.
    fields.Get("styleId", Id);
    fields.Get("frame", _frame);
    fields.Get("button", _button);
    fields.Get("text", _text);
}

} // namespace Game::Windows::GameWindow
