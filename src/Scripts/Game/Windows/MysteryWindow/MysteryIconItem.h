#pragma once

#include "Engine/Widgets/Text.h"
#include "Scripts/Game/Windows/PaidPatterns/PaidPatternCell.h"

namespace Game::Windows::MysteryWindow {

/// A pattern that stays under a numbered cover until it is complete.
class MysteryIconItem : public PaidPatterns::PaidPatternCell {
public:
    /// Raised by every cell, with its pattern's id.
    static Engine::Event<int> EventOnClick;

private:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Load() override;
    void OnButtonClick() override { EventOnClick(_patternId); }

    Engine::Object _mysteryObject;
    Engine::Text _numberText;
};

} // namespace Game::Windows::MysteryWindow
