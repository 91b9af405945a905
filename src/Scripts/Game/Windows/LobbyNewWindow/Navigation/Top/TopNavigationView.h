#pragma once

#include "Engine/Component.h"
#include "Engine/Widgets/Text.h"

namespace Game::Windows::LobbyWingowNew {

/// The look of one tab above a page.
class TopNavigationView : public Engine::Component {
public:
    /// Shows the term's translation.
    void SetText(const std::string& term) const;
    void UpdateState(bool active) const;

private:
    void Bind(Engine::Fields& fields) override;

    Engine::Object _active;
    Engine::Text _text;
    Engine::Color _activeColor;
    Engine::Color _inactiveColor;
};

} // namespace Game::Windows::LobbyWingowNew
