/*
 * Writes a button's caption and rebuilds the parent's layout, but only when the text differs from
 * the present one.
 */
#include "Varnholt/UIExtensions/ButtonLabel.h"

using namespace Engine;

namespace Varnholt::UIExtensions {

static const bool kRegistered = RegisterComponent<ButtonLabel>("ButtonLabel");

void ButtonLabel::SetText(const std::string& text) {
    if (text != GetText()) {
        _buttonText.SetText(text);
        _buttonText.GetParent().RebuildLayout();
    }
}

} // namespace Varnholt::UIExtensions
