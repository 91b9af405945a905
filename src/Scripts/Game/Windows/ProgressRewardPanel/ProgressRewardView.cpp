/*
 * Draws one reward cell: its currency code comes from the bound fields, and its amount from the
 * panel's view.
 */
#include "Scripts/Game/Windows/ProgressRewardPanel/ProgressRewardView.h"

#include "Engine/Format.h"

using namespace Engine;

namespace Game::Windows::ProgressRewardPanel {

static const bool kRegistered = RegisterComponent<ProgressRewardView>("ProgressRewardView");

void ProgressRewardView::Bind(Fields& fields) {
    fields.Get("currencyType", _currencyType);
    fields.Get("amountText", _amountText);
}

void ProgressRewardView::SetAmount(int amount) {
    // An amount of 50 shows as "x50".
    _amountText.SetText(Format("x{0}", amount));
}

} // namespace Game::Windows::ProgressRewardPanel
