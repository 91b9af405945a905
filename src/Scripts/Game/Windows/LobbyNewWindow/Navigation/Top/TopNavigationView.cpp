/*
 * Draws a tab's two states: the text is set once from a term, and UpdateState then switches the
 * marker object and the text color together.
 */
#include "Scripts/Game/Windows/LobbyNewWindow/Navigation/Top/TopNavigationView.h"

#include "Engine/Localization.h"

using namespace Engine;

namespace Game::Windows::LobbyWingowNew {

static const bool kRegistered = RegisterComponent<TopNavigationView>("TopNavigationView");

void TopNavigationView::Bind(Fields& fields) {
    fields.Get("active", _active);
    fields.Get("text", _text);
    fields.Get("activeColor", _activeColor);
    fields.Get("inactiveColor", _inactiveColor);
}

void TopNavigationView::SetText(const std::string& term) const {
    _text.SetText(Localization::Translate(term));
}

void TopNavigationView::UpdateState(bool active) const {
    _active.SetActive(active);
    // Both cases set a color, because the text would otherwise keep the one from its previous
    // state.
    _text.SetColor(active ? _activeColor : _inactiveColor);
}

} // namespace Game::Windows::LobbyWingowNew
