#pragma once

#include "Engine/Component.h"
#include "Engine/Widgets/Image.h"

namespace Game::Windows::LobbyWingowNew {

/// One avatar to choose from. It sits on a Tappable.
class ProfileAvatarItem : public Engine::Component {
public:
    /// With the avatar's id.
    Engine::Event<int> OnClick;

    /// Once for each cell object.
    void Init();

    /// The active avatar is framed, and cannot be tapped.
    void UpdateData(int avatarId, const Engine::Sprite& picture, bool isActive);

private:
    void Bind(Engine::Fields& fields) override;
    void OnButtonClick();

    Engine::Image _avatarIcon;
    Engine::Image _frame;
    Engine::Color _defaultColor;
    Engine::Color _activeColor;
    int _avatarId = 0;
};

} // namespace Game::Windows::LobbyWingowNew
