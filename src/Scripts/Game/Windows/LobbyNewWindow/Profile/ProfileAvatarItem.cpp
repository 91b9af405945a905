/*
 * Shows one avatar in a reusable cell and reports taps on it. Init connects the button once, and
 * UpdateData may then give the cell another avatar any number of times.
 */
#include "Scripts/Game/Windows/LobbyNewWindow/Profile/ProfileAvatarItem.h"

#include "Scripts/Game/Common/PressFeedback.h"
#include "Scripts/Game/Components/ButtonClickSound.h"

using namespace Engine;

namespace Game::Windows::LobbyWingowNew {

static const bool kRegistered = RegisterComponent<ProfileAvatarItem>("ProfileAvatarItem");

void ProfileAvatarItem::Bind(Fields& fields) {
    fields.Get("avatarIcon", _avatarIcon);
    fields.Get("frame", _frame);
    fields.Get("defaultColor", _defaultColor);
    fields.Get("activeColor", _activeColor);
}

void ProfileAvatarItem::Init() {
    const Button button(GetObject());
    button.OnClick().Add(this, &ProfileAvatarItem::OnButtonClick);
    Common::PressFeedback::Connect(this, button, _avatarIcon);
}

void ProfileAvatarItem::UpdateData(int avatarId, const Sprite& picture, bool isActive) {
    // OnButtonClick reads this field at the tap, so a reused cell reports the avatar it shows now.
    _avatarId = avatarId;
    _avatarIcon.SetSprite(picture);
    _frame.SetColor(isActive ? _activeColor : _defaultColor);
    // Set in both directions, or a cell that once showed the active avatar would stay untappable
    // after reuse.
    Button(GetObject()).SetInteractable(!isActive);
}

void ProfileAvatarItem::OnButtonClick() {
    Components::ButtonClickSound::Play();
    OnClick(_avatarId);
}

} // namespace Game::Windows::LobbyWingowNew
