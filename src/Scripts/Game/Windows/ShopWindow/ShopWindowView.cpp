/*
 * Fills the shop window from its model, giving each item view its price and the ads state, and
 * relays clicks on the items.
 */
#include "Scripts/Game/Windows/ShopWindow/ShopWindowView.h"

using namespace Engine;

namespace Game::Windows::ShopWindow {

static const bool kRegistered = RegisterComponent<ShopWindowView>("ShopWindowView");

void ShopWindowView::Bind(Fields& fields) {
    fields.Get("closeButton", _closeButton);
    fields.Get("coinsText", _coinsText);
    fields.Get("energyText", _energyText);
    fields.Get("itemViews", _itemViews);
}

void ShopWindowView::SetModel() {
    _closeButton.OnClick().Add(this, &ShopWindowView::OnCloseClick);
    for (const auto& item : _itemViews) {
        // The lookup throws std::out_of_range for a missing key, so ProductPrices must hold an
        // entry for the product id of each item view.
        item->Init(_model->ProductPrices.at(item->ProductId), _model->InteractableAdsState);
        item->EventOnProductClick.Add(this, &ShopWindowView::OnProductClick);
    }
    UpdateHudText();
}

void ShopWindowView::UpdateHudText() {
    _coinsText.SetText(std::to_string(_model->CoinsText));
    _energyText.SetText(std::to_string(_model->EnergyText));
}

} // namespace Game::Windows::ShopWindow
