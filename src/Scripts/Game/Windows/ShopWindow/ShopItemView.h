#pragma once

#include "Engine/Component.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Text.h"

namespace Game::Windows::ShopWindow {

/// The one product that costs a video instead of coins.
inline constexpr char kVideoProductId[] = "zor_coins_ads";

/// One offer of the shop.
class ShopItemView : public Engine::Component {
public:
    Engine::Event<const std::string&> EventOnProductClick;
    std::string ProductId;

    void Init(const std::string& price, bool interactableState);
    /// Only the video's offer can be switched off.
    void CheckState(bool state);

private:
    void Bind(Engine::Fields& fields) override;
    void OnEnable() override { _button.OnClick().Add(this, &ShopItemView::OnClick); }
    void OnDisable() override { _button.OnClick().Remove(this, &ShopItemView::OnClick); }
    void OnClick();

    Engine::Button _button;
    /// Empty on the video's offer.
    Engine::Text _priceText;
};

} // namespace Game::Windows::ShopWindow
