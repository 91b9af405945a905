#pragma once

#include "Engine/Component.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Text.h"

namespace Game::Windows::LobbyWingowNew {

/// One of the tabs along the lobby's lower edge.
class BottomButton : public Engine::Component {
public:
    const Engine::Button& Button() const { return _button; }

    /// The active tab cannot be tapped again.
    void ChangeState(bool active) const;

private:
    void Bind(Engine::Fields& fields) override;

    Engine::Image _icon;
    Engine::Text _text;
    Engine::Text _text2;
    Engine::Button _button;
    /// For the active tab, then for the others.
    std::vector<Engine::Color> _fontColors;
};

} // namespace Game::Windows::LobbyWingowNew
