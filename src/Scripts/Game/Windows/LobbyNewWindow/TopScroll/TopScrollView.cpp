/*
 * Shows the one face of a slide that matches its data and passes taps on to the callback in that
 * data.
 */
#include "Scripts/Game/Windows/LobbyNewWindow/TopScroll/TopScrollView.h"

#include "Scripts/Game/Common/PressFeedback.h"

using namespace Engine;

namespace Game::Windows::LobbyWingowNew {

static const bool kRegistered = RegisterComponent<TopScrollView>("TopScrollView");

void TopScrollView::Bind(Fields& fields) {
    fields.Get("objects", _objects);
    fields.Get("button", _button);
}

void TopScrollView::Awake() {
    _button.OnClick().Add(this, &TopScrollView::OnClick);
    Common::PressFeedback::Connect(this, _button, GetObject());
}

void TopScrollView::SetData(TopScrollData data) {
    _data = std::move(data);
    // With three faces and id 1, faces 0 and 2 go off; an id outside the list hides them all.
    for (int id = 0; id < std::ssize(_objects); ++id) {
        _objects[id].SetActive(id == _data.Id);
    }
}

void TopScrollView::OnClick() {
    if (_data.Clicked) {
        _data.Clicked();
    }
}

} // namespace Game::Windows::LobbyWingowNew
