#pragma once

#include "Engine/Component.h"
#include "Engine/Widgets/Text.h"

namespace Game::Windows::LobbyWingowNew {

/// A month's heading in the daily list.
class DailySeparatorItem : public Engine::Component {
public:
    void SetText(const std::string& text) const { _text.SetText(text); }

private:
    void Bind(Engine::Fields& fields) override { fields.Get("text", _text); }

    Engine::Text _text;
};

} // namespace Game::Windows::LobbyWingowNew
