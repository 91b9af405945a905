/*
 * Handles one offer, whose product id and button are bound and whose price text may be missing.
 * With a price text Init only writes the price; without one it sets whether the button can be
 * pressed.
 */
#include "Scripts/Game/Windows/ShopWindow/ShopItemView.h"

using namespace Engine;

namespace Game::Windows::ShopWindow {

static const bool kRegistered = RegisterComponent<ShopItemView>("ShopItemView");

void ShopItemView::Bind(Fields& fields) {
    fields.Get("productId", ProductId);
    fields.Get("button", _button);
    fields.GetOptional("priceText", _priceText);
}

void ShopItemView::Init(const std::string& price, bool interactableState) {
    if (_priceText) {
        _priceText.SetText(price);
    } else {
        CheckState(interactableState);
    }
}

void ShopItemView::CheckState(bool state) {
    if (ProductId == kVideoProductId) {
        _button.SetInteractable(state);
    }
}

void ShopItemView::OnClick() {
    EventOnProductClick(ProductId);
    // Switches the video's offer off after a click, so it cannot be pressed again straight away.
    // Offers for coins stay as they are.
    CheckState(false);
}

} // namespace Game::Windows::ShopWindow
