#pragma once

#include "Engine/Widgets/Button.h"
#include "Scripts/Game/Windows/LobbyNewWindow/Navigation/Main/PatternCell.h"

namespace Game::Windows::LobbyWingowNew {

/// A pattern on one of the lobby's pages: its picture, with what has been painted drawn over it.
class LobbyIconItem : public PatternCell {
public:
    // Raised by every cell, with its pattern's id.
    static Engine::Event<int> EventOnClick;
    static Engine::Event<int> EventOnClearClick;

    void Init() override;

protected:
    void Bind(Engine::Fields& fields) override;

private:
    Engine::Task<> Load() override;
    void OnButtonClick() override { EventOnClick(_patternId); }
    void OnClearClick() { EventOnClearClick(_patternId); }

    Engine::Color _normalColor = Engine::Color::White();
    Engine::Color _inProgressColor{1, 1, 1, 0.4f};
    Engine::Button _onClearClickButton;
    Engine::Object _mystery;
};

} // namespace Game::Windows::LobbyWingowNew
