#pragma once

#include "Engine/Component.h"
#include "Engine/Widgets/Button.h"

namespace Game::Windows::LobbyWingowNew {

struct TopScrollData {
    int Id = 0;
    std::function<void()> Clicked;
};

/// One slide of the lobby's carousel.
class TopScrollView : public Engine::Component {
public:
    void SetData(TopScrollData data);

private:
    void Bind(Engine::Fields& fields) override;
    void Awake() override;
    void OnClick();

    /// The faces, indexed by slide id.
    std::vector<Engine::Object> _objects;
    Engine::Button _button;
    TopScrollData _data;
};

} // namespace Game::Windows::LobbyWingowNew
