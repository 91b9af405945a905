/*
 * Turns a tap on a category's tab into a move of the page list. SetModel connects the button and
 * shows the text, and UpdateModel then switches the look whenever another page becomes current.
 */
#include "Scripts/Game/Windows/LobbyNewWindow/Navigation/Top/TopNavigationItemView.h"

#include "Scripts/Game/Windows/LobbyNewWindow/Navigation/NavigationComponent.h"
#include "Scripts/Game/Windows/LobbyNewWindow/Navigation/Top/TopNavigationView.h"

using namespace Engine;

namespace Game::Windows::LobbyWingowNew {

static const bool kRegistered = RegisterComponent<TopNavigationItemView>("TopNavigationItemView");

void TopNavigationItemView::Bind(Fields& fields) {
    fields.Get("button", _button);
    fields.Get("topNavigationView", _topNavigationView);
}

void TopNavigationItemView::SetModel() {
    _topNavigationView->SetText(_model->Text);
    _button.OnClick().Add(this, &TopNavigationItemView::OnButtonClick);
}

void TopNavigationItemView::UpdateModel(int activeId) const {
    const bool active = activeId == _model->Id;
    // The current page's tab takes no taps, as its page is already there.
    _button.SetInteractable(!active);
    _topNavigationView->UpdateState(active);
}

void TopNavigationItemView::OnButtonClick() {
    if (_model->NavigationComponent) {
        // As with a drag, the other pages must match the header before the list moves.
        _model->NavigationComponent->OnBeginDrag();
    }
    _model->PageList->MoveTo(_model->Id);
}

} // namespace Game::Windows::LobbyWingowNew
