/*
 * Describes a cell that gets its currency from its bound fields, so the panel can match rewards to
 * cells by code.
 */
#pragma once

#include "Engine/Component.h"
#include "Engine/Widgets/Text.h"

namespace Game::Windows::ProgressRewardPanel {

/// The cell of one currency.
class ProgressRewardView : public Engine::Component {
public:
    const std::string& CurrencyType() const { return _currencyType; }
    void SetAmount(int amount);

private:
    void Bind(Engine::Fields& fields) override;

    std::string _currencyType;
    Engine::Text _amountText;
};

} // namespace Game::Windows::ProgressRewardPanel
