#pragma once

#include "Engine/Component.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Text.h"

namespace Game::Windows::GameWindow {

/// One style in the style panel.
class PixelStyleItemView : public Engine::Component {
public:
    int Id = 0;
    /// With the style's id and whether the player owns it.
    Engine::Event<int, bool> EventOnClick;

    void Subscribe() { _button.OnClick().Add(this, &PixelStyleItemView::OnClick); }
    void UnSubscribe() { _button.OnClick().Remove(this, &PixelStyleItemView::OnClick); }

    void SetState(bool isActive, bool owned);
    void OnClick() { EventOnClick(Id, _owned); }

private:
    void Bind(Engine::Fields& fields) override;

    Engine::Object _frame;
    Engine::Button _button;
    Engine::Text _text;
    bool _owned = true;
};

} // namespace Game::Windows::GameWindow
