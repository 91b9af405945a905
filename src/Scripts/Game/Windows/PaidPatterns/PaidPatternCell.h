#pragma once

#include "Scripts/Game/Windows/LobbyNewWindow/Navigation/Main/PatternCell.h"
#include "Scripts/Game/Windows/PaidPatterns/PatternSeller.h"

namespace Game::Windows::PaidPatterns {

/// A pattern cell that wears a price tag until the pattern is bought.
class PaidPatternCell : public LobbyWingowNew::PatternCell {
protected:
    void Bind(Engine::Fields& fields) override {
        PatternCell::Bind(fields);
        fields.Get("coinsObject", _coinsObject);
    }

    void UpdatePriceTag() const { _coinsObject.SetActive(!IsOwned(_patternId)); }

private:
    Engine::Object _coinsObject;
};

} // namespace Game::Windows::PaidPatterns
