/*
 * Declares the shop window's model and view; the view passes clicks on its button and items on as
 * public events, so a listener need not know the widgets.
 */
#pragma once

#include "Scripts/Game/Windows/ShopWindow/ShopItemView.h"
#include "Varnholt/MVC/ModuleView.h"

#include <map>

namespace Game::Windows::ShopWindow {

struct ShopWindowModel : Varnholt::MVC::Model {
    /// In coins, by product id.
    std::map<std::string, std::string> ProductPrices;
    int CoinsText = 0;
    int EnergyText = 0;
    bool InteractableAdsState = false;
};

class ShopWindowView : public Varnholt::MVC::ModuleView<ShopWindowModel> {
public:
    Engine::Event<> EventOnCloseClick;
    Engine::Event<const std::string&> EventOnProductClick;

    // Rewrites the two counters from the model and leaves prices and click handlers alone, so it
    // can be repeated, but only once a model is set.
    void UpdateHudText();

private:
    void Bind(Engine::Fields& fields) override;
    void SetModel() override;

    void OnCloseClick() { EventOnCloseClick(); }
    void OnProductClick(const std::string& productId) { EventOnProductClick(productId); }

    Engine::Button _closeButton;
    Engine::Text _coinsText;
    Engine::Text _energyText;
    std::vector<Engine::Ref<ShopItemView>> _itemViews;
};

} // namespace Game::Windows::ShopWindow
